// Geometry groups that trees of a part's groups show without a row of
// their own: the group's members then take its place under its parent.
#pragma once

#include "kernos/OM.hxx"

bool NCGEOM_ask_omit_node(Velkor::OM::tag_t group);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: whether a group goes without its row (no group does until set).
void set_omit_node(Velkor::OM::tag_t group, bool omit);
#endif
} // namespace machina
