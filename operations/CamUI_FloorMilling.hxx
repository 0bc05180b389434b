// The floor milling operation dialog, base of floor-and-wall milling. On
// face milling it adds "Extend Floor To" and "Extend Walls", relabels the
// blank and simplify-shape items of the base layers, has its own cutting
// sub-dialog, and draws a live preview of the cut regions: a preview that it
// makes, hands to its builder, keeps across a rebuild of the dialog through
// the data object and deletes when the dialog closes for good.
#pragma once

#include "CamUI_FloorMilling_SchemaRegistrant.hxx"
#include "operations/CamUI_FaceMilling.hxx"

namespace Velkor::Cam {
class IPreviewRegionDisplayFtor;
}

namespace Velkor::CamBuilder {
class FloorMillingBuilder;
}

namespace Velkor::CamUI {

class FloorMilling : public FaceMilling {
    CAMUI_CLASS(FloorMilling)
public:
    enum FloorItem : int {
        WallBlankThicknessItem = 57,
        PreviewBlockItem = 58,
        ExtendFloorToItem = 4235,
        ExtendWallsItem = 4287,
    };
    // Blank types: the choices of the operation's IPW usage.
    enum BlankType : int {
        ThicknessBlank = 0,
        GeometryBlank = 1,
        IpwBlank = 2,
        TwoDimensionalIpwBlank = 4,
        ReferenceToolBlank = 5,
    };

    // Whether the host opened the dialog in the mode that may preview.
    virtual bool IsPreviewAllowed();
    // A parameter change the host noted makes the preview out of date.
    virtual void ApplyParameterChange();
    // Asks whether a slow preview is to be turned off; true for yes.
    virtual bool AskTurnOffPreview();

    bool CreateBuilder() override;
    void GenerateToolPath() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    int CuttingDialog() override;
    void DisplayPreview() override;
    void StaticPreview() override;
    void DeletePreview() override;
    void deactivate() override;
    void reactivate() override;
    void on_undo_allocate() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::FloorMillingBuilder* GetFloorMillingBuilder() const;
    Velkor::Cam::IPreviewRegionDisplayFtor* GetPreview() const;
    Velkor::UICOMP_enum* GetExtendFloorTo() const { return m_extendFloorTo; }
    bool IsPreviewSkipped() const { return m_skipPreview; }
    bool IsRedrawRegistered() const { return m_redrawCb != nullptr; }

protected:
    // Whether the cut pattern panel offers the "##01Profile" pattern.
    virtual bool OffersProfilePattern() const { return false; }
    // The blank type: the value of the operation's IPW usage.
    int BlankType() const;
    // Writes the cutting list; floor-and-wall milling adds its item to the
    // blank group and leaves out the undercut group.
    int RunCuttingDialog(const char* poolName, bool floorAndWall);

private:
    LayerComponents FloorComponents(int code) const;
    static void RedrawPreview(void* dialogObject);
    void CreatePreview(Velkor::CamBuilder::FloorMillingBuilder* builder);
    void RelabelBaseItems();
    void ShowBlankItems();
    void RegisterRedraw();
    void UnregisterRedraw();
    void SetPreviewToggle(bool on);
    // Draws the preview the dialog itself asks for: no host refresh skips it meanwhile.
    void DrawPreview();
};

} // namespace Velkor::CamUI
