// The initialisation step of dialogs that add no widgets of their own.
#pragma once

namespace Velkor::CamUI {

class Cstd;

// Logs the dialog for undo, unless its object-model flags say the object
// is not to be logged (bit 0x4), then marks it initialized.
void MarkInitialized(Cstd& dialog);

} // namespace Velkor::CamUI
