/*
 * Edits a move's tracking point through three copies of the same values: the dialog fields, one
 * record per tracking point, and the builder. implement_init reads the tool's points into the
 * records, lays the builder's stored values over the chosen one and then builds the fields.
 * Afterwards update() either switches to another point, copying its record to the fields and the
 * builder, or passes one changed field on to the record and the builder. The list position, the
 * tag array and the record array share one index, and both arrays live in a pool that belongs to
 * the page.
 */
#include "pathedit/CamUI_ToolTrackingPoint.hxx"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "artisan/RotateToolBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolTrackingPointBuilder.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_OutputToggleValue.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/NameString.hxx"
#include "machina/Cutter.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int TrackingPointPoolSizeClass = 8;
// The tool's list of tracking points.
constexpr int TrackingPointListParameter = 1060;
// The tool types that have tracking points here.
bool TrackingPointToolType(int type) { return type == 3 || type == 4 || type == 5 || type == 9 || type == 11; }

// The cast gives null for an object that is not a tracking point, so callers test the result.
Velkor::TRACKPOINT* TrackingPointOf(Velkor::OM::tag_t tag)
{
    return dynamic_cast<Velkor::TRACKPOINT*>(OM_ask_object_of_tag(tag));
}

} // namespace

// The tag and record arrays were allocated in the pool and go with it. Their pointers are only
// cleared, never freed one by one; the records are plain values that need no destructor.
void ToolTrackingPoint::implement_destroy()
{
    if (m_pool)
        CMEM_private_delete_pool(m_pool);
    set_m_pool(nullptr);
    set_m_trackingPoints(nullptr);
    set_m_trackPointData(nullptr);
    ReleaseBuilderData(this);
}

