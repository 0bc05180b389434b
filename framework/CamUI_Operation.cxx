/*
 * Runs the dialog of one machining operation. implement_init makes the widgets from the operation
 * builder, GetComponentCount and GetComponents place them by item code, and update lets the first
 * widget that fired react. Reactions write through the journal, open nested dialogs or run the
 * action block, whose Generate button commits the builder, has the host generate and rebuilds the
 * dialog. The builder and m_paramObject are the shared state, and init makes nothing without them.
 * Codes this class does not own go on to Param.
 */
#include "framework/CamUI_Operation.hxx"

#include <cstdio>
#include <cstring>
#include <string>

#include "artisan/FeedsTurnBuilder.hxx"
#include "artisan/LatheMachineControlBuilder.hxx"
#include "artisan/OperationBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolPathEditor.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "artisan/Ude.hxx"
#include "cutting/CamUI_ArcOutputTypeCi.hxx"
#include "forma/Commands.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CutParametersQueries.hxx"
#include "framework/CamUI_EventItems.hxx"
#include "framework/CamUI_EventTable.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_NestedDialog.hxx"
#include "framework/CamUI_ParentEditCi.hxx"
#include "framework/CamUI_ToolpathActionsCi.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "framework/SchemaSupport.hxx"
#include "geometry/CamUI_GeometryCi.hxx"
#include "geometry/CamUI_HoleGeometryCi.hxx"
#include "kernos/Abort.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Geometry.hxx"
#include "machina/Operation.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Setup.hxx"
#include "navis/DataObject.hxx"
#include "navis/Navigation.hxx"
#include "navis/Wizard.hxx"
#include "operations/CamUI_PathOptions.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "operations/CamUI_UdeCi.hxx"
#include "pathedit/CamUI_EditActions.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "scribe/Journal.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_ISubopAnimateProc.hxx"
#include "toolbelt/Messages.hxx"
#include "toolbelt/Status.hxx"
#include "tools/CamUI_ToolChangeCi.hxx"

namespace Velkor::CamUI {

namespace {

// IsItemPresent asks for these codes, OperationComponents maps them to widgets and the sensitivity
// methods switch on them. A new code with a widget needs a case in OperationComponents, or its
// placement falls to Param. Items 0, 1, 4088 and 4094 have no case there: here they only help
// decide which widgets are made.
enum OperationItem : int {
    UseSelectedToolItem = 0,
    UserDefinedEventsItem = 1,
    FeedsItem = 2001,
    MachineControlItem = 2002,
    StartPathEventsItem = 2009,
    EndPathEventsItem = 2010,
    CutFeedItem = 2011,
    AvoidanceItem = 2016,
    EditDisplayItem = 2021,
    OtherOptionsItem = 2022,
    ToolPathLabelItem = 2023,
    ToolChangeItem = 2025,
    SetMachiningDataItem = 2027,
    ProgramParentItem = 2028,
    MethodParentItem = 2029,
    ToolParentItem = 2030,
    GeometryParentItem = 2031,
    NavigatorItem = 2033,
    AnimationItem = 2034,
    EditActionsItem = 2035,
    ToolDisplayItem = 2036,
    ArcOutputItem = 3021,
    GeometryStartItem = 4088,
    GeometryEndItem = 4089,
    BoundaryStartItem = 4094,
    BoundaryEndItem = 4095,
    PathOptionsItem = 4126,
    PathActionsItem = 4127,
    ApplyResequenceItem = 4132,
    ResequenceLevelItem = 4133,
    ResequenceBaseItem = 4134,
    ResequenceDistanceItem = 4135,
    IpwUsageItem = 4149,
    HoleGeometryItem = 4158,
    RetractOnAxisChangeItem = 4161,
    HoleAxisTypeItem = 4164,
    HoleDepthTypeItem = 4165,
    HoleAxisItem = 4167,
    MaxDepthItem = 4168,
    RetractDistanceItem = 4169,
    ChannelItem = 4198,
    SafeClearanceItem = 4233,
};

// The integer parameter SetItemSensitivity reads for the safe clearance; the only value it tells
// apart there is 2.
constexpr int CollisionModeIndex = 5550;
// ReportPathActionError answers this code with a single line, without file position or error text.
constexpr int UserAbortCode = 950001;
// Generation warnings whose log message says more than the decoded code.
constexpr int LogMessageCodes[] = {975001, 1425010};
// Operation types that have the host's avoidance dialog.
constexpr int AvoidanceTypes[] = {310, 320, 330, 340, 350};

// RunPathButton switches on these numbers. ActionButtons leaves IpwButton out, so actions 0 to 3
// become buttons 1, 2, 3 and 5, and button 4 cannot be reached through ActivatePathAction.
enum PathButton : int { GenerateButton = 1, ReplayButton = 2, VerifyButton = 3, IpwButton = 4, ListButton = 5 };
// Action numbers of IPathGenerator, as buttons of the action block.
constexpr int ActionButtons[] = {GenerateButton, ReplayButton, VerifyButton, ListButton};

// The builder of an operation class, made by the collection's own operation
// for that class (setup, operation, &builder).
constexpr const char* OperationCollectionInterface = "CAM.OperationCollection";
// The operation builder's hole axis (builder, 3, i, j, k) and channel (builder, name).
constexpr const char* OperationBuilderInterface = "CAM.OperationBuilder";
constexpr int SetHoleAxisOperation = 8;
constexpr int SetChannelOperation = 21;
// Sets the machining data (feeds builder); answers the number of values not set.
constexpr const char* FeedsBuilderInterface = "CAM.FeedsBuilder";
constexpr int SetMachiningDataOperation = 19;
// Generates (setup, count, tags) and lists (setup, count, tag) tool paths.
constexpr const char* CamSetupInterface = "CAM.CAMSetup";
constexpr int GeneratePathOperation = 5;
constexpr int ListPathOperation = 7;
// The user-defined event set of the operation's machine control (operation, &set).
constexpr int MillMachineControlEventSet = 2;
// An operation number counts within its own interface, so equal numbers for two machines are still
// different operations; MceListDialog keeps each one next to its interface name.
constexpr int LatheMachineControlEventSet = 2;
constexpr int WedmMachineControlEventSet = 1;

// Turns a position in the Tool Display menu into the navigator's mode by table: 0 gives 4, 1 gives
// 1 and 5 gives 0. A position outside 0 to 5 gives 5, the same mode as position 3.
int MapToolDisplay(int choice)
{
    static constexpr int modes[] = {4, 1, 2, 5, 6, 0};
    return choice >= 0 && choice < 6 ? modes[choice] : 5;
}

Velkor::OM::tag_t TagOf(const Velkor::OM::Object* object) { return OM_ask_object_tag(object); }

// Generate marks the builder's tool path generated and its feeds not
// modified before it commits; Restore puts both back as they were.
class PathMarks {
public:
    // Reads the old marks before it overwrites them, so the object has to be made before the
    // commit and kept until the outcome is known. A null builder makes the constructor and Restore
    // do nothing; a builder without feeds has only its path mark changed.
    explicit PathMarks(Velkor::CamBuilder::OperationBuilder* builder)
        : m_builder(builder), m_feeds(builder ? builder->GetFeedsBuilder() : nullptr)
    {
        if (!m_builder)
            return;
        m_generated = m_builder->GetPathGenerated();
        m_builder->SetPathGenerated(true);
        if (m_feeds) {
            m_modified = m_feeds->IsModified();
            m_feeds->SetModified(false);
        }
    }

    // Has to be called on each way out that leaves no new path. No destructor does it, so a
    // successful generation keeps the new marks just by not calling this.
    void Restore()
    {
        if (!m_builder)
            return;
        m_builder->SetPathGenerated(m_generated);
        if (m_feeds)
            m_feeds->SetModified(m_modified);
    }

private:
    // Both pointers are borrowed and not deleted here; m_feeds is null without a builder, or when
    // the builder answers no feeds.
    Velkor::CamBuilder::OperationBuilder* m_builder;
    Velkor::CamBuilder::FeedsBaseBuilder* m_feeds;
    bool m_generated = false;
    bool m_modified = false;
};

} // namespace

// The class is tested before the static_cast, which checks nothing itself; a dialog whose builder
// is of another class gets null.
Velkor::CamBuilder::OperationBuilder* Operation::GetOperationBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::OperationBuilderClassId)
               ? static_cast<Velkor::CamBuilder::OperationBuilder*>(builder)
               : nullptr;
}

