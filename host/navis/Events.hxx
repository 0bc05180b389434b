// The host's "copy events from another object" dialog.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class PARAM;
}

// Lets the user copy the start (which 1), end (2) or other (3) events of
// another object onto `param`; `events` and `status` take the result. The
// new tag and status come from the script ("UI_retrieve_udes events" and
// "UI_retrieve_udes status"); by default nothing changes. Answers 0.
[[nodiscard]] int UI_retrieve_udes(Velkor::PARAM* param, int typeCode, int which, Velkor::OM::tag_t* events, int* status);
