// The host's refresh of a selection block after its change: it takes the
// objects the gesture picked into the block's list (`mode` is the host's).
#pragma once

namespace Velkor {
class UICOMP_selection;
}

void SEL_update_selection(Velkor::UICOMP_selection* selection, int mode);
