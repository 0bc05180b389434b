/*
 * Runs the point-to-point operation's dialog and keeps three holders of its settings in step: the
 * builder, the parameter object with its PTPPS_s data, and the global commons shared with older
 * dialog routines. implement_init makes the fields, the sensitivity methods show or hide them, and
 * update dispatches on the field that fired. Simple fields are bound to builder properties; the
 * cycle, tool axis, projection vector and material side have handlers that may open a further
 * dialog and then copy its result to the other holders. Axis and vector modes are written through
 * the journal, and a failed write puts the field back.
 */
#include "operations/CamUI_PointToPoint.hxx"

#include "artisan/DrillBuilders.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/OperationBuilder.hxx"
#include "blocks/EntityQueries.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "framework/SchemaSupport.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Help.hxx"
#include "kernos/System.hxx"
#include "machina/HoleMakingQueries.hxx"
#include "machina/LegacyGlobals.hxx"
#include "machina/ParamValues.hxx"
#include "machina/PointToPointLegacy.hxx"
#include "machina/PointToPointState.hxx"

namespace Velkor::CamUI {

namespace {

// Runs `body` under the help context `context`, which is popped however the
// body ends; when it raises, `showHeld` first puts its choice back to what
// the builder holds.
template <class ShowHeld, class Body>
void UnderHelpContext(const char* context, ShowHeld showHeld, Body body)
{
    HELP_push_context(context);
    DiscardIfRaised([&] { DiscardIfRaised(body, showHeld); }, [] { HELP_pop_context(); });
    HELP_pop_context();
}

// "CAM.OperationCollection" operation that hands out a point-to-point builder.
constexpr int PointToPointBuilderOperation = 19;
constexpr const char* PointToPointInterface = "CAM.PointToPointBuilder";
constexpr int SetToolAxisTypeOperation = 14;
constexpr int SetProjectionVectorOperation = 18;
constexpr int SetMaterialSideOperation = 20;
// Parameter indices: the tool-axis, projection and material-side vectors,
// whether the tool axis is a vector of its own, the point-to-point geometry.
constexpr int ToolAxisVectorIndex = 1202;
constexpr int ProjectionVectorIndex = 1213;
constexpr int MaterialSideVectorIndex = 1214;
constexpr int ToolAxisVectorSetIndex = 280;
constexpr int PointToPointGeometryIndex = 3010;
// What the older avoidance dialog leaves for the lower limit (1 its plane,
// index 1201; 2 none), and the lower-limit modes that follow from it.
constexpr int PtpAvoidanceLimitIndex = 226;
constexpr int PtpAvoidanceLimitPlaneIndex = 1201;
constexpr int PtpAvoidancePlane = 1;
constexpr int PtpAvoidanceNoPlane = 2;
// These modes run opposite to the avoidance values: avoidance 1, a plane, becomes mode 2, and
// avoidance 2, no plane, becomes mode 1.
constexpr int PtpLowerLimitNone = 1;
constexpr int PtpLowerLimitPlane = 2;
// The operation's cut feed, which the cycle dialog's feed goes to.
constexpr int PtpCutFeedIndex = 17;
// The state that marks the operation's entries for the legacy routines to take up.
constexpr int PtpEntryChanged = 2;
// The machine-control dialog's answers: accepted, and the one after which
// the machine-control routine runs again.
constexpr int PtpMachineAccepted = -2;
constexpr int PtpMachineAgain = 4;
constexpr int PtpEngageRetractAccepted = 3;
// Cycle numbers are positions in PtpCycleChoices: 5 is "Standard Drill,Csink..." and 13, the last,
// "Standard Bore,Manual...". The field is created with LastCycle + 1 = 14 entries, so adding a
// choice means raising LastCycle with it.
constexpr int NoCycle = 0;
constexpr int CountersinkCycle = 5;
constexpr int LastCycle = 13;

constexpr const char* const PtpCycleChoices[] = {
    "No Cycle",
    "Peck Drill...",
    "Break Chip...",
    "Standard Text...",
    "Standard Drill...",
    "Standard Drill,Csink...",
    "Standard Drill,Deep...",
    "Standard Drill,Break Chip...",
    "Standard Tap...",
    "Standard Bore...",
    "Standard Bore,Drag...",
    "Standard Bore,No Drag...",
    "Standard Bore,Back...",
    "Standard Bore,Manual...",
};

// The framework runs the older cycle dialog from the current cycle to the chosen one.
struct PtpCycleRecord : Velkor::UIFW_modal_record {
    // EditCycle fills the first two; the dialog routine is given the address of the third, where 0
    // means accepted and anything else brings back the earlier cycle.
    int before = 0;
    int chosen = 0;
    int status = 0;
};

// The callback receives only the base record, so the cast relies on EditCycle having handed over a
// PtpCycleRecord. That record lives on EditCycle's stack and is read there after the modal run
// returns.
void PtpRunCycleDialog(Velkor::UIFW_modal_record* modal)
{
    auto* record = static_cast<PtpCycleRecord*>(modal);
    pti010(record->before, record->chosen, &record->status);
}

void PtpMarkEntries(Velkor::PARAM* param)
{
    const int count = PARAM_ask_num_entries(param);
    // Entries are numbered from 1: a count of 3 marks entries 1, 2 and 3, and a count of 0 marks
    // none.
    for (int entry = 1; entry <= count; ++entry)
        PARAM_set_entry_state(param, entry, PtpEntryChanged);
}

// The cut feed takes the cycle's feed; an inherited one is copied first so
// that its source keeps its own.
void PtpTakeCycleFeed(Velkor::PARAM* param)
{
    bool inherited = false;
    PARAM_feed_s* feed = PARAM_ask_feed(param, PtpCutFeedIndex, &inherited);
    if (!feed)
        return;
    if (inherited)
        feed = FEED_duplicate(feed);
    // Value and unit are written together, since the number means nothing without its unit. The
    // final set is what puts a duplicated feed into the operation; without it the copy would be
    // lost.
    feed->value = pt2ptp.cycleFeedValue;
    feed->unit = pt2ptp.cycleFeedUnit;
    PARAM_set_feed(param, PtpCutFeedIndex, feed);
}

// After the machine-control dialog the geometry ring taken from the
// point-to-point routines is loaded again from the operation, or emptied
// when the operation holds no geometry, and handed back.
void PtpRestoreGeometryRing(Velkor::PARAM* param, PTP_ring_s* ring, int result)
{
    // `result` is the answer of the dialog that has just closed; only an accepted one marks the
    // entries.
    if (result == PtpMachineAccepted)
        PtpMarkEntries(param);
    // With geometry stored, the ring is reused or, when there was none, made in the point-to-point
    // pool, so that PTPOP_load_geom gets one to fill. Without geometry an existing ring is emptied
    // and a missing one stays null, and that is what becomes current.
    if (PARAM_ask_tag(param, PointToPointGeometryIndex) != 0) {
        if (ring)
            RING_recycle(ring);
        else
            ring = RING_create_in_pool_private(PTP_ask_ptp_pool());
        PTPOP_load_geom(param, ring);
    } else if (ring) {
        RING_recycle(ring);
    }
    PTP_set_current_geom_ring(ring);
    if (result == PtpMachineAgain)
        pti001(2);
}

// The cut parameters' lower limit follows what the avoidance dialog stored.
void PtpTakeAvoidanceLowerLimit(Velkor::PARAM* param, Velkor::CamBuilder::MillCutParameters* cut)
{
    // An avoidance value other than 1 or 2 leaves the lower limit alone, as does a null `cut`.
    const int limit = PARAM_ask_int(param, PtpAvoidanceLimitIndex);
    if (!cut || (limit != PtpAvoidancePlane && limit != PtpAvoidanceNoPlane))
        return;
    Velkor::CamBuilder::LowerLimit* lower = cut->GetLowerLimit();
    lower->GetPlaneBuilder()->SetPlane(PARAM_ask_tag(param, PtpAvoidanceLimitPlaneIndex));
    lower->SetMode(limit == PtpAvoidancePlane ? PtpLowerLimitPlane : PtpLowerLimitNone);
}

// Null counts as not fired, so update can test fields that were not created. The cast is needed
// because ask_event is not const.
bool PtpFired(const Velkor::UICOMP* widget) { return widget && const_cast<Velkor::UICOMP*>(widget)->ask_event(); }

// The field starts at 0.0 and BindShowingHeld then ties it to the builder property named by a
// string, so the compiler does not catch a misspelt name.
Velkor::UICOMP_double* PtpDouble(const char* label, Velkor::CamBuilder::PointToPointBuilder* builder,
                                 const char* property)
{
    Velkor::UICOMP_double* value = Velkor::UICOMP_doubleFactory::Create(label, 0.0, 0);
    BindShowingHeld(value, builder, property);
    return value;
}

Velkor::UICOMP_toggle* PtpToggle(const char* label, Velkor::CamBuilder::PointToPointBuilder* builder,
                                 const char* property)
{
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create(label, false);
    BindShowingHeld(toggle, builder, property);
    return toggle;
}

// Position 1 is "Specify Vector" and 2 "Tool Axis" for both users; only the wording of position 0
// differs. The field is not bound to a builder property here, so a change reaches the builder
// through ChangeProjectionVector or ChangeMaterialSide.
Velkor::UICOMP_enum* PtpVectorChoice(const char* label, const char* none, int value)
{
    const char* const choices[] = {none, "Specify Vector", "Tool Axis"};
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, 3, choices);
    choice->set_value(value);
    return choice;
}

Velkor::CamBuilder::InheritableFeedBuilder* PtpCutFeed(Velkor::CamBuilder::PointToPointBuilder* builder)
{
    Velkor::CamBuilder::FeedsBaseBuilder* feeds = builder ? builder->GetFeedsBuilder() : nullptr;
    return feeds ? feeds->GetCutFeedBuilder() : nullptr;
}

// The feeds builder's cut feed takes the feed the cycle dialog left.
void PtpCutFeedTakesCycleFeed(Velkor::CamBuilder::PointToPointBuilder* builder)
{
    // The opposite copy, from builder to commons, is in update after the feed rate dialog.
    // Together they carry a feed across whichever of the two dialogs changed it.
    if (Velkor::CamBuilder::InheritableFeedBuilder* cut = PtpCutFeed(builder)) {
        cut->SetValue(pt2ptp.cycleFeedValue);
        cut->SetUnit(pt2ptp.cycleFeedUnit);
    }
}

void PtpDirection(Velkor::OM::tag_t direction, double vector[3]) { DIRR_ask_direction(direction, vector); }

} // namespace

