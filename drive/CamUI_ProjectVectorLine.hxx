// "Away from Line" and "Toward Line": the dialog the projection vector panel
// opens by class name on its builder to edit the line (a vector and a point
// on it). Its values reach the builder through the bindings.
#pragma once

#include "CamUI_ProjectVectorLine_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ProjectVectorLine : public CamCiBaseComp {
    CAMUI_CLASS(ProjectVectorLine)
public:
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_vector* GetDirectionComp() const { return m_focalDirection; }
    Velkor::UICOMP_point* GetPointComp() const { return m_focalPoint; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
};

} // namespace Velkor::CamUI
