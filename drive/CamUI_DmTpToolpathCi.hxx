// "Tool Paths in CLSF": the tool paths of the file the tool-path drive
// method reads, but the operation's own; the user picks the one to drive
// along, replays it or lists it.
#pragma once

#include "CamUI_DmTpToolpathCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"
#include "pathcalc/Clsf.hxx"

namespace Velkor::CamUI {

class DmTpToolpathCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmTpToolpathCi)
public:
    void InitCreate(Velkor::CamBuilder::DmTpBuilder* builder);

    void SetCompSensitivity() override;
    virtual void InitToolPathData();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_list_box* GetToolPathList() const { return m_toolPaths; }
    Velkor::UICOMP_button* GetReplayButton() const { return m_toolpathReplay; }
    Velkor::UICOMP_button* GetListButton() const { return m_toolpathList; }
    int GetSelfItem() const { return m_selfItem; }

private:
    Velkor::CamBuilder::DmTpBuilder* ToolPathBuilder() const;
    // The place, counted from 0 in the builder's tool-path list, of list-box entry `index`.
    int PositionOfEntry(int index) const;
    CLSF_TP_entry_s* EntryAt(int position) const;
    // Selects the list entry at the builder's place `position` (none for the
    // operation's own entry or no place).
    void SelectBuilderPosition(int position);
};

} // namespace Velkor::CamUI
