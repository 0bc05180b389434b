// The surface-contour dialog's change of drive method, the dialogs of the
// drive methods (a second dialog of this class on the same builder, the
// streamline dialog, the tool-path file box) and the display of the drive path.
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "artisan/DmTpBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "contora/ContourProfileDrive.hxx"
#include "contora/DriveMethod.hxx"
#include "contora/SurfaceContourCalls.hxx"
#include "drive/CamUI_DmCmDisplayPreviewCi.hxx"
#include "drive/CamUI_FlowRefToolFactCi.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "forma/Commands.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ScopedPool.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/Error.hxx"
#include "machenv/CamEnvironment.hxx"
#include "machenv/FloorMillingSwitches.hxx"
#include "machina/Operation.hxx"
#include "machina/Setup.hxx"
#include "navis/DataObject.hxx"
#include "navis/Wizard.hxx"
#include "operations/CamUI_SurfaceContour.hxx"
#include "operations/CamUI_SurfaceContourJournal.hxx"
#include "pathcalc/InterpolationDisplay.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// Takes a newly chosen drive method into the builder and runs the dialog that edits it.
// ChangeDriveMethod writes the method and passes one of the Run methods to the framework's modal
// runner in a DcDriveMethodRun record; AfterDriveMethodDialog finishes the work once the dialog
// has closed. Pending edits are committed before the nested dialog opens, and this dialog is
// rebuilt after it. Of the result codes, -2 is an accepted dialog and -3 is what the Run methods
// return when none was opened. DisplayPreview and ShowDrivePath draw the path outside that flow.
constexpr int DcUndefinedMethod = 0;
constexpr int DcCurvePointMethod = 1;
constexpr int DcStreamlineMethod = 6;
constexpr int DcToolPathMethod = 7;
constexpr int DcFlowCutMethod = 10;
constexpr int DcBladeRoughMethod = 13;
constexpr int DcEdgeFinishMethod = 17;
constexpr int DcStreamlineCode = 35;
constexpr int DcUserDefinedCode = 90;
constexpr int DcContourProfileMethod = 9;
constexpr int DcStreamlineFixedSubtype = 210;
constexpr int DcParamUpdateAfterDialog = 2;
constexpr int DcDialogTextSize = 133;
constexpr int DcUserAbortCode = 950001;

// A row is found by its position, so the order of the table is the key. RunDriveMethodDialog reads
// a row only after WriteDriveMethodList has accepted the index, which keeps 0 and 17 away from the
// table.
struct DcDriveMethodDialogTexts {
    const char* title;
    const char* cue;
    const char* help;
};

// By the "Method" list's index; 0, 6 (streamline, its own dialog) and 17 use none of these.
constexpr DcDriveMethodDialogTexts DcDriveMethodDialogs[] = {
    {nullptr, nullptr, nullptr},
    {"Curve/Point Drive Method", "Specify Curve/Point Drive parameters", "UI_CAM_CURVE/POINT_DRIVE_METHOD"},
    {"Spiral Drive Method", "Specify Spiral Drive parameters", "UI_CAM_SPIRAL_DRIVE_METHOD"},
    {"Boundary Drive Method", "Specify Boundary Drive parameters", "UI_CAM_BOUNDARY_DRIVE_METHOD"},
    {"Area Milling Drive Method", "Specify Area Milling Drive parameters", "UI_CAM_AREA_MILLING_METHOD"},
    {"Surface Area Drive Method", "Specify Surface Area Drive parameters", "UI_CAM_SURFACE_DRIVE_METHOD"},
    {"Streamline Drive Method", "Select Flow and Cross", "UI_CAM_STREAMLINE_DRIVE_METHOD"},
    {"Tool Path Drive Method", "Select a tool path", "UI_CAM_TOOL_PATH_DRIVE_METHOD"},
    {"Radial Cut Drive Method", "Specify Radial Cut Drive parameters", "UI_CAM_RADIAL_CUT_DRIVE_METHOD"},
    {"Contour Profile Drive Method", "Specify Contour Profile Drive parameters", "UI_CAM_CONTOUR_PROFILE_METHOD"},
    {"Flow Cut Drive Method", "Specify Flow Cut Drive parameters", "UI_CAM_FLOW_CUT"},
    {"Text Drive Method", "Specify Text Drive parameters", "UI_CAM_TEXT_DRIVE_METHOD"},
    {"User Defined Drive Method", "Specify User Defined Drive parameters", "UI_CAM_USER_DEFINED_DRIVE_METHOD"},
    {"Blade Rough Drive Method", "Specify Blade Rough Drive parameters", "UI_CAM_BLADE_ROUGH_DRIVE_METHOD"},
    {"Blade Finish Drive Method", "Specify Blade Finish Drive parameters", "UI_CAM_BLADE_FINISH_DRIVE_METHOD"},
    {"Hub Finish Drive Method", "Specify Hub Finish Drive parameters", "UI_CAM_BLADE_HUB_DRIVE_METHOD"},
    {"Blend Finish Drive Method", "Specify Blend Finish Drive parameters", "UI_CAM_BLEND_FINISH_DRIVE_METHOD"},
};

