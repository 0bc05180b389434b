#include "geometry/CamUI_HoleGeometryCi.hxx"

#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

void HoleGeometryCi::InitCreate(Velkor::PARAM* param)
{
    set_m_paramObject(param);
    set_m_holeGroup(Velkor::UICOMP_groupFactory::Create("", 0, nullptr));
    init(param);
    post_init();
}

void HoleGeometryCi::RefreshRows() { set_m_refreshCount(m_refreshCount + 1); }

int HoleGeometryCi::ask_num_dialog_items() { return OneDialogItem(); }

void HoleGeometryCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_holeGroup); }

} // namespace Velkor::CamUI
