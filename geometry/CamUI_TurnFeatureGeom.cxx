/*
 * Puts the turning containment and cut-region options on the geometry-group dialog and draws them
 * on request. implement_init creates a block for each trim plane, trim point and option from the
 * group's builder, and TurnComponents maps item codes to those blocks for both the count and the
 * list. On update the dialog refreshes which fields show, redraws the dynamic preview, serves the
 * cut-region button and then hands over to FeatureGeom. Both drawing paths read the trim builders,
 * not the widgets, and the slot tables fix the order in which they do so.
 */
#include "geometry/CamUI_TurnFeatureGeom.hxx"

#include <array>

#include "artisan/TurnFeatureBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "cutting/CamUI_TurnTrimPlane.hxx"
#include "cutting/CamUI_TurnTrimPoint.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "lathedlg/Containment.hxx"
#include "machina/Param.hxx"
#include "machina/Turning.hxx"
#include "navis/Navigation.hxx"
#include "navis/Wizard.hxx"

namespace Velkor::CamUI {

namespace {

using TurnFeatureBuilder = Velkor::CamBuilder::TurnFeatureGeomBuilder;

// The trim planes in the order radial 1, radial 2, axial 1, axial 2, with
// their item ids and preview labels.
struct TrimPlaneSlot {
    int item;
    // A pointer to the getter rather than to a builder, so one constant table serves whichever
    // group builder the dialog holds.
    Velkor::CamBuilder::TurnTrimPlaneBuilder* (TurnFeatureBuilder::*builder)();
    // Handed to DisplayTrimPlane with the plane: 0 in the radial rows, 1 in the axial ones.
    int content;
    const char* label;
};

// The row number is also the index used by GetTrimPlane, by implement_init and by the arrays of
// the cut-region data. Moving a row without changing those would attach a builder to the wrong
// block.
constexpr TrimPlaneSlot TrimPlaneSlots[4] = {
    {0, &TurnFeatureBuilder::GetRadialTrimPlane1Builder, 0, " Radial 1"},
    {1, &TurnFeatureBuilder::GetRadialTrimPlane2Builder, 0, " Radial 2"},
    {2, &TurnFeatureBuilder::GetAxialTrimPlane1Builder, 1, " Axial 1"},
    {3, &TurnFeatureBuilder::GetAxialTrimPlane2Builder, 1, " Axial 2"},
};

struct TrimPointSlot {
    int item;
    Velkor::CamBuilder::TurnTrimPointBuilder* (TurnFeatureBuilder::*builder)();
    const char* label;
};

// Item 4 is the preview, so the points start at 5. Row 0 is item 5 and row 1 is item 6, which is
// why TurnComponents subtracts 5 to get the index.
constexpr TrimPointSlot TrimPointSlots[2] = {
    {5, &TurnFeatureBuilder::GetTrimPoint1Builder, " TP 1"},
    {6, &TurnFeatureBuilder::GetTrimPoint2Builder, " TP 2"},
};

// The slot's member pointer is read first, then called.
Velkor::CamBuilder::TurnTrimPlaneBuilder* TrimPlaneBuilderAt(TurnFeatureBuilder* builder, int index)
{
    const auto get = TrimPlaneSlots[index].builder;
    return (builder->*get)();
}

Velkor::CamBuilder::TurnTrimPointBuilder* TrimPointBuilderAt(TurnFeatureBuilder* builder, int index)
{
    const auto get = TrimPointSlots[index].builder;
    return (builder->*get)();
}

constexpr int SensitivityItem = 7;
constexpr int ToleranceOffsetItem = 8;
constexpr int CutRegionItem = 9;

} // namespace

// Callers test the result for null and leave without doing anything, so a new caller needs the
// same test.
TurnFeatureBuilder* TurnFeatureGeom::GetTurnFeatureGeomBuilder() const
{
    return RequiredBuilder<TurnFeatureBuilder>(this, GetBuilder(), Velkor::CamBuilder::TurnFeatureGeomBuilderClassId);
}

bool TurnFeatureGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, BuilderOperation, Velkor::CamBuilder::TurnFeatureGeomBuilderClassId);
}

// Indexes run from 0 to 3 in the order of TrimPlaneSlots; outside that range the answer is null.
// Before implement_init has created the blocks there is nothing to return for a valid index
// either.
TurnTrimPlane* TurnFeatureGeom::GetTrimPlane(int index) const
{
    const std::array<TurnTrimPlane*, 4> planes = {m_radialTrimPlane1, m_radialTrimPlane2, m_axialTrimPlane1,
                                                  m_axialTrimPlane2};
    return index >= 0 && index < 4 ? planes[static_cast<std::size_t>(index)] : nullptr;
}

TurnTrimPoint* TurnFeatureGeom::GetTrimPoint(int index) const
{
    return index == 0 ? m_trimPoint1 : index == 1 ? m_trimPoint2 : nullptr;
}

