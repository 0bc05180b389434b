// The engraving (text milling) operation dialog: the planar milling dialog
// with its own builder, cutting sub-dialog and generation callback, and no
// component for item -4711.
#pragma once

#include "CamUI_Engraving_SchemaRegistrant.hxx"
#include "operations/CamUI_PlanarMilling.hxx"

namespace Velkor::CamUI {

class Engraving : public PlanarMilling {
    CAMUI_CLASS(Engraving)
public:
    // The item that engraving answers with no component.
    static constexpr int NoComponentItem = -4711;

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    int FeedrateDialog() override;
    int CuttingDialog() override;
    void* GetGenerateCallback(GenerateCallback* out) override;
};

} // namespace Velkor::CamUI
