/*
 * Runs a dialog with two trees: objects of the current setup as targets, and objects of the same
 * kind from a chosen setup as sources, whose customisation can be passed on to the targets. Each
 * change of the target selection is boiled down to one kind (class, type, DPM subtype) kept in the
 * dialog's members, and the source tree is refilled from that stored kind. Rows of both trees are
 * keyed by object tag, so a selected node leads straight back to its object. The builder must be
 * attached first, then the tree applications created, and only then can StartUp fill and restore
 * the trees. The builder also carries the source option and tree status, while the final update is
 * handed to CustomizeItems::UpdateTargets.
 */
#include "framework/CamUI_CustomizeFrom.hxx"

#include <functional>
#include <string>

#include "artisan/CustomizeFromBuilder.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CustomizeItems.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_IsOneOf.hxx"
#include "kernos/Error.hxx"
#include "kernos/NameString.hxx"
#include "kernos/System.hxx"
#include "machina/Groups.hxx"
#include "machina/Operation.hxx"
#include "machina/SetupViews.hxx"
#include "machina/Turning.hxx"
#include "navis/DataObject.hxx"
#include "navis/DialogPreview.hxx"
#include "navis/NavigatorIcons.hxx"
#include "navis/ParamDialogs.hxx"
#include "navis/Wizard.hxx"