// A wrong data object leaves the page without builder (reported while the
// host checks its callers): the create-move dialog goes on without it.
void ToolTrackingPoint::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand =
        MovePageMotion::MoveCommandIfAny(data, "the set tracking point page", {__FILE__, __LINE__});
    if (!moveCommand)
        return;
    Velkor::Cam::ISubop* edited = MovePageMotion::EditedMove(moveCommand);
    Velkor::CamBuilder::SubopRootContainer* root = moveCommand->GetSubopRoot();
    Velkor::CUTTER* tool = root ? root->GetTool() : nullptr;
    Velkor::PARAM* operation = root ? root->GetOperation() : nullptr;
    Velkor::CamBuilder::ToolTrackingPointBuilder* builder =
        Velkor::CamBuilder::ToolTrackingPointBuilderFactory::Create(edited, operation);
    SetBuilder(builder);

    SetMotionTypeVisibility(false);
    // The cutter and the pool must both be set before ReadTrackingPoints, which takes the tool
    // from m_cutter and allocates from m_pool.
    set_m_cutter(tool);
    CMEM_pool_s* pool = CMEM_private_create_pool(TrackingPointPoolSizeClass, "Private Pool for Tracking Point SubOp",
                                                 __LINE__, __FILE__);
    if (!pool)
        ERROR_internal(__FILE__, __LINE__, "Out of Memory");
    set_m_pool(pool);
    set_title("Set Tracking Point");
    set_cue("Select a tracking point");

    char** names = nullptr;
    const int count = ReadTrackingPoints(&names);
    set_m_tpList(Velkor::UICOMP_enumFactory::Create("Tracking Point", count, names));
    // The pointers and the name buffers are one block, so this single call releases them all.
    SM_free(names);
    Velkor::UICOMP* selection[] = {m_tpList};
    set_m_tpListGroup(Velkor::UICOMP_groupFactory::Create("Tracking Point Selection", 1, selection));

    // An edited move brings its own values: with index 2 of 4 points, record 2 takes what the
    // builder holds, while records 0, 1 and 3 keep the tool's values. An index at or beyond the
    // count matches neither branch, so the records and the builder stay as they are.
    const int index = builder->GetTrackingPointIndex();
    if (tool && index >= 0 && index < count) {
        m_tpList->set_value(index);
        m_trackPointData[index] =
            ToolTrackingPointRecord{builder->GetXoffsetToggleStatus(),        builder->GetXOffset(),
                                    builder->GetYoffsetToggleStatus(),        builder->GetYOffset(),
                                    builder->GetZoffsetToggleStatus(),        builder->GetZOffset(),
                                    builder->GetAdjustRegisterToggleStatus(), builder->GetAdjustRegister()};
    } else if (tool && index < 0 && count > 0) {
        // A new move shows the first tracking point chosen: the builder holds it too, so OK inserts what is shown.
        WriteRecord(0);
    }

    // The fields are made after the branch above, because WriteRecord(0) may just have changed the
    // builder values they start from.
    set_m_xOffsetToggle(Velkor::UICOMP_toggleFactory::Create("", builder->GetXoffsetToggleStatus()));
    set_m_xOffset(Velkor::UICOMP_doubleFactory::Create("X Offset", builder->GetXOffset(), 0));
    set_m_yOffsetToggle(Velkor::UICOMP_toggleFactory::Create("", builder->GetYoffsetToggleStatus()));
    set_m_yOffset(Velkor::UICOMP_doubleFactory::Create("Y Offset", builder->GetYOffset(), 0));
    set_m_zOffsetToggle(Velkor::UICOMP_toggleFactory::Create("", builder->GetZoffsetToggleStatus()));
    // Turning points are read with X and Y offsets only, so Z starts at zero for them and
    // UpdateSensitivity locks the field.
    set_m_zOffset(Velkor::UICOMP_doubleFactory::Create("Z Offset", m_turnTool ? 0.0 : builder->GetZOffset(), 0));
    set_m_adjustRegToggle(Velkor::UICOMP_toggleFactory::Create("", builder->GetAdjustRegisterToggleStatus()));
    set_m_adjustReg(Velkor::UICOMP_integerFactory::Create("##06Adjust", builder->GetAdjustRegister()));
    Velkor::UICOMP* output[] = {m_adjustRegToggle, m_adjustReg, m_xOffsetToggle, m_xOffset,
                                m_yOffsetToggle,   m_yOffset,   m_zOffsetToggle, m_zOffset};
    set_m_paramGroup(Velkor::UICOMP_groupFactory::Create("Output", 8, output));
    // The last argument chains the rows: null for the adjust register, then the value field of the
    // row before. A new row has to be linked into this chain as well as added to the array and its
    // count.
    SetSideBySideAttachments(m_adjustReg, m_adjustRegToggle, nullptr);
    SetSideBySideAttachments(m_xOffset, m_xOffsetToggle, m_adjustReg);
    SetSideBySideAttachments(m_yOffset, m_yOffsetToggle, m_xOffset);
    SetSideBySideAttachments(m_zOffset, m_zOffsetToggle, m_yOffset);
    UpdateSensitivity();
}

