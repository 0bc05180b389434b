// The variable-axis Z-level milling operation dialog: on the planar
// operation layer rolling the tool over edges and the tool tilt panel, its
// own builder, cutting sub-dialog with a tool-axis page, cut-levels dialog
// and generation callback.
#pragma once

#include "CamUI_VazlMilling_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

namespace Velkor::CamUI {

class ToolAxisTilt;

class VazlMilling : public PlanarOperation {
    CAMUI_CLASS(VazlMilling)
public:
    enum Item : int {
        RollOverEdgesItem = 4117,
        ToolAxisTiltItem = 4228,
    };

    bool CreateBuilder() override;
    const char* ask_help_context() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void UpdateItemSensitivity(int code, bool hide) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    int CuttingDialog() override;
    int CutLevelsDialog() override;
    void* GetGenerateCallback(GenerateCallback* out) override;

    Velkor::UICOMP_toggle* GetRollOverEdges() const { return m_removeEdgeTrace; }
    ToolAxisTilt* GetToolAxisTilt() const { return m_toolAxisTilt; }

private:
    LayerComponents OwnComponents(int code) const;
    const char* OwnImage(Velkor::OM::Object* child) const;
};

} // namespace Velkor::CamUI
