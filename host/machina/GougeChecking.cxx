/*
 * Answers gouge checks from scripted results: the setters in machina fill one shared state, which
 * the checker and the queries read while recording their calls. The limited checker and the
 * handler of CAM.CAMSetup operation 30 both end in RunGougeChecker, which raises a scripted
 * failure, flattens groups into operations and may call the dialog. Results must be set before the
 * check that is to see them, and a reset drops them all.
 */
#include "machina/GougeChecking.hxx"

#include <map>
#include <set>
#include <string>

#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Lists.hxx"

namespace Velkor {

namespace {

const int ncgrpClass = OM::registry::add_host_class_of<NCGRP>("Velkor::NCGRP", "Velkor::PARAM");

struct GougeCheckingState {
    std::set<OM::tag_t> checked;
    std::set<OM::tag_t> refused;
    std::map<int, int> failures; // phase -> code
    std::map<OM::tag_t, int> gouges;
    bool abort = false;
};

GougeCheckingState& gougeState()
{
    static GougeCheckingState state;
    return state;
}

// A code stays in the map after it is raised, so later checks in that phase raise it again until
// it is set to 0 or a reset clears it. With {2: 5}, phase 1 returns quietly and phase 2 raises 5.
void RaiseScriptedGougeFailure(int phase)
{
    auto found = gougeState().failures.find(phase);
    if (found == gougeState().failures.end() || found->second == 0)
        return;
    const int code = found->second;
    ERROR_raise(__FILE__, __LINE__, code, "gouge checker failed");
}

std::string GougeObjectName(OM::tag_t tag)
{
    // Falls back to the number, such as #17, when the tag has no object or the object is not a
    // PARAM.
    auto* object = dynamic_cast<PARAM*>(OM_ask_object_of_tag(tag));
    return object ? object->AskName() : "#" + std::to_string(tag);
}

// The operations of the objects, groups walked through.
void CollectGougeOperations(OM::tag_t tag, std::vector<OM::tag_t>& operations)
{
    OM::Object* object = OM_ask_object_of_tag(tag);
    // Walks depth first in member order and keeps repeats: an operation given directly and again
    // through its group is checked twice. A tag without an object is dropped. Membership must be
    // free of cycles, since visited groups are not remembered.
    if (auto* group = dynamic_cast<NCGRP*>(object)) {
        for (OM::tag_t member : group->AskMembers())
            CollectGougeOperations(member, operations);
    } else if (object) {
        operations.push_back(tag);
    }
}

// What the checker does with the objects: the gouge dialog at each gouging
// operation while pausing; answers 1 when the user aborted.
int RunGougeChecker(const OM::tag_t* objects, int count, bool pause, TP_GOUGE_dialog_cb callback)
{
    RaiseScriptedGougeFailure(2);
    std::vector<OM::tag_t> operations;
    for (int at = 0; at < count && objects; ++at)
        CollectGougeOperations(objects[at], operations);
    // With gouges A 2, B 0 and C 1, pausing calls the dialog for A and C only; an answer of 0 at A
    // goes on, and 1 at C ends the check at once.
    for (OM::tag_t operation : operations) {
        auto found = gougeState().gouges.find(operation);
        if (pause && callback && found != gougeState().gouges.end() && found->second > 0 &&
            callback(operation, found->second) == 1)
            return 1;
    }
    // Read after the loop, so a scripted abort still lets the dialogs come first.
    return gougeState().abort ? 1 : 0;
}

std::string GougeTagList(const OM::tag_t* objects, int count)
{
    std::string text;
    for (int at = 0; at < count && objects; ++at)
        text += (text.empty() ? "" : " ") + GougeObjectName(objects[at]);
    return "[" + text + "]";
}

const int gougeCheckingHooks = [] {
    standin::on_reset([] { gougeState() = GougeCheckingState{}; });
    // Operation 30: setup tag, count, the objects' tags, check tool and holder.
    scribe::set_default_handler("CAM.CAMSetup", 30, [](std::vector<JAM::Argument>& arguments) {
        const int* count = scribe::argument<int>(arguments, 1);
        OM::tag_t* const* objects = scribe::argument<OM::tag_t*>(arguments, 2);
        // Without pausing or a dialog, gouge counts cannot affect the answer: it is 1 only for a
        // scripted abort. A missing count is taken as 0.
        return RunGougeChecker(objects ? *objects : nullptr, count ? *count : 0, false, nullptr);
    });
    return 0;
}();

} // namespace

void NCGRP::AddMember(PARAM* member)
{
    // Keeps the tag, not the pointer, in call order; null is ignored and a repeat is stored again.
    if (member)
        m_members.push_back(OM_ask_object_tag(member));
}

} // namespace Velkor

