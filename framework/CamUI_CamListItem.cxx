#include "framework/CamUI_CamListItem.hxx"

namespace Velkor::CamUI {

bool CamListItem::IsSelectionValid() { return true; }

} // namespace Velkor::CamUI
