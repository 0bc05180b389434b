/*
 * Adds an end point, a direction handle and a drawn offset ring to the start-tool page. After the
 * base class has handled a start change, UpdateStartFrame renews the ring, finds where the start
 * meets it, and moves the handle and the tool there. Turning the handle sends the new direction to
 * the builder and computes the ring for it. The page owns the ring in m_offsetSection: it is
 * deleted before it is replaced, when the page hides and when the page is destroyed, and a display
 * refresh callback draws it in between.
 */
#include "pathedit/CamUI_FollowPartMove.hxx"

#include "artisan/FollowMoveBuilders.hxx"
#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Direction.hxx"
#include "frameset/RegionListPreviewPlanes.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/Navigation.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move that follows an offset of the part.
constexpr int FollowPartCollection = 26;
// "CAM.FollowPartMoveBuilder": the direction along the offset.
constexpr int FollowPartSetDirection = 4;
// The handle knows only a reversed flag, so update() turns false into 1 and true into 2 before it
// calls the builder.
constexpr int FollowPartForward = 1;
constexpr int FollowPartReversed = 2;
// Both colours go through COLOR_ask_closest_color_in_displayed_part before use, so the shade seen
// depends on the displayed part.
constexpr int FollowPartRingColour = 127;
constexpr int FollowPartCandidateColour = 148;
// "Builder": destroys a builder.
constexpr int FollowPartDestroyBuilder = 2;

Velkor::CamBuilder::FollowPartMoveBuilder* FollowPartBuilderOf(CustomizedMove* page)
{
    return dynamic_cast<Velkor::CamBuilder::FollowPartMoveBuilder*>(page->GetBuilder());
}

} // namespace

Velkor::CamBuilder::FollowGeometryMoveBuilder* FollowPartMove::CreateBuilder(Velkor::OM::MethodicObject* dataObject)
{
    // A null answer makes implement_init stop before any block is made.
    return MakeFollowBuilder<Velkor::CamBuilder::FollowPartMoveBuilder>(dataObject, FollowPartCollection);
}

void FollowPartMove::CreateComponents(Velkor::OM::MethodicObject* dataObject)
{
    // The base widgets come first, because the code after them needs m_startPoint, m_startGroup
    // and m_definitionGroup. The title set there is replaced afterwards.
    FollowGeometryMove::CreateComponents(dataObject);
    ImplementCreateComponents(dataObject);
}

void FollowPartMove::ImplementCreateComponents(Velkor::OM::MethodicObject* dataObject)
{
    set_title("Follow Part Offset");
    Velkor::CamBuilder::FollowPartMoveBuilder* builder = FollowPartBuilderOf(this);
    // On this way out m_moveDirection stays unset, and update(), UpdateStartFrame, focus_notify
    // and set_visibility test it before they do the work of this page.
    if (!builder || !m_startPoint) {
        ReportNoBuilder(__LINE__,
                        "FollowPartMove::ImplementCreateComponents() called when no associated builder is created");
        return;
    }
    set_m_endPoint(MakePointBlock("End Point", builder->GetEndPoint(), builder, "EndPoint"));
    // The handle shows a direction only once a start frame is found.
    Velkor::UICOMP_direction* direction = Velkor::UICOMP_directionFactory::Create("", true);
    const double origin[3] = {0.0, 0.0, 0.0};
    const double along[3] = {1.0, 0.0, 0.0};
    direction->set_origin(origin);
    direction->set_direction(along);
    direction->SetReverseAction("Reverse Path", "Reverse Path");
    // Taken from the builder so that handle and builder agree from the start; update() compares
    // the two to tell whether the user changed the direction.
    direction->set_reversed(builder->GetDirection() == FollowPartReversed);
    // The handle stays insensitive until UpdateStartFrame finds a ring; until then the origin and
    // X axis set above say nothing about the path.
    direction->set_sensitivity(false);
    set_m_moveDirection(direction);
    Velkor::UICOMP* end[] = {m_endPoint};
    set_m_endGroup(Velkor::UICOMP_groupFactory::Create("End", 1, end));
    Velkor::UICOMP* definition[] = {m_startGroup, m_endGroup, m_moveDirection};
    // The base class already answers with this group in GetComponents, so the end point and the
    // handle need no item code of their own.
    m_definitionGroup->set_members(3, definition);
    Initialize(dataObject);
    set_m_registerRefreshCB(false);
    // The callback receives this page as its data, so it must be unregistered before the page
    // goes. The flag tells implement_destroy whether there is a registration to undo.
    DSS_REFRSH_register_callback(&FollowPartMove::DrawOffsetSection, this);
    set_m_registerRefreshCB(true);
}

