#include "tools/CamUI_ToolChangeCi.hxx"

#include "artisan/OperationBuilder.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"

namespace Velkor::CamUI {

void ToolChangeCi::InitCreate(Velkor::PARAM* operation, Velkor::CamBuilder::ToolChangeCiBuilder* builder)
{
    set_m_paramObject(operation);
    set_m_compBuilder(builder);
    set_m_toolChangeToggle(Velkor::UICOMP_toggleFactory::Create("", false));
    set_m_dependentGroup(Velkor::UICOMP_groupFactory::Create("", 0, nullptr));
    Velkor::UICOMP* members[] = {m_toolChangeToggle, m_dependentGroup};
    set_m_toolChangeGroup(Velkor::UICOMP_groupFactory::Create("", 2, members));
    init(builder);
    post_init();
}

void ToolChangeCi::UpdateDependentVisibility()
{
    m_dependentGroup->set_visibility(m_toolChangeToggle->ask_value());
}

Velkor::OM::UpdateResult ToolChangeCi::update()
{
    if (!m_toolChangeToggle->ask_event())
        return Velkor::OM::UpdateNotHandled;
    UpdateDependentVisibility();
    return Velkor::OM::UpdateHandled;
}

int ToolChangeCi::ask_num_dialog_items() { return OneDialogItem(); }

void ToolChangeCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_toolChangeGroup); }

} // namespace Velkor::CamUI
