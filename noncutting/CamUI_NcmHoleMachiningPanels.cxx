// The panels of the hole-machining non-cutting move dialog.
#include <iterator>

#include "artisan/Inheritable.hxx"
#include "artisan/NcmHoleMachiningBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_Visibility.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "noncutting/CamUI_NcmHoleMachiningCutcom.hxx"
#include "noncutting/CamUI_NcmHoleMachiningEngRet.hxx"
#include "noncutting/CamUI_NcmHoleMachiningStartPoints.hxx"
#include "noncutting/CamUI_NcmHoleMachiningTransferTypes.hxx"

namespace Velkor::CamUI {

namespace {

using HoleBuilder = Velkor::CamBuilder::NcmHoleMachining;
using HoleEngRetBuilder = Velkor::CamBuilder::NcmHoleMachiningEngRet;

// Gives the panel's builder as a hole-machining builder, or null when it is of another class; the
// class test must come before the static_cast. The implement_init methods that call this return on
// null without making a widget, which is why the other methods test their widgets before using
// them.
HoleBuilder* HoleBuilderOf(const NcmComp* panel)
{
    Velkor::JAX_BASE_BUILDER* builder = panel->GetCompBuilder();
    return IsA(builder, Velkor::CamBuilder::NcmHoleMachiningClassId) ? static_cast<HoleBuilder*>(builder) : nullptr;
}

// The position of a label is also the builder's type code: GetType is shown unchanged and update
// writes the chosen index back. Reordering the list would change what is stored, and would break
// the tests on 2 to 4 in UpdateVisibility and the picture cases.
constexpr const char* HoleEngRetLabels[] = {"Same as Retract", "Same as Engage", "##05Helical", "Linear", "Circular",
                                            "None"};
// Taken from the label list, so the enum, the range checks and OfferedChoice follow when a label
// is added; here it is 6.
constexpr int HoleEngRetTypes = static_cast<int>(std::size(HoleEngRetLabels));
// Indexed by m_context, so the order must match contexts 0 to 3. The words go into the picture
// keys.
constexpr const char* HoleContextWords[] = {"engage", "initial_engage", "retract", "final"};

// The held choice when the enum offers it, else the first offered one.
int OfferedChoice(const Velkor::UICOMP_enum& choice, int held, int count)
{
    // The range test comes first so that offers is not asked about an index outside the list. For
    // the first engage, with options 0 and 1 withdrawn, a held 1 fails here and the search below
    // ends at 2, Helical.
    if (held >= 0 && held < count && choice.offers(held))
        return held;
    // Searches upward from 0, so the order of the labels decides the fallback. With nothing
    // offered the result is count itself, one past the last choice.
    int first = 0;
    while (first < count && !choice.offers(first))
        ++first;
    return first;
}

} // namespace

// ---- NcmHoleMachiningEngRet ------------------------------------------------------

void InitEngage(NcmHoleMachiningEngRet* panel, Velkor::CamBuilder::NcmHoleMachiningEngRet* builder, const char* label,
                int context, bool expanded, bool allowSame, bool linearOnly)
{
    // The final true marks the engage side, which picks the "Engage Type" label, the engage
    // pictures and context 0 as the first move.
    panel->InitCreate(builder, label, context, expanded, allowSame, linearOnly, true);
}

void InitRetract(NcmHoleMachiningEngRet* panel, Velkor::CamBuilder::NcmHoleMachiningEngRet* builder, const char* label,
                 int context, bool expanded, bool allowSame, bool linearOnly)
{
    // The final false marks the retract side, where context 2 is the first move.
    panel->InitCreate(builder, label, context, expanded, allowSame, linearOnly, false);
}

// Sets up the panel in a fixed order: pool, group settings and flags first, then init with the
// builder, then post_init. The context and engage flag must be in place before init, since
// implement_init chooses the offered types from them.
void NcmHoleMachiningEngRet::InitCreate(Velkor::CamBuilder::NcmHoleMachiningEngRet* builder, const char* label,
                                        int context, bool expanded, bool allowSame, bool linearOnly, bool engage)
{
    // This pool serves the formatted picture keys of AskImageForActiveChild and is released in
    // implement_destroy.
    set_m_memoryPool(CreateKeyPool("NcmScEngRet", __LINE__, __FILE__));
    set_title(label);
    set_with_group(true);
    set_group_expanded_state(expanded);
    set_m_context(context);
    set_m_isEngageComp(engage);
    set_m_allowSame(allowSame);
    set_m_useLinearOnly(linearOnly);
    init(builder);
    post_init();
}

// A type the panel withdraws shows as the first offered one and is not
// written: the builder keeps its own until the user chooses.
void NcmHoleMachiningEngRet::implement_init(Velkor::OM::MethodicObject*)
{
    // With a builder of another class no widget is made, and the panel stays empty; the later
    // methods allow for that.
    Velkor::JAX_BASE_BUILDER* object = GetCompBuilder();
    if (!IsA(object, Velkor::CamBuilder::NcmHoleMachiningEngRetClassId))
        return;
    auto* builder = static_cast<HoleEngRetBuilder*>(object);
    set_m_engRetType(
        Velkor::UICOMP_enumFactory::Create(m_isEngageComp ? "Engage Type" : "Retract Type", HoleEngRetTypes, HoleEngRetLabels));
    // True for the plain engage (context 0) and the plain retract (context 2), false for the
    // initial engage and the final retract.
    const bool first = m_context == (m_isEngageComp ? 0 : 2);
    // "Same as Retract" is offered to the final retract alone. "Same as Engage" is withdrawn just
    // from the plain engage, which would otherwise refer to itself. So context 0 offers neither, 1
    // and 2 offer option 1, and 3 offers both.
    m_engRetType->set_option_visibility(0, !m_isEngageComp && !first);
    m_engRetType->set_option_visibility(1, !(m_isEngageComp && first));
    // Circular and None depend on the builder, so two panels with the same context can offer
    // different lists. These calls must come before set_value, because OfferedChoice looks at what
    // is offered.
    m_engRetType->set_option_visibility(4, builder->AllowsCircular());
    m_engRetType->set_option_visibility(5, builder->AllowsNone());
    // The type is not tied to a builder property as the toggle below is. A substituted choice
    // therefore stays on screen only, and update writes the type when the user picks one.
    m_engRetType->set_value(OfferedChoice(*m_engRetType, builder->GetType(), HoleEngRetTypes));
    set_m_height(MakeDistanceField("Height", builder->GetHeight()));
    set_m_minClearance(MakeDistanceField("##01Minimum Clearance", builder->GetMinClearance()));
    set_m_startFromCenter(Velkor::UICOMP_toggleFactory::Create("Start from Center", builder->GetStartFromCenter()));
    // Ties the toggle to its builder property by name; update has no write of its own for it.
    m_startFromCenter->set_parent_builder(builder, "start_from_center");
}

void NcmHoleMachiningEngRet::implement_destroy()
{
    // Clearing the pointer after the deletion, together with this test, keeps a second call from
    // deleting the pool twice.
    if (!m_memoryPool)
        return;
    CMEM_private_delete_pool(m_memoryPool);
    set_m_memoryPool(nullptr);
}

void NcmHoleMachiningEngRet::UpdateVisibility()
{
    // Hides all three fields first, so the early return below leaves them hidden for both "Same
    // as" types, for None and when there is no type widget (-1).
    ShowIfPresent({m_height, m_minClearance, m_startFromCenter}, false);
    const int type = m_engRetType ? m_engRetType->ask_value() : -1;
    if (type < 2 || type > 4)
        return;
    // For Helical, Linear and Circular the centre toggle shows in every context. Context 0 adds
    // the minimum clearance, contexts 1 and 3 add the height, and context 2 adds both.
    ShowIfPresent(m_startFromCenter, true);
    if (m_context != 1 && m_context != 3)
        ShowIfPresent(m_minClearance, true);
    if (m_context != 0)
        ShowIfPresent(m_height, true);
}

// Handles the type first and the centre toggle second. Only the toggle makes the result
// UpdateHandled; a type change is written here and still returns UpdateNotHandled.
Velkor::OM::UpdateResult NcmHoleMachiningEngRet::update()
{
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    Velkor::UICOMP* last = nullptr;
    if (m_engRetType && m_engRetType->ask_event()) {
        const int choice = m_engRetType->ask_value();
        // The index is the builder code, so it is passed on unchanged; an index outside 0 to 5 is
        // sent as 1.
        const int code = choice >= 0 && choice < HoleEngRetTypes ? choice : 1;
        // Nothing is written at this point: the lambda runs inside ShowHeldChoice or as the
        // argument of RefusedAndReported, so each path makes the journalled call through the same
        // code.
        auto write = [&] {
            return Journalled("CAM.NcmHoleMachiningEngRet")->Call(2, {OM_ask_object_tag(GetCompBuilder()), code});
        };
        // The class test guards the cast that reads the held type. That type is read while the
        // arguments are evaluated, so before ShowHeldChoice can run the write, and it passes
        // through OfferedChoice so that a withdrawn type is not shown.
        if (IsA(GetCompBuilder(), Velkor::CamBuilder::NcmHoleMachiningEngRetClassId))
            ShowHeldChoice(this, write, m_engRetType,
                           OfferedChoice(*m_engRetType, static_cast<HoleEngRetBuilder*>(GetCompBuilder())->GetType(),
                                         HoleEngRetTypes));
        else
            RefusedAndReported(this, write());
        // Runs after the write because it reads the type widget, whose choice may have been set
        // again by then.
        UpdateVisibility();
        last = m_engRetType;
    }
    if (m_startFromCenter && m_startFromCenter->ask_event()) {
        result = Velkor::OM::UpdateHandled;
        last = m_startFromCenter;
    }
    // Focus is notified once, for the last widget with an event; when both have one, the toggle
    // wins over the type.
    if (last)
        keyboard_focus_notify(last, true);
    return result;
}

const char* NcmHoleMachiningEngRet::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // The context check protects the lookup in HoleContextWords, which has four entries.
    if (!child || m_context < 0 || m_context > 3)
        return NcmNoPicture;
    const char* e = m_isEngageComp ? "engage" : "retract";
    const char* c = HoleContextWords[m_context];
    if (child == m_engRetType) {
        switch (m_engRetType->ask_value()) {
        // The keys for "same" and "none" are formatted from side and context: an initial engage
        // gives "ncm_hm_engage_initial_engage_type_same". The three move shapes use fixed keys
        // that differ by side only. Option 0 has no case and falls to the default, without a
        // picture.
        case 1:
            return PooledKey(m_memoryPool, "ncm_hm_%s_%s_type_same", e, c);
        case 2:
            return m_isEngageComp ? "ncm_helical_engage_tm" : "ncm_helical_retract_tm";
        case 3:
            return m_isEngageComp ? "ncm_linear_engage_tm" : "ncm_linear_retract_tm";
        case 4:
            return m_isEngageComp ? "ncm_circular_engage_tm" : "ncm_circular_retract_tm";
        case 5:
            return PooledKey(m_memoryPool, "ncm_hm_%s_%s_type_none", e, c);
        default:
            return NcmNoPicture;
        }
    }
    if (child == m_height)
        return PooledKey(m_memoryPool, "ncm_hm_%s_%s_height", e, c);
    if (child == m_minClearance)
        return PooledKey(m_memoryPool, "ncm_hm_%s_%s_minimum_clearance", e, c);
    // The picture depends on the toggle's state: the key ends in "1" when the toggle is off. Both
    // formats take the same two words.
    if (child == m_startFromCenter)
        return PooledKey(m_memoryPool,
                         m_startFromCenter->ask_value() ? "ncm_hm_%s_%s_start_from_center"
                                                        : "ncm_hm_%s_%s_start_from_center1",
                         e, c);
    return NcmNoPicture;
}

