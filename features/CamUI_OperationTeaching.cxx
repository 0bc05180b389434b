/*
 * Runs a dialog that shows the rule libraries of a knowledge engine as a tree and teaches one
 * selected feature into the library chosen there. Opening it finds out whether the knowledge
 * source can be saved, then creates and fills the tree, entering node ids in a process-wide map. A
 * click in the tree goes through that map to set the selected library, which together with the
 * feature count decides whether the teach button is live. Teaching runs three journalled steps in
 * a fixed order, adds the new rules to tree and map, and marks the dialog modified, which okay()
 * reads.
 */
#include "features/CamUI_OperationTeaching.hxx"

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "artisan/TeachingBuilders.hxx"
#include "blocks/Selection.hxx"
#include "featscan/EditTree.hxx"
#include "featscan/MachiningKnowledge.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/CamSession.hxx"
#include "toolbelt/Messages.hxx"
#include "toolbelt/Status.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* OperationTeachingInterface = "CAM.OperationTeaching";
// Operation numbers of the journalled interface. Teach calls them in this order, setting the
// library and the feature on the builder before the teaching step runs.
constexpr int SetTeachLibraryOperation = 1;
constexpr int SetTeachFeatureOperation = 2;
constexpr int TeachOperationsOperation = 3;
constexpr int OperationTeachingSelected = 0;
constexpr int MachiningFeatureTypes[] = {111, 210};

// Tree node id -> library or rule, shared by every instance.
ProcessWide<std::map<int, void*>> operationTeachingNodes({});

const std::string& TeachOperationsTitle()
{
    // Being static, the string is made on the first call and lives on, so the c_str() pointers
    // passed to the host stay valid.
    static const std::string text = nat110("Teach Operations");
    return text;
}

const std::string& TeachOperationsReadOnlyText()
{
    static const std::string text =
        nat110("The Machining Knowledge Source is read-only, you will not be able to save it");
    return text;
}

const std::string& TeachOperationsLockedText()
{
    static const std::string text = nat110("The Machining Knowledge Source is locked, you will not be able to save it");
    return text;
}

// A failed assertion is reported (when the host checks); the caller cannot go on.
bool OperationTeachingHolds(bool holds, int line, const char* expression)
{
    // Only the report depends on the checking level. The result does not, so a caller can branch
    // on it at any level.
    if (!holds && MACH__checking_level > 0)
        ERROR_assertion_failed("CamUI_OperationTeaching", line, expression);
    return holds;
}

} // namespace

void OperationTeaching::implement_init(Velkor::OM::MethodicObject* data)
{
    // The builder is the host's: the dialog binds it and leaves it alive.
    auto* builder = dynamic_cast<Velkor::JAX_BUILDER*>(data);
    set_delete_builder_on_destroy(false);
    SetBuilder(builder);
    create_tree(data, data != nullptr);
    m_selectedLibrary = nullptr;
    m_modified = false;
    m_saveable = false;
}

void OperationTeaching::implement_destroy()
{
    OperationTeachingHolds(GetBuilder() != nullptr, __LINE__, "builder != NULL");
    SetBuilder(nullptr);
}

Velkor::TmaJqFbmEngine* OperationTeaching::GetFbmEngine() const
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::OperationTeachingBuilder*>(GetBuilder());
    // Null without a bound builder or with one of another type; SetRules, RuleTreeOnCheck and
    // Teach each test for that.
    return builder ? builder->GetFbmEngine() : nullptr;
}

Velkor::EASYTL_edit_app* OperationTeaching::RuleApp() const
{
    return dynamic_cast<Velkor::EASYTL_edit_app*>(m_ruleTreeApp);
}

void OperationTeaching::LogForUndo()
{
    // The setters call this before they assign, so the object is logged while it still holds the
    // old value. With flag 0x4 set nothing is logged.
    if (!(GetOmFlags() & 0x4))
        OM__log(this);
}

void OperationTeaching::SetRuleTreeApp(Velkor::EASYTL_app* app)
{
    LogForUndo();
    m_ruleTreeApp = app;
}

void OperationTeaching::SetSelectedLibrary(void* library) { SetSelectedLibraryImpl(library); }

void OperationTeaching::SetSelectedLibraryImpl(void* library)
{
    LogForUndo();
    m_selectedLibrary = library;
}