namespace Velkor::CamUI {

namespace {

using Velkor::EASYTL_node_t;

// Fixed identifiers of the target tree's category rows; object rows carry
// object tags, which never come this low.
constexpr EASYTL_node_t OperationsRow = 2;
constexpr EASYTL_node_t ProgramGroupsRow = 3;
constexpr EASYTL_node_t ToolsRow = 4;
constexpr EASYTL_node_t GeometryRow = 5;
constexpr EASYTL_node_t MethodRow = 6;

// The text is a message key: it goes through nat110 when the row is added, not here.
struct Category {
    EASYTL_node_t row;
    const char* text;
};
constexpr Category Categories[] = {
    {OperationsRow, "Operations"}, {ProgramGroupsRow, "Program Groups"}, {ToolsRow, "Tools"},
    {GeometryRow, "Geometry"},     {MethodRow, "Method"},
};

// Relies on the five row constants being consecutive: 2 to 6 are categories, while 0 (no node) and
// 7 are not. A new category has to extend this range.
bool IsCategoryRow(EASYTL_node_t node) { return node >= OperationsRow && node <= MethodRow; }

// Operation types that the target tree leaves out.
constexpr int ExcludedOperationTypes[] = {220, 240, 300, 310, 320, 330, 340, 350, 360, 460, 461};

// Objects of exactly a group base class show their category's name, not their own.
struct BaseClassText {
    // The address is kept so that the id is read when a row text is made, not when this table is
    // initialised.
    const int* classId;
    const char* text;
};
const BaseClassText BaseClassTexts[] = {
    {&Velkor::NCMTHDClassId, "Method"},
    {&Velkor::NCGEOMClassId, "Geometry"},
    {&Velkor::NCMCTClassId, "Tools"},
    {&Velkor::NCTASKClassId, "Program Groups"},
};

// The order matters to FillTargetTree: an object met in two views keeps the row, and so the
// category, from the earlier view.
constexpr int Views[] = {Velkor::SETUP_program_view, Velkor::SETUP_method_view, Velkor::SETUP_geometry_view,
                         Velkor::SETUP_machine_view};

constexpr const char* RetrieveToolName = "RETRIEVE TOOL";
// These are positions in the "Objects in" choice list, so they must match the order in which
// CustomizeItems::SourceChoices returns its texts.
constexpr int TemplateChoice = 0;
constexpr int WorkPartChoice = 1;

Velkor::PARAM* AsParam(Velkor::OM::Object* object)
{
    return IsA(object, Velkor::PARAMClassId) ? static_cast<Velkor::PARAM*>(object) : nullptr;
}

// For object rows only, since category numbers are not object tags. The result is null when the
// tag's object is not a PARAM, so callers test it.
Velkor::PARAM* ParamOfRow(EASYTL_node_t node) { return AsParam(OM_ask_object_of_tag(node)); }

// Returns a copy because the temporary name string, and the text it holds, end with this
// statement.
std::string ObjectName(Velkor::PARAM* object) { return Velkor::TemporaryNameString(object->AskName()).GetText(); }

// Two objects can share a customisation only when all three parts agree. The type stays 1 for
// whatever is neither an operation nor a cutter, so groups are told apart by class and DPM subtype
// alone.
CustomizeFrom::Kind KindOf(Velkor::PARAM* object)
{
    int type = 1;
    if (IsA(object, Velkor::OPRClassId))
        type = OPR_ask_type(object);
    else if (IsA(object, Velkor::CUTTERClassId))
        type = CUTTER_ask_type(static_cast<Velkor::CUTTER*>(object));
    return {object->GetClassId(), type, SETUP_ask_dpm_subtype(object)};
}

// What a selection of mixed kinds, or of no object, counts as.
constexpr CustomizeFrom::Kind MixedKind{1, 1, 0};

// Every object below the view's root, parents before their children; the
// root itself too when asked (it is an object of the setup, but no target).
void WalkView(Velkor::SETUP* setup, int view, const std::function<void(Velkor::OM::Object*)>& visit,
              bool withRoot = false)
{
    // A std::function rather than auto, because the lambda calls itself by name. It captures by
    // reference, which holds because it never outlives this call.
    std::function<void(Velkor::OM::Object*)> below = [&](Velkor::OM::Object* parent) {
        for (Velkor::OM::Object* child : SETUP_ask_view_children(setup, view, parent)) {
            // The visitor cannot cut the walk short: the children of an object it skips are still
            // visited.
            visit(child);
            below(child);
        }
    };
    // A view without a root visits nothing, so the trees simply get no rows from it.
    if (Velkor::OM::Object* root = SETUP_ask_view_root(setup, view)) {
        if (withRoot)
            visit(root);
        below(root);
    }
}

// The category an object of a view goes under; 0 when the view does not list
// it. The program view holds operations and program groups; each other view
// holds the groups (and, for the machine view, the tools) of its category.
EASYTL_node_t CategoryOf(int view, Velkor::PARAM* object)
{
    switch (view) {
    case Velkor::SETUP_program_view:
        if (IsA(object, Velkor::OPRClassId)) {
            // An operation of type 220, for example, gives 0 here and gets no row from this view.
            return IsOneOf(OPR_ask_type(object), ExcludedOperationTypes) ? 0 : OperationsRow;
        }
        return ProgramGroupsRow;
    case Velkor::SETUP_method_view:
        return MethodRow;
    case Velkor::SETUP_geometry_view:
        return GeometryRow;
    case Velkor::SETUP_machine_view:
        return ToolsRow;
    default:
        return 0;
    }
}

// Compares class ids for equality instead of using IsA, so an object of a derived group class
// falls through to its own name. The source tree uses ObjectName directly and does not make this
// substitution.
std::string TargetRowText(Velkor::PARAM* object)
{
    for (const BaseClassText& base : BaseClassTexts)
        if (object->GetClassId() == *base.classId)
            return base.text;
    return ObjectName(object);
}

// The name must match exactly, and only on a cutter. FillSourceTree uses this to keep such tools
// from being offered as a source; the target tree does not filter them.
bool IsRetrieveTool(Velkor::PARAM* object)
{
    return IsA(object, Velkor::CUTTERClassId) && ObjectName(object) == RetrieveToolName;
}

} // namespace

// ---- life cycle ------------------------------------------------------------------------------

void CustomizeFrom::implement_init(Velkor::OM::MethodicObject* data)
{
    // The class is tested here because the casts below and in Builder() are unchecked.
    if (!IsA(data, Velkor::CamBuilder::CustomizeFromBuilderClassId))
        ERROR_internal(__FILE__, __LINE__, "No Builder");
    set_m_compBuilder(static_cast<Velkor::CamBuilder::CustomizeFromBuilder*>(data));
    create_tree(data, false);
}

void CustomizeFrom::implement_destroy()
{
    if (m_memoryPool) {
        CMEM_private_delete_pool(m_memoryPool);
        set_m_memoryPool(nullptr);
    }
    // The tree controls own their applications.
    set_m_treeAppTarget(nullptr);
    set_m_treeAppSource(nullptr);
}

Velkor::CamBuilder::CustomizeFromBuilder* CustomizeFrom::Builder() const
{
    return static_cast<Velkor::CamBuilder::CustomizeFromBuilder*>(m_compBuilder);
}

// Created on first use and kept until implement_destroy, so one pool serves all previews of the
// dialog.
CMEM_pool_s* CustomizeFrom::MemoryPool()
{
    if (!m_memoryPool)
        set_m_memoryPool(CMEM_private_create_pool(8, "Customize - UI setup customize from dialog", __LINE__, __FILE__));
    return m_memoryPool;
}

void CustomizeFrom::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("Update Customization");
    if (Velkor::UIFW_options* options = ask_ui_options())
        options->SetDockPolicy(false);

