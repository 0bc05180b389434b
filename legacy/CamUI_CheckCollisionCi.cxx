#include "legacy/CamUI_CheckCollisionCi.hxx"

#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "scriptapi/CollisionCheckData.hxx"

namespace Velkor::CamUI {

void CheckCollisionCi::InitCreate(Velkor::OM::Object* data)
{
    // The panel writes the flag of the data object its caller hands in; any
    // other object it keeps none of.
    SetCompBuilder(dynamic_cast<CollisionCheckDataObject*>(data));
    SetOnOffCi(Velkor::UICOMP_toggleFactory::Create("Collision Check", false));
    post_init();
}

// Made bare by class name, the panel has no toggle and places nothing.
int CheckCollisionCi::ask_num_dialog_items() { return m_onOffCi ? OneDialogItem() : 0; }

void CheckCollisionCi::ask_dialog_items(MT_item_s* items)
{
    if (m_onOffCi)
        FillSingleChildItem(items, m_onOffCi);
}

Velkor::OM::UpdateResult CheckCollisionCi::update()
{
    if (!m_builder || !ReportsAnyEvent(m_onOffCi))
        return Velkor::OM::UpdateNotHandled;
    if (!(m_builder->GetOmFlags() & 0x4))
        OM__log(m_builder);
    m_builder->SetCheckCollision(m_onOffCi->ask_value());
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