void OperationTeaching::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title(TeachOperationsTitle().c_str());
    if (!m_ruleGroup || !m_featureForRulesGroup || !m_createRulesGroup || !m_featureForRulesSelector || !m_teachButton)
        return;
    Velkor::UICOMP* ruleMembers[] = {m_ruleLabel, m_ruleTree};
    m_ruleGroup->set_members(2, ruleMembers);
    Velkor::UICOMP* featureMembers[] = {m_featureForRulesSelector};
    m_featureForRulesGroup->set_members(1, featureMembers);
    Velkor::UICOMP* createMembers[] = {m_teachButton};
    m_createRulesGroup->set_members(1, createMembers);

    // The count 2 is the length of MachiningFeatureTypes and must change with it, or the filter
    // would miss a type or read past the array.
    SEL_enable_rm_types(m_featureForRulesSelector->ask_filter(), 2, MachiningFeatureTypes);
    m_featureForRulesSelector->set_scope(8);
    m_featureForRulesSelector->set_label("Select Machining Feature");
    m_featureForRulesSelector->set_selection_icon("select_features");
    // The user may pick more than one; teaching takes exactly one.
    m_featureForRulesSelector->set_many(true);

    m_ruleGroup->set_label("Machining Rule Library");
    m_ruleLabel->set_label("Select Library");
    m_featureForRulesGroup->set_label("Feature For Rules");
    m_createRulesGroup->set_label("Create Machining Rules");
    m_teachButton->set_label("Teach Machining Rules");
    m_teachButton->set_icon("teach");
    Velkor::UI::FW::SetLogicalProperty(m_teachButton, "Sensitivity", true);
    m_teachButton->ask_dialog_layout().set_top_attachment(nullptr);
    m_teachButton->ask_dialog_layout().set_left_attachment(nullptr);
    m_teachButton->ask_dialog_layout().set_right_attachment(nullptr);
}

void OperationTeaching::set_data_from_customer_default() {}

void OperationTeaching::dialog_post_constructor(DLG_cb_data_s* shown)
{
    CAM_session_s* session = CAM_session_ask_current();
    OperationTeachingHolds(session != nullptr, __LINE__, "session != NULL");
    MKS_source_s* source = CAM_session_ask_knowledge_source(session);
    // OK keeps what was taught in a knowledge source that can be saved, as
    // "Teach Features" does: the warning tells the user it cannot be.
    set_m_saveable(true);
    const std::string* warning = nullptr;
    // Read-only is tested first, so a source that is both read-only and not writable gets the
    // read-only text. Either warning turns m_saveable off, and okay() then answers false even
    // after a successful Teach.
    if (MKS_source_is_read_only(source))
        warning = &TeachOperationsReadOnlyText();
    else if (!MKS_source_is_writable(source))
        warning = &TeachOperationsLockedText();
    if (warning) {
        const char* line = warning->c_str();
        mtWarningDialog(TeachOperationsTitle().c_str(), &line, 1, 0, nullptr);
        set_m_saveable(false);
    }

    Velkor::EASYTL_tree_list* list = m_ruleTree ? m_ruleTree->ask_tree_list() : nullptr;
    Velkor::EASYTL_app* app = nullptr;
    if (OperationTeachingHolds(list != nullptr, __LINE__, "macRuleTreeList != NULL")) {
        Velkor::EASYTL_edit_options options;
        options.mask = 7;
        options.tree = {267, 0, true, 1};
        options.node = &OperationTeaching::RuleTreeOnCheck;
        app = Velkor::EASYTL_edit_appFactory::Create(list, "Rule", false, nullptr, options, this);
    }
    OperationTeachingHolds(app != nullptr, __LINE__, "tlRuleApp != NULL");
    SetRuleTreeApp(app);
    // Has to follow SetRuleTreeApp, since SetRules fills the tree through RuleApp(); with no app
    // it only clears the map.
    SetRules();
    UpdateSensitivity();
    UICOMP::dialog_post_constructor(shown);
}

void OperationTeaching::SetRules()
{
    // Cleared before the early return, so that the ids of an earlier tree do not stay behind when
    // there is no app or engine.
    operationTeachingNodes->clear();
    Velkor::EASYTL_edit_app* app = RuleApp();
    Velkor::TmaJqFbmEngine* engine = GetFbmEngine();
    if (!app || !engine)
        return;
    app->Clear();
    for (Velkor::TmaJqRuleLibrary* library : engine->AskLibraries())
        RuleTreeFill(0, library);
    app->Redraw();
}

void OperationTeaching::RuleTreeFill(int parent, void* libraryObject)
{
    auto* library = static_cast<Velkor::TmaJqRuleLibrary*>(libraryObject);
    Velkor::EASYTL_edit_app* app = RuleApp();
    if (!OperationTeachingHolds(library != nullptr, __LINE__, "library != NULL") || !app)
        return;
    // Library and rule ids serve directly as node ids, so they must be distinct across both kinds:
    // a repeated id would overwrite the earlier map entry.
    const auto node = static_cast<Velkor::EASYTL_node_t>(library->AskId());
    (*operationTeachingNodes)[library->AskId()] = library;
    // A node is added before its children, because they name it as their parent. A top library 5
    // is added with parent 0, its sub-library 8 with parent 5, and a machining rule 12 of library
    // 8 with parent 8.
    app->AddNode(static_cast<Velkor::EASYTL_node_t>(parent), node, library->AskName().c_str(), "fbm_recognition_lib");
    for (Velkor::TmaJqRuleLibrary* subLibrary : library->AskSubLibraries())
        RuleTreeFill(library->AskId(), subLibrary);
    for (Velkor::TmaJqRule* rule : library->AskRules()) {
        // Rules of other kinds get neither a node nor a map entry.
        if (rule->AskKind() != Velkor::TmaJqFbmObject::MachiningRuleKind)
            continue;
        const auto ruleNode = static_cast<Velkor::EASYTL_node_t>(rule->AskId());
        (*operationTeachingNodes)[rule->AskId()] = rule;
        app->AddNode(node, ruleNode, rule->AskName().c_str(), "fbm_recognition_rule");
        app->SetNodeSetting(ruleNode, 0);
    }
    app->SetNodeSetting(node, 0);
}