// ---- builder ---------------------------------------------------------------------------

bool Operation::CreateBuilder()
{
    // The plain route, from the operation alone; CreateBuilderFromCollection is the route for a
    // class whose builder the host's collection makes.
    SetBuilder(Velkor::CamBuilder::OperationBuilderFactory::Create(m_paramObject));
    return true;
}

// Lets the host's collection make the builder: the call gets the tags of the setup and the
// operation and writes the new builder's tag into builderTag. SetBuilder is reached only when the
// host answered 0 and the tag led to a builder, so on false the dialog keeps the builder it had. A
// refusal is not shown to the user here.
bool Operation::CreateBuilderFromCollection(int operationNumber)
{
    Velkor::OM::tag_t builderTag = 0;
    int answer = Journalled(OperationCollectionInterface)
                     ->Call(operationNumber, {TagOf(SETUP_ask_current_setup()), TagOf(m_paramObject), &builderTag});
    if (answer != 0)
        return false;
    Velkor::OM::Object* builder = OM_ask_object_of_tag(builderTag);
    if (!IsA(builder, Velkor::JAX_BUILDERClassId))
        return false;
    SetBuilder(static_cast<Velkor::JAX_BUILDER*>(builder));
    return true;
}

void Operation::RebuildDialog()
{
    // The rebuilt dialog must not unload the operation in between; it takes the mark back in init.
    if (Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder()) {
        // The flag is parked as 1 for true and 2 for false, since 0 has to mean that nothing is
        // parked. A builder whose flag is false stores 2; implement_init compares that with 1 and
        // so sets false again.
        if (m_dataObject)
            m_dataObject->SetUnloadStatus(builder->GetUnloadOnDestroy() ? 1 : 2);
        builder->SetUnloadOnDestroy(false);
    }
    Param::RebuildDialog();
}

// ---- init ------------------------------------------------------------------------------

// The action block hands back the menu states it left before the dialog
// leaves its own, so that each state ends as it was before the dialog opened.
void Operation::implement_destroy()
{
    if (m_pathAction)
        m_pathAction->deactivate();
}

// Makes widgets and places none; placement waits for GetComponents. A widget that depends on an
// item in the list or on a part of the builder stays null when that is absent, and then counts 0.
// SetInitialized is the last step, so an init that returns early for want of a builder or an
// operation does not mark the dialog.
void Operation::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    if (!builder || !m_paramObject)
        return;
    // Takes back the flag RebuildDialog parked. The reset to 0 keeps a later init from applying
    // the same value a second time.
    if (m_dataObject && m_dataObject->GetUnloadStatus() != 0) {
        builder->SetUnloadOnDestroy(m_dataObject->GetUnloadStatus() == 1);
        m_dataObject->SetUnloadStatus(0);
    }
    Velkor::CamBuilder::CutParameters* cut = builder->GetCutParameters();

    CreateGeometry();
    CreateParentPanels();
    // Made whether or not its item is in the list, because ActivatePathAction needs its buttons;
    // dialog_post_constructor hides it when the item is absent.
    set_m_pathAction(ToolpathActionsCiFactory::Create());
    // A null part means this builder has no such value, so no widget is made and item 4169 places
    // nothing.
    if (Velkor::CamBuilder::InheritableDoubleBuilder* retract = builder->GetRetDistanceBuilder())
        set_m_retractDistance(InheritableDoubleFactory::Create(const_cast<char*>("Retract Distance"), retract));
    set_m_toolChange(ToolChangeCiFactory::Create(m_paramObject, builder->GetToolChangeBuilder()));
    CreateIpwUsage(cut);
    if (IsItemPresent(PathOptionsItem))
        set_m_pathParamOptions(PathOptionsFactory::Create(builder));
    CreateButtons();
    if (IsItemPresent(HoleGeometryItem))
        set_m_holeGeom(HoleGeometryCiFactory::Create(m_paramObject));
    if (builder->GetRetractOnToolAxisChangeBuilder())
        set_m_retDistOnToolChange(InheritableDoubleFactory::Create(
            const_cast<char*>("Added Retract on Tool Axis Change"), builder->GetRetractOnToolAxisChangeBuilder()));
    CreateHoleWidgets();
    CreateResequencing();
    if (builder->GetMaxDepthBuilder())
        set_m_maxDepth(InheritableDoubleFactory::Create(const_cast<char*>("Depth"), builder->GetMaxDepthBuilder()));
    set_m_operAvoidanceGeom(Velkor::UICOMP_buttonFactory::ActionIcon("Avoidance Geometry", "noncuttingmoves"));
    if (IsItemPresent(UserDefinedEventsItem))
        set_m_mceList(Velkor::UICOMP_buttonFactory::ActionIcon("User Defined Events", "edit"));
    CreateChannel();
    // One toggle serves both items, so either of them is enough to make it. It is bound to the
    // builder's select_tool_flag property, which is why ReactToEvent has no entry for it.
    if (IsItemPresent(UserDefinedEventsItem) || IsItemPresent(UseSelectedToolItem)) {
        set_m_selectToolFlag(Velkor::UICOMP_toggleFactory::Create("Use Selected Tool", builder->GetSelectToolFlag()));
        m_selectToolFlag->set_parent_builder(builder, "select_tool_flag");
    }
    if (IsItemPresent(SafeClearanceItem))
        set_m_safeClearance(InheritableDoubleFactory::Create(const_cast<char*>("Safe Clearance"),
                                                             builder->GetSafeClearanceBuilder()));
    if (IsItemPresent(ToolDisplayItem)) {
        const char* const choices[] = {"##20On", "##32Point", "Axis", "##29Solid", "##14Assembly", "##176None"};
        set_m_toolDisplayOptions(Velkor::UICOMP_enumFactory::Create("Tool Display", 6, choices));
        // The host's mode is used as the menu position unchanged; MapToolDisplay comes in only
        // where the value goes to the navigator.
        m_toolDisplayOptions->set_value(CCD_ask_ged_tool_display_mode());
    }
    CreatePathEditing();
    set_m_acrOutputTypeCi(ArcOutputTypeCiFactory::Create(builder->GetArcOutputTypeCiBuilder()));
    SetInitialized(true);
}

void Operation::CreateGeometry()
{
    // One member, m_paramGeometry, serves both kinds of block, so a list must not hold the end
    // items of both. This is tested only at a checking level above 0.
    if (MACH__checking_level > 0 && IsItemPresent(GeometryEndItem) && IsItemPresent(BoundaryEndItem))
        ERROR_assertion_failed(__FILE__, __LINE__,
                               "!(this->IsItemPresent((int)UI_PARAM_ci_geom_end) && "
                               "this->IsItemPresent((int)UI_PARAM_ci_bnd_end))");
    // A kind counts only when its start and its end item are both in the list: 4088 without 4089
    // makes no geometry block. The block then gets the whole item list to choose its rows from.
    bool geometry = IsItemPresent(GeometryStartItem) && IsItemPresent(GeometryEndItem);
    bool boundary = IsItemPresent(BoundaryStartItem) && IsItemPresent(BoundaryEndItem);
    if (!geometry && !boundary)
        return;
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    set_m_paramGeometry(GeometryCiFactory::Create(m_paramObject, builder->GetGeometryCiBuilder(), m_itemList));
    m_paramGeometry->SetParentBuilder(builder);
    m_paramGeometry->SetParentComp(this);
}