    m_treeTarget->SetWidth(300);
    m_treeTarget->SetHeight(420);
    // Both trees show the same size, so that the two groups line up.
    m_treeSource->SetWidth(300);
    m_treeSource->SetHeight(420);

    // The groups form a two-by-two grid: Objects and Copy From on top, Select All and Preview
    // beneath them. The top pair name each other as neighbours, so moving one means changing both.
    m_grpObjects->set_label("Objects in Work Part");
    Velkor::UICOMP* objectsMembers[] = {m_treeTarget};
    m_grpObjects->set_members(1, objectsMembers);
    m_grpObjects->ask_dialog_layout().set_top_attachment(nullptr);
    m_grpObjects->ask_dialog_layout().set_right_attachment(m_grpCopyFrom);

    m_grpCopyFrom->set_label("Copy Customization From");
    Velkor::UICOMP* copyMembers[] = {m_objType, m_treeSource};
    m_grpCopyFrom->set_members(2, copyMembers);
    m_grpCopyFrom->ask_dialog_layout().set_top_attachment(nullptr);
    m_grpCopyFrom->ask_dialog_layout().set_left_attachment(m_grpObjects);
    m_grpCopyFrom->ask_dialog_layout().set_right_attachment(nullptr);

    m_objType->set_label("Objects in");
    const std::vector<std::string> choices = CustomizeItems::SourceChoices();
    // These pointers borrow the characters of the strings in choices, which must stay unchanged
    // until the titles have been set.
    std::vector<const char*> texts;
    for (const std::string& choice : choices)
        texts.push_back(choice.c_str());
    Velkor::UI::FW::SetStringsProperty(m_objType, "Titles_1", static_cast<int>(texts.size()), texts.data());

    m_grpSelectAll->set_label("Objects in Work Part");
    Velkor::UICOMP* selectAllMembers[] = {m_btnSelectAll};
    m_grpSelectAll->set_members(1, selectAllMembers);
    m_btnSelectAll->set_label("Select All");
    m_btnSelectAll->set_icon("select_all");
    m_grpSelectAll->ask_dialog_layout().set_top_attachment(m_grpObjects);
    m_grpSelectAll->ask_dialog_layout().set_left_attachment(nullptr);
    m_grpSelectAll->ask_dialog_layout().set_right_attachment(m_grpPreview);

    m_grpPreview->set_label("Preview");
    Velkor::UICOMP* previewMembers[] = {m_btnPreview};
    m_grpPreview->set_members(1, previewMembers);
    m_btnPreview->set_label("Display Dialog");
    m_btnPreview->set_icon("flashlight");
    m_grpPreview->ask_dialog_layout().set_top_attachment(m_grpCopyFrom);
    // Attached to the Objects group above rather than to Select All, so that Preview begins where
    // Copy From begins.
    m_grpPreview->ask_dialog_layout().set_left_attachment(m_grpObjects);
    m_grpPreview->ask_dialog_layout().set_right_attachment(nullptr);
}

void CustomizeFrom::set_data_from_customer_default()
{
    // The base class goes first, so that the expanded state set below has the last word.
    UICOMP::set_data_from_customer_default();
    for (Velkor::UICOMP_group* group : {m_grpObjects, m_grpCopyFrom, m_grpSelectAll, m_grpPreview})
        Velkor::UI::FW::SetLogicalProperty(group, "Expanded", true);
}

