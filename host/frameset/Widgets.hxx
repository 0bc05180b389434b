// The host's widgets and their factories.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "frameset/Keystroke.hxx"
#include "frameset/UICOMP.hxx"

namespace frameset {
struct Typing;
}

namespace Velkor {

namespace OM::detail {
struct RegistryAccess;
}

#define FRAMESET_HOST_CLASS(Class)                                                                                  \
protected:                                                                                                          \
    Class(int memoryType, void* owner) : UICOMP(memoryType, owner) {}                                               \
    friend struct OM::detail::RegistryAccess;                                                                       \
    friend struct Class##Factory;

// What the user is typing into a value widget: its keystroke observers hear
// every keystroke while the text is only typed so far; the widget's value
// changes when the host commits the entry.
class KeystrokeSource {
public:
    // An observer registered twice is still told once.
    void add_keystroke_observer(UIFWHelper::IKeystrokeObserver* observer);
#ifdef TESSARO_STANDIN
    void remove_keystroke_observer(UIFWHelper::IKeystrokeObserver* observer);
    const std::vector<UIFWHelper::IKeystrokeObserver*>& ask_keystroke_observers() const { return m_observers; }
    bool is_typing() const { return m_typing; }
    // The text typed so far; empty while the user is not typing.
    const char* ask_typed_text() const { return m_typed.c_str(); }
#endif

protected:
    explicit KeystrokeSource(UICOMP* widget) : m_widget(widget) {}
#ifdef TESSARO_STANDIN
    // The program set the value: what was typed is gone.
    void stop_typing();
#endif

private:
    friend struct frameset::Typing;
    UICOMP* m_widget;
    std::vector<UIFWHelper::IKeystrokeObserver*> m_observers;
    std::string m_typed;
    bool m_typing = false;
};

#define FRAMESET_VALUE_CLASS(Class)                                                                                 \
protected:                                                                                                          \
    Class(int memoryType, void* owner) : UICOMP(memoryType, owner), KeystrokeSource(this) {}                        \
    friend struct OM::detail::RegistryAccess;                                                                       \
    friend struct Class##Factory;                                                                                   \
    friend struct frameset::Typing;

class UICOMP_label : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_label)
public:
#ifdef TESSARO_STANDIN
    const std::string& ask_image() const { return m_image; }
#endif
    void set_image(const char* image);
    // Whether the host draws the picture in its high-quality form.
    void SetHQBitmap(bool highQuality);
#ifdef TESSARO_STANDIN
    bool ask_hq_bitmap() const { return m_hqBitmap; }
#endif
    // Whether the host translates the widget's texts when it shows them.
    void SetTranslated(bool translated);
#ifdef TESSARO_STANDIN
    bool IsTranslated() const { return m_translated; }
#endif

private:
    std::string m_image;
    bool m_hqBitmap = true;
    bool m_translated = true;
};

class UICOMP_button : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_button)
public:
    // The button's first own operation: its icon.
    virtual void set_icon(const char* icon);
    const std::string& ask_icon() const { return m_icon; }
    // The host button's option; what it changes in the look is the host's.
    void set_option(bool option);
#ifdef TESSARO_STANDIN
    bool ask_option() const { return m_option; }
#endif
    // Whether the host draws the icon in its high-quality form.
    void SetHQBitmap(bool highQuality);
#ifdef TESSARO_STANDIN
    bool ask_hq_bitmap() const { return m_hqBitmap; }
#endif
    // The host's mouse activation: a click on the button, delivered as the user's.
    OM::UpdateResult mouse_activate(int modifiers);
    // The object the button acts on and the host callback a press runs with
    // its tag before the button's event is delivered.
    void SetBuilderCallback(OM::Object* builder, int (*callback)(OM::tag_t builder));
#ifdef TESSARO_STANDIN
    // Runs the callback of a press, if there is one and its object lives.
    void run_press_callback();
    OM::Object* ask_callback_object() const { return m_callbackObject; }
#endif

private:
    std::string m_icon;
    bool m_option = false;
    bool m_hqBitmap = true;
    OM::Object* m_callbackObject = nullptr;
    int (*m_callback)(OM::tag_t) = nullptr;
};

class UICOMP_toggle : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_toggle)
public:
    void set_value(bool value);
    bool ask_value() const { return m_value; }
    // Whether the host translates the widget's texts when it shows them.
    void SetTranslated(bool translated);
#ifdef TESSARO_STANDIN
    bool IsTranslated() const { return m_translated; }
#endif

private:
    bool m_value = false;
    bool m_translated = true;
};
extern int UICOMP_toggleClassId;