void Operation::CreateParentPanels()
{
    // Each row ties a parent item to the panel type and to the setter that stores the panel, so
    // another parent kind needs one more row here and a case in OperationComponents.
    struct Panel {
        int item;
        int type;
        void (Operation::*store)(ParentEditCi*);
    };
    static constexpr Panel panels[] = {
        {MethodParentItem, ParentEditMethod, &Operation::set_m_parentSelectMethod},
        {ToolParentItem, ParentEditTool, &Operation::set_m_parentSelectTool},
        {GeometryParentItem, ParentEditGeometry, &Operation::set_m_parentSelectGeometry},
        {ProgramParentItem, ParentEditProgram, &Operation::set_m_parentSelectProgram},
    };
    for (const Panel& panel : panels)
        if (IsItemPresent(panel.item))
            (this->*panel.store)(ParentEditCiFactory::Create(m_paramObject, panel.type));
}

void Operation::CreateIpwUsage(Velkor::CamBuilder::CutParameters* cut)
{
    const char* const choices[] = {"Thickness", "##173None", "Use 3D", "Use Level Based", "Use 2D IPW",
                                   "Use Reference Tool"};
    set_m_ipwUsage(Velkor::UICOMP_enumFactory::Create("In Process Workpiece", 6, choices));
    // The value is set before the menu is bound, so that filling it is not a write to the cut
    // parameters. Without cut parameters the menu stays unbound.
    m_ipwUsage->set_value(IpwType());
    if (cut)
        m_ipwUsage->set_parent_builder(cut, "ipw_type");
    // The class of the operation decides what is offered: PMOP_pm leaves choices 1, 4 and 5, SCOPR
    // and PMOP_fc leave 1 and 2, and the other classes leave 1, 2 and 3. Choice 0 depends on the
    // held value alone.
    const bool plunge = IsExactly(m_paramObject, Velkor::PMOP_pmClassId);
    const bool levelBased =
        !plunge && !IsExactly(m_paramObject, Velkor::SCOPRClassId) && !IsExactly(m_paramObject, Velkor::PMOP_fcClassId);
    // "Thickness" is no longer offered, but cut parameters that hold it show
    // it; without cut parameters nothing holds it.
    m_ipwUsage->set_option_visibility(0, cut && IpwType() == 0);
    m_ipwUsage->set_option_visibility(2, !plunge);
    m_ipwUsage->set_option_visibility(3, levelBased);
    m_ipwUsage->set_option_visibility(4, plunge);
    m_ipwUsage->set_option_visibility(5, plunge);
}

// Unlike the parent panels, these widgets are made without asking for their items; a button whose
// item is not in the list is just not placed.
void Operation::CreateButtons()
{
    struct Button {
        const char* label;
        const char* icon;
        void (Operation::*store)(Velkor::UICOMP_button*);
    };
    static constexpr Button buttons[] = {
        {"Edit Display", "path_editdisplay", &Operation::set_m_operEditDisplay},
        {"Other Options", "path_options", &Operation::set_m_operOptions},
        {"Set Machining Data", "edit", &Operation::set_m_operSetMachData},
    };
    set_m_operToolPathLabel(Velkor::UICOMP_labelFactory::Create("Tool Path", nullptr));
    for (const Button& button : buttons)
        (this->*button.store)(Velkor::UICOMP_buttonFactory::ActionIcon(button.label, button.icon));

    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    // The second argument tells the two rows apart: 0 for the start of the path, 1 for its end.
    set_m_startPostEvents(PostEventsCiFactory::Create(builder->GetStartOfPathBuilder(), 0));
    set_m_endPostEvents(PostEventsCiFactory::Create(builder->GetEndOfPathBuilder(), 1));
    // The rows work on the operation builder's own event builders.
    m_startPostEvents->set_delete_builder_on_destroy(false);
    m_endPostEvents->set_delete_builder_on_destroy(false);

    set_m_operFeed(Velkor::UICOMP_buttonFactory::ActionIcon("Feeds and Speeds", "feedsspeeds"));
    if (Velkor::CamBuilder::FeedsBaseBuilder* feeds = builder->GetFeedsBuilder())
        feeds->SetFromUI(true);
    set_m_machCtrl(Velkor::UICOMP_buttonFactory::ActionIcon("Machine Control", "machine_control"));
    set_m_nonCutting(Velkor::UICOMP_buttonFactory::ActionIcon("Non Cutting Moves", "noncuttingmoves"));
}

void Operation::CreateHoleWidgets()
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    const char* const axisTypes[] = {"Vector", "Rule", "Rule if no vector"};
    set_m_holeAxisType(Velkor::UICOMP_enumFactory::Create("Hole Axis Type", 3, axisTypes));
    m_holeAxisType->set_value(builder->GetHoleAxisType());
    m_holeAxisType->set_parent_builder(builder, "hole_axis_type");
    double axis[3];
    builder->GetHoleAxis(axis);
    const char* const labels[] = {"I", "J", "K"};
    // The three axis fields are not bound to a builder property, unlike the two menus around them.
    // ReactToEvent sends an edit of one of them to StoreHoleAxis, which writes the whole vector.
    for (int i = 0; i < 3; ++i)
        set_m_holeAxis(i, Velkor::UICOMP_doubleFactory::Create(labels[i], axis[i], 0));
    const char* const depthTypes[] = {"Smart Point", "Depth/Rule"};
    set_m_holeDepthType(Velkor::UICOMP_enumFactory::Create("Hole Depth Type", 2, depthTypes));
    m_holeDepthType->set_value(builder->GetHoleDepthType());
    m_holeDepthType->set_parent_builder(builder, "hole_depth_type");
}

void Operation::CreateResequencing()
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    struct Choice {
        const char* title;
        const char* first;
        const char* second;
        int value;
        const char* property;
        void (Operation::*store)(Velkor::UICOMP_enum*);
    };
    // Not static like the button and panel tables, since the values come from this dialog's
    // builder. Each menu is bound to the property in its row, so none of the three needs an entry
    // in ReactToEvent.
    const Choice choices[] = {
        {"Method", "Standard", "##30Advanced", builder->GetOptimizationLevel(), "optimization_level",
         &Operation::set_m_reseqLevel},
        {"Based On", "Distance", "Tool Axis", builder->GetOptimizationBasedOn(), "optimization_based_on",
         &Operation::set_m_reseqBaseOn},
        {"Distance Method", "Direct", "With Transition", builder->GetOptimizationDistanceMethod(),
         "optimization_distance_method", &Operation::set_m_reseqDist},
    };
    for (const Choice& choice : choices) {
        const char* const texts[] = {choice.first, choice.second};
        Velkor::UICOMP_enum* widget = Velkor::UICOMP_enumFactory::Create(choice.title, 2, texts);
        widget->set_value(choice.value);
        widget->set_parent_builder(builder, choice.property);
        (this->*choice.store)(widget);
    }
    set_m_applyReseq(Velkor::UICOMP_buttonFactory::ActionIcon("Resequence", "reorder_operations"));
}

void Operation::CreateChannel()
{
    if (!IsItemPresent(ChannelItem))
        return;
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    const int count = builder->GetChannelCount();
    // Positions in the menu are the builder's channel indexes: with a count of 3 they run from 0
    // to 2, and StoreChannel turns the chosen one back into a name. With no channels the menu
    // still exists and shows one entry, so item 4198 keeps its place.
    if (count > 0) {
        std::vector<const char*> names;
        for (int i = 0; i < count; ++i)
            names.push_back(builder->GetChannelName(i));
        set_m_channel(Velkor::UICOMP_enumFactory::Create(nat110("Channel"), count, names.data()));
        m_channel->set_value(builder->GetCurrentChannel());
    } else {
        // The static string owns the text that `choices` points at, so the pointer stays valid
        // after this call. The text is translated once, at first use.
        static const std::string none = nat110("##175None");
        const char* const choices[] = {none.c_str()};
        set_m_channel(Velkor::UICOMP_enumFactory::Create(nat110("Channel"), 1, choices));
        m_channel->set_value(0);
    }
    // The texts are ready to show as they are: the title and the single entry have been through
    // nat110 and the channel names come from the builder.
    m_channel->SetTranslated(false);
}

