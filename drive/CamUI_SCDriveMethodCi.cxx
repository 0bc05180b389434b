#include "drive/CamUI_SCDriveMethodCi.hxx"

#include "framework/CamUI_ClassChecks.hxx"
#include "operations/CamUI_SurfaceContour.hxx"

namespace Velkor::CamUI {

void SCDriveMethodCi::SetCompSensitivity() {}

// A panel placed in a dialog of another class refreshes nothing.
void SCDriveMethodCi::UpdateDialog()
{
    Velkor::UICOMP* parent = ask_parent();
    if (IsA(parent, Velkor::CamUI::SurfaceContourClassId))
        static_cast<SurfaceContour*>(parent)->UpdateDialog();
}

} // namespace Velkor::CamUI
