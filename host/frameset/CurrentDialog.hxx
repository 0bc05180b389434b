// The dialog the framework runs now: the one opened last of those still open.
#pragma once

namespace Velkor {
class UICOMP;
}

// Null when no dialog is open.
Velkor::UICOMP* UIFW_ask_current_dialog();
