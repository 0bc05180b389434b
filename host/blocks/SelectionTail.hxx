// The most recent pick of a selection block.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class UICOMP_selection;
}

// The tag of the object last put into the selection's list; 0 for an empty
// list or no selection.
Velkor::OM::tag_t SEL_find_tail_of_list(Velkor::UICOMP_selection* selection);
