// Base of every user-interface component, and the layout attachments.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "frameset/BlockProperties.hxx"
#include "kernos/OM.hxx"

struct MT_item_s;
struct DLG_cb_data_s;

namespace Velkor {

class JAX_BASE_BUILDER;
class JAX_BUILDER;
class UICOMP;
class UIFW_command;
class UIFW_options;
class UIFW_framework;
class UIFW_state_manager;

namespace Property {
class List;
class Value;
} // namespace Property

namespace UI::FW {
class IResetter;
}

enum class Side { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// One side of a component's layout: as the host placed it (Default), attached
// to no neighbour, which is the edge of the form (Cleared), or to a neighbour.
struct Attachment {
    enum Mode { Default, Cleared, Attached };
    Mode mode = Default;
    UICOMP* target = nullptr;
    int offset = 0;
};

// Where a component sits relative to its neighbours in the dialog: a side
// attached to a neighbour, or to none (the edge of the form), at an offset.
class UIFW_dialog_layout {
public:
    void set_left_attachment(UICOMP* target);
    void set_right_attachment(UICOMP* target);
    void set_top_attachment(UICOMP* target);
    void set_bottom_attachment(UICOMP* target);
    void set_left_attachment_offset(UICOMP* target, int offset);
    void set_right_attachment_offset(UICOMP* target, int offset);
    void set_top_attachment_offset(UICOMP* target, int offset);
    // Centres the component horizontally between its left and right neighbours.
    void center();
#ifdef TESSARO_STANDIN
    const Attachment& Ask(Side side) const { return m_sides[static_cast<int>(side)]; }
    bool IsCentered() const { return m_centered; }
#endif

private:
    void attach(const char* call, Side side, UICOMP* target, int offset);

