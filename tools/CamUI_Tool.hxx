// The tool dialog base: the items every tool dialog has (picture, numbers,
// texts, library reference and the library actions, material, channel,
// holder data, the tool-as-part panel), the tool preview through the
// dynamic tool display, with the machine following the tool when one is
// loaded, and the tracking points of the dialogs that keep a list of them.
#pragma once

#include "CamUI_Tool_SchemaRegistrant.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor {
class CUTTER;
}

namespace Velkor::CamBuilder {
class ToolBuilder;
}

namespace Velkor::CamUI {

class Tool : public Param {
    CAMUI_CLASS(Tool)
public:
    // Lets go of the widgets' builders before the dialog goes; nothing here.
    virtual void ClearParentBuilders();
    // Exports the tool to the library: the export's code; `status` the
    // results for the cutter, its holder and its tracking points.
    virtual int CutterActCutterExport(int status[3]);
    // Writes the tracking points of the dialog's list into the tool.
    virtual void CutterCommitTrackpoints();

    // The list of the dialogs that keep tracking points; the dialog owns it.
    void SetTrackpointList(CamList* list);
    // The next preview shows nothing (it clears this again).
    void SetTemporaryDisablePreview(bool disable) { set_m_temporaryDisablePreview(disable); }

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void RebuildDialog() override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void snap_filter(Velkor::UICOMP* client, int snapType, bool* allowed) override;
    Velkor::UICOMP* ask_default_focus() override;
    void DisplayPreview() override;
    void DeletePreview() override;

    Velkor::UICOMP_label* GetPixmap() const { return m_pixmap; }
    InheritableInt* GetToolNumber() const { return m_tlNumber; }
    InheritableInt* GetHolderNumber() const { return m_tlHolderNumber; }
    Velkor::UICOMP_string* GetLibref() const { return m_tlLibref; }
    Velkor::UICOMP_label* GetManagerLibref() const { return m_tlVqManagerLibref; }
    Velkor::UICOMP_button* GetExportButton() const { return m_cutterExportBtn; }
    Velkor::UICOMP_button* GetUpdateButton() const { return m_cutterUpdateBtn; }
    Velkor::UICOMP_button* GetMaterialButton() const { return m_materialBtn; }
    Velkor::UICOMP_enum* GetChannelEnum() const { return m_channelEnum; }
    ManageToolPart* GetManageToolPart() const { return m_manageToolPart; }
    ToolDisplayDynamic* GetToolDisplay() const { return m_toolDisplay; }
    CamList* GetTrackpointList() const { return m_tlTrackpointList; }
    bool IsPreviewTemporarilyDisabled() const { return m_temporaryDisablePreview; }

protected:
    Velkor::CamBuilder::ToolBuilder* GetToolBuilder() const;
    Velkor::CUTTER* GetCutter() const;

private:
    void CreateToolWidgets(Velkor::CamBuilder::ToolBuilder* builder);
    void CreateChannel(Velkor::CamBuilder::ToolBuilder* builder);
    void CreateHolderWidgets(Velkor::CamBuilder::ToolBuilder* builder);
    bool HasHolderData() const;
    // The widgets that answer `code` (null where one was not made).
    LayerComponents ToolComponents(int code);
    bool ExportTool();
    bool UpdateTool();
    bool ChooseMaterial();
    bool HandleHolderButtons();
    void ChangePreview(bool previewEvent);
    void RefreshPreview();
    // The machine follows the tool: preview on, a display with positioning,
    // a loaded machine, the preference set and a tool that does not turn.
    bool MachineFollowsTool() const;
    // After a library action: the builder stays loaded; OK commits it again.
    void ReleaseTrackpointListBuilder();
    // The builder committed before a library action: what the preview's
    // display changed in the tool is the tool's from then on.
    [[nodiscard]] bool CommitForLibraryAction();
    // An accepted apply keeps what the preview's display changed in the tool.
    int KeepPreviewChanges(int applied);
};

} // namespace Velkor::CamUI