// The item lists: 1017 a group, 1019 a collapsed group (each with the next
// entry's title), 1018 the end of a group; other numbers are item ids.
constexpr int DcGroupCode = 1017;
constexpr int DcCollapsedGroupCode = 1019;
constexpr int DcEndGroupCode = 1018;

// Holds a reference, so the ItemListWriter must outlive it. Group and Collapsed each open a level
// that needs one End; the code writing a list has to keep that balance.
struct DcListWriter {
    ItemListWriter& list;
    void Group(const char* title) { list.Add(DcGroupCode, title); }
    void Collapsed(const char* title) { list.Add(DcCollapsedGroupCode, title); }
    void End() { list.Add(DcEndGroupCode); }
    void Add(std::initializer_list<int> codes)
    {
        for (int code : codes)
            list.Add(code);
    }
};

// The drive-method dialog's record for the framework's runner.
struct DcDriveMethodRun : Velkor::UIFW_modal_record {
    int index = 0;
    SurfaceContour* dialog = nullptr;
    // The Run methods passed here take an int to fit this pointer type, even where they do not use
    // it. It has to be set before the record reaches the runner.
    int (SurfaceContour::*run)(int) = nullptr;
};

// Leads from the framework's plain callback back into the class. The record given to RunModally
// must be a DcDriveMethodRun, as static_cast does not check it. The result is left in the record
// for the caller to read.
void DcRunDriveMethodRecord(Velkor::UIFW_modal_record* record)
{
    auto* run = static_cast<DcDriveMethodRun*>(record);
    run->result = (run->dialog->*(run->run))(run->index);
}

void DcShowDriveMessage(const char* text) { UI_OPER_disp_message(text); }

void DcShowErrorDialog(const char* title, const char* line)
{
    const char buttons[4] = {1, 0, 0, 0};
    mtErrorDialog(title, &line, 1, 0, buttons);
}

} // namespace

