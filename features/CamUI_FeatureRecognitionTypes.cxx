// The feature type tree of "Find Features": what it offers per recognition
// type, how checks propagate, and the check states remembered per type while
// the dialog is open and in the registry between uses.
#include <algorithm>

#include "blocks/Selection.hxx"
#include "featscan/MachiningKnowledge.hxx"
#include "featscan/Recognizer.hxx"
#include "features/CamUI_CheckTreeStates.hxx"
#include "features/CamUI_FeatureRecognition.hxx"
#include "features/CamUI_NameList.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ProcessWide.hxx"

namespace Velkor::CamUI {

namespace {

// The lists saved by SaveDialogState and read back through FeatureTypeRegistryNames share this
// key; the two sides meet only through the value names, so a name changed on one side must change
// on the other.
const char* const FindFeaturesRegistryKey =
    "HKEY_CURRENT_USER\\Software\\Tessaline Solutions\\###\\@@@\\General\\MFN\\Find_Features_Dlg_State\\";
// FeatureTypeNoCheckBox is 4, the position of "blank" here. The length, 5, is repeated in the
// SetStateImages call.
const char* const FeatureTypeStateImages[] = {"", "checkbox_unchecked", "checkbox_redcheck", "checkbox_dimcheck",
                                              "blank"};
constexpr int FeatureTypeNoCheckBox = 4;
constexpr int LibraryNodeKind = 1;
constexpr int RuleNodeKind = 2;

// Maps a row id of the library tree to its kind and name. It is shared by the whole process and
// describes the last library tree that was filled; a plain list of types leaves it untouched.
ProcessWide<std::map<int, FeatureRecognition::LibraryNode>> featureTypeLibraryNodes{
    std::map<int, FeatureRecognition::LibraryNode>()};
// The last id given out. It is raised before use, so ids start at 1 and 0 stays free to mean "no
// node".
ProcessWide<int> featureTypeNodeCounter{0};

bool FeatureTypeListed(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The names of `all` that are not in `kept`, in the order of `all`.
std::vector<std::string> FeatureTypesNotIn(const std::vector<std::string>& all, const std::vector<std::string>& kept)
{
    // Used in both directions: saving turns checked names into unchecked ones, loading turns them
    // back. With all = {A, B, C} and kept = {B} the result is {A, C}; names in kept that are no
    // longer in all simply vanish.
    std::vector<std::string> left;
    for (const std::string& name : all)
        if (!FeatureTypeListed(kept, name))
            left.push_back(name);
    return left;
}

// A value that cannot be read counts as an empty list. For the unchecked lists this means that
// nothing was unchecked, so a first use starts with the offered types checked.
std::vector<std::string> FeatureTypeRegistryNames(const char* value)
{
    return ReadNameList(FindFeaturesRegistryKey, value).value_or(std::vector<std::string>{});
}

// Adds a library and, recursively, what is below it. Ids follow the order of visiting: a library L
// with its own rule r2 and a sub-library S holding r1 gives L=1, S=2, r1=3, r2=4.
void AddFeatureTypeLibrary(Velkor::EASYTL_check_app* app, Velkor::EASYTL_node_t parent,
                           const Velkor::TmaJqRuleLibrary* library)
{
    const int id = ++*featureTypeNodeCounter;
    (*featureTypeLibraryNodes)[id] = {LibraryNodeKind, library->AskName()};
    const auto node = static_cast<Velkor::EASYTL_node_t>(id);
    app->AddNode(parent, node, library->AskName().c_str(), "fbm_recognition_lib");
    app->SetCheckState(node, CheckUnchecked);
    for (const Velkor::TmaJqRuleLibrary* sub : library->AskSubLibraries())
        AddFeatureTypeLibrary(app, node, sub);
    for (const Velkor::TmaJqRule* rule : library->AskRules()) {
        // Rules of another kind are skipped before the counter moves, so they get neither a row
        // nor an id.
        if (rule->AskKind() != Velkor::TmaJqFbmObject::RecognitionRuleKind)
            continue;
        const int ruleId = ++*featureTypeNodeCounter;
        (*featureTypeLibraryNodes)[ruleId] = {RuleNodeKind, rule->AskName()};
        app->AddNode(node, static_cast<Velkor::EASYTL_node_t>(ruleId), rule->AskName().c_str(), "fbm_recognition_rule");
        // This state holds until ApplyCheckedTypes runs, which sets each row to checked or
        // unchecked.
        app->SetCheckState(static_cast<Velkor::EASYTL_node_t>(ruleId), FeatureTypeNoCheckBox);
    }
}

} // namespace

std::map<int, FeatureRecognition::LibraryNode>& FeatureRecognition::LibraryNodes() { return *featureTypeLibraryNodes; }

int& FeatureRecognition::LibraryNodeCounter() { return *featureTypeNodeCounter; }

// The static cast relies on m_tlApp holding what CreateFeatureTypeTreeApp stored, a check app or
// null; null passes through, so callers test the result.
Velkor::EASYTL_check_app* FeatureRecognition::TreeApp() const
{
    return static_cast<Velkor::EASYTL_check_app*>(m_tlApp);
}

// Without a tree list nothing is created and TreeApp stays as it was. The last argument, this,
// comes back as the client data that OnFeatureTypeCheck casts to FeatureRecognition.
void FeatureRecognition::CreateFeatureTypeTreeApp()
{
    Velkor::EASYTL_tree_list* list = m_tlFeatureTypes ? m_tlFeatureTypes->ask_tree_list() : nullptr;
    if (!list)
        return;
    Velkor::EASYTL_callback_record callbacks;
    callbacks.kind = 3;
    callbacks.check = &OnFeatureTypeCheck;
    Velkor::EASYTL_option_record options;
    options.first = 267;
    options.flag = true;
    options.value = 2;
    Velkor::EASYTL_check_app* app =
        Velkor::EASYTL_check_appFactory::Create(list, "FBMFR", false, nullptr, callbacks, options, this);
    set_m_tlApp(app);
    if (app)
        app->SetStateImages(5, FeatureTypeStateImages);
}

// Both offered lists must be filled before LoadUncheckedTypes, because it works out the checked
// types by subtracting from them.
void FeatureRecognition::LoadFeatureTypeLists()
{
    Recognizer()->GetParametricFeatureTypes(*ParametricTypes());
    Recognizer()->GetLegacyFeatureTypes(*LegacyTypes());
    LoadUncheckedTypes();
}

// Reads the unchecked names but remembers the checked ones. Because the registry holds what was
// unchecked, a type that is new since the last use appears checked: offered {A, B, NEW} with B
// stored gives {A, NEW}.
void FeatureRecognition::LoadUncheckedTypes()
{
    CheckedTypes& remembered = *RememberedCheckedTypes();
    remembered[ParametricRecognition] =
        FeatureTypesNotIn(*ParametricTypes(), FeatureTypeRegistryNames("UncheckedParametricTypes"));
    remembered[LegacyHoleRecognition] =
        FeatureTypesNotIn(*LegacyTypes(), FeatureTypeRegistryNames("UncheckedLegacyTypes"));
    set_m_lastRecognitionType(ManualRecognition);
}

// Goes by the dialog's current type, while FillFeatureTypeTree goes by its argument. Row ids are
// read back properly only while the two agree, as a plain list also numbers its rows from 1.
bool FeatureRecognition::ShowsLibraryTree() const
{
    return AskRecognitionType() == ParametricRecognition && Recognizer() && Recognizer()->HasFeatureLibrary();
}

// Rebuilds the tree for a type, either as nested libraries with rules or as a flat list of names.
// Check marks are not restored here; that is left to ApplyCheckedTypes.
void FeatureRecognition::FillFeatureTypeTree(int type)
{
    Velkor::EASYTL_check_app* app = TreeApp();
    if (!app)
        return;
    const bool mapping = m_chkMapFeatures && m_chkMapFeatures->ask_value();
    if (type == ParametricRecognition && Recognizer() && Recognizer()->HasFeatureLibrary()) {
        app->RemoveAllNodes();
        // Ids restart at 1 with each fill, so old entries must go first or a new row could resolve
        // to an old name.
        featureTypeLibraryNodes->clear();
        *featureTypeNodeCounter = 0;
        for (const Velkor::TmaJqRuleLibrary* library : Recognizer()->GetLibraries())
            AddFeatureTypeLibrary(app, 0, library);
        // The mapping libraries continue the same count, which keeps their ids apart from those
        // above.
        if (mapping)
            for (const Velkor::TmaJqRuleLibrary* library : Recognizer()->GetMappingLibraries())
                AddFeatureTypeLibrary(app, 0, library);
        app->Redraw();
        return;
    }
    NameList names;
    if (type == ParametricRecognition && ParametricTypes()) {
        names = *ParametricTypes();
    } else if (type == LegacyHoleRecognition && LegacyTypes()) {
        names = *LegacyTypes();
    } else if (type == LegacyFaceAndPocketRecognition) {
        names = {"FACE", "POCKET"};
    } else if (type == FeatureIdentification && Recognizer()) {
        // Names checked by default are remembered just once. If an entry exists, even an empty
        // one, the user's earlier choice stands and checkAll is ignored.
        bool checkAll = false;
        Recognizer()->GetIdentificationFeatureTypes(m_chkUseFeatureNameAsType && m_chkUseFeatureNameAsType->ask_value(),
                                                    names, checkAll);
        CheckedTypes* remembered = RememberedCheckedTypes();
        if (remembered && !remembered->count(FeatureIdentification) && checkAll)
            (*remembered)[FeatureIdentification] = names;
    }
    // The mapped types are fetched afresh and put after the type's own. A name in both lists gets
    // two rows, which OnFeatureTypeCheck keeps in step.
    if (Recognizer() && mapping && MappedTypes()) {
        Recognizer()->GetMappingFeatureTypes(*MappedTypes());
        names.insert(names.end(), MappedTypes()->begin(), MappedTypes()->end());
    }
    app->RemoveAllNodes();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Position plus one, because node 0 is the parent of top-level rows and also ends the
        // walks over the tree.
        const auto node = static_cast<Velkor::EASYTL_node_t>(i + 1);
        app->AddNode(0, node, names[i].c_str(), nullptr);
        app->SetCheckState(node, CheckUnchecked);
    }
    app->Redraw();
}

// Filling comes first: it may add the remembered entry for FeatureIdentification that is looked up
// next, and check states and expansion need the rows to exist.
void FeatureRecognition::SetUpFeatureTypeTree(int type, bool addMapped)
{
    FillFeatureTypeTree(type);
    NameList names;
    if (CheckedTypes* remembered = RememberedCheckedTypes(); remembered && remembered->count(type))
        names = remembered->at(type);
    if (addMapped && (type == ParametricRecognition || type == LegacyHoleRecognition) && m_chkMapFeatures &&
        m_chkMapFeatures->ask_value())
        AddRememberedMappedTypes(names);
    ApplyCheckedTypes(names);
    if (type == ParametricRecognition)
        RestoreExpandedNodes();
}

// Gives the name a row stands for in recognition. In the library tree just the rules have one; a
// library row or an unknown id gives an empty string, which CollectCheckedTypes drops.
std::string FeatureRecognition::NodeRecognitionName(Velkor::EASYTL_node_t node) const
{
    if (!ShowsLibraryTree())
        return TreeApp() ? TreeApp()->AskText(node) : std::string();
    auto found = featureTypeLibraryNodes->find(static_cast<int>(node));
    return found != featureTypeLibraryNodes->end() && found->second.kind == RuleNodeKind ? found->second.name
                                                                                         : std::string();
}

// Names come in tree order and are not made unique: a rule name checked in two libraries is listed
// twice, which does no harm to the membership tests made on it.
FeatureRecognition::NameList FeatureRecognition::CollectCheckedTypes() const
{
    NameList names;
    const Velkor::EASYTL_check_app* app = TreeApp();
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node)) {
        if (!app->IsChecked(node))
            continue;
        std::string name = NodeRecognitionName(node);
        if (!name.empty())
            names.push_back(name);
    }
    return names;
}

