/*
 * Wraps a single flute length field as a block of its own: InitCreate makes the field and ties it
 * to the builder, and the other methods pass that one widget to shared helpers.
 */
#include "tools/CamUI_FluteLength.hxx"

#include "artisan/ToolBuilders.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/System.hxx"
#include "tools/CamUI_ToolFieldBodies.hxx"

namespace Velkor::CamUI {

void FluteLength::InitCreate(Velkor::CamBuilder::MillingToolBuilder* builder, Velkor::CamBuilder::InheritableDoubleBuilder* inheritable)
{
    InitBoundToolDouble(this, &FluteLength::set_m_tlFluteLN, nat110("(FL) Flute Length"), builder, inheritable, "tl_flute_ln_builder");
}

// Without a field the value is dropped, not kept for later.
void FluteLength::SetValue(double value)
{
    if (m_tlFluteLN)
        m_tlFluteLN->SetValue(value);
}

Velkor::OM::UpdateResult FluteLength::update() { return UpdateOnFirstWidget(m_tlFluteLN); }

int FluteLength::ask_num_dialog_items() { return OneDialogItem(); }

void FluteLength::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_tlFluteLN); }

} // namespace Velkor::CamUI
