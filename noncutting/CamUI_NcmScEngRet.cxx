/*
 * Builds the widgets of one engage or retract move from its builder, shows those the chosen type
 * uses, and sends type, plane and points back as numbered operations of the builder's interface.
 * InitEngage and InitRetract both enter through InitCreate, which stores the panel's settings
 * before init because implement_init reads them. After that the choice in m_engRetType drives the
 * rest: UpdateVisibility picks the fields by it, AskImageForActiveChild the pictures, and update
 * handles one event per call. A type has a list position and a builder code, which CodeOfChoice
 * and ChoiceOfCode convert. Widgets fixes the order that visibility and dialog items share.
 */
#include "noncutting/CamUI_NcmScEngRet.hxx"

#include <iterator>
#include <string>

#include "artisan/Inheritable.hxx"
#include "artisan/NcmScParts.hxx"
#include "blocks/Selectors.hxx"
#include "cutting/CamUI_PointSet.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_OptionalInput.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_CamPlane.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

namespace {

using ScEngRetBuilder = Velkor::CamBuilder::NcmScEngRetBuilder;

constexpr const char* ScEngRetInterface = "CAM.NcmScEngRetBuilder";
// The operation numbers go with ScEngRetInterface: type and plane through Journalled calls, points
// through WritePointSet.
constexpr int SetScTypeOperation = 2;
constexpr int SetScPlaneOperation = 8;
constexpr int SetScPointsOperation = 23;

// The context number is the index, so context 3 gives "final"; Key checks the range before it
// reads the array.
constexpr const char* ScContextWords[] = {"open_area", "against_check", "initial", "final"};
constexpr int ScContexts = static_cast<int>(std::size(ScContextWords));

// The builder's code of each type choice.
constexpr int ScTypeCodes[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 9, 10, 11, 12};
// Points sit at choice 9 but have code 13, so the choices after them are one ahead of their codes:
// choice 10 is code 9 and choice 13 is code 12. A new choice needs an entry at the same position
// in ScTypeCodes, ScTypeKeys and ScTypeLabel.
constexpr int ScTypes = static_cast<int>(std::size(ScTypeCodes));
constexpr int ScLinearChoice = 2;
constexpr int ScAlongVectorChoice = 3;
constexpr int ScPointChoice = 9;
constexpr int ScFinalContext = 3;

// Indexed by choice, not by builder code. Key supplies the two words, first engage or retract,
// then the context, so choice 2 of a final retract becomes ncm_sc_retract_final_type_linear. The
// null entry has different keys for engage and retract, and AskImageForActiveChild must catch it
// before it calls Key.
constexpr const char* ScTypeKeys[] = {
    "ncm_sc_%s_%s_type_same",
    "ncm_sc_%s_%s_type_same",
    "ncm_sc_%s_%s_type_linear",
    "ncm_sc_%s_%s_type_linear_along_vector",
    "ncm_sc_%s_%s_type_linear_normal_to_part",
    "ncm_sc_%s_%s_type_arc_par_to_tool_axis",
    "ncm_sc_%s_%s_type_arc_norm_to_tool_axis",
    "ncm_sc_%s_%s_type_arc_tan_to_approach",
    "ncm_sc_%s_%s_type_arc_norm_to_part",
    "ncm_sc_%s_%s_type_points",
    "ncm_sc_%s_%s_type_helical",
    "ncm_sc_%s_%s_type_helical_cclw",
    nullptr, // plunge or lift
    "ncm_sc_%s_%s_type_none",
};

// Gives the list text of a choice; the four choices whose wording depends on the side or the
// context have their own cases. The choice must lie in 0 to ScTypes - 1, since the table in the
// default branch is read without a range check.
const char* ScTypeLabel(int choice, int context, bool engage)
{
    switch (choice) {
    case 0:
        return engage ? "Same as Open Area" : "Same as Open Area Retract";
    case 1:
        return context == ScFinalContext ? "Same as Initial Engage" : "Same as Engage";
    case 7:
        return engage ? "Arc - Tangent to Approach" : "Arc - Tangent to Departure";
    case 12:
        return engage ? "Plunge" : "Lift";
    default: {
        // The null entries stand for the choices handled by the cases above and keep the index
        // equal to the choice.
        static constexpr const char* labels[] = {nullptr,
                                                 nullptr,
                                                 "Linear",
                                                 "Linear - Along Vector",
                                                 "Linear - Normal to Part",
                                                 "Arc - Parallel to Tool Axis",
                                                 "Arc - Normal to Tool Axis",
                                                 nullptr,
                                                 "Arc - Normal to Part",
                                                 "##30Point",
                                                 "Helical - Clockwise",
                                                 "Helical - Counter Clockwise",
                                                 nullptr,
                                                 "##172None"};
        return labels[choice];
    }
    }
}

// The widgets after the type, in the order of the panel's dialog items.
enum ScField : int {
    // Each value is one less than the widget's index in Widgets, where the type comes first.
    // ScRadiusField is 4 and m_radius is element 5. Adding or moving a field means the same change
    // in Widgets, or UpdateVisibility shows the wrong widget.
    ScMeasureFromField,
    ScPlaneField,
    ScLengthField,
    ScHeightField,
    ScRadiusField,
    ScDiameterField,
    ScVectorField,
    ScArcAngleField,
    ScSwingAngleField,
    ScRampAngleField,
    ScHelicalRampField,
    ScLinearExtensionField,
    ScPointsField,
    ScUseEffectField,
    ScEffectField,
    ScFieldCount
};

// A missing option widget counts as off.
bool ScOptionIsSet(OptionalInput* option) { return option && option->GetValue(); }

} // namespace