// Overwrites the state of each row. A library row has no recognition name, so its mark has to come
// from the rows below it, by way of UpdateAncestorCheckStates.
void FeatureRecognition::ApplyCheckedTypes(const NameList& names)
{
    Velkor::EASYTL_check_app* app = TreeApp();
    const bool library = ShowsLibraryTree();
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node)) {
        app->SetCheckState(node, FeatureTypeListed(names, NodeRecognitionName(node)) ? CheckChecked : CheckUnchecked);
        if (library)
            UpdateAncestorCheckStates(node);
    }
}

// Passes the node's present state upwards, so the node must have its new state before this call.
void FeatureRecognition::UpdateAncestorCheckStates(Velkor::EASYTL_node_t node)
{
    if (Velkor::EASYTL_check_app* app = TreeApp())
        PropagateStateUp(app, node, app->AskCheckState(node));
}

// Sets everything below a node and adds the leaf texts to leafTexts, which gathers over several
// calls. For a leaf it sets no state itself; OnFeatureTypeCheck does that afterwards by matching
// texts.
void FeatureRecognition::SetSubtreeCheckState(Velkor::EASYTL_node_t node, int state, NameList& leafTexts)
{
    Velkor::EASYTL_check_app* app = TreeApp();
    if (!app)
        return;
    if (app->AskChildren(node).empty()) {
        leafTexts.push_back(app->AskText(node));
    } else {
        SetSubtreeState(app, node, state);
        std::vector<Velkor::EASYTL_node_t> below = app->AskChildren(node);
        // A stack in place of recursion. The leaves come out in no useful order, which is fine
        // since leafTexts is only searched.
        while (!below.empty()) {
            const Velkor::EASYTL_node_t next = below.back();
            below.pop_back();
            const std::vector<Velkor::EASYTL_node_t> children = app->AskChildren(next);
            if (children.empty())
                leafTexts.push_back(app->AskText(next));
            below.insert(below.end(), children.begin(), children.end());
        }
    }
    UpdateAncestorCheckStates(node);
}

