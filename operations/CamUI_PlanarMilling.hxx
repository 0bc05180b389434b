// The planar milling operation dialog: on the planar operation layer the
// drive point, the planar cut levels (type, depths, distances, incremental
// side stock, top-off of critical depths), self intersection, the uncut
// regions' overlap and auto-save, the single-profile type, the Z-depth
// offset and the multiple passes; its own builder, the "Cutting Parameters"
// and "Cut Levels" sub-dialogs and the generation callback.
#pragma once

#include "CamUI_PlanarMilling_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

namespace Velkor::CamBuilder {
class CutLevelPlanar;
class PlanarMillingBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class PlanarSubDialogList;

class PlanarMilling : public PlanarOperation {
    CAMUI_CLASS(PlanarMilling)
public:
    enum Item : int {
        CutDepthItem = 24,
        CommonCutDepthItem = 25,
        MinimumDepthItem = 26,
        DistanceFromTopItem = 27,
        DistanceFromFloorItem = 28,
        IncrementalSideStockItem = 29,
        TopOffItem = 30,
        AutoSaveBoundaryItem = 55,
        OverlapDistanceItem = 56,
        SingleProfileItem = 4081,
        ZDepthOffsetItem = 4113,
        DrivePointItem = 4201,
        MultiplePassesItem = 4238,
    };

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void UpdateItemSensitivity(int code, bool hide) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int CuttingDialog() override;
    int CutLevelsDialog() override;
    void* GetGenerateCallback(GenerateCallback* out) override;

    // Whether this dialog is the "Cut Levels" sub-dialog that a planar
    // milling dialog runs on its builder: what it was given to run by
    // CutLevelsDialog identifies it, not the length of its item list.
    bool IsCutLevelsSubDialog() const;

    Velkor::CamBuilder::PlanarMillingBuilder* GetPlanarMillingBuilder() const;
    Velkor::UICOMP_enum* GetDrivePoint() const { return m_drivePoint; }
    Velkor::UICOMP_enum* GetDepthCut() const { return m_depthCut; }
    Velkor::UICOMP_enum* GetSingleProfile() const { return m_twodSingleProfile; }
    MultiplePasses* GetMultiplePasses() const { return m_multiplePasses; }

private:
    void CreateDrivePoint(Velkor::CamBuilder::PlanarMillingBuilder* builder);
    void CreateCutLevelWidgets(Velkor::CamBuilder::CutLevelPlanar* levels);
    // The components of an item of this layer; not own for the base layers' items.
    LayerComponents OwnComponents(int code) const;
    int CutLevelType() const;
    void ShowCutLevelGroups();
    void ShowProfileItems();
    void ShowCutDirection(bool hide);
    void WriteStandardList(PlanarSubDialogList& items, int cutMethod);
    void WriteProfileList(PlanarSubDialogList& items, bool singleProfile);
    void WriteCurveList(PlanarSubDialogList& items);
    void WriteProfileEndPages(PlanarSubDialogList& items, bool singleProfile);
};

} // namespace Velkor::CamUI
