/*
 * Builds the widgets that tool dialogs share, hands them out by item id and turns their events
 * into library actions, commits and preview changes. Widgets are made once from the tool builder
 * in implement_init; ToolComponents then picks them for both the count and the component query.
 * update() takes one event at a time, refreshes the preview for the events that did not already do
 * so, and asks the holder buttons. Library actions commit the builder first so that they work on
 * the values on screen. The preview display is created on demand and told to hide through a
 * refresh callback that shares one process-wide flag.
 */
#include "tools/CamUI_Tool.hxx"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/ToolBuilders.hxx"
#include "blocks/List.hxx"
#include "frameset/Manip.hxx"
#include "frameset/OverrideColour.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamList.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_FittedText.hxx"
#include "framework/CamUI_InheritableInt.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "framework/CamUI_ValidationSkipped.hxx"
#include "kernos/System.hxx"
#include "machina/Cutter.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Turning.hxx"
#include "navis/DataObject.hxx"
#include "navis/DisplayRefresh.hxx"
#include "navis/Navigation.hxx"
#include "navis/ToolLibrary.hxx"
#include "register/Undo.hxx"
#include "simulation/CamUI_MachineToolPositioning.hxx"
#include "simulo/ToolSolids.hxx"
#include "toolbelt/Status.hxx"
#include "tools/CamUI_ManageToolPart.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"
#include "tools/CamUI_ToolParameters.hxx"
#include "tools/CamUI_ToolRowLists.hxx"
#include "tools/CamUI_TrackpointRows.hxx"

