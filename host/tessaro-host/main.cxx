// The stand-in host as a program: loads the library as the real host does,
// lets its static initialisers register the classes, answers one command
// about what the object model now holds, and unloads the library again.
// `serve` answers many such commands, each in a child forked after loading.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "BuilderProperties.hxx"
#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Play.hxx"
#include "Reach.hxx"
#include "RefusalSetup.hxx"
#include "Scenario.hxx"
#include "Serve.hxx"
#include "frameset/Oracle.hxx"
#include "frameset/Session.hxx"
#include "frameset/UICOMP.hxx"
#include "artisan/Builder.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "register/Undo.hxx"
#include "standin/Standin.hxx"

namespace {

constexpr const char* ProgramName = "tessaro-host";
constexpr const char* LibraryVariable = "TESSARO_LIBRARY";
constexpr int Failure = 1;
// Bad invocation, unknown names and a library that cannot be loaded.
constexpr int Refused = 2;
// The host's check found the dialog showing what its builders do not hold.
constexpr int OracleFound = 3;

struct Invocation {
    std::string library;
    // The test support library, loaded after the library only when given.
    std::string testLibrary;
    std::string command;
    std::vector<std::string> arguments;
};

struct Command {
    const char* name;
    const char* synopsis;
    std::size_t minArguments;
    std::size_t maxArguments;
    int (*run)(const Invocation& invocation);
};

int refuse(const std::string& message)
{
    std::fprintf(stderr, "%s: %s\n", ProgramName, hostprogram::escaped(message, false).c_str());
    return Refused;
}

std::string hex(std::uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%" PRIX32, value);
    return text;
}

// ---- commands ----------------------------------------------------------------

// Whether the host opens a class as a dialog by its name (`open`, a dialog the library asks for).
bool opens_as_dialog(const std::string& className)
{
    const int classId = OM_ask_class_id(className.c_str());
    return classId && Velkor::OM::registry::is_subclass(classId, OM_ask_class_id("Velkor::UICOMP"));
}

int list_classes(const Invocation&)
{
    std::vector<const Velkor::OM::ClassRecord*> library;
    for (const Velkor::OM::ClassRecord* record : Velkor::OM::registry::classes())
        if (!record->hostClass)
            library.push_back(record);
    std::sort(library.begin(), library.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
    std::printf("class\tparent\tschema\tkind\tversion\tattributes\tdialog\n");
    for (const Velkor::OM::ClassRecord* record : library)
        std::printf("%s\t%s\t%s\t%s\t%s\t%zu\t%s\n", record->name.c_str(), record->parentName.c_str(),
                    record->schemaName.c_str(), hex(record->kind).c_str(), hex(record->version).c_str(),
                    record->attributes.size(), opens_as_dialog(record->name) ? "yes" : "no");
    return 0;
}

int list_attributes(const Invocation& invocation)
{
    const std::string& name = invocation.arguments[0];
    const Velkor::OM::ClassRecord* record = Velkor::OM::registry::find(name);
    if (!record)
        return refuse("unknown class " + hostprogram::quoted(name));
    std::printf("attribute\tordinal\ttype\tflags\toffset\treferences\tdefault\n");
    for (const Velkor::OM::ClassAttributeStruct* entry : record->attributes) {
        const char* referenced =
            entry->referencedClassNames && entry->referencedClassNames[0] ? entry->referencedClassNames[0] : "-";
        std::printf("%s\t%s\t%s\t%s\t%" PRIu32 "\t%s\t%d\n", entry->attributeName, hex(entry->attributeOrdinal).c_str(),
                    hex(entry->attributeType).c_str(), hex(entry->attributeFlags).c_str(), entry->memberOffset,
                    referenced, entry->defaultValue ? 1 : 0);
    }
    return 0;
}

// ---- open --------------------------------------------------------------------

struct OpenOptions {
    std::string className;
    std::string items;
    std::string available;
    std::string script;
    std::string host;
    std::string log;   // --log: what of the host log to print (LogChoice)
    std::string range; // --range: the item codes `codes` tries
    bool json = false;
    bool opening = false; // --opening: the JSON also holds the dialog as it opened
};

// The options a command takes after its class: each given once, each but
// --json with a value.
bool read_open_options(const Invocation& invocation, std::initializer_list<const char*> allowed,
                       OpenOptions& options, std::string& problem)
{
    const auto& words = invocation.arguments;
    options.className = words[0];
    struct ValueOption {
        const char* name;
        std::string OpenOptions::*field;
        const char* value; // what it needs
    };
    static const ValueOption values[] = {{"--items", &OpenOptions::items, "a file"},
                                         {"--available", &OpenOptions::available, "a file"},
                                         {"--script", &OpenOptions::script, "a file"},
                                         {"--host", &OpenOptions::host, "a file"},
                                         {"--log", &OpenOptions::log, "all, none or call-name prefixes"},
                                         {"--range", &OpenOptions::range, "FIRST-LAST"}};
    auto takes = [&](const std::string& word) {
        return std::any_of(allowed.begin(), allowed.end(), [&](const char* name) { return word == name; });
    };
    for (std::size_t i = 1; i < words.size(); ++i) {
        if ((words[i] == "--json" || words[i] == "--opening") && takes(words[i])) {
            bool& flag = words[i] == "--json" ? options.json : options.opening;
            if (flag)
                return (problem = words[i] + " given twice", false);
            flag = true;
            continue;
        }
        const ValueOption* option = nullptr;
        for (const ValueOption& value : values)
            if (words[i] == value.name && takes(words[i]))
                option = &value;
        if (!option)
            return (problem = "unexpected argument " + hostprogram::quoted(words[i]), false);
        if (!(options.*option->field).empty())
            return (problem = std::string(option->name) + " given twice", false);
        // A bare --log, last or before another option, asks for all of the log.
        if (option->field == &OpenOptions::log && (i + 1 >= words.size() || words[i + 1].starts_with("--"))) {
            options.log = "all";
            continue;
        }
        if (i + 1 >= words.size() || words[i + 1].empty())
            return (problem = std::string(option->name) + " needs " + option->value, false);
        options.*option->field = words[++i];
    }
    return true;
}

// What of the host log `open` prints: every call (all), none, or the calls
// whose name starts with one of the prefixes of a comma-separated list.
// Without --log the text output leaves the log out, since it buries the
// tree under thousands of lines; JSON, which a program reads, keeps it all.
class LogChoice {
public:
    bool read(const std::string& text, std::string& problem)
    {
        m_asked = !text.empty();
        m_text = m_asked ? text : "all";
        m_all = m_text == "all";
        if (m_all || m_text == "none")
            return true;
        for (std::size_t at = 0; at <= m_text.size();) {
            const std::size_t comma = std::min(m_text.find(',', at), m_text.size());
            if (comma == at)
                return (problem = "--log " + hostprogram::quoted(m_text) + " has an empty call-name prefix", false);
            m_prefixes.push_back(m_text.substr(at, comma - at));
            at = comma + 1;
        }
        return true;
    }

    bool keeps(const standin::LogEntry& entry) const
    {
        return m_all || std::any_of(m_prefixes.begin(), m_prefixes.end(),
                                    [&](const std::string& prefix) { return entry.call.starts_with(prefix); });
    }

    // The line that heads the log: "log:" for all of it, else how many
    // calls the host logged and how many are printed.
    std::string heading(std::size_t kept, std::size_t all) const
    {
        const std::string calls = std::to_string(all) + (all == 1 ? " call" : " calls");
        if (!m_asked)
            return "log: " + calls + ", not printed (--log prints them)";
        if (m_all)
            return "log:";
        if (m_text == "none")
            return "log: " + calls + " left out (--log none)";
        return "log: " + std::to_string(kept) + " of " + calls + " (--log " + hostprogram::escaped(m_text, false) + ")";
    }

    bool asked() const { return m_asked; }

private:
    bool m_asked = false;
    std::string m_text;
    bool m_all = true;
    std::vector<std::string> m_prefixes;
};

// Past its bound the host log only counts calls: the calls made in all,
// and a line that says where recording stopped.
std::size_t calls_made()
{
    const std::size_t unrecorded = standin::unrecorded_calls();
    return standin::log().size() - (unrecorded > 0 ? 1 : 0) + unrecorded;
}

std::string unrecorded_note()
{
    const std::size_t unrecorded = standin::unrecorded_calls();
    if (unrecorded == 0)
        return {};
    return "log: the host stopped recording at its bound of " + std::to_string(standin::MostLoggedCalls) +
           " calls (" + std::to_string(standin::MostLoggedBytes >> 20) + " MiB); " + std::to_string(unrecorded) +
           " later calls were counted, not recorded\n";
}

// The dialogs the script's dialog ran modally, each as the user left it.
std::string nested_dialogs_json()
{
    std::string out = "[";
    for (const frameset::NestedDialog& nested : frameset::nested_dialogs())
        out += std::string(out.size() > 1 ? ", " : "") + "{\"class\": " + frameset::json_string(nested.className) +
               ", \"depth\": " + std::to_string(nested.depth) + ", \"answer\": " + std::to_string(nested.answer) +
               ", \"tree\": " + frameset::json(nested.tree) + "}";
    return out + "]";
}

// The library's classes the run made objects of.
std::string made_json()
{
    std::string out = "[";
    for (const std::string& name : Velkor::OM::registry::made_library_classes())
        out += std::string(out.size() > 1 ? ", " : "") + frameset::json_string(name);
    return out + "]";
}

// `opening`, when given, ends with the calls logged as the dialog opened
// (`openingCalls`): of the log printed, the first that many are the opening's.
void print_result(int allocated, const std::vector<frameset::Shown>& tree, const LogChoice& logChoice, bool json,
                  const std::string& opening, std::size_t openingCalls)
{
    std::vector<const standin::LogEntry*> kept;
    std::size_t keptOpening = 0;
    for (std::size_t i = 0; i < standin::log().size(); ++i)
        if (const standin::LogEntry& entry = standin::log()[i]; logChoice.keeps(entry)) {
            kept.push_back(&entry);
            keptOpening += i < openingCalls ? 1 : 0;
        }
    if (json) {
        std::string out = "{\"items\": " + std::to_string(allocated) + ", \"tree\": " + frameset::json(tree) +
                          ", \"dialogs\": " + nested_dialogs_json() +
                          ", \"dialogs_unrecorded\": " + std::to_string(frameset::unkept_nested_dialogs()) +
                          ", \"made\": " + made_json() +
                          (opening.empty() ? "" : ", \"opening\": " + opening + ", \"log\": " +
                                                      std::to_string(keptOpening) + "}") +
                          ", \"log_calls\": " + std::to_string(calls_made()) +
                          ", \"log_unrecorded\": " + std::to_string(standin::unrecorded_calls()) + ", \"log\": [";
        bool first = true;
        for (const standin::LogEntry* entry : kept) {
            out += std::string(first ? "" : ", ") + "{\"call\": " + frameset::json_string(entry->call) +
                   ", \"args\": " + frameset::json_string(entry->args) +
                   ", \"result\": " + frameset::json_string(entry->result) + "}";
            first = false;
        }
        std::printf("%s]}\n", out.c_str());
        return;
    }
    std::printf("dialog items: %d (the items the host made for the dialog's own layout)\ntree:\n%s%s\n%s", allocated,
                frameset::text(tree, {.asShown = true}).c_str(), logChoice.heading(kept.size(), calls_made()).c_str(),
                unrecorded_note().c_str());
    for (const standin::LogEntry* entry : logChoice.asked() ? kept : std::vector<const standin::LogEntry*>{})
        std::printf("%s(%s)%s\n", entry->call.c_str(), entry->args.c_str(),
                    entry->result.empty() ? "" : (" -> " + entry->result).c_str());
}

// The item codes of the list that a dialog noted it does not handle (the
// host logs each note), each with the lines of the item file that hold it.
void report_unhandled_codes(const OpenOptions& options, const std::vector<CAM_item_id_s>& items,
                            const std::vector<int>& lines)
{
    static const std::string before = "Cstd item ";
    static const std::string after = " is not handled in this operation";
    std::set<int> unhandled;
    for (const standin::LogEntry& entry : standin::calls("ERROR_note")) {
        const std::string& note = entry.result;
        int code = 0;
        if (note.size() > before.size() + after.size() && note.starts_with(before) && note.ends_with(after) &&
            hostprogram::parse_int(note.substr(before.size(), note.size() - before.size() - after.size()), code))
            unhandled.insert(code);
    }
    for (std::size_t i = 0; i < items.size() && i < lines.size(); ++i)
        if (unhandled.contains(items[i].code))
            std::fprintf(stderr, "%s: %s:%d: item %d is not handled by %s: the dialog places nothing for it\n",
                         ProgramName, hostprogram::escaped(options.items, false).c_str(), lines[i], items[i].code,
                         options.className.c_str());
}

// A host dialog answered with its default this often in one step is one
// the library opens again in a loop: the step fails instead of hanging.
constexpr int DefaultAnswerBound = 1000;

// What went wrong in the library or the host while a step ran.
std::string run_step(const std::function<std::string()>& step)
{
    try {
        return step();
    } catch (const Velkor::Error::Exception& error) {
        return "host error " + std::to_string(error.askCode()) + ": " + hostprogram::escaped(error.what(), false);
    } catch (const std::exception& error) {
        return std::string("error: ") + hostprogram::escaped(error.what(), false);
    }
}

// The host opens the dialog in the state set up for it; what kept it from
// opening (the state itself, or the dialog raising), or "".
std::string open_session(const OpenOptions& options, const hostprogram::HostSetup& host,
                         std::unique_ptr<frameset::Session>& session)
{
    if (!host.opening_failure().empty())
        return hostprogram::escaped(host.opening_failure(), false);
    return run_step([&] {
        session =
            std::make_unique<frameset::Session>(options.className.c_str(), host.init_data(), host.dialog_om_flags());
        return std::string();
    });
}

// Opens the dialog, plays the script and prints the dialog as it stands
// then (`open`), or what its builders hold then (`properties`).
int run_dialog(const Invocation& invocation, bool listProperties)
{
    OpenOptions options;
    std::string problem;
    std::vector<CAM_item_id_s> items;
    std::vector<int> itemLines;
    std::vector<hostprogram::Action> actions;
    std::vector<CAM_item_id_s> available;
    hostprogram::Scenario scenario;
    LogChoice logChoice;
    const bool read = listProperties ? read_open_options(invocation, {"--items", "--available", "--script", "--host"},
                                                        options, problem)
                                     : read_open_options(invocation, {"--items", "--available", "--script", "--host",
                                                                      "--log", "--json", "--opening"},
                                                         options, problem);
    if (!read)
        return refuse(problem);
    if (options.opening && !options.json)
        return refuse("--opening goes with --json");
    if (options.items.empty())
        return refuse("open needs --items FILE");
    if (!logChoice.read(options.log, problem) || !hostprogram::read_items(options.items, items, problem, &itemLines) ||
        (!options.available.empty() && !hostprogram::read_items(options.available, available, problem)) ||
        (!options.script.empty() && !hostprogram::read_script(options.script, actions, problem)) ||
        (!options.host.empty() && !hostprogram::read_scenario(options.host, scenario, problem)))
        return refuse(problem);
    if (!opens_as_dialog(options.className))
        return refuse("unknown dialog class " + hostprogram::quoted(options.className));

    standin::reset();
    frameset::keep_nested_dialogs(options.json);
    int status = 0;
    int allocated = 0;
    std::vector<frameset::Shown> tree;
    // The dialog as it opened, before the script: its tree and what its
    // builders held, and how many calls the host had logged by then.
    std::string opening;
    std::size_t openingCalls = 0;
    {
        // What the host made goes again however the session ends, and with it
        // what the host made on the way, such as the setup's views.
        struct ResetAfter {
            ~ResetAfter() { standin::reset(); }
        } resetAfter;
        hostprogram::HostSetup host;
        if (!host.build(options.className, scenario, items, available, problem))
            return refuse(problem);
        std::unique_ptr<frameset::Session> session;
        standin::bound_default_answers(DefaultAnswerBound);
        artisan::note_property_reads(listProperties || options.opening);
        // Each finding of the host's check, where the script stood when it was made.
        std::string scriptPlace;
        struct Reporting {
            explicit Reporting(const std::string& place)
            {
                oracle::set_reporter([&place](const oracle::Finding& finding) {
                    std::fprintf(stderr, "%s: %s%s\n", ProgramName, place.c_str(),
                                 hostprogram::escaped(finding.text(), false).c_str());
                });
            }
            ~Reporting() { oracle::set_reporter(nullptr); }
        } reporting(scriptPlace);
        std::string failure = open_session(options, host, session);
        if (!failure.empty()) {
            std::fprintf(stderr, "%s: the dialog did not open: %s\n", ProgramName, failure.c_str());
            status = Failure;
        }
        if (options.opening && session && session->is_open()) {
            opening = "{\"tree\": " + frameset::json(session->tree().snapshot()) + ", \"properties\": " +
                      frameset::json_string(hostprogram::builder_properties(host.builder()));
            openingCalls = standin::log().size();
        }
        for (const hostprogram::Action& action : session ? actions : std::vector<hostprogram::Action>{}) {
            allocated = session->is_open() ? session->tree().allocated() : allocated;
            tree = session->is_open() ? session->tree().snapshot() : tree;
            standin::begin_step();
            scriptPlace = hostprogram::escaped(options.script, false) + ":" + std::to_string(action.line) + ": ";
            failure = run_step([&] { return hostprogram::play(*session, action); });
            if (session->is_open())
                oracle::check(session->dialog(), "after the step");
            if (!failure.empty()) {
                // Every message quotes what it names escaped; this keeps stderr clean whatever one forgets.
                std::fprintf(stderr, "%s: %s:%d: %s\n", ProgramName, hostprogram::escaped(options.script, false).c_str(),
                             action.line, hostprogram::escaped(failure, false).c_str());
                status = Failure;
            }
        }
        if (session && session->is_open()) {
            allocated = session->tree().allocated();
            tree = session->tree().snapshot();
        }
        const std::string properties = listProperties ? hostprogram::builder_properties(host.builder()) : "";
        // The host closes the dialog; a host error raised while it is destroyed reaches the host here.
        failure = run_step([&] {
            if (session)
                session->close();
            return std::string();
        });
        if (!failure.empty()) {
            std::fprintf(stderr, "%s: the dialog raised while it closed: %s\n", ProgramName, failure.c_str());
            status = Failure;
        }
        run_step([&] {
            session.reset();
            // The host's update after the command: what the dialog logged for deletion goes.
            if (undo::pending_deletions() > 0)
                (void)UPDATE_do_update();
            return std::string();
        });
        // The program ends: what that update did not delete (a scenario
        // refused or raised it) goes all the same.
        undo::release_pending();
        report_unhandled_codes(options, items, itemLines);
        hostprogram::report_unmet_raises(ProgramName);
        if (listProperties)
            std::printf("%s", properties.c_str());
        else
            print_result(allocated, tree, logChoice, options.json, opening, openingCalls);
        if (!oracle::findings().empty())
            status = OracleFound;
        // A scenario value that a builder made while the dialog ran cannot hold.
        for (const std::string& wrong : artisan::preset_problems()) {
            std::fprintf(stderr, "%s: %s\n", ProgramName, hostprogram::escaped(wrong, false).c_str());
            status = Refused;
        }
    }
    return status;
}

int open_dialog(const Invocation& invocation) { return run_dialog(invocation, false); }

int list_properties(const Invocation& invocation) { return run_dialog(invocation, true); }

// ---- codes -------------------------------------------------------------------

// The codes of the layout (groups, pages, labels, wizard fields) hold or
// shape the items after them; `codes` tries each other code alone.
constexpr int FirstLayoutCode = 1000;
constexpr int LastLayoutCode = 1020;
constexpr int MostCodes = 10000;

bool read_range(const std::string& text, int& first, int& last, std::string& problem)
{
    first = 0;
    last = MostCodes - 1;
    if (text.empty())
        return true;
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos || !hostprogram::parse_int(text.substr(0, dash), first) ||
        !hostprogram::parse_int(text.substr(dash + 1), last) || first < 0 || last < first ||
        last - first >= MostCodes) {
        problem = "--range " + hostprogram::quoted(text) + " is not FIRST-LAST: codes from 0, at most " +
                  std::to_string(MostCodes) + " of them";
        return false;
    }
    return true;
}

// What the dialog places for each code tried.
struct CodeProbe {
    bool opens = false;
    std::string failure; // why the dialog did not open with no items
    bool customisable = false;
    std::map<int, std::string> placed;     // the code's components, as the tree shows them
    std::map<int, std::string> untold;     // why the program cannot tell what the code placed
    std::map<int, std::string> notOpening; // why the dialog does not open with the code in its list
};

// Opens the dialog on a list of one item of each code. Where it does not
// open, or cannot tell which components some items placed (two codes that
// place one component), it tries each half, down to single codes.
bool probe_codes(const OpenOptions& options, const hostprogram::Scenario& scenario, const std::vector<int>& codes,
                 CodeProbe& probe, std::string& problem)
{
    CodeProbe found;
    std::vector<CAM_item_id_s> items(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        items[i].code = codes[i];
    standin::reset();
    struct ResetAfter {
        ~ResetAfter() { standin::reset(); }
    } resetAfter;
    std::string failure;
    {
        hostprogram::HostSetup host;
        if (!host.build(options.className, scenario, items, {}, problem))
            return false;
        std::unique_ptr<frameset::Session> session;
        failure = open_session(options, host, session);
        if (session && session->is_open()) {
            probe.opens = true;
            probe.customisable = Velkor::OM::registry::is_a(session->dialog(), "Velkor::CamUI::Cstd");
            const std::vector<frameset::Node>& tree = session->tree().tree();
            const hostprogram::ShownItems shownItems(session->dialog(), tree);
            for (int code : codes) {
                std::string why;
                std::vector<frameset::Shown> placed;
                for (Velkor::UICOMP* component : shownItems.of(code, why))
                    if (const hostprogram::Path path = hostprogram::path_to(tree, component); !path.empty())
                        placed.push_back(frameset::shown(*path.back()));
                if (!placed.empty())
                    found.placed[code] = frameset::text(placed, {.asShown = true, .choices = true});
                else if (why.starts_with("cannot tell"))
                    found.untold[code] = why;
            }
        }
        run_step([&] {
            session.reset();
            return std::string();
        });
    }
    if (codes.empty())
        probe.failure = failure;
    if (codes.size() == 1 && !failure.empty())
        probe.notOpening[codes.front()] = failure;
    if (codes.size() <= 1 || (failure.empty() && found.untold.empty())) {
        probe.placed.merge(found.placed);
        probe.untold.merge(found.untold);
        return true;
    }
    const auto half = codes.begin() + static_cast<std::ptrdiff_t>(codes.size() / 2);
    return probe_codes(options, scenario, std::vector<int>(codes.begin(), half), probe, problem) &&
           probe_codes(options, scenario, std::vector<int>(half, codes.end()), probe, problem);
}

int list_codes(const Invocation& invocation)
{
    OpenOptions options;
    std::string problem;
    hostprogram::Scenario scenario;
    int first = 0;
    int last = 0;
    if (!read_open_options(invocation, {"--host", "--range"}, options, problem) ||
        !read_range(options.range, first, last, problem) ||
        (!options.host.empty() && !hostprogram::read_scenario(options.host, scenario, problem)))
        return refuse(problem);
    if (!opens_as_dialog(options.className))
        return refuse("unknown dialog class " + hostprogram::quoted(options.className));
    // Without items first: a dialog that does not open in this host state at all is not tried code by code.
    CodeProbe bare;
    if (!probe_codes(options, scenario, {}, bare, problem))
        return refuse(problem);
    if (!bare.opens) {
        std::fprintf(stderr, "%s: %s does not open in this host state, whatever its items: %s\n", ProgramName,
                     options.className.c_str(), bare.failure.c_str());
        return Failure;
    }
    if (!bare.customisable) {
        std::printf("%s places no components by item code: it is not a customisable dialog (Velkor::CamUI::Cstd)\n",
                    options.className.c_str());
        return 0;
    }
    std::vector<int> codes;
    // Counted in a wider type: the range may end at the largest int.
    for (long long code = first; code <= last; ++code)
        if (code < FirstLayoutCode || code > LastLayoutCode)
            codes.push_back(static_cast<int>(code));
    CodeProbe probe;
    if (!probe_codes(options, scenario, codes, probe, problem))
        return refuse(problem);
    std::printf("%zu of the %zu item codes %d to %d place components in %s (tried together, and in smaller "
                "lists where they clash; the layout codes %d to %d left out)\n",
                probe.placed.size(), codes.size(), first, last, options.className.c_str(), FirstLayoutCode,
                LastLayoutCode);
    for (const auto& [code, placed] : probe.placed) {
        std::printf("item %d\n", code);
        std::istringstream lines(placed);
        for (std::string line; std::getline(lines, line);)
            std::printf("  %s\n", line.c_str());
    }
    for (const auto& [code, why] : probe.untold)
        std::printf("item %d: %s\n", code, why.c_str());
    for (const auto& [code, why] : probe.notOpening)
        std::printf("item %d: the dialog does not open with it: %s\n", code, why.c_str());
    return 0;
}

// ---- serve -------------------------------------------------------------------

int command_line(const std::vector<std::string>& words, bool served);

int serve_requests(const Invocation& invocation)
{
    hostprogram::settle_in_large_pages();
    std::string problem;
    const int status = hostprogram::serve(
        invocation.arguments[0], invocation.arguments[1],
        [](const std::vector<std::string>& words) { return command_line(words, true); }, problem);
    if (!problem.empty())
        std::fprintf(stderr, "%s: serve: %s\n", ProgramName, hostprogram::escaped(problem, false).c_str());
    hostprogram::end_without_unloading(status);
}

int serve_sessions(const Invocation& invocation)
{
    hostprogram::settle_in_large_pages();
    std::string problem;
    const int status = hostprogram::serve_sessions(
        invocation.arguments[0], [](const std::vector<std::string>& words) { return command_line(words, true); },
        problem);
    if (!problem.empty())
        std::fprintf(stderr, "%s: sessions: %s\n", ProgramName, hostprogram::escaped(problem, false).c_str());
    hostprogram::end_without_unloading(status);
}

// A request that names its own libraries cannot have the server's: the child
// the server forked for it becomes the program anew, as that command line.
int run_anew(const std::vector<std::string>& words)
{
    std::vector<std::string> texts(words);
    std::vector<char*> argv{const_cast<char*>(ProgramName)};
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);
    std::fflush(nullptr);
    ::execv("/proc/self/exe", argv.data());
    return refuse(std::string("cannot run the program anew for a request that names its libraries: ") +
                  std::strerror(errno));
}

constexpr Command Commands[] = {
    {"classes", "classes", 0, 0, list_classes},
    {"attributes", "attributes CLASS", 1, 1, list_attributes},
    {"open", "open CLASS --items FILE [--available FILE] [--host FILE] [--script FILE] [--log [all|none|PREFIX,...]] [--json [--opening]]",
     3, 13, open_dialog},
    {"codes", "codes CLASS [--host FILE] [--range FIRST-LAST]", 1, 5, list_codes},
    {"properties", "properties CLASS --items FILE [--available FILE] [--host FILE] [--script FILE]", 3, 9,
     list_properties},
    {"serve", "serve REQUESTS ANSWERS", 2, 2, serve_requests},
    {"sessions", "sessions CONTROL", 1, 1, serve_sessions},
};

const Command* find_command(std::string_view name)
{
    for (const Command& command : Commands)
        if (name == command.name)
            return &command;
    return nullptr;
}

int usage(std::FILE* out, int status)
{
    std::fprintf(out, "usage: %s [--library PATH] [--test-library PATH] COMMAND [ARGUMENTS]\ncommands:\n",
                 ProgramName);
    for (const Command& command : Commands)
        std::fprintf(out, "  %s %s\n", ProgramName, command.synopsis);
    std::fprintf(out,
                 "the library is --library PATH, else $%s, else ../lib/libtessaro.so beside the program;\n"
                 "a path to a regular file with a slash in it (no search of the loader's directories);\n"
                 "--test-library PATH loads the test support library (the library with its test dialogs)\n"
                 "in place of the library, a path alike;\n"
                 "serve runs the requests of REQUESTS, each as a fresh process would, and answers each\n"
                 "run's exit status as a line of ANSWERS (docs/tessaro-host.md tells how to write a request);\n"
                 "sessions serves a client's FIFOs as serve does, in a process forked for each client that\n"
                 "writes its folder's path to CONTROL (docs/tessaro-host.md tells what the folder holds)\n"
                 "exit status: 0 done, 1 a script step or the dialog's opening failed, 2 refused\n",
                 LibraryVariable);
    return status;
}

// ---- loading -----------------------------------------------------------------

std::string default_library()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return "libtessaro.so";
    return (self.parent_path() / ".." / "lib" / "libtessaro.so").lexically_normal().string();
}

