#include "frameset/UICOMP.hxx"

#include "artisan/Builder.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {
const int uicompClass = OM::registry::add_host_class("Velkor::UICOMP", "Velkor::OM::SubObject", nullptr, nullptr);
}

void UIFW_layout::ClearAttachment(Side side)
{
    standin::record("UIFW_layout::ClearAttachment", standin::args(static_cast<int>(side)));
    m_sides[static_cast<int>(side)] = Attachment{Attachment::Cleared, nullptr, 0};
}

void UIFW_layout::AttachTo(Side side, UICOMP* target, int offset)
{
    standin::record("UIFW_layout::AttachTo", standin::args(static_cast<int>(side), target, offset));
    m_sides[static_cast<int>(side)] = Attachment{Attachment::Attached, target, offset};
}

UICOMP::UICOMP(int memoryType, void* owner) : OM::SubObject(memoryType, owner) {}

void UICOMP::init(OM::MethodicObject* data) { standin::record("UICOMP::init", standin::args(this, data)); }

void UICOMP::post_init() { standin::record("UICOMP::post_init", standin::args(this)); }

OM::UpdateResult UICOMP::update() { return OM::UpdateNotHandled; }

bool UICOMP::ask_event() { return m_event; }

int UICOMP::on_apply()
{
    standin::record("UICOMP::on_apply", standin::args(this));
    return 0;
}

bool UICOMP::okay() { return true; }

// The host shows a component again when it takes it over.
void UICOMP::on_hijack()
{
    standin::record("UICOMP::on_hijack", standin::args(this));
    m_visible = true;
}

void UICOMP::on_panic() { standin::record("UICOMP::on_panic", standin::args(this)); }

void UICOMP::set_sensitivity(bool sensitive)
{
    standin::record("UICOMP::set_sensitivity", standin::args(this, sensitive));
    m_sensitive = sensitive;
}

bool UICOMP::ask_sensitivity() { return m_sensitive; }

void UICOMP::set_visibility(bool visible)
{
    standin::record("UICOMP::set_visibility", standin::args(this, visible));
    m_visible = visible;
}

bool UICOMP::ask_visibility() { return m_visible; }

int UICOMP::ask_num_dialog_items() { return 0; }

void UICOMP::ask_dialog_items(MT_item_s*) {}

void UICOMP::dialog_post_constructor(DLG_cb_data_s*) {}

void UICOMP::focus_notify(OM::Object*, bool) {}

void UICOMP::keyboard_focus_notify(OM::Object*, bool) {}

void UICOMP::ask_properties(Property::List*) {}

void UICOMP::set_property(const Property::Value*) {}

const char* UICOMP::AskBlockName() { return ask_label(); }

const char* UICOMP::ask_help_context() { return ""; }

const char* UICOMP::ask_memory_token() { return ask_label(); }

void UICOMP::set_parent_builder(JAX_BASE_BUILDER* builder, const char* property)
{
    standin::record("UICOMP::set_parent_builder", standin::args(this, builder, property));
    m_parentBuilder = builder;
    m_boundProperty = property ? property : "";
}

void UICOMP::SetBuilder(JAX_BUILDER* builder)
{
    standin::record("UICOMP::SetBuilder", standin::args(this, builder));
    m_builder = builder;
}

void UICOMP::set_delete_builder_on_destroy(bool remove)
{
    standin::record("UICOMP::set_delete_builder_on_destroy", standin::args(this, remove));
    m_deleteBuilder = remove;
}

UIFW_layout& UICOMP::ask_dialog_layout() { return m_layout; }

UICOMP* UICOMP::ask_parent_component() const
{
    OM::Object* owner = GetOwner();
    return OM::registry::is_subclass(owner ? owner->GetClassId() : 0, uicompClass) ? static_cast<UICOMP*>(owner)
                                                                                   : nullptr;
}

void UICOMP::set_label(const char* label)
{
    standin::record("UICOMP::set_label", standin::args(this, label));
    m_label = label ? label : "";
}

// A component deletes the builder it was given unless told to leave it.
void UICOMP::cascade_destroy()
{
    JAX_BUILDER* builder = m_builder;
    m_builder = nullptr;
    if (builder && m_deleteBuilder && OM::registry::is_live(builder))
        OM_delete_object(builder);
    OM::SubObject::cascade_destroy();
}

OM::UpdateResult UIFW_events::Deliver(UICOMP* source)
{
    if (!source)
        return OM::UpdateNotHandled;
    standin::record("UIFW_events::Deliver", standin::args(source));
    source->m_event = true;
    OM::UpdateResult result = OM::UpdateNotHandled;
    for (UICOMP* component = source->ask_parent_component(); component && result != OM::UpdateHandled;
         component = component->ask_parent_component())
        result = component->update();
    source->m_event = false;
    return result;
}

} // namespace Velkor