namespace Velkor::CamUI {

namespace {

// The item ids of the tool dialog base.
namespace ToolItems {
constexpr int Channel = 4198;
constexpr int Picture = 8002;
constexpr int ToolNumber = 8033;
constexpr int CatalogNumber = 8034;
constexpr int Preview = 8035;
constexpr int Material = 8036;
constexpr int ManualToolChange = 8089;
constexpr int HolderNumber = 8090;
constexpr int Text = 8091;
constexpr int HolderLibref = 8109;
constexpr int HolderDescription = 8110;
constexpr int HolderRetrieve = 8111;
constexpr int HolderExport = 8112;
constexpr int Libref = 8113;
constexpr int Description = 8114;
constexpr int Export = 8115;
constexpr int ManageToolPart = 8120;
constexpr int Update = 8122;
} // namespace ToolItems

// First arguments of journalled calls. The two go to different receivers, CAM.Tool and
// CAM.ToolBuilder, so they are not interchangeable.
constexpr int UpdateFromLibraryOperation = 4;
constexpr int ChooseChannelOperation = 14;
// Status-line texts and the material label hold at most 132 characters.
constexpr std::size_t TextSize = 133;

// Set by a preview, cleared when a display refresh takes the tool away: one
// flag for every tool dialog.
ProcessWide<bool> toolPreviewShown(false);
// The one choice of a tool without channels, translated on first use.
ProcessWide<std::string> noChannelChoice("");

// A text field of the tool bound to its builder property.
struct BoundText {
    // The setter that puts the finished widget into its member; it lets a table row name its
    // target.
    void (Tool::*store)(Velkor::UICOMP_string*);
    const char* label;
    // True sends the label through nat110; false hands it to the widget as it stands.
    bool translated;
    // Read once, for the text the widget starts with. Later edits travel through the property
    // named below.
    const char* (Velkor::CamBuilder::ToolBuilder::*value)() const;
    const char* property;
};

// The limit counts bytes and leaves one of the 133 for the terminator: a text of 200 bytes is
// measured up to 132, one of 40 up to 40. WholeCharactersLength then decides where to cut, so that
// a multi-byte character at the limit is not split.
std::string CutToText(const std::string& text)
{
    return text.substr(0, WholeCharactersLength(text.c_str(), std::min<std::size_t>(text.size(), TextSize - 1)));
}

// A null cutter, or a material tag that does not lead to a PARAM, gives the label with the
// translated word for none, so the button always has a text.
std::string MaterialLabel(Velkor::PARAM* cutter)
{
    Velkor::OM::Object* material = cutter ? OM_ask_object_of_tag(PARAM_ask_tag(cutter, ToolParameters::Material)) : nullptr;
    const char* name =
        IsA(material, Velkor::PARAMClassId) ? static_cast<Velkor::PARAM*>(material)->AskName() : nat110("##227None");
    return CutToText(std::string(nat110("Material")) + " : " + name);
}

// What one export result says of the holder or of the tracking points.
struct ResultSentences {
    const char* exported;
    const char* notTried;
    const char* unchanged;
    const char* notSpecified;
    const char* failed;
};

// Result 0 is ambiguous because it is also what ExportTool fills the array with beforehand. Only
// cutterWent tells a real success from a step that was never reached: a status of {2, 0, 0} reads
// as an unsupported tool type, with holder and trackpoint exports not tried.
const char* SentenceOf(int result, bool cutterWent, const ResultSentences& sentences)
{
    switch (result) {
    case 0: return cutterWent ? sentences.exported : sentences.notTried;
    case 1: return sentences.unchanged;
    case 2: return sentences.notSpecified;
    default: return sentences.failed;
    }
}

// Codes 2 and 3 end the matter without a look at the status array; any other code is told in three
// sentences, for the cutter, the holder and the tracking points.
std::string ExportStatusText(int code, const int status[3])
{
    if (code == 2)
        return nat110("Export cancelled.  Library not modified.");
    if (code == 3)
        return nat110("Export failure.  Target class not valid.");
    static constexpr ResultSentences holder{"Holder exported.", "Holder export not tried.", "Holder unchanged.",
                                            "Holder not specified.", "Holder export failed."};
    static constexpr ResultSentences trackpoints{"Trackpoint exported.", "Trackpoint export not tried.",
                                                 "Trackpoint unchanged.", "Trackpoint not specified.",
                                                 "Trackpoint export failed."};
    const char* cutter = status[0] == 0   ? "Cutter exported."
                         : status[0] == 2 ? "Export not supported for this tool type."
                                          : "Cutter export failed.";
    const bool cutterWent = status[0] == 0 || status[0] == 1;
    // Each sentence is translated by itself before joining, so the lookups work on whole
    // sentences; the joined text is then cut to what the status line holds.
    return CutToText(std::string(nat110(cutter)) + nat110(SentenceOf(status[1], cutterWent, holder)) +
               nat110(SentenceOf(status[2], cutterWent, trackpoints)));
}

// Any result other than 0 or 1 is reported as a cancelled export.
const char* HolderExportStatusText(int result)
{
    switch (result) {
    case 0: return nat110("Holder exported to library.");
    case 1: return nat110("Holder unchanged.  Library not modified.");
    default: return nat110("Export cancelled.  Library not modified.");
    }
}

// The display refresh takes the tool away once the preview is switched off.
void HideToolOnRefresh(void* clientData)
{
    // The pointer is the one implement_init registered. implement_destroy has to unregister it, or
    // a later refresh would reach a tool that is gone.
    auto* tool = static_cast<Tool*>(clientData);
    PreviewBlock* block = tool->GetCamPreviewBlock();
    // While the dynamic preview is on, a refresh leaves the tool on screen. The block may be
    // missing, which counts as switched off.
    if (!*toolPreviewShown || !tool->GetToolDisplay() || (block && block->AskDynamicValue()))
        return;
    // The tool is only hidden; the display object stays, and DisplayPreview shows it again instead
    // of making a new one.
    tool->GetToolDisplay()->HideTool();
    *toolPreviewShown = false;
}

} // namespace

// Null when the dialog's builder is of another class, so callers test the result before use.
Velkor::CamBuilder::ToolBuilder* Tool::GetToolBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::ToolBuilderClassId) ? static_cast<Velkor::CamBuilder::ToolBuilder*>(builder)
                                                                : nullptr;
}

// Null when the edited object is not a CUTTER.
Velkor::CUTTER* Tool::GetCutter() const
{
    return IsA(m_paramObject, Velkor::CUTTERClassId) ? static_cast<Velkor::CUTTER*>(m_paramObject) : nullptr;
}

// Asked of the builder each time rather than remembered, so the holder items follow what the
// builder currently says.
bool Tool::HasHolderData() const
{
    Velkor::CamBuilder::ToolBuilder* builder = GetToolBuilder();
    return builder && builder->HasHolderData();
}

// ---- init -----------------------------------------------------------------------