int NcmHoleMachiningEngRet::ask_num_dialog_items()
{
    // Must name the same widgets as ask_dialog_items, because that method receives the item array
    // without a length.
    return CountMadeWidgets({m_engRetType, m_height, m_minClearance, m_startFromCenter});
}

void NcmHoleMachiningEngRet::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_engRetType, m_height, m_minClearance, m_startFromCenter});
    // Applies the visibility when the items are handed over, since implement_init leaves it unset.
    UpdateVisibility();
}

// ---- NcmHoleMachiningStartPoints -------------------------------------------------

void NcmHoleMachiningStartPoints::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a hole-machining builder nothing is made, so the group stays out of the item count
    // too.
    HoleBuilder* builder = HoleBuilderOf(this);
    if (!builder)
        return;
    // The positions are the measurement codes 0, 1 and 2 that UpdateVisibility and the picture
    // keys test, so they must keep this order.
    const char* labels[] = {"Axial", "Along Cut", "Angle"};
    set_m_overlapType(Velkor::UICOMP_enumFactory::Create("Measurement", 3, labels));
    const bool cylinder = IsA(builder, Velkor::CamBuilder::NcmCylinderMachiningClassId);
    // Each operation loses one measurement: cylinder milling has no Axial (0), other hole
    // operations have no Angle (2). Along Cut is offered to both.
    m_overlapType->set_option_visibility(cylinder ? 0 : 2, false);
    // The measurement the builder holds, offered or not: it changes only when
    // the user picks one.
    m_overlapType->set_value(builder->GetOverlapType());
    m_overlapType->set_parent_builder(builder, "overlap_type");
    // Each row pairs a member setter with its label, starting value and builder property, so one
    // loop makes, stores and binds the three fields. A new field needs a row here and a place in
    // the overlap array, whose count is written out as 4.
    const struct {
        void (NcmHoleMachiningStartPoints::*store)(Velkor::UICOMP_double*);
        const char* label;
        double value;
        const char* property;
    } values[] = {
        {&NcmHoleMachiningStartPoints::set_m_numberOfThreads, "Number of Threads", builder->GetNumberOfThreads(),
         "number_of_threads"},
        {&NcmHoleMachiningStartPoints::set_m_distance, "Distance", builder->GetOverlapDistance(), "overlap_distance"},
        {&NcmHoleMachiningStartPoints::set_m_angle, "Angle", builder->GetOverlapAngle(), "overlap_angle"},
    };
    for (const auto& value : values) {
        Velkor::UICOMP_double* widget = Velkor::UICOMP_doubleFactory::Create(value.label, value.value, 0);
        (this->*value.store)(widget);
        widget->set_parent_builder(builder, value.property);
    }
    Velkor::UICOMP* overlap[] = {m_overlapType, m_numberOfThreads, m_distance, m_angle};
    set_m_overlapGroup(Velkor::UICOMP_groupFactory::Create("Overlap Distance", 4, overlap));
    m_overlapGroup->set_group_expanded_state(true);
    Velkor::UICOMP* group[] = {m_overlapGroup};
    // The outer group only holds the inner one and is the single item this panel reports.
    set_m_group(Velkor::UICOMP_groupFactory::Create("Start Points", 1, group));
    m_group->set_with_group(false);
}