// Writes the groups and items of one method's dialog and returns true. For 0, 6, 17 or an unknown
// index it writes nothing and returns false, which the caller takes as no dialog. Index 1 gives
// 1017 "Drive Geometry", 4236, 1018, 1019 "Drive Settings", 11, 1018, 9. curveOffsets matters to
// index 4 alone and trueReferenceTool to index 10 alone.
bool SurfaceContour::WriteDriveMethodList(int index, bool curveOffsets, bool trueReferenceTool, ItemListWriter& list)
{
    DcListWriter w{list};
    switch (index) {
    case 1:
        w.Group("Drive Geometry"), w.Add({4236}), w.End(), w.Collapsed("Drive Settings"), w.Add({11}), w.End();
        w.Add({9});
        return true;
    case 2:
        w.Group("Drive Settings"), w.Add({12, 14, 13, 84}), w.End(), w.Add({9});
        return true;
    case 3:
        w.Group("Drive Geometry"), w.Add({7}), w.End();
        w.Collapsed("Tolerance"), w.Add({15, 16}), w.End();
        w.Collapsed("Offsets"), w.Add({17}), w.End();
        w.Collapsed("Containment"), w.Add({18}), w.End();
        w.Group("Drive Settings"), w.Add({19, 82, 21, 84, 23, 24, 20}), w.End();
        w.Collapsed("More"), w.Add({26, 27, 29, 28, 30, 32}), w.End(), w.Add({9});
        return true;
    case 4:
        // The comma operators make the three calls one statement, so the unbraced if guards the
        // whole group and not just its opening.
        if (curveOffsets)
            w.Group("Drive Geometry"), w.Add({4278}), w.End();
        w.Group("Steep Containment"), w.Add({110}), w.End();
        // The group is left open across the next if, so that 4279 lands inside it between 84 and
        // 104; the End after 102 closes it.
        w.Group("Drive Settings"), w.Add({101, 114, 103, 84});
        if (curveOffsets)
            w.Add({4279});
        w.Add({104, 105, 102}), w.End();
        w.Collapsed("More"), w.Add({111, 112, 107}), w.End(), w.Add({9});
        return true;
    case 5:
        w.Group("Drive Geometry"), w.Add({7, 35, 39, 36}), w.End();
        w.Collapsed("Offsets"), w.Add({38}), w.End();
        w.Group("Drive Settings"), w.Add({40, 42, 44}), w.End();
        w.Collapsed("More"), w.Add({41, 43}), w.End(), w.Add({9});
        return true;
    case 7:
        w.Add({76, 77, 9});
        return true;
    case 8:
        w.Group("Drive Geometry"), w.Add({7}), w.End();
        w.Group("Drive Settings"), w.Add({46, 84, 47, 45, 49}), w.End(), w.Add({9});
        return true;
    case 9:
        w.Group("Start of Cut"), w.Add({121}), w.End(), w.Group("End of Cut"), w.Add({123}), w.End();
        w.Group("Drive Settings"), w.Add({128, 4200}), w.End(), w.Group("Display"), w.Add({127}), w.End();
        return true;
    case 10:
        w.Group("Drive Geometry"), w.Add({50, 4111, 4080}), w.End();
        w.Group("Drive Settings"), w.Add({57}), w.End();
        w.Group("Steep Containment"), w.Add({117}), w.End();
        w.Group("Non-steep Cutting"), w.Add({53, 184, 116, 54, 55, 56}), w.End();
        w.Group("Steep Cutting"), w.Add({185, 190, 188, 118, 186, 187, 189}), w.End();
        // One position, two items: 2026 takes the place of 78 when the flow cut uses the true
        // reference tool, and 79 follows in either case.
        w.Collapsed("Reference Tool"), w.Add({trueReferenceTool ? 2026 : 78, 79}), w.End();
        w.Collapsed("Output"), w.Add({92}), w.End();
        return true;
    case 11:
        w.Add({9});
        return true;
    case 12:
        w.Group("User Defined Settings"), w.Add({80, 81}), w.End(), w.Add({9});
        return true;
    case 13:
        w.Group("Leading Edge"), w.Add({150}), w.End(), w.Collapsed("Trailing Edge"), w.Add({151}), w.End();
        w.Group("Start Position and Direction"), w.Add({155}), w.End();
        w.Group("Drive Settings"), w.Add({152, 153, 154, 156}), w.End(), w.Add({9});
        return true;
    case 14:
        // The edge groups are nested in this one, so its own End comes last, right after the one
        // that closes the trailing edge.
        w.Group("Cut Periphery"), w.Add({179, 180});
        w.Group("Leading Edge"), w.Add({176}), w.End(), w.Collapsed("Trailing Edge"), w.Add({177}), w.End(), w.End();
        w.Group("Drive Settings"), w.Add({181, 178, 183}), w.End(), w.Add({9});
        return true;
    case 15:
        w.Group("Leading Edge"), w.Add({174}), w.End(), w.Collapsed("Trailing Edge"), w.Add({175}), w.End();
        w.Group("Start Position and Direction"), w.Add({173}), w.End();
        w.Group("Drive Settings"), w.Add({170, 171, 172}), w.End(), w.Add({9});
        return true;
    case 16:
        w.Group("Cut Periphery"), w.Add({200, 199});
        w.Collapsed("Leading Edge"), w.Add({201}), w.End(), w.Collapsed("Trailing Edge"), w.Add({202}), w.End(), w.End();
        w.Group("Drive Settings"), w.Add({192, 193, 197, 3029, 195, 194, 196, 198}), w.End(), w.Add({9});
        return true;
    default:
        return false;
    }
}

