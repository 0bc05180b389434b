/*
 * Runs the dialog of a wire-EDM geometry group by passing itself to the WedmWidgetSet template,
 * which creates, shows and updates the widgets. Initialisation creates them first, then sets their
 * visibility and reads the geometry. Component requests go to the group's own layer and fall back
 * to Param for codes it does not own, while an update lets the widget set react before Param
 * continues. The sub-dialogs share one run call and differ in their item lists and texts.
 */
#include "turning/CamUI_WedmGeom.hxx"

#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmGeomBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "geometry/CamUI_GroupBuilders.hxx"
#include "turning/CamUI_WedmOperation.hxx"
#include "turning/CamUI_WedmWidgetSetImpl.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int WedmGeomTabPage = 1010;
constexpr int WedmGeomTabPageEnd = 1011;
constexpr int WedmGeomGroup = 1017;
constexpr int WedmGeomGroupEnd = 1018;

// The entries are matched to the members of WedmLabels by position, so a new or moved member there
// needs the same change here.
constexpr WedmLabels WedmGeomLabels = {
    "##05Finish Passes",
    "##111Type",
    {"Direct", "##07Angular", "##09Circular"},
    {"Same as Lead In", "Direct", "##08Angular", "##10Circular"},
    {"##253None", "Specify"},
    "##112Type",
    {"##254None", "Before Lead In", "After Lead In"},
    {"##255None", "Before Lead Out", "After Lead Out"},
    {"##256None", "All Passes"},
    "##12From Point",
    "##04From",
    {"##257None", "Specify"},
    {"##258None", "Specify"},
    {"##23On", "Tanto"},
};

// Wraps one item in a titled group; the end marker closes it, so that the next item starts
// outside.
void WedmGeomGroupOf(ItemListWriter& list, const char* title, int item)
{
    list.Add(WedmGeomGroup, title);
    list.Add(item);
    list.Add(WedmGeomGroupEnd);
}

} // namespace

const WedmLabels& WedmGeom::Labels() { return WedmGeomLabels; }

bool WedmGeom::CreateBuilder()
{
    return CreateBuilderFromGroupCollection(*this, CollectionOperation, Velkor::CamBuilder::WedmGeomBuilderClassId);
}

// Null when the current builder is not of the geometry group class, which is why the getters below
// test it before use.
WedmGeom::Builder* WedmGeom::GetWedmBuilder() const
{
    return ObjectAs<Builder>(GetBuilder(), Velkor::CamBuilder::WedmGeomBuilderClassId);
}

Velkor::CamBuilder::WedmCutParameters* WedmGeom::GetWedmCut() const
{
    Builder* builder = GetWedmBuilder();
    return builder ? ObjectAs<Velkor::CamBuilder::WedmCutParameters>(builder->GetCutParameters(),
                                                                     Velkor::CamBuilder::WedmCutParametersClassId)
                   : nullptr;
}

Velkor::CamBuilder::NcmWedmBuilder* WedmGeom::GetWedmNcm() const
{
    Builder* builder = GetWedmBuilder();
    return builder ? builder->GetNcmWedmBuilder() : nullptr;
}

// Only the first entry of the list is used, and the builder must not be null. A missing list gives
// null.
Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* WedmGeom::FirstCustomBoundaryData(Builder* builder)
{
    Velkor::CamBuilder::WedmCustomBoundaryDataList* list = builder->GetCustomBoundaryData();
    return list ? list->At(0) : nullptr;
}

