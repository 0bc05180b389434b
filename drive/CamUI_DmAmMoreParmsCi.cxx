/*
 * Offers one button that opens a host sub-dialog on the operation's parameters. On its event the
 * drive method is asked for an integer parameter, which selects the list of items the sub-dialog
 * gets. Afterwards the builder is reloaded and the owning dialog rebuilt, even when no drive
 * method was found and no sub-dialog ran.
 */
#include "drive/CamUI_DmAmMoreParmsCi.hxx"

#include <vector>

#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Error.hxx"
#include "navis/ItemList.hxx"
#include "navis/ScopDialogs.hxx"

namespace Velkor::CamUI {

namespace {

enum MoreParameterItem : int { MoreRegionConnectionItem = 111, MoreFinishPassItem = 112, MoreSeparatorItem = 1000 };

// The items the drive method offers: by its parameter, region connection,
// finish pass or both, then a separator; every title empty.
std::vector<CAM_item_id_s> MoreParameterItems(int offered)
{
    std::vector<int> codes;
    // The value 4 gives the codes 111, 112 and 1000, and 5 gives 111 and 1000. Any other value, 0
    // included, gives 112 and 1000, so the list is never empty and the separator always comes
    // last.
    if (offered == 4)
        codes = {MoreRegionConnectionItem, MoreFinishPassItem, MoreSeparatorItem};
    else if (offered == 5)
        codes = {MoreRegionConnectionItem, MoreSeparatorItem};
    else
        codes = {MoreFinishPassItem, MoreSeparatorItem};
    // The vector zeroes its new items, so only the code has to be filled in below.
    std::vector<CAM_item_id_s> items(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i)
        items[i].code = codes[i];
    return items;
}

} // namespace

void DmAmMoreParmsCi::InitCreate(Velkor::CamBuilder::DmAmBuilder* builder) { InitCreateOnCompBuilder(this, builder); }

void DmAmMoreParmsCi::implement_init(Velkor::OM::MethodicObject*)
{
    if (!AreaMillingBuilder(this))
        return;
    set_m_amMoreParms(Velkor::UICOMP_buttonFactory::ActionIcon("More Drive Parameters", "more_options"));
}

void DmAmMoreParmsCi::RunMoreParameters(Velkor::CamBuilder::DmAmBuilder* builder)
{
    LegacyAction action(builder->GetOperationBuilder());
    Velkor::PARAM* param = builder->GetParamObject();
    if (Velkor::DPM* driveMethod = DriveMethodObject(param)) {
        // The vector must outlive the sub-dialog call, which gets a bare pointer into it and its
        // size.
        std::vector<CAM_item_id_s> items = MoreParameterItems(driveMethod->AskIntParameter(OfferedItemsParameter));
        // Accepted or not, the builder reloads what the legacy dialog left in the parameters.
        static_cast<void>(UI_SCOP__run_sub_dialog(LegacyUiObject(param), items.data(), static_cast<int>(items.size()),
                                                  nullptr, "More Drive Parameters", "Specify More Drive Parameters"));
    } else if (MACH__checking_level > 0) {
        // Noted only with a checking level above 0; otherwise a missing drive method passes
        // without a trace. In both cases the method goes on to the reload.
        ERROR_note(__FILE__, __LINE__, "Assertion failed: %s", "DUE_TO_DPM_BEING_NULL");
    }
    // The reload has to precede the rebuild, so that the new widgets are made from the reloaded
    // builder.
    action.Reload();
    if (Cstd* dialog = OwningDialog(this))
        dialog->RebuildDialog();
}

Velkor::OM::UpdateResult DmAmMoreParmsCi::update()
{
    Velkor::CamBuilder::DmAmBuilder* builder = AreaMillingBuilder(this);
    // The button is null when implement_init found no builder, so it is tested before its event is
    // asked for.
    if (!builder || !m_amMoreParms || !m_amMoreParms->ask_event())
        return Velkor::OM::UpdateNotHandled;
    RunMoreParameters(builder);
    return Velkor::OM::UpdateHandled;
}

int DmAmMoreParmsCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmAmMoreParmsCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_amMoreParms); }

} // namespace Velkor::CamUI
