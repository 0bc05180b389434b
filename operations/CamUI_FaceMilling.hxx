// The face milling operation dialog, base of the floor milling dialogs. On
// the planar operation layer it adds extend to part outline, the rounding
// of output points, tool run on and run off and the single pass offset, with
// their range checks and the rule that shows them for the cut patterns that
// take them; its own cutting sub-dialog; and a generation that keeps the
// journal paused for the one cut method that needs it.
#pragma once

#include "CamUI_FaceMilling_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

namespace Velkor::CamBuilder {
class FaceMillingBuilder;
}

namespace Velkor::CamUI {

class CuttingPages;

class FaceMilling : public PlanarOperation {
    CAMUI_CLASS(FaceMilling)
public:
    enum FaceItem : int {
        CollisionCheckingItem = 4121,
        OptimizeStepoverItem = 4175,
        RoundPointItem = 4186,
        ExtendToPartItem = 4235,
        ToolRunOnItem = 4288,
        ToolRunOffItem = 4289,
        SinglePassOffsetItem = 4290,
    };

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void GenerateToolPath() override;
    void* GetGenerateCallback(GenerateCallback* out) override;
    int CuttingDialog() override;
    int CutLevelsDialog() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::FaceMillingBuilder* GetFaceMillingBuilder() const;
    Velkor::UICOMP_toggle* GetExtendToPart() const { return m_extendToPart; }
    RoundPoint* GetRoundPoint() const { return m_roundPointOutput; }
    InheritableToolDep* GetToolRunOn() const { return m_toolRunOn; }
    InheritableToolDep* GetToolRunOff() const { return m_toolRunOff; }
    InheritableToolDep* GetSinglePassOffset() const { return m_singlePassOffset; }

protected:
    // Whether the current cut pattern takes the run-on, run-off and
    // single-pass offset settings (the operation builder's pattern test).
    bool PatternTakesRunOn() const;
    // The pages the face and floor milling lists share.
    void WriteStockPage(CuttingPages& pages);
    void WriteCornersPage(CuttingPages& pages);
    void WriteConnectionsPage(ItemListWriter& list, CuttingPages& pages, int cutMethod, Cutting_item_status_s status);
    // The clearance group of the "More" page, with the shank and neck
    // clearances when the host offers them.
    void WriteClearanceGroup(CuttingPages& pages, const char* title);
    void WriteOptimizeStepoverGroup(CuttingPages& pages);

private:
    // The components of one of this level's items, in order.
    LayerComponents FaceComponents(int code) const;
    // Reports a run-on or run-off value out of its range, and keeps it: the
    // range runs from `lowestFraction` of the tool (or of 100 percent) to all of it.
    void CheckRunDistance(InheritableToolDep* field, double lowestFraction, int errorCode);
};

} // namespace Velkor::CamUI
