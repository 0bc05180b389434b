/*
 * Offers a button that runs the surface-area processor with its contact-point display on and draws
 * the result. update() first checks the builder, the drive method and the processor, then
 * RunContactPoints prepares the operation and runs it. A guard object holds the display setting
 * for the length of that run.
 */
#include "drive/CamUI_DmSurfDispContactCi.hxx"

#include "contora/DriveMethod.hxx"
#include "contora/ProcessorRun.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_SurfaceArea.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "kernos/Error.hxx"
#include "machina/Param.hxx"
#include "navis/ScopDialogs.hxx"
#include "pathcalc/SurfaceArea.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

enum ContactDisplay : int { NoDriveDisplay = 0, ContactPointDisplay = 2 };

// The processor's drive display for as long as it runs, off again after it
// (also when the run fails).
class ContactPointDisplayOn {
public:
    explicit ContactPointDisplayOn(Velkor::DPMSA* processor) : m_processor(processor)
    {
        DPMSA_set_drive_display(m_processor, ContactPointDisplay);
    }
    ~ContactPointDisplayOn() { DPMSA_set_drive_display(m_processor, NoDriveDisplay); }
    // A copy would switch the display off when it is destroyed, while the first guard still needs
    // it on.
    ContactPointDisplayOn(const ContactPointDisplayOn&) = delete;
    ContactPointDisplayOn& operator=(const ContactPointDisplayOn&) = delete;

private:
    // Not owned: the guard only resets the display, so the processor has to outlive it.
    Velkor::DPMSA* m_processor;
};

void RunContactPoints(Velkor::SCOPR* operation, Velkor::DPMSA* processor)
{
    // Declared outside the try block, so it is still alive in the handler and the display goes off
    // only after the error dialog returns.
    ContactPointDisplayOn display(processor);
    // The steps form a chain: the processor runs only if preparing returned 1, and the result is
    // drawn only if the run returned 1 too.
    try {
        // An operation with nothing to process (-1) runs no processor.
        if (SCOPR_prepare_processing(operation, SCOPR_ask_op_pool(operation)) == 1 &&
            DPM_run_processor(processor, &UI_OPER_disp_message) == 1)
            DPM_display_result(processor);
    } catch (const Velkor::Error::Exception& error) {
        const char* line = ERROR_decode(error.askCode());
        const char buttons[2] = {1, 0};
        // The message comes before the decision: an error the operation absorbs ends here, any
        // other goes on to the caller unchanged.
        mtErrorDialog("Processor Error", &line, 1, 0, buttons);
        if (!SCOPR_absorbs_processor_error(operation, error.askCode()))
            throw;
    }
}

} // namespace

void DmSurfDispContactCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

void DmSurfDispContactCi::implement_init(Velkor::OM::MethodicObject* data)
{
    // The builder is only tested for, as a button has no value to load from it.
    if (!IsA(data, Velkor::PARAMClassId) || !SurfaceAreaBuilder(this))
        return;
    set_m_dmSurfDispPt(Velkor::UICOMP_buttonFactory::ActionIcon("Display Contact Points", "flashlight"));
}

// Only the surface-area processor shows contact points; streamline does not.
Velkor::OM::UpdateResult DmSurfDispContactCi::update()
{
    Velkor::CamBuilder::DmSurfBuilder* builder = SurfaceAreaBuilder(this);
    if (!builder || !m_dmSurfDispPt || !m_dmSurfDispPt->ask_event())
        return Velkor::OM::UpdateNotHandled;
    Velkor::SCOPR* operation = SurfaceContourOperation(builder->GetParamObject());
    auto* processor = ObjectAs<Velkor::DPMSA>(SurfaceProcessor(builder->GetParamObject()), Velkor::DPMSAClassId);
    // A press that does not fit is passed on as not handled, without a run or a dialog update.
    if (builder->GetDriveMethodType() != SurfaceAreaDriveMethod || !processor)
        return Velkor::OM::UpdateNotHandled;
    RunContactPoints(operation, processor);
    // Reached after a normal run or an absorbed error; a rethrown one skips it.
    UpdateDialog();
    return Velkor::OM::UpdateHandled;
}

int DmSurfDispContactCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmSurfDispContactCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmSurfDispPt); }

} // namespace Velkor::CamUI
