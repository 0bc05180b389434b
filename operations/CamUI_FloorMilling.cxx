/*
 * Adapts the face milling dialog to floor milling by adding two extension widgets, relabelling
 * inherited ones, applying rules that depend on the blank type and showing a preview of the cut
 * regions. The builder holds the preview while the dialog lives; on a rebuild the data object
 * carries it to the next dialog, otherwise the closing dialog deletes it. Parameter changes mark
 * the preview out of date, and m_skipPreview acts as a gate that DisplayPreview obeys. Codes this
 * class does not answer itself go on to FaceMilling. The cutting sub-dialog is assembled as a list
 * of pages and groups before it is run.
 */
#include "operations/CamUI_FloorMilling.hxx"

#include <algorithm>
#include <cstdint>

#include "artisan/FaceMillingBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/PropertyReads.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CutParametersQueries.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_OfferedChoice.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "frameset/PropertyFramework.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "kernos/Error.hxx"
#include "machenv/FloorMillingSwitches.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/Geometry.hxx"
#include "machina/RegionListPreview.hxx"
#include "navis/DataObject.hxx"
#include "navis/DisplayRefresh.hxx"
#include "operations/CamUI_CuttingPages.hxx"
#include "operations/CamUI_RegionListPreviewDisplayFtor.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int FloorMillingBuilderOperation = 30;
constexpr int FloorBlankThicknessError = 3779751;
constexpr int PreviewTranslucency = 80;
constexpr int ProfilePatternOption = 7;
constexpr int BlankOutlineChoice = 2;
constexpr int ExtendNone = 0;
constexpr int FloorBlankGeometryType = 3001;
constexpr int FloorCutAreaGeometryType = 3008;
constexpr int PassesStepoverType = 512;
// The value contains the bit 0x200, which is PassesStepoverType (512), so the type relabelled in
// init is part of it.
constexpr int FloorStepoverTypes = 0x200226A;
// Plane modes of the preview: 1 hides the level planes of a static preview.
constexpr int PlanesShown = 0;
constexpr int StaticPlanesShown = 2;
constexpr int StaticPlanesHidden = 1;

// Positions are values: 0 is ExtendNone, 1 the part outline and 2 BlankOutlineChoice.
// ShowBlankItems and AskImageForActiveChild rely on this order.
const char* const ExtendFloorChoices[] = {"None", "Part Outline", "Blank Outline"};
const char* const FloorSimplifyShapes[] = {"Outline", "Convex Hull", "Minimum Box"};
const char* const FloorBlankTypes[] = {"Thickness",         "Blank Geometry", "3D IPW",
                                       "Level Based IPW",   "Use 2D IPW",     "Use Reference Tool"};

// Accepts a null widget, so update can test items this dialog may not have.
bool FloorFired(Velkor::UICOMP* widget) { return widget && widget->ask_event(); }

} // namespace

Velkor::CamBuilder::FloorMillingBuilder* FloorMilling::GetFloorMillingBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::FloorMillingBuilder>(GetBuilder(),
                                                             Velkor::CamBuilder::FloorMillingBuilderClassId);
}

Velkor::Cam::IPreviewRegionDisplayFtor* FloorMilling::GetPreview() const
{
    Velkor::CamBuilder::FloorMillingBuilder* builder = GetFloorMillingBuilder();
    return builder ? builder->GetPreviewDisplayFtor() : nullptr;
}

bool FloorMilling::CreateBuilder() { return CreateBuilderFromCollection(FloorMillingBuilderOperation); }

// Floor milling generates without the journal pause of face milling.
void FloorMilling::GenerateToolPath() { PlanarOperation::GenerateToolPath(); }

// The same test guards making the preview and giving it up, so a dialog that was not allowed to
// make one does not dispose of another dialog's preview.
bool FloorMilling::IsPreviewAllowed() { return m_dataObject && m_dataObject->GetDialogMode() == 1; }

void FloorMilling::ApplyParameterChange()
{
    Velkor::CamBuilder::FloorMillingBuilder* builder = GetFloorMillingBuilder();
    // Without a preview the changed flag is left set, so the change is not lost; it is cleared
    // just after it has been turned into an out-of-date mark.
    if (!builder || !builder->GetPreviewDisplayFtor() || !builder->GetParameterChanged())
        return;
    builder->GetPreviewDisplayFtor()->SetOutOfDate(true);
    builder->SetParameterChanged(false);
}

