// A feed rate with five units, Rapid and percent of the cut feed among them,
// and a label of its own. A Rapid feed has no value to show.
#pragma once

#include "CamUI_InheritableExtendFeed_SchemaRegistrant.hxx"
#include "framework/CamUI_InheritableFeed.hxx"

namespace Velkor {
class UICOMP_label;
}

namespace Velkor::CamBuilder {
class InheritableExtendFeed;
}

namespace Velkor::CamUI {

class InheritableExtendFeed : public InheritableFeed {
    CAMUI_CLASS(InheritableExtendFeed)
public:
    // The parameter index whose feed may always be rapid.
    static constexpr int AlwaysRapidIndex = 2660;
    // The rapid feed, whose check the builder's second value decides.
    static constexpr int RapidFeedIndex = 10;
    static constexpr int NotPositiveError = 3775254;

    void InitCreate(char* label, Velkor::CamBuilder::InheritableExtendFeed* builder);

    void SetLabel(const char* label) override;
    void SetUnit(int unit) override;
    void CreateComponents() override;
    void SetAttachments() override;
    // Rapid is offered only where the feed may be rapid; %Cut always.
    virtual void SetEnumItemsVisibility();
    // A feed that may be rapid hides its value while it is rapid.
    virtual void SetDoubleVisibility();
    // A feed that needs a value refuses one that is not positive.
    virtual void ValidateDoubleValue();

    Velkor::OM::UpdateResult update() override;
    void set_visibility(bool visible) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* AskBlockName() override;

    Velkor::UICOMP_label* GetFeedLabel() const { return m_feedLabel; }
    void SetFeedLabel(Velkor::UICOMP_label* label) { set_m_feedLabel(label); }

private:
    bool MayBeRapid();
    int ShownUnit() const;
};

} // namespace Velkor::CamUI