std::string library_path(const std::string& option)
{
    if (!option.empty())
        return option;
    if (const char* variable = std::getenv(LibraryVariable); variable && *variable)
        return variable;
    return default_library();
}

// The loader searches its directories for a name without a slash; the host
// loads exactly the file it is given, and only a regular file. `what` names
// the library in messages.
bool check_library(const std::string& path, const std::string& what, std::string& problem)
{
    if (path.find('/') == std::string::npos) {
        problem = what + " " + hostprogram::quoted(path) + " has no slash in its path; give one such as ./" + path;
        return false;
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        problem = "cannot load " + what + ": " + hostprogram::quoted(path) + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = "cannot load " + what + ": " + hostprogram::quoted(path) + " is not a regular file";
        return false;
    }
    return true;
}

// A library for the life of one command. Loading runs its registration;
// closing it destroys the registrants in reverse order. The test support
// library carries the library, entry point included.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& path) : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL))
    {
        if (!m_handle) {
            m_error = dlerror();
            return;
        }
        // A host binds to the one plain entry point; that it exists is what a host checks.
        auto init = reinterpret_cast<void (*)()>(dlsym(m_handle, "INIT_schema"));
        if (!init) {
            m_error = path + ": no INIT_schema";
            return;
        }
        init();
    }

    ~LoadedLibrary()
    {
        if (m_handle)
            dlclose(m_handle);
    }

    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool Ready() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

    // Closes it before its life ends: a served run's end, as a fresh process closes it.
    void Close()
    {
        if (m_handle)
            dlclose(m_handle);
        m_handle = nullptr;
    }