bool PointToPoint::CreateBuilder() { return CreateBuilderFromCollection(PointToPointBuilderOperation); }

Velkor::CamBuilder::PointToPointBuilder* PointToPoint::GetPointToPointBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::PointToPointBuilder>(GetBuilder(),
                                                             Velkor::CamBuilder::PointToPointBuilderClassId);
}

int PointToPoint::FeedrateDialog() { return MillOperation::FeedrateDialog(); }

int PointToPoint::MachineControlDialog()
{
    ItemListWriter list;
    for (int code : {3021, 2009, 2010, 2025})
        list.Add(code);
    return list.RunSubDialog(*this, "Point To Point Machine Control pool", "Machine Control",
                             "Specify machine control parameters", "UI_CAM_PTPOP_MACHINE_CONTROL");
}

// Groups and layout take pointers to the fields, so fields are created before the group that lists
// them and the attachments come last. With no builder nothing is created and the dialog is not
// marked initialized.
void PointToPoint::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::PointToPointBuilder* builder = GetPointToPointBuilder();
    if (!builder)
        return;
    Velkor::UICOMP_enum* cycle = Velkor::UICOMP_enumFactory::Create(nat110("Cycle"), LastCycle + 1, PtpCycleChoices);
    BindShowingHeld(cycle, builder, "cycle_type");
    set_m_cycleType(cycle);
    set_m_cycleButton(Velkor::UICOMP_buttonFactory::ActionIcon("Edit parameters", "edit"));
    // With no cycle there are no parameters to edit, so the button starts greyed; ChangeCycle
    // greys it again when the user returns to no cycle.
    m_cycleButton->set_sensitivity(builder->GetCycleType() != NoCycle);
    m_cycleButton->set_option(true);
    Velkor::UICOMP* cycleMembers[] = {m_cycleButton, m_cycleType};
    set_m_ptpCycleGroup(Velkor::UICOMP_groupFactory::Create("", 2, cycleMembers));
    set_m_minClearance(PtpDouble("##03Minimum Clearance", builder, "minimum_clearance"));
    set_m_oversizeToolTog(PtpToggle("Allow Oversize Tool", builder, "allow_oversize_tool"));
    set_m_oversizeToolVal(PtpDouble("Percent Dia. Tolerance", builder, "oversize_tool"));
    set_m_depthOffsetThruHole(PtpDouble("Thru Hole Clearance", builder, "depth_offset_thru_hole"));
    set_m_depthOffsetBlindHole(PtpDouble("Blind Hole Stock", builder, "depth_offset_blind_hole"));
    // Positions are the tool axis type numbers that ChangeToolAxisType passes to the journalled
    // call, so the order must not change. The field is not bound to a property, because choosing a
    // vector needs a dialog before the type may be written.
    const char* const axes[] = {"+ZM Axis", "Specify Vector", "Normal to Part Surface"};
    set_m_toolAxisType(Velkor::UICOMP_enumFactory::Create("Axis", 3, axes));
    m_toolAxisType->set_value(builder->GetToolAxisType());
    set_m_toolAxisEdit(Velkor::UICOMP_buttonFactory::ActionIcon("Edit parameters", "edit"));
    m_toolAxisEdit->set_option(true);
    set_m_toolAxisTog(PtpToggle("Use Arc Axis", builder, "use_arc_axis"));
    Velkor::UICOMP* axisMembers[] = {m_toolAxisEdit, m_toolAxisType, m_toolAxisTog};
    set_m_toolAxisGroup(Velkor::UICOMP_groupFactory::Create("Tool Axis", 3, axisMembers));
    m_toolAxisGroup->set_expanded(false);
    set_m_ptpopAvoidance(Velkor::UICOMP_buttonFactory::ActionIcon("Avoidance", "noncuttingmoves"));
    set_m_ptpopEngret(Velkor::UICOMP_buttonFactory::ActionIcon("Engage/Retract", "nonecutmove_engage"));
    set_m_projVec(PtpVectorChoice("Vector", "##188None", builder->GetProjectionVectorMode()));
    Velkor::UICOMP* projMembers[] = {m_projVec};
    set_m_projVecGroup(Velkor::UICOMP_groupFactory::Create("Projection Vector", 1, projMembers));
    m_projVecGroup->set_expanded(false);
    set_m_matSide(PtpVectorChoice("Material Side", "##189None", builder->GetMaterialSideMode()));
    if (Velkor::UICOMP_button* machine = GetMachineControlComponent())
        machine->set_label("Machine");
    // Each enum sits at the left of its edit button; the cycle row stands
    // on its own, "Use Arc Axis" below the tool axis's button.
    Velkor::UIFW_dialog_layout& cycleLayout = m_cycleType->ask_dialog_layout();
    cycleLayout.set_top_attachment(nullptr);
    cycleLayout.set_right_attachment(m_cycleButton);
    m_cycleButton->ask_dialog_layout().set_top_attachment(nullptr);
    m_toolAxisType->ask_dialog_layout().set_right_attachment(m_toolAxisEdit);
    m_toolAxisTog->ask_dialog_layout().set_top_attachment(m_toolAxisEdit);
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// Both component queries use this switch. None marks an item as answered here with nothing to
// show, whereas the default leaves the code to MillOperation.
LayerComponents PointToPoint::OwnComponents(int code) const
{
    switch (code) {
    case ToolAxisItem: return LayerComponents::Of({m_toolAxisGroup});
    case CycleItem: return LayerComponents::Of({m_ptpCycleGroup});
    case DepthOffsetItem: return LayerComponents::Of({m_depthOffsetThruHole, m_depthOffsetBlindHole});
    case EngageRetractItem: return LayerComponents::Of({m_ptpopEngret});
    case AvoidanceItem: return LayerComponents::Of({m_ptpopAvoidance});
    case FeedsItem: return LayerComponents::Of({GetFeedrateComponent()});
    // The machine button is item 2002's: a list may hold both.
    case MachineItem: return LayerComponents::None();
    case MaterialSideItem: return LayerComponents::Of({m_matSide});
    case ProjectionVectorItem: return LayerComponents::Of({m_projVecGroup});
    case MinClearanceItem: return LayerComponents::Of({m_minClearance});
    case OversizeToolItem: return LayerComponents::Of({m_oversizeToolTog, m_oversizeToolVal});
    default: return {};
    }
}

