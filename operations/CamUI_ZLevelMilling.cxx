/*
 * Adds the Z-level milling items to the planar operation dialog and passes item codes it does not
 * handle to PlanarOperation. implement_init creates the widgets from the builder's cut parameters,
 * and OwnComponents then maps an item code to its widget for both layout queries.
 * SetItemSensitivity decides from the current state whether an item is hidden, and
 * UpdateItemSensitivity applies that decision. When a widget reports an event, update() repeats
 * the decision for the items that depend on it, refreshes the picture and then lets the planar
 * layer do its own update.
 */
#include "operations/CamUI_ZLevelMilling.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/PlanarMillingParts.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "kernos/Error.hxx"
#include "machina/PlanarMillingQueries.hxx"
#include "milldlg/Generate.hxx"
#include "operations/CamUI_PlanarFamily.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a Z-level milling builder.
constexpr int ZLevelMillingBuilderOperation = 8;
// OfferRampChoices compares the cut direction's value with this; a match rules out the two ramp
// choices.
constexpr int MixedCutDirection = 4;
// Unjournalled "CAM.LevelToLevel" (level-to-level tag): answers its type.
constexpr int AskLevelToLevelTypeQuery = 1;

// The position of a label is the level-to-level type itself: type 2 shows "Ramp on Part". Keep the
// order in step with levelImages in OwnImage and with the tests for 0, 1, 2 and 3 in this dialog.
constexpr const char* LevelToLevelChoices[] = {"Use Transfer Method", "Direct on Part", "Ramp on Part",
                                               "Stagger Ramp on Part"};

// Only the third argument is used. It is the pointer that GetGenerateCallback registers,
// m_paramObject, so the cast here and the object handed over there must keep the same type.
int GenerateZLevelMilling(int, void*, void* operation)
{
    return UI_PMZL_generate_tool_path(static_cast<Velkor::PARAM*>(operation));
}

// Callers test the result for null and do nothing for this layer without a planar operation
// builder.
Velkor::CamBuilder::PlanarOperationBuilder* ZLevelBuilderOf(const ZLevelMilling& dialog)
{
    return ObjectAs<Velkor::CamBuilder::PlanarOperationBuilder>(dialog.GetBuilder(),
                                                                Velkor::CamBuilder::PlanarOperationBuilderClassId);
}

// A toggle that shows one of two pictures by its state.
const char* ToggleImage(const Velkor::UICOMP_toggle* toggle, const char* on, const char* off)
{
    return toggle->ask_value() ? on : off;
}

} // namespace

bool ZLevelMilling::CreateBuilder() { return CreateBuilderFromCollection(ZLevelMillingBuilderOperation); }

void ZLevelMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = ZLevelBuilderOf(*this);
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // Without the builder or its cut parameters no widget is created and SetInitialized is not
    // reached, so later methods test the widgets before they use them.
    if (!builder || !cut)
        return;
    set_m_removeEdgeTrace(Velkor::UICOMP_toggleFactory::Create("Roll Tool Over Edges", cut->GetRollToolOverEdges() != 0));
    m_removeEdgeTrace->set_parent_builder(cut, "roll_tool_over_edges");
    Velkor::CamBuilder::LevelToLevel* levels = cut->GetLevelToLevel();
    set_m_levelToLevelMethod(Velkor::UICOMP_enumFactory::Create("Level to Level", 4, LevelToLevelChoices));
    // The stored type is used directly as the index of the selected choice.
    m_levelToLevelMethod->set_value(levels->GetType());
    m_levelToLevelMethod->set_parent_builder(levels, "type");
    // The ramp angle is built around the inheritable value held by the level-to-level object, so
    // unlike its neighbours it gets no property name to bind to.
    set_m_rampAngle(InheritableDoubleFactory::Create(const_cast<char*>("##05Ramp Angle"), levels->GetRampAngle()));
    set_m_cutBetween(Velkor::UICOMP_toggleFactory::Create("Cut Between Levels", cut->GetCutBetweenLevels() != 0));
    m_cutBetween->set_parent_builder(cut, "cut_between_levels");
    // Z-level milling offers the optimized range subdivision the planar layer withholds.
    if (m_clvRangeSubdivType)
        m_clvRangeSubdivType->set_option_visibility(1, true);
    SetInitialized(true);
}

// The default branch returns a result whose own flag is unset, which is how the two callers know
// to ask PlanarOperation. An item added to this layer needs a case here to be laid out at all.
LayerComponents ZLevelMilling::OwnComponents(int code) const
{
    switch (code) {
    case RampAngleItem: return LayerComponents::Of({m_rampAngle});
    case RollOverEdgesItem: return LayerComponents::Of({m_removeEdgeTrace});
    case LevelToLevelItem: return LayerComponents::Of({m_levelToLevelMethod});
    case CutBetweenLevelsItem: return LayerComponents::Of({m_cutBetween});
    default: return {};
    }
}

