/*
 * Implements the basic dialog widgets and their factories, and plays the user who types, picks and
 * clicks in them. A value set from code replaces any unfinished typing and moves on to the
 * builder, while typed characters gather in the widget's KeystrokeSource and become its value only
 * on commit. user_sets finds the rule for the widget's class, which checks the text before it
 * types or sets it. The keyboard focus is one pointer shared by all widgets; user_focuses moves it
 * and tells the parents concerned.
 */
#include "frameset/Widgets.hxx"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <type_traits>

#include "artisan/Builder.hxx"
#include "blocks/ColorPicker.hxx"
#include "blocks/Section.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Containers.hxx"
#include "frameset/StateManager.hxx"
#include "frameset/Text.hxx"
#include "frameset/Validator.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {


namespace {

// Registers T as a class under UICOMP when constructed, so the constants below register their
// classes during static initialisation. create() then makes labelled objects of that class without
// an owner.
template <class T>
struct HostWidget {
    int classId;
    explicit HostWidget(const char* name) : classId(OM::registry::add_host_class_of<T>(name, "Velkor::UICOMP")) {}
    T* create(const char* label) const
    {
        auto* widget = static_cast<T*>(OM::registry::create(classId, 1, nullptr));
        widget->assign_label(label);
        return widget;
    }
};

const HostWidget<UICOMP_label> labelClass("Velkor::UICOMP_label");
const HostWidget<UICOMP_button> buttonClass("Velkor::UICOMP_button");
const HostWidget<UICOMP_toggle> toggleClass("Velkor::UICOMP_toggle");
const HostWidget<UICOMP_integer> integerClass("Velkor::UICOMP_integer");
const HostWidget<UICOMP_double> doubleClass("Velkor::UICOMP_double");
const HostWidget<UICOMP_string> stringClass("Velkor::UICOMP_string");
const HostWidget<UICOMP_enum> enumClass("Velkor::UICOMP_enum");
const HostWidget<UICOMP_group> groupClass("Velkor::UICOMP_group");

// A factory that raises leaves nothing made.
template <class T>
T* made(const char* call, const std::string& args, T* widget)
{
    return standin::record_made(call, args, widget, [](T* discarded) { OM_delete_object(discarded); });
}

// The widget holding the keyboard focus; only compared, never followed
// unless it is still alive.
const UICOMP* keyboardFocus = nullptr;
// Without this, a widget made after the reset at the old address would seem to hold the focus.
const int focusReset = [] {
    standin::on_reset([] { keyboardFocus = nullptr; });
    return 0;
}();

// The number the typed text reads as; false when it reads as none, or as
// one that the field cannot hold (out of the int range, not finite).
template <class T>
bool parse_typed(const std::string& text, T& out)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtol reports overflow through errno but does not clear it on success, so an old ERANGE
    // would make a good number fail.
    errno = 0;
    if constexpr (std::is_same_v<T, double>) {
        double value = std::strtod(begin, &end);
        // The whole text must be used up: "12mm" stops at the m and is refused, as is an empty
        // text. "1e999" overflows to infinity and fails the finite test.
        if (end == begin || *end || !std::isfinite(value))
            return false;
        out = value;
    } else {
        // Where long is wider than int, "3000000000" reads well and fails the comparison with the
        // int range; where it is not, ERANGE catches it. Base 10 makes "010" ten and stops "0x1F"
        // at the x.
        long value = std::strtol(begin, &end, 10);
        if (end == begin || *end || errno == ERANGE || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max())
            return false;
        out = static_cast<T>(value);
    }
    return true;
}

} // namespace

UIFWHelper::IKeystrokeObserver::~IKeystrokeObserver() = default;

OM::UpdateResult UICOMP_button::mouse_activate(int modifiers)
{
    standin::record("UICOMP_button::mouse_activate", standin::args(this, modifiers));
    return UIFW_events::Deliver(this);
}

