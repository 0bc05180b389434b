// The stand-in host as a program: loads the library as the real host does,
// lets its static initialisers register the classes, answers one command
// about what the object model now holds, and unloads the library again.
#include <dlfcn.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Play.hxx"
#include "Scenario.hxx"
#include "frameset/Session.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

constexpr const char* ProgramName = "tessaro-host";
constexpr const char* LibraryVariable = "TESSARO_LIBRARY";
constexpr int Failure = 1;
// Bad invocation, unknown names and a library that cannot be loaded.
constexpr int Refused = 2;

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

int list_classes(const Invocation&)
{
    std::vector<const Velkor::OM::ClassRecord*> library;
    for (const Velkor::OM::ClassRecord* record : Velkor::OM::registry::classes())
        if (!record->hostClass)
            library.push_back(record);
    std::sort(library.begin(), library.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
    for (const Velkor::OM::ClassRecord* record : library)
        std::printf("%s\t%s\t%s\t%s\t%s\t%zu\n", record->name.c_str(), record->parentName.c_str(),
                    record->schemaName.c_str(), hex(record->kind).c_str(), hex(record->version).c_str(),
                    record->attributes.size());
    return 0;
}

int list_attributes(const Invocation& invocation)
{
    const std::string& name = invocation.arguments[0];
    const Velkor::OM::ClassRecord* record = Velkor::OM::registry::find(name);
    if (!record)
        return refuse("unknown class " + hostprogram::quoted(name));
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
    bool json = false;
};

bool read_open_options(const Invocation& invocation, OpenOptions& options, std::string& problem)
{
    const auto& words = invocation.arguments;
    options.className = words[0];
    struct FileOption {
        const char* name;
        std::string OpenOptions::*field;
    };
    static const FileOption files[] = {{"--items", &OpenOptions::items},
                                       {"--available", &OpenOptions::available},
                                       {"--script", &OpenOptions::script},
                                       {"--host", &OpenOptions::host}};
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "--json") {
            if (options.json)
                return (problem = "--json given twice", false);
            options.json = true;
            continue;
        }
        const FileOption* option = nullptr;
        for (const FileOption& file : files)
            if (words[i] == file.name)
                option = &file;
        if (!option)
            return (problem = "unexpected argument " + hostprogram::quoted(words[i]), false);
        if (i + 1 >= words.size() || words[i + 1].empty())
            return (problem = std::string(option->name) + " needs a file", false);
        if (!(options.*option->field).empty())
            return (problem = std::string(option->name) + " given twice", false);
        options.*option->field = words[++i];
    }
    if (options.items.empty())
        problem = "open needs --items FILE";
    return problem.empty();
}

void print_result(int allocated, const std::vector<frameset::Shown>& tree, bool json)
{
    if (json) {
        std::string out = "{\"items\": " + std::to_string(allocated) + ", \"tree\": " + frameset::json(tree) +
                          ", \"log\": [";
        bool first = true;
        for (const standin::LogEntry& entry : standin::log()) {
            out += std::string(first ? "" : ", ") + "{\"call\": " + frameset::json_string(entry.call) +
                   ", \"args\": " + frameset::json_string(entry.args) +
                   ", \"result\": " + frameset::json_string(entry.result) + "}";
            first = false;
        }
        std::printf("%s]}\n", out.c_str());
        return;
    }
    std::printf("items: %d\n%slog:\n", allocated, frameset::text(tree).c_str());
    for (const standin::LogEntry& entry : standin::log())
        std::printf("%s(%s)%s\n", entry.call.c_str(), entry.args.c_str(),
                    entry.result.empty() ? "" : (" -> " + entry.result).c_str());
}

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

