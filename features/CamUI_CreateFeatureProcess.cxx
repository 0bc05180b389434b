/*
 * Creates machining operations for features, either from the process types of a template part or
 * from the rules of a knowledge library. implement_init makes the host builder,
 * dialog_post_constructor fills the trees, update follows the user's changes, and on_apply saves
 * the session's output and lock states around RunFeatureProcess. That run writes the dialog's
 * settings to the builder, takes the selected features or searches the part for some, and hands
 * them to CreateFromTemplate or CreateByRules. The template table, the remembered process types
 * and the map from tree rows to geometry objects are shared by the methods and are not members of
 * the dialog. The template name has to be chosen before its tree is filled, and the row map has to
 * be rebuilt with the tree.
 */
#include "features/CamUI_CreateFeatureProcess.hxx"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <exception>
#include <iterator>

#include "featscan/Recognition.hxx"
#include "featscan/TemplateProcess.hxx"
#include "features/CamUI_CheckTreeStates.hxx"
#include "features/CamUI_NameList.hxx"
#include "features/CamUI_ProcessTypeFilter.hxx"
#include "features/CamUI_TemplatePart.hxx"
#include "frameset/Command.hxx"
#include "frameset/Framework.hxx"
#include "frameset/StateManager.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "kernos/Error.hxx"
#include "kernos/Format.hxx"
#include "kernos/Memory.hxx"
#include "kernos/NameString.hxx"
#include "kernos/System.hxx"
#include "machina/ParamValues.hxx"
#include "machina/Setup.hxx"
#include "machina/SetupViews.hxx"
#include "navis/GroupEdit.hxx"
#include "navis/Navigation.hxx"
#include "navis/NavigatorIcons.hxx"
#include "register/Undo.hxx"
#include "scribe/Journal.hxx"
#include "simulo/SimPanel.hxx"
#include "toolbelt/ListingWindow.hxx"
#include "toolbelt/Messages.hxx"
#include "toolbelt/Runtime.hxx"
#include "toolbelt/Status.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// The report file as the host reads it: mode 1 (read), record length, kind.
constexpr int ReportReadMode = 1;
constexpr int ReportRecordLength = 2004;
constexpr int ReportFileKind = 2;
constexpr int CreateFeatureProcessBuilderOperation = 47;
constexpr int DestroyBuilderOperation = 2;
constexpr int NavigatorSelectionReason = 49;
constexpr int GeometryView = 2;
constexpr int ProcessEntryKind = 3;
constexpr int KnowledgeLibraryMissing = 3935011;
constexpr int KnowledgeLibraryVersion = 3935012;
constexpr int ApplyNotModified = -909;
constexpr const char* FeatureProcessInterface = "CAM.FeatureProcessBuilder";
constexpr const char* StatusInterface = "FeatureProcessBuilderStatus";
// These numbers go to CallBuilder, and the argument list of each begins with the builder's tag.
// The creation operation also takes pointers at its end, through which the host returns its
// results.
enum BuilderOperation {
    SetCreationTypeOperation = 2,
    SetTemplateOperation = 4,
    SetLibrariesOperation = 5,
    SetGeometryLocationOperation = 8,
    SetGroupingOperation = 10,
    CreateOperationsOperation = 11,
};
constexpr int ReleaseStatusOperation = 1;
constexpr int AskStatusOperation = 3;
// The parameter of a created operation that refers to the features it machines.
constexpr int GeometryDataParameter = 5200;
// ListingAskOutput writes the current output mode through a pointer, and ListingSetOutput takes a
// mode together with a file name. on_apply uses the pair to read the mode before the run and to
// put the same number back afterwards.
enum ListingOperation { ListingOpenWindow = 1, ListingCloseWindow = 2, ListingWriteLine = 4, ListingSetOutput = 6, ListingAskOutput = 7 };
// The next three codes are outcomes as well as errors. CreateByRules and CreateFromTemplate raise
// them to leave the run, and RunFeatureProcess catches them to choose its message. Warnings then
// become the return value 0, while the other two are returned as they are.
constexpr int FinishedWithWarnings = 3779701;
constexpr int CreationFailed = 3779702;
constexpr int NoOperationCreated = 3935010;
constexpr int InputValidationError = 1990053;
// This is compared with the answer to the message box whose buttons are "OK" and "Show Information
// Window". Other answers leave the report in its file.
constexpr int ShowInformationWindowAnswer = 3;
constexpr std::size_t FeatureReportLineSize = 4096;
// nat110 gets the joined text as one key, so the two halves must stay one sentence. The template
// name fills %s and the number of matched features fills %d, in that order: "drill" and 3 give
// "Trying to create feature processes for drill for 3 feature(s)".
const std::string TemplateRunStatusFormat =
    std::string("Trying to create feature processes for %s") + " for %d feature(s)";

int CallBuilder(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    // The arguments are moved on, so a caller's vector is spent afterwards. A non-zero result is a
    // refusal and is left to the caller; settings go through WriteBuilderSetting, which raises it.
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(FeatureProcessInterface)->Call(operation, std::move(arguments));
}

// A setting the builder refuses would leave it creating with a value the
// dialog does not show: the refusal ends the run as any host error does.
void WriteBuilderSetting(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    if (const int refused = CallBuilder(operation, std::move(arguments)))
        ERROR_raise(__FILE__, __LINE__, refused, "%s", ERROR_decode(refused));
}

int CallListing(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    // Listing output takes the unjournalled interface, whereas the builder calls take the
    // journalled one.
    return Velkor::JAM::ClassInitializer::GetUnjournalledInterface("ListingWindow")->Call(operation, std::move(arguments));
}

// SaveDialogState and RestoreDialogState keep the lists "Libraries" and "ExpandedNodes" under this
// key. Both must use the same text, or the stored state of the rule tree is not found again.
const char* const CreateFeatureProcessRegistryKey =
    "HKEY_CURRENT_USER\\Software\\Tessaline Solutions\\###\\@@@\\General\\MFN\\CreateFeatureProcess\\";
// The position in this array is the creation type itself: the widget's value is compared with
// RuleBased and TemplateBased, and TieCreationTypeGroups uses the same two as indexes. Reordering
// the texts would swap the meaning of the stored default and of the value sent to the builder.
const char* const CreationTypeChoices[] = {"Rule Based", "Template Based"};
// The host's states of the creation type, and how a group is tied to one.
constexpr int RuleBasedState = 500;
constexpr int TemplateBasedState = 501;
constexpr int HiddenWhileStateHolds = 3;
// The chosen position is sent to the builder unchanged, so "Per Feature" goes out as 1. The order
// therefore has to match the grouping values of the builder.
const char* const FeatureGroupingChoices[] = {"Always Create New", "Per Feature", "Use Existing"};
// The position is the check state: 1 shows "checkbox_unchecked", 2 "checkbox_redcheck" and 3
// "checkbox_dimcheck", in step with CheckUnchecked, CheckChecked and CheckPartly. FillRuleTree
// passes the count 5 by hand, so it changes with this array.
const char* const RuleStateImages[] = {"", "checkbox_unchecked", "checkbox_redcheck", "checkbox_dimcheck", "blank"};

// SelectCustomerDefaultTemplate writes this when it has loaded the default template.
// implement_init selects it again after refilling the name list and then clears it, so it serves
// one dialog.
ProcessWide<std::string> rememberedTemplateName{std::string()};
// on_apply stores the checked process types here, and FillProcessTypeTree reads them when it makes
// the rows. Because the list outlives the dialog, the next one can start with the same checks.
ProcessWide<std::vector<std::string>> lastProcessTypes{std::vector<std::string>()};
// The key is the row number in the process type tree and the value is the geometry object behind
// that row. A row itself carries just text and icon, so CollectCheckedGeometries needs this map to
// get from a check to an object. It must be cleared whenever the rows are removed, or old numbers
// would lead to objects of another template.
ProcessWide<std::map<int, OM::tag_t>> processTypeNodes{std::map<int, OM::tag_t>()};

// The option record both trees are made with; only its flag byte differs.
Velkor::EASYTL_option_record FeatureTreeOptions(bool flag)
{
    Velkor::EASYTL_option_record options;
    options.first = 267;
    // The process type tree passes false. The rule tree passes true when the library's root has
    // children.
    options.flag = flag;
    options.value = 2;
    return options;
}

std::string FeatureChoiceText(const Velkor::UICOMP_enum* widget)
{
    if (!widget)
        return "";
    const std::vector<std::string>& choices = widget->ask_choices();
    const int value = widget->ask_value();
    // A value outside the list gives an empty text, as a missing widget does. With the choices
    // {"A", "B"}, 1 gives "B", while -1 and 2 give nothing.
    return value >= 0 && value < static_cast<int>(choices.size()) ? choices[static_cast<std::size_t>(value)] : "";
}

// No change when no choice has the text.
void SelectFeatureChoice(Velkor::UICOMP_enum* widget, const std::string& text)
{
    if (!widget)
        return;
    const std::vector<std::string>& choices = widget->ask_choices();
    // The comparison is exact and the first match wins when two choices have the same text.
    auto found = std::find(choices.begin(), choices.end(), text);
    if (found != choices.end())
        widget->set_value(static_cast<int>(found - choices.begin()));
}

void SetFeatureChoiceTitles(Velkor::UICOMP_enum* widget, const std::vector<std::string>& names)
{
    if (!widget)
        return;
    // The pointers refer to the caller's strings, so `names` has to stay unchanged until
    // set_titles returns.
    std::vector<const char*> titles;
    for (const std::string& name : names)
        titles.push_back(name.c_str());
    widget->set_titles(static_cast<int>(titles.size()), titles.data());
}

