#include "operations/CamUI_SurfaceContour.hxx"

#include <initializer_list>

#include "artisan/Builder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_InOutTolerance.hxx"
#include "cutting/CamUI_MultiplePasses.hxx"
#include "drive/CamUI_AreaMilling.hxx"
#include "drive/CamUI_DmAmAddPassesCi.hxx"
#include "drive/CamUI_DmAmCutPatternCenterCi.hxx"
#include "drive/CamUI_DmAmCutRegionParmsCi.hxx"
#include "drive/CamUI_DmAmCutRegionStartCi.hxx"
#include "drive/CamUI_DmAmMoreParmsCi.hxx"
#include "drive/CamUI_DmAmPocketDirCi.hxx"
#include "drive/CamUI_DmAmProfilePassCi.hxx"
#include "drive/CamUI_DmAmRegionConCi.hxx"
#include "drive/CamUI_DmAmSteepContainCi.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "kernos/Error.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a surface-contour builder.
constexpr int SurfaceContourBuilderOperation = 3;

constexpr int OwnSurfaceContourItems[] = {
    SurfaceContour::AreaCutPatternItem,       SurfaceContour::AreaCutAngleItem,
    SurfaceContour::AreaPocketDirectionItem,  SurfaceContour::AreaAdditionalPassesItem,
    SurfaceContour::AreaMoreParametersItem,   SurfaceContour::AreaCutRegionsItem,
    SurfaceContour::AreaCutRegionStartItem,   SurfaceContour::AreaSteepContainmentItem,
    SurfaceContour::AreaRegionConnectionItem, SurfaceContour::AreaFinishPassItem,
    SurfaceContour::AreaPatternCenterItem,    SurfaceContour::TolerancesItem,
    SurfaceContour::MultiplePassesItem,
};

// The area cut angle serves the parallel patterns (1 to 3, 7, 8).
bool TakesAreaCutAngle(int pattern) { return CutPatternIn(pattern, 1, 3) || pattern == 7 || pattern == 8; }

} // namespace

Velkor::CamBuilder::SurfaceContourBuilder* SurfaceContour::GetSurfaceContourBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return ObjectAs<Velkor::CamBuilder::SurfaceContourBuilder>(builder, "Velkor::CamBuilder::SurfaceContourBuilder");
}

bool SurfaceContour::CreateBuilder() { return CreateBuilderFromCollection(SurfaceContourBuilderOperation); }

void SurfaceContour::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::SurfaceContourBuilder* builder = GetSurfaceContourBuilder();
    if (!builder || !m_paramObject)
        return;
    Velkor::CamBuilder::CutParameters* cut = builder->GetCutParameters();
    set_m_tolInOut(InOutToleranceFactory::Create(cut ? cut->GetTolerances() : nullptr, "cd_intol", "cd_outol"));
    CreateDrivePanels(builder);
    CreateAreaMillingPanels(builder);
    if (IsItemPresent(MultiplePassesItem))
        set_m_multiplePasses(MultiplePassesFactory::Create(builder->GetDmCmBuilder()->GetMultiplePassesBuilder()));
    SetInitialized(true);
}

void SurfaceContour::CreateAreaMillingPanels(Velkor::CamBuilder::SurfaceContourBuilder* builder)
{
    Velkor::CamBuilder::DmAmBuilder* areaMilling = builder->GetDmAmBuilder();
    if (IsItemPresent(AreaCutPatternItem))
        set_m_amCutPattern(CutPatternFactory::Create(areaMilling->GetCutPatternBuilder()));
    if (IsItemPresent(AreaCutAngleItem)) {
        set_m_amCutAngle(CutAngleFactory::Create(areaMilling->GetCutAngleBuilder(), "Cut Angle"));
        if (m_amCutAngle)
            m_amCutAngle->SetOptionVisibility(true, true, true, true, true);
    }
    if (IsItemPresent(AreaPocketDirectionItem))
        set_m_amPocketDirection(DmAmPocketDirCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaAdditionalPassesItem))
        set_m_amAdditionalPasses(DmAmAddPassesCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaMoreParametersItem))
        set_m_amMoreParms(DmAmMoreParmsCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaCutRegionsItem))
        set_m_amCutRegionParms(DmAmCutRegionParmsCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaCutRegionStartItem))
        set_m_amCutRegionStart(DmAmCutRegionStartCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaSteepContainmentItem))
        set_m_amSteepContainment(DmAmSteepContainCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaPatternCenterItem))
        set_m_amCutPatternCenter(DmAmCutPatternCenterCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaRegionConnectionItem))
        set_m_amRegionCon(DmAmRegionConCiFactory::Create(areaMilling));
    if (IsItemPresent(AreaFinishPassItem))
        set_m_amProfilePassCi(DmAmProfilePassCiFactory::Create(areaMilling));
}

bool SurfaceContour::IsOwnItem(int code) const { return IsOneOf(code, OwnSurfaceContourItems); }

