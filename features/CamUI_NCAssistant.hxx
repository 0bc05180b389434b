// "NC Assistant": the user picks faces of the part and has them analysed for
// machining (levels, corners, blends or draft) against a reference vector or
// plane, within limits and tolerances; the host colours the faces by the
// result and lists it. The dialog edits an NC assistant builder, handed in
// by the host or made through "CAM.CAMSetup"; the analysis and the listing
// are journalled operations of "CAM.NCAssistantBuilder".
#pragma once

#include <vector>

#include "CamUI_NCAssistant_SchemaRegistrant.hxx"
#include "blocks/Plane.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamBuilder {
class NCAssistantBuilder;
}

namespace Velkor::CamUI {

class NCAssistant : public Velkor::UICOMP {
    CAMUI_CLASS(NCAssistant)
public:
    enum AnalysisType : int { Levels = 0, Corners = 1, Blends = 2, Draft = 3 };

    // The tags of the work part's solid bodies that are not blanked, appended.
    virtual void AskVisibleBodies(std::vector<Velkor::OM::tag_t>& bodies);
    // The faces of one body replace `*faces` (freed, then allocated anew)
    // and `*count`; a body the modeller does not know changes nothing.
    virtual void AskBodyFaces(Velkor::OM::tag_t body, int* count, Velkor::OM::tag_t** faces);
    // Makes the dialog's own builder for the current setup; false without one.
    virtual bool CreateAssistantBuilder();
    // Shows the inputs the analysis type uses.
    virtual void UpdateTypeVisibility();

    void set_default_configuration() override;
    void set_data_from_customer_default() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    bool okay() override;
    int on_apply() override;
    int on_okay() override;
    void on_cancel() override;
    Velkor::UICOMP* ask_default_focus() override;

    // Whether the next configured dialog preselects the faces of a single visible body.
    static bool PreselectsNextTime();

    Velkor::UICOMP_selection* FaceSelection() const { return m_facesToAnalyze; }
    Velkor::UICOMP_enum* AnalysisTypeField() const { return m_analysisType; }
    Velkor::UICOMP_group* VectorGroup() const { return m_groupVector; }
    Velkor::UICOMP_vector* ReferenceVector() const { return m_referenceVector; }
    Velkor::UICOMP_group* PlaneGroup() const { return m_groupPlane; }
    Velkor::UICOMP_plane* ReferencePlane() const { return m_referencePlane; }
    Velkor::UICOMP_toggle* SaveFaceColorsToggle() const { return m_saveFaceColorsOnExit; }
    Velkor::UICOMP_button* InformationButton() const { return m_information; }
    Velkor::UICOMP_button* AnalyzeButton() const { return m_analyzeGeometry; }
    bool SkipsNextAnalysis() const { return m_neednotDoAnalyzeGeometry; }
    // The limit or tolerance field of a builder property ("minimum_level",
    // "radius_tolerance", ...); null for another name.
    Velkor::UICOMP_double* LimitField(const char* property) const;

private:
    Velkor::CamBuilder::NCAssistantBuilder* Builder() const;
    void FillGroups();
    void ConfigureFaceSelection();
    void ConfigureTitles(Velkor::CamBuilder::NCAssistantBuilder* builder);
    void PreselectSingleBody();
    void FocusReferenceInput();
    void ClearReferenceDisplay(Velkor::OM::tag_t plane);
};

} // namespace Velkor::CamUI
