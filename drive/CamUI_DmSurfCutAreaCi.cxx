/*
 * Offers the "Cut Area" choice and writes what the user settles in the host's dialogs to the
 * surface builder. An event on the choice takes update() into EditCutArea, which runs a dialog
 * through a modal call-out record and then writes the option and the percentages, a dialog's
 * values only if it was accepted. The drive surfaces come from the processor of the parameter
 * object; their number decides whether the choice shows and whether the builder is marked
 * single-face.
 */
#include "drive/CamUI_DmSurfCutAreaCi.hxx"

#include "contora/DriveMethod.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_SurfaceArea.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "machina/Param.hxx"
#include "milldlg/SurfaceArea.hxx"
#include "pathcalc/SurfaceArea.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::CamBuilder::SurfacePercentages;

enum CutAreaCalloutMode : int { EditPercentagesMode = 0, DiagonalPointsMode = 1 };

// What the framework's call-out runs the cut-area dialogs on, and their answer.
struct CutAreaCallout : Velkor::UIFW_modal_record {
    int mode = EditPercentagesMode;
    Velkor::CamBuilder::DmSurfBuilder* builder = nullptr;
    const Velkor::UICOMP* panel = nullptr; // whose dialog shows a refusal
    SGRID_list_s* surfaces = nullptr; // the surface-area processor's, for diagonal points
    SurfacePercentages percentages{};
    int answer = 0;
};

// The framework passes only the base record, so the cast holds only while the record given to
// RunModally is a CutAreaCallout. Results go back through the record, as nothing is returned.
void CutAreaDialogCallback(Velkor::UIFW_modal_record* record)
{
    auto* callout = static_cast<CutAreaCallout*>(record);
    if (callout->mode == EditPercentagesMode) {
        callout->answer = EditSurfacePercentages(callout->panel, callout->builder);
        return;
    }
    // Without surfaces the answer stays 1, which EditCutArea does not accept, so nothing is
    // written.
    callout->answer = 1;
    if (callout->surfaces)
        UI_SCOP_get_diagonal_pt_boundary(callout->surfaces, 2, callout->percentages.data(), &callout->answer);
}

// Single face without surface-area or streamline processing; else one surface makes it so.
void InitSingleFace(Velkor::CamBuilder::DmSurfBuilder* builder)
{
    const int code = builder->GetDriveMethodType();
    Velkor::DPM* processor = SurfaceProcessor(builder->GetParamObject());
    if ((code != SurfaceAreaDriveMethod && code != StreamlineDriveMethod) || !processor) {
        builder->SetDmSurfCutAreaSingleFace(true);
        return;
    }
    // A null list leaves the flag as it was; one surface sets it, two clear it.
    if (SGRID_list_s* surfaces = DriveSurfaces(processor, code))
        builder->SetDmSurfCutAreaSingleFace(SurfaceCount(surfaces) == 1);
}

} // namespace

void DmSurfCutAreaCi::InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::DmSurfBuilder* builder)
{
    InitCreateOnParam(this, param, builder);
}

void DmSurfCutAreaCi::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::DmSurfBuilder* builder = SurfaceAreaBuilder(this);
    if (!IsA(data, Velkor::PARAMClassId) || !builder)
        return;
    // A label's position is its value: 0 is SurfacePercentCutArea and 1 is DiagonalPointsCutArea,
    // which EditCutArea compares with.
    const char* const areas[] = {"Surface %", "Diagonal Points"};
    set_m_dmSurfCutArea(Velkor::UICOMP_enumFactory::Create("Cut Area", 2, areas));
    // The choice is loaded but not bound to the builder; a new value reaches it through the
    // journalled call in EditCutArea.
    m_dmSurfCutArea->set_value(builder->GetCutAreaOption());
    // Choosing "Surface %" again opens the form again.
    m_dmSurfCutArea->SetUpdateAlways(true);
    InitSingleFace(builder);
}

