// A test dialog that places the collision-check toggle and its group, each
// at its own item, made by their factories on the data object a test hands
// over, as a dialog of the host that embeds them would.
#pragma once

#include "CamUI_CheckCollisionTestDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "legacy/CamUI_CheckCollisionCi.hxx"
#include "legacy/CamUI_CheckCollisionGroupCi.hxx"

namespace Velkor::CamUI {

class CheckCollisionTestDialog : public Cstd {
    CAMUI_CLASS(CheckCollisionTestDialog)
public:
    static constexpr int ToggleItem = 8201;
    static constexpr int GroupItem = 8202;

    // The data object the next dialog's panels write into.
    static void UseData(Velkor::OM::Object* data);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;

    CheckCollisionCi* GetTogglePanel() const { return m_togglePanel; }
    CheckCollisionGroupCi* GetGroupPanel() const { return m_groupPanel; }

private:
    LayerComponents PanelComponents(int code) const;
};

} // namespace Velkor::CamUI
