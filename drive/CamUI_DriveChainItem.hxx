// One "Drive Set" of a drive chain: the curve section and a "Custom Cut Feed
// Rate" with its "Custom Feed Rate", on the row's item builder.
#pragma once

#include "CamUI_DriveChainItem_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class DriveChainItem : public Velkor::UICOMP {
    CAMUI_CLASS(DriveChainItem)
public:
    // With a builder: keep it and the widgets given, init on the builder, post_init.
    void InitCreate(Velkor::CamBuilder::DriveChainItemBuilder* builder, Velkor::UICOMP_section* section,
                    Velkor::UICOMP_toggle* toggle, InheritableFeed* feed);

    // True while the row's section holds no curves.
    virtual bool IsEmpty();

    Velkor::OM::UpdateResult update() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    void focus(bool gained) override;
    int step_status() override;

    Velkor::CamBuilder::DriveChainItemBuilder* GetItemBuilder() const { return m_builder; }
    Velkor::UICOMP_section* GetSection() const { return m_section; }
    Velkor::UICOMP_toggle* GetFeedRateFlag() const { return m_feedRateFlag; }
    InheritableFeed* GetFeedCut() const { return m_feedCut; }
};

} // namespace Velkor::CamUI