bool FloorMilling::AskTurnOffPreview()
{
    // An answer of -2 is taken as consent to turn the preview off; any other answer keeps it.
    return MT_user_controlled_message("CamUI_FloorMilling_Preview", 2, "Preview",
                                      "The preview will be slow. Do you want preview to be turned off?", 1, 1) == -2;
}

int FloorMilling::BlankType() const
{
    // The widget is asked first so that the choice on screen decides. The cut parameters answer
    // when the dialog has no such widget.
    if (m_ipwUsage)
        return m_ipwUsage->ask_value();
    return AskCutParameters(GetMillCutParameters(), AskIpwTypeQuery);
}

// ---- init -------------------------------------------------------------------------------------------------------

void FloorMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::FloorMillingBuilder* builder = GetFloorMillingBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    if (!builder || !cut)
        return;
    // Each widget is the dialog's before the host is asked anything that may raise.
    Velkor::UICOMP_enum* extendFloor = Velkor::UICOMP_enumFactory::Create("Extend Floor To", 3, ExtendFloorChoices);
    set_m_extendFloorTo(extendFloor);
    BindShowingHeld(extendFloor, cut, "extend_floor_to");
    // With an IPW usage of 0 the blank outline is hidden from the start; ShowBlankItems later
    // decides again from the blank type.
    if (AskCutParameters(cut, AskIpwUsageQuery) == 0)
        extendFloor->set_option_visibility(BlankOutlineChoice, false);
    Velkor::UICOMP_toggle* extendWalls = Velkor::UICOMP_toggleFactory::Create("Extend Walls", builder->GetExtendWalls());
    set_m_extendWalls(extendWalls);
    extendWalls->set_parent_builder(builder, "extend_walls");
    RelabelBaseItems();
    if (IsPreviewAllowed() && m_camPreviewBlock) {
        m_camPreviewBlock->set_visibility(true);
        m_camPreviewBlock->SetDynamicValue(CCD_ask_floor_wall_mill_initial_preview_value());
    }
    if (m_bndStepover) {
        const char* passesField[] = {"Number of Passes"};
        m_bndStepover->SetStepoverTypes(FloorStepoverTypes);
        m_bndStepover->SetTypeLabel(PassesStepoverType, "Passes");
        m_bndStepover->SetTypeFieldLabels(PassesStepoverType, passesField, 1);
    }
    // A preview already on the builder belongs to another dialog working on it and must not be
    // replaced, or the pointer to it would be lost.
    if (!CAM_env_disable_simp_mill_preview() && IsPreviewAllowed() && !builder->GetPreviewDisplayFtor())
        CreatePreview(builder);
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
    // Keeps DisplayPreview from drawing while the dialog is still being put together;
    // dialog_post_constructor opens the gate.
    set_m_skipPreview(true);
}

// The widgets changed here are inherited and may be missing, hence a test before each one.
void FloorMilling::RelabelBaseItems()
{
    if (m_blankDistance)
        m_blankDistance->SetLabel("Floor Blank Thickness");
    if (m_simplifyShapesMethod)
        m_simplifyShapesMethod->set_choices(3, FloorSimplifyShapes);
    if (m_ipwUsage) {
        m_ipwUsage->set_label("Blank");
        m_ipwUsage->set_choices(6, FloorBlankTypes);
        OfferChoiceOrHeld(m_ipwUsage, TwoDimensionalIpwBlank, false);
        OfferChoiceOrHeld(m_ipwUsage, ReferenceToolBlank, false);
    }
    if (m_paramGeometry)
        m_paramGeometry->SetItemLabel(FloorCutAreaGeometryType, "Specify Cut Area Floor");
}

