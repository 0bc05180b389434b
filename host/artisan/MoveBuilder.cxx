/*
 * Holds what the move dialogs edit and turns it into moves of an operation. On the command's side,
 * a page hands its new sub-operation to SetNewSubop, and OnCommit puts it into the operation
 * through the root container, then makes it the reference for the next one. On the page's side,
 * journal handlers create a MoveBuilder for an operation and write its motion, feed and protection
 * values with undo; its commit asks that operation's container for a move. Pending moves are held
 * by reference count, so each hold must be given up or passed on exactly once.
 */
#include "artisan/MoveBuilder.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/SubopProc.hxx"
#include "pathcalc/MoveMode.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int subopMoveBuilderClass = OM::registry::add_host_class_of<SubopMoveBuilder>(
    "Velkor::CamBuilder::SubopMoveBuilder", "Velkor::CamBuilder::ParamBuilder");
const int moveBuilderClass =
    OM::registry::add_host_class_of<MoveBuilder>("Velkor::CamBuilder::MoveBuilder", "Velkor::CamBuilder::CamBuilder");

// The move's motion: a line to where the move takes the tool.
class LineToTarget : public Cam::IMotionGenerator {
public:
    explicit LineToTarget(const Cam::NCPos& target) : m_target(target) {}
    ~LineToTarget() override { standin::record("LineToTarget::~LineToTarget"); }

    bool Generate(Cam::IMotionPath* path, int mode, Cam::INCMove::CalcMoveMode* moveMode,
                  const Cam::NCPos* start) override
    {
        std::string from = "null";
        if (start)
            from = "(" + standin::args(start->point[0], start->point[1], start->point[2]) + ")";
        // Recorded before the path is checked, so a call without a path shows up too. Mode and
        // start go into this record only and do not affect the motion.
        standin::record("IMotionGenerator::Generate", standin::args(mode, moveMode ? "mode" : "null") + ", " + from);
        if (!path)
            return false;
        // A single linear motion to the target, with the tool axis stored there.
        path->AddMotion(PATH_LINEAR_MOTION, m_target.point, m_target.axis);
        return true;
    }

private:
    Cam::NCPos m_target;
};

// Each write logs how undo puts the value back.
template <class T>
void write_move_value(MoveBuilder* builder, T (MoveBuilder::*get)() const, void (MoveBuilder::*set)(T), T value)
{
    // The old value is read here, before the setter runs. The undo step keeps the builder's tag
    // instead of its pointer and looks the object up again, so it does nothing when the tag no
    // longer leads to a MoveBuilder.
    undo::log_change([tag = OM_ask_object_tag(builder), before = (builder->*get)(), set] {
        if (auto* object = dynamic_cast<MoveBuilder*>(OM_ask_object_of_tag(tag)))
            (object->*set)(before);
    });
    (builder->*set)(value);
}

