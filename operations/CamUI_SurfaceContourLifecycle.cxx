// The surface-contour dialog's cancel and hijack, the focus and selection of
// the "From Curves" rows, the rules of the base's reference tool and IPW
// usage, and the pictures of the pocket directions and the base's toggles.
#include <vector>

#include "artisan/BoundaryFlowBuilders.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/SurfaceContourCut.hxx"
#include "blocks/Section.hxx"
#include "cutting/CamUI_PocketDirectionCi.hxx"
#include "drive/CamUI_DmAmPocketDirCi.hxx"
#include "drive/CamUI_DmBndPocketDirCi.hxx"
#include "drive/CamUI_FlowRefToolFactCi.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_ToolAxisAdvanced.hxx"
#include "frameset/StatusLine.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CutParametersQueries.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_ParentEditCi.hxx"
#include "machina/Operation.hxx"
#include "operations/CamUI_SurfaceContour.hxx"

namespace Velkor::CamUI {

namespace {

// The selection mode of a "From Curves" row that takes the user's picks.
constexpr int FromCurvesPickingMode = 13;
constexpr int ScLifecycleBladeRoughType = 130;
constexpr int ScLifecycleContourProfileType = 120;
// Flow-cut types that keep no reference tool: none and one pass.
constexpr int NoFlowCutType = 0;
constexpr int SinglePassFlowCutType = 1;
// The IPW usage of the cut parameters under which the operation cuts the
// whole part: nothing to merge or skip.
constexpr int WholePartIpwUsage = 1;
constexpr int ConventionalCutDirection = 2;

void ShowScLifecycle(Velkor::UICOMP* widget, bool shown)
{
    if (widget)
        widget->set_visibility(shown);
}

} // namespace

// ---- cancel and hijack -------------------------------------------------------------------

void SurfaceContour::on_cancel()
{
    MillOperation::on_cancel();
    UnloadBladeAxisGeometry(m_paramObject);
}

// The extra-cross-drive and directional toggles and the output type are not
// bound: what the builder holds now is shown again.
void SurfaceContour::on_hijack()
{
    MillOperation::on_hijack();
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    auto* cut = builder ? ObjectAs<Velkor::CamBuilder::MillCutParameters>(builder->GetCutParameters(),
                                                                          Velkor::CamBuilder::MillCutParametersClassId)
                        : nullptr;
    if (!cut)
        return;
    Velkor::CamBuilder::CleanupSettings* settings = cut->GetCleanupSettings();
    if (m_cleanupSettingExtraCrossDrive)
        m_cleanupSettingExtraCrossDrive->set_value(settings->GetExtraCrossDrive());
    if (m_cleanupSettingDirectional)
        m_cleanupSettingDirectional->set_value(settings->GetDirectional() != 0);
    if (m_cleanupOutputType)
        m_cleanupOutputType->set_value(cut->GetCleanupOutput()->GetType());
}

// ---- the "From Curves" rows --------------------------------------------------------------

void SurfaceContour::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!m_amFromCurves)
        return;
    if (gained) {
        if (m_amFromCurves->HoldsRow(child)) {
            const char* status = OM_ask_string(m_amFromCurves, Velkor::UICOMP::statusAttId);
            UIFW_set_status_message(UIFW_ask_uifw(), 0, status ? status : "");
        }
        return;
    }
    if (m_amFromCurves->HoldsRow(child))
        m_amFromCurves->TakeSectionState(child);
    auto* focused =
        ObjectAs<Velkor::UICOMP_section>(Velkor::UIFW::FindInKeyboardFocus(this), Velkor::UICOMP_sectionClassId);
    if (!focused || !m_amFromCurves->HoldsRow(focused))
        return;
    focused->ClearFocusFlags();
    focused->SetSetting(FromCurvesPickingMode);
    if (m_amFromCurves->AskCurrentSection() > 0)
        focused->SetCurrentValue(m_amFromCurves->AskCurrentSection());
}

