// The feed rates dialog of a wire-EDM operation, geometry group or method,
// on the wire-EDM feeds builder the host hands to init: the output option
// of feed rates, the cut feed and the further feeds the operation type has,
// each labelled as wire-EDM labels its feed index. The material side group
// is built only on request.
#pragma once

#include "CamUI_FeedsWedm_SchemaRegistrant.hxx"
#include "operations/CamUI_FeedsBase.hxx"

namespace Velkor {
class UICOMP_enum;
class UICOMP_group;
class UICOMP_toggle;
}

namespace Velkor::CamBuilder {
class FeedsWedmBuilder;
}

namespace Velkor::CamUI {

class InheritableFeed;

class FeedsWedm : public FeedsBase {
    CAMUI_CLASS(FeedsWedm)
public:
    virtual Velkor::CamBuilder::FeedsWedmBuilder* GetFeedsBuilder();
    virtual Velkor::UICOMP_group* GetGroupOutput(const char* title);
    virtual Velkor::UICOMP_group* GetGroupFeedRates(const char* title);
    virtual Velkor::UICOMP_group* GetGroupMaterialSide(const char* title);
    virtual Velkor::UICOMP_group* GetGroupFeedRatesMore(const char* title);
    virtual Velkor::UICOMP_group* GetGroupMaterialSideMore(const char* title);
    virtual void SetAttachments();
    // Null when the builder has no feed for the index.
    virtual InheritableFeed* CreateFeedItem(int index);
    virtual Velkor::UICOMP_enum* CreateSideItem(int index);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* ask_help_context() override;

    Velkor::UICOMP_group* GetOutputGroup() const { return m_groupOutput; }
    Velkor::UICOMP_group* GetFeedRatesGroup() const { return m_groupFeedRates; }
    Velkor::UICOMP_group* GetMaterialSideGroup() const { return m_groupMaterialSide; }
    Velkor::UICOMP_enum* GetFeedRatesOption() const;
    Velkor::UICOMP_toggle* GetUnitsToggle() const;
    const Velkor::OM::VariableArray<Velkor::UICOMP*>& GetMoreFeeds() const { return m_groupFeedRatesMoreMember; }
    const Velkor::OM::VariableArray<Velkor::UICOMP*>& GetSides() const { return m_groupMaterialSideMember; }
    const Velkor::OM::VariableArray<Velkor::UICOMP*>& GetMoreSides() const { return m_groupMaterialSideMoreMember; }

private:
    bool IsMethodFeeds();
    // The option chosen, written to its builder; a refused one returns to what the builder holds.
    void ApplyFeedRatesOption(Velkor::UICOMP_enum* option);
    void ShowUnitsFor(int option);
};

} // namespace Velkor::CamUI
