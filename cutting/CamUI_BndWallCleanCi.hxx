// "Wall Cleanup" of the boundary patterns, on the operation's builder.
#pragma once

#include "CamUI_BndWallCleanCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class BndWallCleanCi : public CamCiBaseComp {
    CAMUI_CLASS(BndWallCleanCi)
public:
    void InitCreate(Velkor::CamBuilder::ParamBuilder* builder);
    Velkor::UICOMP_enum* GetWallCleanupComp() const { return m_bndWallClean; }
    // The chosen cleanup (0 to 3), -1 without the enum.
    int AskWallCleanup() const;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