int open_dialog(const Invocation& invocation)
{
    OpenOptions options;
    std::string problem;
    std::vector<CAM_item_id_s> items;
    std::vector<hostprogram::Action> actions;
    std::vector<CAM_item_id_s> available;
    hostprogram::Scenario scenario;
    if (!read_open_options(invocation, options, problem) || !hostprogram::read_items(options.items, items, problem) ||
        (!options.available.empty() && !hostprogram::read_items(options.available, available, problem)) ||
        (!options.script.empty() && !hostprogram::read_script(options.script, actions, problem)) ||
        (!options.host.empty() && !hostprogram::read_scenario(options.host, scenario, problem)))
        return refuse(problem);
    int classId = OM_ask_class_id(options.className.c_str());
    if (!classId || !Velkor::OM::registry::is_subclass(classId, OM_ask_class_id("Velkor::UICOMP")))
        return refuse("unknown dialog class " + hostprogram::quoted(options.className));

    standin::reset();
    int status = 0;
    int allocated = 0;
    std::vector<frameset::Shown> tree;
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
        std::string failure = run_step([&] {
            session = std::make_unique<frameset::Session>(options.className.c_str(), host.init_data());
            return std::string();
        });
        if (!failure.empty()) {
            std::fprintf(stderr, "%s: the dialog did not open: %s\n", ProgramName, failure.c_str());
            status = Failure;
        }
        for (const hostprogram::Action& action : session ? actions : std::vector<hostprogram::Action>{}) {
            allocated = session->is_open() ? session->tree().allocated() : allocated;
            tree = session->is_open() ? session->tree().snapshot() : tree;
            failure = run_step([&] { return hostprogram::play(*session, action); });
            if (!failure.empty()) {
                std::fprintf(stderr, "%s: %s:%d: %s\n", ProgramName, hostprogram::escaped(options.script, false).c_str(),
                             action.line, failure.c_str());
                status = Failure;
            }
        }
        if (session && session->is_open()) {
            allocated = session->tree().allocated();
            tree = session->tree().snapshot();
        }
        run_step([&] {
            session.reset();
            return std::string();
        });
        print_result(allocated, tree, options.json);
    }
    return status;
}

constexpr Command Commands[] = {
    {"classes", "classes", 0, 0, list_classes},
    {"attributes", "attributes CLASS", 1, 1, list_attributes},
    {"open", "open CLASS --items FILE [--available FILE] [--host FILE] [--script FILE] [--json]", 3, 10,
     open_dialog},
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
                 "--test-library PATH also loads the test support library (its test dialogs), a path alike\n"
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
// library has no entry point of its own: it registers as it loads.
class LoadedLibrary {
public:
    LoadedLibrary(const std::string& path, bool entryPoint)
        : m_handle(dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL))
    {
        if (!m_handle) {
            m_error = dlerror();
            return;
        }
        if (!entryPoint)
            return;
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

private:
    void* m_handle;
    std::string m_error;
};

// ---- command line ------------------------------------------------------------

// Takes --library and --test-library from anywhere; every other argument
// stays with the command.
bool read_invocation(int argc, char** argv, Invocation& invocation, std::string& problem)
{
    struct PathOption {
        std::string_view name;
        std::string Invocation::*field;
    };
    static const PathOption paths[] = {{"--library", &Invocation::library},
                                       {"--test-library", &Invocation::testLibrary}};
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        const PathOption* option = nullptr;
        for (const PathOption& each : paths)
            if (word == each.name || (word.starts_with(each.name) && word.substr(each.name.size()).starts_with('=')))
                option = &each;
        if (!option) {
            words.emplace_back(word);
            continue;
        }
        std::string_view path =
            word == option->name ? (i + 1 < argc ? argv[++i] : "") : word.substr(option->name.size() + 1);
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

int run(const Invocation& invocation)
{
    const Command* command = find_command(invocation.command);
    if (!command)
        return refuse("unknown command " + hostprogram::quoted(invocation.command));
    std::size_t count = invocation.arguments.size();
    if (count < command->minArguments || count > command->maxArguments)
        return refuse(std::string("usage: ") + ProgramName + " " + command->synopsis);

    std::string path = library_path(invocation.library);
    std::string problem;
    if (!check_library(path, "the library", problem) ||
        (!invocation.testLibrary.empty() && !check_library(invocation.testLibrary, "the test library", problem)))
        return refuse(problem);
    LoadedLibrary library(path, true);
    if (!library.Ready())
        return refuse("cannot load the library: " + library.Error());
    // Loaded after the library, whose classes its own derive from, and closed before it.
    std::optional<LoadedLibrary> testLibrary;
    if (!invocation.testLibrary.empty() && !testLibrary.emplace(invocation.testLibrary, false).Ready())
        return refuse("cannot load the test library: " + testLibrary->Error());
    int status = command->run(invocation);
    std::fflush(stdout);
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0))
        return usage(stdout, 0);
    Invocation invocation;
    std::string problem;
    if (!read_invocation(argc, argv, invocation, problem)) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, hostprogram::escaped(problem, false).c_str());
        return usage(stderr, Refused);
    }
    try {
        return run(invocation);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, hostprogram::escaped(error.what(), false).c_str());
        return Failure;
    }
}
