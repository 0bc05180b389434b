#include "pathedit/CamUI_Move.hxx"

#include <memory>

#include "artisan/MoveBuilder.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/ToolPath.hxx"
#include "navis/DataObject.hxx"
#include "navis/SubopProc.hxx"
#include "navis/ToolDisplay.hxx"
#include "pathcalc/MoveMode.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

const char* const MotionTypes[] = {"##02Rapid", "Engage",    "##56Cut",   "##02Stepover", "Retract",
                                   "Approach",  "Traversal", "Departure", "Return"};
const char* const FeedTypes[] = {"Use Motion", "##26Custom "};
const char* const InchFeedUnits[] = {"##159None", "ipm", "ipr"};
const char* const MetricFeedUnits[] = {"##158None", "mmpm", "mmpr"};

// The journalled setters of a move builder.
constexpr int SetMotionTypeOperation = 4;
constexpr int SetFeedTypeOperation = 6;
constexpr int SetFeedRateOperation = 8;
constexpr int SetProtectedMoveOperation = 12;

// What the move-mode calculation generates, and the kind of the motion that seeds a scratch path.
constexpr int GenerateMoveMode = 10;
constexpr int SeedMotionKind = 3;

// An offset this short is none.
constexpr double OffsetTolerance = 1e-10;

bool IsOffset(const double offset[3])
{
    return offset[0] * offset[0] + offset[1] * offset[1] + offset[2] * offset[2] > OffsetTolerance * OffsetTolerance;
}

// The host's positions and generators go to whoever asked for them.
using HeldPosition = std::unique_ptr<Velkor::Cam::NCPos>;
using HeldGenerator = std::unique_ptr<Velkor::Cam::IMotionGenerator>;
using HeldPath = std::unique_ptr<Velkor::Cam::IMotionPath>;

// Runs a step that asks the host, stamping a failure with this unit's place
// (any other failure becomes a host one first).
template <class Step>
auto AskingTheHost(int line, Step step)
{
    try {
        return step();
    } catch (Velkor::Error::Exception& failure) {
        failure.AddLocation(__FILE__, line);
        throw;
    } catch (const std::exception& failure) {
        Velkor::Error::Exception converted = Velkor::Error::Severe::Convert(failure);
        converted.AddLocation(__FILE__, line);
        throw converted;
    }
}

// The position before the processor's current sub-operation; null when none comes before.
HeldPosition PositionBeforeCurrent(ISubopProc* processor)
{
    Velkor::Cam::INCPos* positions = processor->GetPositionSource();
    Velkor::Cam::ISubop* current = processor->GetCurrentSubop();
    return HeldPosition(positions ? positions->AskPositionBefore(current) : nullptr);
}

} // namespace

// ---- building -------------------------------------------------------------------------

void Move::implement_init(Velkor::OM::MethodicObject* data)
{
    set_m_motionType(Velkor::UICOMP_enumFactory::Create("Motion Type", 9, MotionTypes));
    set_m_feedType(Velkor::UICOMP_enumFactory::Create("Feed Rate Type", 2, FeedTypes));
    set_m_feedRate(Velkor::UICOMP_doubleFactory::Create("Custom Feed Rate", 0.0, 0));
    const bool inches = PART_ask_units(CONTEXT_ask_work_part()) != 0;
    set_m_feedUnit(Velkor::UICOMP_enumFactory::Create("", 3, inches ? InchFeedUnits : MetricFeedUnits));
    set_m_protectedMove(Velkor::UICOMP_toggleFactory::Create("Protected Move", false));
    // Value and unit share one row.
    Velkor::UIFW_layout& unit = m_feedUnit->ask_dialog_layout();
    unit.ClearAttachment(Velkor::Side::Right);
    unit.AttachTo(Velkor::Side::Top, m_feedType);
    Velkor::UIFW_layout& rate = m_feedRate->ask_dialog_layout();
    rate.AttachTo(Velkor::Side::Right, m_feedUnit);
    rate.ClearAttachment(Velkor::Side::Left);
    m_protectedMove->set_visibility(false);
    Velkor::UICOMP* members[] = {m_motionType, m_feedType, m_feedRate, m_feedUnit, m_protectedMove};
    set_m_motionGroup(Velkor::UICOMP_groupFactory::Create("Motion", 5, members));
    m_motionGroup->set_expanded(false);
    auto* builderData = dynamic_cast<CstdBuilderDataObject*>(data);
    if (!builderData)
        ERROR_internal(__FILE__, __LINE__, "Bad CstdBuilderData Object");
    auto* moveCommand = dynamic_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builderData->GetBuilder());
    if (!moveCommand)
        ERROR_internal(__FILE__, __LINE__, "Bad SubopMoveBuilder Object");
    set_m_processor(moveCommand->GetProcessor());
}

Velkor::CamBuilder::MoveBuilder* Move::PageBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::MoveBuilder*>(GetBuilder());
}

void Move::InitComponentValues()
{
    if (!GetBuilder())
        return;
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    if (!builder)
        ERROR_internal(__FILE__, __LINE__, "Bad MoveBuilder Object");
    m_motionType->set_value(builder->GetMotionType() - 1);
    m_feedType->set_value(builder->GetFeedType());
    m_feedRate->set_value(builder->GetFeedRate());
    m_protectedMove->set_value(builder->GetProtectedMove());
    m_feedUnit->set_parent_builder(builder, "feed_unit");
}

int Move::ask_num_dialog_items() { return OneDialogItem(); }

