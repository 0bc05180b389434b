/*
 * Runs the hole making operation dialog: it makes the components from the builder's values,
 * decides which of them show or take input, and sends button presses to the dialogs they open. For
 * the vertical clearance and rapto offset items, SetItemSensitivity works out the state from the
 * cut parameters and UpdateItemSensitivity applies it; the tool axis is settled in the first
 * method and the oversize tool in the second. Codes that neither method handles go to the
 * Operation base. The states are set after construction, and update sets most of them again when a
 * controlling component reports an event.
 */
#include "operations/CamUI_HoleMaking.hxx"

#include "artisan/HoleMakingBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CutParametersQueries.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/HoleMakingQueries.hxx"
#include "machina/ParamValues.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.OperationCollection" operation that hands out a hole making builder.
constexpr int HoleMakingBuilderOperation = 11;
// Parameter indices: whether all tool axes are allowed; the collision mode.
constexpr int AllAxesIndex = 5229;
constexpr int HoleCollisionIndex = 5550;
// The parameter status of an index the operation does not use.
constexpr int UnusedParameterStatus = 2;
// The in-process workpiece usage that leaves no room for a rapto offset.
constexpr int IpwAsGeometryUsage = 2;
constexpr int HoleVectorMode = 2;
constexpr std::size_t HoleClassNameSize = 133;

Velkor::UICOMP_toggle* HoleToggle(const char* label, bool value, Velkor::CamBuilder::HoleMakingBuilder* builder,
                                  const char* property)
{
    Velkor::UICOMP_toggle* toggle = Velkor::UICOMP_toggleFactory::Create(label, value);
    // The component starts with the value passed in and is then tied to the named builder
    // property, so the name must be one that the builder knows.
    toggle->set_parent_builder(builder, property);
    return toggle;
}

Velkor::UICOMP_double* HoleFeed(const char* label, double value, Velkor::CamBuilder::HoleMakingBuilder* builder,
                                const char* property)
{
    Velkor::UICOMP_double* feed = Velkor::UICOMP_doubleFactory::Create(label, value, 0);
    feed->set_parent_builder(builder, property);
    return feed;
}

Velkor::UICOMP_enum* HoleChoice(const char* label, int count, const char* const* choices, int value,
                                Velkor::CamBuilder::HoleMakingBuilder* builder, const char* property)
{
    Velkor::UICOMP_enum* choice = Velkor::UICOMP_enumFactory::Create(label, count, choices);
    choice->set_value(value);
    choice->set_parent_builder(builder, property);
    return choice;
}

InheritableDouble* HoleDouble(const char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder)
{
    // The cast only adapts a literal to the factory's parameter type. The field works on the
    // nested builder it is given, which is why no property name is needed here.
    return InheritableDoubleFactory::Create(const_cast<char*>(label), builder);
}

} // namespace

bool HoleMaking::CreateBuilder() { return CreateBuilderFromCollection(HoleMakingBuilderOperation); }

Velkor::CamBuilder::HoleMakingBuilder* HoleMaking::GetHoleMakingBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::HoleMakingBuilder>(GetBuilder(), Velkor::CamBuilder::HoleMakingBuilderClassId);
}

int HoleMaking::FeedrateDialog() { return Operation::FeedrateDialog(); }