bool HoldsFeatureName(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

Velkor::FBM_geom* FeatureGeometryOf(OM::tag_t tag)
{
    // A zero tag, or an object that is not feature-based machining geometry, gives null. Callers
    // can thus use the result both as the test and as the typed object.
    OM::Object* object = tag ? OM_ask_object_of_tag(tag) : nullptr;
    return IsA(object, Velkor::FBM_geomClassId) ? static_cast<Velkor::FBM_geom*>(object) : nullptr;
}

std::vector<std::string> FeatureGeometryAlternatives(OM::tag_t tag)
{
    int count = 0;
    char** names = nullptr;
    FBM_geom_ask_multiple_types(tag, &count, &names);
    return TakeHostNames(names, count);
}

void FreeFeatureHostNames(char** names, int count)
{
    // The strings go before the array, which is needed to reach them. The loop also checks for a
    // null array, so a count left over from a failed call does no harm.
    for (int i = 0; names && i < count; ++i)
        SM_free(names[i]);
    SM_free(names);
}

// A template part loaded in the session, and whether it can serve feature
// processes: one of its geometry objects is feature-based machining
// geometry that the host does not skip, that is no feature process geometry
// and that is not the plain "FBM_GEOM".
struct LoadedTemplate {
    std::string name;
    Velkor::Cam::OptType* optType = nullptr;
    // This is also false when the host gave no OptType, so an entry that qualifies can go into the
    // template table without a further null check.
    bool qualifies = false;
};

// Lists every loaded part, including those that do not qualify; BuildTemplateTable and AddTemplate
// pick by the `qualifies` flag. The names are copied, which lets the host's arrays be freed before
// returning.
std::vector<LoadedTemplate> LoadedTemplates()
{
    const int geometryClass = UI_PARAM_ask_nc_geometry_class();
    Velkor::Cam::TemplateManager* manager = Velkor::Cam::CAM_ask_template_manager();
    int partCount = 0;
    char** partNames = nullptr;
    Velkor::Cam::OptType** optTypes = nullptr;
    manager->ListLoadedParts(geometryClass, &partCount, &partNames, &optTypes);
    std::vector<LoadedTemplate> loaded;
    for (int part = 0; part < partCount; ++part) {
        int subtypeCount = 0;
        char** subtypes = nullptr;
        // A part whose subtypes the host cannot list offers no feature geometry.
        const bool listed = UI_PARAM_get_subtype_names(geometryClass, part, &subtypeCount, &subtypes) == 0;
        bool qualifies = false;
        // The first suitable subtype settles the question and ends the loop. When the subtypes
        // could not be listed the loop does not run at all, but the array is still freed below.
        for (int i = 0; listed && i < subtypeCount && !qualifies; ++i) {
            const OM::tag_t tag = manager->AskObject(partNames[part], subtypes[i], geometryClass);
            Velkor::FBM_geom* geometry = FeatureGeometryOf(tag);
            qualifies = geometry && !FBM_geom_ask_skip(tag) && !IsA(geometry, Velkor::FeatureProcessGeometryClassId) &&
                        std::string(geometry->AskName()) != "FBM_GEOM";
        }
        FreeFeatureHostNames(subtypes, subtypeCount);
        // A missing name is stored as an empty text, because a std::string cannot be made from a
        // null pointer.
        loaded.push_back(LoadedTemplate{partNames[part] ? partNames[part] : "", optTypes[part],
                                        qualifies && optTypes[part]});
    }
    FreeFeatureHostNames(partNames, partCount);
    // Only the array is freed here. The OptType pointers copied out of it are still in use in the
    // result.
    SM_free(optTypes);
    return loaded;
}

// The created tags the builder hands out, host memory: freed however the step ends.
struct CreatedFeatureOperations {
    OM::tag_t* tags = nullptr;
    int count = 0;
    CreatedFeatureOperations() = default;
    // Two copies would free the same host array, so copying is ruled out.
    CreatedFeatureOperations(const CreatedFeatureOperations&) = delete;
    CreatedFeatureOperations& operator=(const CreatedFeatureOperations&) = delete;
    ~CreatedFeatureOperations() { Free(); }
    // Resetting the members makes a second call harmless. CreateForProcessType frees the tags
    // early by hand, and the destructor then finds a null pointer and a count of 0.
    void Free()
    {
        SM_free(tags);
        tags = nullptr;
        count = 0;
    }
};

// Frees the host's status; a refusal leaves nothing the user sees.
void ReleaseStatus(OM::tag_t status)
{
    static_cast<void>(
        Velkor::JAM::ClassInitializer::GetJournalledInterface(StatusInterface)->Call(ReleaseStatusOperation, {status}));
}

// Asks the status code of a template-based creation and releases the status,
// also when asking raises; the first non-zero code stays in `kept`. A status
// the host will not read counts as its refusal's code.
void FinishTemplateStatus(OM::tag_t status, int& kept)
{
    int code = 0;
    try {
        if (int refused = Velkor::JAM::ClassInitializer::GetUnjournalledInterface(StatusInterface)
                              ->Call(AskStatusOperation, {status, &code}))
            code = refused;
    } catch (...) {
        // The release has to happen on this way out too, since the caller has no further use for
        // the tag and would leave it with the host.
        ReleaseStatus(status);
        throw;
    }
    if (kept == 0)
        kept = code;
    ReleaseStatus(status);
}

void ShowFeatureTemplateError(const std::string& text, int flag)
{
    const char* line = text.c_str();
    mtErrorDialog("Template part error", &line, 1, flag, nullptr);
}

} // namespace

std::vector<std::string>& CreateFeatureProcess::LastProcessTypes() { return *lastProcessTypes; }

std::map<int, OM::tag_t>& CreateFeatureProcess::ProcessTypeNodes() { return *processTypeNodes; }

// A missing widget reads as 0, which is the position of "Rule Based" in CreationTypeChoices.
int CreateFeatureProcess::CreationType() const { return m_processCreationType ? m_processCreationType->ask_value() : 0; }

// The shown text is also the key into the template table, so the names in the list must be exactly
// the table's keys.
std::string CreateFeatureProcess::CurrentTemplateName() const { return FeatureChoiceText(m_templateName); }

// ---- life cycle -----------------------------------------------------------------

void CreateFeatureProcess::implement_init(OM::MethodicObject* data)
{
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    const OM::tag_t setupTag = setup ? OM_ask_object_tag(setup) : OM::tag_t{0};
    // Both flags start cleared because on_apply stores the checks of a tree only when its flag
    // says that this dialog has filled it.
    set_m_templatesInitialized(false);
    set_m_ruleLibraryInitialized(false);
    OM::tag_t builderTag = 0;
    const int refused = Velkor::JAM::ClassInitializer::GetJournalledInterface("CAM.CAMSetup")
                            ->Call(CreateFeatureProcessBuilderOperation, {setupTag, &builderTag});
    // A dialog without a builder could not create anything, so the refusal ends the initialisation
    // here.
    if (refused != 0)
        ERROR_raise(__FILE__, __LINE__, refused, "Create FeatureProcessBuilder failed");
    auto* builder = dynamic_cast<Velkor::JAX_BUILDER*>(OM_ask_object_of_tag(builderTag));
    SetBuilder(builder);
    // The navigator is set before the items are made because their configuration depends on it:
    // the settings group is visible only with a navigator.
    if (IsA(data, Velkor::Nav::NavigatorClassId))
        set_m_navigator(static_cast<Velkor::Nav::Navigator*>(data));
    create_tree(builder, false);
    TieCreationTypeGroups();
    SetPresentMembers(m_processCreationGroup, {m_processCreationType});
    if (m_navigator && m_processCreationGroup)
        m_processCreationGroup->set_visibility(true);
    Velkor::PARAM* parent = nullptr;
    // The parent is the object the dialog was opened on, when that is a PARAM. Otherwise it is the
    // navigator's selection, but only when exactly one object is selected and it is a PARAM; with
    // two selected there is no parent.
    if (IsA(data, Velkor::PARAMClassId)) {
        parent = static_cast<Velkor::PARAM*>(data);
    } else if (m_navigator) {
        std::vector<OM::Object*> selected = m_navigator->AskSelectedObjects();
        if (selected.size() == 1 && IsA(selected[0], Velkor::PARAMClassId))
            parent = static_cast<Velkor::PARAM*>(selected[0]);
    }
    set_m_parent(parent);
    FillTemplateNames();
    // The refill just above may have changed which name is current, so the default template is
    // selected once more. Clearing the text keeps a later dialog from picking up this one's
    // choice.
    if (!rememberedTemplateName->empty()) {
        SelectFeatureChoice(m_templateName, *rememberedTemplateName);
        rememberedTemplateName->clear();
    }
}

