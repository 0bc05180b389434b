// The point-to-point drilling operation dialog: the drilling cycle,
// clearances, the oversize tool, hole depth offsets, tool axis, projection
// vector and material side. Much of the drilling data is the host's legacy
// point-to-point data: the dialog runs the host's older cycle, avoidance,
// engage/retract and vector dialogs and copies values between the builder,
// that data and the host's legacy globals.
#pragma once

#include "CamUI_PointToPoint_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "operations/CamUI_MillOperation.hxx"

namespace Velkor::CamBuilder {
class PointToPointBuilder;
}

namespace Velkor::CamUI {

class PointToPoint : public MillOperation {
    CAMUI_CLASS(PointToPoint)
public:
    enum Item : int {
        ToolAxisItem = 0,
        CycleItem = 1,
        DepthOffsetItem = 3,
        EngageRetractItem = 6,
        AvoidanceItem = 7,
        FeedsItem = 8,
        MachineItem = 9,
        MaterialSideItem = 10,
        ProjectionVectorItem = 11,
        MinClearanceItem = 12,
        OversizeToolItem = 13,
    };
    enum ToolAxis : int { ZmAxis = 0, SpecifyVector = 1, NormalToPart = 2 };

    bool CreateBuilder() override;
    int FeedrateDialog() override;
    int MachineControlDialog() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void UpdateItemSensitivity(int code, bool hide) override;
    void SetItemSensitivity(int code) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::PointToPointBuilder* GetPointToPointBuilder() const;
    // The smart-vector dialog on the tool-axis vector (type 1 only): -2 when
    // a vector was stored, else -3.
    int SpecifyToolAxisVector(int type);

private:
    LayerComponents OwnComponents(int code) const;
    void EditCycle();
    void ChangeCycle();
    void ChangeToolAxisType();
    void ChangeProjectionVector();
    void ChangeMaterialSide();
};

} // namespace Velkor::CamUI