void InitEngage(NcmScEngRet* panel, Velkor::CamBuilder::NcmScEngRetBuilder* builder, const char* label, int context,
                bool expanded, bool allowSame, bool linearOnly)
{
    panel->InitCreate(builder, label, context, expanded, allowSame, linearOnly, true);
}

void InitRetract(NcmScEngRet* panel, Velkor::CamBuilder::NcmScEngRetBuilder* builder, const char* label, int context,
                 bool expanded, bool allowSame, bool linearOnly)
{
    panel->InitCreate(builder, label, context, expanded, allowSame, linearOnly, false);
}

// A choice outside the list, such as the -1 CurrentType gives without a type widget, has the code
// -1.
int NcmScEngRet::CodeOfChoice(int choice) { return choice >= 0 && choice < ScTypes ? ScTypeCodes[choice] : -1; }

int NcmScEngRet::ChoiceOfCode(int code)
{
    for (int choice = 0; choice < ScTypes; ++choice)
        if (ScTypeCodes[choice] == code)
            return choice;
    // An unknown code becomes choice 0, which implement_init may then replace just as it does a
    // held "Same as" type.
    return 0;
}

void NcmScEngRet::InitCreate(Velkor::CamBuilder::NcmScEngRetBuilder* builder, const char* label, int context,
                             bool expanded, bool allowSame, bool linearOnly, bool engage)
{
    // The pool belongs to the panel: Key has its picture keys made in it, and implement_destroy
    // deletes it.
    set_m_memoryPool(CreateKeyPool("NcmScEngRet", __LINE__, __FILE__));
    set_title(label);
    set_with_group(true);
    set_group_expanded_state(expanded);
    // The context and the three flags must be in place before init, because implement_init takes
    // labels and offered types from them.
    set_m_context(context);
    set_m_isEngageComp(engage);
    set_m_allowSame(allowSame);
    set_m_useLinearOnly(linearOnly);
    init(builder);
    post_init();
}

// The class is checked before the cast, so a component builder of another class gives null and
// callers have to test the result.
ScEngRetBuilder* NcmScEngRet::Builder() const
{
    return IsA(GetCompBuilder(), Velkor::CamBuilder::NcmScEngRetBuilderClassId)
               ? static_cast<ScEngRetBuilder*>(GetCompBuilder())
               : nullptr;
}

// Returns the position in the list, not the builder's code, or -1 while the widget does not exist.
int NcmScEngRet::CurrentType() const { return m_engRetType ? m_engRetType->ask_value() : -1; }