class UICOMP_integer : public UICOMP, public KeystrokeSource {
    FRAMESET_VALUE_CLASS(UICOMP_integer)
public:
    void set_value(int value);
    int ask_value() const { return m_value; }
    // The integer typed so far, or the value while the user is not typing.
    int ask_typed_value() const;
    // The host keeps the value when the user enters one outside the limits.
    void set_limits(int minimum, int maximum);
    bool has_limits() const { return m_hasLimits; }
    int ask_minimum() const { return m_minimum; }
    int ask_maximum() const { return m_maximum; }
    // The host's presentation of the field (2: a scale).
    void set_presentation_style(int style);
    int ask_presentation_style() const { return m_presentationStyle; }
    void SetWidth(int width);
#ifdef TESSARO_STANDIN
    int ask_width() const { return m_width; }
#endif
    // Whether the host translates the field's labels when it shows them.
    void SetTranslated(bool translated);
#ifdef TESSARO_STANDIN
    bool IsTranslated() const { return m_translated; }
#endif
    // The host integer field's operation 315; what it changes in the look is the host's.
    void set_field_option(int option);
#ifdef TESSARO_STANDIN
    int ask_field_option() const { return m_fieldOption; }
#endif

private:
    int m_value = 0;
    int m_minimum = 0;
    int m_maximum = 0;
    bool m_hasLimits = false;
    int m_presentationStyle = 0;
    int m_width = -1;
    bool m_translated = false;
    int m_fieldOption = -1;
};

class UICOMP_double : public UICOMP, public KeystrokeSource {
    FRAMESET_VALUE_CLASS(UICOMP_double)
public:
    void set_value(double value);
    double ask_value() const { return m_value; }
#ifdef TESSARO_STANDIN
    int ask_unit() const { return m_unit; }
#endif
    // The number typed so far, or the value while the user is not typing.
    double ask_typed_value() const;
    // The host keeps the value when the user enters one below the minimum.
    void set_minimum(double minimum);
    double ask_minimum() const { return m_minimum; }
    bool has_minimum() const { return m_hasMinimum; }
    // The same above the maximum.
    void set_maximum(double maximum);
    double ask_maximum() const { return m_maximum; }
#ifdef TESSARO_STANDIN
    bool has_maximum() const { return m_hasMaximum; }
#endif
    // The step of the spin arrows and how the value is shown (1: with a scale).
    void set_increment(double increment);
#ifdef TESSARO_STANDIN
    double ask_increment() const { return m_increment; }
#endif
    void set_presentation_style(int style);
    int ask_presentation_style() const { return m_presentationStyle; }

private:
    double m_value = 0.0;
    double m_increment = 0.0;
    int m_presentationStyle = 0;
    int m_unit = 0;
    double m_minimum = 0.0;
    bool m_hasMinimum = false;
    double m_maximum = 0.0;
    bool m_hasMaximum = false;
};

class UICOMP_string : public UICOMP, public KeystrokeSource {
    FRAMESET_VALUE_CLASS(UICOMP_string)
public:
    void set_value(const char* value);
    const char* ask_value() const { return m_value.c_str(); }
    // The text typed so far, or the value while the user is not typing.
    const char* ask_typed_value() const;
    // A host string-field setting switched on; what it changes is the host's.
    void set_setting(int setting);
#ifdef TESSARO_STANDIN
    int ask_setting() const { return m_setting; }
#endif
    // Whether the host translates the widget's texts when it shows them.
    void SetTranslated(bool translated);
#ifdef TESSARO_STANDIN
    bool IsTranslated() const { return m_translated; }
#endif

private:
    std::string m_value;
    int m_setting = 0;
    bool m_translated = true;
};

class UICOMP_enum : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_enum)
public:
    void set_value(int value);
    int ask_value() const { return m_value; }
    const std::vector<std::string>& ask_choices() const { return m_choices; }
    // Per-choice visibility: a hidden choice stays in the list but is not offered.
    void set_option_visibility(int index, bool visible);
    // Whether choice `index` is offered: true while the list holds no
    // per-choice visibility yet.
    bool ask_enum_visibility(int index) const;
#ifdef TESSARO_STANDIN
    // Stand-in: the same, false outside the choices.
    bool ask_option_visibility(int index) const;
#endif
    // Per-choice sensitivity: an insensitive choice is shown but cannot be chosen.
    void set_option_sensitivity(int index, bool sensitive);
#ifdef TESSARO_STANDIN
    bool ask_option_sensitivity(int index) const;
#endif
    // Whether a user can choose `index`: a choice that is offered, visible and sensitive.
    bool offers(int index) const;
    // Replaces the choices; every new choice is offered.
    void set_choices(int count, const char* const* choices);
    // Loads the texts of the choices (the property "Titles_1"): each place
    // keeps its visibility and sensitivity, as a host choice list keeps them
    // apart from its texts.
    void set_titles(int count, const char* const* titles);
    // The host's look of the enum (0: plain).
    void set_style_option(int option);
#ifdef TESSARO_STANDIN
    int ask_style_option() const { return m_styleOption; }
    // Whether the list holds per-choice visibility yet (none: every choice shown).
    bool has_visibility_array() const { return !m_hiddenChoices.empty(); }
#endif
    // Whether the host translates the choices when it shows them (object names: no).
    void SetTranslated(bool translated);
#ifdef TESSARO_STANDIN
    bool IsTranslated() const { return m_translated; }
#endif
    void SetShowShortcutsAllowed(bool allowed);
#ifdef TESSARO_STANDIN
    bool ask_show_shortcuts_allowed() const { return m_showShortcuts; }
#endif
    // The pictures of the choices, in choice order.
    void set_bitmaps(int count, const char* const* names);
