// The parameter-object dialog of every operation: the widgets and panels all
// operations share, their sensitivity and events, the sub-dialog buttons,
// and the tool-path actions (Generate, Replay, Verify, IPW, List) that the
// action block and the host (IPathGenerator) press.
#pragma once

#include "CamUI_Operation_SchemaRegistrant.hxx"
#include "framework/CamUI_EventTable.hxx"
#include "framework/CamUI_IPathGenerator.hxx"
#include "framework/CamUI_Param.hxx"
#include "simulation/CamUI_Animation.hxx"

namespace Velkor::CamBuilder {
class CutParameters;
class FeedsBaseBuilder;
class OperationBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

// A derived class's callback for the time a tool path is generated.
struct GenerateCallback {
    int (*function)(int reason, void* callData, void* clientData);
    void* clientData;
};

class Operation : public Param, public IPathGenerator {
    CAMUI_CLASS(Operation)

public:
    virtual void GenerateToolPath();
    virtual int FeedrateDialog();
    virtual int CuttingDialog();
    virtual int NonCuttingDialog();
    virtual void PreGenerateToolPath();
    virtual void PostGenerateToolPath();
    virtual void HideSubopDisplay();
    virtual void RestoreSubopDisplay();
    virtual void* GetGenerateCallback(GenerateCallback* out);
    virtual void GeneratePath();
    virtual int MceListDialog();

    void ActivatePathAction(int action) override;

    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int code) override;
    int SharedItemCode(int code) override;
    bool CreateBuilder() override;
    void RebuildDialog() override;
    const char* AskImageForActiveChild(Velkor::OM::Object* child) override;
    void UpdateItemSensitivity(int code, bool flag) override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    GeometryCi* GetParamGeometry() const { return m_paramGeometry; }
    ToolpathActionsCi* GetPathActionComponent() const { return m_pathAction; }
    InheritableFeed* GetFeedCutComponent() const { return m_cutFeed; }
    void SetFeedCutComponent(InheritableFeed* feed) { set_m_cutFeed(feed); }
    Velkor::UICOMP_button* GetFeedrateComponent() const { return m_operFeed; }
    Velkor::UICOMP_button* GetMachineControlComponent() const { return m_machCtrl; }
    Velkor::UICOMP_button* GetMceList() const { return m_mceList; }
    Velkor::UICOMP_toggle* GetSelectToolFlag() const { return m_selectToolFlag; }
    Velkor::UICOMP_enum* GetIpw3dUsageComp() const { return m_ipwUsage; }
    Velkor::UICOMP_button* GetPathEditDisplayComponent() const { return m_operEditDisplay; }

protected:
    Velkor::CamBuilder::OperationBuilder* GetOperationBuilder() const;
    // Asks "CAM.OperationCollection" for the builder through the class's own
    // operation number; false when the collection answers a failure.
    bool CreateBuilderFromCollection(int operationNumber);

private:
    LayerComponents OperationComponents(int code) const;
    void CreateGeometry();
    void CreateParentPanels();
    void CreateIpwUsage(Velkor::CamBuilder::CutParameters* cut);
    void CreateButtons();
    void CreateHoleWidgets();
    void CreateResequencing();
    void CreateChannel();
    void CreatePathEditing();
    int IpwType() const;

    // The path actions behind the action block's buttons; false when Generate
    // stops before the dialog's base classes may see the event.
    bool RunPathButton(int button);
    bool GenerateFromButton();
    void Replay();
    void Verify();
    void List();
    void ReportPathActionError(std::exception& error, const char* userAbortTitle, int savedLevel);
    void Resequence();
    // False, the refusal shown, when the builder refuses the commit.
    [[nodiscard]] bool CommitOperationBuilder();

    // Events: the first widget of the event table whose event this is reacts.
    EventOutcome ReactToEvent();
    void StoreHoleAxis(Velkor::CamBuilder::OperationBuilder* builder);
    void StoreChannel(Velkor::CamBuilder::OperationBuilder* builder);
    void SetMachiningData(Velkor::CamBuilder::OperationBuilder* builder);
    void RebuildForPathOptions();
    void EditOtherOptions(Velkor::CamBuilder::OperationBuilder* builder);
    void OpenAvoidanceDialog();
    void EditUserDefinedEvents(Velkor::CamBuilder::OperationBuilder* builder);
    Velkor::CamBuilder::FeedsBaseBuilder* MachineControlFeeds(int machineType) const;
    void TakeNavigatorSelection();
    void ShowToolDisplay();
    void FollowAnimation();

    // The replay's processor where the block does not hold it.
    AnimationProcHolder m_toolPathAnimationProc;
    // What the last GeneratePath handed the operation: 0, or the code of the
    // error that stopped the generation.
    int m_generationOutcome = 0;
};

} // namespace Velkor::CamUI