// 0 is distance and 1 is plane, as in the labels given at creation. The -1 of a missing widget
// matches neither, so the length and plane fields both stay hidden.
int NcmScEngRet::CurrentMeasureFrom() const { return m_measureFrom ? m_measureFrom->ask_value() : -1; }

// A type the panel does not offer for the code the builder holds shows as
// another choice, whose code is then written, so that the builder keeps what
// the panel shows. Without an engage/retract builder the panel makes no widgets.
void NcmScEngRet::implement_init(Velkor::OM::MethodicObject*)
{
    ScEngRetBuilder* builder = Builder();
    if (!builder)
        return;
    const bool engage = m_isEngageComp;
    const char* labels[ScTypes];
    // Labels are made for all choices, even those hidden below, so that a position in the list
    // stays equal to the choice.
    for (int choice = 0; choice < ScTypes; ++choice)
        labels[choice] = ScTypeLabel(choice, m_context, engage);
    set_m_engRetType(Velkor::UICOMP_enumFactory::Create(engage ? "Engage Type" : "Retract Type", ScTypes, labels));
    const int held = builder->GetType();
    int choice = ChoiceOfCode(held);
    // Choice 0 needs m_allowSame and choice 1 is for retracts only. An engage that holds code 0
    // without m_allowSame therefore shows choice 2, linear, and code 2 is written below; a retract
    // in the same state shows choice 1. With m_allowSame, an engage that holds code 1 goes to
    // choice 0.
    if (choice == 0 || (choice == 1 && engage))
        choice = m_allowSame ? 0 : (engage ? ScLinearChoice : 1);
    m_engRetType->set_option_visibility(0, m_allowSame);
    m_engRetType->set_option_visibility(1, !engage);
    // The helical choices are offered to engages alone, and linear only removes them together with
    // the arcs.
    m_engRetType->set_option_visibility(10, engage && !m_useLinearOnly);
    m_engRetType->set_option_visibility(11, engage && !m_useLinearOnly);
    for (int arc : {5, 6, 7, 8})
        m_engRetType->set_option_visibility(arc, !m_useLinearOnly);
    m_engRetType->set_value(choice);
    // The builder's type is not offered here: it takes the one shown, or the user hears why not.
    if (CodeOfChoice(choice) != held)
        RefusedAndReported(this, Journalled(ScEngRetInterface)
                                     ->Call(SetScTypeOperation, {OM_ask_object_tag(builder), CodeOfChoice(choice)}));

    set_m_length(MakeDistanceField("Length", builder->GetLengthBuilder()));
    set_m_height(MakeDistanceField("Height", builder->GetHeightBuilder()));
    set_m_radius(MakeDistanceField("Radius", builder->GetRadiusBuilder()));
    set_m_diameter(MakeDistanceField("Diameter", builder->GetDiameterBuilder()));
    set_m_vector(Velkor::UICOMP_vectorFactory::Create("Vector", builder->GetVector(), 2));
    m_vector->set_parent_builder(builder, "vector");
    const struct {
        // Each row names the generated setter, so one loop can store the widget in its member and
        // bind it to the builder property.
        void (NcmScEngRet::*store)(Velkor::UICOMP_double*);
        const char* label;
        double value;
        const char* property;
    } angles[] = {
        {&NcmScEngRet::set_m_arcAngle, "Arc Angle", builder->GetArcAngle(), "arc_angle"},
        {&NcmScEngRet::set_m_swingAngle, "Swing Angle", builder->GetSwingAngle(), "swing_angle"},
        {&NcmScEngRet::set_m_rampAngle, "##03Ramp Angle", builder->GetRampAngle(), "ramp_angle"},
    };
    for (const auto& angle : angles) {
        Velkor::UICOMP_double* widget = Velkor::UICOMP_doubleFactory::Create(angle.label, angle.value, 0);
        (this->*angle.store)(widget);
        widget->set_parent_builder(builder, angle.property);
    }
    // The label is held in a std::string because its data() gives a non-const pointer, which a
    // string literal does not.
    std::string helicalLabel = "##03Ramp Angle";
    set_m_helicalRampAngle(InheritableDoubleFactory::Create(helicalLabel.data(), builder->GetHelicalRampAngleBuilder()));
    set_m_linearExtension(MakeDistanceField("Linear Extension", builder->GetLinearExtensionBuilder()));

    int count = 0;
    Velkor::OM::tag_t* points = nullptr;
    builder->GetPoints(&count, &points);
    set_m_points(PointSetFactory::Create(engage ? "Engage Points" : "Retract Points",
                                         engage ? "Engage Point" : "Retract Point", count, points, false, false, true));
    // The array filled by GetPoints is released here, so it must not be used after the point set
    // has been created.
    SM_free(points);

    std::string effectLabel = "Effective Distance";
    set_m_useEffectDist(OptionalInputFactory::Create(effectLabel.data(), builder->GetUseEffectDist()));
    m_useEffectDist->set_parent_builder(builder, "use_effect_dist");
    set_m_effectDist(MakeDistanceField("Distance", builder->GetEffectDistBuilder()));
    // The distance starts in step with the option; later changes come through update and
    // UpdateVisibility.
    m_effectDist->set_visibility(builder->GetUseEffectDist());

    const char* measureLabels[] = {"Distance", "Plane"};
    set_m_measureFrom(Velkor::UICOMP_enumFactory::Create(engage ? "Engage from" : "Retract to", 2, measureLabels));
    m_measureFrom->set_value(builder->GetMeasureFrom());
    m_measureFrom->set_parent_builder(builder, "measure_from");

    set_m_measureFromPlane(CamPlaneFactory::Create(builder->GetPlaneBuilder()));
    if (m_measureFromPlane) {
        m_measureFromPlane->set_title("Specify Plane");
        m_measureFromPlane->SetStepStatus(1);
        // The plane stays hidden until UpdateVisibility finds both a type that can use it and
        // "Plane" as the measure.
        m_measureFromPlane->set_visibility(false);
    }
}

