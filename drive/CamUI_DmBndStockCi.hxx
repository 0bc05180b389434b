// "Boundary Offset", bound to the boundary drive builder's offset.
#pragma once

#include "CamUI_DmBndStockCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmBndStockCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmBndStockCi)
public:
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    Velkor::UICOMP_double* GetStockComp() const { return m_boundaryStock; }
};

} // namespace Velkor::CamUI
