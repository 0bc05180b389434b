// The boundary cut direction of the planar operations ("Cut Direction", with
// "##09Mixed"). A change is journalled and the operation dialog refreshes
// its cut order.
#pragma once

#include "cutting/CamUI_BndCutDirCi.hxx"

namespace Velkor::CamUI {

class PmopBndCutDirCi : public BndCutDirCi {
    CAMUI_CLASS(PmopBndCutDirCi)
public:
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::CutDirectionBuilder* builder);
    void CiInit() override;
    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
