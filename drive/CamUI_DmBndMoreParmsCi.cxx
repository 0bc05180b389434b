#include "drive/CamUI_DmBndMoreParmsCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_BoundaryDrive.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "navis/ItemList.hxx"
#include "navis/ScopDialogs.hxx"

namespace Velkor::CamUI {

void DmBndMoreParmsCi::InitCreate(Velkor::CamBuilder::DmBndBuilder* builder)
{
    InitCreateOnRequiredBuilderParam(this, builder);
}

void DmBndMoreParmsCi::implement_init(Velkor::OM::MethodicObject*)
{
    if (BoundaryBuilder(this))
        set_m_bndMoreParam(Velkor::UICOMP_buttonFactory::ActionIcon("More Drive Parameters", "more_options"));
}

// Region connection, boundary approximation, island cleanup, wall cleanup,
// finish pass. Validation is back on when the sub-dialog ends, also when the
// host raises on the way: a later OK or Apply validates again.
Velkor::OM::UpdateResult DmBndMoreParmsCi::update()
{
    Velkor::CamBuilder::DmBndBuilder* builder = BoundaryBuilder(this);
    if (!builder || !m_bndMoreParam || !m_bndMoreParam->ask_event())
        return Velkor::OM::UpdateNotHandled;
    LegacyAction action(builder->GetOperationBuilder());
    CAM_item_id_s items[5] = {};
    const int codes[5] = {26, 27, 29, 28, 30};
    for (int i = 0; i < 5; ++i)
        items[i].code = codes[i];
    // Accepted or not, the builder reloads what the legacy dialog left in the parameters.
    static_cast<void>(UI_SCOP__run_sub_dialog(LegacyUiObject(builder->GetParamObject()), items, 5, nullptr,
                                              "More Drive Parameters", "Specify More Drive Parameters"));
    action.Reload();
    if (Cstd* dialog = OwningDialog(this))
        dialog->RebuildDialog();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