// The navigator is made first because the animation and the edit actions both take it as an
// argument; when its item is not in the list they are given null. The three items are otherwise
// tested independently of each other.
void Operation::CreatePathEditing()
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    if (IsItemPresent(NavigatorItem)) {
        ISubopTreeItem* root = SUBOP_NAV_FACTORY_create_toolpath_root(builder->GetRootContainer());
        set_m_toolPathEditorNav(SubopNavFactory::Create(root, "Add New Path Event", 300, false));
        m_toolPathEditorNav->SetDisplayTool(MapToolDisplay(CCD_ask_ged_tool_display_mode()));
    }
    if (IsItemPresent(AnimationItem)) {
        Velkor::OM::MethodicObject* proc =
            SUBOP_NAV_FACTORY_make_tool_replay_animation_proc(builder->GetRootContainer(), m_toolPathEditorNav);
        set_m_toolPathAnimation(CreateAnimationWithProc(2, 0, 478, proc, m_toolPathAnimationProc));
    }
    // The actions edit the operation's tool path: without one there is nothing to act on.
    Velkor::CamBuilder::ToolPath* toolPath = Velkor::CamBuilder::ToolPath::Of(builder->GetRootContainer());
    if (IsItemPresent(EditActionsItem) && toolPath && toolPath->GetOperation())
        set_m_toolPathActions(EditActionsFactory::Create(toolPath, m_toolPathEditorNav));
}

// Reads the type from the cut parameters on each call and keeps no copy, so it follows what the
// bound menu has written. Without a builder the query is asked with null and settles the answer
// itself.
int Operation::IpwType() const
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    return AskCutParameters(builder ? builder->GetCutParameters() : nullptr, AskIpwTypeQuery);
}

// ---- items ---------------------------------------------------------------------------

// The components made in init for `code` (null where one was not made).
LayerComponents Operation::OperationComponents(int code) const
{
    // A code listed here gives a layer marked as its own even when the member is null. Item 4198
    // without a channel menu therefore counts 0 and does not fall to Param, while an unlisted code
    // gives an unmarked layer and Param answers.
    switch (code) {
    case 53:
    case 95:
    case 2032: return LayerComponents::Of({m_nonCutting});
    case FeedsItem: return LayerComponents::Of({m_operFeed});
    case MachineControlItem: return LayerComponents::Of({m_machCtrl});
    case StartPathEventsItem: return LayerComponents::Of({m_startPostEvents});
    case EndPathEventsItem: return LayerComponents::Of({m_endPostEvents});
    case CutFeedItem: return LayerComponents::Of({m_cutFeed});
    case AvoidanceItem: return LayerComponents::Of({m_operAvoidanceGeom});
    case EditDisplayItem: return LayerComponents::Of({m_operEditDisplay});
    case OtherOptionsItem: return LayerComponents::Of({m_operOptions});
    case ToolPathLabelItem: return LayerComponents::Of({m_operToolPathLabel});
    case ToolChangeItem: return LayerComponents::Of({m_toolChange});
    case SetMachiningDataItem: return LayerComponents::Of({m_operSetMachData});
    case ProgramParentItem: return LayerComponents::Of({m_parentSelectProgram});
    case MethodParentItem: return LayerComponents::Of({m_parentSelectMethod});
    case ToolParentItem: return LayerComponents::Of({m_parentSelectTool});
    case GeometryParentItem: return LayerComponents::Of({m_parentSelectGeometry});
    case NavigatorItem: return LayerComponents::Of({m_toolPathEditorNav});
    case AnimationItem: return LayerComponents::Of({m_toolPathAnimation});
    case EditActionsItem: return LayerComponents::Of({m_toolPathActions});
    case ToolDisplayItem: return LayerComponents::Of({m_toolDisplayOptions});
    case ArcOutputItem: return LayerComponents::Of({m_acrOutputTypeCi});
    case GeometryEndItem:
    case BoundaryEndItem: {
        // A geometry block without rows has nothing to show.
        const bool rows = m_paramGeometry && m_paramGeometry->GetGeomCiCount() > 0;
        return LayerComponents::Of({rows ? m_paramGeometry : nullptr});
    }
    case PathOptionsItem: return LayerComponents::Of({m_pathParamOptions});
    case PathActionsItem: return LayerComponents::Of({m_pathAction});
    case ApplyResequenceItem: return LayerComponents::Of({m_applyReseq});
    case ResequenceLevelItem: return LayerComponents::Of({m_reseqLevel});
    case ResequenceBaseItem: return LayerComponents::Of({m_reseqBaseOn});
    case ResequenceDistanceItem: return LayerComponents::Of({m_reseqDist});
    case IpwUsageItem: return LayerComponents::Of({m_ipwUsage});
    case HoleGeometryItem: return LayerComponents::Of({m_holeGeom});
    case RetractOnAxisChangeItem: return LayerComponents::Of({m_retDistOnToolChange});
    case HoleAxisTypeItem: return LayerComponents::Of({m_holeAxisType});
    case HoleDepthTypeItem: return LayerComponents::Of({m_holeDepthType});
    // The one item here with several components: fields 0 to 2, in the order I, J, K.
    case HoleAxisItem: return LayerComponents::OfEach(m_holeAxis, 3);
    case MaxDepthItem: return LayerComponents::Of({m_maxDepth});
    case RetractDistanceItem: return LayerComponents::Of({m_retractDistance});
    case ChannelItem: return LayerComponents::Of({m_channel});
    case SafeClearanceItem: return LayerComponents::Of({m_safeClearance});
    default: return {};
    }
}

// A component that does not exist (made only with a builder that offers it,
// or by a derived class) counts nothing: a customised list never places an
// empty slot.
int Operation::GetComponentCount(int code)
{
    // The event rows are made only when GetComponents runs, so the count cannot come from a widget
    // and is answered ahead as one.
    if (code == StartEventsItem || code == EndEventsItem)
        return 1;
    const LayerComponents layer = OperationComponents(code);
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

void Operation::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // These two rows are made on the spot under the title of the item in the list. For the
    // remaining codes AnswerLayer takes the layer if it is this class's own; otherwise the request
    // goes to Param.
    if (code == StartEventsItem || code == EndEventsItem) {
        char title[133];
        ItemTitle(itemIndex, title);
        AnswerLayer(LayerComponents::Of({code == StartEventsItem ? AddStartUdeComponent(OperationStartEvents, title)
                                                                 : AddEndUdeComponent(OperationEndEvents, title)}),
                    components, count);
    } else if (!AnswerLayer(OperationComponents(code), components, count)) {
        Param::GetComponents(code, itemIndex, components, count);
    }
}

// The non-cutting button answers three codes, the geometry block two.
int Operation::SharedItemCode(int code)
{
    // Codes that place the same widget come down to one of them: 95 and 2032 become 53, and 4095
    // becomes 4089. The targets 53 and 4089 have no case and go to Param with the rest.
    switch (code) {
    case 95:
    case 2032:
        return 53;
    case BoundaryEndItem:
        return GeometryEndItem;
    default:
        return Param::SharedItemCode(code);
    }
}

const char* Operation::AskImageForActiveChild(Velkor::OM::Object* child)
{
    if (!child || child != m_ipwUsage)
        return Param::AskImageForActiveChild(child);
    // From value 2 on, the picture number is one less than the menu value, so 4 gives
    // cd_ipw_type_3. Value 1 has two pictures, chosen by whether the operation is of class
    // PMOP_pm.
    switch (m_ipwUsage->ask_value()) {
    case 0: return "cd_ipw_type_thickness";
    case 1:
        return m_paramObject && m_paramObject->IsOfClass(Velkor::PMOP_pmClassId) ? "cd_ipw_type_5" : "cd_ipw_type_0";
    case 2: return "cd_ipw_type_1";
    case 3: return "cd_ipw_type_2";
    case 4: return "cd_ipw_type_3";
    case 5: return "cd_ipw_type_4";
    default: return "cd_no_picture";
    }
}

// ---- sensitivity -----------------------------------------------------------------------

