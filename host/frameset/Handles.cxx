#include "frameset/Handles.hxx"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "forma/DialogItem.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {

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
// Only their factories make one: a component's tree does not.
const int dialogClass = [] {
    int id = OM::registry::add_host_class_of<UIFW_dialog>("Velkor::UIFW_dialog", "Velkor::OM::SubObject");
    OM::registry::set_factory_only(id);
    return id;
}();
const int gwifClass = [] {
    int id = OM::registry::add_host_class_of<UIFW_gwif_dialog>("Velkor::UIFW_gwif_dialog", "Velkor::UIFW_dialog");
    OM::registry::set_factory_only(id);
    return id;
}();

// Every floating dialog made, by tag: the ones still alive answer UIFW_dialog::Of.
std::vector<OM::tag_t>& floatingDialogs()
{
    static std::vector<OM::tag_t> tags;
    return tags;
}

const int floatingReset = [] {
    standin::on_reset([] { floatingDialogs().clear(); });
    return 0;
}();

std::string point_text(const Point3& p) { return standin::args(p.x, p.y, p.z); }
std::string vector_text(const Vector3& v) { return standin::args(v.x, v.y, v.z); }

} // namespace

struct frameset_drag {
    // The observer hears `value` (a step, or the drag's end) and its owner updates.
    static OM::UpdateResult tell(UIFW_double_observer* observer, double value, bool finished)
    {
        if (!observer || !observer->m_observing)
            return OM::UpdateNotHandled;
        observer->m_value = value;
        observer->m_event = finished ? 2 : 1;
        OM::Object* owner = observer->GetOwner();
        OM::UpdateResult result = OM::UpdateNotHandled;
        if (owner && OM::registry::is_subclass(owner->GetClassId(), OM_ask_class_id("Velkor::UICOMP")))
            result = static_cast<UICOMP*>(owner)->update();
        if (OM::registry::is_live(observer))
            observer->m_event = 0;
        return result;
    }

    static OM::UpdateResult drag(UIFW_linear_handle* handle, double distance, bool finished)
    {
        handle->m_value += distance;
        return tell(handle->m_observer, handle->m_value, finished);
    }

    static bool turn(UIFW_angular_handle* handle, double angle, bool finished)
    {
        if (!handle->is_shown())
            return false;
        handle->m_angle = angle;
        if (handle->m_field)
            handle->m_field->m_number = angle;
        tell(handle->m_observer, angle, finished);
        return true;
    }

    static bool move(UIFW_point_handle* handle, const Point3& to, bool finished)
    {
        if (!handle->is_shown())
            return false;
        handle->m_origin = to;
        tell(handle->m_observer, 0.0, finished);
        return true;
    }

    static bool enter(UIFW_gwif_dialog* dialog, double value)
    {
        if (!dialog->m_visible || !dialog->m_showsNumber)
            return false;
        dialog->m_number = value;
        if (dialog->m_callback)
            dialog->m_callback(dialog->m_clientData);
        return true;
    }
};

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
    m_number = value;
}

void UIFW_gwif_dialog::SetItemText(const char* text)
{
    standin::record("UIFW_gwif_dialog::SetItemText", standin::args(this, text));
    m_itemName = text ? text : "";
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
    std::strncpy(observer->m_name, name ? name : "", sizeof(observer->m_name) - 1);
    observer->m_value = value;
    standin::record("UIFW_double_observerFactory::Create", standin::args(name, value), standin::describe(observer));
    return observer;
}

UIFW_linear_handle* UIFW_linear_handleFactory::Create(UICOMP* parent, UIFW_double_observer* observer, double value,
                                                      const Point3* origin, const Vector3* direction)
{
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
    standin::record("UIFW_vector_handleFactory::Create",
                    point_text(handle->m_origin) + ", " + vector_text(handle->m_direction), standin::describe(handle));
    return handle;
}

UIFW_gwif_dialog* UIFW_gwif_dialogFactory::Create(int kind, const MT_item_s* item, UICOMP* parent, int flag)
{
    auto* dialog = static_cast<UIFW_gwif_dialog*>(OM::registry::create(gwifClass, 1, nullptr));
    dialog->m_component = item ? static_cast<UICOMP*>(item->component) : nullptr;
    if (item && !dialog->m_component)
        dialog->m_itemName = item->text ? item->text : "";
    if (item && item->type == MT_ITEM_DOUBLE) {
        dialog->m_showsNumber = true;
        dialog->m_number = item->number;
        dialog->m_callback = item->callback;
        dialog->m_clientData = item->clientData;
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
    if (component && name && std::strcmp(name, "Title") == 0)
        component->set_title(value);
}

void SetDoubleProperty(UICOMP* component, const char* name, double value)
{
    standin::record("UI::FW::SetDoubleProperty", standin::args(component, name, value));
    if (component && name && std::strcmp(name, "MinimumValue") == 0 &&
        OM::registry::is_subclass(component->GetClassId(), OM_ask_class_id("Velkor::UICOMP_double")))
        static_cast<UICOMP_double*>(component)->set_minimum(value);
}

void SetBitsProperty(UICOMP* component, const char* name, unsigned bits)
{
    standin::record("UI::FW::SetBitsProperty", standin::args(component, name, bits));
    if (component && name)
        component->SetIntegerProperty(name, static_cast<int>(bits));
}

} // namespace UI::FW

// Declared with the component; kept here beside the floating dialogs that need it.
void UICOMP::SetDontTraverseOnAskDialog(bool dont)
{
    standin::record("UICOMP::SetDontTraverseOnAskDialog", standin::args(this, dont));
    m_dontTraverseOnAskDialog = dont;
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
    return dialog && Velkor::frameset_drag::enter(dialog, value);
}

} // namespace frameset
