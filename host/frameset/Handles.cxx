#include "frameset/Handles.hxx"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

// Constants in one file are initialized from top to bottom, so a base such as UIFW_handle is
// registered before the classes below that name it as their base. Keep that order when adding a
// class. The ids returned here are what the factories pass to OM::registry::create.
const int observerClass =
    OM::registry::add_host_class_of<UIFW_double_observer>("Velkor::UIFW_double_observer", "Velkor::OM::SubObject");
const int handleClass = OM::registry::add_host_class_of<UIFW_handle>("Velkor::UIFW_handle", "Velkor::OM::SubObject");
const int linearClass =
    OM::registry::add_host_class_of<UIFW_linear_handle>("Velkor::UIFW_linear_handle", "Velkor::UIFW_handle");
const int vectorHandleClass =
    OM::registry::add_host_class_of<UIFW_vector_handle>("Velkor::UIFW_vector_handle", "Velkor::UIFW_handle");
const int angularHandleClass =
    OM::registry::add_host_class_of<UIFW_angular_handle>("Velkor::UIFW_angular_handle", "Velkor::UIFW_handle");
const int pointHandleClass =
    OM::registry::add_host_class_of<UIFW_point_handle>("Velkor::UIFW_point_handle", "Velkor::UIFW_handle");
const int valuesObserverClass = OM::registry::add_host_class_of<UIFW_n_values_observer>(
    "Velkor::UIFW_n_values_observer", "Velkor::OM::SubObject");
const int interpreterClass = OM::registry::add_host_class_of<UIFW_free_interpreter>("Velkor::UIFW_free_interpreter",
                                                                                    "Velkor::OM::SubObject");
// Only their factories make one: a component's tree does not.
const int dialogClass = [] {
    int id = OM::registry::add_host_class_of<UIFW_dialog>("Velkor::UIFW_dialog", "Velkor::OM::SubObject");
    OM::registry::set_factory_only(id);
    return id;
}();
// Comes after dialogClass because it names UIFW_dialog as its base. The id also serves as a type
// check: code that turns a tag back into an object tests against it before casting to
// UIFW_gwif_dialog.
const int gwifClass = [] {
    int id = OM::registry::add_host_class_of<UIFW_gwif_dialog>("Velkor::UIFW_gwif_dialog", "Velkor::UIFW_dialog");
    OM::registry::set_factory_only(id);
    return id;
}();

// Every floating dialog made, by tag: the ones still alive answer UIFW_dialog::Of.
std::vector<OM::tag_t>& floatingDialogs()
{
    // Tags are kept instead of pointers, so an entry can outlast its dialog. Entries leave the
    // list only on a reset, so whoever walks it must expect a tag that yields no object.
    static std::vector<OM::tag_t> tags;
    return tags;
}

// The display objects of handles that draw geometry of their own.
int& lastDisplayObject()
{
    // Holds the number given out last. Callers increment before they use it, so the first display
    // object is 1 and 0 stays free to mean that a handle has none.
    static int last = 0;
    return last;
}

// The constant exists to run the lambda at startup, which registers the reset. After a reset
// numbering starts at 1 again and dialogs made earlier are no longer found by tag.
const int floatingReset = [] {
    standin::on_reset([] {
        floatingDialogs().clear();
        lastDisplayObject() = 0;
    });
    return 0;
}();

// Guards the static_cast to UICOMP in the callers: false for null, so an observer or handle
// without an owner ends up as not handled instead of being cast.
bool is_component(const OM::Object* object)
{
    return object && OM::registry::is_subclass(object->GetClassId(), OM_ask_class_id("Velkor::UICOMP"));
}

std::string point_text(const Point3& p) { return standin::args(p.x, p.y, p.z); }
std::string vector_text(const Vector3& v) { return standin::args(v.x, v.y, v.z); }

} // namespace

// Plays the user's side of a drag or an entry. The handle, observer and dialog classes name it a
// friend, so it can write their private values without going through the setters, which would log
// calls the program under test never made.
struct frameset_drag {
    // The observer hears `value` (a step, or the drag's end) and its owner updates.
    // The owner of an observer that heard a drag updates at each step; the
    // components holding the owner hear the end of the drag as its event.
    static OM::UpdateResult owner_hears(OM::Object* owner, int kind)
    {
        if (!is_component(owner))
            return OM::UpdateNotHandled;
        OM::UpdateResult result = static_cast<UICOMP*>(owner)->update();
        // The update may have deleted the owner, so its life is checked before it is used again.
        // Only kind 2, the end of a drag, is passed on as an event; a step stops at update(). The
        // result is handled if either the update or the event handled it.
        if (kind == 2 && OM::registry::is_live(owner) &&
            UIFW_events::Notify(static_cast<UICOMP*>(owner), kind) == OM::UpdateHandled)
            result = OM::UpdateHandled;
        return result;
    }

