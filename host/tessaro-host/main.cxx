// The stand-in host as a program: loads the library as the real host does,
// lets its static initialisers register the classes, answers one command
// about what the object model now holds, and unloads the library again.
#include <dlfcn.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ItemFile.hxx"
#include "artisan/Builder.hxx"
#include "artisan/CustomizeBuilder.hxx"
#include "artisan/CustomizeFromBuilder.hxx"
#include "artisan/CustomizeSubopParameterBuilder.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "navis/DataObject.hxx"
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
    std::fprintf(stderr, "%s: %s\n", ProgramName, message.c_str());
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
        return refuse("unknown class " + name);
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
    bool json = false;
};

bool read_open_options(const Invocation& invocation, OpenOptions& options, std::string& problem)
{
    const auto& words = invocation.arguments;
    options.className = words[0];
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i] == "--json") {
            options.json = true;
        } else if ((words[i] == "--items" || words[i] == "--script" || words[i] == "--available") &&
                   i + 1 < words.size()) {
            (words[i] == "--items" ? options.items : words[i] == "--script" ? options.script : options.available) =
                words[i + 1];
            ++i;
        } else {
            problem = "unexpected argument " + words[i];
            return false;
        }
    }
    if (options.items.empty())
        problem = "open needs --items FILE";
    return problem.empty();
}

bool is_a_class(int classId, const char* className)
{
    return Velkor::OM::registry::is_subclass(classId, OM_ask_class_id(className));
}

bool is_a(Velkor::OM::Object* object, const char* className)
{
    return object && Velkor::OM::registry::is_subclass(object->GetClassId(), OM_ask_class_id(className));
}

// The component a customisable dialog placed for an item code.
Velkor::UICOMP* component_for(frameset::Session& session, int code, const std::vector<CAM_item_id_s>& items)
{
    if (!is_a(session.dialog(), "Velkor::CamUI::Cstd"))
        return nullptr;
    auto* dialog = static_cast<Velkor::CamUI::Cstd*>(session.dialog());
    if (code >= 1000 && code <= 1020) {
        for (int i = 0; i < dialog->GetStoredComponentCount(); ++i)
            if (dialog->GetStoredCode(i) == code)
                return dialog->GetStoredComponent(i);
        return nullptr;
    }
    auto found = std::find_if(items.begin(), items.end(), [&](const CAM_item_id_s& item) { return item.code == code; });
    if (found == items.end())
        return nullptr;
    Velkor::UICOMP** components = nullptr;
    int count = 0;
    dialog->GetComponents(code, static_cast<int>(found - items.begin()), &components, &count);
    Velkor::UICOMP* component = count > 0 ? components[0] : nullptr;
    SM_free(components);
    return component;
}

Velkor::UICOMP* button_labelled(const std::vector<frameset::Node>& nodes, const std::string& label)
{
    for (const frameset::Node& node : nodes) {
        if (is_a(node.component, "Velkor::UICOMP_button") && label == node.component->ask_label())
            return node.component;
        if (Velkor::UICOMP* found = button_labelled(node.children, label))
            return found;
    }
    return nullptr;
}

Velkor::UICOMP* widget_labelled(const std::vector<frameset::Node>& nodes, const std::string& label)
{
    for (const frameset::Node& node : nodes) {
        if (!is_a(node.component, "Velkor::UICOMP_button") && label == node.component->ask_label())
            return node.component;
        if (Velkor::UICOMP* found = widget_labelled(node.children, label))
            return found;
    }
    return nullptr;
}

// The application of the tree control titled `title`.
Velkor::EASYTL_app* tree_titled(const std::vector<frameset::Node>& nodes, const std::string& title)
{
    for (const frameset::Node& node : nodes) {
        if (is_a(node.component, "Velkor::UICOMP_tree_control"))
            if (Velkor::EASYTL_app* app = static_cast<Velkor::UICOMP_tree_control*>(node.component)->ask_app();
                app && app->ask_title() == title)
                return app;
        if (Velkor::EASYTL_app* found = tree_titled(node.children, title))
            return found;
    }
    return nullptr;
}

// Whether the tree control running `app` and every component holding it are visible.
bool shown(const std::vector<frameset::Node>& nodes, const Velkor::EASYTL_app* app)
{
    for (const frameset::Node& node : nodes) {
        if (!node.component->is_visible())
            continue;
        if (is_a(node.component, "Velkor::UICOMP_tree_control") &&
            static_cast<Velkor::UICOMP_tree_control*>(node.component)->ask_app() == app)
            return true;
        if (shown(node.children, app))
            return true;
    }
    return false;
}

