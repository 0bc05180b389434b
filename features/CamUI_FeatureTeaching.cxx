/*
 * Lets the user teach recognition rules from example faces, using one tree of feature types and
 * one of rule libraries. implement_init creates the builder, whose engine supplies both trees;
 * dialog_post_constructor fills them and records each object under its row id. Tree callbacks turn
 * a row id back into an object and make it the selection, on which the buttons handled by update()
 * act. Changes to types and rules are made by name through journalled calls, and the trees follow
 * once a call has succeeded.
 */
#include "features/CamUI_FeatureTeaching.hxx"

#include <cctype>
#include <cstdio>
#include <map>
#include <vector>

#include "artisan/TeachingBuilders.hxx"
#include "blocks/FaceSelect.hxx"
#include "featscan/EditTree.hxx"
#include "featscan/MachiningKnowledge.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/CamSession.hxx"
#include "machina/Geometry.hxx"
#include "machina/Setup.hxx"
#include "navis/Navigation.hxx"
#include "register/Undo.hxx"
#include "toolbelt/Messages.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::TmaJqFbmEngine;
using Velkor::TmaJqFeatureType;
using Velkor::TmaJqRule;
using Velkor::TmaJqRuleLibrary;

constexpr const char* FeatureTeachingInterface = "CAM.FeatureTeaching";
// An operation number has a meaning only together with its interface. Create is called on
// "CAM.CAMSetup" and destroy on BuilderInterface; the others belong to FeatureTeachingInterface.
constexpr int CreateTeachingBuilderOperation = 26;
constexpr int DestroyTeachingBuilderOperation = 2;
constexpr int SetMatchOptionsOperation = 1;
constexpr int SetTaughtRuleOperation = 4;
constexpr int SetExampleFacesOperation = 6;
constexpr int AddFeatureTypeOperation = 7;
constexpr int RemoveFeatureTypeOperation = 8;
constexpr int RenameFeatureTypeOperation = 9;
constexpr int AddRuleOperation = 10;
constexpr int RemoveRuleOperation = 11;
constexpr int RenameRuleOperation = 12;
constexpr int TeachOperation = 13;
// The clash codes serve twice: as the result of a refused rename and as the code whose message
// ReportTeachingError shows.
constexpr int FeatureTypeNameClash = 3779903;
constexpr int RuleNameClash = 3779906;
constexpr int SelectedNode = 0;
// Characters of the status message without the terminating zero, which Teach adds to the buffer
// size.
constexpr std::size_t FoundMessageSize = 134;

// Match option bits, and the toggle each is shown by.
constexpr int PmiConditionsBit = 1;
constexpr int GeometryAttributesBit = 2;
constexpr int GeometryNamesBit = 4;
constexpr int FaceColorsBit = 8;

// Tree node id -> library or rule, and -> feature type, shared by every
// instance; each is cleared when its tree is filled again.
ProcessWide<std::map<int, void*>> teachingRuleNodes({});
// Both maps hold plain pointers that they do not own. Once an object is removed from the engine
// its entry must go too, which the removal methods achieve by filling the tree again.
ProcessWide<std::map<int, void*>> teachingFeatureTypeNodes({});

// The text is fetched on the first call and then kept, so the pointer from c_str() stays valid for
// the dialogs that receive it.
const std::string& TeachFeaturesTitle()
{
    static const std::string text = nat110("Teach Features");
    return text;
}

const std::string& TeachFeaturesReadOnlyText()
{
    static const std::string text =
        nat110("The Machining Knowledge Source is read-only, you will not be able to save it");
    return text;
}

const std::string& TeachFeaturesLockedText()
{
    static const std::string text = nat110("The Machining Knowledge Source is locked, you will not be able to save it");
    return text;
}

// Reports a broken assumption only when checking is switched on. Otherwise it passes silently, so
// a caller that could not go on with a null pointer still has to test for it.
void CheckTeachingAssertion(bool holds, const char* path, int line, const char* expression)
{
    if (!holds && MACH__checking_level > 0)
        ERROR_assertion_failed(path, line, expression);
}

// Replaces each byte that is not an ASCII letter or digit by an underscore, keeping the length.
// With upper set, "Step hole-2" becomes "STEP_HOLE_2". A character of two bytes in UTF-8 becomes
// two underscores, and an empty name stays empty.
std::string NormalisedName(const std::string& name, bool upper)
{
    std::string normalised = name;
    for (char& c : normalised) {
        // The character functions are undefined for negative values, which a plain char above 0x7F
        // can have. Bytes from 0x80 up are also kept away from isalnum, whose answer for them
        // depends on the locale.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 || !std::isalnum(byte))
            c = '_';
        else if (upper)
            c = static_cast<char>(std::toupper(byte));
    }
    return normalised;
}

// Sets found apart from the result, so that a row missing from the map can be told from a row
// mapped to null.
void* MappedObject(const std::map<int, void*>& nodes, Velkor::EASYTL_node_t node, bool* found)
{
    auto entry = nodes.find(static_cast<int>(node));
    *found = entry != nodes.end();
    return *found ? entry->second : nullptr;
}

FeatureTeaching* TeachingDialog(void* dialog) { return static_cast<FeatureTeaching*>(dialog); }

} // namespace

// Feature type names are put in upper case, while rule names keep theirs: "Slot a" becomes
// "SLOT_A" as a type and "Slot_a" as a rule.
std::string NormalisedFeatureTypeName(const std::string& name) { return NormalisedName(name, true); }

std::string NormalisedRuleName(const std::string& name) { return NormalisedName(name, false); }