void HoleMaking::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::HoleMakingBuilder* builder = GetHoleMakingBuilder();
    // The parameter object is needed as well as the builder, since CreateToolAxis queries it. If
    // either is missing, no component is made and the dialog is not marked initialized here.
    if (!builder || !m_paramObject)
        return;
    set_m_engageFeed(HoleFeed("Engage Feed", builder->GetEngageFeedRate(), builder, "engage_feed_rate"));
    set_m_rapidFeed(HoleFeed("Rapid Feed", builder->GetRapidFeedRate(), builder, "rapid_feed_rate"));
    set_m_verticalDistance(HoleDouble("Vertical Clearance", builder->GetClrVertBuilder()));
    set_m_clearanceDistance(HoleDouble("##02Clearance Distance", builder->GetClrDistBuilder()));
    set_m_oversizeTool(
        HoleToggle("Allow Oversize Tool", builder->GetAllowOversizeTool(), builder, "allow_oversize_tool"));
    set_m_oversizeToolPercent(HoleDouble("Percent of Tool", builder->GetOversizeToolPercBuilder()));
    const char* const controlPoints[] = {"Tool Tip", "Tool Shoulder"};
    set_m_controlPoint(HoleChoice("Tool Control Point", 2, controlPoints, builder->GetControlPointType(), builder,
                                  "control_point_type"));
    set_m_raptoOffsetStatus(HoleToggle("Rapto Offset", builder->GetRaptoOffsetToggle(), builder, "rapto_offset_toggle"));
    set_m_raptoOffset(HoleDouble("", builder->GetRaptoOffsetBuilder()));
    set_m_useUserDefinedTp(
        HoleToggle("Use User Defined Tool Path", builder->GetUseUserDefinedTp(), builder, "use_user_defined_tp"));
    set_m_checkFluteLengthStatus(
        HoleToggle("Check Flute Length", builder->GetCheckFluteLength(), builder, "check_flute_length"));
    set_m_checkToolLengthStatus(
        HoleToggle("Check Tool Length", builder->GetCheckToolLength(), builder, "check_tool_length"));
    set_m_useQueryStatus(HoleToggle("Use Query", builder->GetUseQuery(), builder, "use_query"));
    const char* const depthTypes[] = {"Always", "Rule"};
    set_m_useModelDepthType(
        HoleChoice("Use Model Depth", 2, depthTypes, builder->GetModelDepthType(), builder, "model_depth_type"));
    set_m_blindHoleStock(HoleDouble("Blind Offset", builder->GetBlindHoleStockBuilder()));
    set_m_thruClear(HoleDouble("Thru Offset", builder->GetThruClearBuilder()));
    CreateToolAxis(builder);
    // The cut feed comes from a nested feeds builder that may be absent; the dialog is then
    // initialized without this component.
    if (Velkor::CamBuilder::FeedsBaseBuilder* feeds = builder->GetFeedsBuilder())
        SetFeedCutComponent(InheritableFeedFactory::Create(const_cast<char*>("Cut Feed"), feeds->GetCutFeedBuilder()));
    // Bit 0x4 alone decides: flags of 0x2 lead to the call, flags of 0x4 or 0x6 skip it.
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    SetInitialized(true);
}

// "All Axes" only where the operation allows every axis; a stored "All
// Axes" the dialog does not offer becomes "+Z of MCS".
void HoleMaking::CreateToolAxis(Velkor::CamBuilder::HoleMakingBuilder* builder)
{
    const char* const axes[] = {"+Z of MCS", "Fixed Axis", "All Axes"};
    // The logical is read only when the operation uses the index. Status 2 gives three choices,
    // and so does a used index holding false; a used index holding true gives two.
    const bool allAxes = PARAM_ask_status(m_paramObject, AllAxesIndex) == UnusedParameterStatus ||
                         !PARAM_ask_logical(m_paramObject, AllAxesIndex);
    const int count = allAxes ? 3 : 2;
    // The builder is corrected before its value is read for the choice below; otherwise a
    // two-entry list would be given the value of the third entry.
    if (!allAxes && builder->GetToolAxisType() == AllAxes)
        builder->SetToolAxisType(ZOfMcs);
    set_m_toolAxisType(
        HoleChoice("Tool Axis", count, axes, builder->GetToolAxisType(), builder, "tool_axis_type"));
    // The vector is made for every axis type and not only for "Fixed Axis"; SetItemSensitivity
    // later shows or hides it to match the chosen type.
    Velkor::UICOMP_vector* vector =
        Velkor::UICOMP_vectorFactory::Create(nullptr, builder->GetToolAxisVector(), HoleVectorMode);
    vector->set_parent_builder(builder, "tool_axis_vector");
    vector->set_option(0);
    set_m_toolAxisVector(vector);
}

