/*
 * Runs a turning dialog whose sub-operations appear in a navigator tree and can be replayed by an
 * animation. implement_init makes both blocks on the teach-mode root of the builder, and the item
 * methods offer them beside the items of TurningOperation. update answers the feeds and
 * non-cutting buttons first, then drives or stops the replay, and after that lets the base class
 * see the event. A confirmed sub-dialog ends in a commit of the builder, after which the tree may
 * be rebuilt. implement_destroy takes back the interface that implement_init installed.
 */
#include "turning/CamUI_TeachmodeTurning.hxx"

#include "artisan/SubopApi.hxx"
#include "artisan/TeachmodeTurningBuilder.hxx"
#include "frameset/Preview.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_EventTable.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "pathedit/CamUI_SubopApi.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_ISubopAnimateProc.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int TeachmodeTurningCollectionOperation = 27;
constexpr int TeachmodeTreeHeight = 200;
// The animation's speed control as a scale, and no mode list or reset buttons.
constexpr int TeachmodeSpeedPresentation = 2;
constexpr int TeachmodeAnimationFlags = 0;

} // namespace

Velkor::CamBuilder::TeachmodeTurning* TeachmodeTurning::GetTeachmodeBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::TeachmodeTurning>(GetBuilder(), Velkor::CamBuilder::TeachmodeTurningClassId);
}

bool TeachmodeTurning::CreateBuilder() { return CreateBuilderFromCollection(TeachmodeTurningCollectionOperation); }

// ---- initialisation and end ----------------------------------------------------------------

void TeachmodeTurning::LogForUndo()
{
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
}

// Both blocks are made whether or not the list places them.
void TeachmodeTurning::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TeachmodeTurning* builder = GetTeachmodeBuilder();
    // Without a teach-mode builder or an operation the dialog stays uninitialised and neither
    // block is made, so the later methods test m_subopNav and m_animationComponent before use.
    if (!builder || !m_paramObject)
        return;
    Velkor::CamBuilder::TeachmodeRoot* root = builder->GetTeachmodeRoot();
    m_api.Install(root);
    SubopNav* navigator =
        SubopNavFactory::Create(SUBOP_NAV_FACTORY_create_teachmode_root(root), "Add New Sub-Operation",
                                TeachmodeTreeHeight, false);
    // Held at once, so that it goes with the dialog whatever raises next.
    LogForUndo();
    set_m_subopNav(navigator);
    navigator->SetDisplayTool(NavigatorToolDisplay);
    // The replay processor is made on the root and the navigator together, so the navigator has to
    // exist before the animation.
    Animation* animation =
        CreateAnimationWithProc(TeachmodeSpeedPresentation, TeachmodeAnimationFlags, VcrStandardMask,
                                SUBOP_NAV_FACTORY_make_tool_replay_animation_proc(root, navigator), m_animationProc);
    LogForUndo();
    set_m_prevVisualization(0);
    LogForUndo();
    set_m_animationComponent(animation);
    SetInitialized(true);
}

void TeachmodeTurning::implement_destroy()
{
    m_api.Uninstall();
    // A dialog that made its own builder deletes it before what it owns.
    if (m_subopNav)
        m_subopNav->LeaveRoot();
}

// ---- items ---------------------------------------------------------------------------------

LayerComponents TeachmodeTurning::TeachmodeComponents(int code) const
{
    switch (code) {
    case AnimationItem:
        return LayerComponents::Of({m_animationComponent});
    case SubopNavItem:
        return LayerComponents::Of({m_subopNav});
    default:
        return {};
    }
}

int TeachmodeTurning::GetComponentCount(int code)
{
    const LayerComponents layer = TeachmodeComponents(code);
    // A code other than 3 or 4207 gives an empty layer and the count comes from TurningOperation.
    // GetComponents decides on the same layer, so the count and the components it describes come
    // from the same class.
    return layer.own ? layer.Count() : TurningOperation::GetComponentCount(code);
}

void TeachmodeTurning::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(TeachmodeComponents(code), components, count))
        TurningOperation::GetComponents(code, itemIndex, components, count);
}

// ---- sub-dialogs ---------------------------------------------------------------------------

ItemListWriter TeachmodeTurning::NonCuttingItems()
{
    ItemListWriter list;
    list.OpenTab("##01Clearance");
    list.AddGroup(1017, "Clearance Planes", {AvoidanceClearanceItem});
    list.CloseTab();
    AddApproachDepartureTabs(list, "##10From Point");
    list.OpenTab("More");
    list.AddGroup(1017, "Prefer Direct Motion", {DirectMotionItem});
    list.CloseTab();
    return list;
}

