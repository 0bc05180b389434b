// The boundary cut direction of the planar operations ("Cut Direction"):
// "Follow Boundary" and "Reverse Boundary" for planar milling, "##09Mixed"
// for Z-level and profile operations. A change is journalled and the
// operation dialog refreshes its cut order; a change the builder refuses is
// reported and the choice goes back to the builder's.
#pragma once

#include "cutting/CamUI_BndCutDirCi.hxx"

namespace Velkor::CamUI {

class PmopBndCutDirCi : public BndCutDirCi {
    CAMUI_CLASS(PmopBndCutDirCi)
public:
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::BndCutDirCiBuilder* builder);
    void CiInit() override;
    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
};

} // namespace Velkor::CamUI
