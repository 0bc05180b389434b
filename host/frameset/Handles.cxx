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
    static OM::UpdateResult drag(UIFW_linear_handle* handle, double distance, bool finished)
    {
        UIFW_double_observer* observer = handle->m_observer;
        handle->m_value += distance;
        if (!observer)
            return OM::UpdateNotHandled;
        observer->m_value = handle->m_value;
        observer->m_event = finished ? 2 : 1;
        OM::Object* owner = observer->GetOwner();
        OM::UpdateResult result = OM::UpdateNotHandled;
        if (owner && OM::registry::is_subclass(owner->GetClassId(), OM_ask_class_id("Velkor::UICOMP")))
            result = static_cast<UICOMP*>(owner)->update();
        if (OM::registry::is_live(observer))
            observer->m_event = 0;
        return result;
    }
};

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

} // namespace frameset