void WedmGeom::implement_init(Velkor::OM::MethodicObject*)
{
    // When creation fails nothing else runs and the object is not marked initialized.
    if (!WedmWidgetSet<WedmGeom>::Create(*this))
        return;
    UpdateVisibilities();
    ReadGeometry();
    // Logged only while flag bit 0x4 is clear, so an object that already carries the bit is not
    // logged here.
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

void WedmGeom::implement_destroy() { DeleteWedmGeometryFeature(GetParamObject(), WedmFeatureGeomPlace); }

// The group only refreshes its visibilities here; Param's step (the
// "Current:" status text and Param's own item sensitivities) is left out.
// Opening made the forced convex corner already; a refusal of it is not asked again.
void WedmGeom::dialog_post_constructor(DLG_cb_data_s*) { WedmWidgetSet<WedmGeom>::ShowVisibilities(*this); }

int WedmGeom::CutType() const { return WedmCutType(GetParamObject()); }

void WedmGeom::UpdateVisibilities() { WedmWidgetSet<WedmGeom>::UpdateVisibilities(*this); }

LayerComponents WedmGeom::OwnComponents(int code)
{
    // The group places all four whatever its cut type.
    if (code == WedmCutItem)
        return LayerComponents::Of({m_cutDirection, m_displayCutDirectionButton, m_overlapDistance, m_wirePosition});
    // Every other code is answered by the widget set, including codes that belong to neither,
    // which come back without the own mark.
    return WedmWidgetSet<WedmGeom>::Components(*this, code);
}

int WedmGeom::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    // The own mark decides, not the count: an owned item with no components answers its own count
    // and never reaches Param. GetComponents has to split the codes the same way, so both start
    // from OwnComponents.
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

void WedmGeom::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        Param::GetComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult WedmGeom::update()
{
    // The widget set handles the event before Param's update, whose result is the one returned.
    WedmWidgetSet<WedmGeom>::React(*this);
    return Param::update();
}

// ---- sub-dialogs ----------------------------------------------------------------------------

ItemListWriter WedmGeom::CuttingItems(int cutType)
{
    // Cut types 0 and 1 get the Cutting group and the first stepover title. With cut type 2 the
    // Strategy page holds just Wire Settings and Stepover, under the second title.
    const bool cutting = cutType == 0 || cutType == 1;
    ItemListWriter list;
    list.Add(WedmGeomTabPage, "Strategy");
    WedmGeomGroupOf(list, "Wire Settings", WedmPlanesItem);
    if (cutting)
        WedmGeomGroupOf(list, "Cutting", WedmCutItem);
    WedmGeomGroupOf(list, cutting ? "##09Stepover" : "##08Stepover", WedmStepoverItem);
    list.Add(WedmGeomTabPageEnd);
    list.Add(WedmGeomTabPage, "Corners");
    WedmGeomGroupOf(list, "Convex Corners", WedmConvexCornerItem);
    WedmGeomGroupOf(list, "Path Shape in Corners", WedmCornerShapeItem);
    list.Add(WedmGeomTabPageEnd);
    return list;
}

int WedmGeom::RunCuttingDialog()
{
    // The list is built from the cut type at each opening, so a changed type shows the next time
    // the dialog is opened.
    return WedmWidgetSet<WedmGeom>::RunSubDialog(*this, CuttingItems(CutType()), "Cutting Parameters",
                                                 "Specify Cutting Parameters", "UI_CAM_WEDM_CUTTING");
}

int WedmGeom::RunCornerDialog()
{
    // The item list is the one WedmOperation builds, so a change made there also alters this
    // dialog.
    return WedmWidgetSet<WedmGeom>::RunSubDialog(*this, WedmOperation::CornerItems(), "Corners",
                                                 "Specify Corner Parameters", "UI_CAM_WEDM_CORNER");
}

int WedmGeom::RunMoveDialog()
{
    return WedmWidgetSet<WedmGeom>::RunSubDialog(*this, WedmOperation::MoveItems(CutType()), "Non Cutting Moves",
                                                 "Specify Move Parameters", "UI_CAM_WEDM_MOVE");
}

// ---- geometry --------------------------------------------------------------------------------

void WedmGeom::ReadGeometry() { WedmWidgetSet<WedmGeom>::ReadGeometry(*this); }

} // namespace Velkor::CamUI