void NcmHoleMachiningStartPoints::UpdateVisibility()
{
    if (!m_overlapType)
        return;
    const int type = m_overlapType->ask_value();
    // One field at a time matches the measurement: 0 shows the threads, 1 the distance, 2 the
    // angle. Any other value hides all three.
    ShowIfPresent(m_numberOfThreads, type == 0);
    ShowIfPresent(m_distance, type == 1);
    ShowIfPresent(m_angle, type == 2);
}

// Only the measurement needs work here, to swap the visible field. There is no write, because the
// widgets are tied to builder properties in implement_init.
Velkor::OM::UpdateResult NcmHoleMachiningStartPoints::update()
{
    if (m_overlapType && m_overlapType->ask_event()) {
        UpdateVisibility();
        keyboard_focus_notify(m_overlapType, true);
    }
    return Velkor::OM::UpdateNotHandled;
}

const char* NcmHoleMachiningStartPoints::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (!child || !m_overlapType)
        return NcmNoPicture;
    if (child == m_overlapType) {
        // Indexed by the measurement, so the order follows the labels in implement_init; the range
        // test below covers a value outside 0 to 2.
        static constexpr const char* keys[] = {"ncm_start_drill_overlap_distance_axial_tm",
                                               "ncm_start_drill_overlap_distance_along_cut_tm",
                                               "ncm_start_drill_overlap_distance_angle_tm"};
        const int type = m_overlapType->ask_value();
        return type >= 0 && type < 3 ? keys[type] : NcmNoPicture;
    }
    if (child == m_numberOfThreads)
        return "ncm_start_drill_overlap_distance_number_of_threads_tm";
    if (child == m_distance)
        return "ncm_start_drill_overlap_distance_distance_tm";
    // The angle field shares its picture with the Angle measurement, while the other two fields
    // have their own.
    if (child == m_angle)
        return "ncm_start_drill_overlap_distance_angle_tm";
    return NcmNoPicture;
}