namespace {

// The manual-move builder Initialize asks goes back to the host even when a host call raises.
struct FollowPartManualBuilder {
    // May be null, in which case the destructor makes no call. Otherwise the builder is destroyed
    // on each way out of Initialize, the early return without position data included.
    Velkor::CamBuilder::MoveBuilder* builder;
    ~FollowPartManualBuilder()
    {
        if (builder)
            static_cast<void>(Velkor::JAM::ClassInitializer::GetUnjournalledInterface(BuilderInterface)
                                  ->Call(FollowPartDestroyBuilder, {OM_ask_object_tag(builder)}));
    }
};

} // namespace

// Follows a chain from the data object to the move builder, its container, the current manual move
// and a temporary builder on that move. Any link that is missing ends the method with the start
// blocks as they were.
void FollowPartMove::Initialize(Velkor::OM::MethodicObject* dataObject)
{
    if (!dataObject) {
        if (MACH__checking_level > 0) {
            ERROR_assertion_failed(__FILE__, __LINE__, "pComponent != NULL");
            ERROR_lprintf("%s\n", "FollowPartMove::Initialize() called with invalid input.");
        }
        return;
    }
    Velkor::CamBuilder::SubopMoveBuilder* command = GetSubopMoveBuilder(dataObject);
    Velkor::CamBuilder::SubopRootContainer* container = command ? command->GetSubopRoot() : nullptr;
    // Only a new move starts where the move before it left the tool.
    if (!container || MovePageMotion::EditedMove(command))
        return;
    auto* previous = dynamic_cast<Velkor::Cam::ManualMove*>(container->GetCurrentSubop());
    Velkor::OPR* operation = container->GetOperation();
    if (!previous || !operation)
        return;
    const FollowPartManualBuilder manual{
        Velkor::CamBuilder::MoveBuilderFactory::MakeManualMoveBuilder(operation, previous)};
    // A manual move need not be a rotary-point one; for another kind, or for a null builder, the
    // cast gives null and the start stays unchanged.
    auto* rotary = dynamic_cast<Velkor::CamBuilder::RotaryPointMoveBuilder*>(manual.builder);
    Velkor::CamBuilder::ToolPositioningBuilder* positioning = rotary ? rotary->GetToolPositioningBuilder() : nullptr;
    if (!positioning || !positioning->HasPositionData())
        return;
    double point[3];
    double vector[3];
    rotary->GetPoint(point);
    rotary->GetVector(vector);
    const Velkor::Point3 at{point[0], point[1], point[2]};
    // Only the blocks are filled here. The ring and the start frame follow when the page is shown
    // or a start event calls UpdateStartFrame.
    SetBlockPoint(m_startPoint, at);
    PlaceAxisBlock(m_startToolAxis, at, {vector[0], vector[1], vector[2]});
}

void FollowPartMove::implement_destroy()
{
    // The callback goes first, so that the refresh below cannot call back into a page that is
    // being destroyed.
    if (m_registerRefreshCB) {
        DSS_REFRSH_unregister_callback(&FollowPartMove::DrawOffsetSection, this);
        set_m_registerRefreshCB(false);
    }
    DeleteOffsetSection();
    DSS_REFRSH_refresh_display();
}

// Runs on a display refresh, so changing m_offsetSection and then refreshing is how the page shows
// or clears its ring.
void FollowPartMove::DrawOffsetSection(void* page)
{
    auto* self = static_cast<FollowPartMove*>(page);
    if (self->m_offsetSection)
        CHAIN_display_all_chains(self->m_offsetSection,
                                 COLOR_ask_closest_color_in_displayed_part(FollowPartRingColour));
}