// A preview kept by the previous incarnation of the dialog is adopted;
// otherwise a new one is made, out of date until the host computes regions.
void FloorMilling::CreatePreview(Velkor::CamBuilder::FloorMillingBuilder* builder)
{
    // The pointer is the one implement_destroy stored, held as this same interface type, so the
    // cast gives back the object it started from. The two places must keep using one type.
    auto* kept = m_dataObject ? static_cast<Velkor::Cam::IPreviewRegionDisplayFtor*>(m_dataObject->GetCustomData())
                              : nullptr;
    if (kept) {
        // The rebuild this dialog comes from is over: the data object hands
        // the preview on and asks for no further rebuild, so that a final
        // close deletes the preview.
        m_dataObject->SetCustomData(nullptr);
        m_dataObject->SetRebuildDialog(false);
        builder->SetPreviewDisplayFtor(kept);
        // A kept preview that is still up to date gets the blank bodies of the current operation
        // again; an out-of-date one is left for the next computation.
        if (!kept->IsOutOfDate() && IsA(m_paramObject, Velkor::PMOP_fcClassId))
            kept->SetBlankBodies(PMOP_fc_ask_geometry_bodies(m_paramObject, FloorBlankGeometryType));
        return;
    }
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    Velkor::CamBuilder::Inheritable2dLength* tolerances = cut ? cut->GetTolerances() : nullptr;
    // One tolerance is made from the mean of the two values and passed twice: 0.03 and 0.01 give
    // 0.02. Without tolerances it is 0.0.
    const double tolerance = tolerances ? (tolerances->GetValue(0) + tolerances->GetValue(1)) / 2.0 : 0.0;
    auto* preview = new RegionListPreviewDisplayFtor(CP_ask_cutArea_geom_color(), PreviewTranslucency, tolerance,
                                                     tolerance);
    // From here the builder's pointer is how the dialog reaches the preview; implement_destroy
    // takes it back and either hands it on or deletes it.
    builder->SetPreviewDisplayFtor(preview);
    preview->SetOutOfDate(true);
}

// The preview passes to the rebuilt dialog with the data object; a final
// close deletes it. A dialog that may not preview (a sub-dialog on the same
// builder) leaves the preview of the dialog that made it alone.
void FloorMilling::implement_destroy()
{
    // Comes before the early return, since the display would otherwise keep calling back with a
    // dialog that is gone, even where there is no preview to dispose of.
    UnregisterRedraw();
    Velkor::CamBuilder::FloorMillingBuilder* builder = GetFloorMillingBuilder();
    Velkor::Cam::IPreviewRegionDisplayFtor* preview = builder ? builder->GetPreviewDisplayFtor() : nullptr;
    if (!preview || !IsPreviewAllowed())
        return;
    // The builder may outlive the dialog, so it must let go of the preview before the preview is
    // handed on or deleted.
    builder->SetPreviewDisplayFtor(nullptr);
    if (m_dataObject && m_dataObject->GetRebuildDialog()) {
        // A pending change has to be moved to the preview here by hand: ApplyParameterChange
        // reaches the preview through the builder, which has just let go of it.
        if (builder->GetParameterChanged()) {
            preview->SetOutOfDate(true);
            builder->SetParameterChanged(false);
        }
        m_dataObject->SetCustomData(preview);
        return;
    }
    if (m_dataObject)
        m_dataObject->SetCustomData(nullptr);
    delete preview;
}

// ---- items ------------------------------------------------------------------------------------------------------

// The preview block item places no component: the dialog's own block shows, closed.
LayerComponents FloorMilling::FloorComponents(int code) const
{
    // An empty default means that this class has no answer and FaceMilling is asked. None is an
    // answer too, one without components, so the base does not get to place the preview block a
    // second time.
    switch (code) {
    case ExtendFloorToItem: return LayerComponents::Of({m_extendFloorTo});
    case ExtendWallsItem: return LayerComponents::Of({m_extendWalls});
    case PreviewBlockItem: return LayerComponents::None();
    default: return {};
    }
}

int FloorMilling::GetComponentCount(int code)
{
    const LayerComponents layer = FloorComponents(code);
    return layer.own ? layer.Count() : FaceMilling::GetComponentCount(code);
}

void FloorMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // The block is shown and closed as a side effect of being asked for; no component is returned
    // for it.
    if (code == PreviewBlockItem && m_camPreviewBlock) {
        m_camPreviewBlock->set_visibility(true);
        m_camPreviewBlock->SetExpanded(false);
    }
    if (!AnswerLayer(FloorComponents(code), components, count))
        FaceMilling::GetComponents(code, itemIndex, components, count);
}

// ---- sensitivity ------------------------------------------------------------------------------------------------

