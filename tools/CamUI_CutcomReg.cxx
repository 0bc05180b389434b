/*
 * Makes one integer field on the builder it is given and presents it as a single dialog item, with
 * update driven by that field.
 */
#include "tools/CamUI_CutcomReg.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/ToolBuilders.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableInt.hxx"

namespace Velkor::CamUI {

void CutcomReg::InitCreate(Velkor::CamBuilder::InheritableIntBuilder* builder)
{
    if (!builder)
        return;
    set_m_tlCutcomReg(InheritableIntFactory::Create(const_cast<char*>("Cutcom Register"), builder));
    // Only a field that was made is bound to its property; post_init runs either way.
    if (m_tlCutcomReg)
        m_tlCutcomReg->set_parent_builder(builder, "tl_cutcom_reg");
    post_init();
}

Velkor::OM::UpdateResult CutcomReg::update() { return UpdateOnFirstWidget(m_tlCutcomReg); }

int CutcomReg::ask_num_dialog_items() { return OneDialogItem(); }

void CutcomReg::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_tlCutcomReg); }

} // namespace Velkor::CamUI