LayerComponents HoleMaking::OwnComponents(int code) const
{
    // Both the count and the component list are taken from this one table, so they agree. An item
    // can join a toggle or choice with the fields beside it: ToolAxisItem gives two components and
    // ModelDepthItem three. A code without a case gives a layer not marked as own, which sends the
    // request to Operation.
    switch (code) {
    case EngageFeedItem: return LayerComponents::Of({m_engageFeed});
    case RapidFeedItem: return LayerComponents::Of({m_rapidFeed});
    case QueryItem: return LayerComponents::Of({m_paramToolQuery});
    case VerticalClearanceItem: return LayerComponents::Of({m_verticalDistance});
    case ControlPointItem: return LayerComponents::Of({m_controlPoint});
    case ClearanceDistanceItem: return LayerComponents::Of({m_clearanceDistance});
    case UserDefinedPathItem: return LayerComponents::Of({m_useUserDefinedTp});
    case ToolAxisItem: return LayerComponents::Of({m_toolAxisType, m_toolAxisVector});
    case OversizeToolItem: return LayerComponents::Of({m_oversizeTool, m_oversizeToolPercent});
    case RaptoOffsetItem: return LayerComponents::Of({m_raptoOffsetStatus, m_raptoOffset});
    case ModelDepthItem: return LayerComponents::Of({m_useModelDepthType, m_blindHoleStock, m_thruClear});
    case ChecksItem:
        return LayerComponents::Of({m_checkFluteLengthStatus, m_checkToolLengthStatus, m_useQueryStatus});
    default: return {};
    }
}

int HoleMaking::GetComponentCount(int code)
{
    const LayerComponents layer = OwnComponents(code);
    return layer.own ? layer.Count() : Operation::GetComponentCount(code);
}

void HoleMaking::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(OwnComponents(code), components, count))
        Operation::GetComponents(code, itemIndex, components, count);
}

void HoleMaking::UpdateItemSensitivity(int code, bool hide)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::HoleMakingBuilder* builder = GetHoleMakingBuilder();
    // Without the builder the item keeps its present state, and the base is not asked either. The
    // note is written only when the checking level is above 0.
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: hole making operation builder does not exist!");
        return;
    }
    switch (code) {
    case VerticalClearanceItem: m_verticalDistance->set_visibility(!hide); break;
    // The hide argument plays no part here: the percentage takes input exactly when the builder
    // allows an oversize tool. Only the percentage is changed, so the toggle stays usable.
    case OversizeToolItem: m_oversizeToolPercent->set_sensitivity(builder->GetAllowOversizeTool()); break;
    case RaptoOffsetItem:
        // This item is greyed and not hidden. With hide false and the toggle off, the toggle takes
        // input but the offset does not; with hide true neither does, whatever the toggle says.
        m_raptoOffsetStatus->set_sensitivity(!hide);
        m_raptoOffset->set_sensitivity(!hide && builder->GetRaptoOffsetToggle());
        break;
    default: Operation::UpdateItemSensitivity(code, hide); break;
    }
}