void FloorMilling::SetDialogSensitivity()
{
    const int codes[] = {GougeCheckItem,  CutDirectionItem,  CutWallsOnlyItem, CollisionCheckingItem,
                         CutPatternItem,  BlankOverhangItem, BlankDistanceItem};
    // The floor milling rules are applied to these items first, then the base goes through its
    // own.
    for (int code : codes)
        SetItemSensitivity(code);
    FaceMilling::SetDialogSensitivity();
}

void FloorMilling::SetItemSensitivity(int code)
{
    // Codes that are not in the dialog are ignored, so callers can pass a fixed list without
    // checking it.
    if (!IsItemPresent(code))
        return;
    switch (code) {
    case CutPatternItem:
        // The profile pattern is shown or hidden each time the item is refreshed, as whether it is
        // offered can change with the dialog's state.
        if (m_pmopCutPattern)
            m_pmopCutPattern->SetOptionVisibility(ProfilePatternOption, OffersProfilePattern());
        return;
    case BlankDistanceItem:
        UpdateItemSensitivity(BlankDistanceItem, BlankType() != ReferenceToolBlank);
        return;
    case AcrossVoidsItem:
        UpdateItemSensitivity(AcrossVoidsItem, false);
        return;
    case BlankOverhangItem:
        if (m_blankOverhang)
            m_blankOverhang->SetLabel(PatternTakesRunOn() ? "First Pass Overhang" : "Tool Overhang");
        return;
    case IpwUsageItem:
        // The base runs first so that the blank type rules of ShowBlankItems have the last word.
        FaceMilling::SetItemSensitivity(IpwUsageItem);
        ShowBlankItems();
        return;
    default:
        FaceMilling::SetItemSensitivity(code);
    }
}

// What the blank type offers: the minimum material, the floor blank
// thickness and extending the floor to the blank outline.
void FloorMilling::ShowBlankItems()
{
    // One row for each blank type that has rules. The loop applies the matching row and returns; a
    // type without a row, such as TwoDimensionalIpwBlank, leaves the items as they were.
    const struct {
        int type;
        bool minimumMaterial;
        bool floorBlankThickness;
        bool blankOutline;
    } rules[] = {{ThicknessBlank, false, false, true},
                 {GeometryBlank, true, false, true},
                 {IpwBlank, true, false, true},
                 {ReferenceToolBlank, false, true, false}};
    const int type = BlankType();
    for (const auto& rule : rules) {
        if (rule.type != type)
            continue;
        UpdateItemSensitivity(MinimumMaterialItem, !rule.minimumMaterial);
        UpdateItemSensitivity(BlankDistanceItem, !rule.floorBlankThickness);
        if (!m_extendFloorTo)
            return;
        m_extendFloorTo->set_option_visibility(BlankOutlineChoice, rule.blankOutline);
        Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
        // Hiding a choice does not unselect it. With ReferenceToolBlank and a held value of 2,
        // both the builder and the widget are set to 0, None.
        if (!rule.blankOutline && cut && Velkor::CamBuilder::IntProperty(*cut, "extend_floor_to", 0) == BlankOutlineChoice) {
            // The builder falls back with the choice, or the two would disagree.
            Velkor::Property::Framework::SetInteger(cut, "extend_floor_to", ExtendNone);
            m_extendFloorTo->set_value(ExtendNone);
        }
        return;
    }
}

const char* FloorMilling::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // The null tests matter: a null child would otherwise match a widget that was not created.
    if (m_blankDistance && child == m_blankDistance)
        return "cd_blank_distance_fm";
    if (m_extendWalls && child == m_extendWalls)
        return m_extendWalls->ask_value() ? "cd_extend_walls_1" : "cd_extend_walls_0";
    if (m_extendFloorTo && child == m_extendFloorTo) {
        // Choice 1 shows the part outline image, 2 the blank outline image, and any other value
        // the image for no extension.
        const int choice = m_extendFloorTo->ask_value();
        return choice == 1 ? "cd_extend_to_part_1" : choice == 2 ? "cd_extend_to_blank" : "cd_extend_to_part_0";
    }
    return FaceMilling::AskImageForActiveChild(child);
}

// ---- preview ----------------------------------------------------------------------------------------------------