void CustomizeFrom::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::EASYTL_app_options targetOptions;
    // One source object is copied from.
    Velkor::EASYTL_app_options sourceOptions;
    sourceOptions.multipleSelection = false;
    // Both trees share one callback. The dialog travels along as client data, and TreeNotify tells
    // the trees apart by comparing application pointers.
    set_m_treeAppTarget(Velkor::EASYTL_appFactory::Create(m_treeTarget->ask_tree_list(), "Objects in Work Part",
                                                          &CustomizeFrom::TreeNotify, this, targetOptions));
    set_m_treeAppSource(Velkor::EASYTL_appFactory::Create(m_treeSource->ask_tree_list(), "Copy Customization From",
                                                          &CustomizeFrom::TreeNotify, this, sourceOptions));
    // Needs both tree applications, so it cannot run before they are created.
    StartUp();
    UICOMP::dialog_post_constructor(shown);
}

void CustomizeFrom::StartUp()
{
    MemoryPool();
    // Comes before the rest because IsTemplateChoice below reads the choice that is set here.
    ShowSelectedOption();
    FillTargetTree();
    for (Velkor::OM::tag_t object : Builder()->GetPreselectedObjects()) {
        // A preselected object may have no row in the tree. It is skipped, since there is nothing
        // to select or scroll to.
        if (!m_treeAppTarget->HasNode(object))
            continue;
        m_treeAppTarget->AddToSelection(object);
        // FillTargetTree leaves the categories collapsed, so the parent is opened to make the
        // selected row visible.
        m_treeAppTarget->SetExpanded(m_treeAppTarget->AskParent(object), true);
        m_treeAppTarget->ScrollIntoView(object);
    }
    m_treeAppSource->Clear();
    if (IsTemplateChoice()) {
        const Kind kind = SelectionKind();
        // Stores the kind directly instead of through TakeTargetKind, which leaves m_typeChanged
        // as it was.
        set_m_paramType(kind.classId);
        set_m_paramSubtype(kind.type);
        set_m_dpmSubtype(kind.dpmSubtype);
    }
    Builder()->RestoreTreeStatus(m_treeTarget, m_treeSource);
    // Runs last, so that the buttons follow the selection as it stands after the restore.
    SetSensitivity();
}

// ---- trees -----------------------------------------------------------------------------------

void CustomizeFrom::FillTargetTree()
{
    // The category rows go in first because the object rows are added beneath them.
    for (const Category& category : Categories)
        m_treeAppTarget->AddNode(0, category.row, nat110(category.text), nullptr);
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    for (int view : Views) {
        WalkView(setup, view, [&](Velkor::OM::Object* child) {
            Velkor::PARAM* object = AsParam(child);
            if (!object || object->AskIsNullGroup())
                return;
            const EASYTL_node_t category = CategoryOf(view, object);
            const EASYTL_node_t row = OM_ask_object_tag(object);
            if (category == 0 || m_treeAppTarget->HasNode(row))
                return;
            // The parent is the category, not the object's own parent in the view, so the tree is
            // two levels deep however deeply the view is nested. SelectAll counts on this when it
            // takes a row with a parent for an object.
            m_treeAppTarget->AddNode(category, row, TargetRowText(object).c_str(),
                                     UI_CAM_session_ask_default_icon(object));
        });
    }
    for (EASYTL_node_t node = m_treeAppTarget->AskFirstNode(); node; node = m_treeAppTarget->AskNextNode(node))
        m_treeAppTarget->SetExpanded(node, false);
}

