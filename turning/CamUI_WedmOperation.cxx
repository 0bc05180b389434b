/*
 * Connects the wire-EDM operation dialog to its builder and to the widget set that supplies most
 * of its widgets. implement_init has the widget set create them from the builder, adds the cut
 * pattern, then settles visibility and reads the geometry. Component queries go through
 * OwnComponents first and fall back to Operation, and update lets the widget set react before the
 * base class does. The sub-dialogs are flat item lists whose codes name widgets of this same
 * dialog. The cut type steers the cut pattern's visibility, the overlap and the pages of the move
 * dialog.
 */
#include "turning/CamUI_WedmOperation.hxx"

#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/WedmBoundaryBuilders.hxx"
#include "artisan/WedmOperationBuilder.hxx"
#include "cutting/CamUI_CutPattern.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "turning/CamUI_WedmWidgetSetImpl.hxx"

namespace Velkor::CamUI {

namespace {

// Layout codes share one list with the widget item codes. Each opening code needs its end code
// later in the list: 1010 is closed by 1011, and both 1017 and 1019 are closed by 1018.
constexpr int WedmTabPage = 1010;
constexpr int WedmTabPageEnd = 1011;
constexpr int WedmGroup = 1017;
constexpr int WedmGroupEnd = 1018;
constexpr int WedmCollapsedGroup = 1019;
// "Non Cutting Moves" without its last page, "Stop Point".
constexpr int WedmMovesWithoutStopPoint = 19;

// Filled by position, so the order must follow the fields of WedmLabels exactly. Swapping two
// neighbours of the same shape, such as the two cutter compensation lists, still compiles and puts
// the wrong texts in the menus.
constexpr WedmLabels WedmOperationLabels = {
    "##06Finish Passes",
    "##113Type",
    {"Direct", "##09Angular", "##11Circular"},
    {"Same as Lead In", "Direct", "##10Angular", "##12Circular"},
    {"##259None", "Specify"},
    "##114Type",
    {"##260None", "Before Lead In", "After Lead In"},
    {"##261None", "Before Lead Out", "After Lead Out"},
    {"##262None", "All Passes"},
    "##14From Point",
    "##05From",
    {"##263None", "Specify"},
    {"##264None", "Specify"},
    {"##24On", "Tanto"},
};

// Appends three entries: opening code with title, the item, the end code.
// WedmMovesWithoutStopPoint counts on that number. `code` picks the plain or the collapsed group,
// which end alike.
void WedmGroupOf(ItemListWriter& list, int code, const char* title, int item)
{
    list.Add(code, title);
    list.Add(item);
    list.Add(WedmGroupEnd);
}

} // namespace

const WedmLabels& WedmOperation::Labels() { return WedmOperationLabels; }

bool WedmOperation::CreateBuilder() { return CreateBuilderFromCollection(CollectionOperation); }

WedmOperation::Builder* WedmOperation::GetWedmBuilder() const
{
    // The result can be null, so GetWedmCut and GetWedmNcm test it before going on to their own
    // part of the builder.
    return ObjectAs<Builder>(GetBuilder(), Velkor::CamBuilder::WedmOperationBuilderClassId);
}

Velkor::CamBuilder::WedmCutParameters* WedmOperation::GetWedmCut() const
{
    Builder* builder = GetWedmBuilder();
    return builder ? ObjectAs<Velkor::CamBuilder::WedmCutParameters>(builder->GetCutParameters(),
                                                                     Velkor::CamBuilder::WedmCutParametersClassId)
                   : nullptr;
}

Velkor::CamBuilder::NcmWedmBuilder* WedmOperation::GetWedmNcm() const
{
    Builder* builder = GetWedmBuilder();
    return builder ? ObjectAs<Velkor::CamBuilder::NcmWedmBuilder>(builder->GetNonCuttingBuilder(),
                                                                  Velkor::CamBuilder::NcmWedmBuilderClassId)
                   : nullptr;
}

// `builder` must not be null here; only a missing list is answered with null. Entries after the
// first are not looked at.
Velkor::CamBuilder::WedmCustomBoundaryDataBuilder* WedmOperation::FirstCustomBoundaryData(Builder* builder)
{
    Velkor::CamBuilder::WedmCustomBoundaryDataList* list = builder->GetCustomBoundaryData();
    return list ? list->At(0) : nullptr;
}

void WedmOperation::implement_init(Velkor::OM::MethodicObject*)
{
    // When the widgets cannot be created, init stops here and the dialog is not marked
    // initialized. The steps below use the builder without a test of their own, so they must stay
    // behind this check.
    if (!WedmWidgetSet<WedmOperation>::Create(*this))
        return;
    CutPattern* pattern = CutPatternFactory::Create(GetWedmBuilder()->GetCutPatternBuilder());
    // The pattern is created for every cut type and merely hidden unless the type is 2, so
    // m_cutPattern is set whenever init gets this far.
    pattern->set_visibility(CutType() == 2);
    set_m_cutPattern(pattern);
    UpdateVisibilities();
    ReadGeometry();
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// The feature is reached through the parameter object, not through a widget, so it needs its own
// deletion when the dialog goes.
void WedmOperation::implement_destroy() { DeleteWedmGeometryFeature(GetParamObject()); }

// Opening made the forced convex corner already; a refusal of it is not asked again.
void WedmOperation::dialog_post_constructor(DLG_cb_data_s* shown)
{
    WedmWidgetSet<WedmOperation>::ShowVisibilities(*this);
    Operation::dialog_post_constructor(shown);
}

int WedmOperation::CutType() const { return WedmCutType(GetParamObject()); }

bool WedmOperation::IsOverlapApplicable()
{
    // Types 0 and 1 take an overlap distance, type 2 does not. The answer is passed to
    // CutComponents when the cut item is queried.
    const int cutType = CutType();
    return cutType == 0 || cutType == 1;
}

void WedmOperation::UpdateVisibilities() { WedmWidgetSet<WedmOperation>::UpdateVisibilities(*this); }

LayerComponents WedmOperation::OwnComponents(int code)
{
    // The cut pattern is not among the shared attributes, so the widget set cannot answer for it.
    if (code == WedmCutPatternItem)
        return LayerComponents::Of({m_cutPattern});
    // The cut item is the one whose components depend on the cut type, which is read anew at each
    // query.
    if (code == WedmCutItem)
        return WedmWidgetSet<WedmOperation>::CutComponents(*this, CutType(), IsOverlapApplicable());
    return WedmWidgetSet<WedmOperation>::Components(*this, code);
}

int WedmOperation::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    // `own` and the count are separate answers: a code that belongs to this dialog but has no
    // components now yields 0 and is not passed to Operation.
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void WedmOperation::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

Velkor::OM::UpdateResult WedmOperation::update()
{
    // The widget set reacts first, so its changes are in place when the base class update runs and
    // gives the result.
    WedmWidgetSet<WedmOperation>::React(*this);
    return Operation::update();
}

// ---- sub-dialogs ----------------------------------------------------------------------------

ItemListWriter WedmOperation::CuttingItems(int)
{
    // The cut type parameter is unused: the list is the same for all types, and the differences
    // come from CutComponents when the cut item is filled.
    ItemListWriter list;
    list.Add(WedmTabPage, "Strategy");
    WedmGroupOf(list, WedmGroup, "Wire Settings", WedmPlanesItem);
    WedmGroupOf(list, WedmGroup, "Cutting", WedmCutItem);
    WedmGroupOf(list, WedmGroup, "##10Stepover", WedmStepoverItem);
    WedmGroupOf(list, WedmCollapsedGroup, "Tolerance", WedmTolerancesItem);
    list.Add(WedmTabPageEnd);
    list.Add(WedmTabPage, "Corners");
    WedmGroupOf(list, WedmGroup, "Convex Corners", WedmConvexCornerItem);
    WedmGroupOf(list, WedmGroup, "Path Shape in Corners", WedmCornerShapeItem);
    list.Add(WedmTabPageEnd);
    return list;
}

ItemListWriter WedmOperation::CornerItems()
{
    // Shows the same two items as the "Corners" page of CuttingItems, in the opposite order and
    // without a tab page around them.
    ItemListWriter list;
    WedmGroupOf(list, WedmGroup, "Corner Shapes", WedmCornerShapeItem);
    WedmGroupOf(list, WedmGroup, "Corner Definition", WedmConvexCornerItem);
    return list;
}

ItemListWriter WedmOperation::MoveItems(int cutType)
{
    ItemListWriter all;
    all.Add(WedmTabPage, "Engage");
    WedmGroupOf(all, WedmGroup, "Lead In", WedmLeadInItem);
    all.Add(WedmTabPageEnd);
    all.Add(WedmTabPage, "Retract");
    WedmGroupOf(all, WedmGroup, "Lead Out", WedmLeadOutItem);
    all.Add(WedmTabPageEnd);
    all.Add(WedmTabPage, "Avoidance");
    // The two points stand without a group here because WedmPointDefinition::InitCreate gives a
    // point panel a titled group of its own.
    all.Add(WedmFromPointItem);
    all.Add(WedmGoHomePointItem);
    all.Add(WedmTabPageEnd);
    all.Add(WedmTabPage, "Cutter Compensation");
    WedmGroupOf(all, WedmGroup, "Cutter Compensation", WedmCutcomItem);
    all.Add(WedmTabPageEnd);
    all.Add(WedmTabPage, "Stop Point");
    WedmGroupOf(all, WedmGroup, "Global Stop Point", WedmGlobalStopPointItem);
    all.Add(WedmTabPageEnd);
    if (cutType != 2)
        return all;
    // Cut type 2 has no global stop point.
    ItemListWriter list;
    // Copies the first 19 entries: 5 for "Engage", 5 for "Retract", 4 for "Avoidance" and 5 for
    // "Cutter Compensation". "Stop Point" has to stay the last page, and adding an entry before it
    // means raising the constant, or the copy ends inside a page.
    list.AddAll(all.Items().data(), WedmMovesWithoutStopPoint);
    return list;
}

int WedmOperation::RunCuttingDialog()
{
    return WedmWidgetSet<WedmOperation>::RunSubDialog(*this, CuttingItems(CutType()), "Cutting Parameters",
                                                      "Specify Cutting Parameters", "UI_CAM_WEDM_CUTTING");
}

int WedmOperation::RunCornerDialog()
{
    return WedmWidgetSet<WedmOperation>::RunSubDialog(*this, CornerItems(), "Corners", "Specify Corner Parameters",
                                                      "UI_CAM_WEDM_CORNER");
}

int WedmOperation::RunMoveDialog()
{
    // The cut type is read when the dialog is opened, so a change made before that decides whether
    // the stop point page appears.
    return WedmWidgetSet<WedmOperation>::RunSubDialog(*this, MoveItems(CutType()), "Non Cutting Moves",
                                                      "Specify Move Parameters", "UI_CAM_WEDM_MOVE");
}

// ---- events ---------------------------------------------------------------------------------

Velkor::CamBuilder::StockPerPassBuilder* WedmOperation::StockPerPass() const
{
    Velkor::CamBuilder::WedmCutParameters* cut = GetWedmCut();
    return cut ? cut->GetWedmStepoverBuilder()->GetStockPerPassBuilder() : nullptr;
}

void WedmOperation::PassesChanged(InheritableInt* field)
{
    // Null without cut parameters; the change is then not passed on.
    Velkor::CamBuilder::StockPerPassBuilder* stock = StockPerPass();
    if (!field->GetValueChanged() || !stock)
        return;
    // `field` only tells whether something changed. Both counts are sent whichever one it was:
    // with 1 rough and 3 finish passes, raising rough to 2 sends 2 and 3.
    const int rough = m_roughPasses->GetIntValue()->ask_value();
    const int finish = m_finishPasses->GetIntValue()->ask_value();
    // The call is made through the journal with the object's tag in front of the values.
    // AcceptedOrReported deals with a refusal, so its result is dropped on purpose.
    static_cast<void>(
        AcceptedOrReported(this, Journalled("CAM.StockPerPassBuilder")
                                     ->Call(wedm_widgets::StockPassesOperation,
                                            {Velkor::OM::tag_t(OM_ask_object_tag(stock)), rough, finish})));
}

void WedmOperation::WireDiameterChanged()
{
    Velkor::CamBuilder::StockPerPassBuilder* stock = StockPerPass();
    // Same guard as in PassesChanged, but the diameter has a single source and is read from the
    // member.
    if (!m_wireDiameter->GetValueChanged() || !stock)
        return;
    const double diameter = m_wireDiameter->GetDoubleValue()->ask_value();
    static_cast<void>(AcceptedOrReported(this, Journalled("CAM.StockPerPassBuilder")
                                                   ->Call(wedm_widgets::StockWireDiameterOperation,
                                                          {Velkor::OM::tag_t(OM_ask_object_tag(stock)), diameter})));
}

// ---- geometry --------------------------------------------------------------------------------

void WedmOperation::ReadGeometry() { WedmWidgetSet<WedmOperation>::ReadGeometry(*this); }

} // namespace Velkor::CamUI
