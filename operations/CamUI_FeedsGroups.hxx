// What the feeds dialogs build their groups from alike: which feeds an
// operation type has, and a group of members made in one go.
#pragma once

#include <initializer_list>
#include <vector>

struct MT_item_s;

namespace Velkor {
class PARAM;
class UICOMP;
class UICOMP_group;
}

namespace Velkor::CamUI {

// Whether the type of the parameter object has the feed of a parameter
// index; a parameter without a feed index always has its field.
bool IsFeedActiveFor(Velkor::PARAM* param, int paramIndex);

// Sub-groups start collapsed, so that a dialog opens on its main values.
Velkor::UICOMP_group* NewFeedsGroup(const char* title, std::vector<Velkor::UICOMP*>& members, bool collapsed);

// One dialog item per group that exists, in the order given.
void PlaceFeedsGroups(MT_item_s* items, std::initializer_list<Velkor::UICOMP*> groups);

} // namespace Velkor::CamUI
