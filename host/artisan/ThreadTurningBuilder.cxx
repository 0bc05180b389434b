/*
 * Implements the thread turning operation's builder together with its cutting parameters, pitch
 * setting and non-cutting moves. Journalled writes reach a handler that turns the tag into a
 * builder and calls its Apply, which records the write and then stores it by operation number.
 * Lines are kept as tags in the builder, while pitch values go to a property or to an inheritable
 * value builder. Sub-builders are fetched by role from part stores, most of them with the
 * operation's parameter object, and each cascade_destroy deletes its own parts before calling the
 * base class.
 */
#include "artisan/ThreadTurningBuilder.hxx"

#include <string>

#include "artisan/CutAngle.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnThreadFinishPassesBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* ThreadTurningBuilderClass = "Velkor::CamBuilder::ThreadTurningBuilder";
constexpr const char* PitchSettingClass = "Velkor::CamBuilder::PitchSetting";
// Shared by the inheritable values of all four builders here: offsets, depth, pitch, tolerance and
// minimum clearance.
constexpr const char* ThreadInheritableClass = "Velkor::CamBuilder::InheritableDoubleBuilder";

// Each of these enums numbers the parts of a different builder class, so equal numbers do not
// clash: StartOffsetPart, PitchPart, DistanceValuePart and MinimumClearancePart are all 0, but
// each is used with another object's store.
enum ThreadTurningPart { StartOffsetPart, EndOffsetPart, CrestOffsetPart, RootOffsetPart, TotalDepthPart, ThreadAnglePart };
enum ThreadCutPart { PitchPart, TolerancePart, ThreadStepoverPart, ThreadFinishPassesPart };
// The name of this enum is also an enumerator of ThreadCutPart. In expressions, plain PitchPart
// means that enumerator, with value 0, and not this type.
enum PitchPart { DistanceValuePart, ThreadValuePart, EndIncrementValuePart };
enum NcmThreadPart { MinimumClearancePart, EngagePart, RetractPart };

// A journalled value of either number kind.
const double* ThreadTurningNumber(const std::vector<JAM::Argument>& arguments, double& held)
{
    // A double is returned as a pointer into the arguments, so it is valid only as long as they
    // are.
    if (const double* value = scribe::argument<double>(arguments, 1))
        return value;
    // An int is converted into the caller's variable, which keeps the returned pointer valid after
    // this function ends: the int 3 gives a pointer to 3.0. Null means that the argument is
    // neither kind of number.
    if (const int* value = scribe::argument<int>(arguments, 1)) {
        held = *value;
        return &held;
    }
    return nullptr;
}

// Finds the builder that the first argument's tag stands for. The cast is made only once the class
// check has passed, so className must name T or a class derived from it.
template <class T>
T* ThreadTurningTarget(const std::vector<JAM::Argument>& arguments, const char* className)
{
    const OM::tag_t* tag = scribe::argument<OM::tag_t>(arguments, 0);
    OM::Object* object = tag ? OM_ask_object_of_tag(*tag) : nullptr;
    return OM::registry::is_a(object, className) ? static_cast<T*>(object) : nullptr;
}

