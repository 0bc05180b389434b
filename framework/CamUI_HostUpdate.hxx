// The host's pending update of the part (objects logged for deletion, the
// display), run where a dialog hands objects back or changes what is shown.
#pragma once

#include "framework/CamUI_Journalled.hxx"
#include "register/Undo.hxx"

namespace Velkor::CamUI {

// An update the host refuses is shown to the user once, on the dialog
// `component` sits in; what it left pending goes with the host's next
// update. Answers whether it ran.
inline bool UpdateHostModel(const Velkor::UICOMP* component)
{
    return AcceptedOrReported(component, UPDATE_do_update());
}

} // namespace Velkor::CamUI
