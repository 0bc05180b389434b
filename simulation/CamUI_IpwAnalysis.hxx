// "Thickness by Color": the analysis of the IPW the host shows as a thickness
// fringe plot. Without `VQII_CAM_ENABLE_FRINGEPLOT` the user measures the
// thickness at points picked on the IPW (a label at each); with it, a list
// of containment-curves rows whose last row is the working row, and Add keeps
// its curves as a named entry. The colour legend switches between sharp and
// blended colours. Opened without fringe-plot options, the dialog is empty.
#pragma once

#include <string>
#include <vector>

#include "CamUI_IpwAnalysis_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class IpwAnalysisBuilder;
class IpwContainmentCurvesBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::Cam {
class IpwFringePlot;
}

namespace Velkor::CamUI {

class IpwContainmentCurves;

class IpwAnalysis : public Velkor::UICOMP {
    CAMUI_CLASS(IpwAnalysis)
public:
    // Deletes every focus label and handle and empties both arrays.
    virtual void ClearFocusLabels();
    // The label and handle of one measured point, at `index` (the length appends).
    virtual void AddFocusLabel(const char* text, const double point[3], int index);

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    void focus_notify(Velkor::OM::Object* child, bool gained) override;
    const char* ask_help_context() override;

    Velkor::CamBuilder::IpwAnalysisBuilder* AnalysisBuilder() const;
    bool IsPreviewMode() const { return m_previewMode; }

private:
    Velkor::Cam::IpwFringePlot* FringePlot() const;
    // The list's selected row, else its seed.
    IpwContainmentCurves* CurrentRow();
    std::vector<IpwContainmentCurves*> Rows();
    IpwContainmentCurves* CreateRow(Velkor::CamBuilder::IpwContainmentCurvesBuilder* builder);
    void PointPicked();
    Velkor::OM::UpdateResult ListUpdated(IpwContainmentCurves* current);
    Velkor::UICOMP* AddEntry(std::vector<std::string>* texts);
    int DeleteRow(Velkor::UICOMP* row);
    void Refreshed();
    static Velkor::UICOMP* CreateRowCallback(void* dialog, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* dialog, Velkor::UICOMP* row, int place);
    static void RefreshCallback(void* dialog);
};

// The point as the fringe plot displays it (unchanged without a transformation).
void TransformForDisplay(const Velkor::Cam::IpwFringePlot* plot, const double point[3], double shown[3]);
// "Distance: VALUE" as the label of a measured point shows it.
std::string DistanceLabel(double thickness);

} // namespace Velkor::CamUI
