/*
 * Edits one engage or retract move of a turning operation, showing just the fields that its
 * context, type and option call for. implement_init creates all the fields at once and binds them
 * to the builder; afterwards they are only shown or hidden. UpdateChoices applies the context,
 * SetCompSensitivity applies the chosen type and option, and UpdatePanelVisibility runs both in
 * that order and may then show or hide the whole panel. A user's change goes through update(),
 * which reapplies the second step only, and then to the focus notification, where PictureOf and
 * Key build the picture name in the panel's memory pool.
 */
#include "noncutting/CamUI_TurnEngageRetract.hxx"

#include <initializer_list>
#include <string>

#include "artisan/TurnEngageRetractBuilders.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "kernos/Memory.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor::CamUI {

namespace {

// The position is the type's value, and the code below uses the bare numbers in its offers and
// switches. Inserting a type in the middle would shift them all; the icons and type suffixes must
// follow the same order.
constexpr const char* const TurnEngageRetractTypes[] = {
    "Arc - Auto", "Linear - Auto", "Linear - Delta", "Linear", "Linear - Relative to Cut", "##52Point",
    "Two Circles", "Two Point Tangent"};
// Positions 0 and 1 are offered for ordinary moves and 2 to 7 for plunge retracts; see
// UpdateChoices. The option suffixes below use the same order.
constexpr const char* const TurnEngageRetractOptions[] = {"User Defined",
                                                          "Automatic",
                                                          "Clear Walls by Angle and Distance",
                                                          "Withdraw",
                                                          "Withdraw by Distance ",
                                                          "Clear Walls",
                                                          "Clear Walls by Distance",
                                                          "Same as Plunge Retract"};
constexpr const char* const TurnEngageRetractTypeIcons[] = {
    "turn_auto_circular", "turn_auto_linear",  "turn_vector",       "turn_angle_distance",
    "turn_relative_linear", "turn_point",      "turn_two_circles",  "turn_two_point_tang"};
constexpr const char* const TurnEngageRetractExtendMethods[] = {"Distance", "To Blank"};
// Indexed by the builder's context in Key, so the order must be that of the context values.
constexpr const char* const TurnEngageRetractContextWords[] = {"profile", "blank",  "part",
                                                               "safe",    "plunge", "first_plunge"};
constexpr const char* const TurnEngageRetractTypeSuffixes[] = {
    "types_auto_circular", "types_auto_linear",     "types_delta",       "types_angle_and_distance",
    "types_relative_linear", "types_point",         "types_two_circles", "types_two_point_tangent"};
constexpr const char* const TurnEngageRetractOptionSuffixes[] = {"options_user_defined_values",
                                                                 "options_automatic_values",
                                                                 "options_clear_walls_by_angle_and_distance",
                                                                 "options_withdraw",
                                                                 "options_withdraw_by_distance",
                                                                 "options_clear_walls",
                                                                 "options_clear_walls_by_distance",
                                                                 "options_same_as_plunge_retract"};

Velkor::UICOMP_double* TurnEngageRetractValueField(Velkor::JAX_BASE_BUILDER* builder, const char* label,
                                                   const char* property)
{
    Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(label, 0.0, 0);
    BindShowingHeld(field, builder, property);
    return field;
}

Velkor::UICOMP_toggle* TurnEngageRetractToggle(Velkor::JAX_BASE_BUILDER* builder, const char* label,
                                              const char* property)
{
    Velkor::UICOMP_toggle* field = Velkor::UICOMP_toggleFactory::Create(label, false);
    BindShowingHeld(field, builder, property);
    return field;
}

// A missing widget counts as unchanged, which lets update() test the fields without checking them
// first.
bool TurnEngageRetractChanged(Velkor::UICOMP* widget) { return widget && widget->ask_event() == 2; }

// Offers exactly the choices listed.
void TurnEngageRetractOffer(Velkor::UICOMP_enum* field, int count, std::initializer_list<int> offered)
{
    // Sets every choice on or off, so nothing remains from an earlier offer. With count 8 and {0,
    // 1}, choices 0 and 1 show and 2 to 7 are hidden.
    for (int choice = 0; choice < count; ++choice) {
        bool on = false;
        for (int listed : offered)
            on = on || listed == choice;
        field->set_option_visibility(choice, on);
    }
}

} // namespace