// The host's region computation commits the builder it reads; the commit
// goes through the unjournalled "Builder" interface, so the journal holds no
// record of it: a replayed journal reaches the operation's values at the
// next journalled commit (OK or Apply), not at each preview.
void FloorMilling::DisplayPreview()
{
    Velkor::CamBuilder::FloorMillingBuilder* builder = GetFloorMillingBuilder();
    Velkor::Cam::IPreviewRegionDisplayFtor* preview = builder ? builder->GetPreviewDisplayFtor() : nullptr;
    // Leaves without committing anything while the gate is closed, so a call at the wrong moment
    // does not touch the operation.
    if (m_skipPreview || !preview)
        return;
    preview->SetShowBlankBodies(BlankType() != ReferenceToolBlank);
    int refused = 0;
    {
        // The object lives just for the commit; the closing brace ends it before the regions are
        // read and shown.
        ValidationSkipped skipped(builder);
        int committed = 0;
        refused = Velkor::JAM::ClassInitializer::GetUnjournalledInterface(BuilderInterface)
                      ->Call(CommitBuilderOperation, {OM_ask_object_tag(builder), &committed});
    }
    // The regions are read from the operation: nothing is shown past a refused commit.
    if (AcceptedOrReported(this, refused) && IsA(m_paramObject, Velkor::PMOP_fcClassId))
        AcceptedOrReported(this, PMOP_fc_display_cut_regions(m_paramObject, preview));
}

void FloorMilling::DrawPreview()
{
    // Opens the gate for one drawing and leaves it closed afterwards, whatever it was before. Used
    // where a drawing is wanted outside update.
    set_m_skipPreview(false);
    DisplayPreview();
    set_m_skipPreview(true);
}

void FloorMilling::StaticPreview()
{
    Velkor::CamBuilder::FloorMillingBuilder* builder = GetFloorMillingBuilder();
    Velkor::Cam::IPreviewRegionDisplayFtor* preview = builder ? builder->GetPreviewDisplayFtor() : nullptr;
    if (!preview)
        return;
    // The mode is 2 when the preview status is on and 1 when it is off, so a static preview can be
    // drawn without level planes.
    preview->SetPlaneMode(builder->GetPreviewStatus() ? StaticPlanesShown : StaticPlanesHidden);
    preview->SetOutOfDate(true);
    DrawPreview();
    preview->SetPlaneMode(PlanesShown);
    // Marked again after drawing, so that the next preview computes its regions afresh and does
    // not reuse those made in the static mode.
    preview->SetOutOfDate(true);
}

void FloorMilling::DeletePreview()
{
    // Clears what is displayed but keeps the object on the builder, so it can be drawn again
    // later.
    if (Velkor::Cam::IPreviewRegionDisplayFtor* preview = GetPreview())
        preview->Clear();
}

void FloorMilling::SetPreviewToggle(bool on)
{
    if (IsPreviewAllowed() && m_camPreviewBlock)
        m_camPreviewBlock->SetDynamicValue(on);
}

// The display refresh loses the temporary planes; the preview draws them
// again, or the whole preview when its regions are out of date. A refresh
// after the dialog has gone finds no valid object and draws nothing.
void FloorMilling::RedrawPreview(void* dialogObject)
{
    // RegisterRedraw passes the dialog as an OM::Object pointer, so it must be read back as that
    // type before it is checked and narrowed.
    auto* object = static_cast<Velkor::OM::Object*>(dialogObject);
    auto* dialog =
        OM_valid_pointer(object) ? ObjectAs<FloorMilling>(object, Velkor::CamUI::FloorMillingClassId) : nullptr;
    Velkor::CamBuilder::FloorMillingBuilder* builder = dialog ? dialog->GetFloorMillingBuilder() : nullptr;
    Velkor::Cam::IPreviewRegionDisplayFtor* preview = builder ? builder->GetPreviewDisplayFtor() : nullptr;
    if (!preview)
        return;
    // With the preview switched off, a refresh clears what is left instead of drawing it again.
    if (!builder->GetPreviewStatus())
        preview->Clear();
    else if (!preview->IsOutOfDate())
        preview->RedrawPlanes();
    else
        dialog->DrawPreview();
}