void CreateFeatureProcess::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Create Feature Process");
    SetPresentMembers(m_templateGroup, {m_fileOpen, m_templateName});
    SetPresentMembers(m_templateSubTypeGroup, {m_processTypes});
    SetPresentMembers(m_ruleGroup, {m_treeRules});
    SetPresentMembers(m_locationGroup, {m_geometryLocation});
    SetPresentMembers(m_optionsGroup, {m_featureGrouping});
    // The cast gives null when there is no builder of this class, and the values read from it
    // below then fall back to 0.
    auto* builder = dynamic_cast<Velkor::CamBuilder::FeatureProcessBuilder*>(GetBuilder());

    if (m_processCreationGroup)
        m_processCreationGroup->set_label("##73Type");
    if (m_processCreationType) {
        m_processCreationType->set_label("##74Type");
        m_processCreationType->set_visibility(true);
        Velkor::UI::FW::SetLogicalProperty(m_processCreationType, "TitleVisibility", false);
        m_processCreationType->set_titles(2, CreationTypeChoices);
        m_processCreationType->set_value(builder ? builder->GetCreationType() : 0);
        const int customerType = CCD_ask_feature_create_process_type();
        m_processCreationType->set_titles(2, CreationTypeChoices);
        m_processCreationType->set_value(customerType);
    }

    if (m_templateGroup)
        m_templateGroup->set_label("Template");
    if (m_fileOpen) {
        m_fileOpen->set_label("");
        const char* icon = "fileopen_sc";
        Velkor::UI::FW::SetStringsProperty(m_fileOpen, "Icon", 1, &icon);
        m_fileOpen->SetTooltipText("Browse for template");
        m_fileOpen->ask_dialog_layout().set_right_attachment(nullptr);
        m_fileOpen->SetPresentation(1);
    }
    if (m_templateName) {
        m_templateName->set_label("Name");
        m_templateName->set_visibility(true);
        Velkor::UI::FW::SetLogicalProperty(m_templateName, "TitleVisibility", false);
        Velkor::UIFW_dialog_layout& layout = m_templateName->ask_dialog_layout();
        // The name list ends on its right at the browse button, so the two share a line. With the
        // button missing, the attachment is null.
        layout.set_right_attachment(m_fileOpen);
        layout.set_left_attachment(nullptr);
        layout.set_top_attachment(nullptr);
    }
    // This has to run before SelectCustomerDefaultTemplate below, which looks the default up in
    // the table that is filled here.
    FillTemplateNames();

    if (m_templateSubTypeGroup)
        m_templateSubTypeGroup->set_label("Process Type");
    if (m_processTypes) {
        m_processTypes->set_label("##75Type");
        m_processTypes->set_visibility(true);
        Velkor::UI::FW::SetLogicalProperty(m_processTypes, "TitleVisibility", false);
        Velkor::UI::FW::SetLogicalProperty(m_processTypes, "IconsOnly", false);
    }
    if (m_ruleGroup)
        m_ruleGroup->set_label("Knowledge Libraries");
    if (m_treeRules) {
        m_treeRules->set_label("Rules");
        Velkor::UI::FW::SetLogicalProperty(m_treeRules, "Group", false);
    }
    if (m_locationGroup)
        m_locationGroup->set_label("##14Location");
    if (m_geometryLocation) {
        m_geometryLocation->set_label("Geometry");
        // The choices are object names that are compared as they stand and sent to the builder, so
        // a translated text would no longer find its group.
        m_geometryLocation->SetTranslated(false);
    }
    if (m_optionsGroup) {
        m_optionsGroup->set_label("Settings");
        m_optionsGroup->set_visibility(m_navigator != nullptr);
    }
    if (m_featureGrouping) {
        m_featureGrouping->set_label("Groups");
        m_featureGrouping->set_titles(3, FeatureGroupingChoices);
        m_featureGrouping->set_value(builder ? builder->GetGrouping() : 0);
    }
    // CreationType decides what kind of object the locations are asked for, so the creation type
    // must have its value before this call.
    FillGeometryLocations();
    // The parent's name can be matched only after the list is filled. A parent that is not among
    // the offered locations leaves the choice as it is.
    if (m_parent)
        SelectFeatureChoice(m_geometryLocation, m_parent->AskName());
    SelectCustomerDefaultTemplate();
}

void CreateFeatureProcess::FillGeometryLocations()
{
    if (!m_geometryLocation)
        return;
    OM::Object* workPart = OM_ask_object_of_tag(CONTEXT_ask_work_part());
    // The host lists the possible parents of an existing object, so one of the kind to be created
    // is made just for the question. Template-based creation asks with an FBM_geom, rule-based
    // creation with a feature process geometry.
    Velkor::PARAM* temporary = CreationType() == TemplateBased ? Velkor::FBM_geomFactory::object(workPart)
                                                                : Velkor::FeatureProcessGeometryFactory::object(workPart);
    if (!temporary)
        return;
    int count = 0;
    char** names = nullptr;
    UI_PARAM_get_parent_names(UI_PARAM_ask_class_root(UI_PARAM_ask_nc_geometry_class()), temporary, &count, &names);
    // Logged while it still lives, then released: the update finds nothing left to delete.
    UPDATE_log_object_to_delete(temporary);
    OM_delete_object(temporary);
    // "Automatic" takes position 0 and the host's names follow. With the names "A" and "B" the
    // values are 1 and 2, which is why RunFeatureProcess and SearchBodies take a value above 0 as
    // a named location.
    std::vector<std::string> locations{"Automatic"};
    for (int i = 0; names && i < count; ++i)
        locations.push_back(names[i] ? names[i] : "");
    FreeFeatureHostNames(names, count);
    std::vector<const char*> titles;
    for (const std::string& location : locations)
        titles.push_back(location.c_str());
    m_geometryLocation->set_choices(static_cast<int>(titles.size()), titles.data());
}