// Creates the builder through the journal and hangs it on the dialog. The engine is reached
// through this builder, so the trees cannot be filled before this has run.
void FeatureTeaching::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    const Velkor::OM::tag_t setupTag = setup ? OM_ask_object_tag(setup) : Velkor::OM::tag_t{0};
    CheckTeachingAssertion(setupTag != 0, __FILE__, __LINE__, "setup_tag != NULL_TAG");
    Velkor::OM::tag_t builderTag = 0;
    // The call returns an error code; the new builder's tag comes back through the pointer given
    // as its last argument.
    const int failed =
        Journalled("CAM.CAMSetup")->Call(CreateTeachingBuilderOperation, {setupTag, Velkor::OM::tag_t{0}, &builderTag});
    if (failed != 0)
        ERROR_raise(__FILE__, __LINE__, failed, "Create FeatureTeaching failed");
    auto* builder = dynamic_cast<Velkor::JAX_BUILDER*>(OM_ask_object_of_tag(builderTag));
    SetBuilder(builder);
    create_tree(builder, ask_framework() != nullptr);
    // Starts with nothing selected. Saving stays off until dialog_post_constructor has looked at
    // the knowledge source.
    m_selectedRule = nullptr;
    m_selectedLibrary = nullptr;
    m_selectedFeatureType = nullptr;
    m_modified = false;
    m_saveable = false;
}

void FeatureTeaching::implement_destroy()
{
    DSS_REFRSH_refresh_display();
    Velkor::JAX_BUILDER* builder = GetBuilder();
    CheckTeachingAssertion(builder != nullptr, __FILE__, __LINE__, "builder != NULL");
    // The tag is taken while the dialog still has its builder, because it is needed for the
    // journalled call after the link is cut.
    const Velkor::OM::tag_t builderTag = builder ? OM_ask_object_tag(builder) : Velkor::OM::tag_t{0};
    CheckTeachingAssertion(builderTag != 0, __FILE__, __LINE__, "builder_tag != NULL_TAG");
    // The builder goes through the journal, not with the dialog.
    SetBuilder(nullptr);
    // The dialog is gone: a builder the host keeps changes nothing the user sees.
    if (builderTag != 0)
        static_cast<void>(Journalled(BuilderInterface)->Call(DestroyTeachingBuilderOperation, {builderTag}));
}

// Gives null when there is no builder or when it is of another class, so users of the engine test
// for it before they fill a tree or change anything.
Velkor::TmaJqFbmEngine* FeatureTeaching::GetFbmEngine() const
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::FeatureTeachingBuilder*>(GetBuilder());
    return builder ? builder->GetFbmEngine() : nullptr;
}

Velkor::EASYTL_edit_app* FeatureTeaching::FeatureTypeApp() const
{
    return dynamic_cast<Velkor::EASYTL_edit_app*>(m_featureTypeTreeApp);
}

Velkor::EASYTL_edit_app* FeatureTeaching::RuleApp() const { return dynamic_cast<Velkor::EASYTL_edit_app*>(m_ruleTreeApp); }

// The setters below call this before they write their member, so the object is logged with its old
// value. A setter that wrote first would log the new one.
void FeatureTeaching::LogForUndo()
{
    if (!(GetOmFlags() & 0x4))
        OM__log(this);
}

void FeatureTeaching::SetFeatureTypeTreeApp(Velkor::EASYTL_app* app)
{
    LogForUndo();
    m_featureTypeTreeApp = app;
}

void FeatureTeaching::SetRuleTreeApp(Velkor::EASYTL_app* app)
{
    LogForUndo();
    m_ruleTreeApp = app;
}

// Changes the member and leaves the tree alone. Removal relies on this: SetSelectedFeatureType
// asks the old object for its id in order to deselect its row, and after a removal that object
// must not be touched.
void FeatureTeaching::SetSelectedFeatureTypeImpl(void* featureType)
{
    LogForUndo();
    m_selectedFeatureType = featureType;
}

void FeatureTeaching::SetSelectedLibraryImpl(void* library)
{
    LogForUndo();
    m_selectedLibrary = library;
}

void FeatureTeaching::SetSelectedRuleImpl(void* rule)
{
    LogForUndo();
    m_selectedRule = rule;
}

// Expects exactly one bit. A combination such as 3, or an unknown bit, gives null.
Velkor::UICOMP_toggle* FeatureTeaching::GetMatchOptionToggle(int bit) const
{
    switch (bit) {
    case PmiConditionsBit:
        return m_ruleMatchOptionsPMICondsToggle;
    case GeometryAttributesBit:
        return m_ruleMatchOptionsGeomAttrsToggle;
    case GeometryNamesBit:
        return m_ruleMatchOptionsGeomNamesToggle;
    case FaceColorsBit:
        return m_ruleMatchOptionsFaceColorsToggle;
    default:
        return nullptr;
    }
}

// Builds the bit mask from the toggles: PMI and face colours switched on give 1 | 8 = 9. A toggle
// that does not exist counts as off.
int FeatureTeaching::GetRuleMatchOptions() const
{
    int options = 0;
    if (m_ruleMatchOptionsPMICondsToggle && m_ruleMatchOptionsPMICondsToggle->ask_value())
        options |= PmiConditionsBit;
    if (m_ruleMatchOptionsGeomAttrsToggle && m_ruleMatchOptionsGeomAttrsToggle->ask_value())
        options |= GeometryAttributesBit;
    if (m_ruleMatchOptionsGeomNamesToggle && m_ruleMatchOptionsGeomNamesToggle->ask_value())
        options |= GeometryNamesBit;
    if (m_ruleMatchOptionsFaceColorsToggle && m_ruleMatchOptionsFaceColorsToggle->ask_value())
        options |= FaceColorsBit;
    return options;
}

// The reverse of GetRuleMatchOptions: 9 switches on PMI and face colours and switches off the
// other two, and 0 clears all four. Just the toggles change; the options reach the builder when
// Teach runs.
void FeatureTeaching::SetRuleMatchOptions(int options)
{
    if (m_ruleMatchOptionsPMICondsToggle)
        m_ruleMatchOptionsPMICondsToggle->set_value((options & PmiConditionsBit) != 0);
    if (m_ruleMatchOptionsGeomAttrsToggle)
        m_ruleMatchOptionsGeomAttrsToggle->set_value((options & GeometryAttributesBit) != 0);
    if (m_ruleMatchOptionsGeomNamesToggle)
        m_ruleMatchOptionsGeomNamesToggle->set_value((options & GeometryNamesBit) != 0);
    if (m_ruleMatchOptionsFaceColorsToggle)
        m_ruleMatchOptionsFaceColorsToggle->set_value((options & FaceColorsBit) != 0);
}

