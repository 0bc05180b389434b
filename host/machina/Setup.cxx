/*
 * Simulates a CAM setup: handlers registered with the journal note which operations were generated
 * or listed, and the free functions record their calls and answer from one shared state. Tests
 * prepare that state through the machina functions, for instance with an error to raise or a
 * reason number, then run the code under test and read back the results. Generation and listing
 * both pass through raise_scripted first, so a pending abort or error takes effect before a result
 * is noted. A reset deletes the live setup and restores the defaults.
 */
#include "machina/Setup.hxx"

#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "artisan/Builder.hxx"
#include "kernos/Abort.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Status.hxx"

namespace {

namespace CamBuilder = Velkor::CamBuilder;
namespace JAM = Velkor::JAM;
namespace OM = Velkor::OM;
using Velkor::PARAM;
using Velkor::SETUP;

constexpr int UserAbortCode = 950001;

// Registers the class during static initialization; the id is what SETUP_ask_current_setup later
// passes to the registry to create the object.
const int setupClass = OM::registry::add_host_class_of<SETUP>("Velkor::SETUP", "Velkor::OM::TaggedObject");

struct ScriptedError {
    int code;
    std::string message;
};

// State behind all functions here. The errors map holds at most one pending error for a name such
// as "generation"; outcomes, machine types and reported codes are keyed by object tag, so they
// hold no pointer to an operation.
struct SetupState {
    SETUP* setup = nullptr;
    bool fromOperationDialog = false;
    std::map<std::string, ScriptedError> errors;
    std::optional<int> resequenceError;
    bool abortRequested = false;
    std::vector<std::string> generated;
    std::vector<std::string> listing;
    int reasonNumber = 0;
    // A multiset, because the same function and client data may be added more than once and each
    // addition counts in registered_callbacks.
    std::multiset<std::pair<CALLBACK_function_t, void*>> callbacks;
    // The same, by the reason each was added for.
    std::multiset<std::tuple<int, CALLBACK_function_t, void*>> byReason;
    std::map<OM::tag_t, std::set<int>> reported;
    std::map<OM::tag_t, int> machineTypes;
    std::map<OM::tag_t, int> outcomes;
    std::string statusDuringGeneration;
};

SetupState& setupState()
{
    static SetupState current;
    return current;
}

const int setupResetHook = [] {
    standin::on_reset([] {
        // The setup may already have been deleted elsewhere, so it is deleted only while the
        // registry still knows it. This has to come before the assignment, which forgets the
        // pointer.
        if (setupState().setup && OM::registry::is_live(setupState().setup))
            OM_delete_object(setupState().setup);
        setupState() = SetupState{};
    });
    return 0;
}();

// Turns a tag into an operation only if the object exists and its class is Velkor::PARAM or
// derives from it. The class test makes the static_cast valid; otherwise the answer is null.
PARAM* OperationOfTag(OM::tag_t tag)
{
    OM::Object* object = OM_ask_object_of_tag(tag);
    const auto* record = OM::registry::find(std::string("Velkor::PARAM"));
    bool fits = object && record && OM::registry::is_subclass(object->GetClassId(), record->id);
    return fits ? static_cast<PARAM*>(object) : nullptr;
}

// A tag that is not an operation still yields a text, "?", so the generated names keep one entry
// per tag.
std::string NameOfTag(OM::tag_t tag)
{
    PARAM* operation = OperationOfTag(tag);
    return operation ? operation->AskName() : "?";
}

// "CAM.CAMSetup" 5 (setup, count, tags): generates; 7 (setup, count, tag): lists.
// "CAM.OperationCollection" n (setup, operation, out builder): creates a builder.
const int setupJournal = [] {
    scribe::set_default_handler("CAM.CAMSetup", 5, [](std::vector<JAM::Argument>& arguments) {
        // Taken before the scripted error can be raised, so the status text can be examined after
        // a failed generation too.
        setupState().statusDuringGeneration = toolbelt::status_text();
        machina::raise_scripted("generation");
        // get_if answers null when an argument holds another type. Missing or mistyped arguments
        // therefore generate nothing and the handler still returns 0.
        const int* count = arguments.size() > 1 ? std::get_if<int>(&arguments[1]) : nullptr;
        OM::tag_t* const* tags = arguments.size() > 2 ? std::get_if<OM::tag_t*>(&arguments[2]) : nullptr;
        // With a count of 2 and two tags, two names are appended in tag order. A null array or a
        // count of 0 skips the loop.
        for (int i = 0; count && tags && *tags && i < *count; ++i)
            setupState().generated.push_back(NameOfTag((*tags)[i]));
        return 0;
    });
    scribe::set_default_handler("CAM.CAMSetup", 7, [](std::vector<JAM::Argument>& arguments) {
        // Raised ahead of the push, so a failed listing leaves no line in the listing window.
        machina::raise_scripted("listing");
        const OM::tag_t* tag = arguments.size() > 2 ? std::get_if<OM::tag_t>(&arguments[2]) : nullptr;
        if (tag)
            setupState().listing.push_back("Tool path listing of " + NameOfTag(*tag));
        return 0;
    });
    // Registers one handler for each number from 1 to 64. The lambda captures the number by value,
    // so each handler passes its own number to create_collection_builder.
    for (int number = 1; number <= 64; ++number) {
        const auto makeBuilder = [number](std::vector<JAM::Argument>& arguments) {
            // A nonzero prepared answer is returned as the error code before the arguments are
            // read, so no builder is made and the caller's output stays untouched.
            int answer = standin::next_answer("operation collection", 0);
            if (answer != 0)
                return answer;
            const OM::tag_t* param = arguments.size() > 1 ? std::get_if<OM::tag_t>(&arguments[1]) : nullptr;
            OM::tag_t* const* out = arguments.size() > 2 ? std::get_if<OM::tag_t*>(&arguments[2]) : nullptr;
            // Without an operation tag or a place for the result the handler answers 1, before
            // creating a builder whose tag could not be handed back.
            if (!param || !out || !*out)
                return 1;
            auto* builder = machina::create_collection_builder(number, OperationOfTag(*param));
            **out = OM_ask_object_tag(builder);
            return 0;
        };
        scribe::set_default_handler("CAM.OperationCollection", number, makeBuilder);
    }
    return 0;
}();

} // namespace

