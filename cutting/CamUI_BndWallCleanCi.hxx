// "Wall Cleanup" of the boundary patterns: "Automatic" only for planar
// milling parameter objects. Not bound: the panel reads the milling
// operation builder's status and writes the user's choice through its setter.
#pragma once

#include "CamUI_BndWallCleanCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class BndWallCleanCi : public CamCiBaseComp {
    CAMUI_CLASS(BndWallCleanCi)
public:
    // With a builder: keep it, init on its parameter object, post_init.
    void InitCreate(Velkor::CamBuilder::ParamBuilder* builder);
    Velkor::UICOMP_enum* GetWallCleanupComp() const { return m_bndWallClean; }
    // The chosen cleanup (0 to 3), -1 without the enum.
    int AskWallCleanup() const;
    // Nothing depends on other values.
    virtual void SetCompSensitivity();
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