// Works in two steps: the count sizes the arrays, then a loop reads the tag, name, register and
// offsets of each point. With no tool, a tool type without tracking points or an empty list it
// answers 0 and leaves `names` null.
int ToolTrackingPoint::ReadTrackingPoints(char*** names)
{
    *names = nullptr;
    Velkor::CUTTER* tool = m_cutter;
    if (!tool || !TrackingPointToolType(CUTTER_ask_type(tool)))
        return 0;
    // The length of the tool's tracking-point list; each tag is read in turn below.
    const int count = PARAM_ask_tag_list(tool, TrackingPointListParameter, 0, nullptr);
    if (count <= 0)
        return 0;
    const auto n = static_cast<std::size_t>(count);
    auto* tags = static_cast<Velkor::OM::tag_t*>(CMEM_private_alloc_in_pool(m_pool, n * sizeof(Velkor::OM::tag_t)));
    auto* records =
        static_cast<ToolTrackingPointRecord*>(CMEM_private_alloc_in_pool(m_pool, n * sizeof(ToolTrackingPointRecord)));
    if (!tags || !records)
        ERROR_internal(__FILE__, __LINE__, "Out of Memory");
    // Members and locals point to the same arrays, so what the loop writes below lands directly in
    // the page's records.
    set_m_trackingPoints(tags);
    set_m_trackPointData(records);
    set_m_numTrackingPoints(count);

    // The pointers come first, which keeps them aligned, and the characters follow. For 3 points
    // on a 64-bit system that is 24 bytes of pointers and 3 * 133 = 399 of text, with the names
    // starting at offsets 0, 133 and 266 of the text part.
    auto* table = static_cast<char**>(SM_alloc(n * (sizeof(char*) + NameSize)));
    char* buffers = reinterpret_cast<char*>(table + n);
    for (std::size_t i = 0; i < n; ++i) {
        tags[i] = PARAM_ask_tag_vla_nth(tool, TrackingPointListParameter, static_cast<int>(i));
        // Pool memory is raw, so the record is constructed in place. The empty braces zero it: all
        // toggles off, all offsets and the register 0.
        ToolTrackingPointRecord* record = new (&records[i]) ToolTrackingPointRecord{};
        table[i] = buffers + i * NameSize;
        Velkor::TRACKPOINT* point = TrackingPointOf(tags[i]);
        // A tag that is no tracking point still keeps its slot, with an empty name and a zero
        // record. Dropping it would shift the later points, and list positions would no longer
        // match the records.
        const char* name = point ? point->AskName() : "";
        CopyFittedText(table[i], NameSize, Velkor::TemporaryNameString(name).GetText());
        if (!point)
            continue;
        int reg = 0;
        // The register is taken over only when the call reports one; otherwise the record keeps 0.
        if (TRACKPOINT_ask_adjust_register(point, &reg))
            record->adjustRegister = reg;
        if (auto* solid = dynamic_cast<const Velkor::Cam::SolidTrackpoint*>(point)) {
            solid->AskOffset(0, &record->xOffset);
            solid->AskOffset(1, &record->yOffset);
            solid->AskOffset(2, &record->zOffset);
        } else {
            // Any point that is not a solid one counts as a turning point. It fills X and Y only,
            // leaving Z at 0, and one such point switches the whole page to turning.
            TRACKPOINT_ask_turn_offsets(point, &record->xOffset, &record->yOffset);
            set_m_turnTool(true);
        }
    }
    *names = table;
    return count;
}

// The first tracking point is the reference, so index 0 needs no calculation: the delta is zero
// and the answer true. An unset or out-of-range index is answered in the same way.
bool ToolTrackingPoint::CalculateTrackPointDelta(double delta[3])
{
    delta[0] = delta[1] = delta[2] = 0.0;
    Velkor::CamBuilder::ToolTrackingPointBuilder* builder = TrackingBuilder();
    const int index = builder ? builder->GetTrackingPointIndex() : 0;
    if (index <= 0 || index >= m_numTrackingPoints)
        return true;
    Velkor::TRACKPOINT* reference = TrackingPointOf(m_trackingPoints[0]);
    Velkor::TRACKPOINT* chosen = TrackingPointOf(m_trackingPoints[index]);
    if (!reference || !chosen)
        return false;
    if (m_turnTool) {
        // A result other than 0 means failure; X and Y are cleared again because the call may
        // already have written to them.
        if (CUTTER__turn_compute_tracking_points_delta(m_cutter, reference, chosen, delta) != 0) {
            delta[0] = delta[1] = 0.0;
            return false;
        }
        // A turning path stays in its plane.
        delta[2] = 0.0;
        return true;
    }
    // Other tools take the plain difference of the locations: a first point at (0,0,10) and a
    // chosen one at (5,0,25) give (5,0,15).
    double from[3];
    double to[3];
    reference->AskLocation(from);
    chosen->AskLocation(to);
    for (int axis = 0; axis < 3; ++axis)
        delta[axis] = to[axis] - from[axis];
    return true;
}

// The pointer leads into the page's pool, so it must not be kept after implement_destroy.
const ToolTrackingPointRecord* ToolTrackingPoint::GetRecord(int index) const
{
    return index >= 0 && index < m_numTrackingPoints ? &m_trackPointData[index] : nullptr;
}

// Null when the page has no builder or one of another class; update() tests this before it calls
// WriteChangedValue.
Velkor::CamBuilder::ToolTrackingPointBuilder* ToolTrackingPoint::TrackingBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::ToolTrackingPointBuilder*>(GetBuilder());
}

// Goes by the point selected in the list, not by the builder's index. Null without a list or with
// a selection outside the records.
ToolTrackingPointRecord* ToolTrackingPoint::CurrentRecord()
{
    const int index = m_tpList ? m_tpList->ask_value() : -1;
    return index >= 0 && index < m_numTrackingPoints ? &m_trackPointData[index] : nullptr;
}

