/*
 * Edits one engage or retract move of a planar operation, the same class serving every area and
 * both directions. Static tables give each move type its label, builder code, availability,
 * picture key and visible widgets, all indexed by the choice number. InitCreate stores context and
 * direction first, because initialisation uses them to pick labels and offered types. Afterwards
 * update() writes type, height reference, plane and points to the builder by explicit calls, and
 * applies the visibility table again when type or height reference changes. The other values are
 * bound to builder properties or sub-builders when their widgets are made.
 */
#include "noncutting/CamUI_NcmPlanarEngRet.hxx"

#include <iterator>
#include <string>

#include "artisan/Inheritable.hxx"
#include "artisan/NcmBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "cutting/CamUI_PointSet.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_OptionalInput.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

namespace {

using EngRetBuilder = Velkor::CamBuilder::NcmPlanarEngRetBuilder;

// The interface and operation numbers for the values that update() writes itself: type, height
// reference, plane and points.
constexpr const char* EngRetInterface = "CAM.NcmPlanarEngRetBuilder";
constexpr int SetEngRetTypeOperation = 2;
constexpr int SetHeightFromOperation = 4;
constexpr int SetEngRetPlaneOperation = 21;
constexpr int SetEngRetPointsOperation = 23;

// The context words of the picture keys, by context.
constexpr const char* EngRetContextWords[] = {"open_area", "closed_area", "open_initial", "closed_initial", "area",
                                              "final"};
// Key() refuses a context at or beyond this count, so a new context needs a word in the array
// above.
constexpr int EngRetContexts = static_cast<int>(std::size(EngRetContextWords));

// Only engage contexts are classed as open or closed. The retract contexts, 4 and 5, are neither,
// so callers look at the direction as well.
bool EngRetIsOpenContext(int context) { return context == 0 || context == 2; }
bool EngRetIsClosedContext(int context) { return context == 1 || context == 3; }

// Where a move type is offered.
enum class EngRetOffer { SameAs, Never, Always, OpenEngage, ClosedEngage, ClosedEngageOrRetract, OpenEngageOrRetract };

// A move type: its label, the builder's code, where it is offered, its picture key.
struct EngRetType {
    const char* label;
    // Not the same as the row number: from row 7 on they part, with "Linear - Relative to Cut" in
    // row 7 holding code 15 and "Arc" in row 8 holding code 7. Choices must be translated before
    // they reach the builder.
    int code;
    EngRetOffer offer;
    // The first placeholder takes "engage" or "retract", the second the context word.
    const char* key;
};

// A row's position is the choice number in the widget. The visibility table, the "Same as" labels,
// the focus rules and the plain numbers in the code below all rely on it, so inserting or moving a
// row means changing them too.
constexpr EngRetType EngRetTypes[] = {
    {"Same as Open Area", 0, EngRetOffer::SameAs, "ncm_planar_%s_%s_type_same"},
    {"Same as Closed Area", 1, EngRetOffer::OpenEngage, "ncm_planar_%s_%s_type_closed"},
    {"Same as Engage", 2, EngRetOffer::ClosedEngageOrRetract, "ncm_planar_%s_%s_type_engage"},
    {"##06Helical", 3, EngRetOffer::ClosedEngage, "ncm_planar_%s_%s_type_helical"},
    {"Ramp on Shape", 4, EngRetOffer::ClosedEngage, "ncm_planar_%s_%s_type_ramp_on_shape"},
    {"ZigZag Ramp", 5, EngRetOffer::Never, "ncm_planar_%s_%s_type_zigzag_ramp"},
    {"Linear", 6, EngRetOffer::OpenEngageOrRetract, "ncm_planar_%s_%s_type_linear"},
    {"Linear - Relative to Cut", 15, EngRetOffer::OpenEngageOrRetract, "ncm_planar_%s_%s_type_linear_rel_to_cut"},
    {"Arc", 7, EngRetOffer::OpenEngageOrRetract, "ncm_planar_%s_%s_type_arc"},
    {"High Speed Arc", 8, EngRetOffer::Never, "ncm_planar_%s_%s_type_arc_high_speed"},
    {"##29Point", 9, EngRetOffer::OpenEngageOrRetract, "ncm_planar_%s_%s_type_points"},
    {"Plunge", 10, EngRetOffer::ClosedEngageOrRetract, "ncm_planar_%s_%s_type_plunge"},
    {"Linear - Along Vector", 11, EngRetOffer::OpenEngageOrRetract, "ncm_planar_%s_%s_type_along_vector"},
    {"Angle Angle Plane", 12, EngRetOffer::OpenEngageOrRetract, "ncm_planar_%s_%s_type_ang_ang_plane"},
    {"Vector Plane", 13, EngRetOffer::OpenEngageOrRetract, "ncm_planar_%s_%s_type_vector_plane"},
    {"##168None", 14, EngRetOffer::Always, "ncm_planar_%s_%s_type_none"},
};
constexpr int EngRetChoices = static_cast<int>(std::size(EngRetTypes));
// Row numbers in the table above, not builder codes: "None" is row 15 with code 14, and plunge is
// row 11 with code 10.
constexpr int EngRetNoneChoice = 15;
constexpr int EngRetPlungeChoice = 11;

// The labels a context gives the "Same as" choices.
struct EngRetSameAsLabel {
    int choice;
    int context;
    const char* label;
};
constexpr EngRetSameAsLabel EngRetSameAsLabels[] = {
    {0, 3, "Same as Closed Area"},       {0, 5, "Same as Retract"},       {2, 1, "Same as Open Area"},
    {2, 3, "Same as Initial Open Area"}, {2, 5, "Same as Initial Engage"},
};

const char* EngRetLabel(int choice, int context, bool engage)
{
    // The same type is a plunge when engaging and a lift when retracting; the picture lookup makes
    // the same distinction.
    if (choice == EngRetPlungeChoice && !engage)
        return "Lift";
    // Choice 2 reads "Same as Open Area" in context 1 and "Same as Initial Engage" in context 5.
    // Context 4 has no entry, so it keeps the table's "Same as Engage".
    for (const EngRetSameAsLabel& variant : EngRetSameAsLabels)
        if (variant.choice == choice && variant.context == context)
            return variant.label;
    return EngRetTypes[choice].label;
}

// A code the table does not list reads as "None"; the zigzag ramp and the
// high speed arc, no longer offered, read as ramp on shape and arc.
int EngRetChoiceOfCode(int code)
{
    // Code 15 gives choice 7, and an unknown code such as 99 leaves the starting choice, 15. Code
    // 8 is found in row 9 and comes back as 8, the row of the plain arc.
    int choice = EngRetNoneChoice;
    for (int i = 0; i < EngRetChoices; ++i)
        if (EngRetTypes[i].code == code)
            choice = i;
    if (choice == 5)
        return 4;
    if (choice == 9)
        return 8;
    return choice;
}

// Labels and picture keys share one index, and the last entry must stay at HeightFromPlaneChoice.
constexpr const char* EngRetHeightFromLabels[] = {"Current Level", "Previous Level", "Plane"};
constexpr const char* EngRetHeightFromKeys[] = {"ncm_planar_%s_%s_height_from_current_level",
                                          "ncm_planar_%s_%s_height_from_previous_level",
                                          "ncm_planar_%s_%s_height_from_defined_plane"};
constexpr int HeightFromPlaneChoice = 2;

// The builder codes 0 and 2 are their own choices; any other is the previous level.
int HeightFromChoiceOfCode(int code) { return code == 0 || code == HeightFromPlaneChoice ? code : 1; }

// The value widgets, in the order of the panel's dialog items after the type.
enum EngRetField : int {
    // A field's number plus one is its index in Widgets(), where the type widget stands first:
    // this one is 0 here and 1 there. The two orders must be changed together.
    VectorField,
    LengthField,
    RadiusField,
    DiameterField,
    ArcAngleField,
    SwingAngleField,
    RampAngleField,
    HelicalRampField,
    HeightField,
    HeightFromField,
    PlaneField,
    PointsField,
    UseEffectField,
    EffectField,
    UseMaxWidthField,
    MaxWidthField,
    MinClearanceField,
    MinRampLengthField,
    TrimField,
    StartArcField,
    // Not a field but the number of them, which sizes the visibility array and bounds its loop. It
    // has to stay last.
    EngRetFieldCount
};

// Conditions that a table row can put on a widget; UpdateVisibility() evaluates them against the
// panel's present state.
enum class EngRetWhen { Always, HeightFromIsPlane, MaxWidthSet, EffectSet, OpenAreaContext, Engage, EngagePlane };

struct EngRetShown {
    EngRetField field;
    EngRetWhen when = EngRetWhen::Always;
};

// The widgets each type shows; every other widget is hidden.
const std::vector<EngRetShown>& EngRetVisibility(int choice)
{
    using W = EngRetWhen;
    // One row per choice, in the order of EngRetTypes. The table is built on the first call and
    // then shared, so the returned reference stays valid. The "Same as" rows and "None" are empty:
    // they leave just the type widget visible. Rows 5 and 9 belong to types that are no longer
    // offered, but they keep the later rows in position.
    static const std::vector<EngRetShown> table[EngRetChoices] = {
        {},
        {},
        {},
        {{DiameterField}, {HelicalRampField}, {HeightField}, {HeightFromField}, {PlaneField, W::HeightFromIsPlane},
         {MinClearanceField}, {MinRampLengthField}},
        {{HelicalRampField}, {HeightField}, {HeightFromField}, {PlaneField, W::HeightFromIsPlane}, {UseMaxWidthField},
         {MaxWidthField, W::MaxWidthSet}, {MinClearanceField}, {MinRampLengthField}},
        {{RampAngleField}, {HeightField}, {HeightFromField}, {PlaneField, W::HeightFromIsPlane}, {UseMaxWidthField},
         {MaxWidthField, W::MaxWidthSet}, {MinClearanceField}, {MinRampLengthField}},
        {{LengthField}, {SwingAngleField}, {RampAngleField}, {HeightField}, {MinClearanceField, W::OpenAreaContext},
         {TrimField}},
        {{LengthField}, {SwingAngleField}, {RampAngleField}, {HeightField}, {MinClearanceField, W::OpenAreaContext},
         {TrimField}},
        {{RadiusField}, {ArcAngleField}, {HeightField}, {MinClearanceField, W::OpenAreaContext}, {TrimField},
         {StartArcField, W::Engage}},
        {{RadiusField}, {HeightField}, {MinClearanceField, W::OpenAreaContext}},
        {{RadiusField}, {HeightField}, {PointsField}, {UseEffectField}, {EffectField, W::EffectSet}},
        {{HeightField}, {HeightFromField, W::Engage}, {PlaneField, W::EngagePlane}},
        {{VectorField}, {LengthField}, {HeightField}},
        {{SwingAngleField}, {RampAngleField}, {PlaneField}},
        {{VectorField}, {PlaneField}},
        {},
    };
    // There is no range check here, so the caller must have tested the choice.
    return table[choice];
}

// An option that was not made counts as off.
bool EngRetOptionIsSet(OptionalInput* option) { return option && option->GetValue(); }

} // namespace

