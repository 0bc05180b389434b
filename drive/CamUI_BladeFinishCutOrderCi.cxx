/*
 * Offers the cut order of the milling cut parameters as a list of two choices, bound to their
 * "cut_order" property, and hands that list to the dialog as its single item.
 */
#include "drive/CamUI_BladeFinishCutOrderCi.hxx"

#include "artisan/PlanarOperationBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void BladeFinishCutOrderCi::InitCreate(Velkor::CamBuilder::MillCutParameters* cut)
{
    InitCreateOnBuilderParam(this, cut);
}

void BladeFinishCutOrderCi::implement_init(Velkor::OM::MethodicObject*)
{
    auto* cut = static_cast<Velkor::CamBuilder::MillCutParameters*>(GetCompBuilder());
    if (!cut)
        return;
    // The held cut order is set as the list's value, so these labels must keep the order of its
    // numbers.
    const char* const orders[] = {"Level First", "Depth First"};
    set_m_cutOrder(Velkor::UICOMP_enumFactory::Create("Cut Order", 2, orders));
    m_cutOrder->set_value(cut->GetCutOrder());
    m_cutOrder->set_parent_builder(cut, "cut_order");
}

int BladeFinishCutOrderCi::ask_num_dialog_items() { return OneDialogItem(); }

void BladeFinishCutOrderCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_cutOrder); }

} // namespace Velkor::CamUI