int NcmHoleMachiningStartPoints::ask_num_dialog_items() { return CountMadeWidgets({m_group}); }

void NcmHoleMachiningStartPoints::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_group});
    UpdateVisibility();
}

// ---- NcmHoleMachiningCutcom -------------------------------------------------------

void NcmHoleMachiningCutcom::implement_init(Velkor::OM::MethodicObject*)
{
    HoleBuilder* builder = HoleBuilderOf(this);
    if (!builder)
        return;
    // Position 0 must remain the "none" choice: UpdateVisibility treats every other value as
    // compensation being on.
    const char* labels[] = {"##165None", "All Passes", "Final Pass"};
    set_m_cutcomType(Velkor::UICOMP_enumFactory::Create("Cutcom Location", 3, labels));
    m_cutcomType->set_value(builder->GetCutcomType());
    m_cutcomType->set_parent_builder(builder, "cutcom_type");
    m_cutcomType->set_cue("Cutcom Location");
    set_m_minimumMove(MakeDistanceField("Minimum Move", builder->GetCutcomMinimumMove()));
    m_minimumMove->set_cue("Minimum Move");
    set_m_minimumAngle(Velkor::UICOMP_doubleFactory::Create("Minimum Angle", builder->GetCutcomMinimumAngle(), 0));
    m_minimumAngle->set_parent_builder(builder, "cutcom_minimum_angle");
    m_minimumAngle->set_cue("Minimum Angle");
    // The same table pattern as in the start points panel: setter, label, value and property in
    // each row. The label serves as the cue as well.
    const struct {
        void (NcmHoleMachiningCutcom::*store)(Velkor::UICOMP_toggle*);
        const char* label;
        bool value;
        const char* property;
    } toggles[] = {
        {&NcmHoleMachiningCutcom::set_m_suppressCutcom, "Suppress Cutcom If Less Than Minimums",
         builder->GetSuppressCutcom(), "suppress_cutcom"},
        {&NcmHoleMachiningCutcom::set_m_outputPlane, "Output Plane", builder->GetCutcomOutputPlane(),
         "cutcom_output_plane"},
        {&NcmHoleMachiningCutcom::set_m_outputContactPoint, "Output Contact/Tracking Data",
         builder->GetCutcomOutputContactPoint(), "cutcom_output_contact_point"},
    };
    for (const auto& toggle : toggles) {
        Velkor::UICOMP_toggle* widget = Velkor::UICOMP_toggleFactory::Create(toggle.label, toggle.value);
        (this->*toggle.store)(widget);
        widget->set_parent_builder(builder, toggle.property);
        widget->set_cue(toggle.label);
    }
    // The contact toggle is made and bound but is no member of the group.
    Velkor::UICOMP* members[] = {m_cutcomType, m_minimumMove, m_minimumAngle, m_suppressCutcom, m_outputPlane};
    set_m_group(Velkor::UICOMP_groupFactory::Create("Cutter Compensation", 5, members));
    m_group->set_with_group(true);
}