    // An observer holds the drag's event while its owner hears it.
    template <class Observer>
    static OM::UpdateResult hear(Observer* observer, bool finished)
    {
        const int kind = finished ? 2 : 1;
        // Must be set before the owner updates, since update() tells a step from an end by asking
        // the observer. Example: finished = true gives kind 2, ask_event answers 2 during the
        // update and 0 afterwards.
        observer->m_event = kind;
        const OM::UpdateResult result = owner_hears(observer->GetOwner(), kind);
        // The owner's update may delete the observer, so the event is cleared only if the observer
        // is still alive.
        if (OM::registry::is_live(observer))
            observer->m_event = 0;
        return result;
    }

    static OM::UpdateResult tell(UIFW_double_observer* observer, double value, bool finished)
    {
        // A missing or switched-off observer keeps its old value, and its owner does not update.
        // The handle has already moved by then, because the callers change it first.
        if (!observer || !observer->m_observing)
            return OM::UpdateNotHandled;
        observer->m_value = value;
        return hear(observer, finished);
    }

    // A point handle's interpreter hands the point to its observer, one value a coordinate.
    static OM::UpdateResult tell_point(UIFW_n_values_observer* observer, const Point3& to, bool finished)
    {
        const double values[3] = {to.x, to.y, to.z};
        // Stops at the shorter of the observer list and the three coordinates: with two observers
        // x and y are stored and z is dropped. A null entry is skipped but keeps its place, so the
        // entry after it still gets its own coordinate. The values are written directly and the
        // owner updates once, after all of them are in place.
        for (std::size_t i = 0; i < observer->m_values.size() && i < 3; ++i)
            if (UIFW_double_observer* value = observer->m_values[i])
                value->m_value = values[i];
        return hear(observer, finished);
    }

    static OM::UpdateResult drag(UIFW_linear_handle* handle, double distance, bool finished)
    {
        // The distance is relative and adds up over the steps: from 10, steps of 2.5 and 1.5 give
        // the observer 12.5 and then 14. Ending with distance 0 reports the end without changing
        // the value.
        handle->m_value += distance;
        return tell(handle->m_observer, handle->m_value, finished);
    }

    static bool turn(UIFW_angular_handle* handle, double angle, bool finished)
    {
        // A handle starts hidden, so it must be made visible before the user can turn it.
        if (!handle->is_shown())
            return false;
        handle->m_angle = angle;
        // The floating field is brought up to date before the observer is told, so the owner's
        // update already reads the new angle there. The value is written straight into the item,
        // without running its callback. A handle without a field, or a field without number items,
        // skips this.
        if (UIFW_gwif_dialog::NumberItem* shown = handle->m_field ? handle->m_field->number_item(0) : nullptr)
            shown->value = angle;
        // The result is not passed on: true means the handle was turned, even if no observer heard
        // it. The angle is the absolute new one, not a difference as in drag().
        tell(handle->m_observer, angle, finished);
        return true;
    }

    static bool move(UIFW_point_handle* handle, const Point3& to, bool finished)
    {
        if (!handle->is_shown())
            return false;
        // Origin and location are separate members, and a drag moves both before anyone is told.
        // SetOrigin changes only the origin.
        handle->m_origin = to;
        handle->set_location(&to);
        // The interpreter's observer takes precedence, and then the handle's own observer hears
        // nothing. Without an interpreter, or with one that has no observer, the own observer gets
        // 0.0 merely as a signal; the owner reads the new point from the handle with AskOrigin.
        if (UIFW_n_values_observer* observer = handle->m_interpreter ? handle->m_interpreter->ask_observer() : nullptr)
            tell_point(observer, to, finished);
        else
            tell(handle->m_observer, 0.0, finished);
        return true;
    }