void Tool::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::ToolBuilder* builder = GetToolBuilder();
    // Without a builder or an object nothing is made: no widgets, no refresh callback, and the
    // dialog is not marked initialized.
    if (!builder || !m_paramObject)
        return;
    CreateToolWidgets(builder);
    set_m_manageToolPart(ManageToolPartFactory::Create(builder->GetManageToolPartBuilder()));
    Velkor::CUTTER* cutter = GetCutter();
    // With the tool's display part as the work part, the panel loses its export toggle and gains
    // the junction and cutting groups.
    if (m_manageToolPart && cutter && CUTTER_is_display_part_the_work_part(cutter)) {
        m_manageToolPart->SetExportToggleVisibility(false);
        m_manageToolPart->SetJunctionGroupVisibility(true);
        m_manageToolPart->SetCuttingGroupVisibility(true);
    }
    if (PreviewBlock* block = GetCamPreviewBlock())
        block->SetDynamicValue(CP_ask_tool_initial_preview_value());
    // Channel and holder widgets are made only under these conditions, which is why the event code
    // tests their members for null.
    if (IsItemPresent(ToolItems::Channel))
        CreateChannel(builder);
    if (builder->HasHolderData())
        CreateHolderWidgets(builder);
    // Function and client data form the key that implement_destroy uses to unregister; both places
    // must name the same pair.
    DSS_REFRSH_register_callback(&HideToolOnRefresh, this);
    SetInitialized(true);
}

namespace {

// Calls the getter through its member pointer for the starting value, then ties the widget to the
// builder property of that name.
Velkor::UICOMP_string* MakeBoundText(Velkor::CamBuilder::ToolBuilder* builder, const BoundText& field)
{
    const char* label = field.translated ? nat110(field.label) : field.label;
    Velkor::UICOMP_string* text = Velkor::UICOMP_stringFactory::Create(label, (builder->*field.value)());
    text->set_parent_builder(builder, field.property);
    return text;
}

} // namespace

void Tool::CreateToolWidgets(Velkor::CamBuilder::ToolBuilder* builder)
{
    using Velkor::CamBuilder::ToolBuilder;
    set_m_pixmap(Velkor::UICOMP_labelFactory::Create("", ""));
    m_pixmap->ask_dialog_layout().center();
    set_m_tlNumber(InheritableIntFactory::Create(const_cast<char*>(nat110("Tool Number")), builder->GetTLNumberBuilder()));
    set_m_tlManualToolChange(Velkor::UICOMP_toggleFactory::Create("Manual Tool Change", builder->GetTLManualToolChange()));
    m_tlManualToolChange->set_parent_builder(builder, "tl_manual_tool_change");
    set_m_tlHolderNumber(
        InheritableIntFactory::Create(const_cast<char*>(nat110("Holder Number")), builder->GetTLHolderNumberBuilder()));
    // One row for each text field: a new one needs a setter, a label, a getter and the property
    // name, and the loop below does the rest.
    static constexpr BoundText toolTexts[] = {
        {&Tool::set_m_tlCtlgNum, "Catalog Number", false, &ToolBuilder::GetTLCtlgNum, "tl_ctlg_num"},
        {&Tool::set_m_tlDescription, "", false, &ToolBuilder::GetTLDescription, "tl_description"},
        {&Tool::set_m_tlText, "Text", true, &ToolBuilder::GetTLText, "tl_text"},
        {&Tool::set_m_tlLibref, "Library Reference", true, &ToolBuilder::GetTLLibref, "tl_libref"},
    };
    for (const BoundText& field : toolTexts)
        (this->*field.store)(MakeBoundText(builder, field));
    // snprintf cuts a long reference at 132 bytes and still terminates it.
    char managed[TextSize];
    std::snprintf(managed, sizeof(managed), "%s %s", nat110("Library Reference:"), builder->GetTLLibref());
    // A fixed label beside the editable reference field. Both answer the same item, and
    // dialog_post_constructor leaves one of them visible.
    set_m_tlVqManagerLibref(Velkor::UICOMP_labelFactory::Create(managed, ""));
    set_m_cutterExportBtn(Velkor::UICOMP_buttonFactory::ActionIcon("Export Tool to Library", "export_tools"));
    set_m_cutterUpdateBtn(Velkor::UICOMP_buttonFactory::ActionIcon("Update Tool from Library", "update_tools"));
    set_m_materialBtn(Velkor::UICOMP_buttonFactory::ActionIcon(MaterialLabel(m_paramObject).c_str(), "edit"));
}