void TurnEngageRetract::InitCreate(Velkor::CamBuilder::TurnEngageRetractBuilder* builder, const char* title,
                                   bool expanded)
{
    // Without a builder neither the pool nor the panel is set up.
    if (!builder)
        return;
    // The picture names are built in this pool; without it PictureOf answers with no picture.
    set_m_memoryPool(CreateNamedKeyPool("CamUI::TurnEngageRetract", __LINE__, __FILE__));
    InitTurnGroupPanel(this, builder, title, expanded);
}

Velkor::CamBuilder::TurnEngageRetractBuilder* TurnEngageRetract::Builder() const
{
    // Gives the panel's builder as the engage and retract class. The methods here test the result
    // for null before they use it.
    return ObjectAs<Velkor::CamBuilder::TurnEngageRetractBuilder>(m_compBuilder,
                                                                  Velkor::CamBuilder::TurnEngageRetractBuilderClassId);
}

int TurnEngageRetract::Context() const
{
    const Velkor::CamBuilder::TurnEngageRetractBuilder* builder = Builder();
    // The -1 matches no context, so the switch in ContextOffersExtendDistance falls to its default
    // and Key refuses to index its words.
    return builder ? builder->GetContext() : -1;
}

bool TurnEngageRetract::IsEngage() const
{
    const Velkor::CamBuilder::TurnEngageRetractBuilder* builder = Builder();
    // Without a builder the panel counts as an engage. IsPlungeRetract tests the builder itself
    // and answers false in that case.
    return !builder || builder->IsEngage();
}

bool TurnEngageRetract::IsPlungeRetract() const
{
    const Velkor::CamBuilder::TurnEngageRetractBuilder* builder = Builder();
    // All the conditions are needed: a retract in a plunge context is treated as an ordinary one
    // while plunge mode is off, and then gets options 0 and 1.
    return builder && !builder->IsEngage() && builder->GetPlungeMode() &&
           (builder->GetContext() == PlungeContext || builder->GetContext() == FirstPlungeContext);
}

void TurnEngageRetract::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnEngageRetractBuilder* builder = Builder();
    // The type field marks a built panel, so a repeated call leaves the fields and their bindings
    // alone.
    if (!builder || m_turnEngageRetractType)
        return;
    // Read once for the labels; a later change of the builder's side would not relabel the fields.
    const bool engage = builder->IsEngage();
    set_m_turnEngageRetractType(
        Velkor::UICOMP_enumFactory::Create(engage ? "Engage Type" : "Retract Type", Types, TurnEngageRetractTypes));
    if (builder->GetExtensionOptions()) {
        m_turnEngageRetractType->set_bitmaps(Types, TurnEngageRetractTypeIcons);
        m_turnEngageRetractType->SetHQBitmap(false);
    }
    // The context withdraws choices (UpdateChoices); a held one still shows,
    // and the builder keeps it until the user picks another.
    BindShowingAnyHeld(m_turnEngageRetractType, builder, "engage_retract_type");
    set_m_turnAutomaticOption(Velkor::UICOMP_enumFactory::Create(
        engage ? "Auto Engage Option" : "Auto Retract Option", Options, TurnEngageRetractOptions));
    // Bound like the type, because the options on offer also depend on the context and may leave
    // out the one held.
    BindShowingAnyHeld(m_turnAutomaticOption, builder, "automatic_option");
    set_m_turnDeltaXc(TurnEngageRetractValueField(builder, "Delta XC", "delta_xc"));
    set_m_turnDeltaYc(TurnEngageRetractValueField(builder, "Delta YC", "delta_yc"));
    set_m_turnAngle(TurnEngageRetractValueField(builder, "Angle", "angle"));
    set_m_turnRadius(TurnEngageRetractValueField(builder, "Radius", "radius"));
    // The user sees "Length", but the property and the member are called distance. It is a
    // separate field from the extend distance and the safe distance.
    set_m_turnDistance(TurnEngageRetractValueField(builder, "Length", "distance"));
    set_m_turnPoint(PointVisualFactory::Create(
        builder->GetParamObject(), 4, builder->GetPoint(), nullptr,
        engage ? "Specify point to engage from" : "Specify point to retract to", nullptr));
    // The title and the prompt above depend on the direction, while the property bound below is
    // "point" for both.
    m_turnPoint->set_title(engage ? "Engage Point" : "Retract Point");
    m_turnPoint->set_parent_builder(builder, "point");
    m_turnPoint->SetAllowApparentIntersection(true);
    set_m_turnExtendMethod(Velkor::UICOMP_enumFactory::Create("Extend Method", 2, TurnEngageRetractExtendMethods));
    BindShowingHeld(m_turnExtendMethod, builder, "extend_method");
    set_m_turnExtendDistance(TurnEngageRetractValueField(builder, "Extend Distance", "extend_distance"));
    set_m_turnDirect(TurnEngageRetractToggle(
        builder, engage ? "Direct Engage to Trim Point" : "Direct Retract from Trim Point", "direct_trim_point"));
    set_m_turnFirstRadius(TurnEngageRetractValueField(builder, "First Radius", "first_radius"));
    set_m_turnSecondRadius(TurnEngageRetractValueField(builder, "Second Radius", "second_radius"));
    set_m_turnSafeDistance(TurnEngageRetractValueField(builder, "Safe Distance", "safe_distance"));
    set_m_turnTangentialExtension(TurnEngageRetractToggle(builder, "Tangential Extension", "tangential_extension"));
    // Must come after the last field is created: the methods it calls check only the type field
    // for null and then use the others directly.
    UpdatePanelVisibility();
}