    static bool enter(UIFW_gwif_dialog* dialog, int index, double value)
    {
        UIFW_gwif_dialog::NumberItem* item = dialog->number_item(index);
        // A dialog starts hidden, so entries are refused until set_visibility(true). Text items
        // are made insensitive by the factory and are refused here too.
        if (!dialog->m_visible || !item || !item->visible || !item->sensitive)
            return false;
        // Stored before the callback runs, so the callback can read the new number with
        // AskItemValue. This is the only place in the file where an item's callback is called; the
        // setters change values silently.
        item->value = value;
        if (item->callback)
            item->callback(item->clientData);
        return true;
    }
};

OM::UpdateResult UIFW_handle::update() { return OM::UpdateNotHandled; }

void UIFW_handle::DrawHandle() { standin::record("UIFW_handle::DrawHandle", standin::args(this, m_font)); }

void UIFW_handle::set_location(const Point3* location)
{
    // Null leaves the location as it was and logs nothing, whereas the SetOrigin methods
    // dereference their argument and need a real point.
    if (!location)
        return;
    m_location = *location;
    standin::record("UIFW_handle::set_location", standin::args(this) + ", " + point_text(m_location));
}

void UIFW_handle::set_description(const char* text)
{
    standin::record("UIFW_handle::set_description", standin::args(this, text));
    m_description = text ? text : "";
}

void UIFW_handle::set_highlight(bool on)
{
    standin::record("UIFW_handle::set_highlight", standin::args(this, on));
    m_highlighted = on;
}

void UIFW_handle::create_handle(int kind, int option)
{
    // Each call takes a fresh number, so calling it again on the same handle replaces the earlier
    // one.
    m_displayObject = ++lastDisplayObject();
    standin::record("UIFW_handle::create_handle", standin::args(this, kind, option), std::to_string(m_displayObject));
}

OM::UpdateResult UIFW_handle::notify_owner(int reason)
{
    standin::record("UIFW_handle::notify_owner", standin::args(this, reason));
    OM::Object* owner = GetOwner();
    if (!is_component(owner))
        return OM::UpdateNotHandled;
    // Set only around the update, so the owner can ask the handle why it was called. As the update
    // may delete the handle, the event is cleared, and the member touched, only if the handle is
    // still alive.
    m_event = reason;
    const OM::UpdateResult result = static_cast<UICOMP*>(owner)->update();
    if (OM::registry::is_live(this))
        m_event = 0;
    return result;
}

void UIFW_point_handle::set_interpreter(UIFW_free_interpreter* interpreter)
{
    // Null is not logged, because cascade_destroy passes it to drop the interpreter and that is no
    // call of the program's own.
    if (interpreter)
        standin::record("UIFW_point_handle::set_interpreter", standin::args(this, interpreter));
    // Without this return, setting the same interpreter again would delete it below and then store
    // a dangling pointer.
    if (interpreter == m_interpreter)
        return;
    // The old interpreter is deleted only if it is still alive and still belongs to this handle;
    // one that has since been given to another owner is left alone.
    if (m_interpreter && OM::registry::is_live(m_interpreter) && m_interpreter->GetOwner() == this)
        OM_delete_object(m_interpreter);
    m_interpreter = interpreter;
    if (interpreter)
        OM::detail::RegistryAccess::SetOwner(*interpreter, this);
}

void UIFW_point_handle::attach_observer(UIFW_n_values_observer* observer)
{
    standin::record("UIFW_point_handle::attach_observer", standin::args(this, observer));
    m_attached = observer;
}

void UIFW_point_handle::set_matrix(const double matrix[9])
{
    standin::record("UIFW_point_handle::set_matrix", standin::args(this));
    for (int i = 0; i < 9; ++i)
        m_matrix[i] = matrix[i];
}

void UIFW_point_handle::ask_matrix(double matrix[9]) const
{
    for (int i = 0; i < 9; ++i)
        matrix[i] = m_matrix[i];
}

// The handle's interpreter goes with it.
void UIFW_point_handle::cascade_destroy()
{
    // Runs before the base class, while the handle is still whole, since set_interpreter compares
    // the interpreter's owner with this handle.
    set_interpreter(nullptr);
    UIFW_handle::cascade_destroy();
}

// Its value observers go with it.
void UIFW_n_values_observer::cascade_destroy()
{
    std::vector<UIFW_double_observer*> values;
    // Emptying the member first means that ask_count answers 0 and ask_value 0.0 while the
    // observers are being deleted, so nothing reaches a half-deleted list. The loop works on the
    // local copy.
    values.swap(m_values);
    OM::registry::DestroyParts parts;
    for (UIFW_double_observer* value : values)
        parts.run([&] {
            // Skips null entries, observers already deleted and those that now have another owner,
            // so that nothing is deleted twice or taken from its new owner.
            if (value && OM::registry::is_live(value) && value->GetOwner() == this)
                OM_delete_object(value);
        });
    parts.run([&] { OM::SubObject::cascade_destroy(); });
    parts.pass_on();
}

