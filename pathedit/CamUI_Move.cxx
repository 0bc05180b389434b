/*
 * Ties the shared motion functions to one page's widgets, builder and processor. Initialisation
 * makes the widgets and takes the processor from the move command; values are loaded separately,
 * by InitComponentValues, which needs the page's builder. After that, update passes widget events
 * to the builder, and the position methods ask the processor where the move starts and generate a
 * path to learn where it ends. The start and generate methods are virtual, so overriding one also
 * changes the final position and the displayed tool.
 */
#include "pathedit/CamUI_Move.hxx"

#include "artisan/MoveBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ToolDrawing.hxx"
#include "kernos/Error.hxx"
#include "navis/DataObject.hxx"
#include "navis/SubopProc.hxx"

namespace Velkor::CamUI {

namespace {

// The caller expands __LINE__, so a failure inside the shared functions is stamped with the page
// method that asked.
constexpr MovePageMotion::Place MovePlace(int line) { return {__FILE__, line}; }

} // namespace

// ---- building -------------------------------------------------------------------------

void Move::implement_init(Velkor::OM::MethodicObject* data)
{
    const MovePageMotion::Widgets motion = MovePageMotion::Make();
    set_m_motionType(motion.motionType);
    set_m_feedType(motion.feedType);
    set_m_feedRate(motion.feedRate);
    set_m_feedUnit(motion.feedUnit);
    set_m_protectedMove(motion.protectedMove);
    set_m_motionGroup(motion.group);
    // Another object than a move command is reported and leaves the page
    // without a processor (and its subclass without a builder).
    if (Velkor::CamBuilder::SubopMoveBuilder* moveCommand =
            MovePageMotion::MoveCommandIfAny(data, "CamUI::Move::implement_init()", MovePlace(__LINE__)))
        set_m_processor(moveCommand->GetProcessor());
}

// Null means either no builder or one of another class; only InitComponentValues tells the two
// apart.
Velkor::CamBuilder::MoveBuilder* Move::PageBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::MoveBuilder*>(GetBuilder());
}

void Move::InitComponentValues()
{
    // A page without a builder keeps its widgets as made; a builder of the wrong class is an
    // internal error below.
    if (!GetBuilder())
        return;
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    if (!builder)
        ERROR_internal(__FILE__, __LINE__, "Bad MoveBuilder Object");
    MovePageMotion::Load(MotionWidgets(), builder);
}

// The braces fill Widgets by position, so this order must follow its declaration; two swapped
// lists would still compile.
MovePageMotion::Widgets Move::MotionWidgets() const
{
    return {m_motionGroup, m_motionType, m_feedType, m_feedRate, m_feedUnit, m_protectedMove};
}

int Move::ask_num_dialog_items() { return OneDialogItem(); }

void Move::ask_dialog_items(MT_item_s* items)
{
    FillSingleChildItem(items, m_motionGroup);
    // A page without its own builder shows no custom feed rate.
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    // Type 0 hides the rate and its unit.
    ShowFeedRate(builder ? builder->GetFeedType() : 0);
    set_properties_from_memory(true);
}

void Move::ShowFeedRate(int feedType) { MovePageMotion::ShowFeedRate(MotionWidgets(), feedType); }

Velkor::OM::UpdateResult Move::update()
{
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    // A page without its own builder has nothing to write to.
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    return MovePageMotion::Write(MotionWidgets(), builder);
}

// ---- positions and motions ------------------------------------------------------------

ISubopProc* Move::Processor() const
{
    // A missing processor or one of another class is an internal error here, whereas CalcFinalPos
    // casts for itself and returns false.
    auto* processor = dynamic_cast<ISubopProc*>(m_processor);
    if (!processor)
        ERROR_internal(__FILE__, __LINE__, "Bad Subop Processor");
    return processor;
}

bool Move::GetInitialPosition(double position[3]) const
{
    return MovePageMotion::InitialPosition(Processor(), position, MovePlace(__LINE__));
}

bool Move::GetInitialToolAxis(double axis[3]) const
{
    return MovePageMotion::InitialToolAxis(Processor(), axis, MovePlace(__LINE__));
}

bool Move::GeneratePath(Velkor::Cam::IMotionPath* path, Velkor::Cam::INCPos* positions) const
{
    return MovePageMotion::GeneratePath(PageBuilder(), path, positions, MovePlace(__LINE__));
}

bool Move::CalcFinalPos(double position[3], double axis[3]) const
{
    // The lambdas capture this page and are run before FinalPosition returns.
    const MovePageMotion::PageSteps steps{
        [this](double start[3]) { return GetInitialPosition(start); },
        [this](double startAxis[3]) { return GetInitialToolAxis(startAxis); },
        [this](Velkor::Cam::IMotionPath* path, Velkor::Cam::INCPos* positions) { return GeneratePath(path, positions); }};
    return MovePageMotion::FinalPosition(dynamic_cast<ISubopProc*>(m_processor), steps, position, axis);
}

void Move::DisplayToolAtInitialPos() const
{
    double position[3] = {0.0, 0.0, 0.0};
    double axis[3] = {0.0, 0.0, 1.0};
    // Without a tool display the test stops first, so Processor() and its internal error are not
    // reached. The default position and axis are not drawn unless both calls succeed.
    if (m_toolDisplay && GetInitialPosition(position) && GetInitialToolAxis(axis))
        m_toolDisplay->Display(position, axis);
}

void Move::DisplayToolAtFinalPos() const
{
    double position[3] = {0.0, 0.0, 0.0};
    double axis[3] = {0.0, 0.0, 1.0};
    // One call fills both outputs, and a false answer leaves the tool display as it was.
    if (m_toolDisplay && CalcFinalPos(position, axis))
        m_toolDisplay->Display(position, axis);
}

// This setter and the next two use the widgets without a null test, so implement_init must have
// run.
void Move::SetMotionTypeVisibility(bool visible) { m_motionGroup->set_visibility(visible); }

void Move::SetProtectedMoveVisibility(bool visible) { m_protectedMove->set_visibility(visible); }

void Move::SetMotionExpanded(bool expanded) { m_motionGroup->set_expanded(expanded); }

} // namespace Velkor::CamUI
