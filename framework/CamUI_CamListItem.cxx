/*
 * Gives list rows a default selection check that ignores its arguments and accepts.
 */
#include "framework/CamUI_CamListItem.hxx"

namespace Velkor::CamUI {

bool CamListItem::IsSelectionValid(Velkor::OM::tag_t, int, bool) { return true; }

} // namespace Velkor::CamUI