UIFW_double_observer* UIFW_n_values_observer::ask_observer(int index) const
{
    return index >= 0 && index < ask_count() ? m_values[static_cast<std::size_t>(index)] : nullptr;
}

double UIFW_n_values_observer::ask_value(int index) const
{
    const UIFW_double_observer* observer = ask_observer(index);
    // An index out of range and a null entry both answer 0.0, which cannot be told apart from a
    // real zero.
    return observer ? observer->ask_value() : 0.0;
}

void UIFW_double_observer::set_observing(bool on)
{
    standin::record("UIFW_double_observer::set_observing", standin::args(this, on));
    m_observing = on;
}

void UIFW_angular_handle::SetOrigin(const Point3* origin)
{
    m_origin = *origin;
    standin::record("UIFW_angular_handle::SetOrigin", standin::args(this) + ", " + point_text(m_origin));
}

// Changes only the handle. The floating field and the observer learn of an angle when the user
// turns the handle, not from here.
void UIFW_angular_handle::SetAngle(double angle)
{
    standin::record("UIFW_angular_handle::SetAngle", standin::args(this, angle));
    m_angle = angle;
}

void UIFW_point_handle::SetOrigin(const Point3* origin)
{
    m_origin = *origin;
    standin::record("UIFW_point_handle::SetOrigin", standin::args(this) + ", " + point_text(m_origin));
}

void UIFW_gwif_dialog::SetDoubleValue(double value)
{
    standin::record("UIFW_gwif_dialog::SetDoubleValue", standin::args(this, value));
    // Writes the first number item and does not run its callback. A dialog that shows a component
    // or a plain text has no number items, so the value is only logged.
    if (NumberItem* item = number_item(0))
        item->value = value;
}

UIFW_gwif_dialog::NumberItem* UIFW_gwif_dialog::number_item(int index)
{
    // The pointer goes into the vector of items, so use it at once and don't keep it across a
    // change of that vector. Callers treat null as an index without a number item and do nothing.
    return index >= 0 && index < item_count() ? &m_numbers[static_cast<std::size_t>(index)] : nullptr;
}

void UIFW_gwif_dialog::SetItemValue(int index, double value)
{
    standin::record("UIFW_gwif_dialog::SetItemValue", standin::args(this, index, value));
    if (NumberItem* item = number_item(index))
        item->value = value;
}

double UIFW_gwif_dialog::AskItemValue(int index) const
{
    // Repeats the range check because number_item is not const. An index without a number item
    // reads as 0.0.
    return index >= 0 && index < item_count() ? m_numbers[static_cast<std::size_t>(index)].value : 0.0;
}

void UIFW_gwif_dialog::SetItemLabel(int index, const char* label)
{
    standin::record("UIFW_gwif_dialog::SetItemLabel", standin::args(this, index, label));
    if (NumberItem* item = number_item(index))
        item->label = label ? label : "";
}

void UIFW_gwif_dialog::SetItemVisibility(int index, bool visible)
{
    standin::record("UIFW_gwif_dialog::SetItemVisibility", standin::args(this, index, visible));
    if (NumberItem* item = number_item(index))
        item->visible = visible;
}

void UIFW_gwif_dialog::SetItemSensitivity(int index, bool sensitive)
{
    standin::record("UIFW_gwif_dialog::SetItemSensitivity", standin::args(this, index, sensitive));
    if (NumberItem* item = number_item(index))
        item->sensitive = sensitive;
}

const char* UIFW_gwif_dialog::item_label(int index) const
{
    return index >= 0 && index < item_count() ? m_numbers[static_cast<std::size_t>(index)].label.c_str() : "";
}

bool UIFW_gwif_dialog::item_visible(int index) const
{
    return index >= 0 && index < item_count() && m_numbers[static_cast<std::size_t>(index)].visible;
}

bool UIFW_gwif_dialog::item_sensitive(int index) const
{
    return index >= 0 && index < item_count() && m_numbers[static_cast<std::size_t>(index)].sensitive;
}

