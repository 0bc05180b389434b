#include "legacy/CamUI_CheckCollisionGroupCi.hxx"

#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void CheckCollisionGroupCi::InitCreate(Velkor::OM::Object* data)
{
    SetCheckCollision(CheckCollisionCiFactory::Create(data));
    Velkor::UICOMP* members[] = {m_checkCollision};
    SetGroup(Velkor::UICOMP_groupFactory::Create("Settings", 1, members));
    post_init();
}

// Made bare by class name, the panel has no group and places nothing.
int CheckCollisionGroupCi::ask_num_dialog_items() { return m_group ? OneDialogItem() : 0; }

void CheckCollisionGroupCi::ask_dialog_items(MT_item_s* items)
{
    if (m_group)
        FillSingleChildItem(items, m_group);
}

// The toggle panel inside answers its own events.
Velkor::OM::UpdateResult CheckCollisionGroupCi::update() { return Velkor::UICOMP::update(); }

} // namespace Velkor::CamUI
