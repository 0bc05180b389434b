// "Interpolate Vector": the dialog in which the user edits the data points
// of a vector-interpolated tool axis, on the operation's interpolate-vector
// builder. The multi-blade drive methods get the advanced list and a
// preview of temporary tools along the interpolated axes; the others the
// variable list. OK commits the builder; an interpolation the processor
// finds invalid is set back, the user is told and the dialog stays open.
#pragma once

#include "CamUI_ToolAxisInterpolateVector_SchemaRegistrant.hxx"
#include "artisan/InterpolateBuilders.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_IPreview.hxx"

namespace Velkor::CamUI {

class InterpolateVectorList;
class MillToolDisplay;

class ToolAxisInterpolateVector : public CamCiBaseComp, public IPreview {
    CAMUI_CLASS(ToolAxisInterpolateVector)
public:
    virtual Velkor::PARAM* GetParamObject();

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    void on_cancel() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    void DisplayPreview() override;
    void StaticPreview() override;
    void DeletePreview() override;

    Velkor::CamBuilder::InterpolateVector* GetInterpolateBuilder() const;
    InterpolateVectorList* GetInterpolationList() const { return m_interpolationVector; }
    Velkor::CamUI::PreviewBlock* GetPreviewBlock() const { return m_previewBlock; }
    // The preview's temporary tools, one a position shown (null where none was shown).
    int GetPreviewToolCount() const { return m_toolDisplay.length; }
    MillToolDisplay* GetPreviewTool(int index) const;
    void SetPreviewTool(int index, MillToolDisplay* display);
    // The array grows to `count` places, the new ones empty.
    void GrowPreviewTools(int count);
    bool IsRefreshRegistered() const { return m_registerRefreshCB; }
    bool NeedsDeletePreview() const { return m_needDeletePreview; }

private:
    // The multi-blade drive methods: the advanced list and the preview.
    bool IsAdvancedDrive();
    bool IsPreviewOn() const;
    void ShowInterpolatedTools(bool dynamic);
    static void RefreshPreviewCallback(void* dialog);
};

} // namespace Velkor::CamUI