int PointToPoint::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    return layer.own ? layer.Count() : MillOperation::GetComponentCount(code);
}

void PointToPoint::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        MillOperation::GetComponents(code, itemIndex, components, count);
}

// `hide` comes from the caller's rule and is only applied here. The oversize value has a further
// condition: it shows when the item is not hidden and the builder allows oversize tools, while its
// toggle follows `hide` alone.
void PointToPoint::UpdateItemSensitivity(int code, bool hide)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::PointToPointBuilder* builder = GetPointToPointBuilder();
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: point to point operation builder does not exist!");
        return;
    }
    switch (code) {
    case DepthOffsetItem:
        m_depthOffsetThruHole->set_visibility(!hide);
        m_depthOffsetBlindHole->set_visibility(!hide);
        break;
    case OversizeToolItem:
        m_oversizeToolTog->set_visibility(!hide);
        m_oversizeToolVal->set_visibility(!hide && builder->GetAllowOversizeTool());
        break;
    default: MillOperation::UpdateItemSensitivity(code, hide); break;
    }
}

void PointToPoint::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::PointToPointBuilder* builder = GetPointToPointBuilder();
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: point to point operation builder does not exist!");
        return;
    }
    switch (code) {
    case ToolAxisItem: {
        const int type = builder->GetToolAxisType();
        // The axis fields show when the operation has no point-to-point geometry or when the
        // logical at that index is true. With them shown, SpecifyVector enables the edit button,
        // ZmAxis greys it and hides "Use Arc Axis", and the third choice greys it but keeps the
        // toggle.
        const bool shown = PARAM_ask_tag(m_paramObject, PointToPointGeometryIndex) == 0 ||
                           PARAM_ask_logical(m_paramObject, PointToPointGeometryIndex);
        m_toolAxisType->set_visibility(shown);
        m_toolAxisEdit->set_visibility(shown);
        m_toolAxisEdit->set_sensitivity(type == SpecifyVector);
        m_toolAxisTog->set_visibility(type != ZmAxis && shown);
        break;
    }
    // Reads the field and not the builder, so the offsets follow the cycle on screen.
    case DepthOffsetItem: UpdateItemSensitivity(DepthOffsetItem, m_cycleType->ask_value() == NoCycle); break;
    case OversizeToolItem: {
        // Hidden for countersinking, and otherwise unless some cycle set has a zero flag. Flags 1,
        // 0 give true, then false, so the item shows; flags 1, 1 hide it. Missing data or a count
        // of 0 skips the loop and hides it too. PTPPS_MAX_CYCLE_SETS caps the index whatever count
        // the data holds.
        bool hide = builder->GetCycleType() == CountersinkCycle;
        if (!hide) {
            const PTPPS_s* data = PTPOP_ask_ptpps(m_paramObject);
            hide = true;
            for (int set = 0; data && set < data->cycleSetCount && set < PTPPS_MAX_CYCLE_SETS; ++set)
                hide = hide && data->cycleSetFlags[set] != 0;
        }
        UpdateItemSensitivity(OversizeToolItem, hide);
        break;
    }
    default: MillOperation::SetItemSensitivity(code); break;
    }
}