void NcmScEngRet::implement_destroy()
{
    // Clearing the pointer after the deletion makes a second call do nothing, and a panel that
    // never got a pool passes through as well.
    if (!m_memoryPool)
        return;
    CMEM_private_delete_pool(m_memoryPool);
    set_m_memoryPool(nullptr);
}

std::vector<Velkor::UICOMP*> NcmScEngRet::Widgets() const
{
    // Unmade widgets stay in the list as null, which keeps the positions fixed for ScField.
    // Dropping them here would shift the fields that follow.
    return {m_engRetType, m_measureFrom, m_measureFromPlane, m_length,          m_height,        m_radius,
            m_diameter,   m_vector,      m_arcAngle,         m_swingAngle,      m_rampAngle,     m_helicalRampAngle,
            m_linearExtension, m_points, m_useEffectDist,    m_effectDist};
}

// Works out the full set of fields for the current type and measure, then applies it to all
// widgets but the type itself. With choice 3 measured from a plane, the measure, vector and plane
// are shown and the length is hidden. It reads the widgets, not the builder, so it must run after
// a refused type has been put back.
void NcmScEngRet::UpdateVisibility()
{
    const int choice = CurrentType();
    // Without a valid choice the fields keep the visibility they have.
    if (choice < 0 || choice >= ScTypes)
        return;
    const bool distance = CurrentMeasureFrom() == 0;
    const bool plane = CurrentMeasureFrom() == 1;
    // All fields start as hidden, so a case names only what it shows and nothing remains from the
    // type before.
    bool shown[ScFieldCount] = {};
    auto show = [&shown](std::initializer_list<ScField> fields) {
        for (ScField field : fields)
            shown[field] = true;
    };
    switch (choice) {
    case 2:
    case 4:
        show({ScMeasureFromField, ScSwingAngleField, ScRampAngleField});
        shown[ScLengthField] = distance;
        shown[ScPlaneField] = plane;
        break;
    case 3:
        show({ScMeasureFromField, ScVectorField});
        shown[ScLengthField] = distance;
        shown[ScPlaneField] = plane;
        break;
    case 5:
        show({ScRadiusField, ScArcAngleField, ScSwingAngleField, ScLinearExtensionField});
        break;
    case 6:
        show({ScRadiusField, ScArcAngleField, ScRampAngleField, ScLinearExtensionField});
        break;
    case 7:
        show({ScRadiusField, ScLinearExtensionField});
        break;
    case 8:
        show({ScRadiusField, ScArcAngleField, ScLinearExtensionField});
        break;
    case 9:
        show({ScPointsField, ScUseEffectField});
        shown[ScEffectField] = ScOptionIsSet(m_useEffectDist);
        break;
    // Helical moves, and the plunge or lift below, have a height in place of the length, so
    // measuring by distance adds no field and only the plane depends on the measure.
    case 10:
    case 11:
        show({ScMeasureFromField, ScHeightField, ScDiameterField, ScHelicalRampField});
        shown[ScPlaneField] = plane;
        break;
    case 12:
        show({ScMeasureFromField, ScHeightField});
        shown[ScPlaneField] = plane;
        break;
    // The two "Same as" choices and "None" need no values, so only the type remains visible.
    default:
        break;
    }
    const std::vector<Velkor::UICOMP*> widgets = Widgets();
    // The added 1 skips the type widget at the front of the list.
    for (int field = 0; field < ScFieldCount; ++field)
        ShowIfPresent(widgets[static_cast<std::size_t>(field) + 1], shown[field]);
}