// ---- init ------------------------------------------------------------------------------

void TurnFeatureGeom::implement_init(Velkor::OM::MethodicObject*)
{
    TurnFeatureBuilder* builder = GetTurnFeatureGeomBuilder();
    // Leaving here keeps the blocks unset and skips SetInitialized, so the other methods check
    // their fields before using them.
    if (!builder)
        return;
    TurnTrimPlane* planes[4];
    for (int i = 0; i < 4; ++i)
        planes[i] = TurnTrimPlaneFactory::Create(TrimPlaneBuilderAt(builder, i));
    set_m_radialTrimPlane1(planes[0]);
    set_m_radialTrimPlane2(planes[1]);
    set_m_axialTrimPlane1(planes[2]);
    set_m_axialTrimPlane2(planes[3]);
    set_m_trimPoint1(TurnTrimPointFactory::Create(TrimPointBuilderAt(builder, 0)));
    set_m_trimPoint2(TurnTrimPointFactory::Create(TrimPointBuilderAt(builder, 1)));

    const char* const sensitivities[] = {"Within Region", "Within Distance"};
    set_m_surfaceSensitivityMode(Velkor::UICOMP_enumFactory::Create("Surface Sensitivity", 2, sensitivities));
    // The lists are created without a value, so binding them must also show what the builder
    // holds. The distance and the point below get their value at creation and are bound directly.
    BindShowingHeld(m_surfaceSensitivityMode, builder, "surface_sensitivity_mode");
    set_m_surfaceSensitivityTolerance(
        Velkor::UICOMP_doubleFactory::Create("Distance", builder->GetSurfaceSensitivityTolerance(), 0));
    m_surfaceSensitivityTolerance->set_parent_builder(builder, "surface_sensitivity_tolerance");
    const char* const offsets[] = {"After Containment", "Before Containment"};
    set_m_toleranceOffsetMode(Velkor::UICOMP_enumFactory::Create("Tolerance Offset", 2, offsets));
    BindShowingHeld(m_toleranceOffsetMode, builder, "tolerance_offset_mode");
    const char* const selections[] = {"Default", "Specify"};
    set_m_cutRegionSelectionMode(Velkor::UICOMP_enumFactory::Create("Region Selection", 2, selections));
    BindShowingHeld(m_cutRegionSelectionMode, builder, "cut_region_selection_mode");
    set_m_cutRegionSelectionPoint(
        Velkor::UICOMP_pointFactory::Create("Region Selection Point", builder->GetCutRegionSelectionPoint(), 2, false));
    m_cutRegionSelectionPoint->set_parent_builder(builder, "cut_region_selection_point");
    m_cutRegionSelectionPoint->SetAllowApparentIntersection(true);

    set_m_displayCutRegionsButton(Velkor::UICOMP_buttonFactory::ActionIcon("Display Cut Regions", "display_object"));
    // Comes after the lists are bound, because visibility is decided from the values they show.
    UpdateOptionVisibility();
    SetInitialized(true);
}

// Each mode is created together with the field that depends on it, so testing the mode covers
// both. For example, choosing "Within Distance", the second entry, makes ask_value return 1 and
// shows the distance; "Within Region" returns 0 and hides it.
void TurnFeatureGeom::UpdateOptionVisibility()
{
    if (m_surfaceSensitivityMode)
        m_surfaceSensitivityTolerance->set_visibility(m_surfaceSensitivityMode->ask_value() == WithinDistance);
    if (m_cutRegionSelectionMode)
        m_cutRegionSelectionPoint->set_visibility(m_cutRegionSelectionMode->ask_value() == SpecifyRegion);
}

// ---- items -----------------------------------------------------------------------------

bool TurnFeatureGeom::OffersCutRegionDisplay() const
{
    // One match is enough: the display button is offered for param objects of these three classes
    // and withheld for others.
    return IsExactly(m_paramObject, Velkor::TROPRClassId) || IsExactly(m_paramObject, Velkor::TFOPRClassId) ||
           IsExactly(m_paramObject, Velkor::TTMOPRClassId);
}

// An empty result means the code is not one of this dialog's, and the callers then ask
// FeatureGeom. Code 6, for instance, gives GetTrimPoint(1), the second point, while code 4, the
// preview, takes the default branch.
LayerComponents TurnFeatureGeom::TurnComponents(int code) const
{
    switch (code) {
    case 0:
    case 1:
    case 2:
    case 3: return LayerComponents::Of({GetTrimPlane(code)});
    case 5:
    case 6: return LayerComponents::Of({GetTrimPoint(code - 5)});
    case SensitivityItem: return LayerComponents::Of({m_surfaceSensitivityMode, m_surfaceSensitivityTolerance});
    case ToleranceOffsetItem: return LayerComponents::Of({m_toleranceOffsetMode});
    case CutRegionItem:
        // The button's place is filled with null where cut regions cannot be displayed; the mode
        // and the point are offered regardless.
        return LayerComponents::Of({m_cutRegionSelectionMode, m_cutRegionSelectionPoint,
                                    OffersCutRegionDisplay() ? m_displayCutRegionsButton : nullptr});
    default: return {};
    }
}