void FeatureTeaching::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title(TeachFeaturesTitle().c_str());
    // If one of the five groups is missing, the dialog gets its title and nothing of the layout
    // below.
    if (!m_featureTypeGroup || !m_ruleGroup || !m_ruleMatchOptionsGroup || !m_featureFacesGroup || !m_createRuleGroup)
        return;
    m_featureTypeGroup->set_label("Feature Type");
    m_featureTypeLabel->set_label("Select Feature Type");
    m_addNewFeatureTypeButton->set_label("Add New Feature Type");
    m_addNewFeatureTypeButton->set_icon("current_feature");
    m_ruleGroup->set_label("Recognition Rule");
    m_ruleLabel->set_label("Select Rule");
    m_addNewRuleButton->set_label("Add New Rule");
    m_addNewRuleButton->set_icon("rule");
    m_ruleMatchOptionsGroup->set_label("Recognition Rule Options");
    m_ruleMatchOptionsLabel->set_label("Add Matching Conditions From:");
    m_ruleMatchOptionsPMICondsToggle->set_label("PMI Annotations");
    m_ruleMatchOptionsGeomAttrsToggle->set_label("Edge/Face Attributes");
    m_ruleMatchOptionsGeomNamesToggle->set_label("Edge/Face Names");
    m_ruleMatchOptionsFaceColorsToggle->set_label("Face Colors");
    m_featureFacesGroup->set_label("Feature Faces");
    m_createRuleGroup->set_label("Create Recognition Rule");
    m_teachButton->set_label("Teach Recognition Rule");
    m_teachButton->set_icon("teach");

    // The number passed to set_members is the length of the array before it, so a block added to
    // an array needs the number raised as well.
    Velkor::UICOMP* featureTypeMembers[] = {m_featureTypeLabel, m_featureTypeTree, m_addNewFeatureTypeButton};
    m_featureTypeGroup->set_members(3, featureTypeMembers);
    // The match options group sits inside the rule group, although it is a group with members of
    // its own.
    Velkor::UICOMP* ruleMembers[] = {m_ruleLabel, m_ruleTree, m_addNewRuleButton, m_ruleMatchOptionsGroup};
    m_ruleGroup->set_members(4, ruleMembers);
    Velkor::UICOMP* faceMembers[] = {m_faceSelector};
    m_featureFacesGroup->set_members(1, faceMembers);
    Velkor::UICOMP* optionMembers[] = {m_ruleMatchOptionsLabel, m_ruleMatchOptionsPMICondsToggle,
                                       m_ruleMatchOptionsGeomNamesToggle, m_ruleMatchOptionsGeomAttrsToggle,
                                       m_ruleMatchOptionsFaceColorsToggle};
    m_ruleMatchOptionsGroup->set_members(5, optionMembers);
    Velkor::UICOMP* createMembers[] = {m_teachButton};
    m_createRuleGroup->set_members(1, createMembers);

    Velkor::UI::FW::SetIntegerProperty(m_faceSelector, "EntityType", 16);
    Velkor::UI::FW::SetIntegerProperty(m_faceSelector, "FaceMethodMask", 3711);
    m_faceSelector->set_scope(3);
    // A rule is taught from several example faces.
    m_faceSelector->set_many(true);
    Velkor::UI::FW::SetLogicalProperty(m_teachButton, "Sensitivity", true);
    m_teachButton->ask_dialog_layout().set_top_attachment(nullptr);
    m_teachButton->ask_dialog_layout().set_left_attachment(nullptr);
    m_teachButton->ask_dialog_layout().set_right_attachment(nullptr);
    Velkor::UI::FW::SetLogicalProperty(m_ruleMatchOptionsGroup, "Expanded", false);
}

void FeatureTeaching::set_data_from_customer_default()
{
    UICOMP::set_data_from_customer_default();
    // Collapsed once more after the base class has run, so the group starts closed whatever that
    // call set.
    if (m_ruleMatchOptionsGroup)
        Velkor::UI::FW::SetLogicalProperty(m_ruleMatchOptionsGroup, "Expanded", false);
}