void TurnEngageRetract::implement_destroy()
{
    // The member is cleared after the pool is deleted, so a second call does not delete it again
    // and PictureOf no longer uses it.
    if (m_memoryPool)
        CMEM_private_delete_pool(m_memoryPool);
    set_m_memoryPool(nullptr);
}

void TurnEngageRetract::UpdateChoices()
{
    Velkor::CamBuilder::TurnEngageRetractBuilder* builder = Builder();
    if (!builder || !m_turnEngageRetractType)
        return;
    // Hides the fields that depend on the context first, so each case below has only to show its
    // own. The list type is spelled out because the widgets are of different classes.
    for (Velkor::UICOMP* field : std::initializer_list<Velkor::UICOMP*>{
             m_turnExtendMethod, m_turnExtendDistance, m_turnDirect, m_turnSafeDistance, m_turnTangentialExtension})
        field->set_visibility(false);

    const int context = builder->GetContext();
    if (IsPlungeRetract()) {
        // Option 7, "Same as Plunge Retract", is offered for the first plunge only.
        if (context == FirstPlungeContext)
            TurnEngageRetractOffer(m_turnAutomaticOption, Options, {2, 3, 4, 5, 6, 7});
        else
            TurnEngageRetractOffer(m_turnAutomaticOption, Options, {2, 3, 4, 5, 6});
    } else {
        // Any other move chooses between its own values and the automatic ones.
        TurnEngageRetractOffer(m_turnAutomaticOption, Options, {0, 1});
    }

    const bool engage = builder->IsEngage();
    switch (context) {
    case ProfileContext:
        TurnEngageRetractOffer(m_turnEngageRetractType, Types, {0, 1, 2, 3, 4, 5});
        // With the extension options the distance is shown for method 0, "Distance", and hidden
        // for "To Blank". Without them there is no method to choose, so the distance always shows,
        // next to the direct toggle.
        if (builder->GetExtensionOptions()) {
            m_turnExtendMethod->set_visibility(true);
            m_turnExtendDistance->set_visibility(m_turnExtendMethod->ask_value() == 0);
        } else {
            m_turnDirect->set_visibility(true);
            m_turnExtendDistance->set_visibility(true);
        }
        break;
    case BlankContext:
        // Two circles, type 6, is offered for an engage from the blank and nowhere else.
        if (engage) {
            TurnEngageRetractOffer(m_turnEngageRetractType, Types, {1, 2, 3, 5, 6});
            m_turnSafeDistance->set_visibility(true);
            m_turnTangentialExtension->set_visibility(true);
        } else {
            TurnEngageRetractOffer(m_turnEngageRetractType, Types, {1, 2, 3, 5});
            m_turnExtendDistance->set_visibility(true);
        }
        break;
    case PartContext:
        // Two point tangent, type 7, drops out in plunge mode. This context shows none of the
        // fields hidden above.
        if (builder->GetPlungeMode())
            TurnEngageRetractOffer(m_turnEngageRetractType, Types, {1, 2, 3, 5});
        else
            TurnEngageRetractOffer(m_turnEngageRetractType, Types, {1, 2, 3, 5, 7});
        break;
    case SafeContext:
        // A retract changes nothing here: its types stay as last offered and the context fields
        // stay hidden.
        if (engage) {
            TurnEngageRetractOffer(m_turnEngageRetractType, Types, {1, 2, 3, 5});
            m_turnExtendDistance->set_visibility(true);
            m_turnTangentialExtension->set_visibility(true);
        }
        break;
    case PlungeContext:
    case FirstPlungeContext:
        // Both plunge contexts are alike in their types and fields; they differ in the automatic
        // options chosen above. The point, type 5, is offered to the engage only.
        if (engage) {
            TurnEngageRetractOffer(m_turnEngageRetractType, Types, {1, 2, 3, 5});
            m_turnSafeDistance->set_visibility(true);
        } else {
            TurnEngageRetractOffer(m_turnEngageRetractType, Types, {1, 2, 3});
        }
        break;
    default:
        break;
    }
}