// The list and its edit button. A host error on the way to the dialog goes
// on with this position added.
bool SurfaceContour::ChangeDriveMethod(bool& listStays)
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    bool changed = m_driveMethodEnum && m_driveMethodEnum->ask_event();
    const bool edited = m_driveMethodEditButton && m_driveMethodEditButton->ask_event();
    // False tells the caller that nothing here was meant for this method. The later returns are
    // all true, also when the change was refused.
    if ((!changed && !edited) || !builder)
        return false;
    try {
        if (changed) {
            const int chosen = m_driveMethodEnum->ask_value();
            const int held = builder->GetDriveMethodIndex();
            const bool differs = chosen != held;
            // Picking the held method again, or leaving method 0 or flow cut, asks nothing. In the
            // other cases an answer other than -2 puts the held method back in the list before
            // anything is written.
            if (differs && held != DcUndefinedMethod && held != DcFlowCutMethod &&
                MT_user_controlled_message("Manufacturing_SurfaceContour_DriveMethodChange", 2, "Drive Method",
                                           "Changing the Drive Method will reset the\n drive geometry and some of "
                                           "the parameters.",
                                           1, 0) != -2) {
                m_driveMethodEnum->set_value(held);
                return true;
            }
            // A refused commit or method write: the list shows the method the
            // builder still holds and no dialog opens.
            const Velkor::OM::tag_t tag = OM_ask_object_tag(builder);
            // The order counts: pending edits are committed first, and a refused commit ends the
            // evaluation, so the new method is not written. Picking the held method again commits
            // but writes no method.
            if (!AcceptedOrReported(this, CommitWithoutValidation(builder)) ||
                (differs &&
                 !AcceptedOrReported(
                     this, Journalled(SurfaceContourInterface)->Call(SetDriveMethodOperation, {tag, chosen})))) {
                m_driveMethodEnum->set_value(builder->GetDriveMethodIndex());
                return true;
            }
            // The method is written; a cleanup type the builder keeps is shown
            // and the method's dialog still opens.
            if (differs)
                AcceptedOrReported(this, Journalled(SurfaceContourInterface)->Call(SetCleanupTypeOperation, {tag, 0}));
        } else if (!AcceptedOrReported(this, CommitWithoutValidation(builder))) {
            return true;
        }
    } catch (Velkor::Error::Exception& error) {
        // Raised, the builder keeps its method: the list shows it again.
        if (m_driveMethodEnum)
            m_driveMethodEnum->set_value(builder->GetDriveMethodIndex());
        error.AddLocation(__FILE__, __LINE__);
        throw;
    }
    // The early returns above leave the caller's value as it was. From here on it is true for a
    // change in the list and false for the edit button alone.
    listStays = changed;

    const int index = m_driveMethodEnum ? m_driveMethodEnum->ask_value() : builder->GetDriveMethodIndex();
    if (index == DcUndefinedMethod || index == DcEdgeFinishMethod)
        return true;
    // This method needs a file before its dialog. RunToolPathDriveDialog runs the record and
    // AfterDriveMethodDialog itself, so returning here keeps them from running twice.
    if (index == DcToolPathMethod) {
        RunToolPathDriveDialog(index);
        return true;
    }
    DcDriveMethodRun run;
    run.input = builder;
    run.index = index;
    run.dialog = this;
    run.run = index == DcStreamlineMethod ? &SurfaceContour::RunStreamlineDialog : &SurfaceContour::RunDriveMethodDialog;
    UIFW_ask_uifw()->RunModally(&DcRunDriveMethodRecord, &run);
    AfterDriveMethodDialog(index, run.result);
    return true;
}