// Without force, the tree is rebuilt only if the last TakeTargetKind saw a change: adding a second
// target of the same kind keeps the source rows and their selection. A new source setup needs
// force, because the kind may be unchanged while the rows are not.
void CustomizeFrom::FillSourceTree(bool forced)
{
    if (!forced && !m_typeChanged)
        return;
    Velkor::SETUP* setup = SourceSetup();
    m_treeAppSource->Clear();
    const Kind wanted = StoredKind();
    // With the template choice there is no setup, so the tree is left empty.
    if (setup) {
        for (int view : Views) {
            WalkView(setup, view, [&](Velkor::OM::Object* child) {
                Velkor::PARAM* object = AsParam(child);
                if (!object || !(KindOf(object) == wanted) || IsRetrieveTool(object))
                    return;
                const EASYTL_node_t row = OM_ask_object_tag(object);
                if (m_treeAppSource->HasNode(row))
                    return;
                m_treeAppSource->AddNode(0, row, ObjectName(object).c_str(), UI_CAM_session_ask_default_icon(object));
            }, true);
        }
    }
    // A single candidate is selected straight away, leaving the user nothing to choose.
    if (m_treeAppSource->AskNodeCount() == 1)
        m_treeAppSource->SelectNodes({m_treeAppSource->AskFirstNode()});
    // The remembered source selection belongs to the kind it was made under, so it is restored
    // only when that kind is shown again.
    if (StoredKind() == LastSelectedKind())
        Builder()->RestoreSourceTreeStatus(m_treeSource);
}

void CustomizeFrom::TreeNotify(Velkor::EASYTL_app* app, int reason, EASYTL_node_t node, void* clientData)
{
    auto* dialog = static_cast<CustomizeFrom*>(clientData);
    if (!dialog)
        return;
    if (app == dialog->m_treeAppTarget)
        dialog->OnTargetNotify(reason, node);
    else if (app == dialog->m_treeAppSource)
        dialog->OnSourceNotify(reason);
    dialog->SetSensitivity();
}

// Selection reasons are taken to be those numbered up to EASYTL_selection_cleared; a new reason
// below that value would be treated as a selection change.
void CustomizeFrom::OnTargetNotify(int reason, EASYTL_node_t node)
{
    if (reason > Velkor::EASYTL_selection_cleared)
        return;
    // A category is no target: selecting one is undone at once.
    if (IsCategoryRow(node)) {
        // Only a selection is undone. A category row being deselected, perhaps by this very call,
        // ends here without touching the stored kind.
        if (reason == Velkor::EASYTL_selected)
            m_treeAppTarget->RemoveFromSelection(node);
        return;
    }
    TakeTargetKind(SelectionKind());
    // SelectAll switches this off, so that its many single selections do not each rebuild the
    // source tree.
    if (m_autoUpdate)
        FillSourceTree(false);
}

void CustomizeFrom::TakeTargetKind(const Kind& kind)
{
    // The comparison must come before the three setters, or the new kind would be compared with
    // itself and never count as changed.
    set_m_typeChanged(!(kind == StoredKind()));
    set_m_paramType(kind.classId);
    set_m_paramSubtype(kind.type);
    set_m_dpmSubtype(kind.dpmSubtype);
}

void CustomizeFrom::OnSourceNotify(int reason)
{
    if (reason <= Velkor::EASYTL_selection_cleared) {
        // Records the kind under which this source was picked; FillSourceTree compares it with the
        // current kind before restoring the saved nodes.
        set_m_lastSelectedType(m_paramType);
        set_m_lastSelectedSubtype(m_paramSubtype);
        set_m_lastSelectedDpmSubtype(m_dpmSubtype);
        Builder()->SaveSelectedSourceNodes(m_treeSource);
    } else if (reason == Velkor::EASYTL_activated) {
        RunUpdate();
    }
}

// The application is still null before dialog_post_constructor has run, which counts as no
// selection.
std::vector<EASYTL_node_t> CustomizeFrom::SelectedTargets() const
{
    std::vector<EASYTL_node_t> targets;
    if (!m_treeAppTarget)
        return targets;
    for (EASYTL_node_t node : m_treeAppTarget->AskSelectedNodes())
        if (!IsCategoryRow(node))
            targets.push_back(node);
    return targets;
}

// Returns 0 for no selection. The source tree allows one selected row, so the front one is the
// whole selection.
EASYTL_node_t CustomizeFrom::SelectedSource() const
{
    if (!m_treeAppSource || m_treeAppSource->AskSelectedNodes().empty())
        return 0;
    return m_treeAppSource->AskSelectedNodes().front();
}

