// "Boundary Outtol": the outside member of the boundary drive's tolerances,
// written as "Boundary Intol" writes the inside one.
#pragma once

#include "CamUI_DmBndOutolCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmBndOutolCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmBndOutolCi)
public:
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_double* GetToleranceComp() const { return m_boundaryOuttol; }
};

} // namespace Velkor::CamUI