void InitEngage(NcmPlanarEngRet* panel, Velkor::CamBuilder::NcmPlanarEngRetBuilder* builder, const char* label,
                int context, bool expanded, bool allowSame)
{
    // Engage and retract differ in creation only by the last argument, which fixes the direction
    // for the life of the panel.
    panel->InitCreate(builder, label, context, expanded, allowSame, true);
}

void InitRetract(NcmPlanarEngRet* panel, Velkor::CamBuilder::NcmPlanarEngRetBuilder* builder, const char* label,
                 int context, bool expanded, bool allowSame)
{
    panel->InitCreate(builder, label, context, expanded, allowSame, false);
}

void NcmPlanarEngRet::InitCreate(Velkor::CamBuilder::NcmPlanarEngRetBuilder* builder, const char* label, int context,
                                 bool expanded, bool allowSame, bool engage)
{
    // The pool is what Key() passes on when it builds picture names; implement_destroy() gives it
    // back.
    set_m_memoryPool(CreateKeyPool("NcmPlanarEngRet", __LINE__, __FILE__));
    set_title(label);
    set_with_group(true);
    set_group_expanded_state(expanded);
    // Context, direction and the "same" permission are set ahead of init() and post_init(), since
    // widget creation reads all three for its labels and offered types.
    set_m_context(context);
    set_m_isEngageComp(engage);
    set_m_allowSame(allowSame);
    init(builder);
    post_init();
}