DLG_cb_data_s* UIFW_gwif_dialog::ask_item(int index)
{
    // Looks in the handles, not in the number items: there is one handle for each item the dialog
    // was made from, whatever its type. An index can therefore have a handle and yet no number.
    // The dialog owns what it returns.
    DLG_cb_data_s* shown = index >= 0 && index < static_cast<int>(m_handles.size())
                               ? m_handles[static_cast<std::size_t>(index)].get()
                               : nullptr;
    standin::record("UIFW_gwif_dialog::ask_item", standin::args(this, index), shown ? "item" : "null");
    return shown;
}

bool UIFW_gwif_dialog::change_item_label(const DLG_cb_data_s* shown, int label, const char* text)
{
    for (std::size_t index = 0; index < m_handles.size(); ++index) {
        // Items are recognized by the address of their handle. The stored handles are not null, so
        // a null argument matches none and the result is false.
        if (m_handles[index].get() != shown)
            continue;
        // An item has one label here; the others change nothing it shows.
        if (label != 0)
            return true;
        // The first item's text is also kept as the item name, which is what item_name answers for
        // a dialog without number items. With number items the label set below is the one shown.
        if (index == 0)
            m_itemName = text ? text : "";
        if (NumberItem* item = number_item(static_cast<int>(index)))
            item->label = text ? text : "";
        return true;
    }
    return false;
}

void UIFW_point_handle::SetLabel(UIFW_gwif_dialog* label)
{
    standin::record("UIFW_point_handle::SetLabel", standin::args(this, label));
    m_label = label;
}

void UIFW_point_handle::SetDisplayOption(bool on)
{
    standin::record("UIFW_point_handle::SetDisplayOption", standin::args(this, on));
    m_displayOption = on;
}

void UIFW_handle::set_visibility(bool visible)
{
    standin::record("UIFW_handle::set_visibility", standin::args(this, visible));
    m_shown = visible;
}

void UIFW_handle::SetFont(int font)
{
    standin::record("UIFW_handle::SetFont", standin::args(this, font));
    m_font = font;
}

void UIFW_handle::set_handle_visibility(int part, bool visible)
{
    standin::record("UIFW_handle::set_handle_visibility", standin::args(this, part, visible));
    // The part is only logged: this sets the same flag as set_visibility, so the later of the two
    // calls decides what is_shown answers.
    m_shown = visible;
}

void UIFW_linear_handle::SetOrigin(const Point3* origin)
{
    m_origin = *origin;
    standin::record("UIFW_linear_handle::SetOrigin", standin::args(this) + ", " + point_text(m_origin));
}

void UIFW_linear_handle::SetDirection(const Vector3* direction)
{
    m_direction = *direction;
    standin::record("UIFW_linear_handle::SetDirection", standin::args(this) + ", " + vector_text(m_direction));
}

void UIFW_linear_handle::SetValue(double value)
{
    standin::record("UIFW_linear_handle::SetValue", standin::args(this, value));
    m_value = value;
}

void UIFW_vector_handle::SetOrigin(const Point3* origin)
{
    m_origin = *origin;
    standin::record("UIFW_vector_handle::SetOrigin", standin::args(this) + ", " + point_text(m_origin));
}

void UIFW_vector_handle::SetDirection(const Vector3* direction)
{
    m_direction = *direction;
    standin::record("UIFW_vector_handle::SetDirection", standin::args(this) + ", " + vector_text(m_direction));
}

void UIFW_dialog::SetForGwif(bool forGwif)
{
    standin::record("UIFW_dialog::SetForGwif", standin::args(this, forGwif));
    m_forGwif = forGwif;
}

UIFW_dialog* UIFW_dialog::Of(const UICOMP* component)
{
    // Goes through the dialogs in the order they were made, and the first match wins. The
    // component is tested for null because dialogs made from plain items have a null component and
    // would otherwise match a null argument.
    for (OM::tag_t tag : floatingDialogs()) {
        OM::Object* object = OM_ask_object_of_tag(tag);
        if (object && OM::registry::is_subclass(object->GetClassId(), gwifClass) && component &&
            static_cast<UIFW_gwif_dialog*>(object)->component() == component)
            return static_cast<UIFW_dialog*>(object);
    }
    return nullptr;
}

void UIFW_gwif_dialog::SetPosition(const Point3* position)
{
    m_position = *position;
    standin::record("UIFW_gwif_dialog::SetPosition", standin::args(this) + ", " + point_text(m_position));
}

void UIFW_gwif_dialog::set_visibility(bool visible)
{
    standin::record("UIFW_gwif_dialog::set_visibility", standin::args(this, visible));
    m_visible = visible;
}