// Changes the fields only; the builder is left to WriteRecord. The index is not checked here, so
// the caller has to. With a turning tool the Z fields are left alone.
void ToolTrackingPoint::ShowRecord(int index)
{
    const ToolTrackingPointRecord& record = m_trackPointData[index];
    m_xOffsetToggle->set_value(record.xToggle);
    m_xOffset->set_value(record.xOffset);
    m_yOffsetToggle->set_value(record.yToggle);
    m_yOffset->set_value(record.yOffset);
    if (!m_turnTool) {
        m_zOffsetToggle->set_value(record.zToggle);
        m_zOffset->set_value(record.zOffset);
    }
    m_adjustRegToggle->set_value(record.adjustToggle);
    m_adjustReg->set_value(record.adjustRegister);
}

// Needs a builder and a valid index, neither of which it checks. The fields are not touched, which
// lets implement_init call it before they exist.
void ToolTrackingPoint::WriteRecord(int index)
{
    Velkor::CamBuilder::ToolTrackingPointBuilder* builder = TrackingBuilder();
    const ToolTrackingPointRecord& record = m_trackPointData[index];
    // The index has to be set first: CalculateTrackPointDelta reads it back from the builder, and
    // would otherwise give the delta of the point chosen before.
    builder->SetTrackingPointIndex(index);
    builder->SetXoffsetToggleStatus(record.xToggle);
    builder->SetXOffset(record.xOffset);
    builder->SetYoffsetToggleStatus(record.yToggle);
    builder->SetYOffset(record.yOffset);
    builder->SetZoffsetToggleStatus(record.zToggle);
    builder->SetZOffset(record.zOffset);
    builder->SetAdjustRegisterToggleStatus(record.adjustToggle);
    builder->SetAdjustRegister(record.adjustRegister);
    double delta[3];
    // The result is not needed here, since the calculation zeroes the delta before anything else
    // and all three values are always set.
    CalculateTrackPointDelta(delta);
    builder->SetXDelta(delta[0]);
    builder->SetYDelta(delta[1]);
    builder->SetZDelta(delta[2]);
    builder->SetTurnTool(m_turnTool);
}

Velkor::OM::UpdateResult ToolTrackingPoint::update()
{
    // The base class sees each update first, and its answer stands unless this page handles an
    // event itself.
    Velkor::OM::UpdateResult result = CustomizedMove::update();
    if (!TrackingBuilder() || !m_tpList)
        return result;
    if (m_tpList->ask_event()) {
        const int index = m_tpList->ask_value();
        if (index < 0 || index >= m_numTrackingPoints)
            return result;
        // Switching points shows the stored record and then writes the same record to the builder,
        // so both agree and earlier entries for that point return.
        ShowRecord(index);
        WriteRecord(index);
        return Velkor::OM::UpdateHandled;
    }
    return WriteChangedValue() ? Velkor::OM::UpdateHandled : result;
}