// Looks at the knowledge source, creates the two tree apps and then fills them. The apps have to
// come first, since SetFeatureTypes and SetRules return without adding a row when their app is
// missing.
void FeatureTeaching::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CAM_session_s* session = CAM_session_ask_current();
    CheckTeachingAssertion(session != nullptr, __FILE__, __LINE__, "session != NULL");
    MKS_source_s* source = CAM_session_ask_knowledge_source(session);
    // Saving is allowed unless a warning is shown. A source that is read-only is reported as such
    // even if it is not writable either. The warning does not stop the user from teaching; it
    // makes okay() answer false.
    set_m_saveable(true);
    const std::string* warning = nullptr;
    if (MKS_source_is_read_only(source))
        warning = &TeachFeaturesReadOnlyText();
    else if (!MKS_source_is_writable(source))
        warning = &TeachFeaturesLockedText();
    if (warning) {
        const char* line = warning->c_str();
        mtWarningDialog(TeachFeaturesTitle().c_str(), &line, 1, 0, nullptr);
        set_m_saveable(false);
    }

    Velkor::EASYTL_tree_list* featureTypeList = m_featureTypeTree ? m_featureTypeTree->ask_tree_list() : nullptr;
    CheckTeachingAssertion(featureTypeList != nullptr, __FILE__, __LINE__, "featureTypeTreeList != NULL");
    Velkor::EASYTL_edit_options featureTypeOptions;
    featureTypeOptions.mask = 7;
    featureTypeOptions.tree = {267, 0, true, 1};
    // The three callbacks are static, so they get the dialog through the this pointer handed to
    // Create and cast it back in TeachingDialog.
    featureTypeOptions.node = &FeatureTeaching::FeatureTypeTreeOnCheck;
    featureTypeOptions.canEdit = &FeatureTeaching::FeatureTypeTreeCanEditInPlaceCb;
    featureTypeOptions.edited = &FeatureTeaching::FeatureTypeTreeEditInPlaceCb;
    // Kept in a local variable so that the characters behind editPrompt are still there when
    // Create reads them; a pointer into a temporary would dangle.
    const std::string featureTypePrompt = nat110("Input New Feature Type Name");
    featureTypeOptions.editPrompt = featureTypePrompt.c_str();
    Velkor::EASYTL_app* featureTypeApp =
        Velkor::EASYTL_edit_appFactory::Create(featureTypeList, "FeatureTypes", false, nullptr, featureTypeOptions, this);
    CheckTeachingAssertion(featureTypeApp != nullptr, __FILE__, __LINE__, "tlFeatureTypeApp != NULL");
    SetFeatureTypeTreeApp(featureTypeApp);

    Velkor::EASYTL_tree_list* ruleList = m_ruleTree ? m_ruleTree->ask_tree_list() : nullptr;
    CheckTeachingAssertion(ruleList != nullptr, __FILE__, __LINE__, "ruleTreeList != NULL");
    Velkor::EASYTL_edit_options ruleOptions;
    ruleOptions.mask = 7;
    ruleOptions.tree = {267, 257, true, 1};
    ruleOptions.node = &FeatureTeaching::RuleTreeOnCheck;
    ruleOptions.canEdit = &FeatureTeaching::RuleTreeCanEditInPlaceCb;
    ruleOptions.edited = &FeatureTeaching::RuleTreeEditInPlaceCb;
    const std::string rulePrompt = nat110("Input New Rule Name");
    ruleOptions.editPrompt = rulePrompt.c_str();
    Velkor::EASYTL_app* ruleApp = Velkor::EASYTL_edit_appFactory::Create(ruleList, "Rule", false, nullptr, ruleOptions, this);
    CheckTeachingAssertion(ruleApp != nullptr, __FILE__, __LINE__, "tlRuleApp != NULL");
    if (ruleApp) {
        // This becomes column 1, the one RuleTreeFill, AddNewRule and ShowFeatureTypeOfRules write
        // the type's name into. Column 0 holds the rule's name and is the one that can be edited.
        ruleApp->AddColumn("Feature Type", 250);
        ruleApp->SetColumnWidth(0, 200);
    }
    SetRuleTreeApp(ruleApp);

    SetFeatureTypes();
    SetRules();
    // Nothing is selected yet, so this greys out the buttons that need a selection.
    UpdateSensitivity();
    UICOMP::dialog_post_constructor(shown);
}

// The map is cleared before the early return, so it keeps no old pointers even when there is no
// tree to fill.
void FeatureTeaching::SetFeatureTypes()
{
    teachingFeatureTypeNodes->clear();
    Velkor::EASYTL_edit_app* app = FeatureTypeApp();
    TmaJqFbmEngine* engine = GetFbmEngine();
    if (!app || !engine)
        return;
    app->Clear();
    if (TmaJqFeatureType* root = engine->AskRootFeatureType())
        FeatureTypeTreeFill(0, root);
    app->Redraw();
}

// Adds a type and then its subtypes, so a parent row exists before its children. The engine's own
// ids serve as node ids, which lets other methods find a type's row without searching the map.
void FeatureTeaching::FeatureTypeTreeFill(int parent, void* featureType)
{
    Velkor::EASYTL_edit_app* app = FeatureTypeApp();
    auto* type = static_cast<TmaJqFeatureType*>(featureType);
    if (!app || !type)
        return;
    const int id = type->AskId();
    (*teachingFeatureTypeNodes)[id] = type;
    app->AddNode(static_cast<Velkor::EASYTL_node_t>(parent), static_cast<Velkor::EASYTL_node_t>(id),
                 type->AskName().c_str(), "fbm_recognition_rule");
    for (TmaJqFeatureType* subType : type->AskSubTypes())
        FeatureTypeTreeFill(id, subType);
    app->SetNodeSetting(static_cast<Velkor::EASYTL_node_t>(id), 0);
}

// Used for the first fill and again after a removal. Like SetFeatureTypes, it empties the map
// before it can return early.
void FeatureTeaching::SetRules()
{
    teachingRuleNodes->clear();
    Velkor::EASYTL_edit_app* app = RuleApp();
    TmaJqFbmEngine* engine = GetFbmEngine();
    if (!app || !engine)
        return;
    app->Clear();
    for (TmaJqRuleLibrary* library : engine->AskLibraries())
        RuleTreeFill(0, library);
    app->Redraw();
}

// Adds a library, then its sub-libraries, then its rules. Libraries and rules share one map and
// one range of node ids, so RuleTreeOnCheck has to ask the engine which of the two a row stands
// for.
void FeatureTeaching::RuleTreeFill(int parent, void* libraryObject)
{
    Velkor::EASYTL_edit_app* app = RuleApp();
    TmaJqFbmEngine* engine = GetFbmEngine();
    auto* library = static_cast<TmaJqRuleLibrary*>(libraryObject);
    if (!app || !engine || !library)
        return;
    const auto libraryNode = static_cast<Velkor::EASYTL_node_t>(library->AskId());
    (*teachingRuleNodes)[library->AskId()] = library;
    app->AddNode(static_cast<Velkor::EASYTL_node_t>(parent), libraryNode, library->AskName().c_str(),
                 "fbm_recognition_lib");
    for (TmaJqRuleLibrary* subLibrary : library->AskSubLibraries())
        RuleTreeFill(library->AskId(), subLibrary);
    // A rule enters the map before the test that may hide it. The map can therefore hold ids
    // without a row, which is why ShowFeatureTypeOfRules asks HasNode.
    for (TmaJqRule* rule : library->AskRules()) {
        (*teachingRuleNodes)[rule->AskId()] = rule;
        // Besides being teachable, a shown rule needs a feature type, because its name is read for
        // the second column.
        if (!engine->IsTeachableRule(rule) || !rule->AskFeatureType())
            continue;
        const auto ruleNode = static_cast<Velkor::EASYTL_node_t>(rule->AskId());
        app->AddNode(libraryNode, ruleNode, rule->AskName().c_str(), "fbm_recognition_rule");
        app->SetColumnText(ruleNode, 1, rule->AskFeatureType()->AskName().c_str());
        app->SetNodeSetting(ruleNode, 0);
    }
    app->SetNodeSetting(libraryNode, 0);
}

