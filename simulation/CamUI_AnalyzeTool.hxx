// The "Analyze Tool" dialog: steps through what the planar-milling processor
// computed for an operation (its machining features, its cut levels or
// regions and the shapes of each), shows those shapes by kind, and offers
// developers the processor's debug switches and listings. All analysis data
// and the shape display are the analyze-tool builder's.
#pragma once

#include "artisan/AnalyzeTool.hxx"

#include "CamUI_AnalyzeTool_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class AnalyzeTool : public Velkor::UICOMP {
    CAMUI_CLASS(AnalyzeTool)
public:
    static constexpr int DisplayOptionCount = 39;
    // Options from this one on are offered only in the builder's debug mode.
    static constexpr int FirstDebugDisplayOption = 25;

    void set_default_configuration() override;
    void set_data_from_customer_default() override {}
    Velkor::OM::UpdateResult update() override;

    virtual void RefreshVisibility();
    virtual void UpdateAnalyzeVisibility();
    virtual void ApplyCycleModeVisibility();
    virtual void UpdateDisplayChoices();

private:
    Velkor::CamBuilder::AnalyzeToolBuilder* AnalyzeBuilder() const;
    void RunPathGougeCheck();
    void ListCurrentRegion();
    void RunDebugDialog2();
    void ShowLevelMessage();
};

} // namespace Velkor::CamUI