Velkor::CamBuilder::NcmPlanarEngRetBuilder* NcmPlanarEngRet::Builder() const
{
    // The class is tested before the static cast, which would accept any builder. A panel on
    // another kind of builder gets null, and the callers check for that.
    return IsA(GetCompBuilder(), Velkor::CamBuilder::NcmPlanarEngRetBuilderClassId)
               ? static_cast<EngRetBuilder*>(GetCompBuilder())
               : nullptr;
}

// Without the widget the answer is -1, which is outside every table and is caught by the range
// tests of the callers.
int NcmPlanarEngRet::CurrentType() const { return m_engRetType ? m_engRetType->ask_value() : -1; }

int NcmPlanarEngRet::CurrentHeightFrom() const { return m_heightFrom ? m_heightFrom->ask_value() : -1; }

bool NcmPlanarEngRet::Offered(int choice) const
{
    // For a closed area engage, context 1 without "same", this leaves choices 2, 3, 4, 11 and 15.
    // An open area engage gets 1, 6, 7, 8, 10 and 12 to 15. For a retract the open flag is false,
    // but the last two tests let it through by direction.
    const bool open = EngRetIsOpenContext(m_context);
    switch (EngRetTypes[choice].offer) {
    case EngRetOffer::SameAs:
        return m_allowSame;
    case EngRetOffer::Never:
        return false;
    case EngRetOffer::Always:
        return true;
    case EngRetOffer::OpenEngage:
        return m_isEngageComp && open;
    case EngRetOffer::ClosedEngage:
        return m_isEngageComp && !open;
    case EngRetOffer::ClosedEngageOrRetract:
        return !m_isEngageComp || !open;
    case EngRetOffer::OpenEngageOrRetract:
        return !m_isEngageComp || open;
    }
    return false;
}