void Operation::UpdateItemSensitivity(int code, bool flag)
{
    // The action block exists without its item too: hidden, it still serves
    // the main menu, whose states follow its buttons' sensitivity.
    if (!IsItemPresent(code) && code != PathActionsItem)
        return;
    if (!GetOperationBuilder()) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: operation builder does not exist!");
        return;
    }
    // The flag counts only for the safe clearance, where true makes the field insensitive, and for
    // codes handed to Param. The other cases ask their widget to work out its state again and
    // ignore the flag.
    switch (code) {
    case GeometryEndItem:
    case BoundaryEndItem:
        if (m_paramGeometry)
            m_paramGeometry->UpdateSensitivity();
        break;
    case PathActionsItem:
        if (m_pathAction)
            m_pathAction->UpdateSensitivity();
        break;
    case HoleGeometryItem:
        if (m_holeGeom)
            m_holeGeom->RefreshRows();
        break;
    case SafeClearanceItem:
        if (m_safeClearance)
            m_safeClearance->set_sensitivity(!flag);
        break;
    default:
        Param::UpdateItemSensitivity(code, flag);
        break;
    }
}

void Operation::SetItemSensitivity(int code)
{
    // Where UpdateItemSensitivity applies a flag it is given, this method works the state out from
    // the builder. An item that is not in the list returns here, and then its effects on other
    // items are skipped as well. There is no exception for the action block.
    if (!IsItemPresent(code))
        return;
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    if (!builder) {
        if (MACH__checking_level > 0)
            ERROR_note(__FILE__, __LINE__, "UpdateItemSensitivity: operation builder does not exist!");
        return;
    }
    switch (code) {
    case StartPathEventsItem:
        if (m_startPostEvents)
            m_startPostEvents->SetCompSensitivity();
        break;
    case EndPathEventsItem:
        if (m_endPostEvents)
            m_endPostEvents->SetCompSensitivity();
        break;
    case ToolChangeItem:
        if (m_toolChange)
            m_toolChange->UpdateDependentVisibility();
        break;
    case ArcOutputItem:
        if (m_acrOutputTypeCi)
            m_acrOutputTypeCi->UpdateVisibility();
        break;
    case PathOptionsItem:
        if (m_pathParamOptions) {
            m_pathParamOptions->UpdateVisibility();
            m_pathParamOptions->SetEditDisplayVisibility(true);
        }
        break;
    case IpwUsageItem: {
        UpdateItemSensitivity(GeometryEndItem, false);
        UpdateItemSensitivity(PathActionsItem, false);
        // The type steers several other items. Type 3 passes true for 2026 and false for 4171 and
        // 3029; type 1 passes true for 4171 and 3029 and false for 2026. Items missing from the
        // list are dropped by UpdateItemSensitivity.
        const int type = IpwType();
        UpdateItemSensitivity(4171, type == 1);
        UpdateItemSensitivity(2026, type == 3);
        UpdateItemSensitivity(3029, type != 3);
        UpdateItemSensitivity(4079, false);
        SetItemSensitivity(4196);
        break;
    }
    case SafeClearanceItem: {
        Velkor::CamBuilder::CutParameters* cut = builder->GetCutParameters();
        // Three things must hold to switch the field off: the collision parameter is not 2, the
        // builder has cut parameters, and these do not check for IPW collisions. With the
        // parameter at 1 and the check off the field is insensitive; with it at 2, or without cut
        // parameters, the field can be used.
        bool hide = PARAM_ask_int(m_paramObject, CollisionModeIndex) != 2 && cut && !cut->GetCheckIpwCollisions();
        UpdateItemSensitivity(SafeClearanceItem, hide);
        break;
    }
    default:
        Param::SetItemSensitivity(code);
        break;
    }
}

void Operation::SetDialogSensitivity()
{
    // Either code leads to the same block, so one update is enough and the boundary code is only
    // tried when the geometry item is absent.
    if (m_paramGeometry) {
        if (IsItemPresent(GeometryEndItem))
            UpdateItemSensitivity(GeometryEndItem, false);
        else if (IsItemPresent(BoundaryEndItem))
            UpdateItemSensitivity(BoundaryEndItem, false);
    }
    UpdateItemSensitivity(PathActionsItem, false);
    SetItemSensitivity(StartPathEventsItem);
    SetItemSensitivity(EndPathEventsItem);
    SetItemSensitivity(PathOptionsItem);
    SetItemSensitivity(ToolChangeItem);
}

void Operation::dialog_post_constructor(DLG_cb_data_s* shown)
{
    // The hole rows and the action block are settled before Param's own step runs at the end.
    UpdateItemSensitivity(HoleGeometryItem, false);
    // Hidden, the block still serves ActivatePathAction and the main menu:
    // its buttons' states are known before hiding it hands them to the menu.
    if (m_pathAction && !IsItemPresent(PathActionsItem)) {
        // Works for an absent item because UpdateItemSensitivity lets this one code through.
        UpdateItemSensitivity(PathActionsItem, false);
        m_pathAction->set_visibility(false);
    }
    Param::dialog_post_constructor(shown);
}

// ---- sub-dialogs -------------------------------------------------------------------------

int Operation::CuttingDialog() { return -3; }

// Opens nothing here; -3 differs from the -2 of a dialog closed with OK, so it does not read as an
// accepted change.
int Operation::NonCuttingDialog() { return -3; }

// Called by GeneratePath before the host is asked for a path. Its counterpart PostGenerateToolPath
// runs last, after the navigator is refreshed, and also when the generation ended with an error
// code.
void Operation::PreGenerateToolPath() {}

void Operation::PostGenerateToolPath() {}

// Verify calls this before it redraws the display and RestoreSubopDisplay once the verification is
// closed or has failed. Work added to one of the pair needs its reverse in the other.
void Operation::HideSubopDisplay() {}

void Operation::RestoreSubopDisplay() {}

int Operation::FeedrateDialog()
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    Velkor::CamBuilder::FeedsBaseBuilder* feeds = builder ? builder->GetFeedsBuilder() : nullptr;
    int result = EditNamedDialog(this, "Velkor::CamUI::Feeds", feeds);
    // Only -2, the answer after OK, goes further. Any other answer leaves the feeds unmarked and
    // the widgets as they are.
    if (result != -2)
        return result;
    if (m_cutFeed)
        m_cutFeed->refresh_dialog();
    SetDialogSensitivity();
    // Edited feeds count as modified until the next generation, where PathMarks clears the mark
    // and puts it back if no path results.
    if (feeds)
        feeds->SetModified(true);
    return result;
}

// The feeds a machine control's events may open: a mill's from the
// operation builder, a lathe's turning feeds from the lathe's machine-control
// or turning builder (null: none).
Velkor::CamBuilder::FeedsBaseBuilder* Operation::MachineControlFeeds(int machineType) const
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    if (!builder)
        return nullptr;
    if (machineType == 1)
        return builder->GetFeedsBuilder();
    if (machineType != 2)
        return nullptr;
    // The two lathe builders each have their own GetFeedsTurnBuilder, so the class is tested for
    // each before its cast. A lathe builder of neither class gives null, and the event set then
    // keeps its feeds untouched.
    if (IsA(builder, Velkor::CamBuilder::LatheMachineControlBuilderClassId))
        return static_cast<Velkor::CamBuilder::LatheMachineControlBuilder*>(builder)->GetFeedsTurnBuilder();
    if (IsA(builder, Velkor::CamBuilder::TurningOperationBuilderClassId))
        return static_cast<Velkor::CamBuilder::TurningOperationBuilder*>(builder)->GetFeedsTurnBuilder();
    return nullptr;
}

