// What each subsystem adds to tessaro-host, registered from a file of its own
// (CuttingSetup.cxx, NcmSetup.cxx, SimulationSetup.cxx, PlayPanels.cxx show
// how), so that no shared table grows with each subsystem.
//
// A scenario setting:
//   1. Declare the state its lines fill: a copyable struct, in the
//      subsystem's header if a test reads it (CuttingScenario).
//   2. Register its keywords with a static `ScenarioSettings`: name, argument
//      pattern, once, the builder class it needs (or null), and a reader that
//      stores into `scenario.part<YourState>()` and answers why the arguments
//      do not fit, or "". Answer names its host calls read: a static
//      `ScenarioAnswerNames`.
//   3. Register a static `HostSetupStep` that applies the state when
//      HostSetup builds (where the state cannot be made, it throws
//      ScenarioRefused or OpeningFailed, below), and add the subsystem's
//      table to its family's file in docs/.
// A dialog family:
//   1. Make sure the builder class is a host class (host/artisan/...).
//   2. Register its line with a static `DialogFamilies` in the subsystem's file.
//   3. Add the line to the subsystem's family table in its docs/ file.
// A script action:
//   1. Pick a verb that no action has (the core verbs are in read_script).
//   2. Register a static `ScriptActions` entry: the verb, a reader that fills
//      the Action's plain fields (code, to, text, target, field, numbers) from
//      the rest of the line with its bounds, and a player.
//   3. Add it to the subsystem's action table in its docs/ file.
//
// A new .cxx file of this folder is built in without a CMake line. Its
// registration objects sit in an unnamed namespace under names of their own
// (the test build compiles units in batches). A name registered twice stops
// the program at its start; what is registered does not depend on the order
// of the units: names are looked up, and steps run by moment, then name.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace frameset {
class Session;
}

namespace Velkor::OM {
class Object;
}

namespace hostprogram {

struct Scenario;
struct Action;
class HostSetup;

// ---- scenario settings ---------------------------------------------------------

// Why an argument is not the number a reader takes; read_scenario names the
// file and line, as for every other wrong line.
struct ArgumentProblem : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The arguments of one line, checked against its setting's pattern.
class ScenarioArguments {
public:
    explicit ScenarioArguments(std::vector<std::string> values) : m_values(std::move(values)) {}
    const std::string& text(std::size_t i) const { return m_values.at(i); }
    // A whole number within the range, else ArgumentProblem naming the range:
    // also for a word or text argument a reader reads as a number.
    int integer(std::size_t i, int lowest = std::numeric_limits<int>::min(),
                int highest = std::numeric_limits<int>::max()) const;
    // A count of things the stand-in makes or holds at once (curves found,
    // levels, sets): `lowest` to MostCount, else ArgumentProblem.
    static constexpr int MostCount = 10000;
    int count(std::size_t i, int lowest = 0) const { return integer(i, lowest, MostCount); }
    // A finite number, else ArgumentProblem.
    double number(std::size_t i) const;
    bool flag(std::size_t i) const { return m_values.at(i) == "on"; }
    std::size_t size() const { return m_values.size(); }
    bool has(std::size_t i) const { return i < m_values.size(); }

private:
    std::vector<std::string> m_values;
};

// What a reader gets its arguments as.
using Args = const ScenarioArguments&;

// Pattern letters: i integer, n finite number, b on/off, w word (or quoted
// words), t the rest of the line; '?' after the last letter makes it
// optional; I and W: one or more integers, words.
struct ScenarioSetting {
    const char* name;
    const char* pattern;
    bool once;
    const char* needs; // the builder class the setting needs, or null
    // Stores the line; answers why the arguments do not fit, or "".
    std::function<std::string(Scenario&, Args, int line)> read;
};

struct ScenarioSettings {
    ScenarioSettings(std::initializer_list<ScenarioSetting> settings) : ScenarioSettings(std::vector<ScenarioSetting>(settings)) {}
    explicit ScenarioSettings(const std::vector<ScenarioSetting>& settings);
};

// The setting named `name`, or null.
const ScenarioSetting* find_setting(const std::string& name);

struct ScenarioAnswerNames {
    ScenarioAnswerNames(std::initializer_list<const char*> names);
};

// "not WHAT: "WORD"", the answer of a reader to a word it does not know.
std::string not_one_of(const char* what, const std::string& word);
// The place of `word` among `words`, or -1.
int word_index(const std::string& word, std::initializer_list<const char*> words);

// ---- host set-up steps ---------------------------------------------------------

enum class SetupMoment {
    Builder,  // after the core parts of the builder, before the host's answers and preferences
    Host,     // after the host's answers and preferences, before the data object
    Open,     // as the dialog opens, once the data object stands
    Refusals, // last: the host's refusals, which the set-up itself must not meet
};

// What a step throws where the scenario cannot hold in the state it
// declares (a probe's stem without a tool): the program refuses the
// scenario (status 2) with the text, which begins with its file and line,
// before any dialog opens.
struct ScenarioRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a step throws where the host's state fails only as the dialog opens
// (a name the tool's solid does not have): the dialog does not open, and the
// run ends as one whose dialog raised while opening (status 1, its output
// and JSON printed). The text begins with the file and line.
struct OpeningFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct HostSetupStep {
    SetupMoment moment;
    const char* name;
    // Applies the scenario to the builder (of any class) and to the host.
    std::function<void(HostSetup&, Velkor::OM::Object* builder, const Scenario&)> apply;
};

struct HostSetupSteps {
    HostSetupSteps(std::initializer_list<HostSetupStep> steps);
};

// The steps of `moment`, by name.
std::vector<const HostSetupStep*> setup_steps(SetupMoment moment);

// ---- dialog families -----------------------------------------------------------

// How a dialog class is opened: on which builder, and what its init gets.
struct DialogFamily {
    const char* dialogClass;  // this class and every subclass without a line of its own
    const char* builderClass; // the builder it opens on, unless a scenario names another
    const char* builderBase;  // what a scenario's builder must be
    bool onDataObject;        // init gets a data object with the builder; else the builder itself
};

struct DialogFamilies {
    DialogFamilies(std::initializer_list<DialogFamily> families);
};

// The line of exactly `dialogClass`, or null.
const DialogFamily* find_family(const std::string& dialogClass);

// ---- script actions ------------------------------------------------------------

struct ScriptAction {
    const char* verb;
    // Fills the action from the rest of its line; answers why the line is wrong, or "".
    std::function<std::string(const std::string& rest, Action&)> read;
    // Plays it on an open dialog; answers why it could not be done, or "".
    std::function<std::string(frameset::Session&, const Action&)> play;
};

struct ScriptActions {
    ScriptActions(std::initializer_list<ScriptAction> actions);
};

// The action of `verb`, or null.
const ScriptAction* find_action(const std::string& verb);

} // namespace hostprogram