// Moves the highlight from the old type's row to the new one. The old object is asked for its id,
// so it must still exist; null just clears the selection.
void FeatureTeaching::SetSelectedFeatureType(void* featureType)
{
    Velkor::EASYTL_edit_app* app = FeatureTypeApp();
    if (app && m_selectedFeatureType)
        app->RemoveFromSelection(
            static_cast<Velkor::EASYTL_node_t>(static_cast<TmaJqFeatureType*>(m_selectedFeatureType)->AskId()));
    SetSelectedFeatureTypeImpl(featureType);
    if (app && featureType) {
        const auto node = static_cast<Velkor::EASYTL_node_t>(static_cast<TmaJqFeatureType*>(featureType)->AskId());
        app->AddToSelection(node);
        app->ScrollIntoView(node);
    }
}

// A library and a rule are not selected at the same time, so choosing one clears the other through
// its own setter.
void FeatureTeaching::SetSelectedLibrary(void* library)
{
    Velkor::EASYTL_edit_app* app = RuleApp();
    if (app && m_selectedLibrary)
        app->RemoveFromSelection(
            static_cast<Velkor::EASYTL_node_t>(static_cast<TmaJqRuleLibrary*>(m_selectedLibrary)->AskId()));
    SetSelectedLibraryImpl(library);
    // This return ends the mutual call: SetSelectedRule(rule) calls SetSelectedLibrary(nullptr),
    // which stops here and does not go on to clear the rule just chosen.
    if (!library)
        return;
    if (app) {
        const auto node = static_cast<Velkor::EASYTL_node_t>(static_cast<TmaJqRuleLibrary*>(library)->AskId());
        app->AddToSelection(node);
        app->ScrollIntoView(node);
    }
    SetSelectedRule(nullptr);
    SetRuleMatchOptions(0);
}

// Choosing a rule also drops the library, selects the rule's feature type and shows its match
// options. With null it clears the highlight and returns, leaving library, type and toggles as
// they are.
void FeatureTeaching::SetSelectedRule(void* ruleObject)
{
    Velkor::EASYTL_edit_app* app = RuleApp();
    if (app && m_selectedRule)
        app->RemoveFromSelection(static_cast<Velkor::EASYTL_node_t>(static_cast<TmaJqRule*>(m_selectedRule)->AskId()));
    SetSelectedRuleImpl(ruleObject);
    auto* rule = static_cast<TmaJqRule*>(ruleObject);
    if (!rule)
        return;
    if (app) {
        const auto node = static_cast<Velkor::EASYTL_node_t>(rule->AskId());
        app->AddToSelection(node);
        app->ScrollIntoView(node);
    }
    SetSelectedLibrary(nullptr);
    SetSelectedFeatureType(rule->AskFeatureType());
    TmaJqFbmEngine* engine = GetFbmEngine();
    auto* builder = dynamic_cast<Velkor::CamBuilder::FeatureTeachingBuilder*>(GetBuilder());
    if (engine && builder && engine->IsTeachableRule(rule)) {
        // The builder is given the rule first, so that the options read from it next belong to
        // this rule and not to the one before.
        builder->SetRule(rule->AskFullName().c_str());
        SetRuleMatchOptions(builder->GetMatchOptions());
    }
}

// Works out from the current selection which controls can be used. It has to run after each change
// of selection; the setters do not call it themselves.
void FeatureTeaching::UpdateSensitivity()
{
    TmaJqFbmEngine* engine = GetFbmEngine();
    auto* type = static_cast<TmaJqFeatureType*>(m_selectedFeatureType);
    const bool teachable = engine && engine->IsTeachableRule(m_selectedRule);
    if (m_addNewFeatureTypeButton)
        m_addNewFeatureTypeButton->set_sensitivity(type != nullptr);
    // A new rule needs a library to go into and a type to recognise. Choosing a rule drops the
    // library, so the button is greyed until a library is picked again.
    if (m_addNewRuleButton)
        m_addNewRuleButton->set_sensitivity(m_selectedLibrary && type && !type->ForbidsNewRules());
    for (Velkor::UICOMP_toggle* toggle : {m_ruleMatchOptionsPMICondsToggle, m_ruleMatchOptionsGeomAttrsToggle,
                                          m_ruleMatchOptionsGeomNamesToggle, m_ruleMatchOptionsFaceColorsToggle})
        if (toggle)
            toggle->set_sensitivity(teachable);
    if (m_faceSelector)
        m_faceSelector->set_sensitivity(true);
    // Teaching needs at least one face and a selected type that is the rule's own. The selected
    // rule is asked for its type last, after teachable has held.
    if (m_teachButton)
        m_teachButton->set_sensitivity(type && teachable && m_faceSelector && m_faceSelector->ask_count() > 0 &&
                                       static_cast<TmaJqRule*>(m_selectedRule)->AskFeatureType() == type);
}

// The message dialog takes an array of lines; the address of the single pointer serves as an array
// of one.
void FeatureTeaching::ReportTeachingError(int code)
{
    const char* line = ERROR_ask_fail_message(code);
    mtErrorDialog(TeachFeaturesTitle().c_str(), &line, 1, 0, nullptr);
}

