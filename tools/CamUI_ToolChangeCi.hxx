// The tool-change block of operation dialogs: what is output at a tool
// change. Most values come as a switch (output or not) and the value beside
// it; which of them "Output" shows depends on the operation's machine type.
// "Tool Change Settings" always holds manual tool change, holder number and
// text.
#pragma once

#include <vector>

#include "CamUI_ToolChangeCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ToolChangeCi : public Velkor::UICOMP {
    CAMUI_CLASS(ToolChangeCi)
public:
    // Builds nothing (and is not post-initialised) unless the parameter
    // object is an operation and there is a builder.
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::ToolChangeCiBuilder* builder);
    void SetParamObject(Velkor::PARAM* param) { set_m_paramObject(param); }
    // The text field shows exactly while "Text Status" is on.
    void UpdateDependentVisibility();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    // One switch and its value field.
    enum Row { NumberRow, XoffsetRow, YoffsetRow, ZoffsetRow, AdjustRow, HolderRow, CutcomRow, AngleRow, RadiusRow };
    Velkor::UICOMP_toggle* GetSwitch(Row row) const;
    Velkor::UICOMP* GetValue(Row row) const;
    Velkor::UICOMP_toggle* GetTextToggle() const { return m_toolTextToggle; }
    Velkor::UICOMP_string* GetTextValue() const { return m_toolTextValue; }
    Velkor::UICOMP_toggle* GetManualToolChangeToggle() const { return m_manualToolChangeToggle; }
    Velkor::UICOMP_enum* GetHeadDesignation() const { return m_headDesignation; }
    Velkor::UICOMP_group* GetOutputGroup() const { return m_outputGrp; }
    Velkor::UICOMP_group* GetSettingsGroup() const { return m_tlChangeSettingsGrp; }
    Velkor::UICOMP_group* GetToolChangeGroup() const { return m_toolChangeGroup; }

private:
    void CreateRow(Row row);
    void CreateTextAndManualToolChange();
    void CreateHeadDesignation();
    void LayOut();
    // The rows "Output" shows for the operation, in order, and whether it shows the head designation.
    std::vector<Row> OutputRows(bool* withHead) const;
    void PlaceRow(Row row, Velkor::UICOMP* below);
};

} // namespace Velkor::CamUI
