/*
 * Builds and runs two turning corner panels, one for normal or shallow corners and one for concave
 * corners. In each, implement_init creates fields bound to builder properties, SetCompSensitivity
 * shows, hides and retitles them to suit the choices made, and update repeats that after a change.
 * The focus handlers pick the image for the field in use and tell the parent. The builder must be
 * set before implement_init, which does nothing without one.
 */
#include "cutting/CamUI_TurnConcaveCornerControl.hxx"
#include "cutting/CamUI_TurnCornerControl.hxx"

#include "artisan/PropertyReads.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

// The titles of the value field, shared by creation and refresh: a round
// corner has a radius, a broken one a distance; a concave radius is an
// increment unless it is specified.
constexpr const char* TurnCornerValueTitles[] = {"Radius", "Distance"};
constexpr const char* TurnConcaveRadiusTitles[] = {"Radius", "Radius Increment"};

// Types other than round give "Distance", even those without a value, because SetCompSensitivity
// hides the field for them.
const char* TurnCornerValueTitle(int type)
{
    return TurnCornerValueTitles[type == TurnCornerControl::RoundCorner ? 0 : 1];
}

// Options 1 and 2 both give "Radius Increment". For the tool radius, option 1, the title goes
// unseen because SetCompSensitivity hides the field.
const char* TurnConcaveRadiusTitle(int option)
{
    return TurnConcaveRadiusTitles[option == TurnConcaveCornerControl::SpecifyRadius ? 0 : 1];
}

// A null widget counts as unchanged, and so does an event other than a change.
bool TurnCornerChanged(Velkor::UICOMP* widget) { return widget && widget->ask_event() == Velkor::UIFW_EVENT_CHANGED; }

Velkor::UICOMP_double* TurnCornerBoundDouble(const char* title, Velkor::JAX_BASE_BUILDER* builder,
                                             const char* property, const char* cue)
{
    // The builder is dereferenced here, so callers check it for null first.
    Velkor::UICOMP_double* field =
        Velkor::UICOMP_doubleFactory::Create(title, Velkor::CamBuilder::DoubleProperty(*builder, property, 0.0), 0);
    BindShowingHeld(field, builder, property);
    field->set_cue(cue);
    return field;
}

// The count must equal the number of choices, since the pointer carries no length. No value is
// passed at creation; the bind links the choice to its property.
Velkor::UICOMP_enum* TurnCornerBoundEnum(const char* title, int count, const char* const* choices,
                                         Velkor::JAX_BASE_BUILDER* builder, const char* property, const char* cue)
{
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(title, count, choices);
    BindShowingHeld(choice, builder, property);
    choice->set_cue(cue);
    return choice;
}

} // namespace

// --- normal and shallow corners

void TurnCornerControl::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::TurnCornerControlBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnCornerControlBuilderClassId);
    // The type choice doubles as the mark that the panel is built, so a second call does not
    // create the fields again.
    if (!builder || m_cornerControlType)
        return;
    constexpr const char* cue = "Specify corner control parameters";
    // The position in this list is the type's value. The focus handler indexes its image keys in
    // the same order, so a new type needs the same place in both, and both counts of 4 must grow.
    const char* const types[] = {"Roll Around", "Extend", "Round", "##01Break"};
    set_m_cornerControlType(TurnCornerBoundEnum(builder->IsShallowCorner() ? "Shallow Corners" : "Normal Corners", 4,
                                                types, builder, "type", cue));
    set_m_cornerControlDouble(TurnCornerBoundDouble(TurnCornerValueTitle(builder->GetType()), builder, "radius", cue));
    set_m_shallowAngle(TurnCornerBoundDouble("Shallow Minimum Angle", builder, "min_angle", cue));
    // This comes last because it uses all three fields but tests only the type choice for null.
    SetCompSensitivity();
}

void TurnCornerControl::SetCompSensitivity()
{
    auto* builder = ObjectAs<Velkor::CamBuilder::TurnCornerControlBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnCornerControlBuilderClassId);
    if (!builder || !m_cornerControlType)
        return;
    // The angle depends on the kind of builder, not on the chosen type, so a change of type never
    // shows or hides it.
    m_shallowAngle->set_visibility(builder->IsShallowCorner());
    const int type = m_cornerControlType->ask_value();
    const bool valued = type == RoundCorner || type == BreakCorner;
    // Going from Round to Break turns "Radius" into "Distance". Going to Extend leaves the title
    // as it was and hides the field.
    if (valued)
        m_cornerControlDouble->set_label(TurnCornerValueTitle(type));
    m_cornerControlDouble->set_visibility(valued);
}

// Only a new corner type changes what the panel shows.
Velkor::OM::UpdateResult TurnCornerControl::update()
{
    if (!TurnCornerChanged(m_cornerControlType))
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    // The focus has not moved, but announcing it again lets the image follow the new type.
    keyboard_focus_notify(m_cornerControlType, true);
    return Velkor::OM::UpdateHandled;
}

