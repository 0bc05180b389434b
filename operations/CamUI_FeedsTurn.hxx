// The "Feeds and Speeds" dialog of a turning operation and the "Feeds"
// dialog of the turning method, on the turning feeds builder the host hands
// to init. The operation kind decides the groups; the unit commands act on
// the feeds of every group; "Reset from Table" computes the spindle speed
// and cut feed from the library entry through the host's formulas.
#pragma once

#include <vector>

#include "CamUI_FeedsTurn_SchemaRegistrant.hxx"
#include "operations/CamUI_FeedsBase.hxx"

namespace Velkor {
class PARAM;
class UICOMP_group;
class UICOMP_toggle;
}

namespace Velkor::CamBuilder {
class FeedsTurnBuilder;
class InheritableDoubleBuilder;
}

namespace Velkor::CamUI {

class InheritableExtendFeed;
class InheritableFeed;

class FeedsTurn : public FeedsBase {
    CAMUI_CLASS(FeedsTurn)
public:
    // Kind 6 is the method group's dialog.
    static constexpr int MethodKind = 6;

    virtual Velkor::CamBuilder::FeedsTurnBuilder* GetFeedsBuilder();
    virtual Velkor::UICOMP_group* CreateGroupAutomaticSettings(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupSpindleSpeed(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupDirection(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupFeedRates(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupSettings(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupUnits(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupFeedRatesMore(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupRoughFeedRates(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupRoughFeedRatesLastCut(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupCleanupFeedRates(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupProfileFeedRates(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupRampsInCleanupAndProfile(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupApproachDistanceLimit(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupAccelerateDecelerateLimit(const char* title);
    virtual void SetAttachments();
    virtual InheritableFeed* CreateFeedItem(int paramIndex);
    virtual InheritableExtendFeed* CreateExtendFeedItem(int paramIndex);
    // 1: no library to reset from; 0 otherwise (reset, or said why not).
    virtual int ResetFromTable();
    virtual void SetDoubleValue(int element, int attribute, double value);
    virtual void SetFeedUnit(int element, int attribute, int unit);
    virtual void SetDoubleValueByParamIndex(int paramIndex, int attribute, double value);
    virtual Velkor::UICOMP_group* CreateGroupShortSegments(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupDecelerateInCleanupAndProfile(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupRapid(const char* title);
    virtual Velkor::UICOMP_group* CreateGroupSpindleDirection(const char* title);

    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* ask_help_context() override;

    // Groups in the order the dialog shows them (null where there is none).
    std::vector<Velkor::UICOMP_group*> Groups() const;
    Velkor::UICOMP_group* GetRoughGroup() const { return m_groupRoughFeedRates; }
    Velkor::UICOMP_group* GetProfileGroup() const { return m_groupProfileFeedRates; }
    Velkor::UICOMP_group* GetRampsGroup() const { return m_groupRampsInCleanupAndProfile; }
    Velkor::UICOMP_group* GetSpindleGroup() const { return m_groupSpindleSpeed; }
    Velkor::UICOMP_group* GetFeedRatesGroup() const { return m_groupFeedRates; }
    Velkor::UICOMP_group* GetApproachLimitGroup() const { return m_groupApproachDistanceLimit; }
    Velkor::UICOMP_group* GetAccelerateLimitGroup() const { return m_groupAccelerateDecelerateLimit; }
    int GetNumberOfDialogItems() const { return m_numberOfDialogItems; }
    // Element `element` of a member array attribute; null outside it.
    Velkor::UICOMP* ElementOf(int attribute, int element);
    // The toggle and values of the spindle, preset and engage rows.
    Velkor::UICOMP* SpindleRow(int place) const { return place >= 0 && place < 3 ? m_subGroupSpindleSpeed[place] : nullptr; }
    Velkor::UICOMP* PresetRow(int place) const { return place >= 0 && place < 2 ? m_subGroupPresetRPM[place] : nullptr; }
    Velkor::UICOMP* EngageRow(int place) const
    {
        return place >= 0 && place < 2 ? m_subGroupEngageSpindleSpeed[place] : nullptr;
    }
    std::vector<int> AvailableFeeds() const
    {
        return std::vector<int>(m_availableFeeds.data, m_availableFeeds.data + m_availableFeeds.length);
    }

private:
    int Kind();
    Velkor::UICOMP* Member(const Velkor::OM::VariableArray<Velkor::UICOMP*>& members, int place) const;
    // The member arrays the unit commands act on.
    std::vector<const Velkor::OM::VariableArray<Velkor::UICOMP*>*> NonCutFeedArrays() const;
    std::vector<const Velkor::OM::VariableArray<Velkor::UICOMP*>*> CutFeedArrays() const;
    // Each answers the feed whose builder refused the unit, if one did.
    InheritableFeed* ApplyNonCutUnit(int unit);
    InheritableFeed* ApplyCutUnit(int unit);
    // The unit command shows the unit `feed` holds.
    void ShowUnitHeldBy(bool nonCut, InheritableFeed* feed);
    void ShowSpindle();
    void ShowDirectionTitle();
    // An element setter that also takes the fixed spindle array; the
    // attribute checks stay with SetDoubleValue.
    void SetElementDouble(Velkor::UICOMP* element, double value);
    bool CheckedMemberAttribute(int attribute, const char* note);
    Velkor::UICOMP_group* LimitGroup(const char* title, int kind, bool on,
                                     Velkor::CamBuilder::InheritableDoubleBuilder* length, bool maximum);
    Velkor::UICOMP_group* Fill(const char* title, const std::vector<Velkor::UICOMP*>& members,
                               void (FeedsTurn::*set)(int, Velkor::UICOMP*), bool collapsed);
    // Feeds the reset sets as a percentage of the cut feed.
    void ResetPercent(InheritableFeed* feed, double percent, bool rapidWhenNone);
    Velkor::PARAM* TableParam();
    Velkor::OM::UpdateResult UpdateSpindle();
    Velkor::OM::UpdateResult UpdateSettings();
};

} // namespace Velkor::CamUI