void Tool::CreateChannel(Velkor::CamBuilder::ToolBuilder* builder)
{
    // Holds pointers, not copies, so the names must stay valid until the enum is created. Their
    // order is the builder's, which lets a channel index serve as the enum value.
    std::vector<const char*> choices;
    for (int i = 0; i < builder->GetChannelCount(); ++i)
        choices.push_back(builder->GetChannelNames(i));
    // The enum gets at least one choice. The fallback text lives in a process-wide string, so its
    // pointer outlasts this call, and later dialogs reuse the translation.
    if (choices.empty()) {
        if (noChannelChoice->empty())
            *noChannelChoice = nat110("##226None");
        choices.push_back(noChannelChoice->c_str());
    }
    set_m_channelEnum(
        Velkor::UICOMP_enumFactory::Create(nat110("Channel"), static_cast<int>(choices.size()), choices.data()));
    m_channelEnum->set_value(builder->GetCurrentChannel());
    // The choices are channel names from the builder or a text that is already translated, so they
    // must not be translated again.
    m_channelEnum->SetTranslated(false);
}

void Tool::CreateHolderWidgets(Velkor::CamBuilder::ToolBuilder* builder)
{
    using Velkor::CamBuilder::ToolBuilder;
    static constexpr BoundText holderTexts[] = {
        {&Tool::set_m_holderDescription, "", false, &ToolBuilder::GetHolderDescription, "holder_description"},
        {&Tool::set_m_holderLibref, "Holder Library Reference", false, &ToolBuilder::GetHolderLibref,
         "holder_library_reference"},
    };
    for (const BoundText& field : holderTexts)
        (this->*field.store)(MakeBoundText(builder, field));
    set_m_holderRetrieveBtn(Velkor::UICOMP_buttonFactory::ActionIcon("Retrieve Holder from Library", "import_tool_holder"));
    set_m_holderExportBtn(Velkor::UICOMP_buttonFactory::ActionIcon("Export Holder to Library", "export_tool_holder"));
}

// Dialogs that never call this have no list; CutterCommitTrackpoints then returns at once and
// on_apply has no list builder to release.
void Tool::SetTrackpointList(CamList* list) { set_m_tlTrackpointList(list); }

// ---- items ------------------------------------------------------------------------

LayerComponents Tool::ToolComponents(int code)
{
    // Holder widgets are offered only while the builder has holder data; otherwise their ids are
    // still answered here, with a null component.
    const bool holder = HasHolderData();
    switch (code) {
    case ToolItems::Channel: return LayerComponents::Of({m_channelEnum});
    case ToolItems::Picture: return LayerComponents::Of({m_pixmap});
    case ToolItems::ToolNumber: return LayerComponents::Of({m_tlNumber});
    case ToolItems::CatalogNumber: return LayerComponents::Of({m_tlCtlgNum});
    case ToolItems::Material: return LayerComponents::Of({m_materialBtn});
    case ToolItems::ManualToolChange: return LayerComponents::Of({m_tlManualToolChange});
    case ToolItems::HolderNumber: return LayerComponents::Of({m_tlHolderNumber});
    case ToolItems::Text: return LayerComponents::Of({m_tlText});
    case ToolItems::HolderLibref: return LayerComponents::Of({holder ? m_holderLibref : nullptr});
    case ToolItems::HolderDescription: return LayerComponents::Of({holder ? m_holderDescription : nullptr});
    case ToolItems::HolderRetrieve: return LayerComponents::Of({holder ? m_holderRetrieveBtn : nullptr});
    case ToolItems::HolderExport: return LayerComponents::Of({holder ? m_holderExportBtn : nullptr});
    case ToolItems::Libref: return LayerComponents::Of({m_tlLibref, m_tlVqManagerLibref});
    case ToolItems::Description: return LayerComponents::Of({m_tlDescription});
    case ToolItems::Export: return LayerComponents::Of({m_cutterExportBtn});
    case ToolItems::ManageToolPart: return LayerComponents::Of({m_manageToolPart});
    case ToolItems::Update: return LayerComponents::Of({m_cutterUpdateBtn});
    case ToolItems::Preview:
        // No component: the dialog's own preview block shows, open.
        if (PreviewBlock* block = GetCamPreviewBlock()) {
            block->set_visibility(true);
            block->SetExpanded(true);
        }
        return LayerComponents::None();
    // Marks the id as not belonging to this layer, which sends both callers on to Param. That
    // differs from None() above, which claims the id and shows nothing.
    default: return {};
    }
}

int Tool::GetComponentCount(int code)
{
    // Asking for the count already runs the side effect of the preview item: its block is made
    // visible and expanded.
    const LayerComponents layer = ToolComponents(code);
    return layer.own ? layer.Count() : Param::GetComponentCount(code);
}

void Tool::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    // Uses the same table as GetComponentCount, so the number announced and the components
    // delivered agree.
    if (!AnswerLayer(ToolComponents(code), components, count))
        Param::GetComponents(code, itemIndex, components, count);
}