// Count and components both come from OwnComponents, so the number announced here matches what
// GetComponents hands out for the same code.
int ZLevelMilling::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    return layer.own ? layer.Count() : PlanarOperation::GetComponentCount(code);
}

void ZLevelMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        PlanarOperation::GetComponents(code, itemIndex, components, count);
}

// Returns null for a child this layer has no picture for, and the caller then asks the planar
// layer. The cut traverse and cut order widgets are not created by this dialog's implement_init,
// but they get Z-level pictures here because this method is asked first.
const char* ZLevelMilling::OwnImage(Velkor::OM::Object* child) const
{
    static constexpr const char* levelImages[] = {"cd_level_to_level_method_0", "cd_level_to_level_method_1",
                                                  "cd_level_to_level_method_2", "cd_level_to_level_method_3"};
    static constexpr const char* orderImages[] = {"cd_zl_cut_region_order_0", "cd_zl_cut_region_order_1",
                                                  "cd_zl_cut_region_order_2"};
    if (child == m_removeEdgeTrace)
        return ToggleImage(m_removeEdgeTrace, "cd_edge_trace_removal_flag_0", "cd_edge_trace_removal_flag_1");
    if (child == m_levelToLevelMethod) {
        const int method = m_levelToLevelMethod->ask_value();
        // The range test guards the array: method 3 gives the last picture, while -1 or 4 gives
        // "cd_no_picture".
        return method >= 0 && method < 4 ? levelImages[method] : "cd_no_picture";
    }
    if (child == m_cutBetween)
        return ToggleImage(m_cutBetween, "cd_cut_between_1", "cd_cut_between_0");
    if (child == m_rampAngle)
        return "ncm_planar_ca_eng_ramp_angle";
    if (child == m_maxCutTraverseStatus)
        return ToggleImage(m_maxCutTraverseStatus, "cd_max_cut_traverse_zl_1", "cd_max_cut_traverse_zl_0");
    if (child == m_maxCutTraverseDistanceOrPercent)
        return "cd_max_cut_traverse_distance_zl";
    if (child == m_cutOrder) {
        const int order = m_cutOrder->ask_value();
        return order >= 0 && order < 3 ? orderImages[order] : "cd_no_picture";
    }
    return nullptr;
}

const char* ZLevelMilling::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // A null child must not reach OwnImage. It would compare equal to a widget member that is
    // still null, and ToggleImage would then read through that null pointer.
    const char* own = child ? OwnImage(child) : nullptr;
    return own ? own : PlanarOperation::AskImageForActiveChild(child);
}

void ZLevelMilling::UpdateItemSensitivity(int code, bool hide)
{
    // The presence test comes first because the cases below use their widgets directly.
    if (!IsItemPresent(code))
        return;
    if (!ZLevelBuilderOf(*this)) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: ZLevel milling builder does not exist!");
        return;
    }
    switch (code) {
    case RampAngleItem:
        m_rampAngle->set_visibility(!hide);
        break;
    case CutBetweenLevelsItem:
        m_cutBetween->set_visibility(!hide);
        break;
    case LevelToLevelItem:
        // The hide flag has no effect on this item: the widget stays as visible as it was, and
        // only its ramp choices are enabled or disabled.
        OfferRampChoices();
        break;
    default:
        PlanarOperation::UpdateItemSensitivity(code, hide);
        break;
    }
}

// The ramps do not go with a mixed cut direction; a stored ramp becomes "Direct on Part".
void ZLevelMilling::OfferRampChoices()
{
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    const bool mixed = cut->GetCutDirection()->GetValue() == MixedCutDirection;
    // Choices 2 and 3 are the two ramps. They are enabled again as soon as the direction is no
    // longer mixed, but a type that was replaced earlier is not restored.
    m_levelToLevelMethod->set_option_sensitivity(2, !mixed);
    m_levelToLevelMethod->set_option_sensitivity(3, !mixed);
    if (!mixed)
        return;
    Velkor::CamBuilder::LevelToLevel* levels = cut->GetLevelToLevel();
    const int type = Velkor::JAM::ClassInitializer::GetUnjournalledInterface("CAM.LevelToLevel")
                         ->Call(AskLevelToLevelTypeQuery, {OM_ask_object_tag(levels)});
    // With a mixed direction, a stored type 3 turns the widget to 1, while types 0 and 1 already
    // go with it and are left alone.
    if (type == 2 || type == 3)
        m_levelToLevelMethod->set_value(1);
}