const int threadTurningBuilderClasses [[maybe_unused]] = [] {
    namespace R = OM::registry;
    R::add_host_class_of<ThreadTurningBuilder>(ThreadTurningBuilderClass, "Velkor::CamBuilder::TurningOperationBuilder");
    R::add_host_class_of<ThreadCutParameters>("Velkor::CamBuilder::ThreadCutParameters",
                                              "Velkor::CamBuilder::CutParameters");
    R::add_host_class_of<PitchSetting>(PitchSettingClass, "Velkor::JAX_BUILDER");
    R::add_host_class_of<NcmTurnThreadBuilder>("Velkor::CamBuilder::NcmTurnThreadBuilder",
                                               "Velkor::CamBuilder::NcmTurningBuilder");
    // Registers the C++ type CutAngle under a turning name of its own, derived from the plain cut
    // angle class. GetThreadAngleBuilder asks for this name.
    R::add_host_class_of<CutAngle>("Velkor::CamBuilder::TurningCutAngle", "Velkor::CamBuilder::CutAngle");
    // The thread turning dialog asks the operation collection for its builder.
    machina::set_collection_builder(24, ThreadTurningBuilderClass);
    // One handler is installed for each operation number, which is captured by value because the
    // loop variable is gone when the handler runs.
    for (int operation : {ThreadTurningBuilder::SetCrestLineOperation, ThreadTurningBuilder::SetCrestLineDirectionOperation,
                          ThreadTurningBuilder::SetRootLineOperation, ThreadTurningBuilder::SetEndLineOperation})
        scribe::set_default_handler(ThreadTurningBuilder::Interface, operation,
                                    [operation](std::vector<JAM::Argument>& arguments) {
                                        auto* b = ThreadTurningTarget<ThreadTurningBuilder>(arguments, ThreadTurningBuilderClass);
                                        // The same argument is tried as a tag and as a flag, since
                                        // the crest line direction can be journalled as a bool and
                                        // the lines as tags.
                                        const OM::tag_t* line = scribe::argument<OM::tag_t>(arguments, 1);
                                        const bool* flag = scribe::argument<bool>(arguments, 1);
                                        // Tests for presence only, so a tag of 0 or a false flag
                                        // is still passed on.
                                        if (!b || (!line && !flag))
                                            return 1;
                                        // Apply takes one type, so a flag travels as 1 or 0. A tag
                                        // is passed unchanged.
                                        b->Apply(operation, line ? *line : (*flag ? 1 : 0));
                                        return 0;
                                    });
    for (int operation : {PitchSetting::SetOptionOperation, PitchSetting::SetThreadOperation,
                          PitchSetting::SetStartValueOperation, PitchSetting::SetEndValueOperation,
                          PitchSetting::SetIncrementOperation, PitchSetting::SetDistanceOperation})
        scribe::set_default_handler(PitchSetting::Interface, operation,
                                    [operation](std::vector<JAM::Argument>& arguments) {
                                        auto* pitch = ThreadTurningTarget<PitchSetting>(arguments, PitchSettingClass);
                                        // Declared here, outside the helper, because value may
                                        // point to it until Apply has been called.
                                        double held = 0.0;
                                        const double* value = ThreadTurningNumber(arguments, held);
                                        if (!pitch || !value)
                                            return 1;
                                        pitch->Apply(operation, *value);
                                        return 0;
                                    });
    return 0;
}();

} // namespace

// ---- pitch setting ------------------------------------------------------------------------

int PitchSetting::GetOption() const { return Velkor::CamBuilder::IntProperty(*this, "option", 0); }
// Apply has no case for the variance or the output unit; they are plain properties with 0 as
// fallback.
int PitchSetting::GetVariance() const { return Velkor::CamBuilder::IntProperty(*this, "variance", 0); }
int PitchSetting::GetOutputUnit() const { return Velkor::CamBuilder::IntProperty(*this, "output_unit", 0); }

// Hands m_param on with each request. It is set up by GetPitchSetting in the cutting parameters,
// so a pitch setting should be obtained there before its values are used.
InheritableDoubleBuilder* PitchSetting::Value(int role)
{
    return m_parts.GetInheriting<InheritableDoubleBuilder>(role, ThreadInheritableClass, m_param);
}

InheritableDoubleBuilder* PitchSetting::GetDistanceBuilder() { return Value(DistanceValuePart); }
InheritableDoubleBuilder* PitchSetting::GetThreadBuilder() { return Value(ThreadValuePart); }
InheritableDoubleBuilder* PitchSetting::GetEndIncrementBuilder() { return Value(EndIncrementValuePart); }

void PitchSetting::Apply(int operation, double value)
{
    // Recorded before the switch, so an operation number that matches no case is recorded too.
    standin::record("PitchSetting::Apply", standin::args(this, operation, value));
    switch (operation) {
    case SetOptionOperation:
        // The option arrives as a double like the other values, and the cast drops any fraction:
        // 2.0 becomes 2.
        SetProperty("option", static_cast<int>(value));
        break;
    case SetThreadOperation:
        GetThreadBuilder()->SetValue(value);
        break;
    // The option in force at this moment decides, so it must be written before the start value.
    // With option 2, a start of 8 goes to the thread value; with the same start written while the
    // option is still 0, it goes to the distance and stays there.
    case SetStartValueOperation:
        // The start is the distance or the thread value, by option.
        (GetOption() == 2 ? GetThreadBuilder() : GetDistanceBuilder())->SetValue(value);
        break;
    // End value and increment share one builder, so the later write wins: an end of 2.0 followed
    // by an increment of 0.5 leaves 0.5.
    case SetEndValueOperation:
    case SetIncrementOperation:
        GetEndIncrementBuilder()->SetValue(value);
        break;
    case SetDistanceOperation:
        GetDistanceBuilder()->SetValue(value);
        break;
    default:
        break;
    }
}

