/*
 * Drives the feature milling dialog on top of the planar operation layer. Initialization creates
 * inheritable values and bound choices from the feature milling builder, in three groups, and item
 * queries map codes to those widgets or defer to PlanarOperation. Visibility of the dependent
 * fields is worked out from values held by the builder, once when the dialog opens and again when
 * a governing choice fires an event. The two item buttons first commit the builder, then run a
 * host sub-dialog and may rebuild this dialog. The cutting sub-dialog is written as pages into an
 * item list.
 */
#include "operations/CamUI_FeatureMilling.hxx"

#include <initializer_list>
#include <vector>

#include "artisan/FeatureMillingBuilder.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/ParamValues.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "navis/FeatureMillingItemDialogs.hxx"
#include "navis/ItemList.hxx"
#include "operations/CamUI_CuttingPages.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int FeatureMillingBuilderOperation = 9;
// The parameter index whose value decides whether the depth of cut applies.
constexpr int DepthOfCutModeIndex = 236;
// This value and the next two are positions in the label arrays below: AutomaticTypes[1] is
// circular, RampTypes[2] helical and CutcomTypes[1] engage/retract. They are compared with what
// the builder returns, so the label order must not change on its own.
constexpr int CircularEngageRetract = 1;
constexpr int HelicalRamp = 2;
constexpr int EngageRetractCutcom = 1;
// Placed between item codes in the legacy lists to part one group from the next.
constexpr int FeatureSeparatorCode = 1000;
// Legacy items of the host's cutter compensation dialog.
constexpr int CutcomOutputItem = 2019;
constexpr int CutcomProfileItems[] = {4143, 4177};

const char* const AutomaticTypes[] = {"Linear", "##05Circular"};
const char* const TransferMethods[] = {"Clearance Plane", "Previous Plane", "Blank Plane", "Direct"};
const char* const RampTypes[] = {"On Lines", "On Shape", "##04Helical"};
const char* const CutcomTypes[] = {"Inactive", "Engage/Retract", "Wall"};

// N is deduced from the label array, so the choice count follows the labels: RampTypes gives 3 and
// TransferMethods gives 4.
template <std::size_t N>
Velkor::UICOMP_enum* FeatureBoundEnum(const char* label, const char* const (&choices)[N],
                               Velkor::CamBuilder::FeatureMillingBuilder* builder, const char* property)
{
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, static_cast<int>(N), choices);
    BindShowingHeld(choice, builder, property);
    return choice;
}

Velkor::UICOMP_double* FeatureBoundDouble(const char* label, Velkor::CamBuilder::FeatureMillingBuilder* builder,
                                   const char* property)
{
    // The 0.0 is only the creation value; the widget is then tied to the named builder property.
    Velkor::UICOMP_double* value = Velkor::UICOMP_doubleFactory::Create(label, 0.0, 0);
    BindShowingHeld(value, builder, property);
    return value;
}

InheritableDouble* FeatureInheritable(const char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    return InheritableDoubleFactory::Create(const_cast<char*>(label), builder);
}

// A legacy item list: the codes with empty titles.
std::vector<CAM_item_id_s> FeatureLegacyItems(std::initializer_list<int> codes)
{
    // Value-initialized entries leave the fields other than code zeroed. The vector is sized up
    // front, so the loop only fills in codes, in the order given.
    std::vector<CAM_item_id_s> items(codes.size(), CAM_item_id_s{});
    std::size_t at = 0;
    for (int code : codes)
        items[at++].code = code;
    return items;
}

} // namespace

Velkor::CamBuilder::FeatureMillingBuilder* FeatureMilling::GetFeatureMillingBuilder() const
{
    // Callers must expect null, because the current builder may be missing or of another class;
    // implement_init, SetItemSensitivity and UpdateItemSensitivity test for it.
    return ObjectAs<Velkor::CamBuilder::FeatureMillingBuilder>(GetBuilder(),
                                                               Velkor::CamBuilder::FeatureMillingBuilderClassId);
}

bool FeatureMilling::CreateBuilder() { return CreateBuilderFromCollection(FeatureMillingBuilderOperation); }

void FeatureMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::FeatureMillingBuilder* builder = GetFeatureMillingBuilder();
    // The three Create helpers below dereference the builder without testing it, so this check has
    // to come first. Leaving here creates no widgets and does not mark the dialog initialized.
    if (!builder)
        return;
    set_m_holeDiameter(FeatureInheritable("Hole Diameter", builder->GetHoleDiamBuilder()));
    set_m_predrillHoleDiameter(FeatureInheritable("Predrill Hole Diameter", builder->GetPredrillHoleDiamBuilder()));
    set_m_depthCutMax(FeatureInheritable("Max Depth of Cut", builder->GetMaxDepthBuilder()));
    CreateAutomaticEngageRetract(builder);
    CreateTransferAndRamps(builder);
    CreateCutterCompensation(builder);
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

void FeatureMilling::CreateAutomaticEngageRetract(Velkor::CamBuilder::FeatureMillingBuilder* builder)
{
    // UpdateItemSensitivity reads this choice back from the builder, not from the widget. The arc
    // radius can follow the choice only because the widget is bound to the builder property.
    set_m_autoEngret(FeatureBoundEnum("Automatic Type", AutomaticTypes, builder, "engret_auto_type"));
    set_m_engretAutoRadius(FeatureInheritable("Arc Radius", builder->GetEngretAutoRadiusBuilder()));
    set_m_engretAutoActRange(FeatureInheritable("Activation Range", builder->GetEngretAutoActiveRangeBuilder()));
    set_m_engretAutoOverlap(FeatureInheritable("Overlap Distance", builder->GetEngretAutoOverlapBuilder()));
    set_m_retAutoDist(FeatureInheritable("Retract Clearance", builder->GetRetAutoDistBuilder()));
    Velkor::UICOMP_button* methods = Velkor::UICOMP_buttonFactory::Create(nat110("Engage/Retract"));
    methods->set_icon("nonecutmove_engage");
    set_m_engretMethods(methods);
}

void FeatureMilling::CreateTransferAndRamps(Velkor::CamBuilder::FeatureMillingBuilder* builder)
{
    set_m_transferMethod(FeatureBoundEnum("Transfer Method", TransferMethods, builder, "transfer_method"));
    set_m_clearanceDistsHorizontal(FeatureInheritable("Horizontal", builder->GetClrHorizBuilder()));
    set_m_clearanceDistsVertical(FeatureInheritable("##12Vertical", builder->GetClrVertBuilder()));
    set_m_clearanceDistsMinimum(FeatureInheritable("Minimum", builder->GetClrMinBuilder()));
    // Governs the helical diameter created below, which shows only for the helical type.
    set_m_rampParam(FeatureBoundEnum("Ramp Type", RampTypes, builder, "eng_auto_ramp_method"));
    set_m_rampAngle(FeatureInheritable("##01Ramp Angle", builder->GetEngAutoRampAngleBuilder()));
    set_m_minRampLength(FeatureInheritable("Min Ramp Length-Dia %", builder->GetEngAutoMinRampLengthBuilder()));
    set_m_helicalDiameter(FeatureInheritable("Helical Diameter %", builder->GetEngAutoHelicalDiameterBuilder()));
}

void FeatureMilling::CreateCutterCompensation(Velkor::CamBuilder::FeatureMillingBuilder* builder)
{
    set_m_operCutComp(Velkor::UICOMP_buttonFactory::ActionIcon("Cutter Compensation", "edit"));
    // Governs the two minimum fields that follow: both show for "Engage/Retract" and both are
    // hidden for "Inactive" and "Wall".
    set_m_operCutCompType(FeatureBoundEnum("Cutcom", CutcomTypes, builder, "cutter_compensation_type"));
    set_m_operCutCompMinMove(FeatureBoundDouble("Minimum Move", builder, "cutter_compensation_dist"));
    set_m_operCutCompMinAngle(FeatureBoundDouble("Minimum Angle", builder, "cutter_compensation_angle"));
}

// ---- items ------------------------------------------------------------------------------------------------------

LayerComponents FeatureMilling::FeatureComponents(int code) const
{
    // One item can stand for several widgets, and the listed order is the order handed out. The
    // default result leaves own unset, which passes the code on to PlanarOperation.
    switch (code) {
    case EngageRetractButtonItem:
        return LayerComponents::Of({m_engretMethods});
    case ClearanceDistancesItem:
        return LayerComponents::Of({m_clearanceDistsHorizontal, m_clearanceDistsVertical, m_clearanceDistsMinimum});
    case TransferMethodItem:
        return LayerComponents::Of({m_transferMethod});
    case RampItem:
        // The helical diameter comes before the minimum ramp length here, although the widgets are
        // created the other way round.
        return LayerComponents::Of({m_rampParam, m_rampAngle, m_helicalDiameter, m_minRampLength});
    case AutomaticEngageRetractItem:
        return LayerComponents::Of({m_autoEngret, m_engretAutoRadius, m_engretAutoActRange, m_engretAutoOverlap, m_retAutoDist});
    case MaxDepthOfCutItem:
        return LayerComponents::Of({m_depthCutMax});
    case CutterCompensationButtonItem:
        return LayerComponents::Of({m_operCutComp});
    case CutterCompensationItem:
        return LayerComponents::Of({m_operCutCompType, m_operCutCompMinMove, m_operCutCompMinAngle});
    case HoleDiameterItem:
        return LayerComponents::Of({m_holeDiameter});
    case PredrillHoleDiameterItem:
        return LayerComponents::Of({m_predrillHoleDiameter});
    default:
        return {};
    }
}

