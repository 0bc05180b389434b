// Handles the user drags in the graphics window, the observers that hear
// the drags, and dialogs that float in the graphics window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "forma/DialogItem.hxx"
#include "frameset/UICOMP.hxx"
#include "numera/Vector.hxx"

namespace Velkor {

#define FRAMESET_HANDLE_CLASS(Class, Base)                                                                          \
protected:                                                                                                          \
    Class(int memoryType, void* owner) : Base(memoryType, owner) {}                                                 \
    friend struct OM::detail::RegistryAccess;                                                                       \
    friend struct Class##Factory;

class UIFW_gwif_dialog;

// Hears the drags of the handle it is given to: the dragged value and the event.
class UIFW_double_observer : public OM::SubObject {
    FRAMESET_HANDLE_CLASS(UIFW_double_observer, OM::SubObject)
public:
    double ask_value() const { return m_value; }
    // 0 none, 1 a drag step, 2 the end of a drag.
    int ask_event() const { return m_event; }
#ifdef TESSARO_STANDIN
    const char* ask_name() const { return m_name; }
#endif
    // An observer switched off hears no drags.
    void set_observing(bool on);
#ifdef TESSARO_STANDIN
    bool is_observing() const { return m_observing; }
#endif

private:
    friend struct frameset_drag;
    char m_name[32] = {};
    double m_value = 0.0;
    int m_event = 0;
    bool m_observing = true;
};

class UIFW_handle : public OM::SubObject {
    FRAMESET_HANDLE_CLASS(UIFW_handle, OM::SubObject)
public:
    void SetFont(int font);
    // Part 1 of a handle is its arrow.
    void set_handle_visibility(int part, bool visible);
    // The whole handle.
    void set_visibility(bool visible);
    int font() const { return m_font; }
    bool is_shown() const { return m_shown; }