void PitchSetting::cascade_destroy()
{
    // Deletes the distance, thread and end or increment values, as far as they were made.
    m_parts.DeleteAll();
    JAX_BUILDER::cascade_destroy();
}

// ---- cutting parameters -------------------------------------------------------------------

int ThreadCutParameters::GetNumberOfStarts() const { return Velkor::CamBuilder::IntProperty(*this, "number_of_starts", 1); }
// Falls back to 0, whereas the number of starts falls back to 1.
int ThreadCutParameters::GetChasePasses() const { return Velkor::CamBuilder::IntProperty(*this, "chase_passes", 0); }

PitchSetting* ThreadCutParameters::GetPitchSetting()
{
    // Must be asked before Get makes the part. The parameter object is handed over just once,
    // before the caller can request any pitch value, and later calls return the pitch setting as
    // it is.
    const bool made = m_parts.Find<PitchSetting>(PitchPart) != nullptr;
    auto* pitch = m_parts.Get<PitchSetting>(PitchPart, PitchSettingClass);
    if (!made)
        pitch->SetParamObject(m_param);
    return pitch;
}

InheritableDoubleBuilder* ThreadCutParameters::GetToleranceBuilder()
{
    // Here the parameter object goes along with each request, so no check for a first use is
    // needed.
    return m_parts.GetInheriting<InheritableDoubleBuilder>(TolerancePart, ThreadInheritableClass, m_param);
}

StepoverBuilder* ThreadCutParameters::GetThreadStepoverBuilder()
{
    return m_parts.Get<StepoverBuilder>(ThreadStepoverPart, "Velkor::CamBuilder::StepoverBuilder");
}

TurnThreadFinishPassesBuilder* ThreadCutParameters::GetTurnThreadFinishPassesBuilder()
{
    // Follows the same order as GetPitchSetting: look, make, then set the parameter object on a
    // new part only.
    const bool made = m_parts.Find<TurnThreadFinishPassesBuilder>(ThreadFinishPassesPart) != nullptr;
    auto* passes = m_parts.Get<TurnThreadFinishPassesBuilder>(ThreadFinishPassesPart,
                                                              "Velkor::CamBuilder::TurnThreadFinishPassesBuilder");
    if (!made)
        passes->SetParamObject(m_param);
    return passes;
}

void ThreadCutParameters::cascade_destroy()
{
    m_parts.DeleteAll();
    CutParameters::cascade_destroy();
}

// ---- non-cutting moves --------------------------------------------------------------------

int NcmTurnThreadBuilder::GetOpstops() const { return Velkor::CamBuilder::IntProperty(*this, "opstops", 0); }
int NcmTurnThreadBuilder::GetLocalReturnMove() const { return Velkor::CamBuilder::IntProperty(*this, "local_return_move", 0); }
OM::tag_t NcmTurnThreadBuilder::GetLocalReturnPoint() const { return Velkor::CamBuilder::TagProperty(*this, "local_return_point"); }

// Kept in m_threadParts, the store this class deletes itself, under a role from NcmThreadPart.
InheritableDoubleBuilder* NcmTurnThreadBuilder::GetMinimumClearanceBuilder()
{
    return m_threadParts.GetInheriting<InheritableDoubleBuilder>(MinimumClearancePart, ThreadInheritableClass,
                                                                 GetParamObject());
}

TurnThreadEngageRetractBuilder* NcmTurnThreadBuilder::GetTurnThreadEngageBuilder()
{
    auto* move = m_threadParts.Get<TurnThreadEngageRetractBuilder>(
        EngagePart, "Velkor::CamBuilder::TurnThreadEngageRetractBuilder");
    // Engage and retract are two parts of the same class, told apart by this flag. It is set on
    // each call, so the part matches the getter even if the flag was changed in between.
    move->SetEngage(true);
    return move;
}

