/*
 * Keeps the active wizard, its named values and the legacy UI objects made for parameter objects.
 * The navis setters fill one shared state, which the UI_CAM and UI_CCSH functions read and a reset
 * empties. UI_WIZD holds its values itself, in one map per type, so the same name can carry an
 * integer, a double and a string at once. Text goes back to callers through a bounded copy into
 * their own buffer.
 */
#include "navis/Wizard.hxx"

#include <cctype>
#include <cstring>

#include "kernos/Memory.hxx"
#include "machina/Param.hxx"
#include "navis/ParamDialogs.hxx"
#include "standin/Standin.hxx"

namespace {

// The wizard, the parameter objects and the lists are borrowed: only pointers are kept here, and a
// reset drops them without freeing anything. Whoever sets them must keep them alive while they are
// in use.
struct NavisState {
    Velkor::UI_WIZD* wizard = nullptr;
    std::map<const Velkor::PARAM*, CAM_items_list_s*> uiLists;
    std::map<const Velkor::PARAM*, CAM_items_list_s*> otherItems;
    std::map<std::string, std::string> contexts;
};

NavisState& navisState()
{
    static NavisState state;
    return state;
}

const int wizardResetHook = [] {
    standin::on_reset([] { navisState() = NavisState{}; });
    return 0;
}();

// Cuts the text to size - 1 characters and always ends what it writes: "Planar Mill" with size 5
// becomes "Plan". A null buffer or a size of 0 or less writes nothing.
void copy_out(const std::string& text, char* out, int size)
{
    if (!out || size <= 0)
        return;
    std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
}

} // namespace

namespace Velkor {

// Looks up without adding an entry. A value that was never set reads as 0, the same as a stored 0,
// and a null name stands for the empty name.
int UI_WIZD::AskIntegerValue(const char* name) const
{
    standin::record("UI_WIZD::AskIntegerValue", standin::args(name));
    auto found = m_integers.find(name ? name : "");
    return found == m_integers.end() ? 0 : found->second;
}

double UI_WIZD::AskDoubleValue(const char* name) const
{
    standin::record("UI_WIZD::AskDoubleValue", standin::args(name));
    auto found = m_doubles.find(name ? name : "");
    return found == m_doubles.end() ? 0.0 : found->second;
}

// The pointer leads into the wizard's own string, so it must not be freed and may go stale once
// that name is set again. Null means never set.
const char* UI_WIZD::AskStringValue(const char* name) const
{
    standin::record("UI_WIZD::AskStringValue", standin::args(name));
    auto found = m_strings.find(name ? name : "");
    return found == m_strings.end() ? nullptr : found->second.c_str();
}

void UI_WIZD::SetIntegerValue(const char* name, int value)
{
    standin::record("UI_WIZD::SetIntegerValue", standin::args(name, value));
    m_integers[name ? name : ""] = value;
}

void UI_WIZD::SetDoubleValue(const char* name, double value)
{
    standin::record("UI_WIZD::SetDoubleValue", standin::args(name, value));
    m_doubles[name ? name : ""] = value;
}

// A null value is stored as empty text, so asking for it later gives "" and not null.
void UI_WIZD::SetStringValue(const char* name, const char* value)
{
    standin::record("UI_WIZD::SetStringValue", standin::args(name, value));
    m_strings[name ? name : ""] = value ? value : "";
}

} // namespace Velkor

namespace navis {
void set_wizard(Velkor::UI_WIZD* wizard) { navisState().wizard = wizard; }
void set_ui_item_list(Velkor::PARAM* param, CAM_items_list_s* list) { navisState().uiLists[param] = list; }
void set_other_items_of(Velkor::PARAM* param, CAM_items_list_s* items) { navisState().otherItems[param] = items; }
void set_title_context(const std::string& title, const std::string& context)
{
    navisState().contexts[title] = context;
}
} // namespace navis

Velkor::UI_WIZD* UI_CAM_ask_wizard()
{
    standin::record("UI_CAM_ask_wizard", {}, navisState().wizard ? "wizard" : "null");
    return navisState().wizard;
}

UI_PARAM_s* UI_CAM_create_ui_obj(Velkor::PARAM* param, CMEM_pool_s* pool)
{
    auto found = navisState().uiLists.find(param);
    // The object belongs to the pool, so nobody frees it on its own. Both fields are assigned
    // below because nothing here relies on the pool handing out zeroed memory.
    auto* object = static_cast<UI_PARAM_s*>(CMEM_private_alloc_in_pool(pool, sizeof(UI_PARAM_s)));
    if (object) {
        object->items = found == navisState().uiLists.end() ? nullptr : found->second;
        object->param = param;
    }
    // Needs the object made above, so a failed allocation skips this step and the function returns
    // null, with the call still recorded.
    if (auto others = navisState().otherItems.find(param); object && others != navisState().otherItems.end())
        navis::set_other_items(object, others->second);
    standin::record("UI_CAM_create_ui_obj", standin::args(param));
    return object;
}

void UI_CAM_convert_name(const char* name, char* out, int size)
{
    std::string text;
    bool wordStart = true;
    // wordStart is true at the start and after each underscore. For PLANAR_MILL, P stays upper
    // case, LANAR becomes lower case, the underscore turns into a space and M starts the next
    // word. Two underscores in a row give two spaces.
    for (const char* c = name ? name : ""; *c; ++c) {
        if (*c == '_') {
            text += ' ';
            wordStart = true;
            continue;
        }
        // toupper and tolower are undefined for negative values, which a plain char can hold for
        // non-ASCII text.
        auto ch = static_cast<unsigned char>(*c);
        text += static_cast<char>(wordStart ? std::toupper(ch) : std::tolower(ch));
        wordStart = false;
    }
    copy_out(text, out, size);
    // The log gets the whole title, even where the caller's buffer cut it short.
    standin::record("UI_CAM_convert_name", standin::args(name), text);
}

void UI_CCSH_title_to_context(const char* title, char* context)
{
    auto found = navisState().contexts.find(title ? title : "");
    std::string text = found == navisState().contexts.end() ? "" : found->second;
    // The caller's buffer must hold 80 bytes: at most 79 characters and the terminator. An unknown
    // title writes an empty string.
    copy_out(text, context, 80);
    standin::record("UI_CCSH_title_to_context", standin::args(title), text);
}
