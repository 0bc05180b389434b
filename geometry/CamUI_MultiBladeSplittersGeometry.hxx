// The splitter panel of a multi-blade geometry group: the list of up to
// five splitters (short blades between the main blades), each row picking
// its wall and blend faces, and "Preselect", which proposes blend faces for
// the selected splitter.
#pragma once

#include "CamUI_MultiBladeSplittersGeometry_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_CamDataList.hxx"

namespace Velkor::CamUI {

class SplitterList;
class Splitter;

class MultiBladeSplittersGeometry : public CamCiBaseComp {
    CAMUI_CLASS(MultiBladeSplittersGeometry)
public:
    // Insensitive while a wall-face selection has the focus.
    virtual void SetPreselectSensitivity();
    virtual void Preselect();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;

    SplitterList* GetSplitterList() const { return m_splitterList; }
    Velkor::UICOMP_button* GetPreselectButton() const { return m_preselect; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
};

} // namespace Velkor::CamUI