namespace Velkor {

// The mark is one flag for the whole state, not one for each setup object; it stays as set until
// the next call or a reset.
void SETUP::SetFromOperationDialog(bool fromDialog)
{
    standin::record("SETUP::SetFromOperationDialog", standin::args(fromDialog));
    setupState().fromOperationDialog = fromDialog;
}

bool SETUP::IsFromOperationDialog() { return setupState().fromOperationDialog; }

} // namespace Velkor

SETUP* SETUP_ask_current_setup()
{
    // Created on the first request and kept, so later calls answer the same object until a reset.
    if (!setupState().setup)
        setupState().setup = static_cast<SETUP*>(OM::registry::create(setupClass, 1, nullptr));
    standin::record("SETUP_ask_current_setup", {}, standin::describe(setupState().setup));
    return setupState().setup;
}

int CALLBACK_ask_reason_number(const char* reason)
{
    standin::record("CALLBACK_ask_reason_number", standin::args(reason), std::to_string(setupState().reasonNumber));
    return setupState().reasonNumber;
}

// Enters the callback in both collections: one serves the count, the other is what fire_reason
// walks.
void CALLBACK_add_function(int reason, CALLBACK_function_t function, void* clientData)
{
    standin::record("CALLBACK_add_function", standin::args(reason));
    setupState().callbacks.insert({function, clientData});
    setupState().byReason.insert({reason, function, clientData});
}

// Erases through an iterator, so one removal takes away one registration. A callback added twice
// for reason 5 and removed once for it is still registered once; erasing by value would drop both.
// Removing an unknown callback does nothing.
void CALLBACK_remove_function(int reason, CALLBACK_function_t function, void* clientData)
{
    standin::record("CALLBACK_remove_function", standin::args(reason));
    auto found = setupState().callbacks.find({function, clientData});
    if (found != setupState().callbacks.end())
        setupState().callbacks.erase(found);
    auto reasoned = setupState().byReason.find({reason, function, clientData});
    if (reasoned != setupState().byReason.end())
        setupState().byReason.erase(reasoned);
}

void gt331(int* counter)
{
    // The value recorded is the one before the increment, with 0 standing in for a null counter.
    standin::record("gt331", standin::args(counter ? *counter : 0));
    if (counter)
        ++*counter;
}

void OPR_set_release_attribute(PARAM* operation) { standin::record("OPR_set_release_attribute", standin::args(operation)); }

void OPR_set_generation_outcome(PARAM* operation, int code)
{
    standin::record("OPR_set_generation_outcome", standin::args(operation, code));
    setupState().outcomes[OM_ask_object_tag(operation)] = code;
}

bool OPR_ask_error_reported(PARAM* operation, int code)
{
    bool reported = setupState().reported[OM_ask_object_tag(operation)].count(code) > 0;
    standin::record("OPR_ask_error_reported", standin::args(operation, code), standin::arg_text(reported));
    return reported;
}