// Creates a subtype of the selected type and opens its name for editing. The result is 0 on
// success and also when there is nothing to work on; another value is the error code, already
// shown to the user.
int FeatureTeaching::AddNewFeatureType()
{
    TmaJqFbmEngine* engine = GetFbmEngine();
    auto* superType = static_cast<TmaJqFeatureType*>(m_selectedFeatureType);
    CheckTeachingAssertion(superType != nullptr, __FILE__, __LINE__, "superType != NULL");
    Velkor::EASYTL_edit_app* app = FeatureTypeApp();
    if (!engine || !superType || !app)
        return 0;
    const std::string base = NormalisedFeatureTypeName("Sub_" + superType->AskName());
    std::string name = base;
    // Numbers start at 2 because the bare name is the first: below HOLE the names tried are
    // SUB_HOLE, SUB_HOLE2, SUB_HOLE3, until the engine knows no such type.
    for (int n = 2; engine->AskFeatureType(name); ++n)
        name = base + std::to_string(n);
    const int failed = Journalled(FeatureTeachingInterface)
                           ->Call(AddFeatureTypeOperation, {OM_ask_object_tag(GetBuilder()), name.c_str(),
                                                            superType->AskName().c_str()});
    if (failed != 0) {
        ReportTeachingError(failed);
        return failed;
    }
    // The call returns just an error code, so the new type is looked up by the name it was given.
    TmaJqFeatureType* added = engine->AskFeatureType(name);
    CheckTeachingAssertion(added != nullptr, __FILE__, __LINE__, "newFeatureType != NULL");
    if (!added)
        return 0;
    const auto node = static_cast<Velkor::EASYTL_node_t>(added->AskId());
    (*teachingFeatureTypeNodes)[added->AskId()] = added;
    app->AddNode(static_cast<Velkor::EASYTL_node_t>(superType->AskId()), node, name.c_str(), "fbm_recognition_rule");
    // The row is selected before editing starts, because FeatureTypeTreeCanEditInPlaceCb agrees
    // only for the selected type.
    SetSelectedFeatureType(added);
    app->EditNode(node);
    return 0;
}

// Creates a rule for the selected type in the selected library, named after the type, and opens
// its name for editing. The return values follow AddNewFeatureType.
int FeatureTeaching::AddNewRule()
{
    TmaJqFbmEngine* engine = GetFbmEngine();
    auto* library = static_cast<TmaJqRuleLibrary*>(m_selectedLibrary);
    auto* type = static_cast<TmaJqFeatureType*>(m_selectedFeatureType);
    CheckTeachingAssertion(library != nullptr, __FILE__, __LINE__, "library != NULL");
    CheckTeachingAssertion(type != nullptr, __FILE__, __LINE__, "featureType != NULL");
    Velkor::EASYTL_edit_app* app = RuleApp();
    if (!engine || !library || !type || !app)
        return 0;
    const std::string base = NormalisedRuleName(type->AskName());
    std::string name = base;
    // The name has to be free in this library alone. For the type SLOT, with SLOT and SLOT2
    // already there, the new rule is called SLOT3.
    for (int n = 2; library->AskRule(name); ++n)
        name = base + std::to_string(n);
    const std::string libraryName = library->AskFullName();
    const int failed =
        Journalled(FeatureTeachingInterface)
            ->Call(AddRuleOperation, {OM_ask_object_tag(GetBuilder()), name.c_str(), libraryName.c_str(),
                                      type->AskName().c_str()});
    if (failed != 0) {
        ReportTeachingError(failed);
        return failed;
    }
    // The engine finds a rule by its full path, the library's full name and the rule's name joined
    // by a slash.
    TmaJqRule* added = engine->AskRule(libraryName + "/" + name);
    CheckTeachingAssertion(added != nullptr, __FILE__, __LINE__, "newRule != NULL");
    if (!added)
        return 0;
    const auto node = static_cast<Velkor::EASYTL_node_t>(added->AskId());
    (*teachingRuleNodes)[added->AskId()] = added;
    app->AddNode(static_cast<Velkor::EASYTL_node_t>(library->AskId()), node, name.c_str(), "fbm_recognition_rule");
    app->SetColumnText(node, 1, type->AskName().c_str());
    // This clears the library selection, so adding another rule needs the library to be picked
    // again. It also makes the row the selected one, as RuleTreeCanEditInPlaceCb requires.
    SetSelectedRule(added);
    app->EditNode(node);
    return 0;
}

int FeatureTeaching::RenameRule(const char* name) { return RenameRuleOf(m_selectedRule, name); }

int FeatureTeaching::RenameFeatureType(const char* name) { return RenameFeatureTypeOf(m_selectedFeatureType, name); }

// Renames the given rule, which need not be the selected one. The result is 0 when the name is
// accepted or nothing was to be done, otherwise the error code.
int FeatureTeaching::RenameRuleOf(void* ruleObject, const char* name)
{
    auto* rule = static_cast<TmaJqRule*>(ruleObject);
    CheckTeachingAssertion(rule != nullptr, __FILE__, __LINE__, "rule != NULL");
    if (!rule || !name)
        return 0;
    // An unchanged name has to be let through before the clash test, since the rule would
    // otherwise be found as its own rival.
    if (rule->AskName() == name)
        return 0;
    int result = 0;
    // Just the rule's own library is searched, so rules in different libraries may share a name.
    if (rule->AskLibrary() && rule->AskLibrary()->AskRule(name)) {
        ReportTeachingError(RuleNameClash);
        result = RuleNameClash;
    } else {
        const std::string fullName = rule->AskFullName();
        result = Journalled(FeatureTeachingInterface)
                     ->Call(RenameRuleOperation, {OM_ask_object_tag(GetBuilder()), fullName.c_str(), name});
    }
    // After a refusal the editor is opened again on the same row, so the user can correct the
    // name.
    if (result != 0)
        if (Velkor::EASYTL_edit_app* app = RuleApp())
            app->EditNode(static_cast<Velkor::EASYTL_node_t>(rule->AskId()));
    return result;
}