// ---- dialog ---------------------------------------------------------------------------

// The builder survives the rebuilt dialog.
void Tool::RebuildDialog()
{
    // The flag has to be cleared before the base class starts the rebuild.
    if (Velkor::CamBuilder::ToolBuilder* builder = GetToolBuilder())
        builder->SetUnloadOnDestroy(false);
    Param::RebuildDialog();
}

Velkor::UICOMP* Tool::ask_default_focus()
{
    // The manipulator takes the focus as soon as a preview display has one.
    if (m_toolDisplay && m_toolDisplay->GetManipulator())
        return m_toolDisplay->GetManipulator();
    return Param::ask_default_focus();
}

void Tool::snap_filter(Velkor::UICOMP* client, int snapType, bool* allowed)
{
    // A snap type that the tool display claims is refused; without a display it is allowed. Param
    // gets the same pointer afterwards and so has the last word.
    if (allowed)
        *allowed = !(m_toolDisplay && m_toolDisplay->RelayToolDisplayQuery(snapType));
    Param::snap_filter(client, snapType, allowed);
}

// A true result guarantees that the display and its positioning exist, so callers use both without
// testing. The preview switch is not looked at here: callers check the block themselves.
bool Tool::MachineFollowsTool() const
{
    if (!m_toolDisplay || !CP_ask_visualize_dyn_machine_pos_tool_edit_value())
        return false;
    Velkor::CUTTER* cutter = m_toolDisplay->GetCutter();
    MachineToolPositioning* positioning = m_toolDisplay->GetMachineToolPositioning();
    return cutter && !CUTTER_is_turning_tool(cutter) && positioning && positioning->IsMachineLoaded();
}

void Tool::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Param::dialog_post_constructor(shown);
    Velkor::CUTTER* cutter = GetCutter();
    // The visibility choices below need the tool and the widgets; if implement_init stopped early,
    // there is nothing to adjust.
    if (!cutter || !m_tlLibref)
        return;
    // The logical is read only for the solid tool type; other types count as not managed.
    const bool managed = CUTTER_ask_type(cutter) == ToolParameters::SolidToolType && PARAM_ask_logical(cutter, ToolParameters::LibraryManaged);
    if (managed)
        m_cutterExportBtn->set_visibility(false);
    // Exactly one of the two reference widgets stays visible: the editable field for an unmanaged
    // tool of a native library, the fixed label in every other case.
    const bool native = !managed && CUTTER_isNativeModeLibrary(cutter);
    m_tlLibref->set_visibility(native);
    m_tlVqManagerLibref->set_visibility(!native);
    if (!CUTTER_is_was_library_tool(cutter))
        m_cutterUpdateBtn->set_visibility(false);
    PreviewBlock* block = GetCamPreviewBlock();
    if (block && block->AskDynamicValue() && MachineFollowsTool()) {
        MachineToolPositioning* positioning = m_toolDisplay->GetMachineToolPositioning();
        // Positioning is made sensitive before the machine is sent to the tool axis. The drag
        // state is cleared at the end because ChangePreview reads it to decide whether a refresh
        // is due.
        positioning->SetPositioningSensitivity(true);
        double axis[3];
        m_toolDisplay->GetToolAxis(axis);
        positioning->PositionToToolAxis(m_toolDisplay->GetToolOccurance(), axis);
        positioning->DragMachine(true);
        positioning->SetDragMachine(false);
    }
}

// ---- events ------------------------------------------------------------------------

bool Tool::ExportTool()
{
    // A refused commit ends the action before the library is touched; true still means that the
    // event was dealt with.
    if (!CommitForLibraryAction())
        return true;
    // The tracking points go into the tool before the export, so the library receives the list as
    // the dialog shows it.
    CutterCommitTrackpoints();
    // Dropping the display makes DisplayPreview below create a new one for the exported tool.
    if (m_toolDisplay)
        set_m_toolDisplay(nullptr);
    int status[3] = {0, 0, 0};
    const int code = CutterActCutterExport(status);
    // The export may have changed the reference in the tool. Reading it back keeps the builder
    // from writing the old one at its next commit.
    if (Velkor::CamBuilder::ToolBuilder* builder = GetToolBuilder())
        builder->SetTLLibref(PARAM_ask_string(m_paramObject, ToolParameters::LibraryReference));
    DisplayPreview();
    RebuildAfterHostDialog();
    mtStatusArea(ExportStatusText(code, status).c_str());
    return true;
}