void PointToPoint::dialog_post_constructor(DLG_cb_data_s* shown)
{
    if (m_cycleType) {
        // Options are greyed, not removed, so the remaining cycles keep their numbers. Mode 1
        // loses options 7, 12 and 13, mode 2 only 12 and 13.
        if (clsave.mode == 1)
            m_cycleType->set_option_sensitivity(7, false);
        if (clsave.mode == 1 || clsave.mode == 2) {
            m_cycleType->set_option_sensitivity(12, false);
            m_cycleType->set_option_sensitivity(13, false);
        }
    }
    SetItemSensitivity(OversizeToolItem);
    SetItemSensitivity(DepthOffsetItem);
    SetItemSensitivity(ToolAxisItem);
    MillOperation::dialog_post_constructor(shown);
}

// The host's older cycle dialog edits the legacy data; a cancelled one
// leaves the cycle the data held.
void PointToPoint::EditCycle()
{
    PTPPS_s* data = PTPOP_ask_ptpps(m_paramObject);
    const int chosen = m_cycleType->ask_value();
    // Without data, or with a choice outside 0 to 13, this returns before the commons are touched.
    if (!data || chosen < NoCycle || chosen > LastCycle)
        return;
    // pti010 is passed only the cycle numbers and a status, so the operation's data has to be in
    // the commons before the dialog opens.
    PTPPS_map_to_commons(data);
    const int before = data->cycleType;
    PtpCycleRecord record;
    record.before = before;
    record.chosen = chosen;
    UIFW_ask_uifw()->RunModally(&PtpRunCycleDialog, &record);
    const int status = record.status;
    // A non-zero status counts as cancelled. Going from 4 to 8, status 0 leaves 8 in the field and
    // the data, while another status puts back 4 in both. Feed and entry states are touched only
    // on 0.
    m_cycleType->set_value(status != 0 ? before : chosen);
    if (status == 0) {
        PtpTakeCycleFeed(m_paramObject);
        PtpMarkEntries(m_paramObject);
    }
    data->cycleType = m_cycleType->ask_value();
    // Tests the cycle that was finally stored, not the one first chosen, so a cancelled change
    // from 4 to 5 clears nothing.
    if (data->cycleType == CountersinkCycle)
        data->cycleValues[0] = data->cycleValues[1] = 0.0;
}