void NcmHoleMachiningCutcom::UpdateVisibility()
{
    if (!m_cutcomType)
        return;
    // Choices 1 and 2 show the same four fields; choice 0 hides them. The contact toggle does not
    // depend on the choice.
    const bool on = m_cutcomType->ask_value() != 0;
    ShowIfPresent({m_minimumMove, m_minimumAngle, m_outputPlane, m_suppressCutcom}, on);
    ShowIfPresent(m_outputContactPoint, true);
}

Velkor::OM::UpdateResult NcmHoleMachiningCutcom::update()
{
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    Velkor::UICOMP* last = nullptr;
    if (m_cutcomType && m_cutcomType->ask_event()) {
        UpdateVisibility();
        last = m_cutcomType;
    }
    // The toggles are tied to their properties, so an event only marks the update as handled and
    // moves the focus. If several have events, the last in this list gets it, ahead of the
    // location choice.
    for (Velkor::UICOMP_toggle* toggle : {m_suppressCutcom, m_outputContactPoint, m_outputPlane})
        if (toggle && toggle->ask_event()) {
            result = Velkor::OM::UpdateHandled;
            last = toggle;
        }
    if (last)
        keyboard_focus_notify(last, true);
    return result;
}

const char* NcmHoleMachiningCutcom::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (!child || !m_cutcomType)
        return NcmNoPicture;
    // Any value other than 1 or 2 gets the "none" picture, so this branch returns a key in every
    // case.
    if (child == m_cutcomType) {
        const int type = m_cutcomType->ask_value();
        return type == 1 ? "ncm_cutcom_type_all_passes_tm"
               : type == 2 ? "ncm_cutcom_type_final_pass_tm"
                           : "ncm_cutcom_type_none_tm";
    }
    if (child == m_minimumMove)
        return "ncm_cutcom_min_move_tm";
    if (child == m_minimumAngle)
        return "ncm_cutcom_min_angle_tm";
    // A null from ToggleKey passes the child on to the next toggle; the two keys stand for the
    // toggle's two states.
    if (const char* key = ToggleKey(m_outputPlane, child, "ncm_cutcom_output_plane", "ncm_cutcom_output_plane1"))
        return key;
    if (const char* key = ToggleKey(m_suppressCutcom, child, "ncm_suppress_cutcom_1", "ncm_suppress_cutcom_0"))
        return key;
    if (const char* key = ToggleKey(m_outputContactPoint, child, "ncm_cutcom_output_contact_point",
                                    "ncm_cutcom_output_contact_point_off"))
        return key;
    return NcmNoPicture;
}

