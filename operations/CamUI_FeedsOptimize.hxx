// The "Feed Rate Optimize" dialog: the parameters with which the host
// optimises an operation's feed rates, on the operation's optimisation
// builder, which the setup makes when the host opens the dialog on the
// operation. Without one the dialog has no widgets.
#pragma once

#include "CamUI_FeedsOptimize_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "operations/CamUI_FeedsLimits.hxx"

namespace Velkor::CamBuilder {
class FeedsOptimizationData;
}

namespace Velkor::CamUI {

class FeedsOptimize : public Velkor::UICOMP {
    CAMUI_CLASS(FeedsOptimize)
public:
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::CamBuilder::FeedsOptimizationData* GetOptimizationData() const;
    Velkor::UICOMP_group* GetSettings() const { return m_settings; }

private:
    FeedsLimitFields LimitFields() const;
    void ShowRange(int range);

    FeedsLimits m_limits;
};

} // namespace Velkor::CamUI
