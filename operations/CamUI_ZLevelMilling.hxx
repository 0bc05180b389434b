// The Z-level milling operation dialog: on the planar operation layer
// rolling the tool over edges, the level-to-level motion with its ramp angle
// and cutting between levels; its own builder, a fixed cutting sub-dialog,
// the cut-levels dialog opened by class name and the generation callback.
#pragma once

#include "CamUI_ZLevelMilling_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

namespace Velkor::CamUI {

class ZLevelMilling : public PlanarOperation {
    CAMUI_CLASS(ZLevelMilling)
public:
    enum Item : int {
        RampAngleItem = 13,
        RollOverEdgesItem = 4117,
        LevelToLevelItem = 4156,
        CutBetweenLevelsItem = 4184,
    };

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

    Velkor::UICOMP_enum* GetLevelToLevelMethod() const { return m_levelToLevelMethod; }
    Velkor::UICOMP_toggle* GetCutBetween() const { return m_cutBetween; }
    InheritableDouble* GetRampAngle() const { return m_rampAngle; }

private:
    // The components of an item of this layer; not own for the base layers' items.
    LayerComponents OwnComponents(int code) const;
    const char* OwnImage(Velkor::OM::Object* child) const;
    void OfferRampChoices();
};

} // namespace Velkor::CamUI