void CreateFeatureProcess::SelectCustomerDefaultTemplate()
{
    char* text = CCD_ask_feature_create_process_template();
    const std::string file = text ? text : "";
    SM_free(text);
    // CFI_ask_file_exist answers 0 for a file that exists. With no default set, or with a file
    // that is not there, the method leaves without a message; the error text at the end is for a
    // file that exists but gives no template.
    if (file.empty() || CFI_ask_file_exist(file.c_str()) != 0)
        return;
    const Velkor::CamUI::MfNavCreateFeatureProcess::OperationTemplates& table =
        Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates();
    char* directory = nullptr;
    char* leaf = nullptr;
    const int status = PART_get_leaf(file.c_str(), &directory, &leaf);
    std::string templateName;
    // A text with a directory is loaded from there, a bare file name from the template directory.
    if (status == 0) {
        // `name` is a second pointer to `leaf`, so the look-up below sees the text as
        // CFI_remove_extension leaves it. An empty rest is turned down before the look-up.
        const char* name = leaf;
        if (CFI_remove_extension(leaf, true) == 0 && *name) {
            // A template already in the table needs no loading. For any other file
            // ValidateTemplatePart supplies the name, and AddTemplate then looks for that name
            // among the loaded parts. A name that stays empty leads to the error message below.
            if (table.count(name)) {
                templateName = name;
            } else if (ValidateTemplatePart(file.c_str(), templateName, 0)) {
                // A part loaded before that cannot serve gives no template.
                if (AddTemplate(templateName)) {
                    SelectFeatureChoice(m_templateName, templateName);
                    *rememberedTemplateName = templateName;
                } else {
                    templateName.clear();
                }
            }
        }
    }
    SM_free(directory);
    SM_free(leaf);
    if (!templateName.empty()) {
        // SelectTemplate is needed even when the name is already chosen in the list, because it
        // also fills the process type tree and marks it as filled.
        SelectTemplate(templateName);
        return;
    }
    const char* format = nat110("Error while retrieving template part %s");
    // The first call only measures the text and the second writes it. A length of 40 gives a
    // string of 40 characters and a limit of 41, the extra one being the closing zero that the
    // string already has room for. A negative length means a formatting error and leaves the
    // message empty.
    const int size = std::snprintf(nullptr, 0, format, file.c_str());
    std::string message(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    std::snprintf(message.data(), message.size() + 1, format, file.c_str());
    ShowFeatureTemplateError(message, 0);
}

void CreateFeatureProcess::set_data_from_customer_default()
{
    // The base class goes first, so that the values set below are the ones that remain.
    UICOMP::set_data_from_customer_default();
    if (m_optionsGroup)
        Velkor::UI::FW::SetLogicalProperty(m_optionsGroup, "Expanded", false);
    if (m_featureGrouping)
        m_featureGrouping->set_value(CCD_ask_feature_group_process_features());
    if (m_processCreationType)
        m_processCreationType->set_value(CCD_ask_feature_create_process_type());
}

// The host shows and hides the groups as the creation type changes: each is
// hidden while the state of the other type holds.
void CreateFeatureProcess::TieCreationTypeGroups()
{
    Velkor::UIFW_state_manager* states = GetStateMgr();
    if (!states || !m_processCreationType)
        return;
    // A state holds while the widget shows the text given with it, so these texts must be the
    // widget's own titles.
    states->AddState(TemplateBasedState, m_processCreationType, "createProcessType", CreationTypeChoices[TemplateBased]);
    states->AddState(RuleBasedState, m_processCreationType, "createProcessType", CreationTypeChoices[RuleBased]);
    // With "Template Based" chosen, state 501 holds and the knowledge libraries are hidden. With
    // "Rule Based" chosen, state 500 holds and both the template and the process type group are
    // hidden.
    const Velkor::UIFW_state_dependency_s ties[] = {{m_ruleGroup, TemplateBasedState, HiddenWhileStateHolds},
                                                    {m_templateGroup, RuleBasedState, HiddenWhileStateHolds},
                                                    {m_templateSubTypeGroup, RuleBasedState, HiddenWhileStateHolds}};
    states->AddDependencies(ties, static_cast<int>(std::size(ties)));
}

void CreateFeatureProcess::dialog_post_constructor(DLG_cb_data_s* shown)
{
    UICOMP::dialog_post_constructor(shown);
    // The host tells each dialog item that shows the dialog; the trees are made once.
    if (m_processTypesApp)
        return;
    // The tree object must exist before SelectTemplate is called, since FillProcessTypeTree
    // returns without doing anything when there is none.
    CreateProcessTypeApp();
    // Only the tree of the current creation type is filled now. The knowledge library is loaded
    // later, in update, if the user switches to rule-based creation.
    if (CreationType() == RuleBased) {
        FillRuleTree();
        RestoreDialogState();
    } else {
        SelectTemplate(CurrentTemplateName());
    }
    // This comes after the trees are filled because restoring checked rules marks the command as
    // modified through NoteTreeCheck. The preview mode then decides whether okay and on_apply
    // accept a dialog the user has not touched.
    Velkor::UIFW_command* command = ask_command();
    Velkor::UIFW_options* options = ask_ui_options();
    if (command && options)
        command->SetModify(options->preview_mode());
    // `this` is stored with the navigator and comes back in OnNavigatorSelection, so the
    // registration must end before the dialog does.
    UI_ONT_register_callback(UI_CAM_ask_navigation(), NavigatorSelectionReason, &OnNavigatorSelection, this);
}

void CreateFeatureProcess::implement_destroy()
{
    // The callback goes first: a selection made after this point must not reach a dialog that is
    // being taken down.
    UI_ONT_register_callback(UI_CAM_ask_navigation(), NavigatorSelectionReason, nullptr, nullptr);
    if (Velkor::JAX_BUILDER* builder = GetBuilder()) {
        // The dialog lets go of the builder before the host destroys it, so GetBuilder cannot
        // return an object that is gone. The local pointer is still good for asking the tag.
        SetBuilder(nullptr);
        // The dialog is gone: a builder the host keeps changes nothing the user sees.
        static_cast<void>(Velkor::JAM::ClassInitializer::GetJournalledInterface("Builder")->Call(
            DestroyBuilderOperation, {OM_ask_object_tag(builder)}));
    }
    // The row numbers belong to the tree of this dialog and mean nothing to the next one.
    processTypeNodes->clear();
}

int CreateFeatureProcess::OnNavigatorSelection(UI_ONT_navigator_s* navigator, void*)
{
    OM::Object* node = nullptr;
    // Only a selection in the geometry view counts, as the location names a geometry group.
    if (!UI_ONT_ask_last_selected_node(navigator, &node) || UI_ONT_ask_current_view(navigator) != GeometryView)
        return 0;
    // The dialog is fetched from the navigator, where dialog_post_constructor stored it. A name
    // that is not among the offered locations leaves the choice alone.
    auto* dialog = static_cast<CreateFeatureProcess*>(UI_ONT_ask_callback_data(navigator, NavigatorSelectionReason));
    const char* name = IsA(node, Velkor::PARAMClassId) ? static_cast<Velkor::PARAM*>(node)->AskName() : "";
    if (dialog && name && *name)
        SelectFeatureChoice(dialog->m_geometryLocation, name);
    return 0;
}

// ---- events ---------------------------------------------------------------------

OM::UpdateResult CreateFeatureProcess::update()
{
    // The command is marked before the event is looked at, because okay and on_apply turn down an
    // unmodified command.
    if (Velkor::UIFW_command* command = ask_command())
        command->SetModify(true);
    // The branches below form one chain, so a single call handles the first changed widget: the
    // template name, then the browse button, then the creation type.
    const auto changed = [](Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; };
    if (changed(m_templateName)) {
        SelectTemplate(CurrentTemplateName());
    } else if (changed(m_fileOpen)) {
        // A refused file leaves the shown template and its checks in place, as SelectTemplate
        // changes the name only once it accepts the template. The user gets a message and the host
        // is told that the event was not handled.
        if (!SelectTemplate(m_fileOpen->GetValue())) {
            ShowFeatureTemplateError(
                "The selected template file does not contain any feature process templates for the selected features.", 1);
            return OM::UpdateNotHandled;
        }
    } else if (changed(m_processCreationType)) {
        if (CreationType() == TemplateBased) {
            SelectTemplate(CurrentTemplateName());
        } else {
            try {
                // The library is loaded once per dialog, on the first switch that succeeds, but
                // the stored state is applied on each switch. A failed load leaves the flag
                // cleared and is tried again next time.
                if (!m_ruleLibraryInitialized)
                    FillRuleTree();
                RestoreDialogState();
            } catch (Velkor::Error::Exception& error) {
                error.AddLocation(__FILE__, __LINE__);
                ERROR_note(__FILE__, __LINE__, "%s", error.what());
                return OM::UpdateNotHandled;
            }
        }
    }
    return OM::UpdateHandled;
}

bool CreateFeatureProcess::okay()
{
    Velkor::UIFW_command* command = ask_command();
    if (!command || !command->IsModified())
        return false;
    // At least one row has to be checked in the tree of the current creation type. Checks in the
    // other, hidden tree do not count.
    return CreationType() == TemplateBased ? !CollectCheckedProcessTypes().empty() : !CollectCheckedRules().empty();
}

int CreateFeatureProcess::on_apply()
{
    Velkor::UIFW_command* command = ask_command();
    if (!command || !command->IsModified())
        return ApplyNotModified;
    ABORT_decrement_lock_level();
    CERR_raise_on_abort();
    MT_set_working_indicator(true);
    const int updateLockState = UPDATE_lock();
    // This is asked before the output is redirected, so that it tells what the user had open and
    // not what the run opened.
    const bool listingWasOpen = LISTUI_ask_uf_lwin_open();
    int keptOutput = 0;
    CallListing(ListingAskOutput, {&keptOutput});
    int result = 0;
    // Everything from the report file on is guarded: the states above come
    // back on every exit, also when the report file or the dialog state fails.
    auto restore = [&](bool raised) {
        UPDATE_set_lock_state(updateLockState);
        UPDATE_do_update_hidden();
        // The navigators are refreshed after a run that neither raised nor returned a non-zero
        // code. Warnings come back from RunFeatureProcess as 0 and so are refreshed as well.
        if (!raised && result == 0)
            UI_CAM_session_refresh_all_ont();
        ABORT_increment_lock_level();
        MT_set_working_indicator(false);
        CallListing(ListingSetOutput, {keptOutput, std::string()});
    };
    try {
        std::string reportFile;
        if (char* unique = MFM_create_unique_file("fbm_process", 47)) {
            reportFile = unique;
            SM_free(unique);
        }
        // The window shows the report when the user already had it open or when the customer
        // default asks for it. RunFeatureProcess needs the same answer to decide whether its
        // message offers to show the report.
        const bool showsWindow = listingWasOpen || CCD_ask_display_info_window() != 0;
        // Without a unique file name the output stays where it was before the run.
        if (!reportFile.empty()) {
            CallListing(ListingSetOutput, {showsWindow ? 2 : 1, reportFile});
            // The report goes to its file whether or not the window opens;
            // a window that did not open just shows none of it.
            static_cast<void>(BASE_LISTWIN_open_device());
        }
        // Each tree is remembered as the user left it; a tree never filled in
        // this dialog holds nothing of the user's and keeps what was stored.
        if (m_templatesInitialized)
            *lastProcessTypes = CollectCheckedProcessTypes();
        if (m_ruleLibraryInitialized)
            SaveDialogState();
        result = RunFeatureProcess(reportFile, showsWindow);
    } catch (...) {
        restore(true);
        throw;
    }
    restore(false);
    // An empty text clears the last progress message from the status area.
    StatusPrintf("%s", "");
    return result;
}

int CreateFeatureProcess::RunFeatureProcess(const std::string& reportFile, bool showsWindow)
{
    auto* builder = GetBuilder();
    const OM::tag_t builderTag = builder ? OM_ask_object_tag(builder) : 0;
    const int creationType = CreationType();
    WriteBuilderSetting(SetCreationTypeOperation, {builderTag, creationType});
    // A search for features can run inside this call, and it reads the dialog's location and
    // checked process types itself. The builder gets location and grouping only afterwards.
    const std::vector<OM::Object*> features = CollectFeaturesToProcess();
    const bool located = m_geometryLocation && m_geometryLocation->ask_value() > 0;
    // Template-based creation is given just the features that the checked process types can serve.
    // The rule-based run takes all of them and gets an empty TemplateRun.
    TemplateRun run = creationType == TemplateBased ? MatchFeatures(features) : TemplateRun{};
    // Position 0 is sent as an empty text and not as the word "Automatic", which is a label of the
    // dialog.
    WriteBuilderSetting(SetGeometryLocationOperation,
                        {builderTag, located ? FeatureChoiceText(m_geometryLocation) : std::string()});
    WriteBuilderSetting(SetGroupingOperation, {builderTag, m_featureGrouping ? m_featureGrouping->ask_value() : 0});
    try {
        return creationType == TemplateBased ? CreateFromTemplate(builderTag, run)
                                             : CreateByRules(builderTag, features);
    } catch (Velkor::Error::Exception& error) {
        error.AddLocation(__FILE__, __LINE__);
        const int code = error.askCode();
        // This outcome has its own message, taken from the error's text, and returns -1. It does
        // not point to the report.
        if (code == InputValidationError) {
            const char* message = ERROR_ask_fail_message(code);
            mtErrorDialog(nat110("Create Feature Process"), &message, 1, 0, nullptr);
            return -1;
        }
        // Only the three outcome codes are turned into a message here. A bare throw passes on the
        // original exception, with the location just added to it.
        if (code != FinishedWithWarnings && code != CreationFailed && code != NoOperationCreated)
            throw;
        // The output is taken off the report file before the message appears, because
        // CopyReportToListing may open that file for reading right after the answer.
        CallListing(ListingCloseWindow, {});
        CallListing(ListingSetOutput, {0, std::string()});
        const char* message = nat110(code == FinishedWithWarnings
                                         ? "Create Feature Process succeeded with warnings. See the Information Window for more details."
                                         : "Create Feature Process failed. See the Information Window for more details.");
        // The two message functions share one signature, so the title and button logic below is
        // written once.
        auto show = code == FinishedWithWarnings ? mtWarningDialog : mtErrorDialog;
        const char* title = nat110("Create Feature Process");
        // With the window in use the user can already read the report, so a plain message is
        // enough. Otherwise a second button offers it.
        if (showsWindow) {
            show(title, &message, 1, 0, nullptr);
        } else if (show(title, &message, 1, 0, "OK\nShow Information Window") == ShowInformationWindowAnswer) {
            CopyReportToListing(reportFile);
        }
        // A run with warnings did create operations, so 3779701 becomes 0 and on_apply refreshes
        // the navigators. 3779702 and 3935010 are returned unchanged.
        return code == FinishedWithWarnings ? 0 : code;
    }
}

int CreateFeatureProcess::CreateByRules(OM::tag_t builderTag, const std::vector<OM::Object*>& features)
{
    const std::vector<std::string> names = CollectCheckedRules();
    if (names.empty())
        ERROR_assertion_failed(__FILE__, __LINE__, "!vecLibraries.empty()");
    // The builder's tag and the number of names come first, then the names: two checked rules give
    // {builder, 2, "A", "B"}. The count has to agree with what follows it.
    std::vector<Velkor::JAM::Argument> libraries{builderTag, static_cast<int>(names.size())};
    for (const std::string& name : names)
        libraries.emplace_back(name);
    WriteBuilderSetting(SetLibrariesOperation, std::move(libraries));
    int created = 0;
    OM::tag_t status = 0;
    // The list is the builder's tag, the number of features, their tags and then two pointers for
    // results. Features with the tags 11 and 12 give {builder, 2, 11, 12, &created, &status}, and
    // the order of the last two matters.
    std::vector<Velkor::JAM::Argument> create{builderTag, static_cast<int>(features.size())};
    for (OM::Object* feature : features)
        create.emplace_back(OM_ask_object_tag(feature));
    create.emplace_back(&created);
    create.emplace_back(&status);
    const int result = CallBuilder(CreateOperationsOperation, std::move(create));
    int code = 0;
    // The status is read and released before any result is tested, so none of the raises below can
    // leave it with the host.
    const int unread = Velkor::JAM::ClassInitializer::GetJournalledInterface(StatusInterface)
                           ->Call(AskStatusOperation, {status, &code});
    ReleaseStatus(status);
    // The builder's own error comes first, then a status that could not be read. Only after both
    // is the status code looked at, where 1 means finished with warnings and 2 means failed.
    if (result != 0)
        ERROR_raise(__FILE__, __LINE__, result, "Create Feature Process Warning");
    if (unread != 0)
        ERROR_raise(__FILE__, __LINE__, unread, "Create Feature Process Warning");
    if (code == 1)
        ERROR_raise(__FILE__, __LINE__, FinishedWithWarnings, "Create Feature Process Warning");
    if (code == 2)
        ERROR_raise(__FILE__, __LINE__, CreationFailed, "Create Feature Process Warning");
    return 0;
}

CreateFeatureProcess::TemplateRun CreateFeatureProcess::MatchFeatures(const std::vector<OM::Object*>& features) const
{
    TemplateRun run;
    // The checked rows are needed in two forms: as objects, which know their alternative types,
    // and as texts, which tell which of those types the user checked.
    const std::vector<OM::Object*> geometries = CollectCheckedGeometries();
    const std::vector<std::string> checked = CollectCheckedProcessTypes();
    // Sorts out which features the template run may use. Objects that are not machining features
    // are passed over, and so is a feature already matched. The others are compared with the
    // checked geometries in turn until one decides.
    for (OM::Object* feature : features) {
        if (!IsA(feature, Velkor::NCFEATClassId) ||
            std::find(run.matched.begin(), run.matched.end(), feature) != run.matched.end())
            continue;
        const std::string type = static_cast<Velkor::NCFEAT*>(feature)->AskName();
        for (OM::Object* geometry : geometries) {
            const std::string name =
                IsA(geometry, Velkor::PARAMClassId) ? static_cast<Velkor::PARAM*>(geometry)->AskName() : "";
            const std::vector<std::string> alternatives = FeatureGeometryAlternatives(OM_ask_object_tag(geometry));
            // CreateFromTemplate reads this flag later: with alternative types about, a warning
            // from one process type may have been settled by another.
            if (!alternatives.empty())
                run.alternatives = true;
            if (type == name) {
                // A geometry with alternatives is collected when any of its rows is checked, so
                // its own name must be checked too. If "HOLE" offers "SLOT" and only "SLOT" is
                // checked, a HOLE feature is not matched. The search for this feature ends here
                // either way.
                if (alternatives.empty() || HoldsFeatureName(checked, type))
                    run.matched.push_back(feature);
                break;
            }
            // The feature may also fit through an alternative type, but again only when the row of
            // that type is checked.
            if (HoldsFeatureName(alternatives, type) && HoldsFeatureName(checked, type)) {
                run.matched.push_back(feature);
                break;
            }
        }
    }
    return run;
}

int CreateFeatureProcess::CreateFromTemplate(OM::tag_t builderTag, TemplateRun& run)
{
    StatusPrintf(nat110(TemplateRunStatusFormat.c_str()), CurrentTemplateName().c_str(),
                 static_cast<int>(run.matched.size()));
    int result = 0;
    int keptStatus = 0;
    // The process types run one after the other on what the earlier ones left: each step takes the
    // features it served out of run.matched. The loop ends early when nothing remains.
    for (const std::string& processType : CollectCheckedProcessTypes()) {
        if (run.matched.empty())
            break;
        OM::tag_t status = 0;
        // The exception is held back so that the status of this step can be read and released
        // first; it is raised again below.
        std::exception_ptr held;
        try {
            CreateForProcessType(builderTag, processType, run, result, status);
        } catch (Velkor::Error::Exception& error) {
            error.AddLocation(__FILE__, __LINE__);
            // Nothing to create for one process type does not end the run.
            if (error.askCode() == InputValidationError)
                result = InputValidationError;
            else if (error.askCode() != NoOperationCreated)
                held = std::current_exception();
        } catch (...) {
            held = std::current_exception();
        }
        // A refused template setting ends the step before the builder hands out a status.
        if (status != 0)
            FinishTemplateStatus(status, keptStatus);
        if (held)
            std::rethrow_exception(held);
    }
    // Without a single created object the run counts as failed. A code left in `result` is the
    // more precise reason and is raised with its text, otherwise NoOperationCreated stands for it.
    if (run.created.empty()) {
        if (result != 0)
            ERROR_raise(__FILE__, __LINE__, result, "%s", ERROR_decode(result));
        ERROR_raise(__FILE__, __LINE__, NoOperationCreated, "%s", "");
    }
    // A failure status fails the run, as in rule-based creation; warnings
    // count only where a feature went unserved or no geometry offered
    // alternative types, whose other process types may have served it.
    if (keptStatus == 2)
        ERROR_raise(__FILE__, __LINE__, CreationFailed, "%s", "");
    // With status 1, no feature left over and alternatives on offer, the run ends without a
    // warning. With status 1 and one feature left it ends with FinishedWithWarnings.
    if (keptStatus != 0 && (!run.matched.empty() || !run.alternatives))
        ERROR_raise(__FILE__, __LINE__, FinishedWithWarnings, "%s", "");
    return result;
}

void CreateFeatureProcess::CreateForProcessType(OM::tag_t builderTag, const std::string& processType, TemplateRun& run,
                                                int& result, OM::tag_t& status)
{
    const auto& table = Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates();
    // The template is looked up again by the name the dialog shows, so that name must not change
    // while the run goes on.
    auto found = table.find(CurrentTemplateName());
    Velkor::Cam::OptType* templateType = found == table.end() ? nullptr : found->second;
    if (!templateType) {
        ERROR_assertion_failed(__FILE__, __LINE__, "pTemplateType");
        return;
    }
    char fileSpec[OPT_filespec_buffer_size];
    // The builder wants the template as one file name, which is put together here from the
    // directory and the name of the part.
    OPT_merge_filespec(templateType->ask_part_directory(), templateType->ask_part_name(), 0, fileSpec);
    // A refusal raises here, while `status` is still 0, and that is how the caller knows there is
    // nothing to release.
    WriteBuilderSetting(SetTemplateOperation, {builderTag, std::string(fileSpec), processType});
    CreatedFeatureOperations created;
    std::vector<Velkor::JAM::Argument> create{builderTag, static_cast<int>(run.matched.size())};
    for (OM::Object* feature : run.matched)
        create.emplace_back(OM_ask_object_tag(feature));
    // The three result pointers follow the feature tags in the order count, tags, status. The
    // rule-based call has two, without the tag array.
    create.emplace_back(&created.count);
    create.emplace_back(&created.tags);
    create.emplace_back(&status);
    // The code is kept for the caller and not raised, so that objects created in spite of it are
    // still recorded below.
    result = CallBuilder(CreateOperationsOperation, std::move(create));
    std::vector<OM::tag_t> used;
    for (int i = 0; created.tags && i < created.count; ++i) {
        const OM::tag_t tag = created.tags[i];
        // Each tag is kept once across all process types. CreateFromTemplate only asks whether the
        // list is empty.
        if (std::find(run.created.begin(), run.created.end(), tag) == run.created.end())
            run.created.push_back(tag);
        OM::Object* object = OM_ask_object_of_tag(tag);
        if (!IsA(object, Velkor::PARAMClassId))
            continue;
        // The features an operation machines are reached in steps: the operation's parameter gives
        // the geometry data, and the data gives the feature tags. An object that lacks one of the
        // steps is created but marks no feature as served.
        const OM::tag_t dataTag = PARAM_ask_tag(static_cast<Velkor::PARAM*>(object), GeometryDataParameter);
        OM::Object* data = dataTag ? OM_ask_object_of_tag(dataTag) : nullptr;
        if (!IsA(data, Velkor::FBM_geom_dataClassId))
            continue;
        const auto* geometryData = static_cast<Velkor::FBM_geom_data*>(data);
        const int count = geometryData->AskNumFeatures();
        for (int j = 0; j < count; ++j)
            used.push_back(geometryData->AskFeature(j));
    }
    created.Free();
    for (OM::tag_t tag : used) {
        // A feature used by two operations is looked up twice, and the second time it is no longer
        // there. With A, B and C matched and the tags of B and B used, the first pass leaves A and
        // C and the second changes nothing.
        auto served = std::find_if(run.matched.begin(), run.matched.end(),
                                   [tag](OM::Object* feature) { return OM_ask_object_tag(feature) == tag; });
        if (served != run.matched.end())
            run.matched.erase(served);
    }
}

void CreateFeatureProcess::CopyReportToListing(const std::string& reportFile)
{
    CFI_file_s* file = nullptr;
    // The report is only an extra for the user, so a file that cannot be opened ends this without
    // a message and before the window is opened.
    if (CFI_open_file(reportFile.c_str(), ReportReadMode, ReportRecordLength, ReportFileKind, &file) != 0)
        return;
    CallListing(ListingOpenWindow, {});
    char* line = nullptr;
    // Any non-zero answer ends the loop, at the end of the file as after a failed read. The same
    // `line` is passed to each read and freed once at the end.
    while (CFI_read_line(file, &line) == 0)
        base_ListWin_AddLine(line);
    SM_free(line);
    static_cast<void>(CFI_close_file(file, 0));
    CallListing(ListingCloseWindow, {});
}

// Takes printf arguments that must match the format. Finished texts are passed through "%s" by the
// callers, so that a percent sign in a translation is not read as a format. An error while writing
// is noted and goes no further, so a lost line does not stop a search.
void CreateFeatureProcess::ListingPrintf(const char* format, ...)
{
    char line[FeatureReportLineSize];
    std::va_list arguments;
    va_start(arguments, format);
    STR_vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    try {
        CallListing(ListingWriteLine, {std::string(line)});
    } catch (Velkor::Error::Exception& error) {
        error.AddLocation(__FILE__, __LINE__);
        ERROR_note(__FILE__, __LINE__, "listing line dropped: %d", error.askCode());
        ERROR_lprintf("%s\n", error.what());
    }
}

void CreateFeatureProcess::StatusPrintf(const char* format, ...)
{
    char text[FeatureReportLineSize];
    std::va_list arguments;
    va_start(arguments, format);
    STR_vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    // As with the listing, a progress message that cannot be shown is noted and must not end the
    // run.
    try {
        mtStatusArea(text);
    } catch (Velkor::Error::Exception& error) {
        error.AddLocation(__FILE__, __LINE__);
        ERROR_note(__FILE__, __LINE__, "status line dropped: %d", error.askCode());
    }
}

void CreateFeatureProcess::NoteTreeCheck(bool anyChecked)
{
    Velkor::UIFW_command* command = ask_command();
    if (!command)
        return;
    command->SetModify(true);
    // Both navigation buttons follow the checks in the tree, which is the condition okay tests as
    // well. A user who clears the last check therefore sees them go insensitive at once.
    mtChangeNavButtonSensitivity(this, 0, anyChecked);
    mtChangeNavButtonSensitivity(this, 1, anyChecked);
}

// ---- templates and process types ------------------------------------------------

void CreateFeatureProcess::FillTemplateNames()
{
    const auto& table = Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates();
    std::vector<std::string> names;
    // The loaded parts are scanned only while the table is empty. Templates loaded later come in
    // one at a time through AddTemplate.
    if (table.empty()) {
        names = BuildTemplateTable();
    } else {
        for (const auto& entry : table)
            names.push_back(entry.first);
    }
    std::vector<const char*> texts;
    for (const std::string& name : names)
        texts.push_back(name.c_str());
    UI_PARAM_get_active_template_index(static_cast<int>(texts.size()), texts.data());
    SetFeatureChoiceTitles(m_templateName, names);
}

std::vector<std::string> CreateFeatureProcess::BuildTemplateTable()
{
    auto& table = Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates();
    for (const LoadedTemplate& loaded : LoadedTemplates())
        if (loaded.qualifies)
            table[loaded.name] = loaded.optType;
    std::vector<std::string> names;
    // The names are read back from the table and not from the scan, so the list has the table's
    // order and shows each name once, even if two parts share it.
    for (const auto& entry : table)
        names.push_back(entry.first);
    return names;
}

Velkor::Cam::OptType* CreateFeatureProcess::AddTemplate(const std::string& name)
{
    auto& table = Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates();
    auto found = table.find(name);
    if (found != table.end())
        return found->second;
    // Only the part of that name enters under it, and only when it could
    // serve: the template loaded last may be another part's, when the named
    // one was loaded earlier without qualifying for the table.
    Velkor::Cam::OptType* optType = nullptr;
    // An empty name skips the scan, since a part without a name is stored with an empty text and
    // would match it.
    for (const LoadedTemplate& loaded : name.empty() ? std::vector<LoadedTemplate>{} : LoadedTemplates())
        if (loaded.name == name && loaded.qualifies)
            optType = loaded.optType;
    if (!optType)
        return nullptr;
    table[name] = optType;
    std::vector<std::string> names;
    for (const auto& entry : table)
        names.push_back(entry.first);
    // The sorted list may move the current template to another place: it stays the current one.
    const std::string current = CurrentTemplateName();
    SetFeatureChoiceTitles(m_templateName, names);
    SelectFeatureChoice(m_templateName, current);
    return optType;
}

void CreateFeatureProcess::CollectProcessTypes(Velkor::Cam::OptType* optType, std::map<std::string, OM::tag_t>& table)
{
    if (!optType)
        return;
    // The entries are loaded from the part only when that kind is neither loaded nor already
    // present.
    if (!optType->IsKindLoaded(ProcessEntryKind) && !optType->AskEntriesPresent())
        optType->LoadKind(ProcessEntryKind);
    Velkor::Cam::TemplateManager* manager = Velkor::Cam::CAM_ask_template_manager();
    const int geometryClass = UI_PARAM_ask_nc_geometry_class();
    // A negative entry number ends the walk.
    for (int entry = optType->AskFirstEntry(ProcessEntryKind); entry >= 0;
         entry = optType->AskNextEntry(ProcessEntryKind, entry)) {
        const std::string name = optType->AskEntryName(ProcessEntryKind, entry);
        const OM::tag_t tag = manager->AskObject(optType->ask_part_name(), name.c_str(), geometryClass);
        if (!FeatureGeometryOf(tag) || FBM_geom_ask_skip(tag))
            continue;
        // The alternative types get the same tag as the entry itself. An entry "HOLE" with the
        // alternatives "SLOT" and "POCKET" makes three names for one object, and so three rows in
        // the tree. A name met twice keeps the later tag.
        table[name] = tag;
        for (const std::string& alternative : FeatureGeometryAlternatives(tag))
            table[alternative] = tag;
    }
}

bool CreateFeatureProcess::SelectTemplate(const std::string& name)
{
    // Without a navigator there is no selection, and the filter gets an empty list of types.
    const std::vector<std::string> selectedTypes = m_navigator ? CollectSelectedFeatureTypes() : std::vector<std::string>{};
    auto& table = Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates();
    // AddTemplate may refill the name list, but it puts the current choice back. The comparison
    // with the current name below is therefore valid after it.
    auto found = table.find(name);
    Velkor::Cam::OptType* optType = found != table.end() ? found->second : AddTemplate(name);
    // The tree shows the template "Name" shows. One that does not become the
    // current choice (no template of that name, or none of its types fits the
    // selected features) leaves the tree as the user left it, checks and all.
    const bool current = name == CurrentTemplateName();
    if (!optType) {
        // Nothing to show: "Name" shows no template either.
        if (Velkor::EASYTL_check_app* app = current ? ProcessTypesApp() : nullptr) {
            app->RemoveAllNodes();
            processTypeNodes->clear();
            app->Redraw();
        }
        return false;
    }
    std::map<std::string, OM::tag_t> processTypes;
    CollectProcessTypes(optType, processTypes);
    std::vector<ProcessTypeEntry> entries;
    // For an alternative type the row's name and the name of its geometry differ, so the filter
    // gets both along with the alternatives.
    for (const auto& [entryName, tag] : processTypes) {
        Velkor::FBM_geom* geometry = FeatureGeometryOf(tag);
        if (geometry)
            entries.push_back(ProcessTypeEntry{entryName, geometry->AskName(), FeatureGeometryAlternatives(tag)});
    }
    const std::vector<std::string> filter = FilterProcessTypes(entries, selectedTypes);
    if (filter.empty() && !current)
        return false;
    // The name has to be chosen first, because FillProcessTypeTree looks up its template by the
    // current name.
    SelectFeatureChoice(m_templateName, name);
    FillProcessTypeTree(filter);
    // From now on on_apply may remember the checks of this tree.
    set_m_templatesInitialized(true);
    // The current template is shown even when none of its types fits, and the answer is then false
    // although the tree was refilled.
    return !filter.empty();
}

void CreateFeatureProcess::FillProcessTypeTree(const std::vector<std::string>& filter)
{
    Velkor::EASYTL_check_app* app = ProcessTypesApp();
    if (!app)
        return;
    // The remembered list is dealt with before any row is made, as ProcessTypeChecked reads it for
    // each row below.
    ForgetUnfittingProcessTypes(*lastProcessTypes, filter);
    std::map<std::string, OM::tag_t> processTypes;
    const auto& table = Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates();
    auto found = table.find(CurrentTemplateName());
    if (found != table.end())
        CollectProcessTypes(found->second, processTypes);
    app->RemoveAllNodes();
    processTypeNodes->clear();
    // The host's rows count from 1: 0 is no row.
    int id = 1;
    // Every process type of the template gets a row, whether or not it fits the selected features;
    // the filter only has a say in which rows start checked. The number grows only when a row is
    // added, so rows and map entries stay paired.
    for (const auto& [name, tag] : processTypes) {
        if (!tag)
            continue;
        const std::string icon = ProcessTypeIcon(tag);
        app->AddNode(0, static_cast<Velkor::EASYTL_node_t>(id), name.c_str(), icon.c_str());
        (*processTypeNodes)[id] = tag;
        app->SetCheckState(static_cast<Velkor::EASYTL_node_t>(id), CheckUnchecked);
        if (ProcessTypeChecked(name, *lastProcessTypes, filter))
            app->SetCheckState(static_cast<Velkor::EASYTL_node_t>(id), CheckChecked);
        ++id;
    }
    app->Redraw();
}

std::string CreateFeatureProcess::ProcessTypeIcon(OM::tag_t tag)
{
    // The icon is sought in three places: the object's CAM_ICON attribute, the object's name in
    // lower case, and the host's default. The first two count only when a bitmap of that name is
    // available.
    if (char* attribute = ES_read_att_by_title(tag, 4, "CAM_ICON")) {
        const std::string icon = attribute;
        SM_free(attribute);
        if (!icon.empty() && MT_check_bitmap_availability(icon.c_str(), 16))
            return icon;
    }
    OM::Object* object = OM_ask_object_of_tag(tag);
    if (IsA(object, Velkor::PARAMClassId)) {
        std::string lower = static_cast<Velkor::PARAM*>(object)->AskName();
        // The cast to unsigned char is needed because std::tolower is undefined for negative
        // values, which a plain char can have for letters outside ASCII.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (MT_check_bitmap_availability(lower.c_str(), 16))
            return lower;
    }
    const char* fallback = UI_CAM_session_ask_default_icon(object);
    return fallback ? fallback : "";
}

void CreateFeatureProcess::CreateProcessTypeApp()
{
    Velkor::EASYTL_tree_list* list = m_processTypes ? m_processTypes->ask_tree_list() : nullptr;
    if (!list)
        return;
    Velkor::EASYTL_callback_record callbacks;
    callbacks.kind = 3;
    callbacks.check = &OnProcessTypeCheck;
    // `this` is passed as client data and comes back in OnProcessTypeCheck.
    set_m_processTypesApp(
        Velkor::EASYTL_check_appFactory::Create(list, "FBMCP", true, nullptr, callbacks, FeatureTreeOptions(false), this));
}

int CreateFeatureProcess::OnProcessTypeCheck(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int eventType,
                                             void* clientData)
{
    if (eventType != Velkor::EASYTL_event_checked && eventType != Velkor::EASYTL_event_unchecked)
        return 0;
    auto* checkApp = static_cast<Velkor::EASYTL_check_app*>(app);
    const int state = eventType == Velkor::EASYTL_event_checked ? CheckChecked : CheckUnchecked;
    // A check on one row carries over to the other selected rows; the clicked one already has its
    // state. The rows here have no parents or children, so nothing is passed up or down as it is
    // in OnRuleCheck.
    for (Velkor::EASYTL_node_t selected : checkApp->AskSelectedNodes())
        if (selected != node)
            checkApp->SetCheckState(selected, state);
    auto* dialog = static_cast<CreateFeatureProcess*>(clientData);
    // The checks are counted after the other rows have been changed, or the buttons would follow
    // an outdated state.
    dialog->NoteTreeCheck(!dialog->CollectCheckedProcessTypes().empty());
    return 0;
}

std::vector<std::string> CreateFeatureProcess::CollectCheckedProcessTypes() const
{
    return CollectCheckedTexts(ProcessTypesApp());
}

std::vector<OM::Object*> CreateFeatureProcess::CollectCheckedGeometries() const
{
    std::vector<OM::Object*> geometries;
    Velkor::EASYTL_check_app* app = ProcessTypesApp();
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node)) {
        if (!app->IsChecked(node))
            continue;
        auto found = processTypeNodes->find(static_cast<int>(node));
        OM::Object* object = found == processTypeNodes->end() ? nullptr : OM_ask_object_of_tag(found->second);
        // Rows of alternative types lead to the same object, which should be compared with a
        // feature just once. The list stays in tree order.
        if (object && std::find(geometries.begin(), geometries.end(), object) == geometries.end())
            geometries.push_back(object);
    }
    return geometries;
}

