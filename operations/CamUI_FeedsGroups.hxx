// Pieces the feeds dialogs of milling and turning lay out alike: the unit
// commands and the rapid feed.
#pragma once

#include <vector>

namespace Velkor {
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

bool FeedsIsMetricPart();
Velkor::UICOMP_group* NewFeedsGroup(const char* title, std::vector<Velkor::UICOMP*>& members, bool collapsed);
Velkor::UICOMP_enum* NewFeedsEnum(const char* label, int count, const char* const* choices, int value);
// "Set Non Cut Units", its "Update", "Set Cut Units", its "Update", from the
// five unit titles: the non-cut choice starts at the rapid feed's unit below
// "Rapid" (else per minute), the cut choice at the cut feed's.
std::vector<Velkor::UICOMP*> NewFeedsUnitCommands(const char* const* units, Velkor::CamBuilder::InheritableFeedBuilder* rapid,
                                                  Velkor::CamBuilder::InheritableFeedBuilder* cut);
// "Output" and "Rapid Feed", the feed shown while the output is not 0.
std::vector<Velkor::UICOMP*> NewFeedsRapidMembers(Velkor::CamBuilder::InheritableFeedModeBuilder* output,
                                                  Velkor::CamBuilder::InheritableExtendFeed* rapid);

} // namespace Velkor::CamUI