// Fills the two words of a format with the side and the context; the resulting string is made in
// m_memoryPool and is tied to its lifetime. A context outside 0 to 3 has no word and gives
// NcmNoPicture.
const char* NcmScEngRet::Key(const char* format)
{
    if (m_context < 0 || m_context >= ScContexts)
        return NcmNoPicture;
    return PooledKey(m_memoryPool, format, m_isEngageComp ? "engage" : "retract", ScContextWords[m_context]);
}

const char* NcmScEngRet::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // This test has to come first: unmade widgets are null members, and a null child would compare
    // equal to one of them.
    if (!child)
        return NcmNoPicture;
    const int type = CurrentType();
    if (child == m_engRetType) {
        if (type < 0 || type >= ScTypes)
            return NcmNoPicture;
        if (!ScTypeKeys[type])
            return Key(m_isEngageComp ? "ncm_sc_%s_%s_type_plunge" : "ncm_sc_%s_%s_type_lift");
        return Key(ScTypeKeys[type]);
    }
    if (child == m_measureFrom) {
        const int from = CurrentMeasureFrom();
        // These pictures do not depend on side or context, so the keys are complete and bypass
        // Key.
        return from == 0 ? "ncm_sc_measure_from_distance" : from == 1 ? "ncm_sc_measure_from_plane" : NcmNoPicture;
    }
    // Height, swing angle and ramp angle have pictures that vary with the type, so they are
    // handled before the table of fixed keys.
    if (child == m_height)
        return Key(type == 10 || type == 11 ? "ncm_sc_%s_%s_helical_height" : "ncm_sc_%s_%s_height");
    if (child == m_swingAngle)
        return Key(type == 4   ? "ncm_sc_%s_%s_swing_angle_lin_part"
                   : type == 5 ? "ncm_sc_%s_%s_swing_angle_arc_ta"
                   : type == 8 ? "ncm_sc_%s_%s_swing_angle_arc_part"
                               : "ncm_sc_%s_%s_swing_angle");
    if (child == m_rampAngle)
        return Key(type == 4   ? "ncm_sc_%s_%s_ramp_angle_lin_part"
                   : type == 6 ? "ncm_sc_%s_%s_ramp_angle_arc_ta"
                   : type == 8 ? "ncm_sc_%s_%s_ramp_angle_arc_part"
                               : "ncm_sc_%s_%s_ramp_angle");
    const struct {
        const Velkor::OM::Object* widget;
        const char* key;
    } keys[] = {
        {m_length, "ncm_sc_%s_%s_length"},
        {m_radius, "ncm_sc_%s_%s_radius"},
        {m_diameter, "ncm_sc_%s_%s_diameter"},
        {m_vector, "ncm_sc_%s_%s_vector"},
        {m_arcAngle, "ncm_sc_%s_%s_arc_angle"},
        {m_helicalRampAngle, "ncm_sc_%s_%s_helical_ramp_angle"},
        {m_linearExtension, "ncm_sc_%s_%s_linear_extension"},
        {m_points, "ncm_sc_%s_%s_points"},
        {m_useEffectDist, "ncm_sc_%s_%s_effect_dist"},
        {m_effectDist, "ncm_sc_%s_%s_effect_dist"},
    };
    for (const auto& entry : keys)
        if (child == entry.widget)
            return Key(entry.key);
    return NcmNoPicture;
}

