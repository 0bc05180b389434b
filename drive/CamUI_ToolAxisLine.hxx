// The line the tool axis of "Away from Line" and "Toward Line" passes
// through: a vector and a point on it, on the variable tool axis.
#pragma once

#include "CamUI_ToolAxisLine_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ToolAxisLine : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxisLine)
public:
    Velkor::UICOMP_vector* GetVector() const { return m_focalDirection; }
    Velkor::UICOMP_point* GetPoint() const { return m_focalPoint; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }

    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