void KeystrokeSource::add_keystroke_observer(UIFWHelper::IKeystrokeObserver* observer)
{
    standin::record("KeystrokeSource::add_keystroke_observer", standin::args(m_widget));
    // An observer is kept once however often it registers, so it hears each key once and a single
    // removal is enough. The list does not own its observers.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void KeystrokeSource::remove_keystroke_observer(UIFWHelper::IKeystrokeObserver* observer)
{
    standin::record("KeystrokeSource::remove_keystroke_observer", standin::args(m_widget));
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void KeystrokeSource::stop_typing()
{
    m_typing = false;
    m_typed.clear();
}

int UICOMP_integer::ask_typed_value() const
{
    // parse_typed leaves its output alone when it fails, so a lone "-" still answers the committed
    // value. Limits are not applied here: with a maximum of 10 and a value of 5, typing "12"
    // answers 12, though a commit would keep 5.
    int value = m_value;
    if (is_typing())
        parse_typed(ask_typed_text(), value);
    return value;
}

double UICOMP_double::ask_typed_value() const
{
    // Starts from the committed value for the same reason: while "1e" is typed the old value is
    // answered, and "1e3" then gives 1000.
    double value = m_value;
    if (is_typing())
        parse_typed(ask_typed_text(), value);
    return value;
}

void UICOMP_double::set_minimum(double minimum)
{
    standin::record("UICOMP_double::set_minimum", standin::args(this, minimum));
    m_minimum = minimum;
    // A separate flag marks the bound as set, so 0 or a negative number can serve as a minimum.
    // The value the field already holds is not adjusted.
    m_hasMinimum = true;
}

void UICOMP_double::set_maximum(double maximum)
{
    standin::record("UICOMP_double::set_maximum", standin::args(this, maximum));
    m_maximum = maximum;
    m_hasMaximum = true;
}

void UICOMP_integer::set_limits(int minimum, int maximum)
{
    standin::record("UICOMP_integer::set_limits", standin::args(this, minimum, maximum));
    m_minimum = minimum;
    m_maximum = maximum;
    // One flag covers both bounds, as they are given together; the present value is not tested
    // against them.
    m_hasLimits = true;
}

void UICOMP_double::set_increment(double increment)
{
    standin::record("UICOMP_double::set_increment", standin::args(this, increment));
    m_increment = increment;
}

void UICOMP_double::set_presentation_style(int style)
{
    standin::record("UICOMP_double::set_presentation_style", standin::args(this, style));
    m_presentationStyle = style;
}

void UICOMP_integer::set_presentation_style(int style)
{
    standin::record("UICOMP_integer::set_presentation_style", standin::args(this, style));
    m_presentationStyle = style;
}

void UICOMP_label::SetTranslated(bool translated)
{
    standin::record("UICOMP_label::SetTranslated", standin::args(this, translated));
    m_translated = translated;
}

void UICOMP_toggle::SetTranslated(bool translated)
{
    standin::record("UICOMP_toggle::SetTranslated", standin::args(this, translated));
    m_translated = translated;
}

void UICOMP_string::SetTranslated(bool translated)
{
    standin::record("UICOMP_string::SetTranslated", standin::args(this, translated));
    m_translated = translated;
}

void UICOMP_integer::SetTranslated(bool translated)
{
    standin::record("UICOMP_integer::SetTranslated", standin::args(this, translated));
    m_translated = translated;
}

void UICOMP_integer::set_field_option(int option)
{
    standin::record("UICOMP_integer::set_field_option", standin::args(this, option));
    m_fieldOption = option;
}

void UICOMP_integer::SetWidth(int width)
{
    standin::record("UICOMP_integer::SetWidth", standin::args(this, width));
    m_width = width;
}

// Outside typing the pointer leads into m_value and is good only until that text changes, so a
// caller that needs it longer must copy it.
const char* UICOMP_string::ask_typed_value() const { return is_typing() ? ask_typed_text() : m_value.c_str(); }

void UICOMP_enum::set_option_sensitivity(int index, bool sensitive)
{
    standin::record("UICOMP_enum::set_option_sensitivity", standin::args(this, index, sensitive));
    if (index < 0 || index >= static_cast<int>(m_choices.size()))
        return;
    // The flags are stored inverted, so an entry added by this resize is false and means
    // sensitive. With three choices, switching off index 1 gives false, true, false.
    m_insensitiveChoices.resize(m_choices.size(), false);
    m_insensitiveChoices[static_cast<std::size_t>(index)] = !sensitive;
}

bool UICOMP_enum::ask_option_sensitivity(int index) const
{
    auto at = static_cast<std::size_t>(index);
    // A choice beyond the end of the flags counts as sensitive, since the flags are sized only
    // when one is first set. A negative index becomes huge in the conversion, but the first test
    // rejects it.
    return index >= 0 && at < m_choices.size() && !(at < m_insensitiveChoices.size() && m_insensitiveChoices[at]);
}

// A choice is open to the user only when it is both visible and sensitive; take_choice and
// offered_choices rely on this test.
bool UICOMP_enum::offers(int index) const { return ask_option_visibility(index) && ask_option_sensitivity(index); }

void UICOMP_enum::SetShowShortcutsAllowed(bool allowed)
{
    standin::record("UICOMP_enum::SetShowShortcutsAllowed", standin::args(this, allowed));
    m_showShortcuts = allowed;
}

void UICOMP_enum::set_bitmaps(int count, const char* const* names)
{
    standin::record("UICOMP_enum::set_bitmaps", standin::args(this, count));
    m_bitmaps.clear();
    // A null name still takes a place as an empty string, which keeps each bitmap at the index of
    // its choice.
    for (int i = 0; names && i < count; ++i)
        m_bitmaps.emplace_back(names[i] ? names[i] : "");
}

void UICOMP_enum::SetHQBitmap(bool highQuality)
{
    standin::record("UICOMP_enum::SetHQBitmap", standin::args(this, highQuality));
    m_hqBitmap = highQuality;
}

void UICOMP_enum::set_choices(int count, const char* const* choices)
{
    standin::record("UICOMP_enum::set_choices", standin::args(this, count));
    m_choices.clear();
    // Both sets of flags go by index, so they would land on unrelated choices if they outlived the
    // old list.
    m_hiddenChoices.clear();
    m_insensitiveChoices.clear();
    for (int i = 0; choices && i < count; ++i)
        m_choices.emplace_back(choices[i] ? choices[i] : "");
    frameset::follow_states(this);
}

void UICOMP_enum::set_titles(int count, const char* const* titles)
{
    standin::record("UICOMP_enum::set_titles", standin::args(this, count));
    // Only the texts are replaced here. Unlike set_choices, this keeps the hidden and insensitive
    // flags, so a choice hidden at index 2 stays hidden under its new title.
    m_choices.clear();
    for (int i = 0; titles && i < count; ++i)
        m_choices.emplace_back(titles[i] ? titles[i] : "");
    frameset::follow_states(this);
}

void UICOMP_enum::set_style_option(int option)
{
    standin::record("UICOMP_enum::set_style_option", standin::args(this, option));
    m_styleOption = option;
}

void UICOMP_enum::SetTranslated(bool translated)
{
    standin::record("UICOMP_enum::SetTranslated", standin::args(this, translated));
    m_translated = translated;
}

bool UICOMP_has_keyboard_focus(const UICOMP* widget)
{
    // The null test matters: with no focus anywhere, keyboardFocus is null too, and a null widget
    // would count as focused.
    bool focused = widget && widget == keyboardFocus;
    standin::record("UICOMP_has_keyboard_focus", standin::args(widget), focused ? "true" : "false");
    return focused;
}

void UICOMP_button::SetHQBitmap(bool highQuality)
{
    standin::record("UICOMP_button::SetHQBitmap", standin::args(this, highQuality));
    m_hqBitmap = highQuality;
}

void UICOMP_label::SetHQBitmap(bool highQuality)
{
    standin::record("UICOMP_label::SetHQBitmap", standin::args(this, highQuality));
    m_hqBitmap = highQuality;
}

void UICOMP_label::set_image(const char* image)
{
    standin::record("UICOMP_label::set_image", standin::args(this, image));
    m_image = image ? image : "";
}

void UICOMP_button::set_icon(const char* icon)
{
    standin::record("UICOMP_button::set_icon", standin::args(this, icon));
    m_icon = icon ? icon : "";
}

void UICOMP_button::SetBuilderCallback(OM::Object* builder, int (*callback)(OM::tag_t builder))
{
    standin::record("UICOMP_button::SetBuilderCallback", standin::args(this, builder, callback != nullptr));
    m_callbackObject = builder;
    m_callback = callback;
}

void UICOMP_button::run_press_callback()
{
    // The object may have been deleted since the callback was set, so its liveness is checked
    // before its tag is asked for. A press without a usable callback leaves no log entry.
    if (!m_callback || !m_callbackObject || !OM::registry::is_live(m_callbackObject))
        return;
    const int answer = m_callback(OM_ask_object_tag(m_callbackObject));
    standin::record("UICOMP_button press callback", standin::args(this, m_callbackObject), std::to_string(answer));
}

void UICOMP_button::set_option(bool option)
{
    standin::record("UICOMP_button::set_option", standin::args(this, option));
    m_option = option;
}

void UICOMP_toggle::set_value(bool value)
{
    standin::record("UICOMP_toggle::set_value", standin::args(this, value));
    // The value is stored first, because move_value_to_builder() takes no argument and works from
    // the widget.
    m_value = value;
    move_value_to_builder();
}

void UICOMP_integer::set_value(int value)
{
    standin::record("UICOMP_integer::set_value", standin::args(this, value));
    // Unfinished typing has to go first. Otherwise ask_typed_value would go on answering the typed
    // text, and a later commit would overwrite the value set here.
    stop_typing();
    m_value = value;
    move_value_to_builder();
}

void UICOMP_double::set_value(double value)
{
    standin::record("UICOMP_double::set_value", standin::args(this, value));
    stop_typing();
    m_value = value;
    move_value_to_builder();
}

void UICOMP_string::set_value(const char* value)
{
    standin::record("UICOMP_string::set_value", standin::args(this, value));
    stop_typing();
    m_value = value ? value : "";
    move_value_to_builder();
    frameset::follow_states(this);
}

void UICOMP_string::set_setting(int setting)
{
    standin::record("UICOMP_string::set_setting", standin::args(this, setting));
    m_setting = setting;
}

void UICOMP_enum::set_value(int value)
{
    standin::record("UICOMP_enum::set_value", standin::args(this, value));
    // The index is stored as given, without a look at the choices; a user's pick has already
    // passed offers() in take_choice.
    m_value = value;
    move_value_to_builder();
    frameset::follow_states(this);
}

void UICOMP_enum::SetUpdateAlways(bool always)
{
    standin::record("UICOMP_enum::SetUpdateAlways", standin::args(this, always));
    m_updateAlways = always;
}

void UICOMP_enum::set_option_visibility(int index, bool visible)
{
    standin::record("UICOMP_enum::set_option_visibility", standin::args(this, index, visible));
    if (index < 0 || index >= static_cast<int>(m_choices.size()))
        return;
    // Brings the flags to the present number of choices, which set_titles may have changed without
    // touching them. Added entries are false, meaning visible.
    m_hiddenChoices.resize(m_choices.size(), false);
    m_hiddenChoices[static_cast<std::size_t>(index)] = !visible;
}

bool UICOMP_enum::ask_option_visibility(int index) const
{
    auto at = static_cast<std::size_t>(index);
    return index >= 0 && at < m_choices.size() && !(at < m_hiddenChoices.size() && m_hiddenChoices[at]);
}

bool UICOMP_enum::ask_enum_visibility(int index) const
{
    // Without a visibility array the index is not looked at, so even one outside the choices
    // counts as visible.
    return !has_visibility_array() || ask_option_visibility(index);
}

void UICOMP_group::set_members(int count, UICOMP** members)
{
    standin::record("UICOMP_group::set_members", standin::args(this, count));
    m_members.clear();
    // Null entries are kept as they come, so code that walks the members has to test each one.
    for (int i = 0; members && i < count; ++i)
        m_members.push_back(members[i]);
}

void UICOMP_group::set_expanded(bool expanded)
{
    standin::record("UICOMP_group::set_expanded", standin::args(this, expanded));
    m_expanded = expanded;
}

void UICOMP_group::set_with_group(bool withGroup)
{
    standin::record("UICOMP_group::set_with_group", standin::args(this, withGroup));
    m_withGroup = withGroup;
}

// A group passes the handles' visibility on to its members.
void UICOMP_group::set_handle_visibility(bool visible, bool active)
{
    UICOMP::set_handle_visibility(visible, active);
    // The group keeps plain pointers, and a member may have been deleted since it was added; null
    // and dead ones are passed over.
    for (UICOMP* member : m_members)
        if (member && OM::registry::is_live(member))
            member->set_handle_visibility(visible, active);
}

void UICOMP::keyboard_focus(bool on)
{
    standin::record("UICOMP::keyboard_focus", standin::args(this, on));
    // Switching off acts only while this widget holds the focus, so a late call cannot take it
    // from the widget that has it by then.
    if (on)
        frameset::user_focuses(this);
    else if (keyboardFocus == this)
        frameset::user_focuses(nullptr);
}

UICOMP_label* UICOMP_labelFactory::Create(const char* label, const char* image)
{
    auto* widget = labelClass.create(label);
    // Written straight to the field, since set_image would add a log entry of its own to that of
    // the factory.
    widget->m_image = image ? image : "";
    return made("UICOMP_labelFactory::Create", standin::args(label, image), widget);
}

UICOMP_button* UICOMP_buttonFactory::Create(const char* label)
{
    return made("UICOMP_buttonFactory::Create", standin::args(label), buttonClass.create(label));
}

UICOMP_button* UICOMP_buttonFactory::ActionIcon(const char* label, const char* icon)
{
    auto* widget = buttonClass.create(label);
    widget->m_icon = icon ? icon : "";
    return made("UICOMP_buttonFactory::ActionIcon", standin::args(label, icon), widget);
}

UICOMP_toggle* UICOMP_toggleFactory::Create(const char* label, bool value)
{
    auto* widget = toggleClass.create(label);
    // set_value would log a second call and run move_value_to_builder(), so the starting value
    // bypasses it.
    widget->m_value = value;
    return made("UICOMP_toggleFactory::Create", standin::args(label, value), widget);
}

UICOMP_integer* UICOMP_integerFactory::Create(const char* label, int value)
{
    auto* widget = integerClass.create(label);
    widget->m_value = value;
    return made("UICOMP_integerFactory::Create", standin::args(label, value), widget);
}

UICOMP_double* UICOMP_doubleFactory::Create(const char* label, double value, int unit)
{
    auto* widget = doubleClass.create(label);
    widget->m_value = value;
    widget->m_unit = unit;
    return made("UICOMP_doubleFactory::Create", standin::args(label, value, unit), widget);
}

UICOMP_string* UICOMP_stringFactory::Create(const char* label, const char* value)
{
    auto* widget = stringClass.create(label);
    widget->m_value = value ? value : "";
    return made("UICOMP_stringFactory::Create", standin::args(label, value), widget);
}

UICOMP_enum* UICOMP_enumFactory::Create(const char* label, int count, const char* const* choices)
{
    auto* widget = enumClass.create(label);
    for (int i = 0; choices && i < count; ++i)
        widget->m_choices.emplace_back(choices[i] ? choices[i] : "");
    return made("UICOMP_enumFactory::Create", standin::args(label, count), widget);
}

UICOMP_group* UICOMP_groupFactory::Create(const char* label, int count, UICOMP** members)
{
    auto* widget = groupClass.create(label);
    for (int i = 0; members && i < count; ++i)
        widget->m_members.push_back(members[i]);
    return made("UICOMP_groupFactory::Create", standin::args(label, count), widget);
}

} // namespace Velkor

namespace frameset {

// The host's side of typing: it reaches into the widget's typed text.
struct Typing {
    // Finds the typing part of a widget. Only the double, integer and string fields have one; null
    // for the others makes type() and commit() do nothing.
    static Velkor::KeystrokeSource* source(Velkor::UICOMP* widget)
    {
        if (auto* number = dynamic_cast<Velkor::UICOMP_double*>(widget))
            return number;
        if (auto* integer = dynamic_cast<Velkor::UICOMP_integer*>(widget))
            return integer;
        if (auto* text = dynamic_cast<Velkor::UICOMP_string*>(widget))
            return text;
        return nullptr;
    }

    // What the widget shows as text.
    static std::string shown(Velkor::UICOMP* widget)
    {
        // The stream writes six significant digits by default, so 0.1234567 shows as 0.123457, and
        // text appended to a number continues from that shorter form.
        std::ostringstream text;
        if (auto* number = dynamic_cast<Velkor::UICOMP_double*>(widget))
            text << number->m_value;
        else if (auto* integer = dynamic_cast<Velkor::UICOMP_integer*>(widget))
            text << integer->m_value;
        else if (auto* string = dynamic_cast<Velkor::UICOMP_string*>(widget))
            text << string->m_value;
        return text.str();
    }

    static void type(Velkor::UICOMP* widget, const char* text, bool append)
    {
        Velkor::KeystrokeSource* typing = source(widget);
        if (!typing)
            return;
        // `append` counts only when typing begins. On a field holding 12, appending "3" starts
        // from the shown text and gives "123", while plain typing gives "3". Once typing is under
        // way, both simply add to the text.
        if (!typing->m_typing)
            typing->m_typed = append ? shown(widget) : std::string();
        // Set before any observer is called, so that ask_typed_value answers the text so far from
        // inside OnKeystroke.
        typing->m_typing = true;
        for (const char* key = text ? text : ""; *key; ++key) {
            typing->m_typed.push_back(*key);
            // An observer may register or leave while it hears the keystroke.
            auto observers = typing->m_observers;
            // The copy is made afresh for each key, so an observer that registers during one key
            // is first called on the next.
            for (Velkor::UIFWHelper::IKeystrokeObserver* observer : observers)
                observer->OnKeystroke(widget);
        }
    }

    // False when the user typed nothing since the last commit.
    static bool commit(Velkor::UICOMP* widget)
    {
        Velkor::KeystrokeSource* typing = source(widget);
        if (!typing || !typing->m_typing)
            return false;
        // The text is taken out and the typing ended before the number is read, so the field
        // leaves typing mode whether or not the text is accepted.
        std::string text = typing->m_typed;
        typing->m_typing = false;
        typing->m_typed.clear();
        if (auto* number = dynamic_cast<Velkor::UICOMP_double*>(widget)) {
            double value = number->m_value;
            // Text that is no number or breaks a set bound leaves the old value: with a minimum of
            // 0 and a value of 5, typing "-3" keeps 5. The bounds themselves are accepted.
            if (Velkor::parse_typed(text, value) && !(number->m_hasMinimum && value < number->m_minimum) &&
                !(number->m_hasMaximum && value > number->m_maximum))
                number->m_value = value;
        }
        else if (auto* integer = dynamic_cast<Velkor::UICOMP_integer*>(widget)) {
            // Integers follow the same rule with their pair of limits: given 1 to 10, "10" is
            // stored and "11" leaves the value as it was.
            int value = integer->m_value;
            if (Velkor::parse_typed(text, value) &&
                !(integer->m_hasLimits && (value < integer->m_minimum || value > integer->m_maximum)))
                integer->m_value = value;
        }
        else if (auto* string = dynamic_cast<Velkor::UICOMP_string*>(widget))
            string->m_value = text;
        // True means that something was typed, not that it was stored; the callers go on to the
        // validator in either case.
        return true;
    }
};

void user_types(Velkor::UICOMP* widget, const char* text) { Typing::type(widget, text, false); }

void user_appends(Velkor::UICOMP* widget, const char* text) { Typing::type(widget, text, true); }

void user_commits(Velkor::UICOMP* widget)
{
    // Leaving a field this way raises no event, and since it calls validate() and not
    // validate_entry(), a refusal is not remembered.
    if (Typing::commit(widget))
        frameset::validate(widget);
}

Velkor::OM::UpdateResult user_enters(Velkor::UICOMP* widget)
{
    // A refusal is noted for take_refused_entry() and does not stop the delivery below, which also
    // happens when nothing was typed.
    if (Typing::commit(widget))
        frameset::validate_entry(widget);
    return Velkor::UIFW_events::Deliver(widget);
}

namespace {

bool is_a(const Velkor::UICOMP* widget, const char* className)
{
    // Asks the registry about the widget's class, so classes derived from the named one match as
    // well. A null widget matches none.
    return widget && Velkor::OM::registry::is_subclass(widget->GetClassId(), OM_ask_class_id(className));
}

// What a user can give each kind of value widget; the first kind the widget is wins.
struct ValueRule {
    const char* className;
    // Answers whether the text was taken; a refusal puts its reason into `problem`.
    bool (*take)(Velkor::UICOMP* widget, const std::string& text, std::string& problem);
};

// A field takes what the user types: every keystroke reaches its observers,
// then the host commits the text. A field with a validator is validated
// next (validate_entry): a refusal has put the former value back, and the
// entry raises no event.
void type_in(Velkor::UICOMP* widget, const std::string& text)
{
    Typing::type(widget, text.c_str(), false);
    Typing::commit(widget);
}

bool take_toggle(Velkor::UICOMP* widget, const std::string& text, std::string& problem)
{
    // Only these four spellings count, in lower case: "True" or an empty text is refused and the
    // toggle keeps its state.
    const bool on = text == "1" || text == "true";
    if (!on && text != "0" && text != "false") {
        problem = "it takes 1, 0, true or false";
        return false;
    }
    static_cast<Velkor::UICOMP_toggle*>(widget)->set_value(on);
    return true;
}

bool take_integer(Velkor::UICOMP* widget, const std::string& text, std::string& problem)
{
    int value = 0;
    // Range and limits are tested before any key is sent, because commit drops an unfit number
    // without a word. Here the user gets the reason, and the observers hear nothing of a refused
    // text.
    if (!Velkor::parse_typed(text, value)) {
        problem = "it takes a whole number from " + std::to_string(std::numeric_limits<int>::min()) +
                  " to " + std::to_string(std::numeric_limits<int>::max());
        return false;
    }
    auto* field = static_cast<Velkor::UICOMP_integer*>(widget);
    if (field->has_limits() && (value < field->ask_minimum() || value > field->ask_maximum())) {
        problem = "it takes a whole number from " + std::to_string(field->ask_minimum()) + " to " +
                  std::to_string(field->ask_maximum());
        return false;
    }
    type_in(widget, text);
    frameset::validate_entry(widget);
    // True says that the text was fit to type. The validator may still have refused it, which only
    // take_refused_entry() tells.
    return true;
}

bool take_double(Velkor::UICOMP* widget, const std::string& text, std::string& problem)
{
    auto* field = static_cast<Velkor::UICOMP_double*>(widget);
    double value = 0.0;
    if (!Velkor::parse_typed(text, value)) {
        problem = "it takes a finite number";
        return false;
    }
    if (field->has_minimum() && value < field->ask_minimum()) {
        problem = "it takes no number below " + standin::arg_text(field->ask_minimum());
        return false;
    }
    // A field whose minimum is not inclusive refuses the minimum itself.
    if (field->has_minimum() && value == field->ask_minimum() && !field->ask_logical_property("MinInclusive", true)) {
        // With a minimum of 0 that is not inclusive, "0" ends here and "0.001" goes on. commit()
        // compares only for values below the minimum and would accept the 0.
        problem = "it takes only numbers above " + standin::arg_text(field->ask_minimum());
        return false;
    }
    // The maximum itself is accepted; there is no exclusive form of it as there is for the
    // minimum.
    if (field->has_maximum() && value > field->ask_maximum()) {
        problem = "it takes no number above " + standin::arg_text(field->ask_maximum());
        return false;
    }
    type_in(field, text);
    frameset::validate_entry(field);
    return true;
}

bool take_string(Velkor::UICOMP* widget, const std::string& text, std::string&)
{
    // An empty text works too: type() sends no key but still marks the field as being typed in, so
    // the commit stores the empty string.
    type_in(widget, text);
    frameset::validate_entry(widget);
    return true;
}

// A choice by its index, or by its text (as it is, or as the user sees it).
bool take_choice(Velkor::UICOMP* widget, const std::string& text, std::string& problem)
{
    auto* choices = static_cast<Velkor::UICOMP_enum*>(widget);
    int index = -1;
    // A number is tried first, so "2" means the choice at index 2 even if another choice has "2"
    // as its text. Only text that is no number is looked up by name.
    if (!Velkor::parse_typed(text, index)) {
        std::vector<std::string> ambiguous;
        index = frameset::find_named(choices->ask_choices(), text, ambiguous);
        if (!ambiguous.empty()) {
            problem = "the choice " + frameset::quoted(text) + " " + frameset::ambiguity(ambiguous);
            return false;
        }
    }
    // One test covers an index outside the list, a hidden choice and an insensitive one, so all
    // three get the same answer with the list of what can be picked.
    if (!choices->offers(index)) {
        const std::string offered = frameset::offered_choices(choices, 40);
        problem = "it offers no such choice; " + (offered.empty() ? "it offers none" : "it offers " + offered);
        return false;
    }
    choices->set_value(index);
    return true;
}

bool take_page(Velkor::UICOMP* widget, const std::string& text, std::string& problem)
{
    auto* tabs = static_cast<Velkor::UICOMP_tabs*>(widget);
    int page = -1;
    // Pages count from 0, so a widget with three pages takes 0, 1 and 2 and refuses 3.
    const int pages = static_cast<int>(tabs->ask_pages().size());
    if (!Velkor::parse_typed(text, page) || page < 0 || page >= pages) {
        problem = "it has no such page (its pages are 0 to " + std::to_string(pages - 1) + ")";
        return false;
    }
    tabs->set_active_page(page);
    return true;
}

// The host's palette has 216 colours, numbered from 1.
constexpr int PaletteColours = 216;

bool take_color(Velkor::UICOMP* widget, const std::string& text, std::string& problem)
{
    int color = 0;
    if (!Velkor::parse_typed(text, color) || color < 1 || color > PaletteColours) {
        problem = "it takes a colour of the palette, 1 to " + std::to_string(PaletteColours);
        return false;
    }
    static_cast<Velkor::UI::Comp::ColorPicker*>(widget)->set_value(color);
    return true;
}

// Order matters, as the first match wins and derived classes match their base: a class listed
// after its own base would not be reached. Each name must also fit the type its function casts to,
// since those casts are unchecked.
constexpr ValueRule ValueRules[] = {
    {"Velkor::UICOMP_toggle", take_toggle}, {"Velkor::UICOMP_integer", take_integer},
    {"Velkor::UICOMP_double", take_double}, {"Velkor::UICOMP_string", take_string},
    {"Velkor::UICOMP_enum", take_choice},   {"Velkor::UICOMP_tabs", take_page},
    {"Velkor::UICOMP_point", blocks::user_sets_point}, {"Velkor::UICOMP_vector", blocks::user_sets_vector},
    {"Velkor::UICOMP_section", blocks::user_sets_section}, {"Velkor::UICOMP_coord_system", blocks::user_sets_csys},
    {"Velkor::UI::Comp::ColorPicker", take_color},
};

} // namespace

std::string offered_choices(const Velkor::UICOMP_enum* choices, std::size_t most)
{
    std::string list;
    std::size_t listed = 0;
    std::size_t more = 0;
    const auto& texts = choices->ask_choices();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Choices that cannot be picked are left out, but the others keep their index in the full
        // list, so the number shown is the one to type.
        if (!choices->offers(static_cast<int>(i)))
            continue;
        if (listed == most) {
            ++more;
            continue;
        }
        // With choices A, B, C and D, B hidden and `most` 2, the list holds 0 with A and 2 with C,
        // each label quoted, and ends in "and 1 more" for D.
        list += (listed++ ? ", " : "") + std::to_string(i) + " " + frameset::quoted(frameset::shown_label(texts[i]));
    }
    return more ? list + " and " + std::to_string(more) + " more" : list;
}

bool user_sets(Velkor::UICOMP* widget, const std::string& text, std::string& problem)
{
    for (const ValueRule& rule : ValueRules)
        if (is_a(widget, rule.className))
            return rule.take(widget, text, problem);
    // Reached for a null widget as well, since it matches no rule.
    problem = "it takes no value";
    return false;
}

void user_focuses(Velkor::UICOMP* widget)
{
    const Velkor::UICOMP* previous = Velkor::keyboardFocus;
    // The pointer moves before any notice goes out, so a parent that asks for the focus while
    // handling one already sees the new widget.
    Velkor::keyboardFocus = widget;
    Velkor::UICOMP* lostOwner = nullptr;
    // The former holder may have been deleted while it had the focus, so it is checked before its
    // parent is asked. Focusing the same widget again skips this part, and its parent then gets
    // focus(true) and the notice once more.
    if (previous && previous != widget && Velkor::OM::registry::is_live(previous)) {
        auto* lost = const_cast<Velkor::UICOMP*>(previous);
        lostOwner = lost->ask_parent();
        if (lostOwner)
            lostOwner->keyboard_focus_notify(lost, false);
    }
    Velkor::UICOMP* owner = widget ? widget->ask_parent() : nullptr;
    // A click into another component's widget moves the focus to that component.
    if (lostOwner && lostOwner != owner && Velkor::OM::registry::is_live(lostOwner))
        lostOwner->focus(false);
    // The old side is told before the new one. Moving from a in P to b in P gives P only the two
    // notices. Moving from a in P to c in Q gives P the loss of a and focus(false), then Q
    // focus(true) and the gain of c.
    if (owner && owner != lostOwner)
        owner->focus(true);
    if (owner)
        owner->keyboard_focus_notify(widget, true);
}

Velkor::UICOMP* keyboard_focus()
{
    const Velkor::UICOMP* focused = Velkor::keyboardFocus;
    // A deleted widget counts as no focus, though the stored pointer stays until the next focus
    // change or reset. The cast only undoes the const under which the pointer is kept.
    return focused && Velkor::OM::registry::is_live(focused) ? const_cast<Velkor::UICOMP*>(focused) : nullptr;
}

} // namespace frameset