const int moveBuilderJournal = [] {
    scribe::set_default_handler("CAM.MoveBuilder", 4, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<MoveBuilder>(arguments, moveBuilderClass);
        const int* type = scribe::argument<int>(arguments, 1);
        // Motion types 1 to 9 pass; 0 and 10 answer 1 and leave both the value and the undo log
        // alone.
        if (!builder || !type || *type < 1 || *type > 9)
            return 1;
        write_move_value(builder, &MoveBuilder::motion_type, &MoveBuilder::SetMotionType, *type);
        return 0;
    });
    scribe::set_default_handler("CAM.MoveBuilder", 6, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<MoveBuilder>(arguments, moveBuilderClass);
        const int* type = scribe::argument<int>(arguments, 1);
        // Unlike the motion type, the feed type has no range check: whatever integer arrives is
        // stored.
        if (!builder || !type)
            return 1;
        write_move_value(builder, &MoveBuilder::feed_type, &MoveBuilder::SetFeedType, *type);
        return 0;
    });
    scribe::set_default_handler("CAM.MoveBuilder", 8, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<MoveBuilder>(arguments, moveBuilderClass);
        const double* rate = scribe::argument<double>(arguments, 1);
        if (!builder || !rate)
            return 1;
        write_move_value(builder, &MoveBuilder::feed_rate, &MoveBuilder::SetFeedRate, *rate);
        return 0;
    });
    for (int kind = 2; kind <= 27; ++kind) {
        // The rotate-tool builder (13) takes the current sub-operation too (RotateToolBuilders.cxx).
        if (kind == 13)
            continue;
        // The kind is captured by value because the handler runs long after the loop variable is
        // gone.
        scribe::set_default_handler("CAM.MoveCollection", kind, [kind](std::vector<JAM::Argument>& arguments) {
            const OM::tag_t* operation = scribe::argument<OM::tag_t>(arguments, 0);
            // A user-defined move type's name may come before the output.
            OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, arguments.size() > 3 ? 3 : 2);
            if (!operation || !dynamic_cast<OPR*>(OM_ask_object_of_tag(*operation)) || !out || !*out)
                return 1;
            // Asked once the arguments have passed and before a builder exists, so a refusal
            // leaves nothing to delete and the output unwritten.
            if (const int refused = standin::next_answer("move collection", 0))
                return refused;
            auto* made = host_create<MoveBuilder>(artisan::move_builder_class(kind));
            // MadeByCommit finds the container through this tag, so it has to be set before the
            // builder is committed.
            made->SetOperationTag(*operation);
            artisan::declare_move_builder(made);
            **out = OM_ask_object_tag(made);
            return 0;
        });
    }
    scribe::set_default_handler("CAM.MoveBuilder", 12, [](std::vector<JAM::Argument>& arguments) {
        auto* builder = scribe::object_argument<MoveBuilder>(arguments, moveBuilderClass);
        const bool* on = scribe::argument<bool>(arguments, 1);
        if (!builder || !on)
            return 1;
        write_move_value(builder, &MoveBuilder::protected_move, &MoveBuilder::SetProtectedMove, *on);
        return 0;
    });
    return 0;
}();

} // namespace

OM::MethodicObject* SubopMoveBuilder::GetProcessor()
{
    standin::record("SubopMoveBuilder::GetProcessor", standin::args(this), standin::describe(m_processor));
    return m_processor;
}

bool SubopMoveBuilder::GetEditFlag()
{
    const bool editing = m_edited != nullptr;
    standin::record("SubopMoveBuilder::GetEditFlag", standin::args(this), standin::args(editing));
    return editing;
}

Cam::ISubop* SubopMoveBuilder::GetCurrentSubop()
{
    // A move being made goes after the reference, which each commit moves on
    // to the move it put in.
    Cam::ISubop* current = m_edited ? m_edited : m_reference;
    standin::record("SubopMoveBuilder::GetCurrentSubop", standin::args(this),
                    standin::describe(dynamic_cast<OM::Object*>(current)));
    return current;
}

// Takes over the caller's hold without adding one. A move still pending from an earlier call is
// released first, so only the latest one reaches the commit.
void SubopMoveBuilder::SetNewSubop(Cam::ISubop* subop)
{
    standin::record("SubopMoveBuilder::SetNewSubop", standin::args(this, dynamic_cast<OM::Object*>(subop)));
    if (m_new)
        m_new->Release();
    m_new = dynamic_cast<Cam::Subop*>(subop);
}

SubopRootContainer* SubopMoveBuilder::GetSubopRoot()
{
    standin::record("SubopMoveBuilder::GetSubopRoot", standin::args(this), standin::describe(m_container));
    return m_container;
}

void SubopMoveBuilder::OnCommit()
{
    Cam::Subop* made = m_new;
    // Cleared before anything else happens, so the hold is given up once, below, and
    // cascade_destroy does not release the same move again.
    m_new = nullptr;
    standin::record("SubopMoveBuilder::OnCommit", standin::args(this), standin::describe(made));
    if (!made)
        return;
    // With reference A, committing B and then C asks for B after A and C after B. When the
    // container does not take the move, the current sub-operation and the reference stay as they
    // were.
    if (m_container && m_container->PutIntoOperation(made, m_reference)) {
        m_container->SetCurrentSubop(made);
        // The list keeps plain pointers without a hold of its own.
        m_committed.push_back(made);
        // The next move follows this one.
        m_reference = made;
    }
    // The operation holds the move now, or nobody does.
    made->Release();
}