bool TurnEngageRetract::ContextOffersExtendDistance() const
{
    // Repeats the cases in which UpdateChoices shows the extend distance, and must be kept in step
    // with it, because SetCompSensitivity uses this answer to set the same field again.
    switch (Context()) {
    case ProfileContext:
        return true;
    case BlankContext:
        return !IsEngage();
    case SafeContext:
        return IsEngage();
    default:
        return false;
    }
}

void TurnEngageRetract::SetCompSensitivity()
{
    Velkor::CamBuilder::TurnEngageRetractBuilder* builder = Builder();
    if (!builder || !m_turnEngageRetractType)
        return;
    // Clears what depends on the type, so the switch only turns fields on. The automatic option
    // returns for types 0 and 1 alone.
    for (Velkor::UICOMP* field : std::initializer_list<Velkor::UICOMP*>{
             m_turnAutomaticOption, m_turnDeltaXc, m_turnDeltaYc, m_turnAngle, m_turnRadius, m_turnPoint,
             m_turnFirstRadius, m_turnSecondRadius, m_turnDistance})
        field->set_visibility(false);
    // Read even when the option is hidden; only the two automatic types use it.
    const int option = m_turnAutomaticOption->ask_value();
    switch (m_turnEngageRetractType->ask_value()) {
    case 0:
        m_turnAutomaticOption->set_visibility(true);
        // Only "User Defined" asks for the values of the arc; "Automatic" needs neither.
        m_turnAngle->set_visibility(option == 0);
        m_turnRadius->set_visibility(option == 0);
        break;
    case 1:
        m_turnAutomaticOption->set_visibility(true);
        // A plunge retract reads the option differently. Option 2 shows angle and length, 4 and 6
        // the length only, and 3, 5 and 7 nothing more. A held 0 or 1, though not offered here,
        // shows both fields.
        if (IsPlungeRetract()) {
            const bool nothingMore = option == 3 || option == 5 || option == 7;
            const bool lengthOnly = option == 4 || option == 6;
            m_turnAngle->set_visibility(!nothingMore && !lengthOnly);
            m_turnDistance->set_visibility(!nothingMore);
        } else {
            // In the profile context a user-defined linear move shows its length but not its
            // angle.
            m_turnAngle->set_visibility(option == 0 && builder->GetContext() != ProfileContext);
            m_turnDistance->set_visibility(option == 0);
        }
        break;
    case 2:
        m_turnDeltaXc->set_visibility(true);
        m_turnDeltaYc->set_visibility(true);
        break;
    // Both linear types with an angle use the same two widgets; PictureOf tells them apart by the
    // type.
    case 3:
    case 4:
        m_turnAngle->set_visibility(true);
        m_turnDistance->set_visibility(true);
        break;
    case PointType:
        m_turnPoint->set_visibility(true);
        break;
    case 6:
        m_turnFirstRadius->set_visibility(true);
        m_turnSecondRadius->set_visibility(true);
        break;
    // The two point tangent reuses the angle and radius widgets of type 0, here without regard to
    // the option.
    case 7:
        m_turnAngle->set_visibility(true);
        m_turnRadius->set_visibility(true);
        break;
    default:
        break;
    }
    // The extend distance belongs to the distance method only, in the
    // contexts that have one.
    if (builder->GetExtensionOptions())
        m_turnExtendDistance->set_visibility(ContextOffersExtendDistance() && m_turnExtendMethod->ask_value() == 0);
}

