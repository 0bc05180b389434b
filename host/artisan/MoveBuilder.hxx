// The builders of the move dialogs: the builder of a create-move or
// edit-move command on a root container, and the builder of one move page
// (its motion, feed and protection, and the generator of its motions).
//
// Journalled "CAM.MoveCollection" 2 to 27 (operation, edited move or 0, &out):
// a new move builder for a page of that kind (artisan/MovePageBuilders.hxx
// names the kinds with a builder of their own); 1 without an operation.
// Journalled "CAM.MoveBuilder": 4 (builder, motion type 1-9), 6 (builder,
// feed type), 8 (builder, feed rate), 12 (builder, protected): each sets the
// value; 0 when done, 1 for a builder or value that is not one; 15
// (builder, parameter name, &parameter): the declared parameter of that name
// ("CAM.UdeParameter" writes it), 1 for none. "CAM.MoveCollection" answers
// the scripted "move collection" (a refusal) before it makes a builder.
#pragma once

#include <functional>
#include <vector>

#include "artisan/Builder.hxx"
#include "machina/MotionPath.hxx"

namespace Velkor::Cam {
class ISubop;
class Subop;
class IMotionGenerator;
} // namespace Velkor::Cam

namespace Velkor::CamBuilder {

class SubopRootContainer;
class Ude;
class UdeParameter;

// The builder of a create-move or edit-move command, a parameter builder
// as the move pages' factories take it. It owns the processor the move
// pages work with.
class SubopMoveBuilder : public ParamBuilder {
public:
    OM::MethodicObject* GetProcessor();
    // Whether the command edits an existing move (its current sub-operation)
    // rather than making a new one.
    bool GetEditFlag();
    // The move being edited; when a move is being made, the one it goes
    // after: the insertion reference, then the last one this builder's
    // commits put into the operation (null when the move goes first).
    Cam::ISubop* GetCurrentSubop();
    // The new move a page made; the builder takes the page's hold on it.
    // The builder's own commit then puts it into the operation.
    void SetNewSubop(Cam::ISubop* subop);
    // The sub-operation root container whose operation gets the move.
    SubopRootContainer* GetSubopRoot();

#ifdef TESSARO_STANDIN
    // Stand-in: the new move, whose hold passes to the caller (null when none came).
    Cam::Subop* TakeNewSubop();
    // Stand-in: where a new move goes (after this one, the command's current
    // sub-operation; at the end when null).
    void SetInsertionReference(Cam::ISubop* reference) { m_reference = reference; }
    // Stand-in: the moves this builder's commits put into the operation, in
    // order; the list empties.
    std::vector<Cam::Subop*> TakeCommittedSubops();
#endif
    SubopRootContainer* container() const { return m_container; }
#ifdef TESSARO_STANDIN
    // Stand-in: what the factory gives a builder made otherwise (the host
    // program makes its builders by class).
    void SetUp(SubopRootContainer* container, Cam::ISubop* edited);
#endif

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;
    friend struct SubopMoveBuilderFactory;
    // Puts the new move into the operation after the reference; it becomes
    // the current sub-operation.
    void OnCommit() override;

private:
    SubopRootContainer* m_container = nullptr;
    OM::MethodicObject* m_processor = nullptr;
    Cam::ISubop* m_edited = nullptr;
    Cam::Subop* m_new = nullptr;
    Cam::ISubop* m_reference = nullptr;
    std::vector<Cam::Subop*> m_committed;
};

struct SubopMoveBuilderFactory {
    // On the container's current sub-operation; `edited` null makes a move.
    static SubopMoveBuilder* Create(SubopRootContainer* container, Cam::ISubop* edited);
};

// The builder of a move page.
class MoveBuilder : public CamBuilder {
public:
    int GetMotionType();
    int GetFeedType();
    double GetFeedRate();
    bool GetProtectedMove();
    // A generator of the move's motions, which the caller deletes; null
    // when the builder has nothing to generate from.
    Cam::IMotionGenerator* GetMotionGenerator();

    // The parameters the move declares (a user-defined move type or a
    // customised move), by index, with the types of event parameters
    // (artisan/Ude.hxx); outside them the queries answer "", 0 or false.
    int GetNumParameters();
    const char* GetParameterName(int index);
    const char* GetParameterLabel(int index);
    char GetParameterType(int index);
    bool IsParameterActive(int index);
    bool IsParameterOptional(int index);
    int GetIntegerValue(int index);
    double GetDoubleValue(int index);
    const char* GetStringValue(int index);
    OM::tag_t GetTagValue(int index);
    bool GetBooleanValue(int index);
    int GetNumOptions(int index);
    const char* GetOptions(int index, int option);
    // The dialog item codes the page shows, in order.
    std::vector<int> GetDialogItemCodes();

#ifdef TESSARO_STANDIN
    // Stand-in set-up of the declarations (defined in MoveParameters.cxx).
    UdeParameter* AddParameter(const char* name, const char* label, char type);
    UdeParameter* FindParameter(const char* name) const;
    void SetDialogItemCodes(std::vector<int> codes) { m_itemCodes = std::move(codes); }
    const std::vector<int>& item_codes() const { return m_itemCodes; }
#endif
    // The builder deletes its parameters with itself.
    void cascade_destroy() override;

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state: the values as the journal leaves them, and
    // where the move takes the tool (no generator without one).
    void SetMotionType(int type) { m_motionType = type; }
    void SetFeedType(int type) { m_feedType = type; }
    void SetFeedRate(double rate) { m_feedRate = rate; }
    void SetProtectedMove(bool on) { m_protected = on; }
    void SetTarget(const Cam::NCPos& target);
    // Stand-in: the operation whose container makes the move a commit yields
    // ("CAM.MoveCollection" sets it); a scripted "move commit" answer other
    // than 0 makes a commit yield nothing.
    void SetOperationTag(OM::tag_t operation) { m_operation = operation; }
#endif
    int motion_type() const { return m_motionType; }
#ifdef TESSARO_STANDIN
    int feed_type() const { return m_feedType; }
    double feed_rate() const { return m_feedRate; }
    bool protected_move() const { return m_protected; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;
    // A new move of the operation, held by whoever took the tag.
    OM::tag_t MadeByCommit() override;

private:
    OM::tag_t m_operation = 0;
    int m_motionType = 1;
    int m_feedType = 0;
    double m_feedRate = 0.0;
    bool m_protected = false;
    bool m_hasTarget = false;
    Cam::NCPos m_target;
    Ude* m_parameters = nullptr;
    std::vector<int> m_itemCodes;
};

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in until the next reset: what every move builder that "CAM.MoveCollection"
// makes declares (its parameters and item codes).
void declare_move_builders(std::function<void(Velkor::CamBuilder::MoveBuilder*)> declare);
void declare_move_builder(Velkor::CamBuilder::MoveBuilder* builder);
#endif
} // namespace artisan
