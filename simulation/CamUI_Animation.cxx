#include "simulation/CamUI_Animation.hxx"

#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void Animation::InitCreate(int speedType, int compFlags, int vcrFlags, Velkor::OM::MethodicObject* proc)
{
    set_m_speedType(speedType);
    set_m_compFlags(compFlags);
    set_m_vcrFlags(vcrFlags);
    set_m_animationProc(proc);
    set_m_animationGroup(Velkor::UICOMP_groupFactory::Create("", 0, nullptr));
    init(nullptr);
    post_init();
}

int Animation::ask_num_dialog_items() { return OneDialogItem(); }

void Animation::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_animationGroup); }

} // namespace Velkor::CamUI