// Like RenameRuleOf, but the name must be new to the whole engine and not just to one library.
// After a success the rule tree is brought up to date as well.
int FeatureTeaching::RenameFeatureTypeOf(void* featureType, const char* name)
{
    auto* type = static_cast<TmaJqFeatureType*>(featureType);
    CheckTeachingAssertion(type != nullptr, __FILE__, __LINE__, "featureType != NULL");
    TmaJqFbmEngine* engine = GetFbmEngine();
    if (!type || !name || !engine)
        return 0;
    if (type->AskName() == name)
        return 0;
    int result = 0;
    if (engine->AskFeatureType(name)) {
        ReportTeachingError(FeatureTypeNameClash);
        result = FeatureTypeNameClash;
    } else {
        // A copy, so the old name stays intact for the call even as the type takes its new one.
        const std::string oldName = type->AskName();
        result = Journalled(FeatureTeachingInterface)
                     ->Call(RenameFeatureTypeOperation, {OM_ask_object_tag(GetBuilder()), oldName.c_str(), name});
    }
    if (result != 0) {
        if (Velkor::EASYTL_edit_app* app = FeatureTypeApp())
            app->EditNode(static_cast<Velkor::EASYTL_node_t>(type->AskId()));
        return result;
    }
    ShowFeatureTypeOfRules(type);
    return 0;
}

// The rule tree names each rule's feature type in its second column: a
// renamed type is shown under its new name there too.
void FeatureTeaching::ShowFeatureTypeOfRules(void* featureType)
{
    Velkor::EASYTL_edit_app* app = RuleApp();
    TmaJqFbmEngine* engine = GetFbmEngine();
    auto* type = static_cast<TmaJqFeatureType*>(featureType);
    if (!app || !engine || !type)
        return;
    // The map is walked instead of the tree. Libraries are in it too, so the engine must confirm
    // that an object is a rule before the cast.
    for (const auto& [id, object] : *teachingRuleNodes) {
        const auto node = static_cast<Velkor::EASYTL_node_t>(id);
        if (engine->IsRecognitionRule(object) && static_cast<TmaJqRule*>(object)->AskFeatureType() == type &&
            app->HasNode(node))
            app->SetColumnText(node, 1, type->AskName().c_str());
    }
}

// After a success the selection is cleared through the plain setter, because the removed type can
// no longer be asked for its row. Filling the tree again also drops its map entry.
int FeatureTeaching::RemoveFeatureType()
{
    auto* type = static_cast<TmaJqFeatureType*>(m_selectedFeatureType);
    if (!type)
        return 0;
    return RemoveNamed(RemoveFeatureTypeOperation, type->AskName(), [](FeatureTeaching* dialog) {
        dialog->SetSelectedFeatureTypeImpl(nullptr);
        dialog->SetFeatureTypes();
    });
}

// Works like RemoveFeatureType but passes the full name, since the short one may occur in several
// libraries.
int FeatureTeaching::RemoveRule()
{
    auto* rule = static_cast<TmaJqRule*>(m_selectedRule);
    if (!rule)
        return 0;
    return RemoveNamed(RemoveRuleOperation, rule->AskFullName(), [](FeatureTeaching* dialog) {
        dialog->SetSelectedRuleImpl(nullptr);
        dialog->SetRules();
    });
}

// Shared by both removals. forget runs only when the call answered 0, so a failed removal leaves
// selection and tree as they were. It is a plain function pointer, which is why the lambdas
// capture nothing and get the dialog as an argument.
int FeatureTeaching::RemoveNamed(int operation, const std::string& name, void (*forget)(FeatureTeaching*))
{
    const int answer =
        Journalled(FeatureTeachingInterface)->Call(operation, {OM_ask_object_tag(GetBuilder()), name.c_str()});
    if (answer == 0) {
        forget(this);
        UpdateSensitivity();
    }
    return answer;
}

// Hands rule, faces and options to the builder, has it teach, and shows what the taught rule
// finds. Without a builder or a selected rule it does nothing and returns 0.
int FeatureTeaching::Teach()
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::FeatureTeachingBuilder*>(GetBuilder());
    auto* rule = static_cast<TmaJqRule*>(m_selectedRule);
    if (!builder || !rule)
        return 0;
    DSS_REFRSH_refresh_display();
    mtStatusAreaImmediate(nat110("Teaching feature..."));
    const Velkor::OM::tag_t builderTag = OM_ask_object_tag(builder);
    const std::string fullName = rule->AskFullName();
    // Held in a local variable because the journal call below gets a pointer to its elements.
    std::vector<Velkor::OM::tag_t> faces =
        m_faceSelector ? m_faceSelector->flatten() : std::vector<Velkor::OM::tag_t>{};
    Velkor::JAM::Interface* journal = Journalled(FeatureTeachingInterface);
    // Each step runs only if the one before succeeded, so teaching never starts with a rule, faces
    // or options that failed to be set. The first error code is the one reported.
    int failed = journal->Call(SetTaughtRuleOperation, {builderTag, fullName.c_str()});
    if (failed == 0)
        failed = journal->Call(SetExampleFacesOperation,
                               {builderTag, static_cast<int>(faces.size()), faces.empty() ? nullptr : faces.data()});
    if (failed == 0)
        failed = journal->Call(SetMatchOptionsOperation, {builderTag, GetRuleMatchOptions()});
    if (failed == 0)
        failed = journal->Call(TeachOperation, {builderTag});
    mtClearStatusArea();
    if (failed != 0) {
        ReportTeachingError(failed);
        return failed;
    }
    const std::vector<Velkor::OM::tag_t> found = builder->GetFoundFeatures();
    const int colour = CP_ask_part_geom_color();
    int count = 0;
    // Tags that no longer lead to an object are neither drawn nor counted: of five tags with one
    // such, the message says 4.
    for (Velkor::OM::tag_t feature : found) {
        if (!OM_ask_object_of_tag(feature))
            continue;
        FBM_feature_display(feature, colour);
        ++count;
    }
    // The features found serve to show the result and are then given up for deletion. This needs a
    // loop of its own after the drawing, and the update that follows acts on what was logged here.
    for (Velkor::OM::tag_t feature : found)
        UPDATE_log_entity_to_delete(feature);
    UPDATE_do_update_hidden();
    char message[FoundMessageSize + 1];
    // The text comes from nat110 and may be longer than the buffer; snprintf cuts it off at 134
    // characters and still ends it with a zero.
    std::snprintf(message, sizeof message, nat110("Features found: %d"), count);
    mtStatusArea(message);
    // Reached only after a successful teach, so a failed one does not by itself make okay() answer
    // true.
    set_m_modified(true);
    return 0;
}

