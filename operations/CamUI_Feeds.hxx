// The "Feeds and Speeds" dialog of a milling or drilling operation, and the
// "Feeds" dialog of a milling or drilling method, on the feeds builder the
// host hands to init. Four calculators recompute the dependent values from
// the one the user changed last; while two or more of them wait, the values
// are inconsistent and OK is refused.
#pragma once

#include "CamUI_Feeds_SchemaRegistrant.hxx"
#include "operations/CamUI_FeedsBase.hxx"
#include "operations/CamUI_FeedsLimits.hxx"

struct PARAM_feedrate_opts_s;

namespace Velkor {
class PARAM;
class UICOMP_button;
class UICOMP_enum;
class UICOMP_group;
}

namespace Velkor::CamBuilder {
class FeedsBuilder;
class FeedsOptimizationData;
}

namespace Velkor::CamUI {

class InheritableFeed;

class Feeds : public FeedsBase {
    CAMUI_CLASS(Feeds)
public:
    // Calculator codes, in the order GetActiveCalculators reports them.
    static constexpr int SurfaceSpeedCalculator = 0;
    static constexpr int FeedPerToothCalculator = 2;
    static constexpr int SpindleCalculator = 1;
    static constexpr int CutCalculator = 3;

    virtual Velkor::CamBuilder::FeedsBuilder* GetFeedsBuilder();
    virtual void MapTo();
    virtual void CalculateFromValue(int code);
    virtual void SetCalculatorSensitivity(bool sensitive);
    virtual int GetActiveCalculators(int* codes);
    virtual bool IsMethodFeeds();
    virtual Velkor::UICOMP_group* GetGroupAutomaticSettings(const char* title, Velkor::CamBuilder::FeedsBuilder* builder);
    virtual Velkor::UICOMP_group* GetGroupSpindleSpeed(const char* title, Velkor::CamBuilder::FeedsBuilder* builder);
    virtual Velkor::UICOMP_group* GetGroupFeedRates(const char* title, Velkor::CamBuilder::FeedsBuilder* builder);
    virtual Velkor::UICOMP_group* GetGroupFeedRatesMore(const char* title, Velkor::CamBuilder::FeedsBuilder* builder);
    virtual Velkor::UICOMP_group* GetGroupMore(const char* title, Velkor::CamBuilder::FeedsBuilder* builder);
    virtual Velkor::UICOMP_group* GetGroupSettings(const char* title, Velkor::CamBuilder::FeedsBuilder* builder);
    virtual Velkor::UICOMP_group* GetGroupUnits(const char* title, Velkor::CamBuilder::FeedsBuilder* builder);
    // 1: nothing looked up; 0 otherwise (applied, or refused with a message).
    virtual int ResetFromTable(PARAM_feedrate_opts_s* record);
    virtual void SetMachiningData();
    virtual Velkor::UICOMP_group* GetGroupRapid(const char* title, Velkor::CamBuilder::FeedsBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int on_apply() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* ask_help_context() override;

    int GetNumberOfDialogItems() const { return m_numberOfDialogItems; }
    Velkor::UICOMP_group* GetAutomaticSettingsGroup() const { return m_groupAutomaticSettings; }
    Velkor::UICOMP_group* GetSpindleSpeedGroup() const { return m_groupSpindleSpeed; }
    Velkor::UICOMP_group* GetFeedRatesGroup() const { return m_groupFeedRates; }
    // The calculator of a code, where its group exists.
    Velkor::UICOMP_button* Calculator(int code) const;

private:
    // Members by their place in their group; null where there is none.
    Velkor::UICOMP* Member(const Velkor::OM::VariableArray<Velkor::UICOMP*>& members, int place) const;
    InheritableFeed* CutFeed() const;
    InheritableFeed* RapidFeed() const;
    Velkor::CamBuilder::FeedsOptimizationData* OptimizationData();
    FeedsLimitFields LimitFields() const;
    // A value changed by hand: its calculator waits, and the user hears when another does too.
    void ValueChanged(Velkor::UICOMP* field, int code);
    void WarnWhenInconsistent();
    void SetOptimizationVisibility();
    // Whether every feed took the unit.
    bool ApplyNonCutUnit(int unit);
    bool ApplyCutUnit(int unit);
    void ShowHeldUnit(Velkor::UICOMP_enum* units, bool nonCut) const;
    Velkor::OM::UpdateResult UpdateValues();
    Velkor::OM::UpdateResult UpdateSettings();
    Velkor::OM::UpdateResult UpdateOptimization();
    // The parameter object a reset from the table reads; null, said so, when there is none.
    Velkor::PARAM* TableObject();
    bool TablePercentagesFit(const PARAM_feedrate_opts_s& record);
    void ApplyTable(const PARAM_feedrate_opts_s& record);

    FeedsLimits m_limits;
};

} // namespace Velkor::CamUI