void FloorMilling::RegisterRedraw()
{
    // A set m_redrawCb means the callback is registered, so repeated calls do not register it
    // twice. Without a preview there is nothing to redraw.
    if (m_redrawCb || !GetPreview())
        return;
    DSS_REFRSH_register_callback(RedrawPreview, static_cast<Velkor::OM::Object*>(this));
    // The stored pointer serves as the mark of registration; it is not called through.
    set_m_redrawCb(reinterpret_cast<void*>(RedrawPreview));
}

void FloorMilling::UnregisterRedraw()
{
    if (!m_redrawCb)
        return;
    // Function and object must be the same pair that was registered, or the display would not find
    // the entry to remove.
    DSS_REFRSH_unregister_callback(RedrawPreview, static_cast<Velkor::OM::Object*>(this));
    set_m_redrawCb(nullptr);
}

void FloorMilling::deactivate()
{
    FaceMilling::deactivate();
    DeletePreview();
    UnregisterRedraw();
    // The gate is left open so that reactivate, which calls DisplayPreview directly, can draw.
    set_m_skipPreview(false);
}

void FloorMilling::reactivate()
{
    FaceMilling::reactivate();
    Velkor::CamBuilder::FloorMillingBuilder* builder = GetFloorMillingBuilder();
    if (!builder)
        return;
    const bool status = builder->GetPreviewStatus();
    // The block is written just when it differs from the builder, whose status is the one that
    // counts on return.
    if (IsPreviewAllowed() && m_camPreviewBlock && m_camPreviewBlock->AskDynamicValue() != status)
        m_camPreviewBlock->SetDynamicValue(status);
    if (status)
        DisplayPreview();
    RegisterRedraw();
}

// The undo brings back the record of the callback as it was at the mark,
// whatever the display holds now: the dialog starts again without one.
void FloorMilling::on_undo_allocate()
{
    UnregisterRedraw();
    FaceMilling::on_undo_allocate();
}

void FloorMilling::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // Sensitivity comes after init because the widgets and the values it reads must exist.
    SetDialogSensitivity();
    if (m_cutAngle)
        m_cutAngle->SetTwoWayVectorAvailable(PatternTakesRunOn());
    set_m_skipPreview(false);
    Velkor::CamBuilder::FloorMillingBuilder* builder = GetFloorMillingBuilder();
    // The builder takes its first status from the block, which init set to the host's initial
    // value, so the two agree before the first event.
    if (builder && IsPreviewAllowed() && m_camPreviewBlock)
        builder->SetPreviewStatus(m_camPreviewBlock->AskDynamicValue());
    FaceMilling::dialog_post_constructor(shown);
}

// ---- events -----------------------------------------------------------------------------------------------------

Velkor::OM::UpdateResult FloorMilling::update()
{
    Velkor::CamBuilder::FloorMillingBuilder* builder = GetFloorMillingBuilder();
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    if (FloorFired(m_blankDistance)) {
        UpdateImage(m_blankDistance);
        // The check reports a thickness fault but does not put the old value back; the event still
        // counts as handled.
        if (builder && builder->CheckThicknessFault(GetMillCutParameters()->GetBlankDistance()))
            UIFW_ask_uifw()->ShowError(ERROR_decode(FloorBlankThicknessError));
        result = Velkor::OM::UpdateHandled;
    } else if (FloorFired(m_extendFloorTo)) {
        UpdateImage(m_extendFloorTo);
        result = Velkor::OM::UpdateHandled;
    } else if (builder && FloorFired(m_camPreviewBlock)) {
        builder->SetPreviewStatus(m_camPreviewBlock->AskDynamicValue());
        result = Velkor::OM::UpdateHandled;
    }
    // The base runs even when an event was handled above, and its answer replaces this one unless
    // it is UpdateNotHandled. A handled blank distance thus stays handled when the base has
    // nothing to do.
    const Velkor::OM::UpdateResult base = FaceMilling::update();
    if (base != Velkor::OM::UpdateNotHandled)
        result = base;
    if (!builder)
        return result;
    // Must follow the base update, which may have changed parameters, and precede the drawing
    // below, so that the preview is out of date when it is shown.
    ApplyParameterChange();
    // This dialog is about to be replaced, so drawing is left to the rebuilt one, which adopts the
    // preview.
    if (m_dataObject && m_dataObject->GetRebuildDialog())
        return result;
    if (!builder->GetPreviewStatus()) {
        DeletePreview();
        return result;
    }
    set_m_skipPreview(false);
    bool turnOff = false;
    // The flag is cleared once the question has been asked, so the user is asked again just when
    // the builder raises it anew.
    if (builder->GetPerformanceHit()) {
        turnOff = AskTurnOffPreview();
        builder->SetPerformanceHit(false);
    }
    if (turnOff) {
        // Status, block and drawing are switched off together; a status left on would bring the
        // preview back at the next update.
        builder->SetPreviewStatus(false);
        SetPreviewToggle(false);
        DeletePreview();
    } else {
        DisplayPreview();
    }
    // Closes the gate again, so between events DisplayPreview draws nothing unless a caller opens
    // it first.
    set_m_skipPreview(true);
    return result;
}