// Handles one control per call, the first in this order that reports an event. The return codes
// can be dropped here because the called methods show their own errors. Sensitivities are
// refreshed in each case, as faces may have been added or removed.
Velkor::OM::UpdateResult FeatureTeaching::update()
{
    if (m_addNewFeatureTypeButton && m_addNewFeatureTypeButton->ask_event())
        AddNewFeatureType();
    else if (m_addNewRuleButton && m_addNewRuleButton->ask_event())
        AddNewRule();
    else if (m_faceSelector && m_faceSelector->ask_event())
        m_faceSelector->update_selection(true);
    else if (m_teachButton && m_teachButton->ask_event())
        Teach();
    UpdateSensitivity();
    return Velkor::OM::UpdateHandled;
}

// True only when something was taught and the knowledge source can be saved.
bool FeatureTeaching::okay() { return m_saveable && m_modified; }

// Choosing a type drops the rule and its options, but keeps the library. That is what lets the
// user pick a library and then a type, in either order, and add a rule for the pair.
void FeatureTeaching::FeatureTypeTreeOnCheck(Velkor::EASYTL_app*, Velkor::EASYTL_node_t node, int notification,
                                             void* dialog)
{
    if (notification != SelectedNode || !dialog)
        return;
    bool mapped = false;
    void* type = MappedObject(*teachingFeatureTypeNodes, node, &mapped);
    if (!mapped)
        return;
    CheckTeachingAssertion(type != nullptr, __FILE__, __LINE__, "featureType != NULL");
    if (!type)
        return;
    FeatureTeaching* self = TeachingDialog(dialog);
    self->SetSelectedFeatureType(type);
    self->SetSelectedRule(nullptr);
    self->SetRuleMatchOptions(0);
    self->UpdateSensitivity();
}

// The row may be a library or a rule, and the engine's answer decides the cast. Both setters
// adjust the rest of the selection, so just the sensitivities remain to be done.
void FeatureTeaching::RuleTreeOnCheck(Velkor::EASYTL_app*, Velkor::EASYTL_node_t node, int notification, void* dialog)
{
    if (notification != SelectedNode || !dialog)
        return;
    bool mapped = false;
    void* object = MappedObject(*teachingRuleNodes, node, &mapped);
    if (!mapped)
        return;
    CheckTeachingAssertion(object != nullptr, __FILE__, __LINE__, "fbmObject != NULL");
    FeatureTeaching* self = TeachingDialog(dialog);
    TmaJqFbmEngine* engine = self->GetFbmEngine();
    if (object && engine) {
        if (engine->IsRecognitionRule(object))
            self->SetSelectedRule(object);
        else if (engine->IsRuleLibrary(object))
            self->SetSelectedLibrary(object);
    }
    self->UpdateSensitivity();
}

// Allows editing in the name column alone, and only on the row of the selected type when that type
// can be renamed.
bool FeatureTeaching::FeatureTypeTreeCanEditInPlaceCb(Velkor::EASYTL_app*, Velkor::EASYTL_node_t node, int column,
                                                      std::string*, void* dialog)
{
    auto* type = dialog ? static_cast<TmaJqFeatureType*>(TeachingDialog(dialog)->m_selectedFeatureType) : nullptr;
    return column == 0 && type && type->CanRename() && static_cast<Velkor::EASYTL_node_t>(type->AskId()) == node;
}

// The same test for rules. It also refuses library rows, as no library is ever the selected rule,
// and the feature type in column 1.
bool FeatureTeaching::RuleTreeCanEditInPlaceCb(Velkor::EASYTL_app*, Velkor::EASYTL_node_t node, int column,
                                               std::string*, void* dialog)
{
    auto* rule = dialog ? static_cast<TmaJqRule*>(TeachingDialog(dialog)->m_selectedRule) : nullptr;
    return column == 0 && rule && rule->CanRename() && static_cast<Velkor::EASYTL_node_t>(rule->AskId()) == node;
}

// An edit ends on the row it was opened on, which need not be the selected
// one any more (a click elsewhere while typing): the row's own object is renamed.
bool FeatureTeaching::FeatureTypeTreeEditInPlaceCb(Velkor::EASYTL_app*, Velkor::EASYTL_node_t node, int,
                                                   std::string* text, void* dialog)
{
    if (!dialog || !text)
        return false;
    // The text is normalised in place, so the caller gets back the form that was used for the
    // rename: "step-hole" returns as "STEP_HOLE".
    FeatureTeaching* self = TeachingDialog(dialog);
    bool mapped = false;
    void* type = MappedObject(*teachingFeatureTypeNodes, node, &mapped);
    *text = NormalisedFeatureTypeName(*text);
    // A row that names no feature type renames nothing: its text is refused.
    const bool accepted = type && self->RenameFeatureTypeOf(type, text->c_str()) == 0;
    self->UpdateSensitivity();
    return accepted;
}

bool FeatureTeaching::RuleTreeEditInPlaceCb(Velkor::EASYTL_app*, Velkor::EASYTL_node_t node, int, std::string* text,
                                            void* dialog)
{
    if (!dialog || !text)
        return false;
    FeatureTeaching* self = TeachingDialog(dialog);
    bool mapped = false;
    void* object = MappedObject(*teachingRuleNodes, node, &mapped);
    TmaJqFbmEngine* engine = self->GetFbmEngine();
    // Libraries are in the same map, so an edit that ends on a library row gives no rule here and
    // is refused.
    void* rule = engine && engine->IsRecognitionRule(object) ? object : nullptr;
    *text = NormalisedRuleName(*text);
    // The rename reports 0 for an unchanged name too, so ending an edit without a change counts as
    // accepted.
    const bool accepted = rule && self->RenameRuleOf(rule, text->c_str()) == 0;
    self->UpdateSensitivity();
    return accepted;
}

} // namespace Velkor::CamUI