// Gives a widget the value a user typed; false when it takes no such value.
bool set_value(Velkor::UICOMP* widget, const std::string& value)
{
    char* end = nullptr;
    if (is_a(widget, "Velkor::UICOMP_toggle"))
        static_cast<Velkor::UICOMP_toggle*>(widget)->set_value(value == "1" || value == "true");
    else if (is_a(widget, "Velkor::UICOMP_integer"))
        static_cast<Velkor::UICOMP_integer*>(widget)->set_value(static_cast<int>(std::strtol(value.c_str(), &end, 10)));
    else if (is_a(widget, "Velkor::UICOMP_enum"))
        static_cast<Velkor::UICOMP_enum*>(widget)->set_value(static_cast<int>(std::strtol(value.c_str(), &end, 10)));
    else if (is_a(widget, "Velkor::UICOMP_double"))
        static_cast<Velkor::UICOMP_double*>(widget)->set_value(std::strtod(value.c_str(), &end));
    else if (is_a(widget, "Velkor::UICOMP_string"))
        static_cast<Velkor::UICOMP_string*>(widget)->set_value(value.c_str());
    else if (is_a(widget, "Velkor::UICOMP_tabs"))
        static_cast<Velkor::UICOMP_tabs*>(widget)->set_active_page(static_cast<int>(std::strtol(value.c_str(), &end, 10)));
    else
        return false;
    return !end || *end == '\0';
}

