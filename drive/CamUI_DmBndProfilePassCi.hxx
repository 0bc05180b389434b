// "Finish Pass" and "Finish Stock" of the boundary drive, bound to the
// boundary builder; not offered for the profile patterns (5, 6).
#pragma once

#include "CamUI_DmBndProfilePassCi_SchemaRegistrant.hxx"
#include "cutting/CamUI_BndProfilePassCi.hxx"

namespace Velkor::CamUI {

class DmBndProfilePassCi : public BndProfilePassCi {
    CAMUI_CLASS(DmBndProfilePassCi)
public:
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    void SetCompSensitivity() override;

    Velkor::UICOMP_group* GetGroupComp() const { return m_bndProfilePassGrp; }
};

} // namespace Velkor::CamUI