UIFW_double_observer* UIFW_double_observerFactory::Create(const char* name, double value)
{
    auto* observer = static_cast<UIFW_double_observer*>(OM::registry::create(observerClass, 1, nullptr));
    // Copies at most 31 characters into the 32 byte name. The array starts out zeroed, so its last
    // byte stays the terminator even when a longer name is cut off.
    std::strncpy(observer->m_name, name ? name : "", sizeof(observer->m_name) - 1);
    observer->m_value = value;
    standin::record("UIFW_double_observerFactory::Create", standin::args(name, value), standin::describe(observer));
    return observer;
}

UIFW_linear_handle* UIFW_linear_handleFactory::Create(UICOMP* parent, UIFW_double_observer* observer, double value,
                                                      const Point3* origin, const Vector3* direction)
{
    // The parent is only logged. What updates on a drag is the component that owns the observer,
    // so the observer needs an owner for a drag to have any effect beyond the stored value. A null
    // origin or direction becomes a default one.
    auto* handle = static_cast<UIFW_linear_handle*>(OM::registry::create(linearClass, 1, nullptr));
    handle->m_observer = observer;
    handle->m_value = value;
    handle->m_origin = origin ? *origin : Point3{};
    handle->m_direction = direction ? *direction : Vector3{};
    standin::record("UIFW_linear_handleFactory::Create",
                    standin::args(parent, observer, value) + ", " + point_text(handle->m_origin) + ", " +
                        vector_text(handle->m_direction),
                    standin::describe(handle));
    return handle;
}

UIFW_angular_handle* UIFW_angular_handleFactory::Create(UIFW_gwif_dialog* field, UIFW_double_observer* observer,
                                                        double radius, const Point3* origin, const Vector3* axis,
                                                        const Vector3* start, double angle)
{
    auto* handle = static_cast<UIFW_angular_handle*>(OM::registry::create(angularHandleClass, 1, nullptr));
    // The field and the observer are kept as plain pointers, and either may be null: turning the
    // handle then skips it.
    handle->m_field = field;
    handle->m_observer = observer;
    handle->m_radius = radius;
    handle->m_origin = origin ? *origin : Point3{};
    handle->m_axis = axis ? *axis : Vector3{};
    handle->m_start = start ? *start : Vector3{};
    handle->m_angle = angle;
    standin::record("UIFW_angular_handleFactory::Create",
                    standin::args(field, observer, radius) + ", " + point_text(handle->m_origin) + ", " +
                        vector_text(handle->m_axis) + ", " + vector_text(handle->m_start) + ", " +
                        standin::args(angle),
                    standin::describe(handle));
    return handle;
}

// Until an interpreter with an observer is set, dragging a shown handle of this kind moves it and
// returns true, but tells nobody.
UIFW_point_handle* UIFW_point_handleFactory::Create(const Point3* origin)
{
    auto* handle = static_cast<UIFW_point_handle*>(OM::registry::create(pointHandleClass, 1, nullptr));
    handle->m_origin = origin ? *origin : Point3{};
    standin::record("UIFW_point_handleFactory::Create", point_text(handle->m_origin), standin::describe(handle));
    return handle;
}

UIFW_n_values_observer* UIFW_n_values_observerFactory::Create(int count, UIFW_double_observer* const* observers)
{
    auto* observer = static_cast<UIFW_n_values_observer*>(OM::registry::create(valuesObserverClass, 1, nullptr));
    for (int i = 0; observers && i < count; ++i) {
        UIFW_double_observer* value = observers[i];
        // Taking ownership is what lets cascade_destroy delete the observers later.
        if (value)
            OM::detail::RegistryAccess::SetOwner(*value, observer);
        // Null entries are stored too, so that a position in the list keeps matching its
        // coordinate. A null array gives an empty list, whatever the count.
        observer->m_values.push_back(value);
    }
    standin::record("UIFW_n_values_observerFactory::Create", standin::args(count), standin::describe(observer));
    return observer;
}

UIFW_free_interpreter* UIFW_free_interpreterFactory::Create(UICOMP* parent, UIFW_n_values_observer* observer,
                                                          const Point3* origin)
{
    auto* interpreter = static_cast<UIFW_free_interpreter*>(OM::registry::create(interpreterClass, 1, nullptr));
    // Keeps the observer without becoming its owner; the component that updates after a drag is
    // the one that owns the observer.
    interpreter->m_observer = observer;
    interpreter->m_origin = origin ? *origin : Point3{};
    standin::record("UIFW_free_interpreterFactory::Create",
                    standin::args(parent, observer) + ", " + point_text(interpreter->m_origin),
                    standin::describe(interpreter));
    return interpreter;
}