// ---- cutting sub-dialog -----------------------------------------------------------------------------------------

int FloorMilling::CuttingDialog() { return RunCuttingDialog("FloorMilling Cutting dialog pool", false); }

// The list is collected first and its records are allocated from its
// length: with every option that lengthens it on it holds more than 100.
int FloorMilling::RunCuttingDialog(const char* poolName, bool floorAndWall)
{
    const int cutMethod = CutMethod();
    const Cutting_item_status_s status{1, 0, 1, 0, 1};
    SetAllowAcrossVoids(true);
    // The pages object writes into this list, and some helpers write to the list directly, so the
    // calls must stay in the order the items are to appear.
    ItemListWriter list;
    CuttingPages pages(list);

    pages.OpenPage("Strategy");
    pages.OpenGroup("Cutting");
    pages.Add(CutDirectionItem);
    // Goes straight into the list while the Cutting group is open, so its items land after the cut
    // direction and inside that group.
    AppendCuttingItemIds(list, cutMethod, StrategyPage, status);
    pages.CloseGroup();
    // Finish passes are added for cut methods that allow several of them, outside the Cutting
    // group but on the same page.
    if (PMOP_has_cut_method_valid_for_mult_finish_passes(cutMethod))
        pages.Add(FinishPassesItem);
    if (!floorAndWall)
        pages.Group("Undercuts", {UndercutItem});
    pages.ClosePage();

    WriteStockPage(pages);
    WriteCornersPage(pages);
    WriteConnectionsPage(list, pages, cutMethod, status);

    pages.OpenPage("Containment");
    pages.OpenGroup("##01Blank");
    pages.Add({IpwUsageItem, BlankDistanceItem, MinimumMaterialItem});
    // The wall blank thickness is for the floor and wall variant; the undercut group above is for
    // the other one.
    if (floorAndWall)
        pages.Add(WallBlankThicknessItem);
    pages.CloseGroup();
    pages.OpenGroup("Cut Regions");
    pages.Add({ExtendFloorToItem, MergeDistanceItem, SimplifyShapesItem, ExtendWallsItem, BlankOverhangItem});
    // The same test decides the overhang label and the two-way vector of the cut angle, so labels
    // and items agree on the pattern.
    if (PatternTakesRunOn())
        pages.Add({SinglePassOffsetItem, ToolRunOnItem, ToolRunOffItem});
    pages.CloseGroup();
    pages.Group("Collision Checking", {CollisionCheckingItem});
    pages.Group("Reference Tool", {OverlapItem});
    pages.ClosePage();

    pages.OpenPage("More");
    pages.Group("Legacy", {WallCleanupItem});
    WriteOptimizeStepoverGroup(pages);
    WriteClearanceGroup(pages, "##01Clearance");
    pages.Group("Lower Limit Plane", {LowerLimitItem});
    pages.ClosePage();

    // Runs after the last page is closed, because the records are sized from the finished list.
    const int result = list.RunSubDialog(*this, poolName, "Cutting Parameters", "Specify Cutting Parameters",
                                         "UI_CAM_PMFC_CUTTING");
    // The sub-dialog works on the same builder but leaves the preview alone, so after a result of
    // -3 it is marked here and the regions are computed again at the next drawing.
    if (result == -3)
        if (Velkor::Cam::IPreviewRegionDisplayFtor* preview = GetPreview())
            preview->SetOutOfDate(true);
    return result;
}

} // namespace Velkor::CamUI
