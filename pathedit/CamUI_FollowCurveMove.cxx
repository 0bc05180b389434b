/*
 * Runs the page on which a tool move follows a chain of curves, keeping point blocks, axis blocks,
 * tool displays and the machine position in step. The base class supplies the start widgets, and
 * this class adds the section and the end widgets. A new section goes to the builder first, and
 * only if it is accepted does PlaceAtChainEnds move both tools. Edits of the end point, the end
 * axis or the dragged tool each update the other end widgets. ReferenceDirection asks the builder
 * how the chain runs at a point, which orients the displays.
 */
#include "pathedit/CamUI_FollowCurveMove.hxx"

#include <algorithm>
#include <vector>

#include "artisan/FollowMoveBuilders.hxx"
#include "blocks/Section.hxx"
#include "blocks/SectionLoops.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move that follows curves.
constexpr int FollowCurveCollection = 25;
// "CAM.FollowCurveMoveBuilder": the section the move follows changed.
constexpr int FollowCurveSectionChanged = 2;

Velkor::CamBuilder::FollowCurveMoveBuilder* FollowCurveBuilderOf(CustomizedMove* page)
{
    return dynamic_cast<Velkor::CamBuilder::FollowCurveMoveBuilder*>(page->GetBuilder());
}

// The loop of the section's first output curve; null without one.
Velkor::SC_loop* FollowCurveLoopOf(Velkor::UICOMP_section* block)
{
    Velkor::SC_section* section = block ? block->AskSection() : nullptr;
    if (!section || section->IsEmpty())
        return nullptr;
    // front() is valid because an empty section has already been answered with null.
    return section->AskLoopOfOutputCurve(section->AskCurves().front());
}

} // namespace

Velkor::CamBuilder::FollowGeometryMoveBuilder* FollowCurveMove::CreateBuilder(Velkor::OM::MethodicObject* dataObject)
{
    return MakeFollowBuilder<Velkor::CamBuilder::FollowCurveMoveBuilder>(dataObject, FollowCurveCollection);
}

// The base goes first: it is expected to have made the start blocks and the definition group that
// the second step builds on.
void FollowCurveMove::CreateComponents(Velkor::OM::MethodicObject* dataObject)
{
    FollowGeometryMove::CreateComponents(dataObject);
    ImplementCreateComponents(dataObject);
}

void FollowCurveMove::ImplementCreateComponents(Velkor::OM::MethodicObject* dataObject)
{
    set_title("Follow Curve/Edge");
    Velkor::CamBuilder::FollowCurveMoveBuilder* builder = FollowCurveBuilderOf(this);
    // Both a builder of the right class and the base's start point are needed. Without them the
    // page reports the problem and gets no section or end widgets, which is why update() and
    // focus_notify() test m_geometry.
    if (!builder || !m_startPoint) {
        ReportNoBuilder(__LINE__, "FollowCurveMove::CreateComponents() called when no associated builder is created");
        return;
    }
    Velkor::SC_section* section = builder->GetGeometry();
    set_m_geometry(Velkor::UICOMP_sectionFactory::Create(section));
    m_geometry->set_parent_builder(builder, "Geometry");
    if (section && section->AllowsInterPart())
        section->SetInterPart(true);
    set_m_endPoint(MakePointBlock("End Point", builder->GetEndPoint(), builder, "EndPoint"));
    set_m_endToolAxis(MakeAxisBlock("Specify End Tool Axis", builder->GetEndToolAxis(), builder, "EndToolAxis"));
    set_m_endToolDisplayDynamic(InitToolDisplay(dataObject, m_endPoint, m_endToolAxis));
    Velkor::UICOMP* end[] = {m_endPoint, m_endToolAxis};
    set_m_endGroup(Velkor::UICOMP_groupFactory::Create("End", 2, end));
    Velkor::UICOMP* definition[] = {m_geometry, m_startGroup, m_endGroup};
    // Replaces the group's members, so the start group has to be listed again beside the new
    // section and end group.
    m_definitionGroup->set_members(3, definition);
    OrientDisplay(m_startToolDisplayDynamic, m_startPoint, m_startToolAxis, false);
    OrientDisplay(m_endToolDisplayDynamic, m_endPoint, m_endToolAxis, true);
}