#ifdef TESSARO_STANDIN
    const std::vector<std::string>& ask_bitmaps() const { return m_bitmaps; }
#endif
    void SetHQBitmap(bool highQuality);
#ifdef TESSARO_STANDIN
    bool ask_hq_bitmap() const { return m_hqBitmap; }
#endif
    // Whether choosing the entry that is already chosen is an event too.
    void SetUpdateAlways(bool always);
#ifdef TESSARO_STANDIN
    bool ask_update_always() const { return m_updateAlways; }
#endif

private:
    int m_value = 0;
    bool m_hqBitmap = true;
    bool m_updateAlways = false;
    std::vector<std::string> m_bitmaps;
    int m_styleOption = 0;
    bool m_translated = true;
    bool m_showShortcuts = false;
    std::vector<std::string> m_choices;
    std::vector<bool> m_hiddenChoices;
    std::vector<bool> m_insensitiveChoices;
};
extern int UICOMP_enumClassId;

class UICOMP_group : public UICOMP {
    FRAMESET_HOST_CLASS(UICOMP_group)
public:
    // The member-setting operation: the members in the order given.
    void set_members(int count, UICOMP** members);
    const std::vector<UICOMP*>& ask_members() const { return m_members; }
    void set_expanded(bool expanded);
#ifdef TESSARO_STANDIN
    bool ask_expanded() const { return m_expanded; }
#endif
    void set_with_group(bool withGroup) override;
    bool ask_with_group() const override { return m_withGroup; }
    void set_handle_visibility(bool visible, bool active) override;

private:
    std::vector<UICOMP*> m_members;
    bool m_expanded = true;
    bool m_withGroup = true;
};
extern int UICOMP_groupClassId;

#undef FRAMESET_HOST_CLASS
#undef FRAMESET_VALUE_CLASS

struct UICOMP_labelFactory {
    static UICOMP_label* Create(const char* label, const char* image);
};
struct UICOMP_buttonFactory {
    static UICOMP_button* Create(const char* label);
    static UICOMP_button* ActionIcon(const char* label, const char* icon);
};
struct UICOMP_toggleFactory {
    static UICOMP_toggle* Create(const char* label, bool value);
};
struct UICOMP_integerFactory {
    static UICOMP_integer* Create(const char* label, int value);
};
struct UICOMP_doubleFactory {
    static UICOMP_double* Create(const char* label, double value, int unit);
};
struct UICOMP_stringFactory {
    static UICOMP_string* Create(const char* label, const char* value);
};
struct UICOMP_enumFactory {
    static UICOMP_enum* Create(const char* label, int count, const char* const* choices);
};
struct UICOMP_groupFactory {
    static UICOMP_group* Create(const char* label, int count, UICOMP** members);
};

// Whether `widget` holds the keyboard focus of the open dialogs.
bool UICOMP_has_keyboard_focus(const UICOMP* widget);

} // namespace Velkor

// Stand-in: what a user does in a value widget of an open dialog.
namespace frameset {

#ifdef TESSARO_STANDIN
// Types `text` one keystroke a character over the widget's text (as after
// selecting it all); every keystroke observer of the widget hears each one
// while the text typed so far is readable.
void user_types(Velkor::UICOMP* widget, const char* text);
// The same, with the cursor at the end of what the widget shows.
void user_appends(Velkor::UICOMP* widget, const char* text);
// The host takes the typed text as the widget's value without an event, as
// when the focus moves on; text that is no number, or a number below the
// widget's minimum, leaves a number unchanged. The field's validator is
// asked (frameset::validate).
void user_commits(Velkor::UICOMP* widget);
// Enter: the typed text becomes the value and the widget's event is
// delivered, unless the field's validator refuses the value.
Velkor::OM::UpdateResult user_enters(Velkor::UICOMP* widget);
// The user gives a value widget the value `text` (typed into a number or
// text field, keystroke by keystroke, then committed; a choice of an enum by
// index or text; a toggle's 0/1 or true/false; a tab control's page) as the
// host takes it: false, with the reason in `problem` and the value
// unchanged, for what the widget refuses: no number, one out of the integer
// range, one that is not finite or below the minimum, a choice that is not
// offered, a page that does not exist. No event is delivered. A value typed
// into a field with a validator is validated (frameset::validate_entry):
// when refused, the field shows what the validator put back, the answer is
// still true, and the field's next event (UIFW_events::Deliver) is not
// delivered.
bool user_sets(Velkor::UICOMP* widget, const std::string& text, std::string& problem);
// The choices an enum offers a user (not the hidden or insensitive ones), by
// index and text as the user sees it: 0 "Zig", 2 "Zig Zag"; at most `most`.
std::string offered_choices(const Velkor::UICOMP_enum* choices, std::size_t most);
// The user clicks into `widget`: the component that owns the widget that had
// the focus hears of the loss, the widget's owner of the gain; when the two
// owners differ, the focus moves from the one to the other (focus).
void user_focuses(Velkor::UICOMP* widget);
#endif
// The widget the user last clicked into, while it lives; else null.
Velkor::UICOMP* keyboard_focus();

} // namespace frameset