int UI_SETUP__tp_gouge_dialog(Velkor::OM::tag_t operation, int gouges)
{
    const int answer = standin::next_modal_answer("gouge dialog", 0);
    standin::record("UI_SETUP__tp_gouge_dialog", standin::args(Velkor::GougeObjectName(operation), gouges),
                    std::to_string(answer));
    return answer;
}

bool TP_GOUGE_has_not_been_checked(Velkor::OM::tag_t object)
{
    // An object counts as unchecked until set_gouge_checked marks its own tag; marking a group
    // does not mark its members.
    const bool result = Velkor::gougeState().checked.count(object) == 0;
    standin::record("TP_GOUGE_has_not_been_checked", standin::args(Velkor::GougeObjectName(object)),
                    standin::arg_text(result));
    return result;
}

bool TP_GOUGE_can_check_operation(Velkor::OM::tag_t operation)
{
    const bool result = Velkor::gougeState().refused.count(operation) == 0;
    standin::record("TP_GOUGE_can_check_operation", standin::args(Velkor::GougeObjectName(operation)),
                    standin::arg_text(result));
    return result;
}

void TP_GOUGE_remove_gouged_markers(Velkor::OM::tag_t operation)
{
    // Recorded first, so the call is on record even when the phase 1 failure is raised.
    standin::record("TP_GOUGE_remove_gouged_markers", standin::args(Velkor::GougeObjectName(operation)));
    Velkor::RaiseScriptedGougeFailure(1);
}

void v6062(Velkor::OM::tag_t operation, int parameter)
{
    standin::record("v6062", standin::args(Velkor::GougeObjectName(operation), parameter));
}

int TP_GOUGE_tool_path_gouge_checking_limit(const Velkor::OM::tag_t* objects, int count, bool checkHolder,
                                            bool pause, bool stopAtLimit, int limit, int flag,
                                            TP_GOUGE_dialog_cb callback)
{
    // Recorded before the run, so this entry precedes those of the dialogs it opens. The callback
    // is written as a name because its address could differ between runs.
    standin::record("TP_GOUGE_tool_path_gouge_checking_limit",
                    standin::args(Velkor::GougeTagList(objects, count), count, checkHolder, pause, stopAtLimit, limit,
                                  flag, callback == &UI_SETUP__tp_gouge_dialog ? "UI_SETUP__tp_gouge_dialog" : "other"));
    return Velkor::RunGougeChecker(objects, count, pause, callback);
}

void UI_SETUP_output_gouge_status(RING_list_s* objects)
{
    std::vector<Velkor::OM::tag_t> tags;
    for (int at = 0; at < RING_ask_count(objects); ++at) {
        auto* object = static_cast<Velkor::OM::Object*>(RING_ask_nth(objects, at));
        // A null entry becomes tag 0 instead of being skipped, so the report keeps one entry for
        // each list position.
        tags.push_back(object ? OM_ask_object_tag(object) : 0);
    }
    standin::record("UI_SETUP_output_gouge_status",
                    Velkor::GougeTagList(tags.data(), static_cast<int>(tags.size())));
}


namespace machina {

void set_gouge_checked(Velkor::OM::tag_t object, bool checked)
{
    if (checked)
        Velkor::gougeState().checked.insert(object);
    else
        Velkor::gougeState().checked.erase(object);
}

void set_gouge_check_refused(Velkor::OM::tag_t operation, bool refused)
{
    if (refused)
        Velkor::gougeState().refused.insert(operation);
    else
        Velkor::gougeState().refused.erase(operation);
}

void script_gouge_failure(int phase, int code) { Velkor::gougeState().failures[phase] = code; }

void script_gouge_check_abort(bool abort) { Velkor::gougeState().abort = abort; }

void set_operation_gouges(Velkor::OM::tag_t operation, int gouges) { Velkor::gougeState().gouges[operation] = gouges; }


} // namespace machina
