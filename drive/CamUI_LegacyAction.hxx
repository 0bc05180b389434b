// What the drive-method panels share to act on the surface-contour
// operation's legacy data: the operation and its drive-method object, the
// dialog that holds a panel, and the frame of an action that runs the host's
// own sub-dialogs or drive-method operations on the operation.
#pragma once

#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"

namespace Velkor {
class DPM;
class PARAM;
class SCOPR;
class UICOMP;
namespace CamBuilder {
class SurfaceContourBuilder;
}
} // namespace Velkor

struct UI_PARAM_s;

namespace Velkor::CamUI {

class Cstd;

// The parameter object as a surface-contour operation, or null.
Velkor::SCOPR* SurfaceContourOperation(Velkor::PARAM* param);
// The drive-method object of a surface-contour operation, or null.
Velkor::DPM* DriveMethodObject(Velkor::PARAM* param);
// The customisable dialog that holds `panel`, or null.
Cstd* OwningDialog(const Velkor::UICOMP* panel);
// The host's legacy UI object of the operation, made without a pool.
UI_PARAM_s* LegacyUiObject(Velkor::PARAM* param);

// An action on the operation's legacy data. It commits the operation
// builder with validation skipped, so that the operation holds what the
// builder has pending when the host's own dialogs read it. Validation on
// commit goes back to what it was when the action ends, also when the host
// raises on the way: a later OK or Apply validates the builder again.
class LegacyAction {
public:
    explicit LegacyAction(Velkor::CamBuilder::SurfaceContourBuilder* operation);
    LegacyAction(const LegacyAction&) = delete;
    LegacyAction& operator=(const LegacyAction&) = delete;

    // The operation builder takes up what the host's dialogs wrote.
    void Reload();
    // Validation on commit as it was before the action (once; the end of
    // the action does it otherwise).
    void RestoreValidation();

private:
    Velkor::CamBuilder::SurfaceContourBuilder* m_operation;
    ValidationSkipped m_skipped;
};

// "Corners" of a drive-method panel: the host's corner-control menu on the
// operation, as a legacy action; the dialog that holds `panel` is rebuilt.
void RunCornerControlMenu(const Velkor::UICOMP* panel, Velkor::CamBuilder::SurfaceContourBuilder* operation,
                          Velkor::PARAM* param);
// Runs a legacy action whose host errors go on to the dialog, except one
// without a code, which ends the action quietly.
template <class Action>
void DropUncodedHostError(Action action)
{
    try {
        action();
    } catch (const Velkor::Error::Exception& error) {
        if (error.askCode() != 0)
            throw;
    }
}

} // namespace Velkor::CamUI