void FollowPartMove::DeleteOffsetSection()
{
    if (!m_offsetSection)
        return;
    RING_delete(m_offsetSection);
    // Null stands for no ring in the draw callback, ComputeStartFrame and focus_notify, and it
    // makes a second delete harmless.
    set_m_offsetSection(nullptr);
}

void FollowPartMove::RefreshOffsetSection()
{
    // The old ring goes even when no new one can be made, so a start that lost its point or axis
    // leaves no outdated ring on the display.
    DeleteOffsetSection();
    Velkor::CamBuilder::FollowPartMoveBuilder* builder = FollowPartBuilderOf(this);
    Velkor::Point3 point;
    Velkor::Vector3 axis;
    if (builder && AskBlockPoint(m_startPoint, &point) && AskBlockAxis(m_startToolAxis, &axis))
        set_m_offsetSection(builder->GetOffsetSection());
    DSS_REFRSH_refresh_display();
}

FollowPartMove::StartFrame FollowPartMove::ComputeStartFrame()
{
    StartFrame frame;
    if (!m_offsetSection || RING_ask_count(m_offsetSection) == 0)
        return frame;
    // Set before the evaluator is asked: a return from here on means a ring without a computed
    // point, which UpdateStartFrame treats differently from having no ring.
    frame.found = true;
    Velkor::CamBuilder::FollowPartMoveBuilder* builder = FollowPartBuilderOf(this);
    Velkor::CamBuilder::FollowPartOffsetEvaluator* evaluator = builder ? builder->GetOffsetEvaluator() : nullptr;
    Velkor::Point3 start;
    if (!evaluator || !AskBlockPoint(m_startPoint, &start))
        return frame;
    // The stand-in's rings are single chains: the ring is its own first sub-ring.
    const double from[3] = {start.x, start.y, start.z};
    std::vector<std::array<double, 3>> points;
    std::vector<std::array<double, 3>> directions;
    // The two lists are read in parallel, so unequal lengths count as a failure, and back() below
    // needs at least one element.
    if (!evaluator->AskPointsAlong(m_offsetSection, from, points, directions) || points.empty() ||
        directions.size() != points.size())
        return frame;
    DrawStartFrameCandidates(points);
    frame.hasPoint = true;
    // The last candidate wins: of three points, points[2] and directions[2] make the frame.
    frame.point = {points.back()[0], points.back()[1], points.back()[2]};
    frame.direction = {directions.back()[0], directions.back()[1], directions.back()[2]};
    return frame;
}

// With checking on, a developer sees every candidate on the offset.
void FollowPartMove::DrawStartFrameCandidates(const std::vector<std::array<double, 3>>& points)
{
    if (MACH__checking_level < 1 || RDEBUG_ask_flag("cam_gmc_tool_position", 1) != 1)
        return;
    for (const auto& point : points)
        CHAIN_display_point(m_offsetSection, point[0], point[1], -1,
                            COLOR_ask_closest_color_in_displayed_part(FollowPartCandidateColour), 96);
}

// Pass `refresh` as false only when the ring held now is the right one, as after update() has
// computed it for a new direction. True deletes it and asks the builder for another.
void FollowPartMove::UpdateStartFrame(bool refresh)
{
    if (!m_moveDirection)
        return;
    if (refresh)
        RefreshOffsetSection();
    const StartFrame frame = ComputeStartFrame();
    // A frame found without a point keeps the handle and the tool as they are.
    if (frame.found && !frame.hasPoint)
        return;
    m_moveDirection->set_sensitivity(frame.found);
    if (!frame.found)
        return;
    const double origin[3] = {frame.point.x, frame.point.y, frame.point.z};
    const double along[3] = {frame.direction.x, frame.direction.y, frame.direction.z};
    m_moveDirection->set_origin(origin);
    m_moveDirection->set_direction(along);
    if (m_startToolDisplayDynamic) {
        // The tool keeps its own axis and takes only the position and the path direction from the
        // frame. The start point block is not rewritten.
        const Velkor::Vector3 axis = DisplayAxis(m_startToolDisplayDynamic);
        PlaceToolDisplay(m_startToolDisplayDynamic, &frame.point, &axis, &frame.direction);
    }
}

