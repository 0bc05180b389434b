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
#include <string>
#include <string_view>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "forma/PopupList.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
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

bool is_a(const Velkor::OM::Object* object, const char* className)
{
    return object && Velkor::OM::registry::is_subclass(object->GetClassId(), OM_ask_class_id(className));
}

std::string label_of(const frameset::Node& node)
{
    return node.component->ask_label();
}

// The tree control running `app`, if one is shown.
const frameset::Node* tree_titled(const std::vector<frameset::Node>& tree, const std::string& title, std::string& why)
{
    return hostprogram::reachable_match(
        tree,
        [&](const frameset::Node& node) {
            if (!is_a(node.component, "Velkor::UICOMP_tree_control"))
                return false;
            const Velkor::EASYTL_app* app = static_cast<Velkor::UICOMP_tree_control*>(node.component)->ask_app();
            return app && app->ask_title() == title;
        },
        why);
}

const frameset::Node* first_popup(const frameset::Node& node)
{
    if (node.item && node.item->pulldown)
        return &node;
    for (const frameset::Node& child : node.children)
        if (const frameset::Node* found = first_popup(child))
            return found;
    return nullptr;
}

// The pop-up of `component`: the first one shown under it, else under the
// nearest component holding it (a field's pop-up sits beside the field).
Velkor::UICOMP* popup_of(const std::vector<frameset::Node>& tree, const Velkor::UICOMP* component, std::string& why)
{
    hostprogram::Path path = hostprogram::path_to(tree, component);
    const frameset::Node* popup = nullptr;
    for (auto node = path.rbegin(); node != path.rend() && !popup; ++node)
        popup = first_popup(**node);
    if (!popup)
        return (why = "shows no pop-up", nullptr);
    why = hostprogram::unreachable(hostprogram::path_to(tree, popup->component));
    if (!why.empty())
        why = "has a pop-up that " + why;
    return why.empty() ? popup->component : nullptr;
}

std::string entry_text(const char* text)
{
    std::string plain;
    for (const char* c = text ? text : ""; *c; ++c)
        if (*c != '&')
            plain += *c;
    return plain;
}

// Opens the pop-up and chooses the entry shown as `entry` (mnemonics left out).
std::string choose(frameset::Session& session, Velkor::UICOMP* popup, const std::string& entry)
{
    const DYN_POP_manager_list_s* menu = forma::open_popup(popup);
    if (!menu)
        return "the pop-up opens no menu";
    for (int i = 0; i < DYN_POP_ask_count(menu); ++i) {
        const DYN_POP_item_s* item = DYN_POP_ask_item(menu, i);
        if (entry_text(item->text) != entry)
            continue;
        if (item->state == DYN_POP_STATE_DISABLED) {
            forma::close_popup();
            return "the pop-up entry " + hostprogram::quoted(entry) + " is not available";
        }
        forma::choose_entry(i);
        session.idle();
        return {};
    }
    forma::close_popup();
    return "the pop-up has no entry " + hostprogram::quoted(entry);
}

// The widget a script names by item code, reachable or with why not.
Velkor::UICOMP* widget_for_code(frameset::Session& session, int code, bool value, std::string& why)
{
    const auto& tree = session.tree().tree();
    std::vector<Velkor::UICOMP*> shown = hostprogram::shown_for_item(session.dialog(), tree, code, why);
    if (shown.empty())
        return nullptr;
    Velkor::UICOMP* widget = value ? hostprogram::value_widget(tree, shown.front()) : shown.front();
    if (std::string reason = hostprogram::unreachable(hostprogram::path_to(tree, widget)); !reason.empty())
        return (why = "item " + std::to_string(code) + " " + reason, nullptr);
    return widget;
}

// The widget a script names by label, reachable or with why not.
Velkor::UICOMP* widget_labelled(frameset::Session& session, const std::string& label, bool button, std::string& why)
{
    const frameset::Node* found = hostprogram::reachable_match(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            return is_a(node.component, "Velkor::UICOMP_button") == button && label_of(node) == label;
        },
        why);
    if (!found) {
        why = std::string(button ? "button " : "widget ") + hostprogram::quoted(label) + " " +
              (why.empty() ? "is not in the dialog" : why);
        return nullptr;
    }
    return found->component;
}

std::string set_value(frameset::Session& session, Velkor::UICOMP* widget, const std::string& value)
{
    std::string why;
    if (!frameset::user_sets(widget, value, why)) {
        const char* name = OM_ask_class_name(widget->GetClassId());
        return std::string(name ? name : "?") + " " + hostprogram::quoted(widget->ask_label()) + " refuses " +
               hostprogram::quoted(value) + ": " + why;
    }
    session.deliver(widget);
    return {};
}