void DmSurfCutAreaCi::SetCompSensitivity()
{
    Velkor::CamBuilder::DmSurfBuilder* builder = SurfaceAreaBuilder(this);
    if (!builder || !m_dmSurfCutArea)
        return;
    SGRID_list_s* surfaces = DriveSurfaces(SurfaceProcessor(builder->GetParamObject()), builder->GetDriveMethodType());
    m_dmSurfCutArea->set_visibility(SurfaceCount(surfaces) > 0);
    if (surfaces)
        builder->SetDmSurfCutAreaSingleFace(SurfaceCount(surfaces) < 2);
}

void DmSurfCutAreaCi::EditCutArea(Velkor::CamBuilder::DmSurfBuilder* builder)
{
    // The host's forms read the operation: it takes up what the builder has
    // pending, unvalidated, and validation comes back when the action ends.
    LegacyAction action(builder->GetOperationBuilder());
    const int area = m_dmSurfCutArea->ask_value();
    SurfacePercentages percent = builder->GetSurfacePercentages();
    const int code = builder->GetDriveMethodType();
    SGRID_list_s* shown = DriveSurfaces(SurfaceProcessor(builder->GetParamObject()), code);
    DisplaySurfaceBoundary(shown, percent);

    bool write = true;
    if (area == SurfacePercentCutArea || area == DiagonalPointsCutArea) {
        CutAreaCallout callout;
        callout.input = builder;
        callout.mode = area == SurfacePercentCutArea ? EditPercentagesMode : DiagonalPointsMode;
        callout.builder = builder;
        callout.panel = this;
        callout.percentages = percent;
        // Only the surface-area method hands its surfaces on. For streamline the pointer stays
        // null and the call-out ends unaccepted.
        if (area == DiagonalPointsCutArea && code == SurfaceAreaDriveMethod)
            callout.surfaces = shown;
        // The record lives in this stack frame and its answer is read on the next lines, so the
        // call has to be modal.
        UIFW_ask_uifw()->RunModally(&CutAreaDialogCallback, &callout);
        if (area == SurfacePercentCutArea) {
            // The form works on the builder and not on the record's percentages, so the values are
            // read back from the builder.
            write = callout.answer == -2;
            percent = builder->GetSurfacePercentages();
        } else {
            // The point pick accepts with either of two answers and leaves its values in the
            // record.
            write = callout.answer == 3 || callout.answer == -2;
            percent = callout.percentages;
        }
    }
    if (write) {
        // Without the last-surface flag the second pair repeats the first: {0, 100, 20, 80}
        // becomes {0, 100, 0, 100}.
        if (!builder->GetLastSurfaceFlag()) {
            percent[2] = percent[0];
            percent[3] = percent[1];
        }
        // The option goes first: a non-zero code is a refusal, and returning on it leaves the
        // percentages unwritten.
        if (const int refused = Journalled("CAM.DmSurfBuilder")
                                    ->Call(Velkor::CamBuilder::DmSurfSetCutArea, {OM_ask_object_tag(builder), area})) {
            ReportOnDialog(this, refused);
            return;
        }
        DisplaySurfaceBoundary(shown, percent);
        builder->SetSurfacePercentages(percent);
    }
}

Velkor::OM::UpdateResult DmSurfCutAreaCi::update()
{
    Velkor::CamBuilder::DmSurfBuilder* builder = SurfaceAreaBuilder(this);
    if (!builder || !m_dmSurfCutArea || !m_dmSurfCutArea->ask_event())
        return Velkor::OM::UpdateNotHandled;
    // EditCutArea returns no result, so the rebuild below also follows a cancelled or refused
    // edit.
    EditCutArea(builder);
    // The cut area decides which items apply: the dialog is built anew.
    if (Cstd* dialog = OwningDialog(this))
        dialog->RebuildDialog();
    return Velkor::OM::UpdateHandled;
}

int DmSurfCutAreaCi::ask_num_dialog_items() { return OneDialogItem(); }

void DmSurfCutAreaCi::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_dmSurfCutArea); }

} // namespace Velkor::CamUI
