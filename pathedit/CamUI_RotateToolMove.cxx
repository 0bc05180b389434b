/*
 * Builds the page that edits a rotate-tool move and keeps its X and Y offsets turning with the
 * orient angle. Initialisation obtains a builder through the journal, reads the tool's tracking
 * points into pool memory, overlays the builder's values on the current point's record, and then
 * makes the bound fields. Later, update turns the starting offsets on an angle event and otherwise
 * copies the edited field into the current record. The pool must exist before the points are read,
 * and the records live exactly as long as it does. The definition group marks a fully started page
 * for the other methods.
 */
#include "pathedit/CamUI_RotateToolMove.hxx"

#include <cmath>

#include "artisan/RotateToolBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "machina/Cutter.hxx"
#include "machina/ToolPath.hxx"
#include "machina/Turning.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_RotaryMoveStart.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a rotate-tool move.
constexpr int create_rotate_tool_move_builder = 13;
constexpr int RotateToolPoolSizeClass = 8;
constexpr int RotateToolTrackingList = 1060;
// The most tracking points the page reads of one tool.
constexpr int RotateToolMostPoints = 256;
// Radians in one degree, since std::cos and std::sin take radians: 90 degrees gives about 1.5708.
constexpr double RotateToolRadians = 0.01745329251994328;
// Tool types whose tracking points are read; for another type ReadTrackingPoints answers 0 and the
// page has no records.
const int RotateToolTypes[] = {3, 4, 5, 9, 11};

bool RotateToolHasTracking(Velkor::CUTTER* tool)
{
    const int type = CUTTER_ask_type(tool);
    for (int known : RotateToolTypes)
        if (type == known)
            return true;
    return false;
}

// Each field opens on what the move holds: a move that holds nothing shows 0.
Velkor::UICOMP_toggle* RotateToolToggle(Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create("", false);
    BindShowingHeld(toggle, builder, property);
    return toggle;
}

Velkor::UICOMP_double* RotateToolValue(const char* label, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    Velkor::UICOMP_double* field = Velkor::UICOMP_doubleFactory::Create(label, 0.0, 0);
    BindShowingHeld(field, builder, property);
    return field;
}

} // namespace

