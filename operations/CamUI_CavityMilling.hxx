// The cavity milling operation dialog: on the planar operation layer the
// "Tolerant Machining" toggle, which switches a set of planar items on or
// off, and its own visibility of the tool-holder, collision-check,
// minimum-material, steep and overlap items; its own builder, the longest
// cutting sub-dialog of the family, the cut-levels dialog opened by class
// name and the generation callback.
#pragma once

#include "CamUI_CavityMilling_SchemaRegistrant.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

namespace Velkor::CamUI {

class PlanarSubDialogList;

class CavityMilling : public PlanarOperation {
    CAMUI_CLASS(CavityMilling)
public:
    bool CreateBuilder() override;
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

    Velkor::UICOMP_toggle* GetTolerantMachining() const { return m_tolerantMachining; }

private:
    LayerComponents CavityComponents(int code) const;
    bool ToolHolderCheck() const;
    bool TolerantMachiningOn() const;
    // Without tolerant machining the reference tool, overlap, steep and
    // minimum material items stay hidden, whatever a later rule showed.
    void HideWhatNeedsTolerantMachining();
    void WriteCuttingList(PlanarSubDialogList& items, int cutMethod);
};

} // namespace Velkor::CamUI