void PointToPoint::ChangeCycle()
{
    // Asks the builder, whose cycle type the field is bound to. A real cycle opens its dialog,
    // then the feed goes from the commons to the builder, and the rebuild comes last so that it
    // works from the updated values.
    if (GetPointToPointBuilder()->GetCycleType() != NoCycle) {
        EditCycle();
        PtpCutFeedTakesCycleFeed(GetPointToPointBuilder());
        RebuildDialog();
        return;
    }
    // Returning to no cycle opens no dialog: the offsets are hidden, the data, when there is any,
    // is set to match, and the edit button is greyed.
    UpdateItemSensitivity(DepthOffsetItem, true);
    if (PTPPS_s* data = PTPOP_ask_ptpps(m_paramObject))
        data->cycleType = NoCycle;
    m_cycleButton->set_sensitivity(false);
}

// Answers -2 when a vector was accepted and -3 otherwise, including for types that take no vector.
// The `return` inside the lambda leaves only the lambda, so a cancelled dialog ends with -3 and
// nothing written.
int PointToPoint::SpecifyToolAxisVector(int type)
{
    if (type != SpecifyVector)
        return -3;
    int result = -3;
    UnderHelpContext("UI_CAM_PT2PTTOOLAX", [] {}, [&] {
        Velkor::OM::tag_t direction = 0;
        if (!UI_CAM_get_smart_vector(m_paramObject, ToolAxisVectorIndex, &direction))
            return;
        // An accepted direction goes to the parameter object as a tag and to the commons as three
        // numbers. The flags and the integer at index 280 then mark the tool axis as a vector of
        // its own.
        PARAM_set_tag(m_paramObject, ToolAxisVectorIndex, direction);
        PtpDirection(direction, millgp.toolAxisVector);
        millgp.toolAxisFlags[0] = millgp.toolAxisFlags[1] = 1;
        PARAM_set_int(m_paramObject, ToolAxisVectorSetIndex, 1);
        result = -2;
    });
    return result;
}