std::vector<OM::Object*> CreateFeatureProcess::CollectSelectedFeatures() const
{
    std::vector<OM::Object*> features;
    if (!m_navigator)
        return features;
    for (OM::Object* object : m_navigator->AskSelectedObjects())
        if (IsA(object, Velkor::NCFEATClassId))
            features.push_back(object);
    return features;
}

std::vector<std::string> CreateFeatureProcess::CollectSelectedFeatureTypes() const
{
    // One name is added per selected feature, so two features of one type give that name twice.
    std::vector<std::string> types;
    for (OM::Object* feature : CollectSelectedFeatures())
        types.push_back(static_cast<Velkor::NCFEAT*>(feature)->AskName());
    return types;
}

// ---- features found when none is selected ---------------------------------------

namespace {

constexpr int CreateRecognitionBuilderOperation = 25;
constexpr const char* RecognitionInterface = "CAM.FeatureRecognitionBuilder";
// The numbers mean something only together with the interface they are sent to: 2 and 5 also occur
// in BuilderOperation, for other settings.
enum RecognitionOperation {
    SetRecognitionTypeOperation = 2,
    SetBodiesOperation = 5,
    SetGeometrySearchTypeOperation = 9,
    SetFeatureNameAsTypeOperation = 15,
    SetAssignColourOperation = 17,
    SetMapFeaturesOperation = 21,
    RunRecognitionOperation = 22,
    SetTypesToIdentifyOperation = 27,
};
constexpr int PartGeometryKind = 3000;
constexpr int BodyEntityType = 70;

int CallRecognition(int operation, std::vector<Velkor::JAM::Argument> arguments)
{
    return Velkor::JAM::ClassInitializer::GetJournalledInterface(RecognitionInterface)->Call(operation, std::move(arguments));
}

std::vector<OM::tag_t> TakeHostTags(int count, OM::tag_t* tags)
{
    std::vector<OM::tag_t> taken;
    // The tags are copied so that the host's array can be freed at once. A null array or a count
    // of 0 gives an empty list.
    if (tags && count > 0)
        taken.assign(tags, tags + count);
    SM_free(tags);
    return taken;
}

std::vector<OM::tag_t> GeometryGroupBodies(Velkor::PARAM* group)
{
    int count = 0;
    OM::tag_t* bodies = nullptr;
    NCGEOM_ask_entities_of_geom_type(group, PartGeometryKind, BodyEntityType, &count, &bodies);
    return TakeHostTags(count, bodies);
}

// Depth first, an object before its children.
void CollectMillingGroups(Velkor::SETUP* setup, OM::Object* object, std::vector<Velkor::PARAM*>& groups)
{
    if (!object)
        return;
    if (IsA(object, Velkor::MILL_geomClassId))
        groups.push_back(static_cast<Velkor::PARAM*>(object));
    // The walk goes on below a milling group as well, so groups nested in one another are all
    // collected.
    for (OM::Object* child : SETUP_ask_view_children(setup, Velkor::SETUP_geometry_view, object))
        CollectMillingGroups(setup, child, groups);
}

// All machining features of the user's root part, not only those found now.
std::vector<OM::Object*> UserRootPartFeatures()
{
    int count = 0;
    OM::tag_t* tags = nullptr;
    UI_CAM_session_ask_features(CONTEXT_ask_user_root_part(), &count, &tags);
    std::vector<OM::Object*> features;
    // A tag that no longer leads to an object is dropped, which spares the callers a null check.
    for (OM::tag_t tag : TakeHostTags(count, tags))
        if (OM::Object* feature = OM_ask_object_of_tag(tag))
            features.push_back(feature);
    return features;
}

} // namespace