void FollowCurveMove::OrientDisplay(ToolDisplayDynamic* display, Velkor::UICOMP_point* pointBlock,
                                    Velkor::UICOMP_vector* axisBlock, bool atEnd)
{
    Velkor::Point3 point;
    Velkor::Vector3 axis;
    // Until point and axis are both set the display is left alone.
    if (!AskBlockPoint(pointBlock, &point) || !AskBlockAxis(axisBlock, &axis))
        return;
    const Velkor::Vector3 reference = ReferenceDirection(point, atEnd);
    PlaceToolDisplay(display, &point, &axis, &reference);
}

Velkor::Vector3 FollowCurveMove::ReferenceDirection(const Velkor::Point3& point, bool atEnd)
{
    Velkor::CamBuilder::FollowCurveMoveBuilder* builder = FollowCurveBuilderOf(this);
    Velkor::SC_loop* loop = builder ? FollowCurveLoopOf(m_geometry) : nullptr;
    if (!loop)
        return {};
    std::vector<Velkor::OM::tag_t> curves = loop->AskCurves();
    // The builder gets the curves in the order they are met from the chosen end: A, B, C from the
    // start becomes C, B, A from the end.
    if (atEnd)
        std::reverse(curves.begin(), curves.end());
    const double at[3] = {point.x, point.y, point.z};
    double direction[3] = {0.0, 0.0, 0.0};
    builder->GetReferenceDirection(curves, at, direction);
    return {direction[0], direction[1], direction[2]};
}

void FollowCurveMove::PlaceAtChainEnds()
{
    Velkor::SC_loop* loop = FollowCurveLoopOf(m_geometry);
    double start[3];
    double end[3];
    double startDirection[3];
    double endDirection[3];
    // All four values are fetched before a widget is touched, so a chain without ends or
    // directions leaves both tools where they were.
    if (!loop || !loop->AskEndPoints(start, end) || !loop->AskStartAndEndDirections(startDirection, endDirection))
        return;
    const Velkor::Point3 startPoint{start[0], start[1], start[2]};
    const Velkor::Vector3 startAxis = DisplayAxis(m_startToolDisplayDynamic);
    const Velkor::Vector3 startReference{startDirection[0], startDirection[1], startDirection[2]};
    SetBlockPoint(m_startPoint, startPoint);
    PlaceAxisBlock(m_startToolAxis, startPoint, startAxis);
    PlaceToolDisplay(m_startToolDisplayDynamic, &startPoint, &startAxis, &startReference);

    const Velkor::Point3 endPoint{end[0], end[1], end[2]};
    Velkor::Vector3 endAxis;
    // An end axis that is already set is kept. Otherwise the end takes the start tool's axis, so
    // both tools begin parallel.
    if (!AskBlockAxis(m_endToolAxis, &endAxis))
        endAxis = startAxis;
    const Velkor::Vector3 endReference{endDirection[0], endDirection[1], endDirection[2]};
    SetBlockPoint(m_endPoint, endPoint);
    PlaceAxisBlock(m_endToolAxis, endPoint, endAxis);
    PlaceToolDisplay(m_endToolDisplayDynamic, &endPoint, &endAxis, &endReference);
}

void FollowCurveMove::set_visibility(bool visible)
{
    FollowGeometryMove::set_visibility(visible);
    // The end display follows the page's visibility, and whether both its point and its axis are
    // set is passed along. The base call does not know the end widgets.
    ShowToolDisplay(m_endToolDisplayDynamic, visible, BothSet(m_endPoint, m_endToolAxis));
}