void RotateToolMove::implement_init(Velkor::OM::MethodicObject* data)
{
    // Set before the early return, so that CurrentRecord answers null until a valid tracking point
    // is found.
    set_m_index(-1);
    auto* builder = MakeRotateToolBuilder(data);
    if (!builder)
        return;
    SetBuilder(builder);
    InitComponentValues();
    SetMotionTypeVisibility(false);
    set_title("Set Tool Rotation Angle");

    // The tool and the pool are both stored before ReadTrackingPoints runs, because it reads them
    // from the members and answers 0 when either is null.
    Velkor::CamBuilder::SubopRootContainer* container = MovePageMotion::MoveCommandIn(data)->GetSubopRoot();
    set_m_cutter(container ? container->GetTool() : nullptr);
    CMEM_pool_s* pool =
        CMEM_private_create_pool(RotateToolPoolSizeClass, "Private Pool for Tracking Point SubOp", __LINE__, __FILE__);
    if (!pool)
        ERROR_internal(__FILE__, __LINE__, "Out of Memory");
    set_m_pool(pool);
    set_cue("Set the Rotation Angle ");
    set_m_numTrackingPoints(ReadTrackingPoints());

    // An index beyond the tool's tracking points names no record.
    const int index = m_cutter ? builder->GetTrackingPointIndex() : -1;
    // Valid indexes run from 0 to the count less one: with 3 points, index 2 is found and index 3
    // is not. A count above 0 also means that the record array was allocated.
    const bool found = index >= 0 && index < m_numTrackingPoints;
    if (found) {
        // The move's own values replace what was read from the tool, for this record only; the
        // other records keep the tool's offsets and register.
        RotateToolTrackRecord& record = m_trackPointData[index];
        record.xOffset = builder->GetOffset(0);
        record.yOffset = builder->GetOffset(1);
        record.zOffset = builder->GetOffset(2);
        record.adjust = builder->GetAdjustRegister();
        record.angle = builder->GetAngle();
        record.xOutput = builder->GetOutputFlag(0) ? 1 : 0;
        record.yOutput = builder->GetOutputFlag(1) ? 1 : 0;
        record.zOutput = builder->GetOutputFlag(2) ? 1 : 0;
        record.adjustOutput = builder->GetOutputFlag(3) ? 1 : 0;
        set_m_index(index);
        // These stay fixed while the page is open, together with record.angle. Each new angle is
        // turned from this starting pair, so repeated edits do not add up rounding errors or turn
        // the offsets twice.
        m_referenceX = record.xOffset;
        m_referenceY = record.yOffset;
    }

    Velkor::UICOMP_double* angle = RotateToolValue("Orient Angle", builder, "angle");
    Velkor::UICOMP_toggle* adjustToggle = RotateToolToggle(builder, "adjregToggle");
    Velkor::UICOMP_integer* adjust = Velkor::UICOMP_integerFactory::Create("##04Adjust", 0);
    BindShowingHeld(adjust, builder, "adjreg");
    Velkor::UICOMP_toggle* xToggle = RotateToolToggle(builder, "xoffsetToggle");
    Velkor::UICOMP_double* x = RotateToolValue("X Offset", builder, "xoffset");
    Velkor::UICOMP_toggle* yToggle = RotateToolToggle(builder, "yoffsetToggle");
    Velkor::UICOMP_double* y = RotateToolValue("Y Offset", builder, "yoffset");
    Velkor::UICOMP_toggle* zToggle = RotateToolToggle(builder, "zoffsetToggle");
    // A turning tool's tracking points have no Z offset: the field opens on 0,
    // shown before it is bound, so the move keeps the Z offset it holds.
    Velkor::UICOMP_double* z = Velkor::UICOMP_doubleFactory::Create("Z Offset", 0.0, 0);
    if (m_turnTool)
        z->set_parent_builder(builder, "zoffset");
    else
        BindShowingHeld(z, builder, "zoffset");
    set_m_orientAngle(angle);
    set_m_adjustRegToggle(adjustToggle);
    set_m_adjustReg(adjust);
    set_m_xOffsetToggle(xToggle);
    set_m_xOffset(x);
    set_m_yOffsetToggle(yToggle);
    set_m_yOffset(y);
    set_m_zOffsetToggle(zToggle);
    set_m_zOffset(z);
    // Each row hangs under the value field of the row before it, so the order of these calls
    // follows the chain; the first row has nothing above it.
    LayRow(adjust, adjustToggle, nullptr);
    LayRow(x, xToggle, adjust);
    LayRow(y, yToggle, x);
    LayRow(z, zToggle, y);

    Velkor::UICOMP* definition[] = {angle};
    // The fields are stored before this group, so a method that finds the group set can use them
    // without testing each for null.
    set_m_moveDefGroup(MovePageSettings::MakeGroup("Move Definition", 1, definition));
    Velkor::UICOMP* output[] = {adjustToggle, adjust, xToggle, x, yToggle, y, zToggle, z};
    set_m_paramGroup(MovePageSettings::MakeGroup("Output", 8, output));
}

// Asks the journal for a builder, passing tags instead of pointers: the operation, the edited move
// and the current sub-operation, with 0 for either of the last two when there is none. The call
// returns the new builder's tag through the address of made, and any answer other than 0 gives
// null.
Velkor::CamBuilder::RotateToolMoveBuilder* RotateToolMove::MakeRotateToolBuilder(Velkor::OM::MethodicObject* data)
{
    // A root container without an operation is reported and makes nothing.
    Velkor::OPR* operation = MoveParentOperation(data, {__FILE__, __LINE__});
    if (!operation)
        return nullptr;
    Velkor::CamBuilder::SubopMoveBuilder* command = MovePageMotion::MoveCommandIn(data);
    Velkor::CamBuilder::SubopRootContainer* container = command->GetSubopRoot();
    auto* edited = dynamic_cast<Velkor::OM::Object*>(MovePageMotion::EditedMove(command));
    auto* current = dynamic_cast<Velkor::OM::Object*>(container->GetCurrentSubop());
    Velkor::OM::tag_t made = 0;
    if (Journalled("CAM.MoveCollection")
            ->Call(create_rotate_tool_move_builder,
                   {OM_ask_object_tag(operation), edited ? OM_ask_object_tag(edited) : 0,
                    current ? OM_ask_object_tag(current) : 0, &made}) != 0)
        return nullptr;
    Velkor::OM::Object* object = OM_ask_object_of_tag(made);
    auto* builder = dynamic_cast<Velkor::CamBuilder::RotateToolMoveBuilder*>(object);
    // Only an object of the wrong type is reported and deleted here; a tag that leads to no object
    // just yields null.
    if (!builder && object) {
        MovePageMotion::ReportBadObject({__FILE__, __LINE__}, "pMoveBuilder != NULL",
                                        "CamUI::RotateToolMove::implement_init() - bad MoveBuilder object!");
        // Made for the page, which does not take it: nobody else would free it.
        OM_delete_object(object);
    }
    return builder;
}