// Plays one action; an empty answer means it went through.
std::string play(frameset::Session& session, const hostprogram::Action& action)
{
    using hostprogram::Action;
    if (action.kind == Action::Answer) {
        standin::script_answer("modal", action.code);
        return {};
    }
    if (!session.is_open())
        return "the dialog is closed";
    const auto& tree = session.tree().tree();
    std::string why;
    switch (action.kind) {
    case Action::Set:
    case Action::SetLabelled: {
        Velkor::UICOMP* widget = action.kind == Action::Set ? widget_for_code(session, action.code, true, why)
                                                            : widget_labelled(session, action.target, false, why);
        return widget ? set_value(session, widget, action.text) : why;
    }
    case Action::Choose:
    case Action::ChooseLabelled: {
        Velkor::UICOMP* holder = action.kind == Action::Choose ? widget_for_code(session, action.code, false, why)
                                                               : widget_labelled(session, action.target, false, why);
        Velkor::UICOMP* popup = holder ? popup_of(tree, holder, why) : nullptr;
        if (!popup && holder)
            return (action.kind == Action::Choose ? "item " + std::to_string(action.code)
                                                  : "widget " + hostprogram::quoted(action.target)) +
                   " " + why;
        return popup ? choose(session, popup, action.text) : why;
    }
    case Action::Select:
    case Action::AlsoSelect:
    case Action::Activate: {
        const frameset::Node* node = tree_titled(tree, action.target, why);
        if (!node)
            return "tree " + hostprogram::quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
        Velkor::EASYTL_app* app = static_cast<Velkor::UICOMP_tree_control*>(node->component)->ask_app();
        Velkor::EASYTL_node_t row = app->AskFirstNode();
        while (row && app->AskText(row) != action.text)
            row = app->AskNextNode(row);
        if (!row)
            return "no row " + hostprogram::quoted(action.text) + " in " + hostprogram::quoted(action.target);
        if (action.kind == Action::Select)
            app->user_click(row);
        else if (action.kind == Action::AlsoSelect)
            app->user_ctrl_click(row);
        else
            app->user_activate(row);
        session.idle();
        return {};
    }
    case Action::Press: {
        Velkor::UICOMP* button = widget_labelled(session, action.text, true, why);
        if (!button)
            return why;
        session.deliver(button);
        return {};
    }
    case Action::Focus: {
        Velkor::UICOMP* component = widget_for_code(session, action.code, false, why);
        if (!component)
            return why;
        session.focus(component);
        return {};
    }
    case Action::Apply:
        session.apply();
        return {};
    case Action::Ok:
        session.ok();
        return {};
    default:
        session.cancel();
        return {};
    }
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
            failure = run_step([&] { return play(*session, action); });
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
    std::fprintf(out, "usage: %s [--library PATH] COMMAND [ARGUMENTS]\ncommands:\n", ProgramName);
    for (const Command& command : Commands)
        std::fprintf(out, "  %s %s\n", ProgramName, command.synopsis);
    std::fprintf(out,
                 "the library is --library PATH, else $%s, else ../lib/libtessaro.so beside the program;\n"
                 "a path to a regular file with a slash in it (no search of the loader's directories)\n"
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
// loads exactly the file it is given, and only a regular file.
bool check_library(const std::string& path, std::string& problem)
{
    if (path.find('/') == std::string::npos) {
        problem = "the library " + hostprogram::quoted(path) + " has no slash in its path; give one such as ./" + path;
        return false;
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        problem = "cannot load the library: " + hostprogram::quoted(path) + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = "cannot load the library: " + hostprogram::quoted(path) + " is not a regular file";
        return false;
    }
    return true;
}

// The library for the life of one command. Loading runs its registration;
// closing it destroys the registrants in reverse order.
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

private:
    void* m_handle;
    std::string m_error;
};

// ---- command line ------------------------------------------------------------

// Takes --library from anywhere; every other argument stays with the command.
bool read_invocation(int argc, char** argv, Invocation& invocation, std::string& problem)
{
    std::vector<std::string> words;
    for (int i = 1; i < argc; ++i) {
        std::string_view word = argv[i];
        if (word == "--library" || word.starts_with("--library=")) {
            std::string_view path = word == "--library" ? (i + 1 < argc ? argv[++i] : "") : word.substr(10);
            if (path.empty()) {
                problem = "--library needs a path";
                return false;
            }
            if (!invocation.library.empty()) {
                problem = "--library given twice";
                return false;
            }
            invocation.library = path;
        } else {
            words.emplace_back(word);
        }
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
    if (!check_library(path, problem))
        return refuse(problem);
    LoadedLibrary library(path);
    if (!library.Ready())
        return refuse("cannot load the library: " + library.Error());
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
