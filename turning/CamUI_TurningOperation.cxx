#include "turning/CamUI_TurningOperation.hxx"

namespace Velkor::CamUI {

void TurningOperation::SetDialogSensitivity()
{
    Operation::SetDialogSensitivity();
    for (int i = 0; i < ItemCount(); ++i)
        SetItemSensitivity(ItemCode(i));
}

} // namespace Velkor::CamUI
