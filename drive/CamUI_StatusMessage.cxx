/*
 * Forwards a status code to the status line of the UI framework object.
 */
#include "drive/CamUI_StatusMessage.hxx"

#include "frameset/StatusLine.hxx"
#include "frameset/Uifw.hxx"

namespace Velkor::CamUI {

void ClearStatusMessage(int code) { UIFW_set_status_message(UIFW_ask_uifw(), code, ""); }

} // namespace Velkor::CamUI