// Handles the first widget found with an event and returns. All paths answer UpdateNotHandled,
// including those that wrote to the builder.
Velkor::OM::UpdateResult NcmScEngRet::update()
{
    ScEngRetBuilder* builder = Builder();
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    if (m_points && m_points->ask_event()) {
        // The lambda lets WritePointSet read the points the builder holds, through the same
        // GetPoints call that filled the widget.
        WritePointSet(m_points, builder, ScEngRetInterface, SetScPointsOperation,
                      [builder](int* count, Velkor::OM::tag_t** points) { builder->GetPoints(count, points); });
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_useEffectDist && m_useEffectDist->ask_event()) {
        // Only the distance depends on this option, so the other fields need no new pass.
        ShowIfPresent(m_effectDist, ScOptionIsSet(m_useEffectDist));
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_engRetType && m_engRetType->ask_event()) {
        const int choice = CurrentType();
        // The held choice is an argument and so is worked out before the operation runs: it is the
        // type from before the user's change. Without a builder or a valid choice nothing is
        // called and refused stays false.
        const bool refused =
            builder && choice >= 0 && choice < ScTypes &&
            ShowHeldChoice(this, 
                [&] { return Journalled(ScEngRetInterface)->Call(SetScTypeOperation, {tag, CodeOfChoice(choice)}); },
                m_engRetType, ChoiceOfCode(builder->GetType()));
        // Runs after the call because the type widget may by then show the held choice again; the
        // fields follow what it shows now.
        UpdateVisibility();
        // The type's geometry is picked next, once the builder holds the type.
        if (!refused && choice == ScPointChoice)
            UIFW_ask_uifw()->SetFocus(m_points);
        else if (!refused && choice == ScAlongVectorChoice)
            UIFW_ask_uifw()->SetFocus(m_vector);
        keyboard_focus_notify(m_engRetType, true);
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_measureFrom && m_measureFrom->ask_event()) {
        // The measure decides between the length and plane fields, so changing it calls for a new
        // visibility pass but no operation; its property was bound in implement_init.
        UpdateVisibility();
        keyboard_focus_notify(m_measureFrom, true);
        return Velkor::OM::UpdateNotHandled;
    }
    if (m_measureFromPlane && m_measureFromPlane->ask_event() && builder)
        RefusedAndReported(
            this, Journalled(ScEngRetInterface)->Call(SetScPlaneOperation, {tag, m_measureFromPlane->AskPlaneTag()}));
    return Velkor::OM::UpdateNotHandled;
}

// Count and items come from the same Widgets list, so the two stay in agreement.
int NcmScEngRet::ask_num_dialog_items() { return CountMadeWidgets(Widgets()); }

void NcmScEngRet::ask_dialog_items(MT_item_s* items) { FillMadeWidgetItems(items, Widgets()); }

void NcmScEngRet::dialog_post_constructor(DLG_cb_data_s* shown)
{
    NcmComp::dialog_post_constructor(shown);
    // The base goes first; this pass then replaces the starting visibility set in implement_init
    // with the one the type calls for.
    UpdateVisibility();
}

void NcmScEngRet::set_handle_visibility(bool visible, bool active)
{
    // Only the vector, the plane and the points are passed on. NcmSubop::RefreshTabPages makes
    // such a call with active true for owners on the current page.
    PassHandleVisibility({m_vector, m_measureFromPlane, m_points}, visible, active);
}

} // namespace Velkor::CamUI