// A cancelled dialog leaves the builder holding the new drive method.
void SurfaceContour::AfterDriveMethodDialog(int index, int result)
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    // Comes before the result is tested, because a cancelled dialog also leaves a changed drive
    // method behind for this dialog to show.
    RebuildAfterHostDialog();
    if (result != -2)
        return;
    Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
    // Indexes 13 to 17 skip this update: flow cut at 10 runs it, for example, and blade finish at
    // 14 does not.
    if (operation && (index < DcBladeRoughMethod || index > DcEdgeFinishMethod))
        SCOPR_update(operation, DcParamUpdateAfterDialog);
    if (index == DcCurvePointMethod) {
        // The builder's follow-up waits for an accepted commit; a refused one is reported and
        // nothing more is done.
        if (AcceptedOrReported(this, CommitWithoutValidation(builder)))
            Velkor::CamBuilder::PostDriveMethodDialog(builder);
    } else if (index == DcStreamlineMethod) {
        // RunStreamlineDialog changes the operation directly, so the operation's follow-up runs
        // first and the builder's second. Without an operation the builder's still runs.
        if (operation)
            SCOPR_post_streamline(operation);
        Velkor::CamBuilder::PostDriveMethodDialog(builder);
    }
}

// Returns the framework's code for the nested dialog, or -3 when the index has no list or the list
// could not be copied. AfterDriveMethodDialog acts on -2 alone, so -3 ends up like a cancelled
// dialog.
int SurfaceContour::RunDriveMethodDialog(int index)
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    ItemListWriter items;
    if (!WriteDriveMethodList(index, Velkor::Cam::IsEnableCurveOffset(), FlowCutUsesTrueReferenceTool(m_paramObject),
                              items))
        return -3;
    // Locals are destroyed in reverse order, so the data object declared further down goes before
    // the texts and the pool with the list it was given. Moving it above them would turn that
    // round.
    ScopedPool pool(8, "dmpool");
    CAM_items_list_s* list = items.CopyInto(pool.get());
    if (!list)
        return -3;
    char title[DcDialogTextSize];
    char cue[DcDialogTextSize];
    char help[DcDialogTextSize];
    std::snprintf(title, sizeof title, "%s", DcDriveMethodDialogs[index].title);
    std::snprintf(cue, sizeof cue, "%s", DcDriveMethodDialogs[index].cue);
    std::snprintf(help, sizeof help, "%s", DcDriveMethodDialogs[index].help);
    // The data object goes also when the host raises while the dialog runs.
    std::unique_ptr<CstdBuilderDataObject, void (*)(CstdBuilderDataObject*)> data(
        CstdBuilderDataObjectFactory::Create(builder), [](CstdBuilderDataObject* made) { OM_delete_object(made); });
    data->SetItemList(list);
    data->SetCommitBuilderOnApply(false);
    builder->SetSkipValidationOnCommit(false);
    data->SetDialogTitle(title);
    data->SetDialogCue(cue);
    data->SetHelpContext(help);
    Velkor::PARAM* edited = builder->GetParamObject();
    int result = -3;
    do {
        // Cleared on each pass, so that only a request made while the dialog was open brings it
        // back. Left set, it would reopen the dialog without end.
        data->SetRebuildDialog(false);
        UIFW_ask_uifw()->PrepareNestedDialog(NestedByClassName);
        result = UIFW_edit_command(edited ? edited->ask_ui_class_name() : nullptr, data.get(), nullptr);
    } while (data->GetRebuildDialog());
    return result;
}