void TurnFeatureGeom::ShowPreviewBlock()
{
    PreviewBlock* preview = GetCamPreviewBlock();
    if (!preview)
        return;
    preview->set_visibility(true);
    preview->SetExpanded(true);
    preview->SetDynamicVisibility(true);
}

int TurnFeatureGeom::GetComponentCount(int code)
{
    // Taken from the same mapping as GetComponents, so the count matches the list returned for the
    // same code.
    const LayerComponents layer = TurnComponents(code);
    return layer.own ? layer.Count() : FeatureGeom::GetComponentCount(code);
}

void TurnFeatureGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (AnswerLayer(TurnComponents(code), components, count))
        return;
    // The block is shown and expanded when its item is asked for, but its components still come
    // from FeatureGeom below.
    if (code == PreviewItem)
        ShowPreviewBlock();
    FeatureGeom::GetComponents(code, itemIndex, components, count);
}

// ---- events ----------------------------------------------------------------------------

Velkor::OM::UpdateResult TurnFeatureGeom::update()
{
    UpdateOptionVisibility();
    PreviewBlock* preview = GetCamPreviewBlock();
    // The old drawing is cleared before the new one is made; otherwise trim planes from earlier
    // values would stay on the display beside the current ones.
    if (preview && preview->AskDynamicValue()) {
        DeletePreview();
        DisplayPreview();
    }
    if (m_displayCutRegionsButton && m_displayCutRegionsButton->ask_event() == 2)
        DisplayCutRegions();
    return FeatureGeom::update();
}

void TurnFeatureGeom::DisplayCutRegions()
{
    TurnFeatureBuilder* builder = GetTurnFeatureGeomBuilder();
    if (!builder)
        return;
    // Value-initialized, so members not filled below are zero when the display routine reads them.
    UI_TOPR__cut_reg_data_s data{};
    data.uiObject = UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool());
    for (int i = 0; i < 4; ++i) {
        Velkor::CamBuilder::TurnTrimPlaneBuilder* plane = TrimPlaneBuilderAt(builder, i);
        data.planeStatus[i] = plane->GetStatus();
        // The plane is passed on only at status 1 and is 0 otherwise, while status and value are
        // copied in each case. The receiver can thus tell from the status which of the two to
        // read.
        data.plane[i] = plane->GetStatus() == 1 ? plane->GetPlane() : 0;
        data.planeValue[i] = plane->GetValue();
    }
    for (int i = 0; i < 2; ++i) {
        Velkor::CamBuilder::TurnTrimPointBuilder* point = TrimPointBuilderAt(builder, i);
        data.pointStatus[i] = point->GetStatus();
        data.point[i] = point->GetPoint();
    }
    data.selectionMode = builder->GetCutRegionSelectionMode();
    data.selectionPoint = builder->GetCutRegionSelectionPoint();
    UI_TOPR__display_containment(&data);
    // Messages collected on the param object are shown after the display call, and are marked as
    // reported only when the answer is 1 or -1.
    const int answer = PARAM_report_messages(m_paramObject, &UI_OPER_disp_message);
    if (answer == 1 || answer == -1)
        PARAM_messages_reported(m_paramObject);
}

// ---- preview ---------------------------------------------------------------------------

// Drawn from the builder as it stands: the trim builders hold what the
// dialog shows, so the preview needs no commit.
void TurnFeatureGeom::DisplayPreview()
{
    TurnFeatureBuilder* builder = GetTurnFeatureGeomBuilder();
    if (!builder)
        return;
    for (const TrimPlaneSlot& slot : TrimPlaneSlots) {
        Velkor::CamBuilder::TurnTrimPlaneBuilder* plane = (builder->*slot.builder)();
        // Each slot is passed on with its status, even when nothing is specified there, so this
        // loop makes no choice of its own about what to draw.
        DisplayTrimPlane(m_paramObject, slot.content, plane->GetStatus(), plane->GetPlane(), plane->GetValue(),
                         slot.label);
    }
    for (const TrimPointSlot& slot : TrimPointSlots) {
        Velkor::CamBuilder::TurnTrimPointBuilder* point = (builder->*slot.builder)();
        DisplayTrimPoint(point->GetStatus(), point->GetPoint(), slot.label);
    }
}

void TurnFeatureGeom::StaticPreview() { DisplayPreview(); }

// No record of the drawn planes and points is kept here, so they are removed by refreshing the
// display as a whole.
void TurnFeatureGeom::DeletePreview() { DSS_REFRSH_refresh_display(); }

} // namespace Velkor::CamUI
