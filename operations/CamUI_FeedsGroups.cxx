#include "operations/CamUI_FeedsGroups.hxx"

#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "machina/FeedsTable.hxx"

namespace Velkor::CamUI {

bool IsFeedActiveFor(Velkor::PARAM* param, int paramIndex)
{
    const int feedIndex = PARAM_ask_feed_index_of_param_index(paramIndex);
    return feedIndex < 0 || PARAM_is_feed_index_active(OPR_ask_type(param), feedIndex);
}

Velkor::UICOMP_group* NewFeedsGroup(const char* title, std::vector<Velkor::UICOMP*>& members, bool collapsed)
{
    Velkor::UICOMP_group* group =
        Velkor::UICOMP_groupFactory::Create(title, static_cast<int>(members.size()), members.data());
    if (collapsed)
        group->set_expanded(false);
    return group;
}

void PlaceFeedsGroups(MT_item_s* items, std::initializer_list<Velkor::UICOMP*> groups)
{
    std::vector<Velkor::UICOMP*> existing;
    for (Velkor::UICOMP* group : groups)
        if (group)
            existing.push_back(group);
    FillChildItems(items, existing.data(), static_cast<int>(existing.size()));
}

} // namespace Velkor::CamUI