// Without an engage/retract builder the panel makes no widgets.
void NcmPlanarEngRet::implement_init(Velkor::OM::MethodicObject*)
{
    EngRetBuilder* builder = Builder();
    if (!builder)
        return;
    const bool engage = m_isEngageComp;
    const char* labels[EngRetChoices];
    // All sixteen types get a label, including those not offered. Unavailable ones are hidden
    // afterwards instead of left out, so the widget's value remains a direct index into the
    // tables.
    for (int choice = 0; choice < EngRetChoices; ++choice)
        labels[choice] = EngRetLabel(choice, m_context, engage);
    set_m_engRetType(Velkor::UICOMP_enumFactory::Create(engage ? "Engage Type" : "Retract Type", EngRetChoices, labels));
    for (int choice = 0; choice < EngRetChoices; ++choice)
        m_engRetType->set_option_visibility(choice, Offered(choice));
    // The builder's code is translated to a row first; code 7, for example, selects choice 8. The
    // type has no property binding because the property holds a code and the widget a row.
    m_engRetType->set_value(EngRetChoiceOfCode(builder->GetType()));

    set_m_vector(Velkor::UICOMP_vectorFactory::Create("Vector", builder->GetVector(), 2));
    m_vector->set_parent_builder(builder, "vector");
    set_m_length(MakeDistanceField("Length", builder->GetLengthBuilder()));
    set_m_radius(MakeDistanceField("Radius", builder->GetRadiusBuilder()));
    set_m_diameter(MakeDistanceField("Diameter", builder->GetDiameterBuilder()));
    // The three plain angles differ only in these columns, so one loop creates, stores and binds
    // them.
    const struct {
        void (NcmPlanarEngRet::*store)(Velkor::UICOMP_double*);
        const char* label;
        double value;
        const char* property;
    } angles[] = {
        {&NcmPlanarEngRet::set_m_arcAngle, "Arc Angle", builder->GetArcAngle(), "arc_angle"},
        {&NcmPlanarEngRet::set_m_swingAngle, "Swing Angle", builder->GetSwingAngle(), "swing_angle"},
        {&NcmPlanarEngRet::set_m_rampAngle, "##02Ramp Angle", builder->GetRampAngle(), "ramp_angle"},
    };
    for (const auto& angle : angles) {
        Velkor::UICOMP_double* widget = Velkor::UICOMP_doubleFactory::Create(angle.label, angle.value, 0);
        (this->*angle.store)(widget);
        widget->set_parent_builder(builder, angle.property);
    }
    std::string helicalLabel = "##02Ramp Angle";
    // A separate ramp angle with its own inheritable builder. It carries the same label as the
    // plain one above, and no type shows both: helical and ramp on shape use this one, the linear
    // types the other.
    set_m_helicalRampAngle(InheritableDoubleFactory::Create(helicalLabel.data(), builder->GetHelicalRampAngleBuilder()));

    set_m_heightFrom(Velkor::UICOMP_enumFactory::Create("Height from", 3, EngRetHeightFromLabels));
    // An unexpected code such as 5 is shown as choice 1, the previous level, so the widget holds a
    // valid choice.
    m_heightFrom->set_value(HeightFromChoiceOfCode(builder->GetHeightFrom()));
    m_heightFrom->set_parent_builder(builder, "height_from");

    set_m_plane(CamPlaneFactory::Create(builder->GetPlaneBuilder()));
    // The plane panel may not have been made. If it was, it starts hidden, and the visibility
    // table shows it once the type and the height reference call for it.
    if (m_plane) {
        m_plane->set_title("Select Plane");
        m_plane->SetStepStatus(1);
        m_plane->set_visibility(false);
    }

    // The builder hands over an array of point tags that this method has to free. That is done
    // after the point set has been created from it.
    int count = 0;
    Velkor::OM::tag_t* points = nullptr;
    builder->GetPoints(&count, &points);
    set_m_points(PointSetFactory::Create(engage ? "Engage Points" : "Retract Points",
                                         engage ? "Engage Point" : "Retract Point", count, points, false, false, true));
    SM_free(points);

    std::string effectLabel = "Effective Distance";
    set_m_useEffectDist(OptionalInputFactory::Create(effectLabel.data(), builder->GetUseEffectDist()));
    m_useEffectDist->set_parent_builder(builder, "use_effect_dist");
    set_m_effectDist(MakeDistanceField("Distance", builder->GetEffectDistBuilder()));
    // The distance follows its option from the start, here and for the maximum width below. The
    // move type is taken into account later by UpdateVisibility().
    m_effectDist->set_visibility(builder->GetUseEffectDist());
    set_m_height(MakeDistanceField("Height", builder->GetHeightBuilder()));
    std::string widthLabel = "Maximum Width";
    set_m_useMaxWidth(OptionalInputFactory::Create(widthLabel.data(), builder->GetUseMaxWidth()));
    m_useMaxWidth->set_parent_builder(builder, "use_max_width");
    set_m_maxWidth(MakeDistanceField("Distance", builder->GetMaxWidthBuilder()));
    m_maxWidth->set_visibility(builder->GetUseMaxWidth());
    set_m_minClearance(MakeDistanceField("##02Minimum Clearance", builder->GetMinClearanceBuilder()));
    set_m_minRampLength(MakeDistanceField("Minimum Ramp Length", builder->GetMinRampLengthBuilder()));
    set_m_trim(Velkor::UICOMP_toggleFactory::Create("Trim to Minimum Clearance", builder->GetTrim()));
    m_trim->set_parent_builder(builder, "trim");
    set_m_startAtArcCenter(Velkor::UICOMP_toggleFactory::Create("Start at Arc Center", builder->GetStartAtArcCenter()));
    m_startAtArcCenter->set_parent_builder(builder, "start_at_arc_center");
}