// Handles one event per call: the first changed field in the order X, Y, Z, adjust register, with
// each toggle before its value. The caller must have made sure of the builder. The record may be
// null, in which case only the builder gets the value.
bool ToolTrackingPoint::WriteChangedValue()
{
    using Builder = Velkor::CamBuilder::ToolTrackingPointBuilder;
    Builder* builder = TrackingBuilder();
    ToolTrackingPointRecord* record = CurrentRecord();
    // One row per axis: the two widgets and the record and builder members that belong to them, so
    // that one loop serves all three axes.
    struct Offset {
        Velkor::UICOMP_toggle* toggle;
        Velkor::UICOMP_double* value;
        bool ToolTrackingPointRecord::*recordToggle;
        double ToolTrackingPointRecord::*recordValue;
        void (Builder::*setToggle)(bool);
        void (Builder::*setValue)(double);
        double (Builder::*held)() const;
    };
    const Offset offsets[] = {
        {m_xOffsetToggle, m_xOffset, &ToolTrackingPointRecord::xToggle, &ToolTrackingPointRecord::xOffset,
         &Builder::SetXoffsetToggleStatus, &Builder::SetXOffset, &Builder::GetXOffset},
        {m_yOffsetToggle, m_yOffset, &ToolTrackingPointRecord::yToggle, &ToolTrackingPointRecord::yOffset,
         &Builder::SetYoffsetToggleStatus, &Builder::SetYOffset, &Builder::GetYOffset},
        {m_zOffsetToggle, m_zOffset, &ToolTrackingPointRecord::zToggle, &ToolTrackingPointRecord::zOffset,
         &Builder::SetZoffsetToggleStatus, &Builder::SetZOffset, &Builder::GetZOffset},
    };
    // Keeps the toggle in step in its three places: widget, record and builder.
    auto writeToggle = [&](Velkor::UICOMP_toggle* toggle, bool ToolTrackingPointRecord::*field,
                           void (Builder::*set)(bool), bool on) {
        toggle->set_value(on);
        if (record)
            record->*field = on;
        (builder->*set)(on);
    };
    for (const Offset& offset : offsets) {
        if (offset.toggle->ask_event()) {
            writeToggle(offset.toggle, offset.recordToggle, offset.setToggle, offset.toggle->ask_value());
            return true;
        }
        if (offset.value->ask_event()) {
            // With 0 held and the toggle off, typing 2.5 first turns the toggle on everywhere and
            // then stores 2.5. The comparison has to come before the builder is set, as afterwards
            // the two values would be equal. Entering the held value again leaves the toggle off.
            const double value = offset.value->ask_value();
            // A value typed for output is output: its toggle goes on first.
            if (OutputValueDiffers(value, (builder->*offset.held)()) && !offset.toggle->ask_value())
                writeToggle(offset.toggle, offset.recordToggle, offset.setToggle, true);
            if (record)
                record->*offset.recordValue = value;
            (builder->*offset.setValue)(value);
            return true;
        }
    }
    if (m_adjustRegToggle->ask_event()) {
        writeToggle(m_adjustRegToggle, &ToolTrackingPointRecord::adjustToggle, &Builder::SetAdjustRegisterToggleStatus,
                    m_adjustRegToggle->ask_value());
        return true;
    }
    if (m_adjustReg->ask_event()) {
        const int reg = m_adjustReg->ask_value();
        // The same rule as for the offsets: with 0 held, typing 7 turns the register's toggle on
        // before 7 is stored.
        if (OutputValueDiffers(reg, builder->GetAdjustRegister()) && !m_adjustRegToggle->ask_value())
            writeToggle(m_adjustRegToggle, &ToolTrackingPointRecord::adjustToggle,
                        &Builder::SetAdjustRegisterToggleStatus, true);
        if (record)
            record->adjustRegister = reg;
        builder->SetAdjustRegister(reg);
        return true;
    }
    return false;
}

// Does nothing until both groups exist, which also means that m_zOffset has been made. Without a
// tool or tracking points both groups are locked.
void ToolTrackingPoint::UpdateSensitivity()
{
    if (!m_tpListGroup || !m_paramGroup)
        return;
    const bool usable = m_cutter && m_numTrackingPoints > 0;
    m_tpListGroup->set_sensitivity(usable);
    m_paramGroup->set_sensitivity(usable);
    m_zOffset->set_sensitivity(!m_turnTool);
}

// Sensitivity is refreshed each time the host asks for a group, so it follows the current tool
// state. Item codes not handled here go to the base class.
void ToolTrackingPoint::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    if (itemCode == DefinitionGroupItem && m_tpListGroup) {
        UpdateSensitivity();
        AnswerComponents({m_tpListGroup}, components, count);
    } else if (itemCode == SettingsGroupItem && m_paramGroup) {
        m_paramGroup->set_expanded(true);
        UpdateSensitivity();
        AnswerComponents({m_paramGroup}, components, count);
    } else {
        CustomizedMove::GetComponents(itemCode, position, components, count);
    }
}

// Must use the same conditions as GetComponents, so that the count fits the components handed out
// there.
int ToolTrackingPoint::GetComponentCount(int itemCode)
{
    if (itemCode == DefinitionGroupItem && m_tpListGroup)
        return 1;
    if (itemCode == SettingsGroupItem && m_paramGroup)
        return 1;
    return CustomizedMove::GetComponentCount(itemCode);
}

} // namespace Velkor::CamUI
