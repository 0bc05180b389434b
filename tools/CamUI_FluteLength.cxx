#include "tools/CamUI_FluteLength.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/ToolBuilders.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

void FluteLength::InitCreate(Velkor::CamBuilder::MillingToolBuilder* builder, Velkor::CamBuilder::InheritableDoubleBuilder* inheritable)
{
    if (!builder)
        return;
    set_m_tlFluteLN(InheritableDoubleFactory::Create(const_cast<char*>(nat110("(FL) Flute Length")), inheritable));
    if (m_tlFluteLN)
        m_tlFluteLN->set_parent_builder(builder, "tl_flute_ln_builder");
    post_init();
}

void FluteLength::SetValue(double value)
{
    if (m_tlFluteLN)
        m_tlFluteLN->SetValue(value);
}

Velkor::OM::UpdateResult FluteLength::update() { return UpdateOnFirstWidget(m_tlFluteLN); }

int FluteLength::ask_num_dialog_items() { return OneDialogItem(); }

void FluteLength::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_tlFluteLN); }

} // namespace Velkor::CamUI