// Carries a click on a check box through to the rows it affects, then remembers the result for the
// current type. Other notifications are ignored.
int FeatureRecognition::OnFeatureTypeCheck(Velkor::EASYTL_app* app, Velkor::EASYTL_node_t node, int notification,
                                           void* clientData)
{
    auto* dialog = static_cast<FeatureRecognition*>(clientData);
    auto* checkApp = dynamic_cast<Velkor::EASYTL_check_app*>(app);
    if (!dialog || !checkApp || !dialog->m_selGeometryToSearch ||
        (notification != Velkor::EASYTL_event_checked && notification != Velkor::EASYTL_event_unchecked))
        return 0;
    if (dialog->AskRecognitionType() == LegacyFaceAndPocketRecognition) {
        // One type at a time.
        if (notification == Velkor::EASYTL_event_checked)
            for (Velkor::EASYTL_node_t other = checkApp->AskFirstNode(); other; other = checkApp->AskNextNode(other))
                if (other != node && checkApp->IsChecked(other))
                    checkApp->SetCheckState(other, CheckUnchecked);
    } else {
        int state = notification == Velkor::EASYTL_event_checked ? CheckChecked : CheckUnchecked;
        // A click on a partly checked row completes it, whichever notification came with it.
        if (checkApp->AskCheckState(node) == CheckPartly)
            state = CheckChecked;
        NameList leafTexts;
        const std::vector<Velkor::EASYTL_node_t> selected = checkApp->AskSelectedNodes();
        // A click inside a multiple selection applies to the whole selection; a click on a row
        // outside it affects that row alone.
        if (std::find(selected.begin(), selected.end(), node) != selected.end()) {
            // The other selected rows get their state first, because SetSubtreeCheckState leaves a
            // leaf's own state alone and then passes it on to the ancestors.
            for (Velkor::EASYTL_node_t other : selected)
                if (other != node)
                    checkApp->SetCheckState(other, state);
            for (Velkor::EASYTL_node_t each : selected)
                dialog->SetSubtreeCheckState(each, state, leafTexts);
        } else {
            dialog->SetSubtreeCheckState(node, state, leafTexts);
        }
        // A type that appears in several places stays in step.
        for (Velkor::EASYTL_node_t other = checkApp->AskFirstNode(); other; other = checkApp->AskNextNode(other)) {
            if (!FeatureTypeListed(leafTexts, checkApp->AskText(other)))
                continue;
            checkApp->SetCheckState(other, state == CheckChecked ? CheckChecked : CheckUnchecked);
            dialog->UpdateAncestorCheckStates(other);
        }
    }
    dialog->RefreshSensitivities();
    // Done last, when the states have settled, so that switching to another type and back restores
    // this choice.
    if (CheckedTypes* remembered = dialog->RememberedCheckedTypes())
        (*remembered)[dialog->AskRecognitionType()] = dialog->CollectCheckedTypes();
    return 0;
}