int NcmHoleMachiningCutcom::ask_num_dialog_items() { return CountMadeWidgets({m_group}); }

void NcmHoleMachiningCutcom::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_group});
    UpdateVisibility();
}

// ---- NcmHoleMachiningTransferTypes -----------------------------------------------

namespace {
// Positions in the transfer list, not builder codes: for the initial transfer the builder uses 3
// for the blank plane and 2 for none, the reverse of the list.
constexpr int BlankPlaneHoleChoice = 2;
constexpr int NoneHoleChoice = 3;
} // namespace

// Codes 0 and 1 are equal to their positions. For the initial transfer code 3 becomes choice 2 and
// code 2 becomes choice 3. For the final transfer, which has no blank plane, every code other than
// 0 and 1 shows as None.
int NcmHoleMachiningTransferTypes::ChoiceOfCode(int context, int code)
{
    if (code == 0 || code == 1)
        return code;
    return context == 0 && code == 3 ? BlankPlaneHoleChoice : NoneHoleChoice;
}

// The inverse of ChoiceOfCode for the offered choices: initial choice 2 writes 3 and choice 3
// writes 2. In the final context everything beyond 1 writes 2, so a held code 3, shown as None,
// becomes 2 if None is written. Change both functions together.
int NcmHoleMachiningTransferTypes::CodeOfChoice(int context, int choice)
{
    if (choice == 0 || choice == 1)
        return choice;
    if (context == 0)
        return choice == BlankPlaneHoleChoice ? 3 : 2;
    return 2;
}

void NcmHoleMachiningTransferTypes::InitCreate(Velkor::CamBuilder::NcmHoleMachining* builder, const char* label,
                                               int context, bool withGroup, bool expanded)
{
    set_title(label);
    set_with_group(withGroup);
    set_group_expanded_state(expanded);
    // Has to precede init, because implement_init uses the context to choose the label, the
    // offered types and which builder values to read.
    set_m_context(context);
    init(builder);
    post_init();
}