void OperationTeaching::RuleTreeOnCheck(Velkor::EASYTL_app*, Velkor::EASYTL_node_t node, int notification,
                                        void* dialog)
{
    if (notification != OperationTeachingSelected || !dialog)
        return;
    auto found = operationTeachingNodes->find(static_cast<int>(node));
    if (found == operationTeachingNodes->end())
        return;
    auto* self = static_cast<OperationTeaching*>(dialog);
    if (!OperationTeachingHolds(found->second != nullptr, __LINE__, "fbmObject != NULL"))
        return;
    Velkor::TmaJqFbmEngine* engine = self->GetFbmEngine();
    // A click on a rule sets the library to null, so the teach button goes dead until a library is
    // clicked.
    self->SetSelectedLibrary(engine && engine->IsRuleLibrary(found->second) ? found->second : nullptr);
    self->UpdateSensitivity();
}

void OperationTeaching::UpdateSensitivity()
{
    // Two selected features disable the button just as none does, because Teach accepts exactly
    // one.
    if (m_teachButton)
        m_teachButton->set_sensitivity(m_selectedLibrary && m_featureForRulesSelector &&
                                       m_featureForRulesSelector->ask_count() == 1);
}

int OperationTeaching::Teach()
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::OperationTeachingBuilder*>(GetBuilder());
    auto* library = static_cast<Velkor::TmaJqRuleLibrary*>(m_selectedLibrary);
    Velkor::TmaJqFbmEngine* engine = GetFbmEngine();
    if (!builder || !library || !engine || !m_featureForRulesSelector)
        return 0;
    mtStatusAreaImmediate(nat110("Teaching operations..."));
    const int features = m_featureForRulesSelector->ask_count();
    // The button state normally rules this out, but Teach is public and can be called without it.
    // The status area has already been written, so this exit has to clear it as well.
    if (!OperationTeachingHolds(features == 1, __LINE__, "n_features == 1")) {
        mtClearStatusArea();
        return 0;
    }
    const Velkor::OM::tag_t builderTag = OM_ask_object_tag(builder);
    // The library goes to the journal by its full name, the builder and the feature by tag, not as
    // pointers. The local string keeps the c_str() pointer valid during the call.
    const std::string libraryName = library->AskFullName();
    Velkor::JAM::Interface* journal = Journalled(OperationTeachingInterface);
    int failed = journal->Call(SetTeachLibraryOperation, {builderTag, libraryName.c_str()});
    // Each step runs only if the one before it returned 0, so `failed` holds the first error code,
    // and a failed teaching leaves the tree and m_modified as they were.
    if (failed == 0)
        failed = journal->Call(SetTeachFeatureOperation, {builderTag, m_featureForRulesSelector->ask_object(0)});
    int count = 0;
    std::string names;
    if (failed == 0)
        failed = journal->Call(TeachOperationsOperation, {builderTag, &count, &names});
    mtClearStatusArea();
    if (failed != 0) {
        const char* line = ERROR_ask_fail_message(failed);
        mtErrorDialog("Operation Teaching", &line, 1, 0, nullptr);
        return failed;
    }
    Velkor::EASYTL_edit_app* app = RuleApp();
    std::istringstream taught(names);
    std::string name;
    // The names come one per line, and the loop ends at the count or at the last line, whichever
    // is first: with a count of 2 and the lines A, B and C, only A and B are looked up.
    for (int i = 0; i < count && std::getline(taught, name); ++i) {
        Velkor::TmaJqRule* rule = engine->AskRule(name);
        if (!OperationTeachingHolds(rule != nullptr, __LINE__, "rule != NULL"))
            continue;
        (*operationTeachingNodes)[rule->AskId()] = rule;
        if (app && rule->AskLibrary())
            app->AddNode(static_cast<Velkor::EASYTL_node_t>(rule->AskLibrary()->AskId()),
                         static_cast<Velkor::EASYTL_node_t>(rule->AskId()), rule->AskName().c_str(),
                         "fbm_recognition_rule");
    }
    if (app)
        app->Redraw();
    set_m_modified(true);
    return 0;
}

Velkor::OM::UpdateResult OperationTeaching::update()
{
    if (m_teachButton && m_teachButton->ask_event())
        Teach();
    UpdateSensitivity();
    return Velkor::OM::UpdateHandled;
}

bool OperationTeaching::okay() { return m_saveable && m_modified; }

} // namespace Velkor::CamUI