void HoleMaking::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::HoleMakingBuilder* builder = GetHoleMakingBuilder();
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "SetItemSensitivity: Hole making operation builder does not exist!");
        return;
    }
    switch (code) {
    case ToolAxisItem:
        // The vector matters only for a fixed axis. It is made visible before it gets the focus,
        // and for the other axis types it is hidden again.
        if (m_toolAxisType->ask_value() == FixedAxis) {
            m_toolAxisVector->set_visibility(true);
            UIFW_ask_uifw()->SetFocus(m_toolAxisVector);
        } else {
            m_toolAxisVector->set_visibility(false);
        }
        break;
    case VerticalClearanceItem: {
        Velkor::CamBuilder::CutParameters* cut = builder->GetCutParameters();
        // The clearance is hidden only when three things hold together: the operation uses the
        // collision index, cut parameters exist, and their IPW collision check is off. Status 2 or
        // missing cut parameters therefore leave it visible. The null test has to come before the
        // collision query.
        UpdateItemSensitivity(VerticalClearanceItem,
                              PARAM_ask_status(m_paramObject, HoleCollisionIndex) != UnusedParameterStatus && cut &&
                                  !cut->GetCheckIpwCollisions());
        break;
    }
    case RaptoOffsetItem:
        // An IPW usage of 2 gives true and greys both rapto components. Any other usage leaves the
        // toggle free, and the offset then follows the toggle.
        UpdateItemSensitivity(RaptoOffsetItem,
                              AskCutParameters(builder->GetCutParameters(), AskIpwUsageQuery) == IpwAsGeometryUsage);
        break;
    default: Operation::SetItemSensitivity(code); break;
    }
}

void HoleMaking::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // The oversize item is updated directly because SetItemSensitivity has no case for it. The
    // other three go through SetItemSensitivity, which derives their state from current values.
    // All four are settled before the base does its own work.
    UpdateItemSensitivity(OversizeToolItem, false);
    SetItemSensitivity(RaptoOffsetItem);
    SetItemSensitivity(VerticalClearanceItem);
    SetItemSensitivity(ToolAxisItem);
    Operation::dialog_post_constructor(shown);
}

// The query is an older dialog of the host that stores into the parameter
// object: the builder is committed first.
void HoleMaking::RunQuery()
{
    // A refused commit is reported on this dialog and ends the press: no query is opened and
    // nothing is rebuilt.
    if (!AcceptedOrReported(this, CommitWithoutValidation(GetBuilder())))
        return;
    char className[HoleClassNameSize] = {};
    // The zeroed buffer is handed to the test first and then to the query as the class name, so
    // the query runs only after the test has succeeded.
    if (UI_PARAM_is_class_specified(m_paramObject, className)) {
        // The query only shows what the class holds: nothing comes back from it.
        static_cast<void>(UI_HMOP_query_dialog(m_paramObject, className));
    } else {
        const char* const line = "No Class has been specified";
        mtErrorDialog("Query Error", &line, 1, 0, nullptr);
    }
    // Reached after the query and after the error message alike, so both ways end with the dialog
    // rebuilt.
    RebuildAfterHostDialog();
}

Velkor::OM::UpdateResult HoleMaking::update()
{
    // The feeds, "Query" and "Avoidance" buttons are the base classes' too:
    // one press opens one dialog, so the base does not see these events.
    if (m_operFeed && m_operFeed->ask_event()) {
        FeedrateDialog();
        return Velkor::OM::UpdateHandled;
    }
    // The toggles and the axis choice do not return, unlike the buttons: after the dependent
    // fields are adjusted, the event still reaches Operation::update at the end. Switching on
    // "Allow Oversize Tool", for example, first opens the percentage for input and then goes on to
    // the base.
    if (m_oversizeTool && m_oversizeTool->ask_event())
        UpdateItemSensitivity(OversizeToolItem, false);
    // This goes through SetItemSensitivity so that the IPW usage is looked at again; a usage of 2
    // keeps the offset greyed even with the toggle on.
    if (m_raptoOffsetStatus && m_raptoOffsetStatus->ask_event())
        SetItemSensitivity(RaptoOffsetItem);
    if (m_paramToolQuery && m_paramToolQuery->ask_event()) {
        RunQuery();
        return Velkor::OM::UpdateHandled;
    }
    if (m_operAvoidanceGeom && m_operAvoidanceGeom->ask_event()) {
        um1020(m_paramObject);
        return Velkor::OM::UpdateHandled;
    }
    if (m_toolAxisType && m_toolAxisType->ask_event())
        SetItemSensitivity(ToolAxisItem);
    return Operation::update();
}

} // namespace Velkor::CamUI
