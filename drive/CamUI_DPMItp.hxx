// "Streamline Drive Method": the flow and cross curves of a streamline drive
// (chosen by hand, or found automatically from the cut area), its cut
// direction, material side, start and end percentages of cut and step, tool
// position, cut pattern and stepover, with a preview of the drive grid. The
// surface-contour dialog opens it by class name on the operation; it asks
// "CAM.OperationCollection" for its streamline builder.
#pragma once

#include "CamUI_DPMItp_SchemaRegistrant.hxx"
#include "framework/CamUI_Param.hxx"

struct ITP_sgrid_s;

namespace Velkor {
class UICOMPJA_list;
}

namespace Velkor::CamBuilder {
class DPMItpBuilder;
}

namespace Velkor::CamUI {

class DPMItp : public Param {
    CAMUI_CLASS(DPMItp)
public:
    enum Item : int {
        SelectionMethodItem = 1,
        FlowCurvesItem = 3,
        CrossCurvesItem = 4,
        CutDirectionItem = 6,
        FlipMaterialItem = 9,
        PercentagesItem = 12,
        ToolPositionItem = 15,
        CutPatternItem = 16,
        StepoverItem = 17,
        PreviewItem = 19,
    };

    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int code) override;
    bool CreateBuilder() override;
    // Previews the drive grid while the dynamic preview is on.
    virtual void PreviewGrid();
    // Replaces the curves by those found in the cut area; 0 after an error message.
    virtual Velkor::OM::UpdateResult PassAutoFlowCross();

    void DisplayPreview() override;
    void DeletePreview() override;

    Velkor::OM::UpdateResult update() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    Velkor::UICOMP* ask_default_focus() override;
    void on_cancel() override;
    void set_data_from_customer_default() override;

    Velkor::CamBuilder::DPMItpBuilder* GetStreamlineBuilder() const;
    Velkor::UICOMP_enum* GetSelectionMethod() const { return m_selectFlowCrossMethod; }
    Velkor::UI::Comp::SectionList* GetFlowCurves() const { return m_flowCurves; }
    Velkor::UI::Comp::SectionList* GetCrossCurves() const { return m_crossCurves; }
    Velkor::UICOMP_enum* GetToolPosition() const { return m_toolPosition; }
    CutPattern* GetCutPattern() const { return m_cutType; }
    Stepover* GetStepover() const { return m_stepover; }
    Velkor::UICOMP_button* GetCutDirectionButton() const { return m_cutDirection; }
    Velkor::UICOMP_double* GetPercentage(int index) const { return m_extendTrim[index]; }
    Velkor::UICOMP_button* GetFlipButton() const { return m_flipMSide; }

private:
    LayerComponents StreamlineComponents(int code) const;
    Velkor::UI::Comp::SectionList* CreateCurveList(Velkor::UICOMPJA_list* sections, const char* title,
                                                   const char* prefix, const char* column);
    void PickCutDirection(Velkor::CamBuilder::DPMItpBuilder* builder);
    void FlipMaterial(Velkor::CamBuilder::DPMItpBuilder* builder);
    // The automatic selection's message for its status, false when it found curves.
    bool ReportAutomaticSelection(int status, bool asLines);
};

// Turns each surface of the drive grid over: side 1 and 2, 3 and 4 swap.
void FlipSurfaceSides(ITP_sgrid_s* grid);
// Draws the material side at the middle of the drive grid.
void ShowMaterialSide(ITP_sgrid_s* grid);

} // namespace Velkor::CamUI