Velkor::UICOMP* SurfaceContour::PanelOf(int code) const
{
    switch (code) {
    case AreaCutPatternItem: return m_amCutPattern;
    case AreaCutAngleItem: return m_amCutAngle;
    case AreaPocketDirectionItem: return m_amPocketDirection;
    case AreaAdditionalPassesItem: return m_amAdditionalPasses;
    case AreaMoreParametersItem: return m_amMoreParms;
    case AreaCutRegionsItem: return m_amCutRegionParms;
    case AreaCutRegionStartItem: return m_amCutRegionStart;
    case AreaSteepContainmentItem: return m_amSteepContainment;
    case AreaRegionConnectionItem: return m_amRegionCon;
    case AreaFinishPassItem: return m_amProfilePassCi;
    case AreaPatternCenterItem: return m_amCutPatternCenter;
    case TolerancesItem: return m_tolInOut;
    case MultiplePassesItem: return m_multiplePasses;
    default: return nullptr;
    }
}

LayerComponents SurfaceContour::PanelComponents(int code) const
{
    if (IsDrivePanelItem(code))
        return DrivePanelComponents(code);
    return IsOwnItem(code) ? LayerComponents::Of({PanelOf(code)}) : LayerComponents{};
}

int SurfaceContour::GetComponentCount(int code)
{
    const LayerComponents layer = PanelComponents(code);
    return layer.own ? layer.Count() : MillOperation::GetComponentCount(code);
}

void SurfaceContour::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (code == DriveGeometryItem)
        ShowDriveGeometryIcon();
    if (!AnswerLayer(PanelComponents(code), components, count))
        MillOperation::GetComponents(code, itemIndex, components, count);
}

void SurfaceContour::ShowAreaCutAngle()
{
    if (!m_amCutAngle)
        return;
    Velkor::CamBuilder::DmAmBuilder* areaMilling = GetSurfaceContourBuilder()->GetDmAmBuilder();
    const bool shown = ActiveAreaMilling(areaMilling) && TakesAreaCutAngle(areaMilling->GetCutPattern());
    if (shown)
        m_amCutAngle->SetOptionVisibility(true, true, true, true, true);
    m_amCutAngle->set_visibility(shown);
}

void SurfaceContour::SetItemSensitivity(int code)
{
    if (!IsOwnItem(code) && !IsDrivePanelItem(code)) {
        MillOperation::SetItemSensitivity(code);
        return;
    }
    if (!IsItemPresent(code) || !m_paramObject)
        return;
    if (!GetSurfaceContourBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: Surface Contour builder does not exist!");
        return;
    }
    if (SetDrivePanelSensitivity(code))
        return;
    switch (code) {
    case AreaCutPatternItem:
        if (m_amCutPattern)
            m_amCutPattern->UpdateOptionVisibility();
        break;
    case AreaCutAngleItem:
        ShowAreaCutAngle();
        break;
    case AreaPocketDirectionItem:
        if (m_amPocketDirection)
            m_amPocketDirection->SetCompSensitivity();
        break;
    case AreaAdditionalPassesItem:
        if (m_amAdditionalPasses)
            m_amAdditionalPasses->SetCompSensitivity();
        break;
    case MultiplePassesItem:
        if (m_multiplePasses)
            m_multiplePasses->SetCompSensitivity();
        break;
    case AreaCutRegionStartItem:
    case AreaSteepContainmentItem:
    case AreaRegionConnectionItem:
    case AreaFinishPassItem:
    case AreaPatternCenterItem:
        if (auto* panel = static_cast<SCDriveMethodCi*>(PanelOf(code)))
            panel->SetCompSensitivity();
        break;
    default:
        // The tolerances, "More Drive Parameters" and "Cut Regions" have nothing to refresh.
        break;
    }
}

void SurfaceContour::UpdateDialog()
{
    for (int i = 0; i < ItemCount(); ++i)
        SetItemSensitivity(ItemCode(i));
}

void SurfaceContour::SetDialogSensitivity()
{
    MillOperation::SetDialogSensitivity();
    UpdateDialog();
}

// The tolerances, the area cut angle and the multiple passes show the
// picture of their focused widget.
const char* SurfaceContour::AskImageForActiveChild(Velkor::OM::Object* child)
{
    for (CamCiBaseComp* panel : {static_cast<CamCiBaseComp*>(m_tolInOut), static_cast<CamCiBaseComp*>(m_amCutAngle),
                                 static_cast<CamCiBaseComp*>(m_multiplePasses)})
        if (panel && child == panel)
            return panel->GetActiveImage() ? panel->GetActiveImage() : "";
    return MillOperation::AskImageForActiveChild(child);
}

// A new area cut pattern changes what the other area-milling items offer:
// every item is refreshed. The cut angle only shows its picture.
Velkor::OM::UpdateResult SurfaceContour::update()
{
    bool handled = false;
    bool refresh = true;
    if (m_amCutPattern && m_amCutPattern->ask_event()) {
        handled = true;
    } else if (m_amCutAngle && m_amCutAngle->ask_event()) {
        UpdateImage(m_amCutAngle);
        handled = true;
        refresh = false;
    }
    if (UpdateDrivePanels(refresh))
        handled = true;
    if (MillOperation::update() == Velkor::OM::UpdateHandled)
        handled = true;
    if (handled && refresh)
        UpdateDialog();
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