void NcmPlanarEngRet::implement_destroy()
{
    // Clearing the member after the pool is deleted makes a second call do nothing and leaves no
    // stale pointer behind.
    if (!m_memoryPool)
        return;
    CMEM_private_delete_pool(m_memoryPool);
    set_m_memoryPool(nullptr);
}

std::vector<Velkor::UICOMP*> NcmPlanarEngRet::Widgets() const
{
    // The list may hold null entries for widgets that were not made; they keep their places so
    // that the indices still fit EngRetField. The code that walks the list skips them.
    return {m_engRetType,   m_vector,       m_length,        m_radius,      m_diameter,   m_arcAngle,
            m_swingAngle,   m_rampAngle,    m_helicalRampAngle, m_height,   m_heightFrom, m_plane,
            m_points,       m_useEffectDist, m_effectDist,   m_useMaxWidth, m_maxWidth,   m_minClearance,
            m_minRampLength, m_trim,        m_startAtArcCenter};
}

void NcmPlanarEngRet::UpdateVisibility()
{
    const int choice = CurrentType();
    // An unusable choice changes nothing, and it must stop here because the table lookup below has
    // no check of its own.
    if (choice < 0 || choice >= EngRetChoices)
        return;
    const int heightFrom = CurrentHeightFrom();
    // Reads the widgets rather than the builder, so the result follows what the user has just
    // chosen.
    auto holds = [&](EngRetWhen when) {
        switch (when) {
        case EngRetWhen::Always:
            return true;
        case EngRetWhen::HeightFromIsPlane:
            return heightFrom == HeightFromPlaneChoice;
        case EngRetWhen::MaxWidthSet:
            return EngRetOptionIsSet(m_useMaxWidth);
        case EngRetWhen::EffectSet:
            return EngRetOptionIsSet(m_useEffectDist);
        case EngRetWhen::OpenAreaContext:
            // Context 0 alone qualifies. In the initial open area, context 2, a linear engage
            // therefore shows no minimum clearance, though it does show the trim toggle.
            return m_context == 0;
        case EngRetWhen::Engage:
            return m_isEngageComp;
        case EngRetWhen::EngagePlane:
            return m_isEngageComp && heightFrom == HeightFromPlaneChoice;
        }
        return false;
    };
    // Everything starts as hidden, so a widget the row does not mention disappears when the type
    // changes.
    bool shown[EngRetFieldCount] = {};
    // A row may list a field more than once; one condition that holds is enough to show it.
    for (const EngRetShown& rule : EngRetVisibility(choice))
        shown[rule.field] = shown[rule.field] || holds(rule.when);
    // The type's own widget comes first among the panel's widgets.
    const std::vector<Velkor::UICOMP*> widgets = Widgets();
    // With choice 11 on an engage and the height taken from a plane, fields 8, 9 and 10 are shown,
    // which are the widgets at 9, 10 and 11 of the list. On a retract just the height remains.
    for (int field = 0; field < EngRetFieldCount; ++field)
        ShowIfPresent(widgets[static_cast<std::size_t>(field) + 1], shown[field]);
}

