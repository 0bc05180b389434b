/*
 * Keeps process-wide registries that the constructors of static registration objects fill and the
 * lookup functions search or list. The registries of structs share add_named and find_named, each
 * given the accessor that yields an entry's name; answer names are plain strings in a vector.
 * Lookups hand out pointers into the deques, so entries are appended and not removed. A lookup
 * sees what has been registered by then, so it belongs after the static initialisers have run. The
 * number readers of ScenarioArguments and the word helpers for setting readers stand here too.
 */
#include "ScenarioRegistry.hxx"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>

#include "ItemFile.hxx"
#include "Scenario.hxx"

namespace hostprogram {

namespace {

// Each registry is made on first use: registration runs in static
// initialisers, in whatever order the units come. A deque keeps what was
// registered in place as more comes.
std::deque<ScenarioSetting>& registered_settings()
{
    static std::deque<ScenarioSetting> settings;
    return settings;
}

std::vector<std::string>& registered_answer_names()
{
    static std::vector<std::string> names;
    return names;
}

std::deque<HostSetupStep>& registered_steps()
{
    static std::deque<HostSetupStep> steps;
    return steps;
}

std::deque<DialogFamily>& registered_families()
{
    static std::deque<DialogFamily> families;
    return families;
}

std::deque<ScriptAction>& registered_actions()
{
    static std::deque<ScriptAction> actions;
    return actions;
}

// A name given twice is a fault of the program, found by its first run.
[[noreturn]] void refuse_registration(const char* what, const char* name)
{
    std::fprintf(stderr, "tessaro-host: %s %s registered twice\n", what, name);
    std::abort();
}

template <class Entry, class Name>
const Entry* find_named(const std::deque<Entry>& entries, const std::string& name, Name nameOf)
{
    // A std::string against a const char* compares characters, not addresses, so a registered name
    // must not be null.
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return name == nameOf(entry); });
    return found == entries.end() ? nullptr : &*found;
}

template <class Entry, class Name>
void add_named(std::deque<Entry>& entries, const Entry& entry, const char* what, Name nameOf)
{
    // Looking before adding also catches a name repeated within one list, since its first entry is
    // stored by then.
    if (find_named(entries, nameOf(entry), nameOf))
        refuse_registration(what, nameOf(entry));
    entries.push_back(entry);
}

const char* setting_name(const ScenarioSetting& setting) { return setting.name; }
const char* step_name(const HostSetupStep& step) { return step.name; }
const char* family_class(const DialogFamily& family) { return family.dialogClass; }
const char* action_verb(const ScriptAction& action) { return action.verb; }

} // namespace

int ScenarioArguments::integer(std::size_t i, int lowest, int highest) const
{
    int value = 0;
    // An empty answer means value has been filled. An index past the end throws std::out_of_range
    // from at(), not ArgumentProblem, so a reader asks has(i) before an optional argument.
    if (std::string why = integer_problem(m_values.at(i), value, lowest, highest); !why.empty())
        throw ArgumentProblem(why);
    return value;
}

double ScenarioArguments::number(std::size_t i) const
{
    double value = 0.0;
    if (std::string why = finite_problem(m_values.at(i), value); !why.empty())
        throw ArgumentProblem(why);
    return value;
}

ScenarioSettings::ScenarioSettings(const std::vector<ScenarioSetting>& settings)
{
    for (const ScenarioSetting& setting : settings)
        add_named(registered_settings(), setting, "setting", setting_name);
}

const ScenarioSetting* find_setting(const std::string& name)
{
    return find_named(registered_settings(), name, setting_name);
}

ScenarioAnswerNames::ScenarioAnswerNames(std::initializer_list<const char*> names)
{
    std::vector<std::string>& all = registered_answer_names();
    for (const char* name : names) {
        if (std::find(all.begin(), all.end(), name) != all.end())
            refuse_registration("answer name", name);
        all.emplace_back(name);
    }
}

// The names stand in registration order, which across units follows the order of their static
// initialisers.
const std::vector<std::string>& answer_names() { return registered_answer_names(); }

std::string not_one_of(const char* what, const std::string& word)
{
    return std::string("not ") + what + ": " + quoted(word);
}

// Counts up until the text matches: "b" among {"a", "b"} gives 1. Of equal words the first wins.
int word_index(const std::string& word, std::initializer_list<const char*> words)
{
    int index = 0;
    for (const char* known : words) {
        if (word == known)
            return index;
        ++index;
    }
    return -1;
}

HostSetupSteps::HostSetupSteps(std::initializer_list<HostSetupStep> steps)
{
    // Names are checked across all moments, so a Builder step and an Open step cannot share one.
    for (const HostSetupStep& step : steps)
        add_named(registered_steps(), step, "host setup step", step_name);
}

std::vector<const HostSetupStep*> setup_steps(SetupMoment moment)
{
    std::vector<const HostSetupStep*> steps;
    for (const HostSetupStep& step : registered_steps())
        if (step.moment == moment)
            steps.push_back(&step);
    // The deque's order depends on the order of the units, so sorting makes the run order
    // repeatable. strcmp orders by bytes, capitals before small letters; names are unique, so no
    // tie arises.
    std::sort(steps.begin(), steps.end(),
              [](const HostSetupStep* a, const HostSetupStep* b) { return std::strcmp(a->name, b->name) < 0; });
    return steps;
}

DialogFamilies::DialogFamilies(std::initializer_list<DialogFamily> families)
{
    for (const DialogFamily& family : families)
        add_named(registered_families(), family, "dialog family", family_class);
}

const DialogFamily* find_family(const std::string& dialogClass)
{
    // Compares the exact class name; a caller that wants a base class's line has to ask again with
    // that name.
    return find_named(registered_families(), dialogClass, family_class);
}

ScriptActions::ScriptActions(std::initializer_list<ScriptAction> actions)
{
    for (const ScriptAction& action : actions)
        add_named(registered_actions(), action, "script action", action_verb);
}

const ScriptAction* find_action(const std::string& verb)
{
    return find_named(registered_actions(), verb, action_verb);
}

} // namespace hostprogram