int Operation::MceListDialog()
{
    // A row holds, for one machine type, the interface and operation that answer the event set and
    // the two numbers ReinitAvailableSet gets. A type without a row, such as 3, opens nothing. The
    // method answers 0 in every case, so its result does not tell whether a dialog was shown.
    struct MachineControl {
        int machineType;
        const char* interfaceName;
        int operation;
        int availableKind;
        int availableSet;
    };
    static constexpr MachineControl kinds[] = {
        {1, "CAM.MillMachineControlBuilder", MillMachineControlEventSet, 1, 7},
        {2, "CAM.LatheMachineControlBuilder", LatheMachineControlEventSet, 2, 8},
        {4, "CAM.WedmMachineControlBuilder", WedmMachineControlEventSet, 4, 9},
    };
    const int machineType = OPR_ask_machine_type(m_paramObject);
    for (const MachineControl& kind : kinds) {
        if (kind.machineType != machineType)
            continue;
        // Filled in by the host as the call's out value. A refused call has already been shown to
        // the user and ends the search; a tag that does not lead to an event set ends it silently.
        Velkor::OM::tag_t setTag = 0;
        if (!AcceptedOrReported(this,
                                Journalled(kind.interfaceName)->Call(kind.operation, {TagOf(m_paramObject), &setTag})))
            break;
        Velkor::OM::Object* object = OM_ask_object_of_tag(setTag);
        auto* set =
            IsA(object, Velkor::CamBuilder::UdeSetClassId) ? static_cast<Velkor::CamBuilder::UdeSet*>(object) : nullptr;
        if (!set)
            break;
        Velkor::CamBuilder::UdeSet::ReinitAvailableSet(set, kind.availableKind, kind.availableSet);
        // Set before the dialog opens, because events edited there may open the feeds.
        if (Velkor::CamBuilder::FeedsBaseBuilder* feeds = MachineControlFeeds(machineType))
            set->SetFeeds(feeds);
        EditNamedDialog(this, "Velkor::CamUI::UdeSet", set);
        break;
    }
    return 0;
}

bool Operation::CommitOperationBuilder()
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    // No builder counts as accepted, so callers go on. When the answer is false the user has
    // already been told, and callers must not report it again.
    return !builder || AcceptedOrReported(this, CommitBuilder(builder));
}

void Operation::Resequence()
{
    try {
        OPR_resequence(m_paramObject, &UI_OPER_disp_message);
    } catch (const Velkor::Error::Exception& error) {
        const char* line = ERROR_decode(error.askCode());
        const char buttons[4] = {1, 0, 0, 0};
        mtWarningDialog("Feature Resequence Fail", &line, 1, 0, buttons);
        // The user has seen the warning by now. The error travels on to the host only when the
        // operation does not have this code marked as reported.
        if (!OPR_ask_error_reported(m_paramObject, error.askCode()))
            throw;
    }
}

// ---- events ------------------------------------------------------------------------------

Velkor::OM::UpdateResult Operation::update()
{
    // Stopped leaves at once, so neither the animation nor Param sees the event. NotHandled still
    // reaches both, and Handled makes the whole update count as handled even when Param did
    // nothing.
    const EventOutcome outcome = ReactToEvent();
    if (outcome == EventOutcome::Stopped)
        return Velkor::OM::UpdateNotHandled;
    FollowAnimation();
    const bool baseHandled = Param::update() == Velkor::OM::UpdateHandled;
    return outcome == EventOutcome::Handled || baseHandled ? Velkor::OM::UpdateHandled
                                                           : Velkor::OM::UpdateNotHandled;
}

// The widgets are asked in this order; the first whose event this is reacts.
EventOutcome Operation::ReactToEvent()
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    // The reactions are built anew on each call and hold the builder of this moment. Those used by
    // several widgets, like this one for the three axis fields, are named once and shared.
    const EventReaction holeAxis = HandledAfter([this, builder](Velkor::UICOMP*) { StoreHoleAxis(builder); });
    // The rows and the hole block commit the builder themselves, without
    // validation for that commit only; the rebuilt dialog validates again.
    const EventReaction pathEvents = UnhandledAfter([this](Velkor::UICOMP*) { RebuildAfterHostDialog(); });
    const EventReaction feeds = HandledAfter([this](Velkor::UICOMP*) { FeedrateDialog(); });
    return ReactToFirstEvent({
        {m_holeAxis[0], holeAxis},
        {m_holeAxis[1], holeAxis},
        {m_holeAxis[2], holeAxis},
        {m_holeGeom, HandledAfter([this](Velkor::UICOMP*) { RebuildAfterHostDialog(); })},
        {m_parentSelectGeometry, UnhandledAfter([this](Velkor::UICOMP*) { SetDialogSensitivity(); })},
        // Generate may end the dialog's update before its base classes see the event.
        {m_pathAction,
         [this](Velkor::UICOMP*) {
             // The answer is false only when the host did not let Generate go on. Stopped then
             // makes update return before Param::update.
             return RunPathButton(m_pathAction->GetLastButtonActivated()) ? EventOutcome::NotHandled
                                                                          : EventOutcome::Stopped;
         }},
        {m_ipwUsage, HandledAfter([this](Velkor::UICOMP* fired) {
             // The new type affects other items first; then the picture is renewed, since
             // AskImageForActiveChild picks it by the menu's value.
             SetItemSensitivity(IpwUsageItem);
             UpdateImage(fired);
         })},
        {m_operSetMachData, HandledAfter([this, builder](Velkor::UICOMP*) { SetMachiningData(builder); })},
        {m_operEditDisplay, HandledAfter([this, builder](Velkor::UICOMP*) {
             CreateNamedDialog(this, "Velkor::CamUI::OperationDisplayOptions", builder->GetDisplayOptionBuilder());
         })},
        {m_pathParamOptions, HandledAfter([this](Velkor::UICOMP*) { RebuildForPathOptions(); })},
        {m_operOptions, HandledAfter([this, builder](Velkor::UICOMP*) { EditOtherOptions(builder); })},
        {m_startPostEvents, pathEvents},
        {m_endPostEvents, pathEvents},
        {m_operFeed, feeds},
        {m_operAvoidanceGeom, HandledAfter([this](Velkor::UICOMP*) { OpenAvoidanceDialog(); })},
        {m_applyReseq, UnhandledAfter([this](Velkor::UICOMP*) { Resequence(); })},
        {m_mceList, HandledAfter([this, builder](Velkor::UICOMP*) { EditUserDefinedEvents(builder); })},
        {GetParamFeed(), feeds},
        {m_channel, HandledAfter([this, builder](Velkor::UICOMP*) { StoreChannel(builder); })},
        {m_toolPathEditorNav, UnhandledAfter([this](Velkor::UICOMP*) { TakeNavigatorSelection(); })},
        {m_toolDisplayOptions, UnhandledAfter([this](Velkor::UICOMP*) { ShowToolDisplay(); })},
        {m_cutFeed, HandledAfter([builder](Velkor::UICOMP*) {
             // A changed cut feed marks the feeds modified, as FeedrateDialog does after OK.
             if (Velkor::CamBuilder::FeedsBaseBuilder* feedsBuilder = builder->GetFeedsBuilder())
                 feedsBuilder->SetModified(true);
         })},
    });
}

void Operation::StoreHoleAxis(Velkor::CamBuilder::OperationBuilder* builder)
{
    // The whole vector is sent even when one field changed, because the host operation takes a
    // count of 3 and then i, j and k. When the host refuses or raises, all three fields are filled
    // again from the builder, so an axis that was not accepted does not stay on show.
    WrittenOrShowingHeld(this, 
        [&] {
            return Journalled(OperationBuilderInterface)
                ->Call(SetHoleAxisOperation, {TagOf(builder), 3, m_holeAxis[0]->ask_value(), m_holeAxis[1]->ask_value(),
                                              m_holeAxis[2]->ask_value()});
        },
        [&] {
            double axis[3];
            builder->GetHoleAxis(axis);
            for (int i = 0; i < 3; ++i)
                m_holeAxis[i]->set_value(axis[i]);
        });
}

void Operation::StoreChannel(Velkor::CamBuilder::OperationBuilder* builder)
{
    // The host takes the channel by name, so the menu position is looked up first. After a refusal
    // the menu goes back to the builder's current channel.
    WrittenOrShowingHeld(this, 
        [&] {
            return Journalled(OperationBuilderInterface)
                ->Call(SetChannelOperation, {TagOf(builder), std::string(builder->GetChannelName(m_channel->ask_value()))});
        },
        [&] { m_channel->set_value(builder->GetCurrentChannel()); });
}