    Attachment m_sides[4];
    bool m_centered = false;
};

// An entry a component adds to the graphics window's pop-up menu.
struct UIFW_popup_item_s {
    const char* label;
    void (*callback)(void* clientData);
    void* clientData;
};

// The host's bases of every component beside the object model's; the
// library reaches their operations through UICOMP.
class UIFW_observer_owner {};
class UIFW_git_client {};
class UIFW_base {};
namespace State {
class INotifier {};
} // namespace State

class UICOMP : public UIFW_observer_owner,
               public UIFW_git_client,
               public UIFW_base,
               public OM::SubObject,
               public State::INotifier {
public:
    virtual void init(OM::MethodicObject* data);
    virtual void post_init();
    virtual OM::UpdateResult update();
    // The kind of the event being delivered (UIFW_EVENT_t) when this component
    // is its source or contains it; 0 otherwise.
    virtual int ask_event();
    virtual int on_apply();
    virtual bool okay();
    // Where the component stands in the dialog's selection steps: 0 input
    // is missing, 1 nothing is needed, 2 input is given.
    virtual int step_status();
    // Where `component`, a component of this one, stands in the selection
    // steps as this one sees it; by default what it says of itself.
    virtual int step_status(UICOMP* component);
    // OK once okay() agreed: the dialog's apply by default; non-zero keeps it open.
    virtual int on_okay();
    virtual void on_hijack();
    virtual void on_panic();
    virtual void set_sensitivity(bool sensitive);
    virtual bool ask_sensitivity();
    virtual void set_visibility(bool visible);
    virtual bool ask_visibility();
    virtual int ask_num_dialog_items();
    virtual void ask_dialog_items(MT_item_s* items);
    virtual void dialog_post_constructor(DLG_cb_data_s* shown);
    virtual void focus_notify(OM::Object* child, bool gained);
    virtual void keyboard_focus_notify(OM::Object* child, bool gained);
    virtual void ask_properties(Property::List* list);
    virtual void set_property(const Property::Value* value);
    virtual const char* AskBlockName();
    virtual const char* ask_help_context();
    virtual const char* ask_memory_token();
    virtual void set_parent_builder(JAX_BASE_BUILDER* builder, const char* property);
    virtual void focus(bool on);
    // Gives the component the keyboard focus (or takes it away); the owners
    // of the components that lose and gain it are told.
    void keyboard_focus(bool on);
    virtual void on_cancel();
    // The pages of the host's wizard: Back, the page's preview and a change
    // of the page's type; the host's own log the call and do nothing else.
    virtual void on_back();
    virtual int preview();
    // Erases what the component's preview shows (frameset/Preview.hxx).
    void delete_preview();
    virtual void type_changed(int type);
    virtual void set_default_configuration();
    // The user's own defaults, applied after the default configuration.
    virtual void set_data_from_customer_default();
    // The host takes the dialog's main-menu commands away while another dialog
    // is in front (deactivate) and hands them back (reactivate).
    virtual void reactivate();
    virtual void deactivate();
    // A gesture over the graphics window, for a component that asked for
    // gestures (GIT_add_gesture_bits): 1 a plain click, 12 the cursor moved.
    virtual void gesture(int code);
    // The graphics window's default action on the component's handles (a
    // double click); the host does nothing of its own.
    virtual void default_action();
    // The graphic handles of the component's points, vectors or planes:
    // shown or not, and active (the user may drag them) or not.
    virtual void set_handle_visibility(bool visible, bool active);
    // Whether the host draws a titled frame around the component's items.
    virtual void set_with_group(bool withGroup);
    virtual bool ask_with_group() const { return m_shownAsGroup; }
    // Selection in a field of the component: whether it takes `candidate`,
    // which it may replace by another object (the host takes every one).
    virtual bool filter(UICOMP* field, OM::tag_t* candidate);
    // Whether a snap type may be used while `client` takes points; the host
    // leaves `allowed` as it is.
    virtual void snap_filter(UICOMP* client, int snapType, bool* allowed);
    // The widget that has the focus when the dialog opens (null: the host's choice).
    virtual UICOMP* ask_default_focus();
    // The entries the component adds to the graphics window's pop-up menu
    // while it has the focus (the host adds none).
    virtual int ask_num_popup_items();
    virtual void ask_popup_items(UIFW_popup_item_s* items);

    // The options of the dialog this component heads, if the host opened it as one.
    UIFW_options* ask_ui_options();
    // The framework running this component's dialog, if any.
    UIFW_framework* ask_framework();
    // The command of the dialog that shows the component (null outside an
    // open dialog), and the button Enter presses in it (frameset/Command.hxx).
    UIFW_command* ask_command();
    void set_default_action();
    void set_title(const char* title);
    const char* ask_title() const { return m_title.c_str(); }
    void set_cue(const char* cue);
#ifdef TESSARO_STANDIN
    const char* ask_cue() const { return m_cue.c_str(); }
#endif
    void set_reset_visibility(bool reset);
    void set_properties_from_memory(bool restore);
    // (Resetter.cxx) The dialog's own reset in place of the host's (null:
    // the host's again), and forgetting the widget properties the host
    // remembered of the dialog.
    void set_reset_resetter(UI::FW::IResetter* resetter);
    void reset_memory_properties();
    // Shows again what the builders hold in the bound widgets of this
    // component and of the components it owns.
    void refresh_dialog();
    // Creates the component's owned widgets that do not exist yet; with
    // `build` they are also initialised on `data`, else on nothing.
    void create_tree(OM::MethodicObject* data, bool build);
#ifdef TESSARO_STANDIN
    // Stand-in: a block property as last set (frameset/BlockProperties.hxx),
    // or `otherwise` when it never was.
    int ask_integer_property(const char* name, int otherwise = 0) const;
    bool ask_logical_property(const char* name, bool otherwise = false) const;
    std::vector<std::string> ask_strings_property(const char* name) const;
#endif

    // The component's state manager, the host's (frameset/StateManager.hxx),
    // made on first use; it lives as long as the component.
    UIFW_state_manager* GetStateMgr();

    void SetBuilder(JAX_BUILDER* builder);
    JAX_BUILDER* GetBuilder() const { return m_builder; }
    void set_delete_builder_on_destroy(bool remove);
    UIFW_dialog_layout& ask_dialog_layout();
    // The component that owns this one, if it is a component.
    UICOMP* ask_parent() const;
    // The object the component works on: what its init was given (null: none).
    OM::MethodicObject* ask_component();
    void set_label(const char* label);
    const char* ask_label() const { return m_label.c_str(); }
    void SetTooltipText(const char* text);
    // A component shown elsewhere (in the graphics window) is left out when the host asks for the dialog.
    void SetDontTraverseOnAskDialog(bool dont);
    // Shows or hides one of a selection block's own options ("ON_DIALOG_BAR", "AS_STEP", ...).
    void SetOptionVisibility(const char* option, bool visible);
#ifdef TESSARO_STANDIN
    bool option_visible(const std::string& option) const { return m_hiddenOptions.count(option) == 0; }
#endif
    // Whether the frame drawn around a component's items (set_with_group) is open.
    void set_group_expanded_state(bool expanded);
#ifdef TESSARO_STANDIN
    bool ask_group_expanded_state() const { return m_groupExpanded; }
    bool dont_traverse_on_ask_dialog() const { return m_dontTraverseOnAskDialog; }
    const char* ask_tooltip() const { return m_tooltip.c_str(); }

    // Stand-in state, read by the host program and tests.
    bool is_sensitive() const { return m_sensitive; }
    bool is_visible() const { return m_visible; }
    JAX_BASE_BUILDER* bound_builder() const { return m_parentBuilder; }
    const std::string& bound_property() const { return m_boundProperty; }
    bool deletes_builder() const { return m_deleteBuilder; }
    bool resets_visibility() const { return m_resetVisibility; }
    bool restores_properties() const { return m_propertiesFromMemory; }
    bool handles_visible() const { return m_handlesVisible; }
    bool handles_active() const { return m_handlesActive; }
    void attach_dialog(UIFW_framework* framework, UIFW_options* options);
    // The label a host factory gives its widget (not a call of the library).
    void assign_label(const char* label) { m_label = label ? label : ""; }
    // The host moves a bound widget's value into its builder property, whether
    // the user or the program set it; showing what the builder holds moves nothing.
    void move_value_to_builder();
    // The host shows or hides the component on its own (a state of its
    // dialog came or went); nothing the library asked, so nothing logged.
    void show_by_host(bool visible);
    void reset_visibility_by_host(bool reset);
#endif

    void cascade_destroy() override;

    // The string attribute that holds the text a component shows in the cue
    // line while it is edited (OM_ask_string); none unless set.
    static OM::AttributeId statusAttId;

protected:
    UICOMP(int memoryType, void* owner);

private:
    friend struct UicompLayout;
    // The block-property setters keep what they set.
    friend void UI::FW::SetIntegerProperty(UICOMP* component, const char* name, int value);
    friend void UI::FW::SetLogicalProperty(UICOMP* component, const char* name, bool value);
    friend void UI::FW::SetBitsProperty(UICOMP* component, const char* name, unsigned bits);
    friend void UI::FW::SetStringsProperty(UICOMP* component, const char* name, int count, const char* const* values);

    std::string m_label;
    bool m_sensitive = true;
    bool m_visible = true;
    bool m_deleteBuilder = true;
    UIFW_dialog_layout m_layout;
    JAX_BUILDER* m_builder = nullptr;
    JAX_BASE_BUILDER* m_parentBuilder = nullptr;
    std::string m_boundProperty;
    std::string m_title;
    std::string m_cue;
    std::string m_tooltip;
    bool m_resetVisibility = true;
    bool m_propertiesFromMemory = false;
    bool m_dontTraverseOnAskDialog = false;
    std::set<std::string> m_hiddenOptions;
    bool m_shownAsGroup = false;
    bool m_groupExpanded = true;
    bool m_handlesVisible = false;
    bool m_handlesActive = false;
    UIFW_framework* m_framework = nullptr;
    UIFW_options* m_options = nullptr;
    std::map<std::string, int> m_integerProperties;
    std::map<std::string, std::vector<std::string>> m_stringsProperties;
    char* m_status = nullptr;
    OM::MethodicObject* m_component = nullptr;
};
extern int UICOMPClassId;

// Kinds of event a component reports through ask_event.
enum UIFW_EVENT_t : int { UIFW_EVENT_NONE = 0, UIFW_EVENT_CHANGED = 2 };
enum UIFW_GESTURE_t : int { UIFW_GESTURE_CLICK = 1, UIFW_GESTURE_MOTION = 12 };

// Delivers an event as the host does. While it is delivered, the source and
// every component that contains it answer ask_event with the event's kind,
// and each component that contains the source gets update, innermost first,
// up to the dialog. A handled answer does not stop the walk: a dialog reacts
// to an event of a panel after the panel itself has handled it. The result is
// handled when any component handled the event.
class UIFW_events {
public:
#ifdef TESSARO_STANDIN
    // A user's action on a widget: a bound widget's value moves into its
    // builder first.
    static OM::UpdateResult Deliver(UICOMP* source);
#endif
    // A component's own change notification (reason 2: its value changed),
    // delivered to the components that contain it like a user's action.
    static OM::UpdateResult Notify(UICOMP* source, int reason);
#ifdef TESSARO_STANDIN
    // The kind of the event being delivered if `component` is its source or
    // contains it, else 0.
    static int KindFor(const UICOMP* component);
#endif
};

} // namespace Velkor

// The block's reset button shown or not: the host's plain call of set_reset_visibility.
void UICOMP_set_reset_visibility(Velkor::UICOMP* component, bool reset);

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the user opens the graphics window's pop-up menu while
// `component` has the focus and chooses the entry `label`; false when the
// component offers no such entry.
bool user_chooses_popup_entry(Velkor::UICOMP* component, const std::string& label);
#endif
} // namespace frameset
