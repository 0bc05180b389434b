#include "cutting/CamUI_ArcOutputTypeCi.hxx"

#include "artisan/OperationBuilder.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void ArcOutputTypeCi::InitCreate(Velkor::CamBuilder::ArcOutputTypeCiBuilder* builder)
{
    set_m_compBuilder(builder);
    set_m_outputGroup(Velkor::UICOMP_groupFactory::Create("", 0, nullptr));
    init(builder);
    post_init();
}

// Without output types of its own yet, the panel shows its group while it has a builder.
void ArcOutputTypeCi::UpdateFieldVisibility() { m_outputGroup->set_visibility(m_compBuilder != nullptr); }

int ArcOutputTypeCi::ask_num_dialog_items() { return OneDialogItem(); }

void ArcOutputTypeCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_outputGroup); }

} // namespace Velkor::CamUI