void TurnEngageRetract::UpdatePanelVisibility()
{
    Velkor::CamBuilder::TurnEngageRetractBuilder* builder = Builder();
    if (!builder)
        return;
    // The order matters for the extend distance, which both steps set. For a blank retract with
    // extension options and the method "To Blank", UpdateChoices shows it and SetCompSensitivity
    // then hides it.
    UpdateChoices();
    SetCompSensitivity();
    switch (builder->GetContext()) {
    case BlankContext:
    case SafeContext:
        // Plunge mode takes the blank and safe panels away.
        set_visibility(!builder->GetPlungeMode());
        break;
    case PlungeContext:
    case FirstPlungeContext:
        // The plunge panels show in plunge mode, or outside it when the builder asks for them.
        set_visibility(builder->GetPlungePanels() || builder->GetPlungeMode());
        break;
    default:
        // Profile and part panels keep the visibility they had.
        break;
    }
}

void TurnEngageRetract::UpdateDisplay()
{
    if (m_turnPoint)
        m_turnPoint->RefreshToolDisplay();
}

int TurnEngageRetract::GetEngageRetractType()
{
    // Before the fields exist the answer is -1, which is no type.
    return m_turnEngageRetractType ? m_turnEngageRetractType->ask_value() : -1;
}

Velkor::OM::UpdateResult TurnEngageRetract::update()
{
    OM__log(this);
    // Reset on each call, before any return, so the flag tells only whether this update changed
    // the direct toggle.
    set_m_directionChanged(false);
    if (!m_turnEngageRetractType)
        return Velkor::OM::UpdateNotHandled;
    // When several widgets changed, the one tested last wins: after a change of both type and
    // extend method, the extend method gets the picture. The number fields other than the safe
    // distance are not tested, so their events alone are reported as not handled.
    Velkor::UICOMP* last = nullptr;
    bool handled = false;
    bool typeOrMethod = false;
    if (TurnEngageRetractChanged(m_turnEngageRetractType)) {
        last = m_turnEngageRetractType;
        // Marks the changes that may move the input focus to the point.
        typeOrMethod = true;
    }
    if (TurnEngageRetractChanged(m_turnAutomaticOption))
        last = m_turnAutomaticOption;
    if (TurnEngageRetractChanged(m_turnDirect)) {
        set_m_directionChanged(true);
        last = m_turnDirect;
    }
    if (TurnEngageRetractChanged(m_turnTangentialExtension))
        last = m_turnTangentialExtension;
    if (TurnEngageRetractChanged(m_turnSafeDistance))
        handled = true;
    if (TurnEngageRetractChanged(m_turnExtendMethod)) {
        last = m_turnExtendMethod;
        typeOrMethod = true;
    }
    handled = handled || last != nullptr;
    if (!handled)
        return Velkor::OM::UpdateNotHandled;
    // Runs before the focus is moved, so that the point field is already visible when it receives
    // it. The choices on offer are not renewed here, as they depend on the context and not on
    // these widgets.
    SetCompSensitivity();
    if (typeOrMethod && m_turnEngageRetractType->ask_value() == PointType)
        UIFW_ask_uifw()->SetFocus(m_turnPoint);
    if (last)
        keyboard_focus_notify(last, true);
    return Velkor::OM::UpdateHandled;
}