void RotateToolMove::LayRow(Velkor::UICOMP* value, Velkor::UICOMP* toggle, Velkor::UICOMP* below)
{
    SetSideBySideAttachments(value, toggle, below);
}

// The tags and records were allocated in the pool and go with it, so their pointers are cleared
// right after to keep CurrentRecord from reaching freed memory.
void RotateToolMove::implement_destroy()
{
    if (m_pool)
        CMEM_private_delete_pool(m_pool);
    set_m_pool(nullptr);
    set_m_trackingPoints(nullptr);
    set_m_trackPointData(nullptr);
    ReleaseBuilderData(this);
}

// Fills one record per entry of the tool's list, at the same index, so that the builder's tracking
// point index can select a record directly. The turn-tool flag is cleared first and set again only
// when a point that is not a solid one is met.
int RotateToolMove::ReadTrackingPoints()
{
    set_m_turnTool(false);
    if (!m_cutter || !m_pool || !RotateToolHasTracking(m_cutter))
        return 0;
    // The length of the tool's tracking-point list; each tag is read in turn below.
    const int total = PARAM_ask_tag_list(m_cutter, RotateToolTrackingList, 0, nullptr);
    // Clamps the length to what the page holds: -1 becomes 0, 12 stays 12, and 300 becomes 256,
    // leaving the points past that unread.
    const int count = total < 0 ? 0 : (total > RotateToolMostPoints ? RotateToolMostPoints : total);
    if (count == 0)
        return 0;
    auto* tags = static_cast<Velkor::OM::tag_t*>(
        CMEM_private_alloc_in_pool(m_pool, sizeof(Velkor::OM::tag_t) * static_cast<std::size_t>(count)));
    auto* records = static_cast<RotateToolTrackRecord*>(
        CMEM_private_alloc_in_pool(m_pool, sizeof(RotateToolTrackRecord) * static_cast<std::size_t>(count)));
    if (!tags || !records)
        ERROR_internal(__FILE__, __LINE__, "Out of Memory");
    for (int i = 0; i < count; ++i) {
        tags[i] = PARAM_ask_tag_vla_nth(m_cutter, RotateToolTrackingList, i);
        RotateToolTrackRecord& record = records[i];
        // Zeroed before the type check, so an entry that is not a tracking point still leaves a
        // defined record and the later indexes do not shift.
        record = RotateToolTrackRecord{};
        auto* point = dynamic_cast<Velkor::TRACKPOINT*>(OM_ask_object_of_tag(tags[i]));
        if (!point)
            continue;
        int reg = 0;
        if (TRACKPOINT_ask_adjust_register(point, &reg))
            record.adjust = reg;
        // A solid point answers each axis separately, and an axis without an answer counts as 0.
        // Other points give X and Y only, so Z stays 0, and a single one of them marks the whole
        // tool as a turning tool.
        if (auto* solid = dynamic_cast<Velkor::Cam::SolidTrackpoint*>(point)) {
            double* offsets[] = {&record.xOffset, &record.yOffset, &record.zOffset};
            for (int axis = 0; axis < 3; ++axis)
                if (!solid->AskOffset(axis, offsets[axis]))
                    *offsets[axis] = 0.0;
        } else {
            TRACKPOINT_ask_turn_offsets(point, &record.xOffset, &record.yOffset);
            set_m_turnTool(true);
        }
    }
    set_m_trackingPoints(tags);
    set_m_trackPointData(records);
    return count;
}

