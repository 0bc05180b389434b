/*
 * Adapts the shared rough and finish turning dialog to finishing. SetItemSensitivity shows or
 * hides the stop position and the machining sequence by the finish strategy, and passes codes it
 * does not own to the base. The two static item lists describe the sub-dialogs, which update opens
 * when their buttons report an event. The widgets and the builder access come from the base, so
 * the code here tests for missing ones before using them.
 */
#include "turning/CamUI_FinishTurning.hxx"

#include "artisan/FinishTurningBuilder.hxx"
#include "cutting/CamUI_TurnRoughFinishMachiningSequence.hxx"
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a finish turning builder.
constexpr int FinishTurningBuilderOperation = 23;

// The codes SetItemSensitivity handles itself. One added here needs its own case in the switch
// there, or it lands in the default branch and drives the machining sequence.
constexpr int OwnFinishTurningItems[] = {
    RoughFinishTurning::StopAtItem,
    RoughFinishTurning::CustomBoundaryItem,
    RoughFinishTurning::MachiningSequenceItem,
};

// The finish strategies that stop short of a corner: all but away from corner and finish all.
bool FinishTurningStops(int strategy) { return strategy >= 0 && strategy <= 6 && strategy != 5; }
// Strategies 2 and 3 also count as stopping, so the sequence and the stop position both show for
// them; -1 belongs to neither group.
bool FinishTurningSequenced(int strategy) { return strategy == 2 || strategy == 3; }

} // namespace

bool FinishTurning::CreateBuilder() { return CreateBuilderFromCollection(FinishTurningBuilderOperation); }

// The base made every widget; the finish dialog only records itself.
void FinishTurning::implement_init(Velkor::OM::MethodicObject*)
{
    // Without a builder the dialog is neither logged nor marked as initialised.
    if (!GetBuilder())
        return;
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

ItemListWriter FinishTurning::CuttingItems()
{
    ItemListWriter list;
    list.OpenTab("Strategy");
    list.AddGroup(1017, "Cutting", {134, 146});
    list.AddGroup(1017, "Cut Constraints", {131, 132});
    list.AddGroup(1019, "Cutter Clearance Angles", {141});
    list.CloseTab();
    list.OpenTab("Stock");
    list.AddGroup(1017, "Finish Stock", {133});
    list.AddGroup(1019, "Blank Stock", {126});
    list.AddGroup(1017, "Tolerances ", {4037});
    list.CloseTab();
    list.OpenTab("Corners");
    list.AddGroup(1017, "Path Shape in Corners", {129, 130, 142});
    list.CloseTab();
    list.OpenTab("Contour Types");
    list.AddGroup(1017, "Face and Diameter Range", {128, 127});
    list.CloseTab();
    list.OpenTab("Test Cut");
    // Added straight to the tab, with no titled group around it.
    list.Add(147);
    list.CloseTab();
    return list;
}

ItemListWriter FinishTurning::NonCuttingItems()
{
    ItemListWriter list;
    list.OpenTab("Engage");
    list.Add(135);
    list.CloseTab();
    list.OpenTab("Retract");
    list.Add(136);
    list.CloseTab();
    // Called with no tab open, as is AddMoreTab below; a tab of this list must be closed before
    // either.
    AddClearanceTabs(list, "##03From Point");
    list.OpenTab("Local Return");
    list.AddGroup(1017, "Local Return for Profile ", {138});
    list.CloseTab();
    AddMoreTab(list);
    return list;
}

// The item list is written afresh for each opening, so nothing is carried over from an earlier
// one.
int FinishTurning::CuttingDialog()
{
    return RunTurningSubDialog(CuttingItems(), false, "Finish Turning Cutting dialog pool", "Cutting Parameters",
                               "Specify cutting parameters", "UI_CAM_TURN_FINISH_CUTTING");
}

int FinishTurning::NonCuttingDialog()
{
    return RunTurningSubDialog(NonCuttingItems(), true, "Finish Turning Non Cutting dialog pool", "Non Cutting Moves",
                               "Specify non cutting parameters", "UI_CAM_TURN_FINISH_NON_CUT");
}

void FinishTurning::SetItemSensitivity(int code)
{
    if (!IsOneOf(code, OwnFinishTurningItems)) {
        RoughFinishTurning::SetItemSensitivity(code);
        return;
    }
    // Applies to the codes owned here; the others have already gone to the base, without these
    // checks.
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    if (!GetRoughFinishTurningBuilder()) {
        // The note depends on the checking level, but the return does not: without the builder
        // there is no strategy to go by.
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity:FinishTurning builder does not exist!");
        return;
    }
    const int finish = FinishStrategy(-1);
    switch (code) {
    case StopAtItem:
        // The base goes first so that the finish rule has the last word on visibility: strategy 4
        // shows the stop position, 5 hides it, 6 shows it, 7 hides it.
        RoughFinishTurning::SetItemSensitivity(code);
        if (m_stopAt)
            m_stopAt->set_visibility(FinishTurningStops(finish));
        break;
    case CustomBoundaryItem: SetCustomBoundarySensitivity(); break;
    // Reached by MachiningSequenceItem alone, as the test at the top lets three codes through and
    // the other two have cases.
    default:
        if (!m_machiningSequence)
            break;
        // The labels depend on which of the two sequenced strategies is set, so they are renewed
        // whenever the field is shown and left alone when it is hidden.
        if (FinishTurningSequenced(finish)) {
            m_machiningSequence->set_visibility(true);
            m_machiningSequence->SetSequenceLabels(finish);
        } else {
            m_machiningSequence->set_visibility(false);
        }
        break;
    }
}

Velkor::OM::UpdateResult FinishTurning::update()
{
    // The sources are tested one after another without an early return, so one update can serve
    // several. A sub-dialog counts as handled whatever it answers.
    bool handled = false;
    if (CustomBoundaryButtons(UI_TFOPR__edit_inherited_geom, UI_TFOPR__display_inherited_geom))
        handled = true;
    if (Velkor::UICOMP_button* cutting = GetCuttingButton(); cutting && cutting->ask_event()) {
        CuttingDialog();
        handled = true;
    }
    if (Velkor::UICOMP_button* nonCutting = GetNonCuttingButton(); nonCutting && nonCutting->ask_event()) {
        NonCuttingDialog();
        handled = true;
    }
    return FinishSubclassUpdate(handled);
}

void FinishTurning::on_hijack()
{
    RoughFinishTurning::on_hijack();
    SyncAvoidancePathPoints();
}

} // namespace Velkor::CamUI
