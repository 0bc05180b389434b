/*
 * Supplies the pieces that several planar-type dialogs share. PlanarSubDialogList collects item
 * codes and titles in display order, with begin and end codes around pages and groups, and Run
 * then shows the collected list as a sub-dialog. The free functions fill the status flags for
 * pattern-dependent items, read the in-process-workpiece usage, open the cut-levels dialog and
 * fill generation callbacks.
 */
#include "operations/CamUI_PlanarFamily.hxx"

#include "artisan/CutLevel.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CutParametersQueries.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "kernos/System.hxx"
#include "machina/PlanarQueries.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

void PlanarSubDialogList::Add(std::initializer_list<int> codes)
{
    for (int code : codes)
        m_items.Add(code);
}

// Opens a page and a picture group inside it, so a matching EndPage must follow once the page's
// groups are closed.
void PlanarSubDialogList::Page(const char* title, bool translate)
{
    Add(PlanarOperation::BeginPageCode, translate ? nat110(title) : title);
    Add(PlanarOperation::BeginPictureGroupCode);
}

// Closes in the reverse order of Page: first the inner picture group, then the page.
void PlanarSubDialogList::EndPage() { Add({PlanarOperation::EndPictureGroupCode, PlanarOperation::EndPageCode}); }

void PlanarSubDialogList::OpenGroup(const char* title, bool translate)
{
    Add(PlanarOperation::BeginGroupCode, translate ? nat110(title) : title);
}

void PlanarSubDialogList::Group(const char* title, std::initializer_list<int> codes, bool translate)
{
    OpenGroup(title, translate);
    Add(codes);
    CloseGroup();
}

// Appends at the current end of the list, so the caller must already have opened the page or group
// these items belong in.
void PlanarSubDialogList::Cutting(PlanarOperation& dialog, int cutMethod, int pageKind, Cutting_item_status_s status)
{
    dialog.AppendCuttingItemIds(m_items, cutMethod, pageKind, status);
}

void PlanarSubDialogList::CornersPage(std::initializer_list<int> pathShape)
{
    Page("Corners");
    Group("Path Shape in Corners", pathShape, false);
    Group("Feed Adjustment on Arcs", {PlanarOperation::CircularFeedItem});
    Group("Feed Slowdown in Corners", {PlanarOperation::SlowdownsItem, PlanarOperation::CornerAnglesItem});
    EndPage();
}

void PlanarSubDialogList::Clearance(const char* title)
{
    OpenGroup(title);
    Add(MillOperation::HolderClearanceItem);
    if (CAM_env_shank_neck_clearance())
        Add({MillOperation::ShankClearanceItem, MillOperation::NeckClearanceItem});
    CloseGroup();
}

int PlanarSubDialogList::Run(Param& dialog, const SubDialogText& text) const
{
    return m_items.RunSubDialog(dialog, text.poolName, text.title, text.cue, text.helpContext);
}

Cutting_item_status_s CuttingStatus(bool islandCleanup, bool wallCleanup, bool regionConnection, bool tolerantMachining,
                                    bool cutWallsOnly)
{
    // Value initialization zeroes any field that is not assigned below. The five bool parameters
    // are easily swapped at a call, because the compiler cannot tell them apart.
    Cutting_item_status_s status{};
    status.islandCleanup = islandCleanup;
    status.wallCleanup = wallCleanup;
    status.regionConnection = regionConnection;
    status.tolerantMachining = tolerantMachining;
    status.cutWallsOnly = cutWallsOnly;
    return status;
}

int PlanarIpwUsage(Velkor::CamBuilder::MillCutParameters* cut) { return AskCutParameters(cut, AskIpwUsageQuery); }

int OpenCutLevelsByClassName(PlanarOperation& dialog)
{
    // A builder of another class gives null, which leads to the same error dialog as missing cut
    // levels.
    auto* builder = ObjectAs<Velkor::CamBuilder::PlanarOperationBuilder>(
        dialog.GetBuilder(), Velkor::CamBuilder::PlanarOperationBuilderClassId);
    Velkor::JAX_BUILDER* levels = builder ? builder->GetCutLevel() : nullptr;
    int editable = 0;
    // A refusal leaves `editable` at 0: the user is told below that no default levels could be made.
    if (levels)
        static_cast<void>(Journalled("CAM.CutLevel")
                              ->Call(Velkor::CamBuilder::CutLevelPrepareDefaults, {OM_ask_object_tag(levels), &editable}));
    // Editing needs both a cut-level builder and a non-zero answer from the prepare call.
    if (levels && editable)
        return EditNamedDialog(&dialog, "Velkor::CamUI::CutLevel", levels);
    static constexpr const char* lines[] = {"Boundary plane normal is not parallel to tool axis.",
                                            "Cannot create default cut levels."};
    // With boundary geometry both lines are shown, the plane normal being the stated reason.
    // Without it, `lines + 1` and a count of 1 leave just the second line.
    if (PMOP_has_bnd_geometry(dialog.GetParamObject()))
        mtErrorDialog("Cut Levels", lines, 2, 0, nullptr);
    else
        mtErrorDialog("Cut Levels", lines + 1, 1, 0, nullptr);
    // The caller refreshes as after an accepted dialog.
    return OkResult;
}

void* PlanarGenerateCallback(GenerateCallback* out, int (*function)(int, void*, void*), Velkor::PARAM* operation)
{
    // With a null `out` nothing is filled in, but the operation is still returned. The callback
    // keeps a bare pointer, so the operation must outlive it.
    if (out) {
        out->function = function;
        out->clientData = operation;
    }
    return operation;
}

} // namespace Velkor::CamUI