// The index is unnamed because it is not used; it is there to fit the pointer in DcDriveMethodRun.
// The steps that can end in an early -3 come before the operation is changed.
int SurfaceContour::RunStreamlineDialog(int)
{
    Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
    if (!operation)
        return -3;
    // These ids are the streamline dialog's own and differ from those in WriteDriveMethodList: 12
    // sits under "Trim and Extend" here and under "Drive Settings" there.
    ItemListWriter items;
    DcListWriter w{items};
    w.Group("Drive Curve Selection"), w.Add({1}), w.End(), w.Add({3, 4});
    w.Group("Cut Direction"), w.Add({6}), w.End();
    w.Collapsed("Material Side"), w.Add({9}), w.End();
    w.Collapsed("Trim and Extend"), w.Add({12}), w.End();
    w.Group("Drive Settings"), w.Add({15, 16, 17}), w.End(), w.Add({19});
    ScopedPool pool(8, "ui_dpmitp_pool");
    CAM_items_list_s* list = items.CopyInto(pool.get());
    if (!list)
        return -3;
    SCOPR_set_method(operation, 0);
    // Has to come before the next line, which asks the operation for its drive method again so
    // that the fixed-axis flag lands on the new one. The flag is true for subtype 210 alone.
    SCOPR_change_dpm(operation, DcStreamlineCode);
    DPM_set_fixed_axis_subtype(SCOPR_ask_dpm(operation), Subtype() == DcStreamlineFixedSubtype);
    std::unique_ptr<CstdDataObject, void (*)(CstdDataObject*)> data(
        CstdDataObjectFactory::Create(m_paramObject, list, "Streamline Drive Method"),
        [](CstdDataObject* made) { OM_delete_object(made); });
    data->SetDialogCue("Select Flow and Cross");
    data->SetHelpContext("UI_CAM_STREAMLINE_DRIVE_METHOD");
    UIFW_ask_uifw()->PrepareNestedDialog(NestedByClassName);
    // Without drive geometry yet (-1) the dialog is where the user picks it.
    static_cast<void>(SCOPR_load_geometry(operation, SCOPR_ask_op_pool(operation)));
    return UIFW_edit_command("Velkor::CamUI::DPMItp", data.get(), nullptr);
}

// The tool path drives the cut from a file the user picks first; without
// one nothing follows.
int SurfaceContour::RunToolPathDriveDialog(int index)
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    char file[256] = {};
    // Leaving here skips the dialog and its follow-up, but the drive method ChangeDriveMethod has
    // already written stays in the builder.
    if (!UI_CLSF_open_existing(file, static_cast<int>(sizeof file)))
        return -3;
    // A load that fails is reported and the dialog still opens. Without a tool path builder the
    // load is left out.
    if (Velkor::CamBuilder::DmTpBuilder* toolPath = builder->GetDmTpBuilder())
        if (const int code = Journalled(ToolPathDriveInterface)
                                 ->Call(LoadToolPathFileOperation, {OM_ask_object_tag(toolPath), std::string(file)}))
            ReportOnDialog(this, code, nullptr, 0);
    DcDriveMethodRun run;
    run.input = builder;
    run.index = index;
    run.dialog = this;
    run.run = &SurfaceContour::RunDriveMethodDialog;
    UIFW_ask_uifw()->RunModally(&DcRunDriveMethodRecord, &run);
    // The file is kept open while the dialog runs and closed before the follow-up work on the
    // operation.
    CLSF_close();
    AfterDriveMethodDialog(index, run.result);
    return run.result;
}