bool Tool::UpdateTool()
{
    if (!CommitForLibraryAction())
        return true;
    CutterCommitTrackpoints();
    // The old picture goes before the library values arrive.
    DeletePreview();
    // The dialog is rebuilt only when the update was accepted; the preview returns in either case.
    if (AcceptedOrReported(
            this, Journalled("CAM.Tool")->Call(UpdateFromLibraryOperation, {OM_ask_object_tag(m_paramObject)})))
        RebuildAfterHostDialog();
    DisplayPreview();
    return true;
}

// The material is asked for first: a cancelled choice leaves the builder
// uncommitted and the dialog as it was.
bool Tool::ChooseMaterial()
{
    const Velkor::OM::tag_t material = UI_CAMMAT_cutter_lib();
    // False makes update() report the event as not handled and skip the preview refresh.
    if (!material)
        return false;
    if (!CommitForLibraryAction())
        return true;
    if (Velkor::CamBuilder::ToolBuilder* builder = GetToolBuilder())
        builder->SetMaterialValue(material);
    m_materialBtn->set_label(MaterialLabel(m_paramObject).c_str());
    RebuildAfterHostDialog();
    return true;
}

// True means that a holder button had the event, even if the commit was refused and nothing else
// happened. Retrieve is asked before export, and one call serves one button.
bool Tool::HandleHolderButtons()
{
    if (!HasHolderData())
        return false;
    Velkor::CUTTER* cutter = GetCutter();
    if (m_holderRetrieveBtn && m_holderRetrieveBtn->ask_event()) {
        if (CommitForLibraryAction()) {
            UI_HOLDER_retrieve_holder(cutter);
            RebuildAfterHostDialog();
        }
        return true;
    }
    if (m_holderExportBtn && m_holderExportBtn->ask_event()) {
        if (CommitForLibraryAction()) {
            mtStatusArea(HolderExportStatusText(UI_HOLDER_export_holder(cutter)));
            RebuildAfterHostDialog();
        }
        return true;
    }
    return false;
}

void Tool::RefreshPreview()
{
    // Deleting hides the old picture; displaying then commits the builder, so the new picture
    // shows the current values.
    DeletePreview();
    DisplayPreview();
}

void Tool::ChangePreview(bool switchedOn)
{
    PreviewBlock* block = GetCamPreviewBlock();
    // Before the first preview there is no display, so this is false and the plain refresh below
    // creates one.
    const bool machine = MachineFollowsTool();
    if (block && block->AskDynamicValue()) {
        if (machine) {
            MachineToolPositioning* positioning = m_toolDisplay->GetMachineToolPositioning();
            // Sensitivity is off during the refresh so that the machine does not react to it;
            // afterwards it is moved once, to the final axis. During a drag the refresh is left
            // out and only the positioning follows.
            if (!positioning->IsDragMachine()) {
                positioning->SetPositioningSensitivity(false);
                RefreshPreview();
            }
            positioning->SetDragMachine(false);
            positioning->SetPositioningSensitivity(true);
            double axis[3];
            m_toolDisplay->GetToolAxis(axis);
            positioning->PositionToToolAxis(m_toolDisplay->GetToolOccurance(), axis);
        } else {
            RefreshPreview();
        }
        // The focus moves only on the event that switched the preview on; otherwise each edited
        // value would pull the user out of the field.
        if (switchedOn && m_toolDisplay && m_toolDisplay->GetManipulator())
            UIFW_ask_uifw()->SetFocus(m_toolDisplay->GetManipulator());
        return;
    }
    // The preview is off but a machine is loaded: the tool occurrence gets override colour 0 and
    // positioning stops reacting.
    if (machine) {
        const Velkor::OM::tag_t occurrence = m_toolDisplay->GetToolOccurance();
        DSS_OCL_set_override_color(&occurrence, 1, 0);
        m_toolDisplay->GetMachineToolPositioning()->SetPositioningSensitivity(false);
    }
}