int FeatureMilling::GetComponentCount(int code)
{
    // Code RampItem counts four components here. GetComponents uses the same FeatureComponents
    // result, so the count and the array come from one source.
    const LayerComponents layer = FeatureComponents(code);
    return layer.own ? layer.Count() : PlanarOperation::GetComponentCount(code);
}

void FeatureMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(FeatureComponents(code), components, count))
        PlanarOperation::GetComponents(code, itemIndex, components, count);
}

// ---- sensitivity ------------------------------------------------------------------------------------------------

void FeatureMilling::UpdateItemSensitivity(int code, bool hide)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::FeatureMillingBuilder* builder = GetFeatureMillingBuilder();
    switch (code) {
    case RampItem:
        // A ramp method of 2 shows the field; 0 and 1 hide it. Without a builder the present
        // visibility is left alone.
        if (builder && m_helicalDiameter)
            m_helicalDiameter->set_visibility(builder->GetEngAutoRampMethod() == HelicalRamp);
        return;
    case AutomaticEngageRetractItem:
        if (builder && m_engretAutoRadius)
            m_engretAutoRadius->set_visibility(builder->GetEngretAutoType() == CircularEngageRetract);
        return;
    case MaxDepthOfCutItem:
        if (m_depthCutMax)
            m_depthCutMax->set_visibility(!hide);
        return;
    case CutterCompensationItem:
        // Both fields are tested together, so they change as a pair or not at all.
        if (builder && m_operCutCompMinMove && m_operCutCompMinAngle) {
            const bool shown = builder->GetCutterCompensationType() == EngageRetractCutcom;
            m_operCutCompMinMove->set_visibility(shown);
            m_operCutCompMinAngle->set_visibility(shown);
        }
        return;
    default:
        PlanarOperation::UpdateItemSensitivity(code, hide);
    }
}

void FeatureMilling::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code))
        return;
    // A missing builder is noted only when the checking level is above 0; either way the item
    // keeps its present state.
    if (!GetFeatureMillingBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: feature milling builder does not exist!");
        return;
    }
    // Only the maximum depth of cut has a rule of its own at this point; other codes take the base
    // class route.
    if (code != MaxDepthOfCutItem) {
        PlanarOperation::SetItemSensitivity(code);
        return;
    }
    const int mode = PARAM_ask_int(m_paramObject, DepthOfCutModeIndex);
    // The second argument means hide. Modes 0 and 4 make it false and show the depth field; a mode
    // such as 2 makes it true and hides it.
    UpdateItemSensitivity(MaxDepthOfCutItem, mode != 0 && mode != 4);
}

void FeatureMilling::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // Brings the dependent fields in line with the builder's stored values before the base class
    // finishes opening the dialog. Without these calls they would wait for the first event on
    // their governing choice.
    UpdateItemSensitivity(AutomaticEngageRetractItem, false);
    UpdateItemSensitivity(RampItem, false);
    UpdateItemSensitivity(CutterCompensationItem, false);
    PlanarOperation::dialog_post_constructor(shown);
}

// ---- events -----------------------------------------------------------------------------------------------------

