// Pieces the feeds dialogs lay out alike: which feeds an operation type
// has, a group of members made in one go, the unit commands and the rapid
// feed.
#pragma once

#include <initializer_list>
#include <vector>

struct MT_item_s;

namespace Velkor {
class PARAM;
class UICOMP;
class UICOMP_enum;
class UICOMP_group;
}

namespace Velkor::CamBuilder {
class InheritableFeedBuilder;
class InheritableFeedModeBuilder;
class InheritableExtendFeed;
}

namespace Velkor::CamUI {

// Whether the type of the parameter object has the feed of a parameter
// index; a parameter without a feed index always has its field.
bool IsFeedActiveFor(Velkor::PARAM* param, int paramIndex);

bool FeedsIsMetricPart();

// Sub-groups start collapsed, so that a dialog opens on its main values.
Velkor::UICOMP_group* NewFeedsGroup(const char* title, std::vector<Velkor::UICOMP*>& members, bool collapsed);

// One dialog item per group that exists, in the order given.
void PlaceFeedsGroups(MT_item_s* items, std::initializer_list<Velkor::UICOMP*> groups);

Velkor::UICOMP_enum* NewFeedsEnum(const char* label, int count, const char* const* choices, int value);
// "Set Non Cut Units", its "Update", "Set Cut Units", its "Update", from the
// five unit titles: the non-cut choice starts at the rapid feed's unit below
// "Rapid" (else per minute), the cut choice at the cut feed's.
std::vector<Velkor::UICOMP*> NewFeedsUnitCommands(const char* const* units, Velkor::CamBuilder::InheritableFeedBuilder* rapid,
                                                  Velkor::CamBuilder::InheritableFeedBuilder* cut);
// The unit each command shows for what the feeds hold: the rapid feed's below
// "Rapid" (else per minute), the cut feed's (else per minute).
int HeldNonCutUnit(const Velkor::CamBuilder::InheritableFeedBuilder* rapid);
int HeldCutUnit(const Velkor::CamBuilder::InheritableFeedBuilder* cut);
// "Output" and "Rapid Feed", the feed shown while the output is not 0.
std::vector<Velkor::UICOMP*> NewFeedsRapidMembers(Velkor::CamBuilder::InheritableFeedModeBuilder* output,
                                                  Velkor::CamBuilder::InheritableExtendFeed* rapid);

} // namespace Velkor::CamUI