std::vector<OM::Object*> CreateFeatureProcess::CollectFeaturesToProcess()
{
    // Selected features take priority, and a search runs only when there are none. That includes a
    // dialog opened without a navigator.
    std::vector<OM::Object*> features = CollectSelectedFeatures();
    if (features.empty())
        features = CreationType() == TemplateBased ? IdentifyFeatures() : RecognizeFeatures();
    return features;
}

// Recognition takes its settings from the registry, while identification looks for the types of
// the checked process types. Both share FindFeatures, which looks after the builder.
std::vector<OM::Object*> CreateFeatureProcess::RecognizeFeatures() { return FindFeatures(true); }

std::vector<OM::Object*> CreateFeatureProcess::IdentifyFeatures() { return FindFeatures(false); }

std::vector<OM::Object*> CreateFeatureProcess::FindFeatures(bool recognize)
{
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    OM::tag_t builderTag = 0;
    const int refused = Velkor::JAM::ClassInitializer::GetJournalledInterface("CAM.CAMSetup")
                            ->Call(CreateRecognitionBuilderOperation,
                                   {setup ? OM_ask_object_tag(setup) : OM::tag_t{0}, 0, &builderTag});
    // A refused builder means that no features are found, not that the run ends in an error.
    if (refused != 0)
        return {};
    // Called on both ways out, after a finished search and after one that raised.
    auto destroy = [builderTag] {
        // Only the search's own builder; a refusal leaves nothing the user sees.
        static_cast<void>(Velkor::JAM::ClassInitializer::GetJournalledInterface("Builder")->Call(
            DestroyBuilderOperation, {builderTag}));
    };
    std::vector<OM::Object*> features;
    try {
        features = SearchBodies(builderTag, recognize);
    } catch (...) {
        destroy();
        throw;
    }
    destroy();
    return features;
}

