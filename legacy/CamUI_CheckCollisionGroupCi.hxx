// The "Collision Check" toggle panel inside a group titled "Settings", placed
// as one dialog item: the group, whose only member is the toggle panel.
#pragma once

#include "CamUI_CheckCollisionGroupCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "framework/CamUI_Export.hxx"
#include "legacy/CamUI_CheckCollisionCi.hxx"

namespace Velkor::CamUI {

class CheckCollisionGroupCi : public Velkor::UICOMP {
    CAMUI_CLASS(CheckCollisionGroupCi)
public:
    void InitCreate(Velkor::OM::Object* data);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;

    CAMUI_EXPORT Velkor::UICOMP_group* GetGroup() const { return m_group; }
    CAMUI_EXPORT void SetGroup(Velkor::UICOMP_group* group) { set_m_group(group); }
    CAMUI_EXPORT CheckCollisionCi* GetCheckCollision() const { return m_checkCollision; }
    CAMUI_EXPORT void SetCheckCollision(CheckCollisionCi* panel) { set_m_checkCollision(panel); }
};

} // namespace Velkor::CamUI
