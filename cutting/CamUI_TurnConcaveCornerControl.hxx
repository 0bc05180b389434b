// The concave corner control of a turning profile: extend or round, and for
// round corners the radius, the tool's radius or an increment to it.
#pragma once

#include "CamUI_TurnConcaveCornerControl_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnConcaveCornerControl : public CamCiBaseComp {
    CAMUI_CLASS(TurnConcaveCornerControl)
public:
    static constexpr int RoundCorner = 1;
    static constexpr int SpecifyRadius = 0;
    static constexpr int ToolRadius = 1;
    static constexpr int AddToToolRadius = 2;

    // Shows the radius option and the radius for round corners.
    virtual void SetCompSensitivity();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetTypeComp() const { return m_concaveCornerControlType; }
    Velkor::UICOMP_enum* GetRadiusOptionComp() const { return m_concaveCornerControlRadiusOption; }
    Velkor::UICOMP_double* GetRadiusComp() const { return m_concaveCornerControlRadius; }
};

} // namespace Velkor::CamUI