std::vector<Cam::Subop*> SubopMoveBuilder::TakeCommittedSubops()
{
    std::vector<Cam::Subop*> committed;
    // The swap empties the member, so a second call returns nothing until another commit succeeds.
    committed.swap(m_committed);
    return committed;
}

Cam::Subop* SubopMoveBuilder::TakeNewSubop()
{
    Cam::Subop* taken = m_new;
    // Forgetting the move passes the hold to the caller; a later OnCommit then finds nothing to
    // put in.
    m_new = nullptr;
    return taken;
}

// Gives up what the builder owns, the pending move and the processor, before the base class does
// its part. The container, the edited move and the reference are not owned and are left alone.
void SubopMoveBuilder::cascade_destroy()
{
    if (m_new)
        m_new->Release();
    m_new = nullptr;
    OM::MethodicObject* processor = m_processor;
    m_processor = nullptr;
    OM_delete_object(processor);
    ParamBuilder::cascade_destroy();
}

void SubopMoveBuilder::SetUp(SubopRootContainer* container, Cam::ISubop* edited)
{
    m_container = container;
    m_edited = edited;
    // The previous processor goes first, so that calling SetUp again does not leave it behind. The
    // insertion reference is not touched here.
    OM_delete_object(m_processor);
    m_processor = CamUI::SubopProcessorFactory::Create(container);
}

SubopMoveBuilder* SubopMoveBuilderFactory::Create(SubopRootContainer* container, Cam::ISubop* edited)
{
    auto* builder = static_cast<SubopMoveBuilder*>(OM::registry::create(subopMoveBuilderClass, 1, nullptr));
    // Until this runs the builder has neither container nor processor, so it comes before the
    // builder is handed out.
    builder->SetUp(container, edited);
    standin::record("SubopMoveBuilderFactory::Create", standin::args(container, dynamic_cast<OM::Object*>(edited)),
                    standin::describe(builder));
    return builder;
}

OM::tag_t MoveBuilder::MadeByCommit()
{
    auto* operation = dynamic_cast<OPR*>(OM_ask_object_of_tag(m_operation));
    SubopRootContainer* container = SubopRootContainer::OfOperation(operation);
    Cam::Subop* made = nullptr;
    // The scripted answer is asked for only when a container was found. Without a container, or
    // with an answer other than 0, made stays null and the commit yields tag 0.
    if (container && standin::next_answer("move commit", 0) == 0)
        made = container->MakeMove();
    standin::record("MoveBuilder::MadeByCommit", standin::args(this), standin::describe(made));
    return made ? OM_ask_object_tag(made) : 0;
}

// The Get methods record each call, while motion_type and its like read silently; the undo code
// uses the silent ones, so journal writes add no query records.
int MoveBuilder::GetMotionType()
{
    standin::record("MoveBuilder::GetMotionType", standin::args(this), std::to_string(m_motionType));
    return m_motionType;
}

int MoveBuilder::GetFeedType()
{
    standin::record("MoveBuilder::GetFeedType", standin::args(this), std::to_string(m_feedType));
    return m_feedType;
}

double MoveBuilder::GetFeedRate()
{
    standin::record("MoveBuilder::GetFeedRate", standin::args(this), standin::arg_text(m_feedRate));
    return m_feedRate;
}

bool MoveBuilder::GetProtectedMove()
{
    standin::record("MoveBuilder::GetProtectedMove", standin::args(this), standin::arg_text(m_protected));
    return m_protected;
}

Cam::IMotionGenerator* MoveBuilder::GetMotionGenerator()
{
    standin::record("MoveBuilder::GetMotionGenerator", standin::args(this), m_hasTarget ? "generator" : "null");
    // Each call makes a new generator with its own copy of the target, so a later SetTarget does
    // not change one already handed out.
    return m_hasTarget ? new LineToTarget(m_target) : nullptr;
}

void MoveBuilder::SetTarget(const Cam::NCPos& target)
{
    m_target = target;
    // Set separately because a target at the origin is as valid as any other, so the position
    // itself cannot tell whether one was given.
    m_hasTarget = true;
}

} // namespace Velkor::CamBuilder