void PointToPoint::ChangeToolAxisType()
{
    Velkor::CamBuilder::PointToPointBuilder* builder = GetPointToPointBuilder();
    int type = m_toolAxisType->ask_value();
    // "Use Arc Axis" is not offered with the ZM axis, so its common and its toggle are cleared
    // together.
    if (type == ZmAxis) {
        pt2ptp.useArcAxis = 0;
        millgp.toolAxisFlags[1] = 0;
        m_toolAxisTog->set_value(false);
    } else if (type == SpecifyVector) {
        const int before = builder->GetToolAxisType();
        int result = -3;
        // A vector dialog that raised leaves the choice showing the builder's type.
        DiscardIfRaised([&] { result = SpecifyToolAxisVector(SpecifyVector); },
                        [&] { m_toolAxisType->set_value(before); });
        RebuildDialog();
        // Only -2 keeps the new choice. With ZmAxis held and the vector dialog cancelled, `result`
        // stays -3, `type` becomes ZmAxis again, and that is what the journalled call below
        // writes.
        type = result == -2 ? SpecifyVector : before;
        m_toolAxisType->set_value(type);
    }
    // A failed write makes the field show the type the builder holds at that moment. The
    // sensitivities are set afterwards because they depend on the builder's type.
    WrittenOrShowingHeld(
        this,
        [&] { return Journalled(PointToPointInterface)->Call(SetToolAxisTypeOperation, {OM_ask_object_tag(builder), type}); },
        [&] { m_toolAxisType->set_value(builder->GetToolAxisType()); });
    SetItemSensitivity(ToolAxisItem);
}