Velkor::OM::UpdateResult Tool::update()
{
    // Export and update redisplay the preview themselves, so both return without passing through
    // ChangePreview.
    if (m_cutterExportBtn && m_cutterExportBtn->ask_event()) {
        ExportTool();
        HandleHolderButtons();
        return Velkor::OM::UpdateHandled;
    }
    if (m_cutterUpdateBtn && m_cutterUpdateBtn->ask_event()) {
        UpdateTool();
        HandleHolderButtons();
        return Velkor::OM::UpdateHandled;
    }
    Velkor::OM::UpdateResult result = Velkor::OM::UpdateNotHandled;
    bool switchedOn = false;
    if (m_materialBtn && m_materialBtn->ask_event()) {
        if (!ChooseMaterial())
            return Velkor::OM::UpdateNotHandled;
        result = Velkor::OM::UpdateHandled;
    } else if (IsTabPageEvent()) {
        // Changing a tab page alters no value, so the preview is left alone and only the holder
        // buttons are asked.
        return HandleHolderButtons() ? Velkor::OM::UpdateHandled : result;
    } else if (PreviewBlock* block = GetCamPreviewBlock(); block && block->ask_event()) {
        // An existing manipulator is shown or hidden at once together with the tool. Without one,
        // ChangePreview does the work. The result stays not handled here.
        switchedOn = block->AskDynamicValue();
        Velkor::UICOMP_manip* manipulator = m_toolDisplay ? m_toolDisplay->GetManipulator() : nullptr;
        if (manipulator && switchedOn)
            m_toolDisplay->RedisplayTool();
        else if (manipulator)
            m_toolDisplay->HideTool();
        if (manipulator)
            manipulator->set_visibility(switchedOn);
    } else if (m_channelEnum && m_channelEnum->ask_event()) {
        const auto& channels = m_channelEnum->ask_choices();
        const int chosen = m_channelEnum->ask_value();
        // Guards the index: with three channels 0 to 2 give a name, while -1 or 3 gives an empty
        // one.
        const char* name = chosen >= 0 && chosen < static_cast<int>(channels.size()) ? channels[chosen].c_str() : "";
        // The journalled call gets the channel's name, not its index. The second function puts the
        // enum back to the channel the builder holds. The outcome is dropped because the event
        // counts as handled either way.
        static_cast<void>(WrittenOrShowingHeld(
            this,
            [&] { return Journalled("CAM.ToolBuilder")->Call(ChooseChannelOperation, {OM_ask_object_tag(GetBuilder()), name}); },
            [&] {
                if (Velkor::CamBuilder::ToolBuilder* builder = GetToolBuilder())
                    m_channelEnum->set_value(builder->GetCurrentChannel());
            }));
        result = Velkor::OM::UpdateHandled;
    } else {
        result = Param::update();
    }
    // Reached after a material, preview, channel or base class event, since each of them may
    // change what the preview should show.
    ChangePreview(switchedOn);
    return HandleHolderButtons() ? Velkor::OM::UpdateHandled : result;
}

// ---- apply ----------------------------------------------------------------------------

void Tool::CutterCommitTrackpoints()
{
    Velkor::CUTTER* cutter = GetCutter();
    Velkor::UICOMP_list* rows = m_tlTrackpointList ? m_tlTrackpointList->GetCamList() : nullptr;
    // Without a list or a cutter the tool keeps the tracking points it has.
    if (!rows || !cutter)
        return;
    std::vector<Velkor::OM::tag_t> points;
    for (Velkor::UICOMP* row : rows->ask_comps()) {
        if (!row)
            continue;
        // The row is applied before its point is asked for, so the point carries the row's latest
        // values. Rows without a trackpoint builder or without a point are skipped.
        row->on_apply();
        Velkor::JAX_BUILDER* builder = row->GetBuilder();
        if (!IsA(builder, Velkor::CamBuilder::TrackpointBuilderClassId))
            continue;
        Velkor::TRACKPOINT* point = static_cast<Velkor::CamBuilder::TrackpointBuilder*>(builder)->GetTrackpoint();
        if (!point)
            continue;
        points.push_back(OM_ask_object_tag(point));
    }
    // Points the list could not show were not removed by the user.
    if (const auto* kept = dynamic_cast<const KeptTrackpoints*>(m_tlTrackpointList))
        points.insert(points.end(), kept->PointsWithoutRow().begin(), kept->PointsWithoutRow().end());
    // The first point becomes the current one; with no points the current one is not touched here.
    if (!points.empty())
        CUTTER_set_current_tracking_point(cutter, points.front());
    // Replaces the whole list, in row order with the points without a row at the end. Three rows,
    // one of them without a point, and one kept point give three tags; no points at all store an
    // empty list.
    PARAM_set_tag_list(cutter, ToolParameters::Trackpoints, static_cast<int>(points.size()), points.data());
}

void Tool::ReleaseTrackpointListBuilder()
{
    Velkor::JAX_BUILDER* listBuilder = m_tlTrackpointList->GetBuilder();
    // The list is detached before its builder is logged for deletion, so it never points to a
    // deleted one. The caller has made sure that a list exists.
    m_tlTrackpointList->SetBuilder(nullptr);
    if (listBuilder)
        UPDATE_log_object_to_delete(listBuilder);
}

