// A feed rate of a parameter object and its unit, local or inherited. The
// feeds dialogs set it from their own controls, too.
#pragma once

#include "framework/CamUI_InheritableComp.hxx"
#include "frameset/Keystroke.hxx"

namespace Velkor {
class UICOMP_double;
class UICOMP_enum;
}

namespace Velkor::CamBuilder {
class InheritableFeedBuilder;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT InheritableFeed : public InheritableComp, public Velkor::UIFWHelper::IKeystrokeObserver {
    CAMUI_CLASS(InheritableFeed)
public:
    // Unit codes, in the order of the unit choices.
    static constexpr int UnitNone = 0;
    static constexpr int UnitPerMinute = 1;
    static constexpr int UnitPerRevolution = 2;
    static constexpr int UnitRapid = 3;
    static constexpr int UnitPercentCut = 4;

    // Without a builder the field stays empty.
    void InitCreate(char* label, Velkor::CamBuilder::InheritableFeedBuilder* builder);

    virtual void SetLabel(const char* label);
    // The programmatic setters write a change and make the value local.
    virtual void SetValue(double value);
    virtual void SetUnit(int unit);
    // A cutting feed's, or a non-cutting feed's, unit; only when it differs.
    virtual void SetCutFeedUnit(int unit);
    virtual void SetNonCutFeedUnit(int unit);
    // Replaces the unit choices.
    virtual void SetTitles(int count, const char* const* titles);
    virtual int GetParamIndex();
    virtual void SetUnitFromBuilder();
    virtual void CreateComponents();
    virtual void SetAttachments();

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* AskBlockName() override;
    void OnKeystroke(const Velkor::UICOMP* widget) override;

    // SetCutFeedUnit and SetNonCutFeedUnit for a caller that sets many feeds:
    // false when the builder refused the unit (the user was told, the field
    // shows what the builder holds), true when it took it or had nothing to take.
    bool WriteCutFeedUnit(int unit);
    bool WriteNonCutFeedUnit(int unit);

    Velkor::UICOMP_double* GetDoubleValue() const { return m_doubleValue; }
    Velkor::UICOMP_enum* GetFeedUnit() const { return m_feedUnit; }

protected:
    void ShowHeldValue() override;
    Velkor::CamBuilder::InheritableFeedBuilder* Builder() const;
    // The builder's state after the user chose Local or Inherited.
    void ApplyInheritance(Velkor::CamBuilder::InheritableFeedBuilder* builder);
    bool WriteValue(double value);
    bool WriteUnit(int unit);
    void ShowFromBuilder(Velkor::CamBuilder::InheritableFeedBuilder* builder);
    // The unit choices of the work part's units.
    static const char* const* UnitTitles(const char* const* metric, const char* const* inch);

private:
    bool SetUnitOfFeedType(int unit, int feedrateType);
};

} // namespace Velkor::CamUI