// The vector dialogs store into the parameter object: the builder is
// committed first through the journal, its validation skipped for that
// commit only, so that what it holds is not lost in the rebuild.
void PointToPoint::ChangeProjectionVector()
{
    Velkor::CamBuilder::PointToPointBuilder* builder = GetPointToPointBuilder();
    const int chosen = m_projVec->ask_value();
    const int before = builder->GetProjectionVectorMode();
    if (chosen != SpecifyVector) {
        if (chosen != before)
            WrittenOrShowingHeld(
                this,
                [&] {
                    return Journalled(PointToPointInterface)
                        ->Call(SetProjectionVectorOperation, {OM_ask_object_tag(builder), chosen});
                },
                [&] { m_projVec->set_value(before); });
        return;
    }
    UnderHelpContext("UI_CAM_PT2PTPROJVECT", [&] { m_projVec->set_value(before); }, [&] {
        PTPPS_s* data = PTPOP_ask_ptpps(m_paramObject);
        double vector[3] = {0, 0, 0};
        int set = 0;
        PTPPS_ask_proj_vec(data, vector, &set);
        // The vector dialog stores into the parameter object: it opens only on a committed builder.
        if (!WrittenOrShowingHeld(
                this, [&] { return CommitWithoutValidation(builder); }, [&] { m_projVec->set_value(before); }))
            return;
        Velkor::OM::tag_t direction = 0;
        const bool accepted = UI_CAM_get_smart_vector(m_paramObject, ProjectionVectorIndex, &direction);
        // Rebuilt for a cancelled dialog too, since the builder was committed just before it
        // opened.
        RebuildDialog();
        if (!accepted)
            return;
        // The vector goes into the data first, then the mode through the journal, where 1 is
        // "Specify Vector", and last the direction's tag into the parameter object.
        PtpDirection(direction, vector);
        PTPPS_set_proj_vec(data, vector, 1);
        WrittenOrShowingHeld(
            this,
            [&] {
                return Journalled(PointToPointInterface)
                    ->Call(SetProjectionVectorOperation, {OM_ask_object_tag(builder), 1});
            },
            [&] { m_projVec->set_value(before); });
        PARAM_set_tag(m_paramObject, ProjectionVectorIndex, direction);
    });
}