// The list lets go of its builder only once the apply went through: an apply
// that the builder's validation refuses keeps the dialog open, and its list
// must still work.
int Tool::on_apply()
{
    if (!m_tlTrackpointList)
        return KeepPreviewChanges(Param::on_apply());
    // The points are written first, so they are in the tool when the base class applies the
    // builder. A refused apply leaves them written, and the next attempt writes the list again.
    CutterCommitTrackpoints();
    const int result = Param::on_apply();
    if (result == 0)
        ReleaseTrackpointListBuilder();
    return KeepPreviewChanges(result);
}

int Tool::KeepPreviewChanges(int applied)
{
    // Only result 0 counts as accepted. The display's own result is ignored, so it cannot turn an
    // accepted apply into a failure.
    if (applied == 0 && m_toolDisplay)
        static_cast<void>(m_toolDisplay->on_apply());
    return applied;
}

bool Tool::CommitForLibraryAction()
{
    // Validation is skipped, so a library action can start from values that OK would refuse. On
    // false the display's changes are not applied and the caller must stop.
    if (!CommitSkippingValidation())
        return false;
    if (m_toolDisplay)
        static_cast<void>(m_toolDisplay->on_apply());
    return true;
}

int Tool::CutterActCutterExport(int status[3]) { return UI_CUTTER_export_cutter(GetCutter(), status); }

void Tool::ClearParentBuilders() {}

// ---- preview --------------------------------------------------------------------------

void Tool::DisplayPreview()
{
    // Either the data object or the one-time flag can hold the preview back.
    const bool blocked = (m_dataObject && m_dataObject->GetPreviewBlocked()) || m_temporaryDisablePreview;
    Velkor::CUTTER* cutter = GetCutter();
    Velkor::JAX_BUILDER* builder = GetBuilder();
    if (!blocked && cutter && IsA(builder, Velkor::CamBuilder::CamBuilderClassId)) {
        // The builder's own commit, which the journal does not record: a
        // replayed journal reaches the tool's values at the next journalled
        // commit (OK, Apply or a library action), not at each preview.
        auto* camBuilder = static_cast<Velkor::CamBuilder::CamBuilder*>(builder);
        {
            // The inner block ends the skipping right after the commit, so the display code below
            // runs with validation restored.
            ValidationSkipped skipped(camBuilder);
            camBuilder->Commit();
        }
        // A new display makes its manipulator visible, so it is hidden again while the dynamic
        // preview is off. Later calls only show the existing tool.
        if (!m_toolDisplay) {
            set_m_toolDisplay(ToolDisplayDynamicFactory::Create(cutter));
            m_toolDisplay->ShowManipulator();
            PreviewBlock* block = GetCamPreviewBlock();
            if (!(block && block->AskDynamicValue()) && m_toolDisplay->GetManipulator())
                m_toolDisplay->GetManipulator()->set_visibility(false);
        } else {
            m_toolDisplay->ShowTool();
        }
        *toolPreviewShown = true;
        m_toolDisplay->UpdateTrackpointData();
        // Result 0 has the solid in the machine deleted before the manipulator update and created
        // again after it, so the solid is built for the updated tool.
        const bool partReloaded = CUTTER_Assm_PartLoad(cutter) == 0;
        if (partReloaded)
            SIM_KIM_delete_solid_display_in_machine(cutter);
        m_toolDisplay->OnManipulatorMoved();
        if (partReloaded)
            SIM_KIM_create_solid_display_in_machine(cutter);
    }
    // Cleared even when the preview was blocked, so one request suppresses one preview and not the
    // following ones.
    SetTemporaryDisablePreview(false);
}

void Tool::DeletePreview()
{
    // The refresh comes first and may already hide the tool through HideToolOnRefresh. The display
    // object is hidden below, not destroyed, and stays ready for the next DisplayPreview.
    DSS_REFRSH_refresh_display();
    UI_CUTTER_undisplay_preview(m_uiObject);
    if (m_toolDisplay)
        m_toolDisplay->HideToolAndTrackpoints();
}

void Tool::implement_destroy()
{
    // The callback goes first, so no refresh can reach this tool while the rest is taken down.
    DSS_REFRSH_unregister_callback(&HideToolOnRefresh, this);
    ClearParentBuilders();
}

} // namespace Velkor::CamUI