// Three targets of kind {50, 110, 0} give that kind; if the second were {50, 260, 0}, the loop
// would stop there with MixedKind. No selection, or only rows without an object, also gives
// MixedKind.
CustomizeFrom::Kind CustomizeFrom::SelectionKind() const
{
    bool first = true;
    Kind common = MixedKind;
    for (EASYTL_node_t node : SelectedTargets()) {
        Velkor::PARAM* object = ParamOfRow(node);
        if (!object)
            continue;
        const Kind kind = KindOf(object);
        if (first) {
            common = kind;
            first = false;
        } else if (!(kind == common)) {
            return MixedKind;
        }
    }
    return common;
}

void CustomizeFrom::SetSensitivity()
{
    // The template choice is offered only while a target is selected, and the preview only while a
    // source is.
    m_objType->set_option_sensitivity(TemplateChoice, !SelectedTargets().empty());
    m_btnPreview->set_sensitivity(SelectedSource() != 0);
}

// ---- source choice ---------------------------------------------------------------------------

bool CustomizeFrom::IsTemplateChoice() const { return m_objType->ask_value() == TemplateChoice; }

// With five choices, 1 gives the current setup, 2 and 3 the setups of loaded parts looked up by
// their choice text, and 0 and 4 give null because 4 + 1 is not below 5.
Velkor::SETUP* CustomizeFrom::SourceSetup() const
{
    const std::vector<std::string>& choices = m_objType->ask_choices();
    const int choice = m_objType->ask_value();
    if (choice == WorkPartChoice)
        return SETUP_ask_current_setup();
    // The loaded parts sit between "Work Part" and "Browse...".
    if (choice > WorkPartChoice && choice + 1 < static_cast<int>(choices.size()))
        return SETUP_ask_setup_of_part(choices[static_cast<std::size_t>(choice)].c_str());
    return nullptr;
}

void CustomizeFrom::ShowSelectedOption()
{
    const int option = Builder()->GetSelectedOption();
    const int choices = static_cast<int>(m_objType->ask_choices().size());
    // A part remembered from an earlier run may be gone; "Browse..." is never a source.
    if (option < 0 || option >= choices - 1) {
        Builder()->SetSelectedOption(TemplateChoice);
        Builder()->SetPrevSelectedOption(TemplateChoice);
        m_objType->set_value(TemplateChoice);
        return;
    }
    m_objType->set_value(option);
}

void CustomizeFrom::OnSourceChoice()
{
    Velkor::CamBuilder::CustomizeFromBuilder* builder = Builder();
    const int index = m_objType->ask_value();
    // A copy, because the titles may be replaced below and NewChoice needs the list as it was.
    const std::vector<std::string> before = m_objType->ask_choices();
    builder->SetSelectedOption(index);
    if (index == TemplateChoice) {
        // The template is no setup to list objects from, so the tree is emptied and no refill
        // follows.
        m_treeAppSource->Clear();
        builder->SetPrevSelectedOption(index);
        return;
    }
    if (index + 1 == static_cast<int>(before.size())) {
        // Zero restores the previous choice and leaves the source tree alone. A negative result
        // restores it and refills the tree, and a positive one renews the choice list and moves to
        // the added entry.
        const int loaded = CustomizeItems::BrowseForPart(this);
        if (loaded == 0) {
            // "Browse..." is no source; the choice shown goes back with the option.
            builder->SetSelectedOption(builder->GetPrevSelectedOption());
            ShowSelectedOption();
            return;
        }
        if (loaded < 0) {
            builder->SetSelectedOption(builder->GetPrevSelectedOption());
        } else {
            const std::vector<std::string> after = CustomizeItems::SourceChoices();
            std::vector<const char*> texts;
            for (const std::string& choice : after)
                texts.push_back(choice.c_str());
            // The titles must be renewed before ShowSelectedOption checks the option against their
            // number. If a part turns four choices into five and lands at 3, the old list would
            // take 3 for "Browse..." and reset it to 0.
            Velkor::UI::FW::SetStringsProperty(m_objType, "Titles_1", static_cast<int>(texts.size()), texts.data());
            const int choice = CustomizeItems::NewChoice(before, after);
            builder->SetSelectedOption(choice);
            builder->SetPrevSelectedOption(choice);
        }
    } else {
        builder->SetPrevSelectedOption(index);
    }
    ShowSelectedOption();
    // Forced, because the source has changed even though the wanted kind has not.
    FillSourceTree(true);
}