int TeachmodeTurning::NonCuttingDialog()
{
    // -3 reports that no dialog was run. update commits only on -2, so nothing is written in that
    // case.
    if (!m_paramObject || !GetBuilder())
        return -3;
    return NonCuttingItems().RunSubDialog(*this, "Teachmode Turning Non Cutting dialog pool", "Non Cutting Moves",
                                          "Specify non cutting parameters", "UI_CAM_TURN_TEACHMODE_NON_CUT");
}

bool TeachmodeTurning::FeedsAndSpeeds()
{
    // -2 is the answer of a confirmed dialog. Any other answer returns false, and the event then
    // counts as handled only if a later step of update claims it.
    if (m_feeds.Keep(FeedrateDialog()) != -2)
        return false;
    CommitForNavigator(IsItemPresent(SubopNavItem));
    return true;
}

// The bases answer the same press of "Feeds and Speeds" with this too: one
// press opens one feeds dialog.
int TeachmodeTurning::FeedrateDialog()
{
    if (std::optional<int> kept = m_feeds.Kept())
        return *kept;
    return TurningOperation::FeedrateDialog();
}

// The navigator shows the sub-operations the commit regenerated.
void TeachmodeTurning::CommitForNavigator(bool rebuildTree)
{
    // After a refused commit the tree is not rebuilt and goes on showing what it showed before.
    if (!AcceptedOrReported(this, CommitWithoutValidation(GetBuilder())))
        return;
    if (rebuildTree && m_subopNav)
        m_subopNav->RebuildTree();
}

void TeachmodeTurning::HideSubopDisplay()
{
    if (m_subopNav)
        m_subopNav->HideDisplay();
}

void TeachmodeTurning::RestoreSubopDisplay()
{
    if (m_subopNav)
        m_subopNav->RestoreDisplay();
}

// ---- events --------------------------------------------------------------------------------

ISubopAnimateProc* TeachmodeTurning::AnimationProcessor() const
{
    // The CamUI:: qualifier picks the free function; the bare name would find this member, which
    // takes no arguments.
    return CamUI::AnimationProcessor(m_animationComponent, m_animationProc);
}

Velkor::OM::UpdateResult TeachmodeTurning::update()
{
    // The scope lasts for the whole of update, so the feeds answer kept by FeedsAndSpeeds is still
    // there when the base class asks FeedrateDialog about the same press.
    FeedsOfEvent::Scope feedsOfThisEvent(m_feeds);

    bool handled = false;
    if (WidgetFired(GetFeedrateComponent()))
        handled = FeedsAndSpeeds();
    if (WidgetFired(GetNonCuttingButton())) {
        const int answer = NonCuttingDialog();
        refresh_dialog();
        // A confirmed dialog is committed without rebuilding the tree. The event counts as handled
        // whatever the answer was.
        if (answer == -2)
            CommitForNavigator(false);
        handled = true;
    }
    ISubopAnimateProc* processor = AnimationProcessor();
    if (WidgetFired(m_animationComponent)) {
        FollowAnimationEvent(*m_animationComponent, m_animationProc);
        // A new mode starts the replay over, tool display included.
        if (m_animationComponent->GetLastUserAction() == ANIMATION_MODE_CHANGED && processor) {
            // The replay is reset before it takes the new mode, and the speed is handed over again
            // from the control as it stands.
            ResetAnimateProc(*processor, true);
            processor->SetMode(m_animationComponent->GetModeValue());
            processor->SetSpeed(m_animationComponent->GetSpeedControlValue());
        }
    } else if (m_animationComponent) {
        // Any other event ends the replay where it stands.
        if (processor)
            ResetAnimateProc(*processor, false);
        if (m_subopNav)
            m_subopNav->UpdateDisplaySelection(false, false);
    }
    if (TurningOperation::update() == Velkor::OM::UpdateHandled) {
        if (m_subopNav)
            m_subopNav->UpdateDisplaySelection(false, true);
        handled = true;
    }
    // The animation branch does not set handled, so an event that only concerns the replay is
    // answered as not handled, and skips the erase and the sensitivity refresh, unless the base
    // class handled it.
    if (!handled)
        return Velkor::OM::UpdateNotHandled;
    DSS_TEMP_erase_temp_display(0);
    SetDialogSensitivity();
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