const char* NcmPlanarEngRet::Key(const char* format)
{
    if (m_context < 0 || m_context >= EngRetContexts)
        return NcmNoPicture;
    // For an engage in context 3 the length format becomes
    // "ncm_planar_engage_closed_initial_length".
    return PooledKey(m_memoryPool, format, m_isEngageComp ? "engage" : "retract", EngRetContextWords[m_context]);
}

const char* NcmPlanarEngRet::HeightFromKey()
{
    // The choice is -1 when the widget is missing, and the lower bound catches it.
    const int choice = CurrentHeightFrom();
    return choice >= 0 && choice < static_cast<int>(std::size(EngRetHeightFromKeys)) ? Key(EngRetHeightFromKeys[choice])
                                                                                : NcmNoPicture;
}

const char* NcmPlanarEngRet::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // After this test a match with a member also proves that the widget was made, so its value can
    // be read without another check.
    if (!child)
        return NcmNoPicture;
    // Closed engages picture the height together with the level it is measured from; other moves
    // have one plain height picture.
    const bool closedEngage = m_isEngageComp && EngRetIsClosedContext(m_context);
    if (child == m_engRetType) {
        const int choice = CurrentType();
        if (choice < 0 || choice >= EngRetChoices)
            return NcmNoPicture;
        // The table row of this choice names the plunge picture, so a retract has to be sent to
        // the lift picture before the general lookup.
        if (choice == EngRetPlungeChoice && !m_isEngageComp)
            return Key("ncm_planar_%s_%s_type_lift");
        return Key(EngRetTypes[choice].key);
    }
    if (child == m_heightFrom)
        return HeightFromKey();
    // In a closed area engage measured from the previous level, the height field shows the same
    // picture as the height reference itself.
    if (child == m_height)
        return closedEngage ? HeightFromKey() : Key("ncm_planar_%s_%s_height");
    if (child == m_plane)
        return closedEngage && CurrentHeightFrom() == HeightFromPlaneChoice ? Key("ncm_planar_%s_%s_height_from_defined_plane")
                                                                      : Key("ncm_planar_%s_%s_plane");
    // Choice 7 is the linear move relative to the cut, whose swing angle has a picture of its own.
    if (child == m_swingAngle)
        return CurrentType() == 7 ? Key("ncm_planar_%s_%s_rel_to_cut_swing_angle") : Key("ncm_planar_%s_%s_swing_angle");
    if (child == m_trim)
        return Key(m_trim->ask_value() ? "ncm_planar_%s_%s_trim_on" : "ncm_planar_%s_%s_trim_off");
    if (child == m_startAtArcCenter)
        return Key(m_startAtArcCenter->ask_value() ? "ncm_planar_%s_%s_start_arc_center_on"
                                                   : "ncm_planar_%s_%s_start_arc_center_off");
    // The remaining widgets have one key each, whatever their value. An option and its distance
    // share a picture, and so do the two ramp angles.
    const struct {
        const Velkor::OM::Object* widget;
        const char* key;
    } keys[] = {
        {m_length, "ncm_planar_%s_%s_length"},
        {m_radius, "ncm_planar_%s_%s_radius"},
        {m_diameter, "ncm_planar_%s_%s_diameter"},
        {m_vector, "ncm_planar_%s_%s_vector"},
        {m_arcAngle, "ncm_planar_%s_%s_arc_angle"},
        {m_rampAngle, "ncm_planar_%s_%s_ramp_angle"},
        {m_helicalRampAngle, "ncm_planar_%s_%s_ramp_angle"},
        {m_points, "ncm_planar_%s_%s_points"},
        {m_useEffectDist, "ncm_planar_%s_%s_effect_dist"},
        {m_effectDist, "ncm_planar_%s_%s_effect_dist"},
        {m_useMaxWidth, "ncm_planar_%s_%s_max_width"},
        {m_maxWidth, "ncm_planar_%s_%s_max_width"},
        {m_minClearance, "ncm_planar_%s_%s_min_clearance"},
        {m_minRampLength, "ncm_planar_%s_%s_min_ramp_length"},
    };
    for (const auto& entry : keys)
        if (child == entry.widget)
            return Key(entry.key);
    return NcmNoPicture;
}