// ---- events ----------------------------------------------------------------------------------

Velkor::OM::UpdateResult CustomizeFrom::update()
{
    if (m_btnSelectAll && m_btnSelectAll->ask_event()) {
        SelectAll();
        return Velkor::OM::UpdateHandled;
    }
    if (m_btnPreview && m_btnPreview->ask_event()) {
        Preview();
        return Velkor::OM::UpdateHandled;
    }
    if (m_objType && m_objType->ask_event()) {
        OnSourceChoice();
        SetSensitivity();
        return Velkor::OM::UpdateHandled;
    }
    return UICOMP::update();
}

void CustomizeFrom::SelectAll()
{
    // Must be read before the loop, since the notifications sent while rows are selected may
    // already overwrite the stored kind.
    const Kind before = StoredKind();
    set_m_autoUpdate(false);
    // Walks all rows, collapsed ones included, and takes those with a parent, which leaves out the
    // categories.
    for (EASYTL_node_t node = m_treeAppTarget->AskFirstNode(); node; node = m_treeAppTarget->AskNextNode(node))
        if (m_treeAppTarget->AskParent(node) != 0)
            m_treeAppTarget->AddToSelection(node);
    // Judged against the kind before the whole selection, however the rows were told.
    TakeTargetKind(SelectionKind());
    // Overrides the flag just set. If the kind went from A to B during the loop, TakeTargetKind
    // finds B already stored and reports no change, while the comparison with A still shows one.
    set_m_typeChanged(!(StoredKind() == before));
    set_m_autoUpdate(true);
    FillSourceTree(false);
    SetSensitivity();
}

void CustomizeFrom::Preview()
{
    const EASYTL_node_t source = SelectedSource();
    if (source == 0) {
        CustomizeItems::Report(this, "Select a node in source tree first.");
        return;
    }
    Velkor::PARAM* object = ParamOfRow(source);
    // Each step passes null on, so an object that is gone, or has no dialog items, ends in the
    // silent return below.
    UI_PARAM_s* ui = object ? UI_CAM_create_ui_obj(object, MemoryPool()) : nullptr;
    CAM_items_list_s* items = ui ? ui->items : nullptr;
    if (!items || items->count <= 0)
        return;
    // Objects with a component dialog class are previewed through that class; the others use the
    // item dialog further down.
    if (const char* className = UI_CAM_ask_component_dialog_class(object)) {
        CustomizeItems::RunComponentPreview(className, object, items, "Preview Dialog");
        return;
    }
    // A preview changes nothing: the user closes it with Cancel.
    static_cast<void>(UI_CAM_preview_item_dialog(ui, items));
}

// Makes no checks of its own: an empty target list or a source of 0 is passed on as it stands.
// Rows whose object cannot be found are left out. Both Apply and activating a source row come
// through here.
void CustomizeFrom::RunUpdate()
{
    std::vector<CustomizeItems::Target> targets;
    for (EASYTL_node_t node : SelectedTargets())
        if (Velkor::PARAM* object = ParamOfRow(node))
            targets.push_back({node, ObjectName(object)});
    CustomizeItems::UpdateTargets(this, targets, IsTemplateChoice(), SelectedSource());
}

int CustomizeFrom::on_apply()
{
    // Saved before the update, so the tree status is kept even when the update throws.
    Builder()->SaveTreeStatus(m_treeTarget, m_treeSource);
    try {
        RunUpdate();
    } catch (const std::exception& raised) {
        Velkor::Error::Exception error = Velkor::Error::Severe::Convert(raised);
        error.AddLocation(__FILE__, __LINE__);
        // An error with a code leaves this method, so the base class's apply step is not reached.
        if (error.askCode() != 0)
            throw error;
        // An error without a code has been told already; Apply goes on.
    }
    return UICOMP::on_apply();
}

// Applies only with at least one target and either the template choice or a selected source.
// Otherwise it returns 0 without saving the tree status, updating or calling the base class.
int CustomizeFrom::on_okay()
{
    if (SelectedTargets().empty())
        return 0;
    if (IsTemplateChoice() || SelectedSource() != 0)
        return on_apply();
    return 0;
}

} // namespace Velkor::CamUI