TurnThreadEngageRetractBuilder* NcmTurnThreadBuilder::GetTurnThreadRetractBuilder()
{
    auto* move = m_threadParts.Get<TurnThreadEngageRetractBuilder>(
        RetractPart, "Velkor::CamBuilder::TurnThreadEngageRetractBuilder");
    move->SetEngage(false);
    return move;
}

void NcmTurnThreadBuilder::cascade_destroy()
{
    // Covers only the parts added by this class; whatever the base class holds is left to its own
    // cascade_destroy.
    m_threadParts.DeleteAll();
    NcmTurningBuilder::cascade_destroy();
}

// ---- operation ----------------------------------------------------------------------------

int ThreadTurningBuilder::GetDepthOption() const { return Velkor::CamBuilder::IntProperty(*this, "depth_option", 0); }

// Common path of the four offsets and the total depth. The role must come from ThreadTurningPart,
// and ThreadAnglePart must not be passed because that key belongs to a part of another type.
InheritableDoubleBuilder* ThreadTurningBuilder::Distance(int role)
{
    return m_threadParts.GetInheriting<InheritableDoubleBuilder>(role, ThreadInheritableClass, GetParamObject());
}

InheritableDoubleBuilder* ThreadTurningBuilder::GetStartOffsetBuilder() { return Distance(StartOffsetPart); }
InheritableDoubleBuilder* ThreadTurningBuilder::GetEndOffsetBuilder() { return Distance(EndOffsetPart); }
InheritableDoubleBuilder* ThreadTurningBuilder::GetCrestOffsetBuilder() { return Distance(CrestOffsetPart); }
InheritableDoubleBuilder* ThreadTurningBuilder::GetRootOffsetBuilder() { return Distance(RootOffsetPart); }
InheritableDoubleBuilder* ThreadTurningBuilder::GetTotalDepthBuilder() { return Distance(TotalDepthPart); }

CutAngle* ThreadTurningBuilder::GetThreadAngleBuilder()
{
    return m_threadParts.Get<CutAngle>(ThreadAnglePart, "Velkor::CamBuilder::TurningCutAngle");
}

// Gives null when the current cutting parameters are not of the thread class, so callers must test
// the result.
ThreadCutParameters* ThreadTurningBuilder::GetThreadCutParameters() const
{
    CutParameters* cut = GetCutParameters();
    return OM::registry::is_a(cut, "Velkor::CamBuilder::ThreadCutParameters") ? static_cast<ThreadCutParameters*>(cut)
                                                                                : nullptr;
}

// The cast is unchecked and relies on the non-cutting builder having the class that
// NonCuttingBuilderClass names. If that name changes, it must still be NcmTurnThreadBuilder or a
// class derived from it.
NcmTurnThreadBuilder* ThreadTurningBuilder::GetNcmTurnThreadBuilder()
{
    return static_cast<NcmTurnThreadBuilder*>(GetNcmTurningBuilder());
}

const char* ThreadTurningBuilder::NonCuttingBuilderClass() const
{
    // Has to match the name under which NcmTurnThreadBuilder is registered above.
    return "Velkor::CamBuilder::NcmTurnThreadBuilder";
}

void ThreadTurningBuilder::Apply(int operation, OM::tag_t value)
{
    standin::record("ThreadTurningBuilder::Apply", standin::args(this, operation, value));
    switch (operation) {
    case SetCrestLineOperation:
        // Only the tag is kept; 0 is stored like any other value and replaces the earlier line.
        m_crestLine = value;
        break;
    case SetCrestLineDirectionOperation:
        // Here the value is a flag in a tag's type: 0 gives false, and anything else gives true.
        m_crestDirection = value != 0;
        break;
    case SetRootLineOperation:
        m_rootLine = value;
        break;
    case SetEndLineOperation:
        m_endLine = value;
        break;
    default:
        break;
    }
}

void ThreadTurningBuilder::cascade_destroy()
{
    // Deletes the offsets, depth and thread angle. The crest, root and end lines are mere tags, so
    // the objects behind them are not touched.
    m_threadParts.DeleteAll();
    TurningOperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