// Adds the mapped types not stored as unchecked. One that is also in the type's own list is
// skipped, so the own choice decides: if the user unchecked SLOT there, adding it here would check
// it again.
void FeatureRecognition::AddRememberedMappedTypes(NameList& names) const
{
    if (!MappedTypes())
        return;
    const NameList unchecked = FeatureTypeRegistryNames("UncheckedMappedTypes");
    const NameList* own = AskRecognitionType() == ParametricRecognition ? ParametricTypes() : LegacyTypes();
    for (const std::string& mapped : *MappedTypes())
        if (!FeatureTypeListed(unchecked, mapped) && !(own && FeatureTypeListed(*own, mapped)))
            names.push_back(mapped);
}

void FeatureRecognition::CollapseFeatureTypeNodes()
{
    Velkor::EASYTL_check_app* app = TreeApp();
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node))
        app->SetExpanded(node, false);
}

// Rows are matched by text, so rows with equal text open together. An empty list leaves the tree
// as it was filled, even if the user had collapsed everything.
void FeatureRecognition::RestoreExpandedNodes()
{
    Velkor::EASYTL_check_app* app = TreeApp();
    const NameList expanded = FeatureTypeRegistryNames("ExpandedNodes");
    if (!app || expanded.empty())
        return;
    CollapseFeatureTypeNodes();
    for (Velkor::EASYTL_node_t node = app->AskFirstNode(); node; node = app->AskNextNode(node))
        if (FeatureTypeListed(expanded, app->AskText(node)))
            app->SetExpanded(node, true);
}