void NcmHoleMachiningTransferTypes::implement_init(Velkor::OM::MethodicObject*)
{
    HoleBuilder* builder = HoleBuilderOf(this);
    if (!builder)
        return;
    const bool final = m_context == 1;
    const char* label = final ? "Departure Type" : "Approach Type";
    const char* labels[] = {"##09Clearance", "Relative Plane", "Blank Plane", "##166None"};
    set_m_transferType(Velkor::UICOMP_enumFactory::Create(label, 4, labels));
    m_transferType->set_cue(label);
    // The departure withdraws the blank plane; ChoiceOfCode does not return that position for
    // context 1, so the value set next is an offered one.
    if (final)
        m_transferType->set_option_visibility(BlankPlaneHoleChoice, false);
    // The type is converted here and has no property binding, since its position is not its code;
    // update converts it back when writing.
    m_transferType->set_value(
        ChoiceOfCode(m_context, final ? builder->GetFinalTransferType() : builder->GetInitialTransferType()));
    set_m_safeDistance(MakeDistanceField("Safe Clearance Distance",
                                         final ? builder->GetFinalSafeDistance() : builder->GetInitialSafeDistance()));
    m_safeDistance->set_cue("Safe Clearance Distance");
    UpdateVisibility();
}

void NcmHoleMachiningTransferTypes::UpdateVisibility()
{
    if (!m_transferType)
        return;
    const int type = m_transferType->ask_value();
    // Only the two plane types, Relative Plane (1) and Blank Plane (2), use the distance;
    // Clearance and None hide it.
    ShowIfPresent(m_safeDistance, type == 1 || type == BlankPlaneHoleChoice);
}

Velkor::OM::UpdateResult NcmHoleMachiningTransferTypes::update()
{
    if (m_transferType && m_transferType->ask_event()) {
        if (HoleBuilder* builder = HoleBuilderOf(this))
            ShowHeldChoice(this, 
                [&] {
                    // Call number 21 writes the final type and 18 the initial one, with the
                    // position turned into a builder code first. The held type passed after the
                    // lambda is read before ShowHeldChoice starts, so before this call runs.
                    return Journalled("CAM.NcmHoleMachining")
                        ->Call(m_context == 1 ? 21 : 18,
                               {OM_ask_object_tag(builder), CodeOfChoice(m_context, m_transferType->ask_value())});
                },
                m_transferType,
                           ChoiceOfCode(m_context, m_context == 1 ? builder->GetFinalTransferType()
                                                                  : builder->GetInitialTransferType()));
        // Follows the write so that the distance field matches the choice the widget shows in the
        // end.
        UpdateVisibility();
        keyboard_focus_notify(m_transferType, true);
    }
    return Velkor::OM::UpdateNotHandled;
}

const char* NcmHoleMachiningTransferTypes::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (!child || !m_transferType)
        return NcmNoPicture;
    const int type = m_transferType->ask_value();
    const bool final = m_context == 1;
    if (child == m_transferType) {
        static constexpr const char* initial[] = {
            "ncm_planar_transfer_initial_type_clear", "ncm_planar_transfer_initial_type_dist",
            "ncm_planar_transfer_initial_type_blank_plane", "ncm_planar_transfer_initial_type_none"};
        // The null keeps the indexes in line with the initial list, as the departure has no blank
        // plane; the test below turns it into NcmNoPicture.
        static constexpr const char* last[] = {"ncm_planar_transfer_final_type_clear",
                                               "ncm_planar_transfer_final_type_dist", nullptr,
                                               "ncm_planar_transfer_final_type_none"};
        const char* key = type >= 0 && type < 4 ? (final ? last : initial)[type] : nullptr;
        return key ? key : NcmNoPicture;
    }
    if (child == m_safeDistance) {
        if (final)
            return "ncm_planar_transfer_final_safe_dist";
        // The approach distance has two pictures, since the same field measures from the blank
        // plane or from the relative plane according to the type. The departure needs just one.
        return type == BlankPlaneHoleChoice ? "ncm_planar_transfer_initial_blank_safe_dist"
                                            : "ncm_planar_transfer_initial_safe_dist";
    }
    return NcmNoPicture;
}

// Counts the widgets that were made, whether or not they are visible, and must list the same two
// as ask_dialog_items.
int NcmHoleMachiningTransferTypes::ask_num_dialog_items() { return CountMadeWidgets({m_transferType, m_safeDistance}); }

void NcmHoleMachiningTransferTypes::ask_dialog_items(MT_item_s* items)
{
    FillMadeWidgetItems(items, {m_transferType, m_safeDistance});
    UpdateVisibility();
}

} // namespace Velkor::CamUI
