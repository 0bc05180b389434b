// The customisable dialog of every dialog that edits a parameter object
// through a parameter builder: the widgets all parameter objects share, the
// user-defined cycle, sub-dialogs on the same builder and the status line.
#pragma once

#include <cstdint>

#include "CamUI_Param_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"

struct ZEP_POST_s;

namespace Velkor::CamBuilder {
class ParamBuilder;
}

namespace Velkor::CamUI {

// The user-defined cycles the post of the session offers (in the dialog's pool).
struct CycleListData {
    CMEM_pool_s* pool;
    void* entity;
    ZEP_POST_s* post;
    char (*names)[133];
    char** labels;
    std::int32_t current;
    std::int32_t count;
    Velkor::PARAM* param;
    void* reserved;
};
static_assert(sizeof(CycleListData) == 64);

class Param : public Cstd {
    CAMUI_CLASS(Param)

public:
    virtual UdeCi* AddStartUdeComponent(int eventItemId, const char* title);
    virtual UdeCi* AddEndUdeComponent(int eventItemId, const char* title);
    virtual bool CreateCycleListData(Velkor::PARAM* param, CycleListData** data, CMEM_pool_s* pool);
    virtual void UpdateFromBuilderIfChanged();
    virtual void UpdateFromBuilder();

    // Runs `items` modally on this dialog's builder without commit on apply,
    // then refreshes this dialog; -2 after OK, -3 without items.
    int RunSubDialog(CAM_items_list_s* items, const char* title, const char* cue, const char* helpContext);

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    int SharedItemCode(int code) override;
    bool CreateBuilder() override;
    void UpdateItemSensitivity(int code, bool flag) override;
    void SetItemSensitivity(int code) override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    Velkor::UICOMP_button* GetParamFeed() const { return m_paramFeed; }
    Velkor::UICOMP_toggle* GetCheckCollision() const { return m_checkCollision; }
    Velkor::UICOMP_enum* GetFeatrReseq() const { return m_featrReseq; }
    Velkor::UICOMP_group* GetFeatrReseqGroup() const { return m_featrReseqGroup; }
    Velkor::UICOMP_button* GetEditParameter() const { return m_editParameter; }
    CycleListData* GetCycleListData() const { return m_cycleListCiData; }
    Velkor::UICOMP_enum* GetCycleList() const { return m_cycleList; }
    Velkor::UICOMP_button* GetCycleListButton() const { return m_cycleListBtn; }
    Velkor::UICOMP_button* GetParamToolClass() const { return m_paramToolClass; }
    Velkor::UICOMP_button* GetParamToolQuery() const { return m_paramToolQuery; }
    UdeCi* GetCycleEvent() const { return m_cycleEvent; }
    int GetUdeStartGroupCount() const { return m_udeStartGroup.length; }
    int GetUdeEndGroupCount() const { return m_udeEndGroup.length; }

    // For derived classes that make these widgets their own way.
    void SetParamFeed(Velkor::UICOMP_button* button) { set_m_paramFeed(button); }
    void SetCheckCollision(Velkor::UICOMP_toggle* toggle) { set_m_checkCollision(toggle); }
    void SetFeatrReseq(Velkor::UICOMP_enum* choice) { set_m_featrReseq(choice); }
    void SetFeatrReseqGroup(Velkor::UICOMP_group* group) { set_m_featrReseqGroup(group); }
    void SetEditParameter(Velkor::UICOMP_button* button) { set_m_editParameter(button); }
    void SetCycleListData(CycleListData* data) { set_m_cycleListCiData(data); }
    void SetUdeStartGroupCount(int count) { set_m_udeStartGroup_length(count); }
    void SetUdeEndGroupCount(int count) { set_m_udeEndGroup_length(count); }

protected:
    // Every field shows again what its builder holds, after the builders
    // changed other than through the fields.
    void ShowHeldValues();
    Velkor::CamBuilder::ParamBuilder* GetParamBuilder() const;
    // Commits the builder at once, skipping its validation this one time.
    // False, the refusal reported, when the host refused the commit: what
    // was to follow it (a host dialog that reads the operation) is not done.
    [[nodiscard]] bool CommitSkippingValidation();
    // Item 4118 of a machine-control dialog: its start events under the
    // title of item `itemIndex`, or nothing where the builder holds none.
    void AnswerMachineStartEvents(int itemIndex, Velkor::UICOMP*** components, int* count);

private:
    // After a sub-dialog on this dialog's builders, OK, cancelled or raised:
    // every field shows what its builder holds now.
    void ShowAfterSubDialog();
    LayerComponents ParamComponents(int code) const;
    void ReadCycles(CycleListData* record);
    void CreateCycleWidgets();
    void CreateCollisionToggle();
    void CreateResequencing();
    bool ChangeCycle();
    bool EditCycle();
    void UpdateIpwSensitivity();
};

} // namespace Velkor::CamUI
