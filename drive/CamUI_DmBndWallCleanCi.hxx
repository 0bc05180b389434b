// "Wall Cleanup" of the boundary drive: it shows and writes the operation
// builder's wall-cleanup status.
#pragma once

#include "CamUI_DmBndWallCleanCi_SchemaRegistrant.hxx"
#include "cutting/CamUI_BndWallCleanCi.hxx"

namespace Velkor::CamUI {

class DmBndWallCleanCi : public BndWallCleanCi {
    CAMUI_CLASS(DmBndWallCleanCi)
public:
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