// The user's pick goes to the row being filled.
bool SurfaceContour::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    bool taken = false;
    if (m_amFromCurves)
        for (Velkor::UICOMP_section* row : m_amFromCurves->AskSections())
            if (row->ask_focus() && row->IsEmpty()) {
                taken = true;
                row->SetSetting(FromCurvesPickingMode);
                break;
            }
    const bool host = MillOperation::filter(field, candidate);
    return taken || host;
}

// The dialog opens on the last row, ready for the next curves.
Velkor::UICOMP* SurfaceContour::ask_default_focus()
{
    if (m_amFromCurves) {
        const std::vector<Velkor::UICOMP_section*> rows = m_amFromCurves->AskSections();
        if (!rows.empty()) {
            rows.back()->SetSetting(FromCurvesPickingMode);
            return rows.back();
        }
    }
    return MillOperation::ask_default_focus();
}

// ---- the base's items --------------------------------------------------------------------

// The reference tool serves only a flow cut of several passes that computes
// with the true reference tool.
void SurfaceContour::ShowReferenceTool()
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    const int type = builder->GetFlowBuilder()->GetFlowCutType();
    ShowScLifecycle(m_refTool, SurfaceContourOperation(m_paramObject) && type != NoFlowCutType &&
                            type != SinglePassFlowCutType && FlowCutUsesTrueReferenceTool(m_paramObject));
}

void SurfaceContour::ShowIpwUsage()
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    const bool wholePart = AskCutParameters(builder->GetCutParameters(), AskIpwUsageQuery) == WholePartIpwUsage;
    ShowScLifecycle(m_mergeDistance, !wholePart);
    if (TypeCode() == ScLifecycleBladeRoughType) {
        ShowScLifecycle(m_minCutLength, !wholePart);
        UpdateItemSensitivity(MinimumMaterialItem, wholePart);
        return;
    }
    MillOperation::SetItemSensitivity(IpwUsageItem);
    const struct {
        Velkor::UICOMP* widget;
        int code;
    } following[] = {{m_globalOpt, MinimizeNonCutItem}, {m_applyLastPass, ApplyLastPassItem}, {m_minCutLength, MinCutLengthItem}};
    for (const auto& entry : following) {
        if (!entry.widget)
            continue;
        entry.widget->set_visibility(!wholePart);
        UpdateItemSensitivity(entry.code, wholePart);
    }
}

// ---- pictures ----------------------------------------------------------------------------

const char* SurfaceContour::LifecycleImage(Velkor::OM::Object* child)
{
    for (PocketDirectionCi* panel : {static_cast<PocketDirectionCi*>(m_bndPocketDirection),
                                     static_cast<PocketDirectionCi*>(m_amPocketDirection)}) {
        if (!panel || child != panel)
            continue;
        Velkor::UICOMP_enum* value = panel->GetPocketDirectionComp();
        const bool on = value && value->ask_value() == 1;
        Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
        const int pattern = builder ? builder->GetDriveMethodCutPattern() : 0;
        if (pattern == 4 && IsItemPresent(CutDirectionItem) && builder->GetCutDirType() == ConventionalCutDirection)
            return on ? "cd_pocket_direction_conv_1" : "cd_pocket_direction_conv_0";
        if (pattern >= 11 && pattern <= 14)
            return on ? "cd_pocket_direction_radial_1" : "cd_pocket_direction_radial_0";
        if (pattern >= 15 && pattern <= 18)
            return on ? "cd_pocket_direction_arcs_1" : "cd_pocket_direction_arcs_0";
        return on ? "cd_pocket_direction_1" : "cd_pocket_direction_0";
    }
    if (m_paramUseHolder && child == m_paramUseHolder && TypeCode() == ScLifecycleContourProfileType)
        return m_paramUseHolder->ask_value() ? "cd_use_tool_holder_cp_1" : "cd_use_tool_holder_cp_0";
    if (Velkor::UICOMP_toggle* collision = GetCheckCollision(); collision && child == collision)
        return collision->ask_value() ? "cd_collision_check_1" : "cd_collision_check_0";
    return nullptr;
}

} // namespace Velkor::CamUI
