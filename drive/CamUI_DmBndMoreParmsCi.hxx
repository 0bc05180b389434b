// The button "More Drive Parameters" of the boundary drive: it runs the
// host's sub-dialog of region connection, boundary approximation, island
// cleanup, wall cleanup and finish pass on the operation and rebuilds the
// dialog.
#pragma once

#include "CamUI_DmBndMoreParmsCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmBndMoreParmsCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmBndMoreParmsCi)
public:
    void InitCreate(Velkor::CamBuilder::DmBndBuilder* builder);

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_button* GetButton() const { return m_bndMoreParam; }
};

} // namespace Velkor::CamUI
