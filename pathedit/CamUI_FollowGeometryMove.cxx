/*
 * Keeps the start of a move page, held in a point block and an axis block, in step with a tool
 * display the user can drag. implement_init makes the builder before the widgets, because the
 * blocks take their first values from it and are bound to its properties. Later update() passes
 * one start event at a time to a handler, which copies the position from the side that changed to
 * the other, and then places the machine at the tool. Subclasses join in by overriding
 * CreateBuilder, CreateComponents and the handlers.
 */
#include "pathedit/CamUI_FollowGeometryMove.hxx"

#include "artisan/FollowMoveBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "kernos/Error.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// How a follow page's point and vector blocks follow the geometry they depend on.
constexpr int FollowBlockSmartUpdate = 2;

} // namespace

void FollowGeometryMove::implement_init(Velkor::OM::MethodicObject* data)
{
    // A page whose builder the host refused keeps its Motion group alone.
    Velkor::CamBuilder::FollowGeometryMoveBuilder* builder = CreateBuilder(data);
    if (!builder)
        return;
    // The builder must be on the page before CreateComponents runs, since
    // ImplementCreateComponents fetches it again through PageBuilder() and makes no blocks without
    // it.
    SetBuilder(builder);
    InitComponentValues();
    CreateComponents(data);
    set_cue("Specify Move Parameters");
}

void FollowGeometryMove::implement_destroy() { ReleaseBuilderData(this); }

// A subclass calls this for the start widgets and then adds its own. The work sits in a private
// non-virtual method, so a subclass method of the same name does not replace it.
void FollowGeometryMove::CreateComponents(Velkor::OM::MethodicObject* dataObject)
{
    ImplementCreateComponents(dataObject);
}

// This only reports, and does nothing at a checking level of 0 or below. The caller has to return
// by itself in either case.
void FollowGeometryMove::ReportNoBuilder(int line, const char* message)
{
    if (MACH__checking_level <= 0)
        return;
    ERROR_assertion_failed(__FILE__, line, "pBuilder != NULL");
    ERROR_lprintf("%s\n", message);
}

void FollowGeometryMove::ImplementCreateComponents(Velkor::OM::MethodicObject* dataObject)
{
    set_title("Follow Geometry Move");
    // A missing builder and one of another class both come out as null here. m_startPoint then
    // stays unset, which update() takes as the sign that there are no start widgets to serve.
    auto* builder = dynamic_cast<Velkor::CamBuilder::FollowGeometryMoveBuilder*>(PageBuilder());
    if (!builder) {
        ReportNoBuilder(__LINE__, "FollowGeometryMove::ImplementCreateComponents() called when no associated "
                                  "builder is created");
        return;
    }
    set_m_startPoint(MakePointBlock("Start Point", builder->GetStartPoint(), builder, "StartPoint"));
    set_m_startToolAxis(
        MakeAxisBlock("Specify Start Tool Axis", builder->GetStartToolAxis(), builder, "StartToolAxis"));
    // Takes the two blocks just made, so it has to come after them.
    set_m_startToolDisplayDynamic(InitToolDisplay(dataObject, m_startPoint, m_startToolAxis));
    // Made empty: a subclass fills it with set_members once its own blocks exist, as
    // FollowPartMove does with its start group, end group and direction handle.
    set_m_definitionGroup(Velkor::UICOMP_groupFactory::Create("Move Definition", 0, nullptr));
    Velkor::UICOMP* start[] = {m_startPoint, m_startToolAxis};
    set_m_startGroup(Velkor::UICOMP_groupFactory::Create("Start", 2, start));
    set_m_startExtension(
        InheritableToolDepFactory::Create(const_cast<char*>("Start Extension"), builder->GetStartExtensionBuilder()));
    set_m_endExtension(
        InheritableToolDepFactory::Create(const_cast<char*>("End Extension"), builder->GetEndExtensionBuilder()));
    Velkor::UICOMP* extensions[] = {m_startExtension, m_endExtension};
    set_m_extensionsGroup(Velkor::UICOMP_groupFactory::Create("Extensions", 2, extensions));
    m_extensionsGroup->set_expanded(false);
}

// The tag and the property name must belong together, such as the tag from GetStartPoint() with
// "StartPoint", because the block shows the one and is bound to the builder by the other.
Velkor::UICOMP_point* FollowGeometryMove::MakePointBlock(const char* label, Velkor::OM::tag_t point,
                                                         Velkor::CamBuilder::MoveBuilder* builder, const char* property)
{
    Velkor::UICOMP_point* block = Velkor::UICOMP_pointFactory::Create(label, point, FollowBlockSmartUpdate, false);
    block->SetCoordOption(0);
    Velkor::UI::FW::SetStringProperty(block, "LabelString", "Specify Point");
    block->set_parent_builder(builder, property);
    return block;
}

Velkor::UICOMP_vector* FollowGeometryMove::MakeAxisBlock(const char* label, Velkor::OM::tag_t axis,
                                                         Velkor::CamBuilder::MoveBuilder* builder, const char* property)
{
    Velkor::UICOMP_vector* block = Velkor::UICOMP_vectorFactory::Create(label, axis, FollowBlockSmartUpdate);
    Velkor::UI::FW::SetStringProperty(block, "LabelString", "Specify Tool Axis");
    block->set_parent_builder(builder, property);
    return block;
}

// A tag of 0 means that the block holds no point. *point is left untouched then, so the result
// must be tested before the value is used.
bool FollowGeometryMove::AskBlockPoint(Velkor::UICOMP_point* block, Velkor::Point3* point)
{
    if (!block || block->ask_point_tag() == 0)
        return false;
    double at[3];
    block->ask_point(at);
    *point = {at[0], at[1], at[2]};
    return true;
}