// Checks the index on each call, so callers need only test for null; null means no records, no
// tracking point chosen, or an index out of range.
RotateToolTrackRecord* RotateToolMove::CurrentRecord() const
{
    if (!m_trackPointData || m_index < 0 || m_index >= m_numTrackingPoints)
        return nullptr;
    return &m_trackPointData[m_index];
}

// The two extra items are the definition and output groups, which ask_dialog_items fills under the
// same condition.
int RotateToolMove::ask_num_dialog_items() { return Move::ask_num_dialog_items() + (m_moveDefGroup ? 2 : 0); }

void RotateToolMove::ask_dialog_items(MT_item_s* items)
{
    Move::ask_dialog_items(items);
    if (!m_moveDefGroup)
        return;
    // The base items come first and the page's groups follow: with 3 base items, the groups take
    // slots 3 and 4.
    const int motion = Move::ask_num_dialog_items();
    FillSingleChildItem(items + motion, m_moveDefGroup);
    FillSingleChildItem(items + motion + 1, m_paramGroup);
    m_paramGroup->set_expanded(true);
    // The Z field has no tracking point value behind it for a turning tool, so it is shown but
    // cannot be edited.
    if (m_turnTool)
        m_zOffset->set_sensitivity(false);
    // Without a tool there is nothing to turn, so both the angle and the whole output group are
    // disabled.
    if (!m_cutter) {
        m_orientAngle->set_sensitivity(false);
        m_paramGroup->set_sensitivity(false);
    }
}

// Handles one event per call: the angle is tested first, then the output fields in a chain. An
// output event counts as handled even when there is no record to copy it to.
Velkor::OM::UpdateResult RotateToolMove::update()
{
    const Velkor::OM::UpdateResult result = Move::update();
    if (!m_moveDefGroup)
        return result;
    RotateToolTrackRecord* record = CurrentRecord();
    if (m_orientAngle->ask_event()) {
        const double angle = m_orientAngle->ask_value();
        // The turn is the difference from the starting angle, and a positive one goes clockwise.
        // Starting at 30 degrees with offsets (10, 0), an angle of 120 gives a turn of 90 degrees
        // and offsets of about (0, -10). Without a record the references are 0, so both offsets
        // become 0.
        const double turn = (angle - (record ? record->angle : 0.0)) * RotateToolRadians;
        m_xOffset->set_value(m_referenceX * std::cos(turn) + m_referenceY * std::sin(turn));
        m_yOffset->set_value(m_referenceY * std::cos(turn) - m_referenceX * std::sin(turn));
        // Z and the adjust register do not depend on the angle, so they are shown again as the
        // record holds them.
        if (record) {
            m_zOffset->set_value(record->zOffset);
            m_adjustReg->set_value(record->adjust);
        }
        return Velkor::OM::UpdateHandled;
    }
    if (m_adjustRegToggle->ask_event()) {
        if (record)
            record->adjustOutput = m_adjustRegToggle->ask_value() ? 1 : 0;
    } else if (m_adjustReg->ask_event()) {
        if (record)
            record->adjust = m_adjustReg->ask_value();
    } else if (m_xOffsetToggle->ask_event()) {
        if (record)
            record->xOutput = m_xOffsetToggle->ask_value() ? 1 : 0;
    } else if (m_xOffset->ask_event()) {
        if (record)
            record->xOffset = m_xOffset->ask_value();
    } else if (m_yOffsetToggle->ask_event()) {
        if (record)
            record->yOutput = m_yOffsetToggle->ask_value() ? 1 : 0;
    } else if (m_yOffset->ask_event()) {
        if (record)
            record->yOffset = m_yOffset->ask_value();
    } else if (m_zOffsetToggle->ask_event()) {
        if (record)
            record->zOutput = m_zOffsetToggle->ask_value() ? 1 : 0;
    } else if (m_zOffset->ask_event()) {
        if (record)
            record->zOffset = m_zOffset->ask_value();
    } else {
        // No field of this page had an event, so the base page's answer is passed on.
        return result;
    }
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