UIFW_point_handle* UIFW_point_handleFactory::Create(const Point3* origin, UIFW_double_observer* observer)
{
    auto* handle = static_cast<UIFW_point_handle*>(OM::registry::create(pointHandleClass, 1, nullptr));
    handle->m_origin = origin ? *origin : Point3{};
    handle->m_observer = observer;
    standin::record("UIFW_point_handleFactory::Create", point_text(handle->m_origin) + ", " + standin::args(observer),
                    standin::describe(handle));
    return handle;
}

UIFW_point_handle* UIFW_point_handleFactory::Create_with_shape(const Point3* origin, int shape)
{
    auto* handle = static_cast<UIFW_point_handle*>(OM::registry::create(pointHandleClass, 1, nullptr));
    handle->m_origin = origin ? *origin : Point3{};
    handle->m_shape = shape;
    standin::record("UIFW_point_handleFactory::Create_with_shape", point_text(handle->m_origin) + ", " +
                    standin::args(shape), standin::describe(handle));
    return handle;
}

UIFW_vector_handle* UIFW_vector_handleFactory::Create(const Point3* origin, const Vector3* direction)
{
    auto* handle = static_cast<UIFW_vector_handle*>(OM::registry::create(vectorHandleClass, 1, nullptr));
    handle->m_origin = origin ? *origin : Point3{};
    handle->m_direction = direction ? *direction : Vector3{};
    // The arrow is drawn by a display object of its own.
    handle->m_displayObject = ++lastDisplayObject();
    standin::record("UIFW_vector_handleFactory::Create",
                    point_text(handle->m_origin) + ", " + vector_text(handle->m_direction), standin::describe(handle));
    return handle;
}

// Without an item the dialog is made empty. Otherwise `item` must point to at least max(flag, 1)
// elements, because that many are copied: flag 0 still reads one, flag 3 reads three.
UIFW_gwif_dialog* UIFW_gwif_dialogFactory::Create(int kind, const MT_item_s* item, UICOMP* parent, int flag)
{
    auto* dialog = static_cast<UIFW_gwif_dialog*>(OM::registry::create(gwifClass, 1, nullptr));
    dialog->m_component = item ? static_cast<UICOMP*>(item->component) : nullptr;
    if (item && !dialog->m_component)
        dialog->m_itemName = item->text ? item->text : "";
    // Text items show their text and take no input.
    for (int i = 0; item && i < std::max(flag, 1) && (item[i].type == MT_ITEM_DOUBLE || item[i].type == MT_ITEM_LABEL);
         ++i) {
        // Number items stop at the first item of another type, so an index means the same item
        // here and among the handles. Example: flag 3 with a double, a label and a third item of
        // another type gives two number items but three handles.
        UIFW_gwif_dialog::NumberItem number;
        number.value = item[i].number;
        number.label = item[i].text ? item[i].text : "";
        number.callback = item[i].callback;
        // Only the pointer is copied, so what it points to must stay alive as long as the user can
        // enter a number.
        number.clientData = item[i].clientData;
        number.sensitive = item[i].type == MT_ITEM_DOUBLE;
        dialog->m_numbers.push_back(number);
    }
    // The host shows its own copies of the items: the caller keeps the ones it passed.
    for (int i = 0; item && i < std::max(flag, 1); ++i) {
        auto shownItem = std::make_unique<MT_item_s>(item[i]);
        // The copied pointer still refers to the caller's text, which may be gone later. The
        // dialog keeps the text in its own strings, so the copy drops it.
        shownItem->text = nullptr;
        // The handle takes the raw address before the next line moves the unique_ptr away. Moving
        // it does not move the item, so the address stays good while the vectors grow.
        auto shown = std::make_unique<DLG_cb_data_s>(DLG_cb_data_s{shownItem.get(), item[i].component});
        dialog->m_items.push_back(std::move(shownItem));
        dialog->m_handles.push_back(std::move(shown));
    }
    floatingDialogs().push_back(OM_ask_object_tag(dialog));
    standin::record("UIFW_gwif_dialogFactory::Create", standin::args(kind, dialog->m_component, parent, flag),
                    standin::describe(dialog));
    return dialog;
}

