// The relief cuts of rough turning; only the fields the mode uses are shown.
#pragma once

#include "CamUI_ReliefCut_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT ReliefCut : public CamCiBaseComp {
    CAMUI_CLASS(ReliefCut)
public:
    // Shows the number, depth and distance the builder's mode uses.
    virtual void SetCompSensitivity();
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetModeComp() const { return m_reliefCutMode; }
    Velkor::UICOMP_integer* GetNumberComp() const { return m_reliefCutNumber; }
    Velkor::UICOMP_group* GetDepthGroup() const { return m_reliefCutDepthGroup; }
    Velkor::UICOMP_double* GetDepthComp() const { return m_reliefCutDepth; }
    Velkor::UICOMP_enum* GetDepthUnitComp() const { return m_reliefCutDepthUnit; }
    Velkor::UICOMP_group* GetDistanceGroup() const { return m_reliefCutDistanceGroup; }
    Velkor::UICOMP_double* GetDistanceComp() const { return m_reliefCutDistance; }
    Velkor::UICOMP_enum* GetDistanceUnitComp() const { return m_reliefCutDistanceUnit; }
};

} // namespace Velkor::CamUI