private:
    void* m_handle;
    std::string m_error;
};

// The library a server loaded (not the test support library), which a
// request naming that same file runs on instead of loading it again.
struct ServerLibrary {
    LoadedLibrary* library = nullptr;
    std::string path;
};
ServerLibrary server_library;

bool same_file(const std::string& a, const std::string& b)
{
    struct stat first {}, second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// A served request that names the server's own library: the run a fresh
// process makes of it, but for loading, which the server did. It ends as
// that process does: the library closed, then the process's end (its leak
// check included), so that what only the library's own data held is found.
[[noreturn]] void run_on_server_library(const Invocation& invocation, const Command& command)
{
    int status = Failure;
    std::string failure;
    try {
        status = command.run(invocation);
        std::fflush(stdout);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    server_library.library->Close();
    if (!failure.empty())
        std::fprintf(stderr, "%s: %s\n", ProgramName, hostprogram::escaped(failure, false).c_str());
    std::exit(status);
}

// ---- command line ------------------------------------------------------------

// Takes --library and --test-library from anywhere; every other argument
// stays with the command.
bool read_invocation(const std::vector<std::string>& arguments, Invocation& invocation, std::string& problem)
{
    struct PathOption {
        std::string_view name;
        std::string Invocation::*field;
    };
    static const PathOption paths[] = {{"--library", &Invocation::library},
                                       {"--test-library", &Invocation::testLibrary}};
    std::vector<std::string> words;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string_view word = arguments[i];
        const PathOption* option = nullptr;
        for (const PathOption& each : paths)
            if (word == each.name || (word.starts_with(each.name) && word.substr(each.name.size()).starts_with('=')))
                option = &each;
        if (!option) {
            words.emplace_back(word);
            continue;
        }
        std::string_view path;
        if (word != option->name)
            path = word.substr(option->name.size() + 1);
        else if (i + 1 < arguments.size())
            path = arguments[++i];
        if (path.empty()) {
            problem = std::string(option->name) + " needs a path";
            return false;
        }
        if (!(invocation.*option->field).empty()) {
            problem = std::string(option->name) + " given twice";
            return false;
        }
        invocation.*option->field = path;
    }
    if (words.empty()) {
        problem = "no command";
        return false;
    }
    invocation.command = words.front();
    invocation.arguments.assign(words.begin() + 1, words.end());
    return true;
}

// `served`: a run of a server's, which loaded the libraries before it forked
// the run; otherwise the run loads them.
int run(const Invocation& invocation, bool served)
{
    const Command* command = find_command(invocation.command);
    if (!command)
        return refuse("unknown command " + hostprogram::quoted(invocation.command));
    std::size_t count = invocation.arguments.size();
    if (count < command->minArguments || count > command->maxArguments)
        return refuse(std::string("usage: ") + ProgramName + " " + command->synopsis);
    if (served) {
        int status = command->run(invocation);
        std::fflush(stdout);
        return status;
    }

    // The test support library's classes derive from classes the library does
    // not export, so it carries the library's own objects and is loaded in
    // place of the library, not beside it.
    bool testing = !invocation.testLibrary.empty();
    if (testing && !invocation.library.empty())
        return refuse("--library and --test-library each name a whole library; give one");
    std::string what = testing ? "the test library" : "the library";
    std::string path = testing ? invocation.testLibrary : library_path(invocation.library);
    std::string problem;
    if (!check_library(path, what, problem))
        return refuse(problem);
    LoadedLibrary library(path);
    if (!library.Ready())
        return refuse("cannot load " + what + ": " + library.Error());
    if (!testing)
        server_library = {&library, path};
    int status = command->run(invocation);
    std::fflush(stdout);
    return status;
}

// The words after the program's name, as a command line or as a request to a
// server (`served`).
int command_line(const std::vector<std::string>& words, bool served)
{
    if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h"))
        return usage(stdout, 0);
    Invocation invocation;
    std::string problem;
    if (!read_invocation(words, invocation, problem)) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, hostprogram::escaped(problem, false).c_str());
        return usage(stderr, Refused);
    }
    if (served && (invocation.command == "serve" || invocation.command == "sessions"))
        return refuse(invocation.command + " runs from a command line, not as a request to a server");
    if (served && invocation.testLibrary.empty() && !invocation.library.empty() && server_library.library &&
        same_file(invocation.library, server_library.path)) {
        const Command* command = find_command(invocation.command);
        std::size_t count = invocation.arguments.size();
        if (command && count >= command->minArguments && count <= command->maxArguments &&
            check_library(invocation.library, "the library", problem))
            run_on_server_library(invocation, *command);
    }
    if (served && (!invocation.library.empty() || !invocation.testLibrary.empty()))
        return run_anew(words);
    try {
        return run(invocation, served);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, hostprogram::escaped(error.what(), false).c_str());
        return Failure;
    }
}

} // namespace

int main(int argc, char** argv) { return command_line(std::vector<std::string>(argv + 1, argv + argc), false); }