// Sets up the recognition builder, gives it the bodies and runs it. The kind of search is set
// first, the bodies last, and each setting is written to the listing so that the report shows what
// the search ran with.
std::vector<OM::Object*> CreateFeatureProcess::SearchBodies(OM::tag_t builderTag, bool recognize)
{
    ListingPrintf("%s", nat110(recognize ? "Starting Feature Recognition..." : "Starting Feature Identification..."));
    CallRecognition(SetRecognitionTypeOperation, {builderTag, recognize ? 1 : 0});
    if (recognize) {
        UI_MFM_update_builder_from_registry(builderTag);
    } else {
        // The number of types precedes the types themselves, as with the rule names in
        // CreateByRules.
        const std::vector<std::string> types = CollectTypesToIdentify();
        std::vector<Velkor::JAM::Argument> arguments{builderTag, static_cast<int>(types.size())};
        for (const std::string& type : types)
            arguments.emplace_back(type);
        CallRecognition(SetTypesToIdentifyOperation, std::move(arguments));
    }
    const int nameAsType = CCD_ask_ftr_use_feature_name_as_type();
    CallRecognition(SetFeatureNameAsTypeOperation, {builderTag, nameAsType != 0});
    ListingPrintf(nat110("Feature Name as Type = %d"), nameAsType);
    CallRecognition(SetGeometrySearchTypeOperation, {builderTag, CCD_ask_ftr_search_bodies_type()});
    ListingPrintf("%s", nat110("Geometry Search Type = bodies"));
    const int assignColour = CCD_ask_ftr_assign_color_attribute();
    CallRecognition(SetAssignColourOperation, {builderTag, assignColour != 0});
    ListingPrintf(nat110("Assign Color Attribute = %d"), assignColour);
    const int mapFeatures = CCD_ask_ftr_map_features();
    CallRecognition(SetMapFeaturesOperation, {builderTag, mapFeatures != 0});
    ListingPrintf(nat110("Map Features = %d"), mapFeatures);

    std::vector<OM::tag_t> bodies;
    const bool located = m_geometryLocation && m_geometryLocation->ask_value() > 0;
    if (located) {
        OM::Object* root = SETUP_ask_geom_root(SETUP_ask_current_setup());
        // The name object must outlive the call that uses its text, so it is a variable and not a
        // temporary. A group that is not found leaves `bodies` empty and is handled below.
        const Velkor::TemporaryNameString name(FeatureChoiceText(m_geometryLocation).c_str());
        if (Velkor::PARAM* group = NCGROUP_find_by_name(root, name.GetText()))
            bodies = GeometryGroupBodies(group);
    } else {
        bodies = CollectPartBodies();
    }
    if (bodies.empty()) {
        ERROR_assertion_failed(__FILE__, __LINE__, "!vecBodies.empty()");
        // Identification over the whole part cannot go on without bodies and raises the input
        // error. Recognition, or a named location that holds no bodies, just gives no features.
        if (!recognize && !located)
            ERROR_raise(__FILE__, __LINE__, InputValidationError, "%s", "");
        return {};
    }
    std::vector<Velkor::JAM::Argument> arguments{builderTag, static_cast<int>(bodies.size())};
    for (OM::tag_t body : bodies)
        arguments.emplace_back(body);
    CallRecognition(SetBodiesOperation, std::move(arguments));
    const char* searching = nat110(recognize ? "Recognizing features..." : "Identifying features...");
    ListingPrintf("%s", searching);
    StatusPrintf("%s", searching);
    int found = 0;
    // `found` counts the new features and is used for the messages. The list returned at the end
    // is taken from the part, so the two numbers can differ.
    CallRecognition(RunRecognitionOperation, {builderTag, &found});
    if (auto* builder = dynamic_cast<Velkor::CamBuilder::FeatureRecognitionBuilder*>(OM_ask_object_of_tag(builderTag))) {
        int count = 0;
        OM::tag_t* created = nullptr;
        builder->AskNewFeatures(&count, &created);
        SM_free(created);
    }
    const char* foundText = nat110(recognize ? "%d new feature(s) recognized" : "%d new feature(s) identified");
    ListingPrintf(foundText, found);
    StatusPrintf(foundText, found);
    return UserRootPartFeatures();
}