// The preview's Display: the contour profile shows its own display, every
// other drive method its drive path.
void SurfaceContour::DisplayPreview()
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    // The commit comes first so that the display starts from the values now in the dialog. If it
    // is refused, nothing is drawn.
    if (!builder || !AcceptedOrReported(this, CommitWithoutValidation(builder)))
        return;
    // The display button belongs to the preview panel, so a contour profile without that panel is
    // shown through ShowDrivePath instead.
    if (builder->GetDriveMethodIndex() == DcContourProfileMethod && m_dmCmDisplayPreview)
        Velkor::UIFW_events::Notify(m_dmCmDisplayPreview->GetDisplayButton(), 2);
    else
        ShowDrivePath();
    Velkor::CamBuilder::PostDriveDisplay(builder);
}

// Computes the drive path and draws it. Returns 0 without an operation or a drive method and 1
// otherwise, also when the computation failed and an error dialog was shown, so 1 does not mean
// that a path was drawn.
int SurfaceContour::ShowDrivePath()
{
    Velkor::SCOPR* operation = SurfaceContourOperation(m_paramObject);
    if (!operation)
        return 0;
    UI_CAM_create_ui_obj(m_paramObject, nullptr);
    Velkor::DPM* driveMethod = SCOPR_ask_dpm(operation);
    if (!driveMethod)
        return 0;
    const bool debugStatus = PMRP_ask_pmrp_debug_status() || CHAIN_ask_chain_debug_status() || MF_ask_debug_status();
    // With debug set, the drawing inside the try is left out and the block at the end draws
    // instead, so the path is not drawn twice.
    const bool debug = MACH__checking_level > 0 && debugStatus;
    // Stays 0 if the first call raises. 1 lets the drawing go ahead, and -1 is the missing
    // geometry reported below.
    int reached = 0;
    try {
        if (IsMultiBlade()) {
            reached = SCOPR_compute_blade_pattern(operation, &DcShowDriveMessage);
            if (reached == 1 && !debug) {
                DSS_refresh_display();
                SCOPR_update_part_list(operation);
                SCOPR__displayBladePattern(operation);
            }
        } else {
            reached = SCOPR_load_geometry(operation, SCOPR_ask_op_pool(operation));
            // The path is computed only from geometry that loaded. The part list is updated in
            // debug as well; only the drawing waits.
            if (reached == 1 && DPM_compute_drive_path(driveMethod, &DcShowDriveMessage) == 1) {
                SCOPR_update_part_list(operation);
                if (!debug) {
                    DSS_refresh_display();
                    if (DPM_has_drive_path(driveMethod))
                        DPM_display_drive_path(driveMethod);
                }
            }
        }
    } catch (Velkor::Error::Exception& error) {
        // The error ends here instead of going to the caller, and a code of 0 or less shows no
        // dialog. reached cannot be -1 at this point, so at most one of the two error dialogs
        // appears.
        error.AddLocation(__FILE__, __LINE__);
        if (error.askCode() > 0)
            DcShowErrorDialog("Drive Path Failure", ERROR_decode(error.askCode()));
    }
    if (reached == -1)
        DcShowErrorDialog("No Drive Geometry", "Drive geometry must be selected for tool axis interpolation");
    if (MACH__checking_level > 0 && debugStatus && (debug || SCOPR_ask_dpm_type(operation) == DcUserDefinedCode)) {
        try {
            DSS_refresh_display();
            DPM_display_drive_path(driveMethod);
        } catch (Velkor::Error::Exception& error) {
            // A user abort just ends the drawing; another error goes on to the caller, unlike in
            // the first try.
            if (error.askCode() != DcUserAbortCode)
                throw;
        }
    }
    return 1;
}

} // namespace Velkor::CamUI
