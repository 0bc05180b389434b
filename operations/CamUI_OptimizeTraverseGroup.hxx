// The optimisation group dialog: the from, start, return and go-home
// avoidance points of the group and a row of tool-path actions that
// generate, replay, verify, list and show the in-process workpiece of the
// group's operations through the group's legacy UI object.
#pragma once

#include "CamUI_OptimizeTraverseGroup_SchemaRegistrant.hxx"
#include "framework/CamUI_Param.hxx"

namespace Velkor::CamBuilder {
class OptimizeTraverseGroupBuilder;
}

namespace Velkor::CamUI {

class NcmAvoidancePoint;
class OptimizeToolpathActionsCi;

class OptimizeTraverseGroup : public Param {
    CAMUI_CLASS(OptimizeTraverseGroup)
public:
    enum Item : int {
        AvoidFromItem = 4016,
        AvoidStartItem = 4017,
        AvoidReturnItem = 4018,
        AvoidGoHomeItem = 4019,
        ToolPathActionsItem = 4127,
    };
    static constexpr int CollectionOperation = 38;
    static constexpr int CheckOperation = 143;
    static constexpr const char* BuilderInterface = "CAM.OptimizeTraverseGroupBuilder";
    static constexpr int UserAbortCode = 950001;
    static constexpr int IpwDisplayMode = 2;

    bool CreateBuilder() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;

    // The check's or the commit's refusal, else 0.
    virtual int Generate();
    virtual int Replay();
    virtual int Verify();
    virtual void List();
    virtual void Ipw();

    Velkor::CamBuilder::OptimizeTraverseGroupBuilder* GetOptimizeTraverseGroupBuilder() const;

    OptimizeToolpathActionsCi* GetToolPathActionsCi() const { return m_toolPathActionsCi; }
    NcmAvoidancePoint* GetAvoidFromCi() const { return m_avoidFromCi; }
    NcmAvoidancePoint* GetAvoidStartCi() const { return m_avoidStartCi; }
    NcmAvoidancePoint* GetAvoidReturnCi() const { return m_avoidReturnCi; }
    NcmAvoidancePoint* GetAvoidGoHomeCi() const { return m_avoidGoHomeCi; }
    void SetToolPathActionsCi(OptimizeToolpathActionsCi* block) { set_m_toolPathActionsCi(block); }
    void SetAvoidFromCi(NcmAvoidancePoint* panel) { set_m_avoidFromCi(panel); }
    void SetAvoidStartCi(NcmAvoidancePoint* panel) { set_m_avoidStartCi(panel); }
    void SetAvoidReturnCi(NcmAvoidancePoint* panel) { set_m_avoidReturnCi(panel); }
    void SetAvoidGoHomeCi(NcmAvoidancePoint* panel) { set_m_avoidGoHomeCi(panel); }

private:
    // The component of an item of this dialog, made the first time it is asked for.
    Velkor::UICOMP* ItemComponent(int code);
};

} // namespace Velkor::CamUI
