/*
 * Shows one text field, filled from the builder's environment variable name and then bound to that
 * builder.
 */
#include "drive/CamUI_DmUserExitCi.hxx"

#include "artisan/UserExitBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"

namespace Velkor::CamUI {

void DmUserExitCi::InitCreate(Velkor::CamBuilder::DmUserExitCiBuilder* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

void DmUserExitCi::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = static_cast<Velkor::CamBuilder::DmUserExitCiBuilder*>(GetCompBuilder());
    // Without a builder the field is not made, so m_dmUserExit stays unset.
    if (!builder)
        return;
    set_m_dmUserExit(Velkor::UICOMP_stringFactory::Create("CAM Exit Name", builder->GetDpmudEnvVarName()));
    // The binding names the builder member that the field stands for; the initial text was already
    // given at creation.
    m_dmUserExit->set_parent_builder(builder, "dm_user_exit_ci");
}

int DmUserExitCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmUserExitCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmUserExit); }

} // namespace Velkor::CamUI
