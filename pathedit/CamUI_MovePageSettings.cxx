/*
 * Builds the blocks and groups that move pages put in their dialogs, and converts angles between
 * the radians of a builder and the degrees of a field. Make wraps the rounding block in a group
 * through MakeGroup and then collapses it, while GroupOfItem lets a page's component callbacks
 * pick the right group for a dialog item.
 */
#include "pathedit/CamUI_MovePageSettings.hxx"

#include <vector>

#include "frameset/Widgets.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"

namespace Velkor::CamUI::MovePageSettings {

namespace {

// A builder angle of 1.5708 radians shows as about 90 degrees, and 90 typed goes back as about
// 1.5708.
constexpr double MovePageDegreesPerRadian = 57.29577951308235;
constexpr double MovePageRadiansPerDegree = 0.01745329251994328;

} // namespace

Settings Make(Velkor::CamBuilder::RoundPointBuilder* builder)
{
    Settings made;
    made.rounding = RoundPointFactory::Create(builder);
    Velkor::UICOMP* members[] = {made.rounding};
    made.group = MakeGroup("Settings", 1, members);
    made.group->set_expanded(false);
    return made;
}

Velkor::UICOMP_group* MakeGroup(const char* label, int count, Velkor::UICOMP* const* members)
{
    std::vector<Velkor::UICOMP*> present;
    // `count` is the length of the array, nulls included, so a page can pass a fixed list with
    // optional blocks.
    for (int i = 0; i < count; ++i)
        if (members[i])
            present.push_back(members[i]);
    return Velkor::UICOMP_groupFactory::Create(label, static_cast<int>(present.size()), present.data());
}

bool GroupOfItem(int itemCode, Velkor::UICOMP* definition, Velkor::UICOMP* settings, Velkor::UICOMP** group)
{
    // On false `*group` is left untouched, so read it only after true.
    if (itemCode != CustomizedMove::DefinitionGroupItem && itemCode != CustomizedMove::SettingsGroupItem)
        return false;
    *group = itemCode == CustomizedMove::DefinitionGroupItem ? definition : settings;
    return true;
}

double ToDegrees(double radians) { return radians * MovePageDegreesPerRadian; }

double ToRadians(double degrees) { return degrees * MovePageRadiansPerDegree; }

Velkor::UICOMP_double* MakeDegreesField(const char* label, double radians)
{
    return Velkor::UICOMP_doubleFactory::Create(label, ToDegrees(radians), 0);
}

} // namespace Velkor::CamUI::MovePageSettings
