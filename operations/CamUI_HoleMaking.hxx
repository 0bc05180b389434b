// The hole making operation dialog: drilling of recognised holes by rules,
// with engage and rapid feeds, clearances, the oversize-tool rule, the tool
// control point, the rapto offset, path and length checks, the model-depth
// rule and the tool axis. "Query" runs the host's older query dialog on the
// parameter object.
#pragma once

#include "CamUI_HoleMaking_SchemaRegistrant.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_Operation.hxx"

namespace Velkor::CamBuilder {
class HoleMakingBuilder;
}

namespace Velkor::CamUI {

class HoleMaking : public Operation {
    CAMUI_CLASS(HoleMaking)
public:
    enum Item : int {
        RapidFeedItem = 2012,
        EngageFeedItem = 2013,
        QueryItem = 4130,
        ToolAxisItem = 4139,
        VerticalClearanceItem = 4155,
        OversizeToolItem = 4162,
        ControlPointItem = 4163,
        ModelDepthItem = 4166,
        ClearanceDistanceItem = 4170,
        ChecksItem = 4172,
        RaptoOffsetItem = 4196,
        UserDefinedPathItem = 4202,
    };
    enum ToolAxis : int { ZOfMcs = 0, FixedAxis = 1, AllAxes = 2 };

    bool CreateBuilder() override;
    int FeedrateDialog() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    void UpdateItemSensitivity(int code, bool hide) override;
    void SetItemSensitivity(int code) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::HoleMakingBuilder* GetHoleMakingBuilder() const;
    Velkor::UICOMP_enum* GetToolAxisType() const { return m_toolAxisType; }
    Velkor::UICOMP_vector* GetToolAxisVector() const { return m_toolAxisVector; }

private:
    LayerComponents OwnComponents(int code) const;
    void CreateToolAxis(Velkor::CamBuilder::HoleMakingBuilder* builder);
    void RunQuery();
};

} // namespace Velkor::CamUI