bool FollowGeometryMove::AskBlockAxis(Velkor::UICOMP_vector* block, Velkor::Vector3* axis)
{
    if (!block || block->ask_direction_tag() == 0)
        return false;
    double along[3];
    block->ask_direction(along);
    *axis = {along[0], along[1], along[2]};
    return true;
}

// The direction shown is a new smart direction, which the bound builder takes too.
void FollowGeometryMove::PlaceAxisBlock(Velkor::UICOMP_vector* block, const Velkor::Point3& point,
                                        const Velkor::Vector3& axis)
{
    // A zero vector gives no direction, so the block keeps what it had.
    if (!block || (axis.x == 0.0 && axis.y == 0.0 && axis.z == 0.0))
        return;
    const double origin[3] = {point.x, point.y, point.z};
    const double along[3] = {axis.x, axis.y, axis.z};
    block->set_direction_tag(DIRECTION_create(origin, along));
}

void FollowGeometryMove::SetBlockPoint(Velkor::UICOMP_point* block, const Velkor::Point3& point)
{
    const double at[3] = {point.x, point.y, point.z};
    if (block)
        block->set_point(at);
}

// Without a display the answer is {0, 0, 1}, a direction PlaceAxisBlock accepts; a zero vector
// would be dropped there.
Velkor::Vector3 FollowGeometryMove::DisplayAxis(ToolDisplayDynamic* display)
{
    double axis[3] = {0.0, 0.0, 1.0};
    if (display)
        display->GetToolAxis(axis);
    return {axis[0], axis[1], axis[2]};
}

Velkor::Point3 FollowGeometryMove::ManipulatorOrigin(ToolDisplayDynamic* display)
{
    double origin[3] = {0.0, 0.0, 0.0};
    if (display)
        display->GetManipulatorOrigin(origin);
    return {origin[0], origin[1], origin[2]};
}

// The axis comes from the tool display, not from the axis block, which gets a new direction
// through the new point. With no point set, the result stays as it came in.
void FollowGeometryMove::OnStartPointChanged(Velkor::OM::UpdateResult& result)
{
    Velkor::Point3 point;
    if (!AskBlockPoint(m_startPoint, &point))
        return;
    const Velkor::Vector3 axis = DisplayAxis(m_startToolDisplayDynamic);
    PlaceAxisBlock(m_startToolAxis, point, axis);
    PlaceToolDisplay(m_startToolDisplayDynamic, &point, &axis, nullptr);
    result = Velkor::OM::UpdateHandled;
}

// The display is placed by point and axis together, so with only one of them set nothing moves and
// the result is left alone.
void FollowGeometryMove::OnStartToolAxisChanged(Velkor::OM::UpdateResult& result)
{
    Velkor::Point3 point;
    Velkor::Vector3 axis;
    if (!AskBlockPoint(m_startPoint, &point) || !AskBlockAxis(m_startToolAxis, &axis))
        return;
    PlaceToolDisplay(m_startToolDisplayDynamic, &point, &axis, nullptr);
    result = Velkor::OM::UpdateHandled;
}

// Here the display is the source and the blocks are written. It is not placed again, as it already
// stands where the drag left it.
void FollowGeometryMove::OnStartToolDisplayMoved(Velkor::OM::UpdateResult& result)
{
    const Velkor::Point3 origin = ManipulatorOrigin(m_startToolDisplayDynamic);
    SetBlockPoint(m_startPoint, origin);
    PlaceAxisBlock(m_startToolAxis, origin, DisplayAxis(m_startToolDisplayDynamic));
    result = Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult FollowGeometryMove::update()
{
    Velkor::OM::UpdateResult result = CustomizedMove::update();
    if (!m_startPoint)
        return result;
    // At most one start event is answered in a call, in the order point, axis, display. The axis
    // block needs no null test because it is made right after the point block.
    if (m_startPoint->ask_event())
        OnStartPointChanged(result);
    else if (m_startToolAxis->ask_event())
        OnStartToolAxisChanged(result);
    else if (m_startToolDisplayDynamic && m_startToolDisplayDynamic->ask_event() && !IsCommandStepActive())
        OnStartToolDisplayMoved(result);
    // This also holds when the base class itself answered UpdateHandled, so the machine is placed
    // after those events too.
    if (result == Velkor::OM::UpdateHandled)
        PositionMachineAtTool(m_startToolDisplayDynamic);
    return result;
}

// The values read are dropped. Null blocks answer false, so set_visibility can ask this on a page
// without widgets.
bool FollowGeometryMove::BothSet(Velkor::UICOMP_point* pointBlock, Velkor::UICOMP_vector* axisBlock)
{
    Velkor::Point3 point;
    Velkor::Vector3 axis;
    return AskBlockPoint(pointBlock, &point) && AskBlockAxis(axisBlock, &axis);
}

void FollowGeometryMove::set_visibility(bool visible)
{
    CustomizedMove::set_visibility(visible);
    ShowToolDisplay(m_startToolDisplayDynamic, visible, BothSet(m_startPoint, m_startToolAxis));
}

// Must stay in step with GetComponents: the same two item codes are answered here and there, and
// other codes go to the base class in both.
int FollowGeometryMove::GetComponentCount(int itemCode)
{
    if (itemCode == DefinitionGroupItem)
        return m_definitionGroup ? 1 : 0;
    if (itemCode == SettingsGroupItem)
        return m_extensionsGroup ? 1 : 0;
    return CustomizedMove::GetComponentCount(itemCode);
}

void FollowGeometryMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    if (itemCode == DefinitionGroupItem)
        AnswerComponents({m_definitionGroup}, components, count);
    else if (itemCode == SettingsGroupItem)
        AnswerComponents({m_extensionsGroup}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

} // namespace Velkor::CamUI