// The feeds button is left to the milling layer, which opens the feeds
// dialog for it: one press opens it once.
Velkor::OM::UpdateResult FeatureMilling::update()
{
    if (m_autoEngret && m_autoEngret->ask_event())
        UpdateItemSensitivity(AutomaticEngageRetractItem, false);
    if (m_engretMethods && m_engretMethods->ask_event()) {
        // The commit comes first so that the dialog works on current parameters. A refused commit
        // skips the dialog through the short circuit, and this dialog is rebuilt only when the
        // result is -2.
        if (CommitForItemDialog() && RunEngageRetractDialog() == -2)
            RebuildAfterHostDialog();
    }
    if (m_rampParam && m_rampParam->ask_event())
        UpdateItemSensitivity(RampItem, false);
    if (m_operCutComp && m_operCutComp->ask_event()) {
        // Unlike the engage/retract case, the rebuild follows whatever result the sub-dialog
        // returns; only a refused commit prevents it.
        if (CommitForItemDialog()) {
            RunCutterCompensationDialog();
            RebuildAfterHostDialog();
        }
    }
    if (m_operCutCompType && m_operCutCompType->ask_event())
        UpdateItemSensitivity(CutterCompensationItem, false);
    // Reached after the sub-dialogs and rebuilds above as well, so the base class still handles
    // its own events in the same pass.
    return PlanarOperation::update();
}

// The item dialogs read the parameter object: none opens past a refused commit.
bool FeatureMilling::CommitForItemDialog()
{
    // The result of the commit is passed through AcceptedOrReported, whose answer tells the
    // callers in update whether to open their dialog.
    return AcceptedOrReported(this, CommitWithoutValidation(GetFeatureMillingBuilder()));
}

int FeatureMilling::RunEngageRetractDialog()
{
    // The call receives a raw pointer into this vector, so the vector must stay alive and
    // unresized until the dialog returns.
    std::vector<CAM_item_id_s> items = FeatureLegacyItems({RampItem, FeatureSeparatorCode, AutomaticEngageRetractItem});
    // This function takes m_uiObject, while the one used for cutter compensation takes
    // m_paramObject. Their names differ by a single underscore, so they are easily confused.
    return UI_PMOP__run_sub_dialog(m_uiObject, items.data(), static_cast<int>(items.size()), nullptr,
                                   "Automatic Engage/Retract", "Specify Automatic Engage/Retract Parameters",
                                   "UI_CAM_PMOP_AUTO_ENGRET");
}

int FeatureMilling::RunCutterCompensationDialog()
{
    // Either test is enough. A profile cut gets five entries, with a separator before the two
    // profile items; other cuts get only the first two.
    const bool profile = PMOP_is_2d_single_profile(m_paramObject) || PMOP_is_profile_drive_point(m_paramObject);
    std::vector<CAM_item_id_s> items =
        profile ? FeatureLegacyItems({CutterCompensationItem, CutcomOutputItem, FeatureSeparatorCode, CutcomProfileItems[0],
                               CutcomProfileItems[1]})
                : FeatureLegacyItems({CutterCompensationItem, CutcomOutputItem});
    return UI_PMOP_run_sub_dialog(m_paramObject, items.data(), static_cast<int>(items.size()), nullptr,
                                  "Cutter Compensation", "Select Cutcom Options", "UI_CAM_PMOP_CORNER");
}

// ---- cutting sub-dialog -----------------------------------------------------------------------------------------

int FeatureMilling::CuttingDialog()
{
    ItemListWriter list;
    CuttingPages pages(list);
    pages.OpenPage("Strategy");
    pages.Group("Cutting", {CutDirectionItem});
    // These ids go straight into the list that pages also writes to, so the call has to stay
    // between OpenPage and ClosePage to land on the Strategy page.
    AppendCuttingItemIds(list, CutMethod(), StrategyPage, Cutting_item_status_s{1, 1, 1, 0, 0});
    pages.ClosePage();

    pages.OpenPage("Stock");
    // Wall and check stock, which face milling offers on its stock page, are not listed, so this
    // page is written here rather than shared.
    pages.Group("##61Stock", {PartStockItem, FloorStockItem, BlankStockItem});
    pages.Group("Tolerance", {TolerancesItem});
    pages.ClosePage();

    pages.OpenPage("Corners");
    pages.OpenUntranslatedGroup("Path Shape in Corners");
    pages.Add({ConvexCornerItem, FilletingItem});
    pages.CloseGroup();
    pages.Group("Feed Adjustment on Arcs", {CircularFeedItem});
    pages.Group("Feed Slowdown in Corners", {SlowdownsItem, CornerAnglesItem});
    pages.ClosePage();

    pages.OpenPage("More");
    pages.Group("Lower Limit Plane", {LowerLimitItem});
    pages.ClosePage();
    // Runs only after each page has been closed, since the list is complete at that point; the
    // sub-dialog's result goes back to the caller unchanged.
    return list.RunSubDialog(*this, "FeatureMilling Cutting dialog pool", "Cutting Parameters",
                             "Specify Cutting Parameters", "UI_CAM_PMFB_CUTTING");
}

} // namespace Velkor::CamUI
