/*
 * Presents the thickness field as a single dialog item; the count and the filling must stay in
 * agreement.
 */
#include "tools/CamUI_Thickness.hxx"

#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"

namespace Velkor::CamUI {

int Thickness::ask_num_dialog_items() { return OneDialogItem(); }

void Thickness::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_tlThickness); }

} // namespace Velkor::CamUI
