/*
 * Drives a page on which the user gives an end point and a tool axis and sees the tool where the
 * move would leave it. Input comes from the widgets or from dragging the displayed tool; update
 * turns it into builder changes, then redraws the tool and positions the machine. The order
 * matters, because the redraw asks the tool positioning builder for a solution and that builder
 * must already know the new point and vector. An offset from a face takes precedence over the
 * machine's solution. A null m_point means the page started without a builder, and the page's own
 * handling is then skipped.
 */
#include "pathedit/CamUI_RotaryPointMove.hxx"

#include <cmath>

#include "artisan/FollowMoveBuilders.hxx"
#include "artisan/MovePageBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "numera/Tolerance.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_OffsetData.hxx"
#include "pathedit/CamUI_RotaryMoveStart.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"
#include "pathedit/CamUI_ToolPositioning.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move to a rotary point.
constexpr int create_rotary_point_move_builder = 8;
constexpr int RotaryPointSmartUpdate = 2;

// Compares the magnitude, so a small negative distance counts as zero too.
bool RotaryPointOffsetIsZero(Velkor::CamBuilder::OffsetDataBuilder* offset)
{
    return std::fabs(offset->GetOffsetDistance()) <= EQ_ask_number_tolerance();
}

} // namespace

void RotaryPointMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartRotaryMovePage<Velkor::CamBuilder::RotaryPointMoveBuilder>(
        this, data, create_rotary_point_move_builder, "Rotary Move To Point", {__FILE__, __LINE__});
    if (!builder)
        return;

    Velkor::UICOMP_point* point =
        Velkor::UICOMP_pointFactory::Create("End Point", builder->GetPoint(), RotaryPointSmartUpdate, false);
    point->set_parent_builder(builder, "point");
    set_m_point(point);
    // The offset and positioning blocks exist only when the builder has their sub-builders, so
    // every later use of them tests for null.
    if (Velkor::CamBuilder::OffsetDataBuilder* offset = builder->GetOffsetDataBuilder())
        set_m_offsetData(OffsetDataFactory::Create(offset));
    Velkor::UICOMP_vector* vector =
        Velkor::UICOMP_vectorFactory::Create("Tool Axis Vector", builder->GetToolAxis(), RotaryPointSmartUpdate);
    vector->set_parent_builder(builder, "vector");
    set_m_vector(vector);
    if (Velkor::CamBuilder::ToolPositioningBuilder* positioning = builder->GetToolPositioningBuilder())
        set_m_toolPositioning(ToolPositioningFactory::Create(positioning));
    // Optional blocks keep their slot even when null, so the count passed on stays 4.
    Velkor::UICOMP* definition[] = {m_point, m_offsetData, m_vector, m_toolPositioning};
    set_m_definitionGroup(MovePageSettings::MakeGroup("Move Definition", 4, definition));

    const MovePageSettings::Settings settings = MovePageSettings::Make(builder->GetRoundPointBuilder());
    set_m_roundPoint(settings.rounding);
    set_m_settingsGroup(settings.group);

    // Comes after the point and vector widgets are set, as the display is made from both.
    // UpdateToolDisplay then places it if the builder already held a point.
    set_m_toolDisplayDynamic(InitToolDisplay(data, m_point, m_vector));
    UpdateToolDisplay();
}

void RotaryPointMove::implement_destroy() { ReleaseBuilderData(this); }

// Must agree with GetComponents on which item codes belong to this page. A code of one of its two
// groups counts 1, or 0 when that group is absent; other codes go to the base class.
int RotaryPointMove::GetComponentCount(int itemCode)
{
    Velkor::UICOMP* group = nullptr;
    if (m_definitionGroup && MovePageSettings::GroupOfItem(itemCode, m_definitionGroup, m_settingsGroup, &group))
        return group ? 1 : 0;
    return CustomizedMove::GetComponentCount(itemCode);
}

void RotaryPointMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    Velkor::UICOMP* group = nullptr;
    if (m_definitionGroup && MovePageSettings::GroupOfItem(itemCode, m_definitionGroup, m_settingsGroup, &group))
        AnswerComponents({group}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

// Returns false with `at` untouched when there is nothing to offset. Otherwise `at` is shifted:
// (10, 0, 5) with direction (0, 0, 1) and distance 2 becomes (10, 0, 7), and the result is true. A
// distance within the tolerance is still added but gives false, so the caller goes on to ask for
// the machine's solution.
bool RotaryPointMove::ApplyOffset(double at[3])
{
    Velkor::CamBuilder::OffsetDataBuilder* offset = m_offsetData ? m_offsetData->GetOffsetBuilder() : nullptr;
    double along[3] = {0.0, 0.0, 0.0};
    // Only a smart point made on a surface is offset, along the direction the offset block stored.
    const Velkor::OM::tag_t point = m_point->ask_point_tag();
    if (!offset || !SO_is_so(point) || !IsA(SO_ask_parms(point), Velkor::POINT_on_surface_parmsClassId) ||
        !offset->AskOffsetDirection(along))
        return false;
    const double distance = offset->GetOffsetDistance();
    for (int i = 0; i < 3; ++i)
        at[i] += distance * along[i];
    return std::fabs(distance) > EQ_ask_number_tolerance();
}

void RotaryPointMove::UpdateToolDisplay()
{
    if (!m_point || m_point->ask_point_tag() == 0)
        return;
    double at[3];
    m_point->ask_point(at);
    // The axis is the user's vector if set, else the one the display has now, else +Z.
    double axis[3] = {0.0, 0.0, 1.0};
    if (m_vector->ask_direction_tag() != 0)
        m_vector->ask_direction(axis);
    else if (m_toolDisplayDynamic)
        m_toolDisplayDynamic->GetToolAxis(axis);
    Velkor::CamBuilder::ToolPositioningBuilder* positioning =
        m_toolPositioning ? m_toolPositioning->GetToolPositioningBuilder() : nullptr;
    // ApplyOffset runs first and may change `at`; a true result skips the positioning builder, so
    // an offset point is never replaced by a solution.
    if (!ApplyOffset(at) && positioning) {
        // Without a move before it the tool starts at the point itself.
        Velkor::Point3 start{at[0], at[1], at[2]};
        GetInitialPosition(&start);
        const double initial[3] = {start.x, start.y, start.z};
        double position[3];
        // On failure `at` keeps the end point, and the tool is shown there.
        if (positioning->GetToolPosition(initial, at, position))
            for (int i = 0; i < 3; ++i)
                at[i] = position[i];
    }
    const Velkor::Point3 point{at[0], at[1], at[2]};
    const Velkor::Vector3 toolAxis{axis[0], axis[1], axis[2]};
    PlaceToolDisplay(m_toolDisplayDynamic, &point, &toolAxis, nullptr);
}

// Copies the display's origin and axis into the point and vector widgets. update calls it before
// TellToolPositioning, which reads those widgets. The caller has checked that the display exists.
void RotaryPointMove::TakeDraggedTool()
{
    double origin[3] = {0.0, 0.0, 0.0};
    double axis[3] = {0.0, 0.0, 1.0};
    m_toolDisplayDynamic->GetManipulatorOrigin(origin);
    m_toolDisplayDynamic->GetToolAxis(axis);
    m_point->set_point(origin);
    m_vector->set_direction_tag(DIRECTION_create(origin, axis));
    if (!m_offsetData)
        return;
    m_offsetData->SetComponentVisibility(true);
    // A dragged tool is where the user wants it: no offset from a face any more.
    Velkor::CamBuilder::OffsetDataBuilder* offset = m_offsetData->GetOffsetBuilder();
    offset->SetPoint(0);
    offset->ClearOffsetDirection();
}

// Passes on only what changed. Each change sets the solution index back to 0, since an index
// chosen for the old point or vector need not fit the new one.
void RotaryPointMove::TellToolPositioning(bool newPoint, bool newVector)
{
    Velkor::CamBuilder::ToolPositioningBuilder* positioning =
        m_toolPositioning ? m_toolPositioning->GetToolPositioningBuilder() : nullptr;
    if (!positioning)
        return;
    if (newPoint) {
        positioning->SetPoint(m_point->ask_point_tag());
        positioning->SetSolutionIndex(0);
    }
    if (newVector && m_vector->ask_direction_tag() != 0) {
        double axis[3];
        m_vector->ask_direction(axis);
        positioning->SetVector(axis);
        positioning->SetSolutionIndex(0);
    }
    Velkor::CamBuilder::OffsetDataBuilder* offset = m_offsetData ? m_offsetData->GetOffsetBuilder() : nullptr;
    // Alternate solutions are offered only without an effective offset, matching
    // UpdateToolDisplay, which ignores the solution when the point is offset.
    m_toolPositioning->SetAlternateSensitivity(!offset || RotaryPointOffsetIsZero(offset));
}

Velkor::OM::UpdateResult RotaryPointMove::update()
{
    Velkor::OM::UpdateResult result = CustomizedMove::update();
    if (!m_point)
        return result;
    bool fired = false;
    bool newPoint = false;
    bool newVector = false;
    // One source is handled per call, the point first. A point event without a picked point sets
    // no flag, and the other widgets are not asked in that call.
    if (m_point->ask_event()) {
        const Velkor::OM::tag_t picked = m_point->ask_point_tag();
        if (picked != 0) {
            Velkor::CamBuilder::OffsetDataBuilder* offset = m_offsetData ? m_offsetData->GetOffsetBuilder() : nullptr;
            if (offset) {
                offset->SetPoint(picked);
                m_offsetData->SetComponentVisibility(true);
            }
            fired = newPoint = true;
        }
    } else if (m_vector->ask_event()) {
        fired = newVector = true;
    } else if (m_toolDisplayDynamic && m_toolDisplayDynamic->ask_event() && !IsCommandStepActive()) {
        TakeDraggedTool();
        fired = newPoint = newVector = true;
    } else if ((m_toolPositioning && m_toolPositioning->ask_event()) || (m_offsetData && m_offsetData->ask_event())) {
        fired = true;
    }
    if (fired) {
        TellToolPositioning(newPoint, newVector);
        result = Velkor::OM::UpdateHandled;
    }
    // Also runs when only the base class handled something, so the display follows changes made
    // there.
    if (result == Velkor::OM::UpdateHandled) {
        UpdateToolDisplay();
        PositionMachineAtTool(m_toolDisplayDynamic);
    }
    return result;
}

void RotaryPointMove::set_visibility(bool visible)
{
    CustomizedMove::set_visibility(visible);
    // The vector is read only after m_point proves non-null, since both widgets are created in the
    // same start step.
    const bool bothSet = m_point && m_point->ask_point_tag() != 0 && m_vector->ask_direction_tag() != 0;
    ShowToolDisplay(m_toolDisplayDynamic, visible, bothSet);
}

} // namespace Velkor::CamUI
