/*
 * Builds a dialog with one panel for each avoidance sub-builder of the group's builder, hands the
 * panels out by item code and keeps fields and preview in step with the user's choices.
 * implement_init needs the builder and creates all the panels; later methods test each panel
 * pointer before using it, so they also work when init stopped early. An event passes through
 * update, which renews the legacy UI object, reapplies the visibilities, redraws or removes the
 * preview and then lets FeatureGeom finish. The preview itself depends on order: commit, paths,
 * point labels, clearance planes.
 */
#include "noncutting/CamUI_TurnAvoidanceGeom.hxx"

#include "artisan/TurnAvoidanceGeomBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_MarkInitialized.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "kernos/Memory.hxx"
#include "machina/Param.hxx"
#include "navis/Navigation.hxx"
#include "navis/Wizard.hxx"
#include "noncutting/CamUI_TurnAvoidanceApproach.hxx"
#include "noncutting/CamUI_TurnAvoidanceClearance.hxx"
#include "noncutting/CamUI_TurnAvoidanceDeparture.hxx"
#include "noncutting/CamUI_TurnAvoidanceDisplay.hxx"
#include "noncutting/CamUI_TurnAvoidanceFrom.hxx"
#include "noncutting/CamUI_TurnAvoidanceGohome.hxx"
#include "noncutting/CamUI_TurnAvoidanceReturn.hxx"
#include "noncutting/CamUI_TurnAvoidanceStart.hxx"
#include "noncutting/CamUI_TurnAvoidanceStartOfEngage.hxx"

namespace Velkor::CamUI {

namespace {
// A missing toggle counts as one that has not fired, so the caller needs no null test of its own.
bool TurnAvoidanceGeomFired(Velkor::UICOMP* widget) { return widget && widget->ask_event(); }
} // namespace

Velkor::CamBuilder::TurnAvoidanceGeomBuilder* TurnAvoidanceGeom::GetTurnAvoidanceGeomBuilder() const
{
    return RequiredBuilder<Velkor::CamBuilder::TurnAvoidanceGeomBuilder>(
        this, GetBuilder(), Velkor::CamBuilder::TurnAvoidanceGeomBuilderClassId);
}

bool TurnAvoidanceGeom::CreateBuilder()
{
    // The class id here is also the one GetTurnAvoidanceGeomBuilder asks for, so the two must
    // change together.
    return CreateBuilderFromGroupCollection(*this, BuilderOperation,
                                            Velkor::CamBuilder::TurnAvoidanceGeomBuilderClassId);
}

void TurnAvoidanceGeom::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnAvoidanceGeomBuilder* builder = GetTurnAvoidanceGeomBuilder();
    // Without a builder there are no sub-builders to hang panels on, so nothing is created and the
    // object is not marked initialized.
    if (!builder)
        return;
    set_m_pixmap(Velkor::UICOMP_labelFactory::Create("", "avoidance_main"));
    m_pixmap->SetHQBitmap(false);
    m_pixmap->ask_dialog_layout().center();
    set_m_avoidanceFrom(TurnAvoidanceFromFactory::Create(builder->GetAvoidanceFromBuilder()));
    set_m_avoidanceStart(TurnAvoidanceStartFactory::Create(builder->GetAvoidanceStartBuilder()));
    set_m_avoidanceApproach(TurnAvoidanceApproachFactory::Create(builder->GetAvoidanceApproachBuilder()));
    set_m_avoidanceStartOfEngage(
        TurnAvoidanceStartOfEngageFactory::Create(builder->GetAvoidanceStartOfEngageBuilder()));
    set_m_avoidanceDeparture(TurnAvoidanceDepartureFactory::Create(builder->GetAvoidanceDepartureBuilder()));
    set_m_avoidanceReturn(TurnAvoidanceReturnFactory::Create(builder->GetAvoidanceReturnBuilder()));
    set_m_avoidanceGohome(TurnAvoidanceGohomeFactory::Create(builder->GetAvoidanceGohomeBuilder()));
    set_m_avoidanceClearance(TurnAvoidanceClearanceFactory::Create(builder->GetAvoidanceClearanceBuilder()));
    // This has to follow the creation of the last panel: SetVisibilities skips null panels, so one
    // created later would keep its fields as they were made.
    SetVisibilities();
    MarkInitialized(*this);
}

// ---- items -----------------------------------------------------------------------------

LayerComponents TurnAvoidanceGeom::AvoidanceComponents(int code) const
{
    switch (code) {
    case PictureItem:
        return LayerComponents::Of({m_pixmap});
    case FromItem:
        return LayerComponents::Of({m_avoidanceFrom});
    case StartItem:
        return LayerComponents::Of({m_avoidanceStart});
    case ApproachItem:
        return LayerComponents::Of({m_avoidanceApproach});
    case StartOfEngageItem:
        return LayerComponents::Of({m_avoidanceStartOfEngage});
    case DepartureItem:
        return LayerComponents::Of({m_avoidanceDeparture});
    case ReturnItem:
        return LayerComponents::Of({m_avoidanceReturn});
    case GohomeItem:
        return LayerComponents::Of({m_avoidanceGohome});
    case ClearanceItem:
        return LayerComponents::Of({m_avoidanceClearance});
    case PreviewItem:
        return LayerComponents::None();
    default:
        // A code with no case here gets a default LayerComponents; GetComponentCount reads its own
        // flag to decide whether FeatureGeom answers instead.
        return {};
    }
}