void FollowPartMove::OnStartPointChanged(Velkor::OM::UpdateResult& result)
{
    // The base handler must run first, as it brings the axis block into line with the new point
    // and the ring is made only if both blocks hold values. The frame is updated even when that
    // handler returned early, so a cleared point also removes the ring.
    FollowGeometryMove::OnStartPointChanged(result);
    UpdateStartFrame(true);
}

void FollowPartMove::OnStartToolAxisChanged(Velkor::OM::UpdateResult& result)
{
    FollowGeometryMove::OnStartToolAxisChanged(result);
    UpdateStartFrame(true);
}

void FollowPartMove::OnStartToolDisplayMoved(Velkor::OM::UpdateResult& result)
{
    FollowGeometryMove::OnStartToolDisplayMoved(result);
    // The tool may move once more here, from where the drag left it to the frame's point on the
    // ring.
    UpdateStartFrame(true);
}

Velkor::OM::UpdateResult FollowPartMove::update()
{
    // This calls the handlers above for start events, so the ring and the frame are already
    // renewed when it returns.
    const Velkor::OM::UpdateResult result = FollowGeometryMove::update();
    if (!m_moveDirection)
        return result;
    if (m_endPoint->ask_event())
        return Velkor::OM::UpdateHandled;
    if (!m_moveDirection->ask_event())
        return result;
    Velkor::CamBuilder::FollowPartMoveBuilder* builder = FollowPartBuilderOf(this);
    const bool reversed = m_moveDirection->ask_reversed();
    // Nothing to do when handle and builder agree. With direction 2 and a reversed handle both
    // sides are true; with direction 1 and a reversed handle they differ, and the change goes on
    // to the builder.
    if ((builder->GetDirection() == FollowPartReversed) == reversed)
        return Velkor::OM::UpdateHandled;
    const int direction = reversed ? FollowPartReversed : FollowPartForward;
    // A builder that refused the direction keeps the handle where it stood.
    if (!AcceptedOrReported(this, Journalled("CAM.FollowPartMoveBuilder")
                                      ->Call(FollowPartSetDirection, {OM_ask_object_tag(builder), direction}))) {
        // Takes back the user's turn in both places: the vector is negated, so {0, 1, 0} becomes
        // {0, -1, 0}, and the flag returns to the value that matches the builder.
        double along[3];
        m_moveDirection->ask_direction(along);
        const double back[3] = {-along[0], -along[1], -along[2]};
        m_moveDirection->set_direction(back);
        m_moveDirection->set_reversed(!reversed);
        return Velkor::OM::UpdateHandled;
    }
    // This ring comes from the evaluator for the new direction, not from GetOffsetSection(), so
    // UpdateStartFrame(false) must follow or the ring would be replaced. Without an evaluator no
    // ring is left and the handle turns insensitive.
    DeleteOffsetSection();
    if (Velkor::CamBuilder::FollowPartOffsetEvaluator* evaluator = builder->GetOffsetEvaluator())
        set_m_offsetSection(evaluator->ComputeRing(direction));
    UpdateStartFrame(false);
    return Velkor::OM::UpdateHandled;
}

void FollowPartMove::focus_notify(Velkor::OM::Object* child, bool gained)
{
    FollowGeometryMove::focus_notify(child, gained);
    if (!gained || !m_moveDirection || !child || (child != m_startPoint && child != m_startToolAxis) ||
        !BothSet(m_startPoint, m_startToolAxis))
        return;
    // A ring that is already there is used again. The machine is positioned after this call
    // because the frame may move the tool.
    UpdateStartFrame(m_offsetSection == nullptr);
    PositionMachineAtTool(m_startToolDisplayDynamic);
}

void FollowPartMove::set_visibility(bool visible)
{
    FollowGeometryMove::set_visibility(visible);
    if (!m_moveDirection)
        return;
    if (visible) {
        // Makes the ring anew and refreshes the display itself, so the refresh at the end is
        // needed only for hiding.
        UpdateStartFrame(true);
        return;
    }
    // The callback stays registered while the page is hidden, so a ring left here would still be
    // drawn at the next refresh.
    DeleteOffsetSection();
    DSS_REFRSH_refresh_display();
}

} // namespace Velkor::CamUI
