/*
 * Sets up a two-entry pop-up in which entry number and value agree, 0 for user defined and 1 for
 * geometry, and lets an entry be shown without going through SetSelection.
 */
#include "framework/CamUI_PositionLock.hxx"

namespace Velkor::CamUI {

namespace {
constexpr const char* LockChoices[] = {"&User Defined", "&From Geometry"};
constexpr const char* LockPictures[] = {"unlock_green", "lock_green"};
constexpr int LockValues[] = {0, 1};
} // namespace

void PositionLock::implement_init(Velkor::OM::MethodicObject*) { InitChoices(); }

void PositionLock::InitChoices()
{
    set_title("");
    // Texts, pictures and values are matched by position, so the three arrays must keep one order.
    SetChoices(2, LockChoices);
    SetIcons(2, LockPictures);
    SetTypes(2, LockValues);
}

void PositionLock::SetUncommittedSelection(int index)
{
    SetPixmap(index);
    SetTextTooltip(index);
    set_m_selection(index);
}

void PositionLock::SetPixmap(int index) { SetPixmapOfTwo(index); }

bool PositionLock::IsItemDefault(int index) { return IsOtherOfTwoDefault(index); }

std::string PositionLock::GetTextTooltip(int index)
{
    if (index == 0)
        return "User defined";
    if (index == 1)
        return "From Geometry ";
    return {};
}

} // namespace Velkor::CamUI