int TurnAvoidanceGeom::GetComponentCount(int code)
{
    // The count and the component list both come from AvoidanceComponents, so a new item needs one
    // case there and the two answers stay in agreement.
    const LayerComponents layer = AvoidanceComponents(code);
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void TurnAvoidanceGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // The preview block is adjusted at the moment its components are asked for. Asking only for
    // the count does not trigger this.
    if (code == PreviewItem)
        ShowAvoidancePreviewBlock(GetCamPreviewBlock());
    if (!AnswerLayer(AvoidanceComponents(code), components, count))
        FeatureGeom::GetComponents(code, itemIndex, components, count);
}

// ---- visibilities ----------------------------------------------------------------------

bool TurnAvoidanceGeom::OffersAutomaticMotion() const { return OffersAutomaticAvoidance(m_paramObject); }

void TurnAvoidanceGeom::SetVisibilities()
{
    if (!GetBuilder())
        return;
    // Asked once, so the start-of-engage and return panels get the same answer within one pass.
    // Both offers come before the SetCompSensitivity calls below, which lets each panel judge its
    // fields by the motion choice as the offer left it.
    const bool automatic = OffersAutomaticMotion();
    if (m_avoidanceStartOfEngage)
        OfferAvoidanceChoice(m_avoidanceStartOfEngage->GetMotionType(), AutomaticStartOfEngage, automatic);
    if (m_avoidanceReturn)
        OfferAvoidanceChoice(m_avoidanceReturn->GetMotionType(), AutomaticReturn, automatic);
    if (m_avoidanceFrom)
        m_avoidanceFrom->SetCompSensitivity();
    if (m_avoidanceStart)
        m_avoidanceStart->SetCompSensitivity();
    if (m_avoidanceApproach)
        m_avoidanceApproach->SetCompSensitivity();
    if (m_avoidanceDeparture)
        m_avoidanceDeparture->SetCompSensitivity();
    if (m_avoidanceReturn)
        m_avoidanceReturn->SetCompSensitivity();
    if (m_avoidanceGohome)
        m_avoidanceGohome->SetCompSensitivity();
    if (m_avoidanceClearance)
        m_avoidanceClearance->SetCompSensitivity();
}

// ---- events ----------------------------------------------------------------------------

void TurnAvoidanceGeom::RenewUiObject()
{
    // The new object is stored before the old one is freed, so m_uiObject does not point at
    // deleted memory in between. Without a parameter object the member becomes null, and the old
    // object is still freed.
    UI_PARAM_s* before = m_uiObject;
    set_m_uiObject(m_paramObject ? UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool()) : nullptr);
    if (before)
        CMEM_private_delete_object(before);
}

Velkor::OM::UpdateResult TurnAvoidanceGeom::update()
{
    // Runs on every update, whichever widget fired, so the visibilities and the preview below work
    // with an object made from the present parameter object.
    RenewUiObject();
    SetVisibilities();
    PreviewBlock* preview = GetCamPreviewBlock();
    // While the preview is on, any update clears and redraws it, so labels of earlier values do
    // not pile up. While it is off, the display is refreshed only when the toggle itself raised
    // the event; other edits leave the graphics alone.
    if (preview && preview->AskDynamicValue()) {
        DeletePreview();
        DisplayPreview();
    } else if (preview && TurnAvoidanceGeomFired(preview->GetDynamicToggle())) {
        // Switched off: the labels go with it, not when the dialog closes.
        DeletePreview();
    }
    // The event is not consumed here, even after a redraw; the base class decides the result.
    return FeatureGeom::update();
}

// ---- preview ---------------------------------------------------------------------------

void TurnAvoidanceGeom::UpdateAvoidancePathDisplay()
{
    DisplayAvoidancePaths(m_avoidanceApproach, m_avoidanceDeparture);
}

void TurnAvoidanceGeom::DisplayPreview()
{
    // Renewed here as well because this public override can be reached without update having run
    // first.
    RenewUiObject();
    Velkor::CamBuilder::TurnAvoidanceGeomBuilder* builder = GetTurnAvoidanceGeomBuilder();
    if (!builder)
        return;
    // A refused commit is reported; the labels still show what the
    // sub-builders hold, which is what the panels show.
    static_cast<void>(AcceptedOrReported(this, CommitWithoutValidation(builder)));
    // The path display refreshes the graphics first, which would take the
    // point labels away again: they come after it.
    UpdateAvoidancePathDisplay();
    // The labels are taken from the sub-builders and not from the panels, so they do not depend on
    // a panel pointer being set; the clearance planes below do.
    DisplayAvoidancePointLabels({builder->GetAvoidanceFromBuilder(), builder->GetAvoidanceGohomeBuilder(),
                                 builder->GetAvoidanceStartBuilder(), builder->GetAvoidanceReturnBuilder()});
    if (m_avoidanceClearance)
        m_avoidanceClearance->DisplayClearancePlanes();
}

// No record is kept of what the preview drew. Removal is a refresh of the display, so other
// temporary graphics go with the labels.
void TurnAvoidanceGeom::DeletePreview() { DSS_REFRSH_refresh_display(); }

} // namespace Velkor::CamUI