// Texts are kept instead of ids, since ids are given out anew with each fill.
FeatureRecognition::NameList FeatureRecognition::CollectExpandedNodes() const
{
    NameList expanded;
    const Velkor::EASYTL_check_app* app = TreeApp();
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node))
        if (app->IsExpanded(node))
            expanded.push_back(app->AskText(node));
    return expanded;
}

// Saves for the parametric and legacy hole types; with another type current the registry keeps
// what it had.
void FeatureRecognition::SaveDialogState()
{
    const int type = AskRecognitionType();
    if ((type != ParametricRecognition && type != LegacyHoleRecognition) || !RememberedCheckedTypes())
        return;
    const NameList checked = CollectCheckedTypes();
    const CheckedTypes& remembered = *RememberedCheckedTypes();
    // For the type on show the tree itself counts, for the other one the remembered names. A type
    // with no remembered entry counts as having nothing checked, so its whole list is stored as
    // unchecked.
    auto checkedOf = [&](int of) {
        auto found = remembered.find(of);
        return of == type ? checked : found != remembered.end() ? found->second : NameList{};
    };
    StoreNameList(FindFeaturesRegistryKey, "UncheckedLegacyTypes",
                  FeatureTypesNotIn(*LegacyTypes(), checkedOf(LegacyHoleRecognition)));
    StoreNameList(FindFeaturesRegistryKey, "UncheckedParametricTypes",
                  FeatureTypesNotIn(*ParametricTypes(), checkedOf(ParametricRecognition)));
    // With mapping off the tree has no mapped rows, and saving would mark them all unchecked; the
    // earlier value is kept instead.
    if (m_chkMapFeatures && m_chkMapFeatures->ask_value())
        StoreNameList(FindFeaturesRegistryKey, "UncheckedMappedTypes", FeatureTypesNotIn(*MappedTypes(), checked));
    if (TreeApp())
        StoreNameList(FindFeaturesRegistryKey, "ExpandedNodes", CollectExpandedNodes());
}

} // namespace Velkor::CamUI
