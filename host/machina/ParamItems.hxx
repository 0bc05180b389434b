// The dialog items a parameter object offers, and what it is told of them.
#pragma once

namespace Velkor {
class PARAM;
}

// Whether the object's dialog offers item `item` (its start events item, say).
bool PARAM_ask_item_present(Velkor::PARAM* param, int item);
// Tells the object the state of one of its items (3: the user changed it).
void PARAM_set_item_status(Velkor::PARAM* param, int status, int item);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: every item is present unless set otherwise, until the next reset.
void set_item_present(Velkor::PARAM* param, int item, bool present);
// The status last given for the item (0: none).
int item_status(Velkor::PARAM* param, int item);
#endif
} // namespace machina
