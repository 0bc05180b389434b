// The boundary cut direction ("Cut Direction": climb, conventional, follow or
// reverse boundary, mixed) on the cut parameters' cut-direction builder. A
// change is journalled and the operation dialog refreshes its cut order.
#pragma once

#include "CamUI_BoundaryPanels_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class Cstd;

class BndCutDirCi : public CamCiBaseComp {
    CAMUI_CLASS(BndCutDirCi)
public:
    static constexpr int Mixed = 4;

    // The operation dialog that refreshes its items after a change.
    void SetParamObject(Cstd* parent);
    Velkor::UICOMP_enum* GetCutDirectionComp() const { return m_bndCutDir; }
    // The chosen direction, -1 without the enum.
    int AskCutDirection() const;

    Velkor::OM::UpdateResult update() override;
};

} // namespace Velkor::CamUI