void Move::ask_dialog_items(MT_item_s* items)
{
    FillSingleChildItem(items, m_motionGroup);
    // A page without its own builder shows no custom feed rate.
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    ShowFeedRate(builder ? builder->GetFeedType() : 0);
    set_properties_from_memory(true);
}

void Move::ShowFeedRate(int feedType)
{
    m_feedRate->set_visibility(feedType != 0);
    m_feedUnit->set_visibility(feedType != 0);
}

Velkor::OM::UpdateResult Move::update()
{
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    // A page without its own builder has nothing to write to.
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    Velkor::JAM::Interface* moveBuilder = Journalled("CAM.MoveBuilder");
    const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
    if (m_motionType->ask_event()) {
        moveBuilder->Call(SetMotionTypeOperation, {tag, m_motionType->ask_value() + 1});
        return Velkor::OM::UpdateHandled;
    }
    if (m_feedType->ask_event()) {
        moveBuilder->Call(SetFeedTypeOperation, {tag, m_feedType->ask_value()});
        ShowFeedRate(m_feedType->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    if (m_feedRate->ask_event()) {
        moveBuilder->Call(SetFeedRateOperation, {tag, m_feedRate->ask_value()});
        return Velkor::OM::UpdateHandled;
    }
    if (m_protectedMove->ask_event()) {
        moveBuilder->Call(SetProtectedMoveOperation, {tag, m_protectedMove->ask_value()});
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

// ---- positions and motions ------------------------------------------------------------

ISubopProc* Move::Processor() const
{
    auto* processor = dynamic_cast<ISubopProc*>(m_processor);
    if (!processor)
        ERROR_internal(__FILE__, __LINE__, "Bad Subop Processor");
    return processor;
}

bool Move::GetInitialPosition(double position[3]) const
{
    ISubopProc* processor = Processor();
    return AskingTheHost(__LINE__, [&] {
        HeldPosition before = PositionBeforeCurrent(processor);
        if (!before)
            return false;
        double offset[3] = {0.0, 0.0, 0.0};
        if (Velkor::Cam::ISubop* current = processor->GetCurrentSubop())
            current->AskSubopOffset(offset);
        for (int i = 0; i < 3; ++i)
            position[i] = before->point[i] + (IsOffset(offset) ? offset[i] : 0.0);
        return true;
    });
}

bool Move::GetInitialToolAxis(double axis[3]) const
{
    ISubopProc* processor = Processor();
    return AskingTheHost(__LINE__, [&] {
        HeldPosition before = PositionBeforeCurrent(processor);
        if (!before)
            return false;
        for (int i = 0; axis && i < 3; ++i)
            axis[i] = before->axis[i];
        return true;
    });
}

bool Move::GeneratePath(Velkor::Cam::IMotionPath* path, Velkor::Cam::INCPos* positions) const
{
    Velkor::CamBuilder::MoveBuilder* builder = PageBuilder();
    return AskingTheHost(__LINE__, [&] {
        HeldGenerator generator(builder ? builder->GetMotionGenerator() : nullptr);
        if (!generator)
            return false;
        HeldPosition start(positions ? positions->AskPositionBefore(path) : nullptr);
        if (!start && positions)
            start.reset(positions->AskStartPosition());
        double offset[3] = {0.0, 0.0, 0.0};
        path->AskOffsetVector(offset);
        if (start && IsOffset(offset))
            for (int i = 0; i < 3; ++i)
                start->point[i] -= offset[i];
        Velkor::Cam::INCMove::CalcMoveMode moveMode;
        generator->Generate(path, GenerateMoveMode, &moveMode, start.get());
        return true;
    });
}

bool Move::CalcFinalPos(double position[3], double axis[3]) const
{
    auto* processor = dynamic_cast<ISubopProc*>(m_processor);
    if ((!position && !axis) || !processor)
        return false;
    Velkor::Cam::ISubop* current = processor->GetCurrentSubop();
    HeldPath scratch(current ? current->CreateMotionPath() : nullptr);
    if (!scratch)
        return false;
    double start[3] = {0.0, 0.0, 0.0};
    double startAxis[3] = {0.0, 0.0, 1.0};
    if (GetInitialPosition(start) && GetInitialToolAxis(startAxis))
        scratch->AddMotion(SeedMotionKind, start, startAxis);
    GeneratePath(scratch.get(), processor->GetPositionSource());
    bool result = true;
    if (position)
        result = scratch->AskEndPoint(position);
    if (axis && !scratch->AskEndToolAxis(axis))
        result = false;
    return result;
}

void Move::DisplayToolAtInitialPos() const
{
    double position[3] = {0.0, 0.0, 0.0};
    double axis[3] = {0.0, 0.0, 1.0};
    if (m_toolDisplay && GetInitialPosition(position) && GetInitialToolAxis(axis))
        m_toolDisplay->Display(position, axis);
}

void Move::DisplayToolAtFinalPos() const
{
    double position[3] = {0.0, 0.0, 0.0};
    double axis[3] = {0.0, 0.0, 1.0};
    if (m_toolDisplay && CalcFinalPos(position, axis))
        m_toolDisplay->Display(position, axis);
}

void Move::SetMotionTypeVisibility(bool visible) { m_motionGroup->set_visibility(visible); }

void Move::SetProtectedMoveVisibility(bool visible) { m_protectedMove->set_visibility(visible); }

void Move::SetMotionExpanded(bool expanded) { m_motionGroup->set_expanded(expanded); }

} // namespace Velkor::CamUI