namespace UI::FW {

void SetStringProperty(UICOMP* component, const char* name, const char* value)
{
    standin::record("UI::FW::SetStringProperty", standin::args(component, name, value));
    // Names are compared exactly, including case. A name other than the three tested in this
    // function, or a null component or name, is only logged.
    if (component && name && std::strcmp(name, "Title") == 0) {
        component->set_title(value);
        // A widget inside a dialog shows its title as its label.
        if (component->ask_parent())
            component->set_label(value);
    }
    // A selection block's label is the text beside its pick step.
    if (component && name && std::strcmp(name, "LabelString") == 0 &&
        OM::registry::is_a(component, "Velkor::UICOMP_selection"))
        component->set_label(value);
    // A group's label is the title of its frame.
    if (component && name && std::strcmp(name, "Label") == 0)
        component->set_label(value);
}

void SetDoubleProperty(UICOMP* component, const char* name, double value)
{
    standin::record("UI::FW::SetDoubleProperty", standin::args(component, name, value));
    // The class is checked before the cast, so setting a minimum on a component that is not a
    // UICOMP_double is logged and otherwise ignored.
    if (component && name && std::strcmp(name, "MinimumValue") == 0 &&
        OM::registry::is_subclass(component->GetClassId(), OM_ask_class_id("Velkor::UICOMP_double")))
        static_cast<UICOMP_double*>(component)->set_minimum(value);
}

void SetBitsProperty(UICOMP* component, const char* name, unsigned bits)
{
    standin::record("UI::FW::SetBitsProperty", standin::args(component, name, bits));
    if (component && name)
        component->m_integerProperties[name] = static_cast<int>(bits);
}

} // namespace UI::FW

// Declared with the component; kept here beside the floating dialogs that need it.
void UICOMP::SetDontTraverseOnAskDialog(bool dont)
{
    standin::record("UICOMP::SetDontTraverseOnAskDialog", standin::args(this, dont));
    m_dontTraverseOnAskDialog = dont;
}

void UICOMP::SetOptionVisibility(const char* option, bool visible)
{
    standin::record("UICOMP::SetOptionVisibility", standin::args(this, option, visible));
    if (!option)
        return;
    // Only hidden options are remembered, so an option that was never mentioned counts as visible,
    // and showing it again changes nothing.
    if (visible)
        m_hiddenOptions.erase(option);
    else
        m_hiddenOptions.insert(option);
}

} // namespace Velkor

namespace frameset {

Velkor::OM::UpdateResult user_drags(Velkor::UIFW_linear_handle* handle, double distance, bool finished)
{
    return Velkor::frameset_drag::drag(handle, distance, finished);
}

bool user_turns(Velkor::UIFW_angular_handle* handle, double angle, bool finished)
{
    return handle && Velkor::frameset_drag::turn(handle, angle, finished);
}

bool user_drags_point(Velkor::UIFW_point_handle* handle, const Velkor::Point3& to, bool finished)
{
    return handle && Velkor::frameset_drag::move(handle, to, finished);
}

bool user_enters_floating(Velkor::UIFW_gwif_dialog* dialog, double value)
{
    // Item 0 is the first number, the same one that SetDoubleValue and AskDoubleValue work on.
    return dialog && Velkor::frameset_drag::enter(dialog, 0, value);
}

bool user_enters_floating_item(Velkor::UIFW_gwif_dialog* dialog, int index, double value)
{
    return dialog && Velkor::frameset_drag::enter(dialog, index, value);
}

} // namespace frameset

void MT_change_item_label(DLG_cb_data_s* item, int label, const char* text, int flag)
{
    Velkor::UIFW_gwif_dialog* holder = nullptr;
    for (Velkor::OM::tag_t tag : Velkor::floatingDialogs()) {
        Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
        if (!object || !Velkor::OM::registry::is_subclass(object->GetClassId(), Velkor::gwifClass))
            continue;
        auto* dialog = static_cast<Velkor::UIFW_gwif_dialog*>(object);
        // The caller has only the item, so each living floating dialog is asked in turn until one
        // recognizes it. A dialog also answers true for a label it doesn't show, which ends the
        // search at the right holder.
        if (dialog->change_item_label(item, label, text)) {
            holder = dialog;
            break;
        }
    }
    // Logged even when no dialog holds the item; the holder is then null. The flag has no effect
    // besides appearing in the log.
    standin::record("MT_change_item_label", standin::args(holder, label, text, flag));
}