void FollowCurveMove::focus_notify(Velkor::OM::Object* child, bool gained)
{
    FollowGeometryMove::focus_notify(child, gained);
    if (!gained || !m_geometry || !child)
        return;
    const bool atStart = child == m_startPoint || child == m_startToolAxis;
    const bool atEnd = child == m_endPoint || child == m_endToolAxis;
    // Focus on any other child, such as the section, moves neither the tool nor the machine.
    if (!atStart && !atEnd)
        return;
    ToolDisplayDynamic* display = atStart ? m_startToolDisplayDynamic : m_endToolDisplayDynamic;
    Velkor::Point3 point;
    Velkor::Vector3 axis;
    if (!AskBlockPoint(atStart ? m_startPoint : m_endPoint, &point) ||
        !AskBlockAxis(atStart ? m_startToolAxis : m_endToolAxis, &axis))
        return;
    const Velkor::Vector3 reference = ReferenceDirection(point, atEnd);
    PlaceToolDisplay(display, &point, &axis, &reference);
    PositionMachineAtTool(display);
}

Velkor::OM::UpdateResult FollowCurveMove::update()
{
    // What the base handled stays handled when the end widgets have nothing to do.
    const Velkor::OM::UpdateResult startResult = FollowGeometryMove::update();
    // Tracks the end widgets and the section apart from the base's result, which is returned
    // whenever nothing here was handled.
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    if (!m_geometry)
        return startResult;
    if (m_geometry->ask_event()) {
        Velkor::SC_section* section = m_geometry->AskSection();
        const Velkor::OM::tag_t sectionTag = section ? OM_ask_object_tag(section) : Velkor::OM::tag_t{0};
        // A builder that refused the section keeps the tool where it was.
        if (AcceptedOrReported(this,
                               Journalled("CAM.FollowCurveMoveBuilder")
                                   ->Call(FollowCurveSectionChanged, {OM_ask_object_tag(GetBuilder()), sectionTag})))
            PlaceAtChainEnds();
        // The event is handled even if the builder refused the section. The machine is then
        // positioned at the end tool, which has not moved.
        result = Velkor::OM::UpdateHandled;
    } else if (m_endPoint->ask_event()) {
        Velkor::Point3 point;
        if (AskBlockPoint(m_endPoint, &point)) {
            // A new point keeps the axis the tool shows now. The axis block is placed again
            // because it is anchored at the point, and the reference direction is asked anew for
            // that place on the chain.
            const Velkor::Vector3 axis = DisplayAxis(m_endToolDisplayDynamic);
            PlaceAxisBlock(m_endToolAxis, point, axis);
            const Velkor::Vector3 reference = ReferenceDirection(point, true);
            PlaceToolDisplay(m_endToolDisplayDynamic, &point, &axis, &reference);
            result = Velkor::OM::UpdateHandled;
        }
    } else if (m_endToolAxis->ask_event()) {
        Velkor::Point3 point;
        Velkor::Vector3 axis;
        if (AskBlockPoint(m_endPoint, &point) && AskBlockAxis(m_endToolAxis, &axis)) {
            const Velkor::Vector3 reference = ReferenceDirection(point, true);
            PlaceToolDisplay(m_endToolDisplayDynamic, &point, &axis, &reference);
            result = Velkor::OM::UpdateHandled;
        }
    } else if (m_endToolDisplayDynamic && m_endToolDisplayDynamic->ask_event() && !IsCommandStepActive()) {
        // A drag runs the other way: the display already stands where the user put it, so its
        // origin and axis are copied into the blocks and the display is not placed again.
        const Velkor::Point3 origin = ManipulatorOrigin(m_endToolDisplayDynamic);
        SetBlockPoint(m_endPoint, origin);
        PlaceAxisBlock(m_endToolAxis, origin, DisplayAxis(m_endToolDisplayDynamic));
        result = Velkor::OM::UpdateHandled;
    }
    if (result != Velkor::OM::UpdateHandled)
        return startResult;
    // Reached only after a change handled here, so after a new section the machine stands at the
    // chain's end, not its start.
    PositionMachineAtTool(m_endToolDisplayDynamic);
    return result;
}

} // namespace Velkor::CamUI