void OPR_display_output_ipw(PARAM* operation, int mode)
{
    standin::record("OPR_display_output_ipw", standin::args(operation, mode));
}

void OPR_report_set_mach_data_error(PARAM* operation, int count)
{
    standin::record("OPR_report_set_mach_data_error", standin::args(operation, count));
}

void UI_OPER__display_diagnostics(PARAM* operation)
{
    standin::record("UI_OPER__display_diagnostics", standin::args(operation));
}

// An operation without a set type answers 1. Unlike most questions here, this one leaves no
// record.
int OPR_ask_machine_type(PARAM* operation)
{
    auto found = setupState().machineTypes.find(OM_ask_object_tag(operation));
    return found == setupState().machineTypes.end() ? 1 : found->second;
}

void OPR_resequence(PARAM* operation, void (*message)(const char* text))
{
    standin::record("OPR_resequence", standin::args(operation));
    // The exchange empties the pending code before the raise, so the error applies to one call
    // even if the raise does not return. The text is passed through "%s", so a percent sign in it
    // is not read as a format.
    if (std::optional<int> code = std::exchange(setupState().resequenceError, std::nullopt))
        ERROR_raise(__FILE__, __LINE__, *code, "%s", ERROR_decode(*code));
    if (message)
        message("Resequenced");
}

void UI_OPER_disp_message(const char* text) { standin::record("UI_OPER_disp_message", standin::args(text)); }

void um3020() { standin::record("um3020"); }

namespace machina {

// A second error scripted for generation before the first is raised replaces it; the listing and
// replay errors have their own keys and are not affected.
void script_generation_error(int code, const std::string& logMessage)
{
    setupState().errors["generation"] = {code, logMessage};
}
void script_listing_error(int code, const std::string& logMessage)
{
    setupState().errors["listing"] = {code, logMessage};
}
void script_replay_error(int code, const std::string& logMessage)
{
    setupState().errors["replay"] = {code, logMessage};
}
void script_resequence_error(int code) { setupState().resequenceError = code; }
void request_user_abort() { setupState().abortRequested = true; }

void raise_scripted(const std::string& which)
{
    // An abort goes ahead of a scripted error, which stays pending for a later call. While the
    // abort lock level is not 0 the request is kept, and the scripted error may be raised instead.
    if (setupState().abortRequested && ABORT_ask_lock_level() == 0) {
        setupState().abortRequested = false;
        ERROR_raise(__FILE__, __LINE__, UserAbortCode, "User abort detected.");
    }
    auto found = setupState().errors.find(which);
    if (found == setupState().errors.end())
        return;
    // Copied because erasing the entry destroys its message. The entry goes before the raise, so
    // the same error is not raised twice.
    ScriptedError error = found->second;
    setupState().errors.erase(found);
    ERROR_raise(__FILE__, __LINE__, error.code, "%s", error.message.c_str());
}

// Refers to the live vector: later generations append to it and a reset empties it, so copy it to
// keep the names.
const std::vector<std::string>& generated_operations() { return setupState().generated; }
const std::vector<std::string>& listing_window() { return setupState().listing; }
void set_reason_number(int number) { setupState().reasonNumber = number; }
int registered_callbacks() { return static_cast<int>(setupState().callbacks.size()); }
// Walks a copy, so a callback can change the registrations without invalidating the loop, and
// checks the current set before each call. If A and B are added for reason 3 and A runs first and
// removes B, B is skipped and the answer is 1. Callbacks added during the walk are not called, and
// the callbacks' return values are ignored.
int fire_reason(int reason)
{
    // A callback may remove itself or others while the reason is fired.
    const auto registered = setupState().byReason;
    int fired = 0;
    for (const auto& [number, function, clientData] : registered)
        if (number == reason && setupState().byReason.contains({number, function, clientData})) {
            function(reason, nullptr, clientData);
            ++fired;
        }
    return fired;
}
void set_error_reported(PARAM* operation, int code)
{
    setupState().reported[OM_ask_object_tag(operation)].insert(code);
}
void set_machine_type(PARAM* operation, int type) { setupState().machineTypes[OM_ask_object_tag(operation)] = type; }

// Answers -1 when no outcome was handed over, which keeps that case apart from an outcome of 0.
int generation_outcome(PARAM* operation)
{
    auto found = setupState().outcomes.find(OM_ask_object_tag(operation));
    return found == setupState().outcomes.end() ? -1 : found->second;
}

std::string status_during_generation() { return setupState().statusDuringGeneration; }

} // namespace machina