// The host answers the number of values it could not set. An operation
// without feeds has no machining data to set.
void Operation::SetMachiningData(Velkor::CamBuilder::OperationBuilder* builder)
{
    Velkor::CamBuilder::FeedsBaseBuilder* feeds = builder->GetFeedsBuilder();
    if (!feeds)
        return;
    // The answer is a count and no error code, so it must not go through AcceptedOrReported. An
    // answer of 2 is reported as two values not set; a negative one ends here with nothing shown;
    // 0 refreshes the dialog and its sensitivity.
    const int failures = Journalled(FeedsBuilderInterface)->Call(SetMachiningDataOperation, {TagOf(feeds)});
    if (failures > 0) {
        OPR_report_set_mach_data_error(m_paramObject, failures);
        return;
    }
    if (failures < 0)
        return;
    refresh_dialog();
    SetDialogSensitivity();
}

void Operation::RebuildForPathOptions()
{
    // The options block says itself whether its change needs a rebuilt dialog; its other events
    // leave this dialog as it stands.
    if (!m_pathParamOptions->GetRebuildDialog())
        return;
    RebuildAfterHostDialog();
}

void Operation::EditOtherOptions(Velkor::CamBuilder::OperationBuilder* builder)
{
    // -2 is the answer after OK; after any other the rebuild is skipped.
    if (EditNamedDialog(this, "Velkor::CamUI::PathOptions", builder) != -2)
        return;
    RebuildAfterHostDialog();
}

// Only some operation types have the host's avoidance dialog.
void Operation::OpenAvoidanceDialog()
{
    // An operation whose type is not in the list leaves the button without effect.
    for (int type : AvoidanceTypes)
        if (OPR_ask_type(m_paramObject) == type)
            um3020();
}

// The rebuilt dialog shows what the events editor changed; what the user
// edited here is committed before, without validation for that commit only.
void Operation::EditUserDefinedEvents(Velkor::CamBuilder::OperationBuilder* builder)
{
    // The commit comes first because the rebuild at the end makes the widgets anew from the
    // builder. If the host refuses it, the events editor does not open and the user stays with the
    // entries.
    if (!AcceptedOrReported(this, CommitWithoutValidation(builder)))
        return;
    MceListDialog();
    RebuildAfterHostDialog();
}

void Operation::TakeNavigatorSelection()
{
    // Sets the edit actions from the navigator's selection. FollowAnimation uses it too, after the
    // replay's own events, so both ways of moving through the path go through here.
    if (m_toolPathActions)
        m_toolPathActions->SetActionsFromNavigator();
}

void Operation::ShowToolDisplay()
{
    // The menu has no builder behind it, so its value is carried to the navigator here; without a
    // navigator the choice has no effect.
    if (m_toolPathEditorNav)
        m_toolPathEditorNav->SetDisplayTool(MapToolDisplay(m_toolDisplayOptions->ask_value()));
}

// The edit actions follow the replay's own events; any other event sets the
// next replay back to start from the navigator's selection.
void Operation::FollowAnimation()
{
    if (!m_toolPathAnimation)
        return;
    if (WidgetFired(m_toolPathAnimation)) {
        FollowAnimationEvent(*m_toolPathAnimation, m_toolPathAnimationProc);
        TakeNavigatorSelection();
        return;
    }
    if (ISubopAnimateProc* proc = AnimationProcessor(m_toolPathAnimation, m_toolPathAnimationProc))
        ResetAnimateProc(*proc, false);
}

// ---- path actions ---------------------------------------------------------------------------

void Operation::ActivatePathAction(int action)
{
    // Guards the index into ActionButtons, which has four entries; if that table grows, this range
    // has to grow with it. An action outside it is dropped, and the assertion is raised only at a
    // checking level above 0.
    if (action < 0 || action > 3) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(__FILE__, __LINE__, "validAction");
        return;
    }
    if (!m_pathAction)
        return;
    vqUIbeginSpecial();
    // The host's special mode ends also when the action raises.
    DiscardIfRaised([&] { m_pathAction->ActivateButton(ActionButtons[action]); }, [] { vqUIendSpecial(); });
    vqUIendSpecial();
}

bool Operation::RunPathButton(int button)
{
    switch (button) {
    case GenerateButton:
        // The only button that can answer false. The others end with true, so their event goes on
        // to Param after they have run.
        return GenerateFromButton();
    case ReplayButton:
        Replay();
        break;
    case VerifyButton:
        Verify();
        break;
    case IpwButton:
        OPR_display_output_ipw(m_paramObject, 2);
        break;
    case ListButton:
        List();
        break;
    default:
        break;
    }
    return true;
}

// Goes through confirmation, validation, marking, commit and the host's go-ahead before it
// generates, and rebuilds the dialog at the end. A refusal at any earlier step returns without
// generating. The answer is false only when UI_OPER_ask_generate_ok says 0.
bool Operation::GenerateFromButton()
{
    Velkor::CamBuilder::OperationBuilder* builder = GetOperationBuilder();
    UI_PARAM_s* ui = UI_CAM_create_ui_obj(m_paramObject, GetMemoryPool());

    // The question is asked for a ring of operations, so a private ring with this one is made and
    // deleted as soon as the answer is in. Only -5 goes on.
    RING_s* ring = RING_create_private(nullptr);
    RING_insert_after(ring, m_paramObject);
    int replace = UI_OPER_confirm_edit_toolpath(ring, 4);
    RING_delete(ring);
    if (replace != -5)
        return true;

    // Validation stands before the marks and the commit, so input that fails it shows one message
    // and leaves the builder unchanged. A code of 0, or no builder, passes.
    if (int code = builder ? builder->AskValidationCode() : 0) {
        const char* line = ERROR_ask_fail_message(code);
        const char buttons[4] = {1, 0, 0, 0};
        mtErrorDialog("Input Validation", &line, 1, 0, buttons);
        return true;
    }
    // The builder is marked for the commit; a commit or a generation that
    // fails leaves no new tool path, so the marks go back as they were.
    PathMarks marks(builder);
    try {
        if (!CommitOperationBuilder()) {
            marks.Restore();
            return true;
        }
        // Asked after the commit, so the host judges the data the builder has just stored. False
        // ends the dialog's update without a rebuild.
        if (UI_OPER_ask_generate_ok(ui) == 0)
            return false;
        GeneratePath();
    } catch (...) {
        // Reached by errors that the commit raises, or that GeneratePath does not turn into an
        // outcome; the marks go back before the error travels on.
        marks.Restore();
        throw;
    }
    // An ordinary failed generation does not raise here: GeneratePath has shown it and left its
    // code in m_generationOutcome, so this test is needed besides the catch above.
    if (m_generationOutcome != 0)
        marks.Restore();
    // The action buttons are brought up to date with the outcome first. The rebuild comes last,
    // and nothing after it touches this dialog's widgets.
    UpdateItemSensitivity(PathActionsItem, false);
    UPDATE_do_update_hidden();
    RebuildAfterHostDialog();
    return true;
}

// A generation the host refuses is a failed one: its code goes on as the
// error GeneratePath shows and hands the operation.
void Operation::GenerateToolPath()
{
    if (!m_paramObject)
        return;
    // The host takes a count and an array of tags, so the single operation is passed as an array
    // of length 1, allocated from the dialog's pool.
    CMEM_pool_s* pool = GetMemoryPool();
    auto* word = static_cast<Velkor::OM::tag_t*>(CMEM_private_alloc_in_pool(pool, sizeof(Velkor::OM::tag_t)));
    *word = TagOf(m_paramObject);
    Velkor::OM::tag_t setup = TagOf(SETUP_ask_current_setup());
    // The word goes back to the pool however generation ends.
    int refused = 0;
    try {
        refused = Journalled(CamSetupInterface)->Call(GeneratePathOperation, {setup, 1, word});
    } catch (...) {
        CMEM_private_delete_object(word);
        throw;
    }
    CMEM_private_delete_object(word);
    // Raised only after the array has gone back to the pool. GeneratePath catches it and turns it
    // into the outcome, so a refusal and a raised error look the same from there on.
    if (refused != 0)
        ERROR_raise(__FILE__, __LINE__, refused, "The tool path was not generated");
}

void* Operation::GetGenerateCallback(GenerateCallback* out)
{
    // Clearing both fields means that there is no callback, and GeneratePath then registers
    // nothing. A null `out` is accepted.
    if (out) {
        out->function = nullptr;
        out->clientData = nullptr;
    }
    return nullptr;
}