void NcmPlanarEngRet::FocusTypeGeometry(int choice)
{
    // The numbers are table rows: 13 and 14 are the plane types, 10 is the point type and 12 the
    // move along a vector. The vector plane type shows a vector too, but the focus goes to its
    // plane. Other types leave the focus where it is.
    if (choice == 13 || choice == 14)
        UIFW_ask_uifw()->SetFocus(m_plane);
    else if (choice == 10)
        UIFW_ask_uifw()->SetFocus(m_points);
    else if (choice == 12)
        UIFW_ask_uifw()->SetFocus(m_vector);
}

Velkor::OM::UpdateResult NcmPlanarEngRet::update()
{
    EngRetBuilder* builder = Builder();
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    // The events are tested one after another, and most branches return, so a call deals with one
    // of these widgets at a time.
    if (m_points && m_points->ask_event()) {
        WritePointSet(m_points, builder, EngRetInterface, SetEngRetPointsOperation,
                      [builder](int* count, Velkor::OM::tag_t** points) { builder->GetPoints(count, points); });
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_engRetType && m_engRetType->ask_event()) {
        const int choice = CurrentType();
        // The range test guards the table lookup in the lambda, which sends the row's code, not
        // the choice: picking choice 7 sends 15. The builder's earlier type is read as an
        // argument, before that call can run. A true result means the new type was not taken.
        const bool refused =
            builder && choice >= 0 && choice < EngRetChoices &&
            ShowHeldChoice(this, 
                [&] { return Journalled(EngRetInterface)->Call(SetEngRetTypeOperation, {tag, EngRetTypes[choice].code}); },
                m_engRetType, EngRetChoiceOfCode(builder->GetType()));
        // This comes after the call because the widget may by then show a different choice from
        // the one picked, and the visible fields must match what it shows.
        UpdateVisibility();
        // The type's geometry is picked next, once the builder holds the type.
        if (!refused)
            FocusTypeGeometry(choice);
        keyboard_focus_notify(m_engRetType, true);
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_heightFrom && m_heightFrom->ask_event()) {
        const int choice = CurrentHeightFrom();
        // Same pattern as for the type. The conversion leaves 0, 1 and 2 unchanged and turns
        // anything else into 1, so a code outside the three is not sent.
        const bool refused =
            builder &&
            ShowHeldChoice(this, 
                [&] {
                    return Journalled(EngRetInterface)
                        ->Call(SetHeightFromOperation, {tag, HeightFromChoiceOfCode(choice)});
                },
                m_heightFrom, HeightFromChoiceOfCode(builder->GetHeightFrom()));
        UpdateVisibility();
        // The plane is wanted next only if the builder took the new reference; after a refusal the
        // focus must not move to it.
        if (!refused && choice == HeightFromPlaneChoice)
            UIFW_ask_uifw()->SetFocus(m_plane);
        keyboard_focus_notify(m_heightFrom, true);
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_useMaxWidth && m_useMaxWidth->ask_event()) {
        // The full table is not needed here: each type that shows this option shows its distance
        // under the same condition. The same is true of the effective distance below.
        ShowIfPresent(m_maxWidth, EngRetOptionIsSet(m_useMaxWidth));
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_useEffectDist && m_useEffectDist->ask_event()) {
        ShowIfPresent(m_effectDist, EngRetOptionIsSet(m_useEffectDist));
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_plane && m_plane->ask_event()) {
        // The plane is handed to the builder by its tag, and a failed call is reported from here.
        // The visible fields do not depend on which plane it is, so they are left alone.
        if (builder)
            RefusedAndReported(
                this, Journalled(EngRetInterface)->Call(SetEngRetPlaneOperation, {tag, m_plane->AskPlaneTag()}));
        return Velkor::OM::UpdateNotHandled;
    }
    // Both toggles have separate on and off pictures. The second is tried only if the first had no
    // new picture to show.
    if (!ShowNewPicture(m_trim))
        ShowNewPicture(m_startAtArcCenter);
    return Velkor::OM::UpdateNotHandled;
}

// Counting and filling use the same list, so the number of items announced matches the number
// written.
int NcmPlanarEngRet::ask_num_dialog_items() { return CountMadeWidgets(Widgets()); }

void NcmPlanarEngRet::ask_dialog_items(MT_item_s* items) { FillMadeWidgetItems(items, Widgets()); }

void NcmPlanarEngRet::dialog_post_constructor(DLG_cb_data_s* shown)
{
    NcmComp::dialog_post_constructor(shown);
    // The rules are first applied here, after the base class has finished its own step, and
    // replace the provisional visibility set during initialisation.
    UpdateVisibility();
}

void NcmPlanarEngRet::set_handle_visibility(bool visible, bool active)
{
    // Plane, vector and points are the panel's geometry inputs, so the request goes to these three
    // and not to the number fields.
    PassHandleVisibility({m_plane, m_vector, m_points}, visible, active);
}

} // namespace Velkor::CamUI
