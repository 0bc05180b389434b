/*
 * Implements one list row, which ties a builder set to the custom data widget shown for it. The
 * set may be missing, and then the row reports surface 0.
 */
#include "geometry/CamUI_SurfaceDriveGeometrySet.hxx"

#include "artisan/SurfaceDriveBuilders.hxx"
#include "geometry/CamUI_CustomData.hxx"

namespace Velkor::CamUI {

Velkor::CamBuilder::SurfaceDriveGeometrySet* SurfaceDriveGeometrySet::GetSetBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::SurfaceDriveGeometrySet*>(GetBuilder());
}

void SurfaceDriveGeometrySet::implement_init(Velkor::OM::MethodicObject* data)
{
    // Null for the list's seed row. The custom data is created all the same, but create_tree is
    // told that there is no existing set.
    auto* set = dynamic_cast<Velkor::CamBuilder::SurfaceDriveGeometrySet*>(data);
    // The drive geometry owns its sets.
    set_delete_builder_on_destroy(false);
    Velkor::UICOMP::SetBuilder(set);
    set_m_customData(CustomDataFactory::Create(set, false));
    create_tree(data, set != nullptr);
}

void SurfaceDriveGeometrySet::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (!m_customData)
        return;
    m_customData->set_label("Custom Data");
    m_customData->set_with_group(true);
    m_customData->set_group_expanded_state(false);
}

// Answers false, not an error, when the custom data widget is missing.
bool SurfaceDriveGeometrySet::HasCustomData() { return m_customData && m_customData->HasCustomData(); }

void SurfaceDriveGeometrySet::UpdateCustomDataVisibility()
{
    if (m_customData)
        m_customData->UpdateVisibility();
}

Velkor::OM::tag_t SurfaceDriveGeometrySet::GetSurface()
{
    Velkor::CamBuilder::SurfaceDriveGeometrySet* set = GetSetBuilder();
    return set ? set->GetSurface() : 0;
}

// Brings the custom data's visibility up to date when the row gains the focus; losing it changes
// nothing here.
void SurfaceDriveGeometrySet::focus(bool on)
{
    UICOMP::focus(on);
    if (on && m_customData)
        m_customData->UpdateVisibility();
}

// Reports an event of the custom data as handled without acting on it here.
Velkor::OM::UpdateResult SurfaceDriveGeometrySet::update()
{
    return m_customData && m_customData->ask_event() ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