    // The host redraws a handle through its update; a handle of the host's
    // own has nothing to recompute.
    virtual OM::UpdateResult update();
    // Draws the handle's geometry in its font.
    virtual void DrawHandle();
    void set_location(const Point3* location);
    void ask_location(Point3* location) const { *location = m_location; }
    // The text the status line shows for the handle.
    void set_description(const char* text);
    const char* ask_description() const { return m_description.c_str(); }
    void set_highlight(bool on);
#ifdef TESSARO_STANDIN
    bool is_highlighted() const { return m_highlighted; }
#endif
    // Makes a display object for a handle that draws geometry of its own
    // (`kind`, `option`); ask_handle answers it, 0 while there is none.
    void create_handle(int kind, int option);
    int ask_handle() const { return m_displayObject; }
    // While the handle tells its owner of a change, the kind of that change; else 0.
    int ask_event() const { return m_event; }
    // Whether a pick of the handle gives the component owning it the focus.
    void set_focus_notification(bool on);
#ifdef TESSARO_STANDIN
    bool notifies_focus() const { return m_focusNotification; }
#endif
    // Tells the component owning the handle that the handle changed: its
    // update runs while ask_event answers `reason`.
    OM::UpdateResult notify_owner(int reason);

private:
    friend struct UIFW_vector_handleFactory;
    int m_font = 0;
    bool m_shown = false;
    Point3 m_location;
    std::string m_description;
    bool m_highlighted = false;
    int m_displayObject = 0;
    int m_event = 0;
    bool m_focusNotification = false;
};

// A handle dragged along its direction from its origin.
class UIFW_linear_handle : public UIFW_handle {
    FRAMESET_HANDLE_CLASS(UIFW_linear_handle, UIFW_handle)
public:
    void SetOrigin(const Point3* origin);
    void SetDirection(const Vector3* direction);
    void AskOrigin(Point3* origin) const { *origin = m_origin; }
    void AskDirection(Vector3* direction) const { *direction = m_direction; }
    // The drag value: at rest the handle's length.
    void SetValue(double value);
    double AskValue() const { return m_value; }
    UIFW_double_observer* observer() const { return m_observer; }

private:
    friend struct frameset_drag;
    UIFW_double_observer* m_observer = nullptr;
    Point3 m_origin;
    Vector3 m_direction;
    double m_value = 0.0;
};

class UIFW_vector_handle : public UIFW_handle {
    FRAMESET_HANDLE_CLASS(UIFW_vector_handle, UIFW_handle)
public:
    void SetOrigin(const Point3* origin);
    void SetDirection(const Vector3* direction);
    void AskOrigin(Point3* origin) const { *origin = m_origin; }
    void AskDirection(Vector3* direction) const { *direction = m_direction; }
    // Whether the user may flip the arrow, and the host's display setting of it.
    void SetReversable(bool reversable);
    void SetHandleSetting(int setting);
#ifdef TESSARO_STANDIN
    bool is_reversable() const { return m_reversable; }
    int handle_setting() const { return m_setting; }
#endif

private:
    Point3 m_origin;
    Vector3 m_direction;
    bool m_reversable = false;
    int m_setting = -1;
};

// A handle that turns about an axis through its origin: the angle in degrees
// from its start direction. Its observer hears the angle while it is dragged.
class UIFW_angular_handle : public UIFW_handle {
    FRAMESET_HANDLE_CLASS(UIFW_angular_handle, UIFW_handle)
public:
    void SetOrigin(const Point3* origin);
    void AskOrigin(Point3* origin) const { *origin = m_origin; }
    void SetAngle(double angle);
#ifdef TESSARO_STANDIN
    double AskAngle() const { return m_angle; }
#endif
    double radius() const { return m_radius; }
    const Vector3& axis() const { return m_axis; }
    const Vector3& start() const { return m_start; }
    UIFW_double_observer* observer() const { return m_observer; }

private:
    friend struct frameset_drag;
    friend struct UIFW_angular_handleFactory;
    UIFW_gwif_dialog* m_field = nullptr;
    UIFW_double_observer* m_observer = nullptr;
    Point3 m_origin;
    Vector3 m_axis;
    Vector3 m_start;
    double m_radius = 0.0;
    double m_angle = 0.0;
};

class UIFW_free_interpreter;
class UIFW_n_values_observer;

// A handle the user drags to another point; its observer hears each move.
// A handle with an interpreter reports the point it was dragged to through
// the interpreter's observer instead: one value a coordinate.
class UIFW_point_handle : public UIFW_handle {
    FRAMESET_HANDLE_CLASS(UIFW_point_handle, UIFW_handle)
public:
    void SetOrigin(const Point3* origin);
    void AskOrigin(Point3* origin) const { *origin = m_origin; }
    // The floating label that names the point beside the handle.
    void SetLabel(UIFW_gwif_dialog* label);
    // The host's further display option of point handles (on when made).
    void SetDisplayOption(bool on);
    UIFW_double_observer* observer() const { return m_observer; }
    // The handle owns its interpreter.
    void set_interpreter(UIFW_free_interpreter* interpreter);
#ifdef TESSARO_STANDIN
    UIFW_free_interpreter* ask_interpreter() const { return m_interpreter; }
#endif
    // An observer that hears the handle besides its interpreter's (kept, not owned).
    void attach_observer(UIFW_n_values_observer* observer);
    // The plane the handle moves in: its rows are the plane's x, y and normal.
    void set_matrix(const double matrix[9]);
    void ask_matrix(double matrix[9]) const;
    void cascade_destroy() override;
    UIFW_gwif_dialog* label() const { return m_label; }
    int shape() const { return m_shape; }
#ifdef TESSARO_STANDIN
    bool display_option() const { return m_displayOption; }
#endif

private:
    friend struct frameset_drag;
    friend struct UIFW_point_handleFactory;
    UIFW_double_observer* m_observer = nullptr;
    UIFW_free_interpreter* m_interpreter = nullptr;
    UIFW_n_values_observer* m_attached = nullptr;
    UIFW_gwif_dialog* m_label = nullptr;
    Point3 m_origin;
    double m_matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    int m_shape = 0;
    bool m_displayOption = true;
};

// Hears several values at once (a point's coordinates): it owns one double
// observer a value; its owner updates on each change.
class UIFW_n_values_observer : public OM::SubObject {
    FRAMESET_HANDLE_CLASS(UIFW_n_values_observer, OM::SubObject)
public:
    int ask_count() const { return static_cast<int>(m_values.size()); }
#ifdef TESSARO_STANDIN
    UIFW_double_observer* ask_observer(int index) const;
#endif
    double ask_value(int index) const;
    // 0 none, 1 a drag step, 2 the end of a drag.
    int ask_event() const { return m_event; }
    void cascade_destroy() override;

private:
    friend struct frameset_drag;
    friend struct UIFW_n_values_observerFactory;
    std::vector<UIFW_double_observer*> m_values;
    int m_event = 0;
};

// Turns a point handle's drag into the values of its observer.
class UIFW_free_interpreter : public OM::SubObject {
    FRAMESET_HANDLE_CLASS(UIFW_free_interpreter, OM::SubObject)
public:
#ifdef TESSARO_STANDIN
    UIFW_n_values_observer* ask_observer() const { return m_observer; }
#endif

private:
    friend struct UIFW_free_interpreterFactory;
    UIFW_n_values_observer* m_observer = nullptr;
    Point3 m_origin;
};

// A dialog of the host framework; one that lives in the graphics window is
// marked for it.
class UIFW_dialog : public OM::SubObject {
    FRAMESET_HANDLE_CLASS(UIFW_dialog, OM::SubObject)
public:
    void SetForGwif(bool forGwif);
#ifdef TESSARO_STANDIN
    bool is_for_gwif() const { return m_forGwif; }
#endif
    // The dialog that shows `component`, or null (stand-in: the floating
    // dialogs are the framework's only dialogs).
    static UIFW_dialog* Of(const UICOMP* component);

private:
    bool m_forGwif = false;
};

// A dialog of one item that floats in the graphics window at a point.
class UIFW_gwif_dialog : public UIFW_dialog {
    FRAMESET_HANDLE_CLASS(UIFW_gwif_dialog, UIFW_dialog)
public:
    // The placement call: the dialog floats at `position`.
    void SetPosition(const Point3* position);
    void set_visibility(bool visible);
    const Point3& position() const { return m_position; }
#ifdef TESSARO_STANDIN
    bool is_visible() const { return m_visible; }
#endif
    UICOMP* component() const { return m_component; }
    // The host's handle of item `index` of the dialog, as the dialog shows it
    // (MT_change_item_label, mtSetItemValue); null when it has no such item.
    DLG_cb_data_s* ask_item(int index);
    // A dialog of items instead of a component (a text, or number items,
    // MT_ITEM_DOUBLE): the number its first item shows.
    void SetDoubleValue(double value);
    double AskDoubleValue() const { return AskItemValue(0); }
#ifdef TESSARO_STANDIN
    const char* item_name() const { return m_numbers.empty() ? m_itemName.c_str() : item_label(0); }
    bool shows_number() const { return !m_numbers.empty(); }
#endif
    // Each number item: its value, its label, whether it is shown and whether
    // the user may type into it.
    void SetItemValue(int index, double value);
    double AskItemValue(int index) const;
    void SetItemLabel(int index, const char* label);
    void SetItemVisibility(int index, bool visible);
    void SetItemSensitivity(int index, bool sensitive);
#ifdef TESSARO_STANDIN
    // Stand-in: label `label` of the item `shown` stands for reads `text`;
    // false when `shown` is none of this dialog's.
    bool change_item_label(const DLG_cb_data_s* shown, int label, const char* text);
    int item_count() const { return static_cast<int>(m_numbers.size()); }
    const char* item_label(int index) const;
    bool item_visible(int index) const;
    bool item_sensitive(int index) const;
#endif

private:
    friend struct frameset_drag;
    friend struct UIFW_gwif_dialogFactory;
    struct NumberItem {
        double value = 0.0;
        std::string label;
        bool visible = true;
        bool sensitive = true;
        void (*callback)(void* clientData) = nullptr;
        void* clientData = nullptr;
    };
    NumberItem* number_item(int index);
    UICOMP* m_component = nullptr;
    Point3 m_position;
    bool m_visible = false;
    std::string m_itemName;
    std::vector<NumberItem> m_numbers;
    // The items the dialog was made from, as it shows them (their texts live
    // above), and the handles it hands out for them.
    std::vector<std::unique_ptr<MT_item_s>> m_items;
    std::vector<std::unique_ptr<DLG_cb_data_s>> m_handles;
};

#undef FRAMESET_HANDLE_CLASS

struct UIFW_double_observerFactory {
    static UIFW_double_observer* Create(const char* name, double value);
};
struct UIFW_linear_handleFactory {
    static UIFW_linear_handle* Create(UICOMP* parent, UIFW_double_observer* observer, double value,
                                      const Point3* origin, const Vector3* direction);
};
struct UIFW_angular_handleFactory {
    // Turns about `axis` through `origin`, from `start`, by `angle` degrees;
    // `field` is the floating dialog that shows the angle.
    static UIFW_angular_handle* Create(UIFW_gwif_dialog* field, UIFW_double_observer* observer, double radius,
                                       const Point3* origin, const Vector3* axis, const Vector3* start, double angle);
};
struct UIFW_point_handleFactory {
    static UIFW_point_handle* Create(const Point3* origin, UIFW_double_observer* observer);
    // A handle that reports through an interpreter, set afterwards.
    static UIFW_point_handle* Create(const Point3* origin);
    // A handle drawn in one of the host's shapes, without an observer.
    static UIFW_point_handle* Create_with_shape(const Point3* origin, int shape);
};
struct UIFW_n_values_observerFactory {
    // Takes the observers (one a value) as its own.
    static UIFW_n_values_observer* Create(int count, UIFW_double_observer* const* observers);
};
struct UIFW_free_interpreterFactory {
    static UIFW_free_interpreter* Create(UICOMP* parent, UIFW_n_values_observer* observer, const Point3* origin);
};
struct UIFW_vector_handleFactory {
    static UIFW_vector_handle* Create(const Point3* origin, const Vector3* direction);
};
struct UIFW_gwif_dialogFactory {
    // Takes a copy of the item; the caller keeps its own. A number item's
    // callback is called with its client data when the user enters a number.
    // `flag` number items in a row make one dialog of that many numbers.
    static UIFW_gwif_dialog* Create(int kind, const MT_item_s* item, UICOMP* parent, int flag);
};

} // namespace Velkor

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the user drags `handle` by `distance` (a step, or the drag's end):
// its observer hears the new value and the observer's owner updates.
Velkor::OM::UpdateResult user_drags(Velkor::UIFW_linear_handle* handle, double distance, bool finished);
// The user turns a shown angular handle to `angle` degrees, or drags a shown
// point handle to `to`; false when the handle is hidden and nothing happens.
bool user_turns(Velkor::UIFW_angular_handle* handle, double angle, bool finished);
bool user_drags_point(Velkor::UIFW_point_handle* handle, const Velkor::Point3& to, bool finished);
// The user enters a number into a shown floating number dialog; false when it is hidden.
bool user_enters_floating(Velkor::UIFW_gwif_dialog* dialog, double value);
// The user double-clicks a shown arrow of `owner` (the graphics window's
// default action, which the owner answers); false when the arrow is hidden.
bool user_double_clicks_arrow(Velkor::UICOMP* owner, Velkor::UIFW_vector_handle* handle);
// The user flips a shown arrow; false when it is hidden or may not be flipped.
bool user_flips_arrow(Velkor::UIFW_vector_handle* handle);
// The user picks an arrow in the graphics window: the component owning it
// gains the focus (its owner's focus_notify), the arrow picked before loses
// it; false, and nothing told, when the arrow notifies no focus or its
// component is hidden.
bool user_picks_arrow(Velkor::UIFW_vector_handle* handle);
// The same into number item `index`; false when the dialog or the item is
// hidden or the item insensitive.
bool user_enters_floating_item(Velkor::UIFW_gwif_dialog* dialog, int index, double value);
#endif
} // namespace frameset