void Operation::GeneratePath()
{
    // Runs the generation and turns a standard exception from it into a number: 0 for success,
    // otherwise the error's code. Everything after the catch runs either way, so the diagnostics,
    // the stored outcome and the navigator refresh also follow a failure.
    Velkor::PARAM* operation = m_paramObject;
    SETUP_ask_current_setup();
    const int reason = CALLBACK_ask_reason_number("operation_generate_tool_path");
    if (!operation)
        return;
    // The former level is kept and has to be put back on both ways out. After an error that
    // happens before the warning is shown; the second call then sets the same level again.
    const int savedLevel = ABORT_set_lock_level(0);
    PreGenerateToolPath();

    GenerateCallback callback{nullptr, nullptr};
    // Kept apart from callback.function because the generation can raise before the registration
    // is reached, and then there is nothing to remove.
    bool registered = false;
    int outcome = 0;
    try {
        mtClearStatusArea();
        int timer = -1;
        gt331(&timer);
        mtStatusAreaImmediate("Generating Tool Path");
        OPR_set_release_attribute(operation);
        GetGenerateCallback(&callback);
        // Both conditions are needed: a function to call and a reason number above 0 to register
        // it under.
        if (callback.function && reason > 0) {
            CALLBACK_add_function(reason, callback.function, callback.clientData);
            registered = true;
            Velkor::SETUP::SetFromOperationDialog(true);
        }
        GenerateToolPath();
    } catch (const std::exception& raised) {
        // Gives any standard exception an error code, which the outcome, the choice of text and
        // the operation's record all rely on.
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        ABORT_set_lock_level(savedLevel);
        outcome = error.askCode();
        bool logMessage = false;
        for (int code : LogMessageCodes)
            logMessage = logMessage || outcome == code;
        // Code 1425010 shows the error's log message; a code not in LogMessageCodes, such as
        // 950001, shows the decoded text.
        const char* line = logMessage ? error.askSyslogMessage().c_str() : ERROR_decode(outcome);
        const char buttons[4] = {1, 0, 0, 0};
        mtWarningDialog("Warning", &line, 1, 0, buttons);
    }
    ABORT_set_lock_level(savedLevel);

    UI_OPER__display_diagnostics(operation);
    // Stored twice: GenerateFromButton reads the member to decide about the marks, and the
    // operation keeps its own record.
    m_generationOutcome = outcome;
    OPR_set_generation_outcome(operation, outcome);
    if (reason > 0) {
        if (registered)
            CALLBACK_remove_function(reason, callback.function, callback.clientData);
        Velkor::SETUP::SetFromOperationDialog(false);
    }
    if (UI_ONT_navigator_s* navigator = UI_CAM_ask_navigation()) {
        UI_ONT_refresh_all_trees();
        UI_ONT_make_node_visible(navigator, operation);
    }
    PostGenerateToolPath();
}

void Operation::Replay()
{
    const int savedLevel = ABORT_set_lock_level(0);
    try {
        // The commit skips validation, so a path can be replayed although the entries would not
        // pass it yet. After a refused commit, which has been shown, or without m_uiObject,
        // nothing is replayed.
        if (AcceptedOrReported(this, CommitWithoutValidation(GetBuilder())) && m_uiObject)
            UI_OPER_replay_tool_path(m_uiObject);
    } catch (std::exception& error) {
        // Gets the saved level because it has to be restored before the error dialogs open; the
        // call after the catch repeats it for the normal way out.
        ReportPathActionError(error, "Tool Path Replay", savedLevel);
    }
    ABORT_set_lock_level(savedLevel);
}

// A verification that raises passes its error on to the host, after the
// sub-operation display is back and the pool is gone.
void Operation::Verify()
{
    CMEM_pool_s* pool = CMEM_private_create_pool(32, "Verify_pool", __LINE__, __FILE__);
    // Tells the catch whether the sub-operation display is still hidden. The normal path clears it
    // before RestoreSubopDisplay, so a restore that raises is not tried a second time.
    bool hidden = false;
    try {
        // Without a verification object the display is left alone and only the pool is deleted
        // again.
        if (UI_VERIFY_s* verify = UI_VERIFY_create(pool)) {
            HideSubopDisplay();
            hidden = true;
            DSS_REFRSH_refresh_display();
            DeletePreview();
            UI_VERIFY_set_operation(verify, m_paramObject);
            UI_VERIFY_run(verify);
            UI_VERIFY_close(verify);
            hidden = false;
            RestoreSubopDisplay();
        }
    } catch (Velkor::Error::Exception& error) {
        error.AddLocation(__FILE__, __LINE__);
        // The verification's error is the one the user hears.
        try {
            if (hidden)
                RestoreSubopDisplay();
        } catch (const Velkor::Error::Exception&) {
        }
        CMEM_private_delete_pool(pool);
        throw;
    }
    CMEM_private_delete_pool(pool);
}

void Operation::List()
{
    Velkor::OM::tag_t setup = TagOf(SETUP_ask_current_setup());
    Velkor::OM::tag_t operation = TagOf(m_paramObject);
    const int savedLevel = ABORT_set_lock_level(0);
    try {
        // Goes through the ordinary commit, where Replay uses the one without validation. When the
        // host refuses the commit, the user has been told and no listing is asked for.
        if (CommitOperationBuilder())
            AcceptedOrReported(this, Journalled(CamSetupInterface)->Call(ListPathOperation, {setup, 1, operation}));
    } catch (std::exception& error) {
        ReportPathActionError(error, "Tool Path Listing", savedLevel);
    }
    ABORT_set_lock_level(savedLevel);
}

// Shows the error of a failed replay or listing and does not pass it on, so the caller carries on
// normally. The abort level is restored before any dialog opens. The exception is taken by
// non-const reference so that the caller's own object can be marked as reported; the converted
// copy serves only the texts.
void Operation::ReportPathActionError(std::exception& raised, const char* userAbortTitle, int savedLevel)
{
    Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
    ABORT_set_lock_level(savedLevel);
    const int code = error.askCode();
    // An error the operation has shown already is marked so; the dialogs below show either way.
    if (m_paramObject && OPR_ask_error_reported(m_paramObject, code))
        if (auto* hostError = dynamic_cast<Velkor::Error::Exception*>(&raised))
            hostError->SetReported(true);
    const char buttons[4] = {1, 0, 0, 0};
    // An abort is the user's own doing, so it gets one line and returns before the position is
    // worked out.
    if (code == UserAbortCode) {
        const char* line = "User abort detected.";
        mtErrorDialog(userAbortTitle, &line, 1, 0, buttons);
        return;
    }
    // The raiser's position: the first location the error carries, "path:line".
    std::string file = error.askLocations().empty() ? "" : error.askLocations().front();
    int lineNumber = 0;
    // The last colon is the one before the line number, so a path with a colon of its own still
    // splits correctly: C:/a/op.cxx:120 gives C:/a/op.cxx and 120. Without a colon the whole text
    // stays as the file name and the number stays 0, as it does when the error carries no
    // location.
    if (std::size_t colon = file.rfind(':'); colon != std::string::npos) {
        lineNumber = std::atoi(file.c_str() + colon + 1);
        file.resize(colon);
    }
    char received[128];
    char where[2056];
    char message[2056];
    // snprintf cuts a text that is too long to the buffer and still ends it with a zero. The cut
    // can fall inside a multi-byte character, which is why the three lines go through
    // EndAtWholeCharacter before they are shown.
    std::snprintf(received, sizeof(received), nat110("Received an error %d "), code);
    std::snprintf(where, sizeof(where), nat110("File name: %s, line number: %d"), file.c_str(), lineNumber);
    std::snprintf(message, sizeof(message), nat110("Error Message: %s"), ERROR_decode(code));
    for (char* line : {received, where, message})
        EndAtWholeCharacter(line);
    const char* lines[] = {received, where, message};
    mtErrorDialog("Tool Path Listing", lines, 3, 0, buttons);
}

} // namespace Velkor::CamUI
