// The base of the drive-method panels of the surface-contour dialog: a panel
// bound to one drive-method builder, which shows and hides its widgets from
// the builder's state and, after a change that reaches other items, has the
// surface-contour dialog refresh every item.
#pragma once

#include "CamUI_SCDriveMethod_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class SCDriveMethodCi : public CamCiBaseComp {
    CAMUI_CLASS(SCDriveMethodCi)
public:
    // Shows and hides the panel's widgets from its builder; the dialog
    // calls it at every refresh of the panel's item. Nothing here.
    virtual void SetCompSensitivity();
    // Under a surface-contour dialog: that dialog refreshes every item.
    virtual void UpdateDialog();
};

} // namespace Velkor::CamUI