const char* TurnEngageRetract::Key(const char* suffix)
{
    const int context = Context();
    // Covers a missing builder, whose context is -1, and a child without a suffix. The upper bound
    // protects the index into the context words.
    if (!suffix || context < 0 || context > FirstPlungeContext)
        return NcmNoPicture;
    // The suffix becomes part of the format, so it must contain no percent sign. For an engage in
    // the blank context, "types_point" ends as "turn_engage_blank_types_point".
    const std::string format = std::string("turn_%s_%s_") + suffix;
    return PooledKey(m_memoryPool, format.c_str(), IsEngage() ? "engage" : "retract",
                     TurnEngageRetractContextWords[context]);
}

const char* TurnEngageRetract::PictureOf(const Velkor::OM::Object* child)
{
    // The option and the other fields are used below without a check of their own, since
    // implement_init creates them together with the type.
    if (!child || !m_turnEngageRetractType || !m_memoryPool)
        return NcmNoPicture;
    const int type = m_turnEngageRetractType->ask_value();
    const int option = m_turnAutomaticOption->ask_value();
    const bool plungeRetract = IsPlungeRetract();
    // Stays null when no case below matches, and Key turns that into no picture.
    const char* suffix = nullptr;
    if (child == m_turnEngageRetractType) {
        // A value outside the table leaves the suffix null instead of reading past its end.
        if (type >= 0 && type < Types)
            suffix = TurnEngageRetractTypeSuffixes[type];
    } else if (child == m_turnAutomaticOption) {
        if (option >= 0 && option < Options)
            suffix = TurnEngageRetractOptionSuffixes[option];
    } else if (child == m_turnDeltaXc) {
        suffix = "delta_xc";
    } else if (child == m_turnDeltaYc) {
        suffix = "delta_yc";
    } else if (child == m_turnRadius) {
        suffix = "radius";
    } else if (IsWidgetOrInside(child, m_turnPoint)) {
        // The point field has parts of its own, so focus on one of them counts as focus on the
        // point.
        suffix = "point";
    } else if (child == m_turnExtendDistance) {
        suffix = "extend_distance";
    } else if (child == m_turnFirstRadius) {
        suffix = "first_radius";
    } else if (child == m_turnSecondRadius) {
        suffix = "second_radius";
    } else if (child == m_turnSafeDistance) {
        suffix = "safe_distance";
    } else if (child == m_turnDirect) {
        // The two toggles have a picture for each state, which is why update() notifies the focus
        // after they change.
        suffix = m_turnDirect->ask_value() ? "direct_on" : "direct_off";
    } else if (child == m_turnTangentialExtension) {
        suffix = m_turnTangentialExtension->ask_value() ? "tangential_extension_on" : "tangential_extension_off";
    } else if (child == m_turnAngle) {
        // One angle widget serves several types, so the type selects its picture. Types without an
        // angle, such as 2, give none.
        switch (type) {
        case 0:
            suffix = "auto_circular_angle";
            break;
        case 1:
            suffix = plungeRetract && option == 2 ? "auto_linear_clear_walls_by_angle_and_distance_angle"
                                                  : "auto_linear_angle";
            break;
        case 3:
            suffix = "angle_and_distance_angle";
            break;
        case 4:
            suffix = "relative_linear_angle";
            break;
        case 7:
            suffix = "two_point_tangent_angle";
            break;
        default:
            break;
        }
    } else if (child == m_turnDistance) {
        switch (type) {
        case 1:
            suffix = "auto_linear_distance";
            // Starts from the ordinary picture and replaces it for the plunge options that take a
            // length. With option 4 in a plunge retract it becomes the withdraw by distance one; a
            // held option 0 keeps the first.
            if (plungeRetract && option == 2)
                suffix = "auto_linear_clear_walls_by_angle_and_distance";
            else if (plungeRetract && option == 4)
                suffix = "auto_linear_withdraw_by_distance";
            else if (plungeRetract && option == 6)
                suffix = "auto_linear_clear_walls_by_distance";
            break;
        case 3:
            suffix = "angle_and_distance_distance";
            break;
        case 4:
            suffix = "relative_linear_distance";
            break;
        default:
            break;
        }
    }
    return Key(suffix);
}

void TurnEngageRetract::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    // Losing the focus leaves the last picture in place; update() passes true to bring a change
    // through here as well.
    if (gained)
        ShowFocusedPicture(this, PictureOf(child));
}

} // namespace Velkor::CamUI