void PointToPoint::ChangeMaterialSide()
{
    Velkor::CamBuilder::PointToPointBuilder* builder = GetPointToPointBuilder();
    const int chosen = m_matSide->ask_value();
    const int before = builder->GetMaterialSideMode();
    UnderHelpContext("UI_CAM_PT2PTMATSIDE", [&] { m_matSide->set_value(before); }, [&] {
        PTPPS_s* data = PTPOP_ask_ptpps(m_paramObject);
        double indicator[3] = {0, 0, 0};
        PTPPS_ask_mat_side_indicator(data, indicator);
        auto showHeld = [&] { m_matSide->set_value(before); };
        if (chosen != SpecifyVector) {
            PTPPS_set_mat_side_indicator(data, indicator);
            if (chosen != before)
                WrittenOrShowingHeld(
                    this,
                    [&] {
                        return Journalled(PointToPointInterface)
                            ->Call(SetMaterialSideOperation, {OM_ask_object_tag(builder), chosen});
                    },
                    showHeld);
            return;
        }
        // A failed commit ends the change here, before the vector dialog can store into the
        // parameter object.
        if (!WrittenOrShowingHeld(this, [&] { return CommitWithoutValidation(builder); }, showHeld))
            return;
        Velkor::OM::tag_t direction = 0;
        const bool accepted = UI_CAM_get_smart_vector(m_paramObject, MaterialSideVectorIndex, &direction);
        RebuildDialog();
        if (!accepted)
            return;
        PtpDirection(direction, indicator);
        PTPPS_set_mat_side_indicator(data, indicator);
        // When a vector was already in use only its direction is new: the mode is not written
        // again, while the indicator and the tag are still stored.
        if (before != SpecifyVector)
            WrittenOrShowingHeld(
                this,
                [&] {
                    return Journalled(PointToPointInterface)
                        ->Call(SetMaterialSideOperation, {OM_ask_object_tag(builder), 1});
                },
                showHeld);
        PARAM_set_tag(m_paramObject, MaterialSideVectorIndex, direction);
    });
}

Velkor::OM::UpdateResult PointToPoint::update()
{
    Velkor::CamBuilder::PointToPointBuilder* builder = GetPointToPointBuilder();
    // Without a builder the handlers below are passed over, as several of them use it without a
    // test of their own.
    if (!builder)
        return MillOperation::update();
    // The feeds button is the base's too: one press opens one dialog.
    if (PtpFired(GetFeedrateComponent())) {
        // After an accepted dialog the commons take the builder's cut feed, so they do not keep an
        // older one.
        if (FeedrateDialog() == -2)
            if (Velkor::CamBuilder::InheritableFeedBuilder* cut = PtpCutFeed(builder)) {
                pt2ptp.cycleFeedValue = cut->GetValue();
                pt2ptp.cycleFeedUnit = cut->GetUnit();
            }
        return Velkor::OM::UpdateHandled;
    }
    // This chain handles at most one field per call. The tests after it are separate, and the base
    // update still runs at the end.
    if (PtpFired(m_cycleType)) {
        ChangeCycle();
    } else if (PtpFired(m_cycleButton)) {
        EditCycle();
        PtpCutFeedTakesCycleFeed(builder);
        RebuildDialog();
    } else if (PtpFired(m_oversizeToolTog)) {
        // Passing `false` keeps the toggle visible and lets the builder's setting decide whether
        // the value shows with it.
        UpdateItemSensitivity(OversizeToolItem, false);
    } else if (PtpFired(m_toolAxisType)) {
        ChangeToolAxisType();
    } else if (PtpFired(m_toolAxisEdit)) {
        if (SpecifyToolAxisVector(builder->GetToolAxisType()) == -2)
            RebuildDialog();
    }
    if (PtpFired(GetMachineControlComponent())) {
        pti001(1);
        // The order matters: the ring is fetched and detached first, the dialog then runs while
        // the call's arguments are evaluated, and only after that does PtpRestoreGeometryRing hand
        // a ring back.
        PTP_ring_s* ring = PTP_ask_current_geom_ring();
        PTP_set_current_geom_ring(nullptr);
        PtpRestoreGeometryRing(m_paramObject, ring, MachineControlDialog());
    }
    if (PtpFired(m_ptpopAvoidance)) {
        um1020(m_paramObject);
        auto* cut = ObjectAs<Velkor::CamBuilder::MillCutParameters>(builder->GetCutParameters(),
                                                                    Velkor::CamBuilder::MillCutParametersClassId);
        PtpTakeAvoidanceLowerLimit(m_paramObject, cut);
    }
    if (PtpFired(m_ptpopEngret)) {
        // pti060 is given only a status, so the data goes to the commons first. Status 3 marks the
        // entries; another value leaves them as they are.
        PTPPS_map_to_commons(PTPOP_ask_ptpps(m_paramObject));
        int status = 0;
        pti060(&status);
        if (status == PtpEngageRetractAccepted)
            PtpMarkEntries(m_paramObject);
    }
    if (PtpFired(m_projVec))
        ChangeProjectionVector();
    if (PtpFired(m_matSide))
        ChangeMaterialSide();
    return MillOperation::update();
}

} // namespace Velkor::CamUI
