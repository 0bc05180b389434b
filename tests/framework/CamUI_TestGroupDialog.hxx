// An operation dialog in small: item 600 + type places the "Group Edit" panel
// of that parent type on the dialog's operation and builder.
#pragma once

#include "CamUI_TestGroupDialog_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamUI {

class TestGroupDialog : public Cstd {
    CAMUI_CLASS(TestGroupDialog)
public:
    static constexpr int PanelItem = 600;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
};

} // namespace Velkor::CamUI