void ZLevelMilling::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::PlanarOperationBuilder* builder = ZLevelBuilderOf(*this);
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: zlevel milling operation builder does not exist!");
        return;
    }
    const bool queryD = builder->AskQuery(Velkor::CamBuilder::PlanarOperationBuilder::QueryD);
    switch (code) {
    case RampAngleItem: {
        // A missing widget counts as method 0, which hides the angle. Methods 2 and 3, the ramps,
        // are the ones that show it.
        const int method = m_levelToLevelMethod ? m_levelToLevelMethod->ask_value() : 0;
        UpdateItemSensitivity(RampAngleItem, method == 0 || method == 1);
        break;
    }
    case AreaStepoverItem:
        // The stepover matters only while cutting between levels is on. If the toggle is off or
        // missing the item is hidden; if it is on, queryD decides.
        UpdateItemSensitivity(AreaStepoverItem, m_cutBetween && m_cutBetween->ask_value() ? queryD : true);
        break;
    case IpwUsageItem:
        // The planar rule runs first so that the overlap item, when the operation allows an
        // overlap distance, is shown last and stays shown whatever that rule did to it.
        PlanarOperation::SetItemSensitivity(code);
        if (PMOP_allows_overlap_distance(m_paramObject))
            UpdateItemSensitivity(OverlapItem, false);
        break;
    case LevelToLevelItem:
        UpdateItemSensitivity(LevelToLevelItem, false);
        break;
    case CutBetweenLevelsItem:
        UpdateItemSensitivity(CutBetweenLevelsItem, queryD);
        break;
    default:
        PlanarOperation::SetItemSensitivity(code);
        break;
    }
}

void ZLevelMilling::SetDialogSensitivity()
{
    PlanarOperation::SetDialogSensitivity();
    // Level-to-level must precede the ramp angle. With a mixed direction and a stored type 2, the
    // first step turns the widget to 1 and the last then hides the angle; in the reverse order the
    // angle would be judged by 2 and stay visible.
    const int refreshed[] = {LevelToLevelItem, CutOrderItem, AreaStepoverItem, RampAngleItem};
    for (int code : refreshed)
        SetItemSensitivity(code);
}

Velkor::OM::UpdateResult ZLevelMilling::update()
{
    if (m_cutBetween && m_cutBetween->ask_event()) {
        // The stepover rule reads this toggle, so it has to be worked out again after each change.
        SetItemSensitivity(AreaStepoverItem);
        SetItemSensitivity(ShortMovesItem);
        UpdateImage(m_cutBetween);
    }
    if (m_removeEdgeTrace && m_removeEdgeTrace->ask_event())
        UpdateImage(m_removeEdgeTrace);
    if (m_levelToLevelMethod && m_levelToLevelMethod->ask_event()) {
        // Switching from 1 to 2 brings the ramp angle into view, and switching back hides it.
        SetItemSensitivity(RampAngleItem);
        UpdateImage(m_levelToLevelMethod);
    }
    if (m_rampAngle && m_rampAngle->ask_event())
        UpdateImage(m_rampAngle);
    // The planar layer runs after every pass, even when a widget above had an event, and its
    // result alone is returned.
    return PlanarOperation::update();
}

void* ZLevelMilling::GetGenerateCallback(GenerateCallback* out)
{
    return PlanarGenerateCallback(out, GenerateZLevelMilling, m_paramObject);
}

int ZLevelMilling::CutLevelsDialog() { return OpenCutLevelsByClassName(*this); }

// A fixed list: page titles stored as they stand, group titles translated
// but for "Path Shape in Corners".
int ZLevelMilling::CuttingDialog()
{
    static constexpr SubDialogText text{"ZLevelMilling Cutting dialog pool", "Cutting Parameters",
                                        "Specify Cutting Parameters", "UI_CAM_PMZL_CUTTING"};
    // The calls only describe the dialog in display order; Run at the end opens it with these
    // texts. Each Page is closed by EndPage before the next begins, while CornersPage is a single
    // call of its own.
    PlanarSubDialogList items;
    items.Page("Strategy");
    items.Group("Cutting", {CutDirectionItem, CutOrderItem});
    items.Group("Extend Path", {ExtendAtEdgesItem, RollOverEdgesItem, 4234});
    items.EndPage();
    items.Page("Stock");
    items.Group("##75Stock", {PartStockItem, 3015, 36});
    items.Group("Tolerance", {18});
    items.EndPage();
    items.CornersPage({FilletingItem});
    items.Page("Connections");
    items.Group("Between Levels",
                {LevelToLevelItem, RampAngleItem, CutBetweenLevelsItem, AreaStepoverItem, ShortMovesItem});
    items.EndPage();
    items.Page("Containment");
    items.Group("##21Blank", {TrimByItem, UseHolderItem, 4122});
    items.Group("Overlap", {OverlapItem});
    items.Group("Reference Tool", {RefToolItem});
    items.EndPage();
    items.Page("More");
    items.Clearance("##28Clearance");
    items.Group("Lower Limit Plane", {4021});
    items.EndPage();
    return items.Run(*this, text);
}

} // namespace Velkor::CamUI
