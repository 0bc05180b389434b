// The surface-contour dialog's blade tool axis (item 59 of a multi-blade
// drive method, made with the other tool axes), the blend finish's drive
// mode (192) and sequencing (194), and the blade "Cut Levels" (167).
#include "artisan/BladeBuilders.hxx"
#include "artisan/BladeToolAxisBuilders.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "drive/CamUI_CutBand.hxx"
#include "drive/CamUI_DriveMode.hxx"
#include "drive/CamUI_Sequence.hxx"
#include "drive/CamUI_ToolAxisAdvancedCi.hxx"
#include "forma/Commands.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "operations/CamUI_SurfaceContour.hxx"

namespace Velkor::CamUI {

namespace {

namespace SCBL = Velkor::CamBuilder;

constexpr int SurfaceContourBladeItems[] = {
    SurfaceContour::BladeCutLevelsItem,
    SurfaceContour::BlendFinishDriveModeItem,
    SurfaceContour::BlendFinishSequenceItem,
};
// The blend is cut along its band in stepovers: no sequencing then, and
// the blend cut pattern is the plain one.
constexpr int StepoverCutBand = 1;
constexpr int PlainBlendCutPattern = 10;
// The blend cut pattern that takes the inside-out orders away.
constexpr int OrdersWithoutInOut = 3;

int BlendCutPatternOf(SCBL::BlendFinish* blend) { return blend->GetCutPatternBuilder()->GetCutPattern(); }

// Whether the blend finish sequences its cut regions.
bool BlendIsSequenced(SCBL::BlendFinish* blend)
{
    return blend->GetDriveMode()->GetDriveMode() != DriveMode::LowerBlendEdge ||
           blend->GetCutBand()->GetType() != StepoverCutBand;
}

} // namespace

void SurfaceContour::CreateBladePanels(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    if (SCBL::BlendFinish* blend = builder->GetBlendFinish()) {
        if (IsItemPresent(BlendFinishDriveModeItem))
            set_m_driveMode(DriveModeFactory::Create(blend->GetDriveMode()));
        if (IsItemPresent(BlendFinishSequenceItem))
            set_m_blendFinishSequence(SequenceFactory::Create(blend->GetSequence()));
    }
    if (IsItemPresent(BladeCutLevelsItem))
        set_m_bladeCutLevels(Velkor::UICOMP_buttonFactory::ActionIcon("Cut Levels", "levels_none"));
    CreateToolPathPanels(builder);
}

bool SurfaceContour::IsBladeItem(int code) { return IsOneOf(code, SurfaceContourBladeItems) || IsToolPathItem(code); }

LayerComponents SurfaceContour::BladeComponents(int code) const
{
    return IsToolPathItem(code) ? ToolPathComponents(code) : LayerComponents::Of({BladePanelOf(code)});
}

Velkor::UICOMP* SurfaceContour::BladePanelOf(int code) const
{
    switch (code) {
    case BladeCutLevelsItem:
        return m_bladeCutLevels;
    case BlendFinishDriveModeItem:
        return m_driveMode;
    case BlendFinishSequenceItem:
        return m_blendFinishSequence;
    default:
        return nullptr;
    }
}

void SurfaceContour::SetBladeItemSensitivity(int code)
{
    if (IsToolPathItem(code)) {
        SetToolPathItemSensitivity(code);
        return;
    }
    SCBL::BlendFinish* blend = GetSurfaceContourBuilder()->GetBlendFinish();
    if (code == BlendFinishDriveModeItem && m_driveMode) {
        m_driveMode->SetCompSensitivity();
    } else if (code == BlendFinishSequenceItem && m_blendFinishSequence && blend) {
        const bool sequenced = BlendIsSequenced(blend);
        m_blendFinishSequence->set_visibility(sequenced);
        if (sequenced) {
            RefreshBlendSequenceOrders();
        } else if (BlendCutPatternOf(blend) != PlainBlendCutPattern) {
            AcceptedOrReported(this, SetJournalledCutPattern(blend->GetCutPatternBuilder(), PlainBlendCutPattern));
            if (m_blendFinishCutPattern)
                m_blendFinishCutPattern->refresh_dialog();
        }
    }
}

void SurfaceContour::RefreshBlendSequenceOrders()
{
    SCBL::BlendFinish* blend = GetSurfaceContourBuilder()->GetBlendFinish();
    if (m_blendFinishSequence && blend && m_blendFinishSequence->ask_visibility())
        m_blendFinishSequence->SetInOutVisibility(BlendCutPatternOf(blend) != OrdersWithoutInOut);
}

void SurfaceContour::OpenBladeCutLevels()
{
    SCBL::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (!AcceptedOrReported(this, CommitWithoutValidation(builder)))
        return;
    // The cut levels are a builder of their own: this dialog shows none of them.
    static_cast<void>(UIFW_create_command("Velkor::CamUI::BladeCutLevels", builder->GetCutLevels(), nullptr));
}

// A new drive mode changes the cut band and the sequencing: every item is
// refreshed; the band's distances go with the reference tool.
bool SurfaceContour::UpdateBladePanels(bool& refresh)
{
    if (m_bladeCutLevels && m_bladeCutLevels->ask_event()) {
        OpenBladeCutLevels();
        refresh = false;
        return true;
    }
    if (m_driveMode && m_driveMode->ask_event()) {
        if (m_cutBand) {
            m_cutBand->SetOffsetCompsAvailable(m_driveMode->AskDriveMode() != DriveMode::ReferenceTool);
            m_cutBand->refresh_dialog();
        }
        SetItemSensitivity(BlendFinishStepoverItem);
        return true;
    }
    if (m_cutBand && m_cutBand->ask_event()) {
        SetItemSensitivity(BlendFinishStepoverItem);
        return true;
    }
    if (m_blendFinishSequence && m_blendFinishSequence->ask_event()) {
        refresh = false;
        return true;
    }
    if (m_toolAxisAdvanced && m_toolAxisAdvanced->ask_event()) {
        refresh = false;
        return true;
    }
    return UpdateToolPathPanels(refresh);
}

} // namespace Velkor::CamUI
