/*
 * Offers a button that runs the user exit's parameter entry for the operation found through the
 * builder's parameter object. An exception from the exit is reported here and does not leave
 * update.
 */
#include "drive/CamUI_DmUserParmsCi.hxx"

#include "artisan/UserExitBuilders.hxx"
#include "contora/DriveMethod.hxx"
#include "contora/DriveProcessor.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_UserExitFailure.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {

// The drive method type the operation must have before its processor is taken for a user-exit one.
constexpr int UserDefinedDriveMethodCode = 90;

} // namespace

void DmUserParmsCi::InitCreate(Velkor::CamBuilder::DmUserParmsCiBuilder* builder)
{
    InitCreateOnBuilderParam(this, builder);
}

void DmUserParmsCi::implement_init(Velkor::OM::MethodicObject*)
{
    set_m_dmUserParms(Velkor::UICOMP_buttonFactory::ActionIcon("User Parameters", "properties"));
}

Velkor::OM::UpdateResult DmUserParmsCi::update()
{
    if (!m_dmUserParms || !m_dmUserParms->ask_event())
        return Velkor::OM::UpdateNotHandled;
    auto* builder = static_cast<Velkor::CamBuilder::DmUserParmsCiBuilder*>(GetCompBuilder());
    Velkor::SCOPR* operation = builder ? SurfaceContourOperation(builder->GetParamObject()) : nullptr;
    Velkor::DPMUD* processor = nullptr;
    // Both the type code and the class of the processor must match; otherwise processor stays null
    // and the press does nothing.
    if (operation && SCOPR_ask_dpm_type(operation) == UserDefinedDriveMethodCode)
        processor = ObjectAs<Velkor::DPMUD>(SCOPR_ask_dpm(operation), Velkor::DPMUDClassId);
    if (processor) {
        try {
            DPMUD_user_exit_parms(processor, operation);
        } catch (const Velkor::Error::Exception& error) {
            ReportUserExitFailure(this, error, processor);
        }
    }
    // A press counts as handled whether the exit ran, failed or was not there to run.
    return Velkor::OM::UpdateHandled;
}

int DmUserParmsCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmUserParmsCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmUserParms); }

} // namespace Velkor::CamUI
