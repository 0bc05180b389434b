// Small operations that many components install unchanged.
#pragma once

struct MT_item_s;

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamUI {

// Component type of every component that fills a dialog item.
constexpr const char* ComponentTypeGuid = "{5194F025-6225-4b13-B20B-6BA5046E3438}";

// ask_num_dialog_items of a component that contributes exactly one item.
int OneDialogItem();
// ask_dialog_items of a component shown by its one group or widget.
void FillSingleChildItem(MT_item_s* item, Velkor::UICOMP* child);

} // namespace Velkor::CamUI
