// Multiple side passes (on the walls) and multiple depths (on the floor),
// each with a stock offset and a step given as an increment or a number of
// passes, and the order of the two, on a multiple-passes builder of planar
// milling or of the contour-profile drive. The contour-profile builder adds
// "Use Auxiliary Floor", which two linking flags of the drive may tie to
// "Multiple Depths".
#pragma once

#include "CamUI_MultiplePasses_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamBuilder {
class DmCmMultiplePassesCiBuilder;
}

namespace Velkor::CamUI {

// The step methods of both kinds of passes.
enum MultiplePassesStep : int { StepByIncrement = 0, StepByPasses = 1 };
// The order: 0 side passes first, 1 depth first.
enum MultiplePassesOrder : int { SidePassesFirst = 0, DepthFirst = 1 };

class MultiplePasses : public CamCiBaseComp {
    CAMUI_CLASS(MultiplePasses)
public:
    // Keeps the builder (a null one too) and creates the widgets on it.
    void InitCreate(Velkor::CamBuilder::MultiplePassesBaseBuilder* builder);

    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetSidePassesComp() const { return m_doSidePasses; }
    Velkor::UICOMP_enum* GetSideStepMethodComp() const { return m_sideStepMethod; }
    InheritableDouble* GetTotalThickness() const { return m_totalThickness; }
    InheritableDouble* GetSideIncrement() const { return m_sideIncrement; }
    InheritableInt* GetNumSidePasses() const { return m_numSidePasses; }
    Velkor::UICOMP_group* GetSidePassesGroup() const { return m_sidePassesGroup; }
    Velkor::UICOMP_toggle* GetDepthPassesComp() const { return m_doDepthPasses; }
    Velkor::UICOMP_toggle* GetAuxiliaryFloorComp() const { return m_floorAuxiliary; }
    InheritableDouble* GetTotalDepth() const { return m_totalDepth; }
    Velkor::UICOMP_enum* GetDepthStepMethodComp() const { return m_depthStepMethod; }
    InheritableDouble* GetDepthIncrement() const { return m_depthIncrement; }
    InheritableInt* GetNumDepthPasses() const { return m_numDepthPasses; }
    Velkor::UICOMP_group* GetDepthPassesGroup() const { return m_depthPassesGroup; }
    Velkor::UICOMP_enum* GetOrderComp() const { return m_order; }
    Velkor::UICOMP_group* GetOrderGroup() const { return m_orderGroup; }

private:
    Velkor::CamBuilder::MultiplePassesBaseBuilder* Builder() const;
    // The contour-profile builder when its auxiliary floor follows the multiple depths, else null.
    Velkor::CamBuilder::DmCmMultiplePassesCiBuilder* LinkedFloorBuilder() const;
    void CreateSidePasses(Velkor::CamBuilder::MultiplePassesBaseBuilder* builder);
    void CreateDepthPasses(Velkor::CamBuilder::MultiplePassesBaseBuilder* builder);
    void ShowStepFields(bool passesOn, int stepMethod, Velkor::UICOMP* increment, Velkor::UICOMP* passes);
    void SetOrder(int order);
    const char* PictureOf(const Velkor::OM::Object* child) const;
};

} // namespace Velkor::CamUI