void TurnCornerControl::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!dynamic_cast<Velkor::UICOMP*>(child))
        return;
    if (child == m_cornerControlType) {
        constexpr const char* keys[] = {"turn_corner_control_type_roll_around",
                                        "turn_corner_control_type_extend_tangents", "turn_corner_control_type_round",
                                        "turn_corner_control_type_break"};
        const int type = m_cornerControlType->ask_value();
        // The test keeps a value outside 0 to 3 from reading past the keys; the image then stays
        // as it is.
        if (type >= 0 && type < 4)
            SetActiveImage(keys[type]);
    } else if (child == m_cornerControlDouble) {
        SetActiveImage(m_cornerControlType->ask_value() == RoundCorner ? "turn_corner_control_round_radius"
                                                                       : "turn_corner_control_break_distance");
    } else if (child == m_shallowAngle) {
        SetActiveImage("turn_corner_control_shallow_angle");
    }
    // The parent hears of gained and lost focus alike, with this panel named as the child in place
    // of the inner field.
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

// --- concave corners

void TurnConcaveCornerControl::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::TurnConcaveCornerControl>(
        m_compBuilder, Velkor::CamBuilder::TurnConcaveCornerControlClassId);
    if (!builder || m_concaveCornerControlType)
        return;
    constexpr const char* cue = "Specify concave corner control parameters";
    // The positions match the class constants: Round is 1 here, and the options run from Specify
    // at 0 to Add to Tool Radius at 2.
    const char* const types[] = {"Extend", "Round"};
    const char* const options[] = {"Specify", "Tool Radius", "Add to Tool Radius"};
    set_m_concaveCornerControlType(TurnCornerBoundEnum("Concave Corners", 2, types, builder, "type", cue));
    set_m_concaveCornerControlRadiusOption(
        TurnCornerBoundEnum("Radius Option", 3, options, builder, "radius_option", cue));
    set_m_concaveCornerControlRadius(
        TurnCornerBoundDouble(TurnConcaveRadiusTitle(builder->GetRadiusOption()), builder, "radius", cue));
    // One field serves as radius and as increment, so the lower bound of zero holds for both.
    m_concaveCornerControlRadius->set_minimum(0.0);
    SetCompSensitivity();
}

void TurnConcaveCornerControl::SetCompSensitivity()
{
    if (!m_concaveCornerControlType)
        return;
    // Corners that are not round need neither field, so both go and the radius option is not
    // consulted. It keeps its value for a return to Round.
    if (m_concaveCornerControlType->ask_value() != RoundCorner) {
        m_concaveCornerControlRadiusOption->set_visibility(false);
        m_concaveCornerControlRadius->set_visibility(false);
        return;
    }
    m_concaveCornerControlRadiusOption->set_visibility(true);
    const int option = m_concaveCornerControlRadiusOption->ask_value();
    // Option 0 shows the field as "Radius", option 2 as "Radius Increment", and option 1 hides it
    // because the tool supplies the value.
    m_concaveCornerControlRadius->set_label(TurnConcaveRadiusTitle(option));
    m_concaveCornerControlRadius->set_visibility(option != ToolRadius);
}

// The first widget in panel order that changed is the one handled.
Velkor::OM::UpdateResult TurnConcaveCornerControl::update()
{
    for (Velkor::UICOMP* widget :
         {static_cast<Velkor::UICOMP*>(m_concaveCornerControlType),
          static_cast<Velkor::UICOMP*>(m_concaveCornerControlRadiusOption),
          static_cast<Velkor::UICOMP*>(m_concaveCornerControlRadius)}) {
        // The loop stops at the first change, so the later widgets are not asked for their event
        // in this call.
        if (TurnCornerChanged(widget)) {
            SetCompSensitivity();
            keyboard_focus_notify(widget, true);
            return Velkor::OM::UpdateHandled;
        }
    }
    return Velkor::OM::UpdateNotHandled;
}

// A lost focus changes nothing and is not passed on.
void TurnConcaveCornerControl::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!gained || !dynamic_cast<Velkor::UICOMP*>(child))
        return;
    if (child == m_concaveCornerControlType) {
        SetActiveImage(m_concaveCornerControlType->ask_value() == RoundCorner ? "turn_concave_corners_round"
                                                                              : "turn_concave_corners_extend");
    } else if (child == m_concaveCornerControlRadiusOption) {
        const int option = m_concaveCornerControlRadiusOption->ask_value();
        // A value other than 1 or 2 falls through to the image for Specify.
        SetActiveImage(option == ToolRadius        ? "turn_concave_corners_radius_option_tool_radius"
                       : option == AddToToolRadius ? "turn_concave_corners_radius_option_add_to_tool_radius"
                                                   : "turn_concave_corners_radius_option_specify");
    } else if (child == m_concaveCornerControlRadius) {
        SetActiveImage(m_concaveCornerControlRadiusOption->ask_value() == AddToToolRadius
                           ? "turn_concave_corners_radius_increment"
                           : "turn_concave_corners_radius");
    }
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
