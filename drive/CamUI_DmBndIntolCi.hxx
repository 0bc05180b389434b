// "Boundary Intol": the inside member of the boundary drive's tolerances,
// written through the builder's journalled interface when it changes by
// more than the length tolerance.
#pragma once

#include "CamUI_DmBndIntolCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmBndIntolCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmBndIntolCi)
public:
    // On a builder that holds a parameter object: keep it, init on the parameter object, post_init.
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_double* GetToleranceComp() const { return m_boundaryIntol; }
};

} // namespace Velkor::CamUI
