// The rough turning strategy: linear, ramping, contour or plunge cuts, each
// zig or zig-zag. Not bound: a change is written through "CAM.CutStrategy".
#pragma once

#include "CamUI_TurnRoughCutMethod_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnRoughCutMethod : public CamCiBaseComp {
    CAMUI_CLASS(TurnRoughCutMethod)
public:
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetStrategyComp() const { return m_cutStrategy; }
};

} // namespace Velkor::CamUI