// Plays one action; an empty answer means it went through.
std::string play(frameset::Session& session, const hostprogram::Action& action,
                 const std::vector<CAM_item_id_s>& items)
{
    using hostprogram::Action;
    if (action.kind == Action::Answer) {
        standin::script_answer("modal", action.code);
        return {};
    }
    if (!session.is_open())
        return "the dialog is closed";
    switch (action.kind) {
    case Action::Set: {
        Velkor::UICOMP* widget = component_for(session, action.code, items);
        if (!widget)
            return "no component for item " + std::to_string(action.code);
        // An item shown as a group takes the value in its first value widget.
        if (is_a(widget, "Velkor::UICOMP_group"))
            for (Velkor::UICOMP* member : static_cast<Velkor::UICOMP_group*>(widget)->ask_members())
                if (!is_a(member, "Velkor::UICOMP_button") && !is_a(member, "Velkor::UICOMP_label")) {
                    widget = member;
                    break;
                }
        if (!set_value(widget, action.text))
            return "item " + std::to_string(action.code) + " takes no value " + action.text;
        session.deliver(widget);
        return {};
    }
    case Action::SetLabelled: {
        Velkor::UICOMP* widget = widget_labelled(session.tree().tree(), action.target);
        if (!widget)
            return "no widget \"" + action.target + "\"";
        if (!set_value(widget, action.text))
            return "\"" + action.target + "\" takes no value " + action.text;
        session.deliver(widget);
        return {};
    }
    case Action::Select:
    case Action::AlsoSelect:
    case Action::Activate: {
        Velkor::EASYTL_app* app = tree_titled(session.tree().tree(), action.target);
        if (!app)
            return "no tree \"" + action.target + "\"";
        if (!shown(session.tree().tree(), app))
            return "the tree \"" + action.target + "\" is hidden";
        Velkor::EASYTL_node_t row = app->AskFirstNode();
        while (row && app->AskText(row) != action.text)
            row = app->AskNextNode(row);
        if (!row)
            return "no row \"" + action.text + "\" in \"" + action.target + "\"";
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
        Velkor::UICOMP* button = button_labelled(session.tree().tree(), action.text);
        if (!button)
            return "no button \"" + action.text + "\"";
        session.deliver(button);
        return {};
    }
    case Action::Focus: {
        Velkor::UICOMP* component = component_for(session, action.code, items);
        if (!component)
            return "no component for item " + std::to_string(action.code);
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

int open_dialog(const Invocation& invocation)
{
    OpenOptions options;
    std::string problem;
    std::vector<CAM_item_id_s> items;
    std::vector<hostprogram::Action> actions;
    std::vector<CAM_item_id_s> available;
    if (!read_open_options(invocation, options, problem) || !hostprogram::read_items(options.items, items, problem) ||
        (!options.available.empty() && !hostprogram::read_items(options.available, available, problem)) ||
        (!options.script.empty() && !hostprogram::read_script(options.script, actions, problem)))
        return refuse(problem);
    int classId = OM_ask_class_id(options.className.c_str());
    if (!classId || !Velkor::OM::registry::is_subclass(classId, OM_ask_class_id("Velkor::UICOMP")))
        return refuse("unknown dialog class " + options.className);

    standin::reset();
    CAM_items_list_s list{items.data(), static_cast<std::int32_t>(items.size())};
    // A stand-in parameter object, as the host hands it in.
    std::string title = options.className.substr(options.className.rfind(':') + 1);
    auto* param = host_create<Velkor::PARAM>("Velkor::PARAM");
    param->SetName(("STAND_IN_" + title).c_str());
    param->SetTypeName(title.c_str());
    // What the host made goes again however the session ends.
    struct Cleanup {
        std::vector<Velkor::OM::Object*> objects;
        ~Cleanup()
        {
            for (Velkor::OM::Object* object : objects)
                OM_delete_object(object);
            // And what the host made on the way, such as the setup's views.
            standin::reset();
        }
    } cleanup{{param}};
    Velkor::OM::MethodicObject* data = nullptr;
    if (is_a_class(classId, "Velkor::CamUI::Customize")) {
        // The customisation editors edit the item list on a customisation builder.
        auto* builder = host_create<Velkor::CamBuilder::CustomizeBuilder>(
            is_a_class(classId, "Velkor::CamUI::CustomizeSubops") ? "Velkor::CamBuilder::CustomizeSubops"
                                                                 : "Velkor::CamBuilder::CustomizeBuilder");
        builder->SetCustomList(items);
        builder->SetAvailableList(available);
        builder->SetDefaultLists(items, available);
        builder->SetCustomisedObject(param);
        cleanup.objects.insert(cleanup.objects.begin(), builder);
        data = builder;
    } else if (is_a_class(classId, "Velkor::CamUI::CustomizeFrom")) {
        data = host_create<Velkor::CamBuilder::CustomizeFromBuilder>("Velkor::CamBuilder::CustomizeFromBuilder");
        cleanup.objects.insert(cleanup.objects.begin(), data);
    } else if (is_a_class(classId, "Velkor::CamUI::CustomizeSubopParameter")) {
        data = host_create<Velkor::CamBuilder::CustomizeSubopParameter>("Velkor::CamBuilder::CustomizeSubopParameter");
        cleanup.objects.insert(cleanup.objects.begin(), data);
    } else {
        // Operation dialogs edit an operation builder; the others a parameter builder.
        bool operation = is_a_class(classId, "Velkor::CamUI::Operation");
        auto* builder = host_create<Velkor::CamBuilder::ParamBuilder>(
            operation ? "Velkor::CamBuilder::OperationBuilder" : "Velkor::CamBuilder::ParamBuilder");
        builder->SetParamObject(param);
        auto* dataObject = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(builder);
        dataObject->SetParamObject(param);
        dataObject->SetItemList(&list);
        dataObject->SetTitle(title.c_str());
        cleanup.objects.insert(cleanup.objects.begin(), {dataObject, builder});
        data = dataObject;
    }
    int status = 0;
    int allocated = 0;
    std::vector<frameset::Shown> tree;
    {
        frameset::Session session(options.className.c_str(), data);
        for (const hostprogram::Action& action : actions) {
            allocated = session.is_open() ? session.tree().allocated() : allocated;
            tree = session.is_open() ? session.tree().snapshot() : tree;
            std::string failure;
            try {
                failure = play(session, action, items);
            } catch (const Velkor::Error::Exception& error) {
                failure = "host error " + std::to_string(error.askCode()) + ": " + error.what();
            }
            if (!failure.empty()) {
                std::fprintf(stderr, "%s: %s:%d: %s\n", ProgramName, options.script.c_str(), action.line,
                             failure.c_str());
                status = Failure;
            }
        }
        if (session.is_open()) {
            allocated = session.tree().allocated();
            tree = session.tree().snapshot();
        }
    }
    print_result(allocated, tree, options.json);
    return status;
}

constexpr Command Commands[] = {
    {"classes", "classes", 0, 0, list_classes},
    {"attributes", "attributes CLASS", 1, 1, list_attributes},
    {"open", "open CLASS --items FILE [--available FILE] [--script FILE] [--json]", 3, 8, open_dialog},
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
    std::fprintf(out, "the library is --library PATH, else $%s, else ../lib/libtessaro.so beside the program\n",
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
        if (word == "--library") {
            if (i + 1 >= argc) {
                problem = "--library needs a path";
                return false;
            }
            invocation.library = argv[++i];
        } else if (word.starts_with("--library=")) {
            invocation.library = word.substr(std::strlen("--library="));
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
        return refuse("unknown command " + invocation.command);
    std::size_t count = invocation.arguments.size();
    if (count < command->minArguments || count > command->maxArguments)
        return refuse(std::string("usage: ") + ProgramName + " " + command->synopsis);

    std::string path = library_path(invocation.library);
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
        std::fprintf(stderr, "%s: %s\n", ProgramName, problem.c_str());
        return usage(stderr, Refused);
    }
    try {
        return run(invocation);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, error.what());
        return Failure;
    }
}