std::vector<std::string> CreateFeatureProcess::CollectTypesToIdentify()
{
    // The template is read again to get from the text of a row to its object.
    std::map<std::string, OM::tag_t> mapProcessTypes;
    const auto& table = Velkor::CamUI::MfNavCreateFeatureProcess::GetOperationTemplates();
    auto found = table.find(CurrentTemplateName());
    if (found != table.end())
        CollectProcessTypes(found->second, mapProcessTypes);
    std::vector<std::string> types;
    for (const std::string& name : CollectCheckedProcessTypes()) {
        auto iterMap = mapProcessTypes.find(name);
        if (iterMap == mapProcessTypes.end()) {
            ERROR_assertion_failed(__FILE__, __LINE__, "iterMap != mapProcessTypes.end()");
            continue;
        }
        Velkor::FBM_geom* geometry = FeatureGeometryOf(iterMap->second);
        // A row for an alternative type is translated to the name of its geometry: if "SLOT" is an
        // alternative of "HOLE", checking "SLOT" asks for "HOLE". There is one entry for each
        // checked row, so checking both gives "HOLE" twice.
        types.push_back(geometry ? geometry->AskName() : "");
    }
    return types;
}

std::vector<OM::tag_t> CreateFeatureProcess::CollectPartBodies() const
{
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    std::vector<Velkor::PARAM*> groups;
    // With the location "Automatic" the search covers the bodies of all milling groups below the
    // geometry root.
    CollectMillingGroups(setup, SETUP_ask_geom_root(setup), groups);
    std::vector<OM::tag_t> bodies;
    for (Velkor::PARAM* group : groups) {
        const std::vector<OM::tag_t> groupBodies = GeometryGroupBodies(group);
        bodies.insert(bodies.end(), groupBodies.begin(), groupBodies.end());
    }
    return bodies;
}

// ---- knowledge library ----------------------------------------------------------

void CreateFeatureProcess::FillRuleTree()
{
    Velkor::EASYTL_tree_list* list = m_treeRules ? m_treeRules->ask_tree_list() : nullptr;
    if (!list)
        return;
    // Declared outside the try block so that the handler can release it.
    Velkor::Cam::IFeatureProcessFactory* loader = nullptr;
    try {
        loader = Velkor::Cam::CreateFeatureProcessFactory(nullptr);
        // Returning here leaves the library marked as not loaded, so a later switch to rule-based
        // creation tries again.
        if (!loader)
            return;
        const Velkor::Cam::KnowledgeNode* root = loader->AskRootNode();
        Velkor::EASYTL_callback_record callbacks;
        callbacks.kind = 3;
        callbacks.check = &OnRuleCheck;
        Velkor::EASYTL_check_app* app = Velkor::EASYTL_check_appFactory::Create(
            list, "FBMCP", false, nullptr, callbacks, FeatureTreeOptions(root && root->AskChildCount() > 0), this);
        set_m_rulesApp(app);
        if (app) {
            // The images are set before any row is added, so each row finds a picture for its
            // state.
            app->SetStateImages(5, RuleStateImages);
            if (root)
                AddRuleNode(root, nullptr);
            app->Redraw();
        }
        // Set at the very end, so a load that raised halfway does not count. on_apply then leaves
        // the stored rules as they are.
        set_m_ruleLibraryInitialized(true);
    } catch (Velkor::Error::Exception& error) {
        if (loader)
            loader->Release();
        // A missing library or a wrong version is something the user can put right, so it gets a
        // message and the dialog stays usable with an empty rule tree. Other errors go on to the
        // caller, after the loader has been released.
        if (error.askCode() != KnowledgeLibraryMissing && error.askCode() != KnowledgeLibraryVersion)
            throw;
        error.AddLocation(__FILE__, __LINE__);
        ERROR_note(__FILE__, __LINE__, "%s", error.what());
        const char* line =
            "Knowledge library can not be found, or version is not ok.\nUse QLT to build a new knowledge library.";
        mtErrorDialog("Error loading knowledge library", &line, 1, 1, nullptr);
        return;
    }
    // The nodes come from the loader, so it is released only after AddRuleNode has read all of
    // them.
    loader->Release();
}

void CreateFeatureProcess::AddRuleNode(const Velkor::Cam::KnowledgeNode* node, const Velkor::Cam::KnowledgeNode* parent)
{
    Velkor::EASYTL_check_app* app = RulesApp();
    if (!app || !node)
        return;
    const auto id = static_cast<Velkor::EASYTL_node_t>(node->AskId());
    // A row is added before its children, because they name it as their parent by its number. The
    // root has no parent and goes under 0, the top level.
    app->AddNode(parent ? static_cast<Velkor::EASYTL_node_t>(parent->AskId()) : 0, id, node->AskName(),
                 "fbm_knowledge_lib");
    app->SetCheckState(id, CheckUnchecked);
    for (int i = 0; i < node->AskChildCount(); ++i)
        AddRuleNode(node->AskChild(i), node);
}

int CreateFeatureProcess::OnRuleCheck(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int eventType,
                                      void* clientData)
{
    if (eventType != Velkor::EASYTL_event_checked && eventType != Velkor::EASYTL_event_unchecked)
        return 0;
    auto* checkApp = static_cast<Velkor::EASYTL_check_app*>(app);
    const int state = eventType == Velkor::EASYTL_event_checked ? CheckChecked : CheckUnchecked;
    // A row without children has nothing below it to change.
    if (!checkApp->AskChildren(node).empty())
        SetSubtreeState(checkApp, node, state);
    // With a parent over A and B, checking A alone gives the parent the state 3, partly checked.
    // Checking B too turns it into 2, checked.
    PropagateStateUp(checkApp, node, state);
    auto* dialog = static_cast<CreateFeatureProcess*>(clientData);
    // The buttons are set last, when the states above and below the row are final.
    dialog->NoteTreeCheck(!dialog->CollectCheckedRules().empty());
    return 0;
}

std::vector<std::string> CreateFeatureProcess::CollectCheckedRules() const { return CollectCheckedTexts(RulesApp()); }

// ---- registry state -------------------------------------------------------------

void CreateFeatureProcess::SaveDialogState()
{
    // The rows are stored by their texts and not by their numbers, and RestoreDialogState finds
    // them again by text.
    StoreNameList(CreateFeatureProcessRegistryKey, "Libraries", CollectCheckedRules());
    std::vector<std::string> expanded;
    Velkor::EASYTL_check_app* app = RulesApp();
    // The second list holds the rows that are open, found by testing one bit of each row's state.
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node))
        if (app->AskItemState(node) & Velkor::EASYTL_expanded_bit)
            expanded.push_back(app->AskText(node));
    StoreNameList(CreateFeatureProcessRegistryKey, "ExpandedNodes", expanded);
}

void CreateFeatureProcess::RestoreDialogState()
{
    Velkor::EASYTL_check_app* app = RulesApp();
    // The top row serves as the starting point and is itself skipped in both loops below. Its
    // check still comes out right, because OnRuleCheck passes the state of its children up to it.
    const Velkor::EASYTL_node_t top = app ? app->AskFirstNode() : 0;
    // A list that was never stored is treated as an empty one and changes nothing.
    const std::vector<std::string> libraries =
        ReadNameList(CreateFeatureProcessRegistryKey, "Libraries").value_or(std::vector<std::string>{});
    if (!libraries.empty() && top) {
        for (Velkor::EASYTL_node_t node = app->AskNextNode(top); node; node = app->AskNextNode(node)) {
            if (!HoldsFeatureName(libraries, app->AskText(node)))
                continue;
            // The check state sits in its own bits of the item state, so 2 is shifted by 12 to
            // 8192, and the mask keeps the other bits, such as the expanded one, untouched.
            app->SetItemState(node, Velkor::EASYTL_check_state_mask, static_cast<unsigned>(CheckChecked) << 12);
            // The handler is called as if the user had clicked, so that the rows below and above
            // follow. It also marks the command as modified and updates the buttons.
            OnRuleCheck(app, node, Velkor::EASYTL_event_checked, this);
        }
    }
    const std::vector<std::string> expanded =
        ReadNameList(CreateFeatureProcessRegistryKey, "ExpandedNodes").value_or(std::vector<std::string>{});
    if (!expanded.empty() && top) {
        for (Velkor::EASYTL_node_t node = app->AskNextNode(top); node; node = app->AskNextNode(node)) {
            // Each row is closed first and opened again only if its text was stored, so rows that
            // are open by default end up as the user left them. With nothing stored this loop does
            // not run and the tree keeps its own layout.
            app->SetItemState(node, Velkor::EASYTL_expanded_bit, 0);
            if (HoldsFeatureName(expanded, app->AskText(node)))
                app->SetItemState(node, Velkor::EASYTL_expanded_bit, Velkor::EASYTL_expanded_bit);
        }
    }
}

} // namespace Velkor::CamUI
