/*
 * Runs a navigator for sub-operations: a tree, action buttons, an optional graphics selection and
 * a drawn tool. Creation stores the options, then builds the widgets; the tree's application and
 * first row follow once the dialog is shown. Events enter at update, which hands them to one
 * handler; the handlers change the operation through the root's container, then bring rows,
 * graphics and buttons up to date. Tree and graphics selection mirror each other, and
 * m_graphicsUpdate and m_displayStatus keep one from echoing into the other. Clipboard content
 * sits in the container, with m_clipboard as a parallel list.
 */
#include "pathedit/CamUI_SubopNav.hxx"

#include <algorithm>
#include <cmath>
#include <vector>

#include "artisan/SubopRootContainer.hxx"
#include "blocks/Selection.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_SessionJournal.hxx"
#include "framework/CamUI_ToolDrawing.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolPath.hxx"
#include "navis/SubopDisplay.hxx"
#include "navis/SubopTree.hxx"
#include "navis/SubopTreeApp.hxx"
#include "numera/Tolerance.hxx"
#include "pathedit/CamUI_ISubopSelection.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "pathedit/CamUI_ToolPathEditorSelectionFilter.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

// The tree is never shorter than this, whatever height the caller asks, and
// the user cannot shrink it below the minimum.
constexpr int SmallestTreeHeight = 50;
constexpr int TreeMinimumRows = 4;

// What the host's tree roots answer for their kinds.
constexpr int SelectionOfPaths = 1;
constexpr int SelectionOfFilteredPaths = 2;
constexpr int PathDisplayKind = 1;
constexpr int SelectionExtensionKind = 1;
// Compared with the display's mode in UpdateDisplaySelection. InitDisplay starts the display in
// mode 0, so at first the selection object, not the display, receives the current sub-operations.
constexpr int ShowingSubopsItself = 1;

// The tree list's expansion that adds a row's children, and its query of a gone row.
constexpr int ExpandWithChildren = 2;
constexpr int NodeGone = 2;

// CheckClipboard tests for this answer alone; a different result counts as Cancel and pastes the
// content instead of deleting it.
constexpr int OkAnswer = -2;

// One entry of the button table in Build. The setter is a member pointer, so a single loop can
// create the buttons and still put each into its own field.
struct ActionButton {
    const char* label;
    const char* icon;
    void (SubopNav::*store)(Velkor::UICOMP_button*);
};

// The record of the sub-operations an action touched: each entry with its place.
void RecordTouched(Velkor::CamBuilder::SubopRootContainer* container, Velkor::Cam::SubopList* record)
{
    // The places are simply the list's own order: a list of three gives 0, 1, 2. Entries may be
    // null, since delete and cut record rows that have no sub-operation to give, and they keep
    // their place.
    std::vector<int> indices(static_cast<std::size_t>(record->Size()));
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<int>(i);
    container->RecordTouchedSubops(record->Size(), record, indices.data());
}

// Casts across interfaces: null, or an object that is not a sub-operation, comes back as null, so
// callers can pass an unset field directly.
Velkor::Cam::ISubop* SubopOf(Velkor::OM::Object* object) { return dynamic_cast<Velkor::Cam::ISubop*>(object); }

// The way back from SubopOf, used to keep a sub-operation in m_toolOnSubop. A null sub-operation
// gives null, which clears that field.
Velkor::OM::MethodicObject* ObjectOf(Velkor::Cam::ISubop* subop)
{
    return dynamic_cast<Velkor::OM::MethodicObject*>(subop);
}

// Deletes a list of sub-operations someone handed over; the sub-operations stay.
void DropSubopList(Velkor::Cam::SubopList* list)
{
    if (!list)
        return;
    list->Clear();
    delete list;
}

} // namespace

// ---- creation -------------------------------------------------------------------------

void SubopNav::InitCreate(ISubopTreeItem* root, const char* insertLabel, int treeHeight, bool listingOptional)
{
    // The options have to be stored before init: Build reads the label text, the height, the
    // listing option and the view-only flag while it makes the widgets, and later changes to them
    // would not rebuild anything.
    SetInsertLabelText(insertLabel);
    set_m_height(treeHeight);
    SetListingOptional(listingOptional);
    set_m_viewOnly(false);
    set_m_toolOnSubop(nullptr);
    init(dynamic_cast<Velkor::OM::MethodicObject*>(root));
    post_init();
    // The container can be asked for after init, because Build stores the root object from which
    // RootContainer starts. A root without a container leaves no sub-operation for the tool.
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    SetToolOnSubop(container ? container->GetCurrentSubop() : nullptr);
}

void SubopNav::InitCreate(ISubopTreeItem* root, const char* treeLabel, int treeHeight)
{
    SetTreeLabel(treeLabel);
    set_m_height(treeHeight);
    SetListingOptional(false);
    // With this flag Build creates the tree without insert label, listing toggle or action
    // buttons. Code that touches those widgets must therefore test m_viewOnly or the pointer
    // first.
    set_m_viewOnly(true);
    set_m_toolOnSubop(nullptr);
    init(dynamic_cast<Velkor::OM::MethodicObject*>(root));
    post_init();
}

void SubopNav::implement_init(Velkor::OM::MethodicObject* data) { Build(dynamic_cast<ISubopTreeItem*>(data)); }

void SubopNav::Build(ISubopTreeItem* root)
{
    set_cue("Select Move for Create or Edit");
    set_label("Subop Navigator");
    // Stored ahead of the Init calls below, which find the root's tree interface, item interface
    // and container through m_rootSubop.
    SetRootSubop(dynamic_cast<Velkor::OM::MethodicObject*>(root));
    if (!m_viewOnly) {
        set_m_insertLabel(Velkor::UICOMP_labelFactory::Create(m_insertLabelText ? m_insertLabelText : "", ""));
        set_m_insertAction(Velkor::UICOMP_buttonFactory::ActionIcon("Add", "add_new"));
        m_insertAction->set_option(true);
    }
    set_m_tree(Velkor::UICOMP_tree_controlFactory::Create(""));
    // A requested height of 30 becomes 50, while 200 stays 200.
    m_tree->SetHeight(std::max(m_height, SmallestTreeHeight));
    m_tree->SetMinimumHeight(TreeMinimumRows);
    if (!m_viewOnly) {
        // Without the listing option m_showListing gets no toggle, and the tests of that pointer
        // elsewhere take this to mean that the tree is permanently shown.
        if (m_listingOptional)
            set_m_showListing(Velkor::UICOMP_toggleFactory::Create("Show Listing", m_treeVisible));
        static const ActionButton buttons[] = {{"Edit", "edit", &SubopNav::set_m_editAction},
                                               {"Delete", "delete", &SubopNav::set_m_deleteAction},
                                               {"##62Cut", "cut", &SubopNav::set_m_cutAction},
                                               {"Copy", "copy", &SubopNav::set_m_copyAction},
                                               {"Paste", "paste", &SubopNav::set_m_pasteAction}};
        for (const ActionButton& made : buttons) {
            Velkor::UICOMP_button* button = Velkor::UICOMP_buttonFactory::ActionIcon(made.label, made.icon);
            (this->*made.store)(button);
            button->set_option(true);
        }
    }
    // The selection widgets must exist before BuildGroups, which collects the ones that were made
    // into the dialog's group. The extension and the selection are both optional and depend on
    // what the root answers.
    InitSelectionExtension();
    InitSelection();
    InitDisplay();
    InitClipboard();
    BuildGroups();
    // Hidden at the start only when the listing is optional and was not left visible; a navigator
    // without the option shows its tree straight away.
    m_tree->set_visibility(!m_listingOptional || m_treeVisible);
    set_m_status(true);
}

void SubopNav::BuildGroups()
{
    if (m_viewOnly) {
        Velkor::UICOMP* members[] = {m_tree};
        set_m_subopNavGroup(Velkor::UICOMP_groupFactory::Create(m_insertTreeLabel ? m_insertTreeLabel : "", 1, members));
        return;
    }
    // The order of this list is the order of the blocks in the group: insert label and button,
    // listing toggle if there is one, tree, selection row if there is one, then the action
    // buttons.
    std::vector<Velkor::UICOMP*> members = {m_insertLabel, m_insertAction};
    if (m_showListing)
        members.push_back(m_showListing);
    members.push_back(m_tree);
    std::vector<Velkor::UICOMP*> selections;
    // The cast gives both entries the same pointer type, which the braced list needs. Blocks that
    // were not created are left out, and with neither of them no selection row is made.
    for (Velkor::UICOMP* block : {m_selectionExtension, static_cast<Velkor::UICOMP*>(m_selection)})
        if (block)
            selections.push_back(block);
    if (!selections.empty()) {
        // Assigned directly instead of through a setter; implement_destroy deletes this row itself
        // and resets the pointer.
        m_selectionRow = Velkor::UICOMP_groupFactory::Create("", static_cast<int>(selections.size()), selections.data());
        members.push_back(m_selectionRow);
    }
    // The count passed to the factory below is written out by hand, so it has to change together
    // with this array.
    Velkor::UICOMP* actions[] = {m_editAction, m_deleteAction, m_cutAction, m_copyAction, m_pasteAction};
    set_m_attachmentGroup(Velkor::UICOMP_groupFactory::Create("", 5, actions));
    members.push_back(m_attachmentGroup);
    set_m_subopNavGroup(
        Velkor::UICOMP_groupFactory::Create("Sub-Operations", static_cast<int>(members.size()), members.data()));
}

void SubopNav::InitSelectionExtension()
{
    // A view-only navigator gets no extension, nor does a root that answers another extension
    // kind. m_selectionExtension is then unset, and the layout and status code test for that.
    ISubopTree* tree = RootTree();
    if (!m_viewOnly && tree && tree->AskExtensionKind() == SelectionExtensionKind)
        SetSelectionExtension(SUBOP_NAV_FACTORY_make_tpe_selection_extension(RootContainer(), this));
}

void SubopNav::InitSelection()
{
    ISubopTree* tree = RootTree();
    if (!tree)
        ERROR_internal(__FILE__, __LINE__, "Bad Root Tree Interface");
    if (!RootItem())
        ERROR_internal(__FILE__, __LINE__, "Bad root Tree Item Interface");
    // A kind other than these two leaves the navigator without a graphics selection. It then works
    // from the tree alone and keeps the cue set in Build.
    const int kind = tree->AskSelectionKind();
    if (kind == SelectionOfPaths)
        SetSelectComp(SUBOP_NAV_FACTORY_make_path_selection(tree));
    else if (kind == SelectionOfFilteredPaths)
        SetSelectComp(SUBOP_NAV_FACTORY_make_path_selection_with_filter(tree));
    if (m_selection)
        set_cue("Select Move from Tree or Path");
}

void SubopNav::InitDisplay()
{
    // Switched on before the early return, so the flag is set even for a root without a path
    // display. UpdateDisplaySelection checks for the display separately.
    set_m_displayStatus(true);
    ISubopTree* tree = RootTree();
    if (!tree || tree->AskDisplayKind() != PathDisplayKind)
        return;
    SetDisplayProc(SUBOP_NAV_FACTORY_make_path_display(RootContainer()));
    if (auto* display = dynamic_cast<ISubopDisplay*>(m_displayProc))
        display->SetMode(0);
}

void SubopNav::InitClipboard()
{
    // Cut, copy and the release of pasted content use this list without testing it, so it must
    // exist before the first event. implement_destroy deletes it.
    SetClipBoard(Velkor::Cam::SubopListFactory::CreateSubopList());
    set_m_cutStatus(false);
}

void SubopNav::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::UICOMP::dialog_post_constructor(shown);
    // A navigator shown by several items builds its tree once.
    if (TreeApp())
        return;
    // The application takes the tree and the buttons made in Build. It is attached before the
    // first row goes in, and from then on TreeApp finds it, which is what ends a repeated call
    // above.
    SubopTreeApp* app = SubopTreeAppFactory::Create(RootItem(), m_tree, m_insertAction, m_editAction, m_deleteAction,
                                                    m_cutAction, m_copyAction, m_pasteAction);
    app->Attach();
    const Velkor::EASYTL_node_t rootNode =
        SUBOP_TREE_insert_node(TreeList(), SubopTreeItemFactory::Create(RootItem()), 0, -1);
    // Both flags are set before OnTreeUpdate, because GetCurrentSubops uses the visibility to
    // choose between tree and graphics. An optional listing starts with just the root row and is
    // filled when the user first switches it on in update.
    SetTreePopulated(!m_listingOptional);
    SetTreeVisible(!m_listingOptional);
    if (m_treePopulated)
        SUBOP_TREE_expand_node(TreeList(), rootNode, ExpandWithChildren);
    OnTreeUpdate();
    app->AddToSelection(rootNode);
    if (m_viewOnly)
        return;
    ISubopTreeItem* root = RootItem();
    // Whether the insert button and its label appear at all is settled here by the root. Whether
    // the button can be pressed is decided again with each change of selection in
    // SetItemSensitivities.
    const bool insertable = root && root->AllowInsert();
    m_insertAction->set_visibility(insertable);
    m_insertLabel->set_visibility(insertable);
    for (Velkor::UICOMP_button* button : {m_editAction, m_deleteAction, m_cutAction, m_copyAction, m_pasteAction})
        button->set_sensitivity(false);
}

int SubopNav::ask_num_dialog_items() { return OneDialogItem(); }

void SubopNav::ask_dialog_items(MT_item_s* items)
{
    FillSingleChildItem(items, m_subopNavGroup);
    // A view-only group holds nothing but the tree, so there are no neighbouring widgets to
    // arrange it against.
    if (!m_viewOnly)
        SetLayout();
}

namespace {

// The sides of a widget: attached to a widget, to the form's edge (null), or left as they are.
struct Attachments {
    bool setTop;
    Velkor::UICOMP* top;
    bool setLeft;
    Velkor::UICOMP* left;
    bool setRight;
    Velkor::UICOMP* right;
    bool centred;
};

void AttachSides(Velkor::UICOMP* widget, const Attachments& sides)
{
    if (!widget)
        return;
    // The three sides share one signature, so a table of member pointers serves them in a loop. A
    // side whose flag is false is skipped, which differs from a true flag with a null target: that
    // one attaches to the form's edge.
    Velkor::UIFW_dialog_layout& layout = widget->ask_dialog_layout();
    using Attach = void (Velkor::UIFW_dialog_layout::*)(Velkor::UICOMP*);
    const struct {
        bool set;
        Attach attach;
        Velkor::UICOMP* target;
    } wanted[] = {{sides.setTop, &Velkor::UIFW_dialog_layout::set_top_attachment, sides.top},
                  {sides.setLeft, &Velkor::UIFW_dialog_layout::set_left_attachment, sides.left},
                  {sides.setRight, &Velkor::UIFW_dialog_layout::set_right_attachment, sides.right}};
    for (const auto& side : wanted)
        if (side.set)
            (layout.*side.attach)(side.target);
    if (sides.centred)
        layout.center();
}

} // namespace

void SubopNav::SetLayout()
{
    // The tree hangs below the listing toggle if there is one, otherwise directly below the insert
    // button. The cast brings both branches of the conditional to one pointer type.
    Velkor::UICOMP* aboveTree = m_showListing ? static_cast<Velkor::UICOMP*>(m_showListing) : m_insertAction;
    Velkor::UICOMP* selectionRow =
        m_selectionExtension ? m_selectionExtension : static_cast<Velkor::UICOMP*>(m_selection);
    Velkor::UICOMP* aboveButtons = selectionRow ? selectionRow : m_attachmentGroup;
    AttachSides(m_insertLabel, {true, nullptr, true, nullptr, false, nullptr, false});
    AttachSides(m_insertAction, {true, nullptr, false, nullptr, true, nullptr, false});
    // The toggle may not exist; AttachSides ignores a null widget, so optional blocks need no test
    // here.
    AttachSides(m_showListing, {true, m_insertAction, true, nullptr, true, nullptr, false});
    AttachSides(m_tree, {true, aboveTree, true, nullptr, true, nullptr, false});
    AttachSides(selectionRow, {true, m_attachmentGroup, true, nullptr, true, nullptr, false});
    AttachSides(m_editAction, {true, aboveButtons, true, nullptr, false, nullptr, false});
    Velkor::UICOMP* row[] = {m_editAction, m_deleteAction, m_cutAction, m_copyAction, m_pasteAction};
    // Starts at the second button, since Edit was placed against the left edge above. Each further
    // one is attached to its left neighbour: Delete to Edit, Cut to Delete, and so on to Paste.
    for (std::size_t i = 1; i < std::size(row); ++i)
        AttachSides(row[i], {true, aboveButtons, true, row[i - 1], false, nullptr, true});
}

// ---- what the navigator stands on --------------------------------------------------------

ISubopTree* SubopNav::RootTree() const { return dynamic_cast<ISubopTree*>(m_rootSubop); }

ISubopTreeItem* SubopNav::RootItem() const { return dynamic_cast<ISubopTreeItem*>(m_rootSubop); }

// RootTree and RootItem answer null for a root without the wanted interface; this one reports an
// internal error, so its callers use the result without a test.
SubopTreeRoot* SubopNav::RootOfSubops() const
{
    auto* root = dynamic_cast<SubopTreeRoot*>(m_rootSubop);
    if (!root)
        ERROR_internal(__FILE__, __LINE__, "Bad Subop Tree Interface");
    return root;
}

// Looks the container up afresh through the current root each time, so nothing here goes stale
// when the root changes. After LeaveRoot has cleared the root the answer is null, which callers
// check before using it.
Velkor::CamBuilder::SubopRootContainer* SubopNav::RootContainer() const
{
    ISubopTree* tree = RootTree();
    return tree ? dynamic_cast<Velkor::CamBuilder::SubopRootContainer*>(tree->GetRootObject()) : nullptr;
}

Velkor::EASYTL_tree_list* SubopNav::TreeList() const { return m_tree ? m_tree->ask_tree_list() : nullptr; }

// Null until dialog_post_constructor has attached the application, so code that can run earlier
// has to test the result.
Velkor::EASYTL_app* SubopNav::TreeApp() const { return m_tree ? m_tree->ask_app() : nullptr; }

SubopTreeItem* SubopNav::ItemOfNode(Velkor::EASYTL_node_t node) const
{
    SubopTreeItem* item = SUBOP_TREE_ask_node_item(TreeList(), node);
    if (!item)
        ERROR_internal(__FILE__, __LINE__, "Bad Subop Tree Item");
    return item;
}

// The row itself must have an item, but the item's sub-operation can be null; callers that collect
// or edit sub-operations check for that.
Velkor::Cam::ISubop* SubopNav::SubopOfNode(Velkor::EASYTL_node_t node) const { return ItemOfNode(node)->GetSubop(); }

// Returns a copy of the selection, which lets the handlers go on looping while they delete rows or
// rebuild the tree. Without an application the list is empty, so a non-empty list also means that
// TreeApp is not null.
std::vector<Velkor::EASYTL_node_t> SubopNav::SelectedNodes() const
{
    Velkor::EASYTL_app* app = TreeApp();
    return app ? app->AskSelectedNodes() : std::vector<Velkor::EASYTL_node_t>{};
}

void SubopNav::SetToolOnSubop(Velkor::Cam::ISubop* subop) { set_m_toolOnSubop(ObjectOf(subop)); }

Velkor::Cam::ISubop* SubopNav::GetToolOnSubop() const { return SubopOf(m_toolOnSubop); }

void SubopNav::SetUndoMark(const char* name)
{
    int mark = 0;
    // A hidden mark the session refuses changes nothing the user sees.
    static_cast<void>(Journalled(SessionInterface)->Call(SetUndoMarkOperation, {UndoMarkHidden, name, &mark}));
}

void SubopNav::SelectNodeUnlessGone(Velkor::EASYTL_node_t node)
{
    // Used after a delete or cut, where the parent row may have disappeared together with its
    // children. Selecting replaces the whole selection with this one row.
    Velkor::EASYTL_app* app = TreeApp();
    if (app && !app->AskNodeState(node, NodeGone))
        app->SelectNodes({node});
}

// ---- events ---------------------------------------------------------------------------

Velkor::OM::UpdateResult SubopNav::update()
{
    // While m_graphicsUpdate is set the tree is being changed to follow the graphics selection, so
    // its event is not handled as a user's pick; otherwise the two would keep updating each other.
    if (m_tree && m_tree->ask_event() && !m_graphicsUpdate)
        return OnTreeSelectionUpdate();
    if (m_showListing && m_showListing->ask_event()) {
        if (m_showListing->ask_value()) {
            if (!m_treePopulated) {
                // Runs before the populated and visible flags change. RebuildTree therefore does
                // not empty the graphics selection, and the current sub-operations are still read
                // from it, so what the user picked survives the first filling of the tree.
                RebuildTree();
                SetTreePopulated(true);
            }
            // Must come before OnGraphicSelectionUpdate, which returns without doing anything
            // while the listing counts as hidden. That call then selects the rows matching the
            // picked path segments.
            SetTreeVisible(true);
            m_tree->set_visibility(true);
            OnGraphicSelectionUpdate();
        } else {
            m_tree->set_visibility(false);
            SetTreeVisible(false);
        }
        SetItemSensitivities();
        return Velkor::OM::UpdateHandled;
    }
    if (m_selection && m_selection->ask_event()) {
        // Guards the tree selection that OnGraphicSelectionUpdate is about to make. The flag is
        // cleared before the buttons are brought up to date.
        set_m_graphicsUpdate(true);
        const Velkor::OM::UpdateResult result = OnGraphicSelectionUpdate();
        set_m_graphicsUpdate(false);
        SetItemSensitivities();
        return result;
    }
    using Action = Velkor::OM::UpdateResult (SubopNav::*)();
    // The first button with an event wins and the rest are not asked. In a view-only navigator the
    // buttons do not exist, hence the pointer test in the loop.
    const struct {
        Velkor::UICOMP_button* button;
        Action action;
    } actions[] = {{m_insertAction, &SubopNav::OnInsertUpdate}, {m_editAction, &SubopNav::OnEditUpdate},
                   {m_deleteAction, &SubopNav::OnDeleteUpdate}, {m_cutAction, &SubopNav::OnCutUpdate},
                   {m_copyAction, &SubopNav::OnCopyUpdate},     {m_pasteAction, &SubopNav::OnPasteUpdate}};
    for (const auto& entry : actions)
        if (entry.button && entry.button->ask_event())
            return (this->*entry.action)();
    return Velkor::OM::UpdateNotHandled;
}

Velkor::OM::UpdateResult SubopNav::OnTreeSelectionUpdate()
{
    SetItemSensitivities();
    // No refresh is asked for, so the graphics selection is emptied and filled again from the
    // tree. The tool is moved only if one has been created.
    UpdateDisplaySelection(false, m_tool != nullptr);
    return Velkor::OM::UpdateHandled;
}

// ---- the button rules -----------------------------------------------------------------

void SubopNav::SetItemSensitivities()
{
    if (!ask_visibility() || m_viewOnly)
        return;
    // m_status is false while the navigator is switched off by SetSubopNavStatus, and it outranks
    // whatever is selected.
    if (!m_status) {
        AllowNothing();
        return;
    }
    Velkor::Cam::SubopList* current = GetCurrentSubops();
    const std::vector<Velkor::EASYTL_node_t> nodes = SelectedNodes();
    // A selected row need not stand for a sub-operation. If the list is empty, the rows are
    // counted instead, so one such row gives a count of 1 and can still allow insert and edit.
    const int count = current->Size() > 0 ? current->Size() : static_cast<int>(nodes.size());
    // Start values from the count alone: 0 allows insert only, 1 allows insert, edit, delete and
    // move, 3 allows delete and move. The checks that follow adjust these.
    bool insert = count <= 1;
    bool edit = count == 1;
    bool remove = count > 0;
    bool move = count > 0;
    bool paste = false;
    // With the listing hidden there is no row to insert at, edit or move from, and paste stays
    // false. Delete can remain, because the graphics selection may still name sub-operations.
    if (!m_treeVisible) {
        insert = edit = move = false;
    } else {
        paste = !IsClipboardEmpty();
        // One row that refuses is enough to switch an action off for the whole selection.
        for (Velkor::EASYTL_node_t node : nodes) {
            ISubopTreeItem* item = ItemOfNode(node)->GetSubopUIObject();
            insert = insert && item->AllowInsert();
            edit = edit && item->AllowEdit();
            remove = remove && item->AllowDelete();
            move = move && item->AllowMove();
        }
    }
    if (current->Size() > 0) {
        // For real sub-operations the root's answer on the complete list replaces the delete
        // result found so far. It can also switch edit back on for several at once: with three
        // selected, edit is false by count until AllowMassEdit agrees.
        SubopTreeRoot* root = RootOfSubops();
        remove = root->AllowDeleteSubops(current);
        if (root->AllowMassEdit(current))
            edit = true;
    }
    DropSubopList(current);
    // As long as clipboard content waits for its first paste, cut and copy stay off, because both
    // begin by releasing what the clipboard holds.
    if (IsPastePending())
        move = false;
    m_insertAction->set_sensitivity(insert);
    m_editAction->set_sensitivity(edit);
    m_deleteAction->set_sensitivity(remove);
    // Cutting takes the sub-operation out of its place, so it needs the permission to delete as
    // well as the one to move.
    m_cutAction->set_sensitivity(move && remove);
    m_copyAction->set_sensitivity(move);
    m_pasteAction->set_sensitivity(paste && insert);
    Velkor::EASYTL_app* app = TreeApp();
    if (!app)
        return;
    // The tree's own menu gets the same answers as the buttons, so an action greyed out on a
    // button cannot be started from the menu. Paste needs a filled clipboard and a selection that
    // allows insert.
    auto* menu = dynamic_cast<SubopTreeApp*>(app);
    if (!menu)
        ERROR_internal(__FILE__, __LINE__, "Bad Tree App");
    menu->SetAllowInsert(insert);
    menu->SetAllowEdit(edit);
    menu->SetAllowDelete(remove);
    menu->SetAllowMove(move);
    menu->SetAllowPaste(paste && insert);
}

void SubopNav::AllowNothing()
{
    for (Velkor::UICOMP_button* button :
         {m_insertAction, m_editAction, m_deleteAction, m_cutAction, m_copyAction, m_pasteAction})
        button->set_sensitivity(false);
    // Unlike SetItemSensitivities this accepts a missing application, since the navigator can be
    // switched off before the dialog has built its tree.
    auto* menu = dynamic_cast<SubopTreeApp*>(TreeApp());
    if (!menu)
        return;
    menu->SetAllowInsert(false);
    menu->SetAllowEdit(false);
    menu->SetAllowDelete(false);
    menu->SetAllowMove(false);
    menu->SetAllowPaste(false);
}

// ---- actions --------------------------------------------------------------------------

Velkor::OM::UpdateResult SubopNav::OnInsertUpdate()
{
    SetUndoMark("Insert Move");
    // Taken before the selection is emptied below, so the rows to insert at are known whatever
    // happens to the highlighting.
    const std::vector<Velkor::EASYTL_node_t> nodes = SelectedNodes();
    if (!nodes.empty()) {
        EmptySelection();
        EmptyDisplay();
    }
    Velkor::EASYTL_app* app = TreeApp();
    for (Velkor::EASYTL_node_t node : nodes) {
        // A rebuilt tree may have lost a row selected before.
        if (!app->HasNode(node))
            continue;
        SubopTreeItem* item = ItemOfNode(node);
        // Determined before CreateSubop, which may change the tree and with it the first row.
        const bool rootNode = node == app->AskFirstNode();
        item->CreateSubop(TreeList(), node, GetDisplayTool());
        // The row is looked up again because creating may have removed it. The item pointer is
        // used only when the row is still there.
        if (Velkor::Cam::ISubop* subop = app->HasNode(node) ? item->GetSubop() : nullptr) {
            // A new sub-operation is expected directly after the one it was inserted at. If
            // nothing follows, or the item asks for it, the tree is rebuilt so that its rows match
            // the operation again.
            Velkor::Cam::ISubop* made = subop->GetNextSubop();
            if (item->NeedToRebuildTree() || !made)
                RebuildTree();
            if (made)
                HighlightSubop(made);
        }
        // The root row has no previous sub-operation to start from, so the new one is found as the
        // container's current sub-operation after a rebuild.
        if (rootNode) {
            RebuildTree();
            Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
            if (Velkor::Cam::ISubop* current = container ? container->GetCurrentSubop() : nullptr)
                HighlightSubop(current);
        }
    }
    SetItemSensitivities();
    return OnTreeUpdate();
}

Velkor::OM::UpdateResult SubopNav::OnEditUpdate()
{
    SetUndoMark("Edit Action");
    Velkor::Cam::SubopList* subops = Velkor::Cam::SubopListFactory::CreateSubopList();
    auto* selection = dynamic_cast<ISubopSelection*>(m_selection);
    if (!m_treeVisible && selection && dynamic_cast<SubopTreeRoot*>(m_rootSubop))
        selection->GetSelectedObjects(subops);
    const std::vector<Velkor::EASYTL_node_t> nodes = SelectedNodes();
    if (nodes.empty()) {
        DropSubopList(subops);
        return Velkor::OM::UpdateNotHandled;
    }
    // One row is edited through its own item, which may ask for a rebuild or turn out to have no
    // sub-operation. Several rows go to the root as one list, and rows without a sub-operation are
    // left out of it.
    if (nodes.size() == 1) {
        SubopTreeItem* item = ItemOfNode(nodes.front());
        item->EditSubop(TreeList(), nodes.front(), GetDisplayTool());
        Velkor::Cam::ISubop* edited = item->GetSubop();
        if (item->NeedToRebuildTree() || !edited)
            RebuildTree();
        if (edited)
            HighlightSubop(edited);
    } else {
        subops->SetSubopCount(static_cast<int>(nodes.size()));
        for (Velkor::EASYTL_node_t node : nodes)
            if (Velkor::Cam::ISubop* subop = SubopOfNode(node))
                subops->PushBack(subop);
        if (subops->Size() > 0)
            RootOfSubops()->EditSubops(TreeList(), subops);
    }
    DropSubopList(subops);
    SetItemSensitivities();
    return OnTreeUpdate();
}

Velkor::OM::UpdateResult SubopNav::OnDeleteUpdate()
{
    SetUndoMark("Delete Action");
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    if (!container)
        return Velkor::OM::UpdateNotHandled;
    Velkor::Cam::SubopList* record = Velkor::Cam::SubopListFactory::CreateSubopList();
    Velkor::EASYTL_node_t parent = 0;
    bool allowed = true;
    if (m_treeVisible) {
        const std::vector<Velkor::EASYTL_node_t> nodes = SelectedNodes();
        Velkor::EASYTL_app* app = TreeApp();
        // Read before rows are deleted; afterwards the first selected row can no longer tell its
        // parent. 0 stands for no row.
        parent = nodes.empty() ? 0 : app->AskParent(nodes.front());
        // The permission depends on the number of rows and covers them together: if it is refused,
        // no row is deleted, though the list is still filled.
        allowed = RootOfSubops()->AllowDeleteItems(static_cast<int>(nodes.size()));
        for (Velkor::EASYTL_node_t node : nodes) {
            SubopTreeItem* item = ItemOfNode(node);
            // A row with rows of its own stays, and leaves an empty entry.
            if (item->IsExpandable()) {
                record->PushBack(nullptr);
                continue;
            }
            record->PushBack(item->GetSubop());
            if (allowed)
                app->DeleteNode(node);
        }
    } else {
        if (auto* selection = dynamic_cast<ISubopSelection*>(m_selection))
            selection->GetSelectedObjects(record);
        // Without the listing, the root's permission for the picked sub-operations decides.
        allowed = RootOfSubops()->AllowDeleteSubops(record);
    }
    // The neighbour to highlight afterwards has to be found before DeleteSubops, while the first
    // sub-operation still knows its predecessor. If the first entry is empty and the listing is
    // hidden, the second entry is asked instead.
    Velkor::Cam::ISubop* before = nullptr;
    if (record->Size() > 0 && record->GetASubop(0))
        before = record->GetASubop(0)->GetPreviousSubop();
    else if (!m_treeVisible && record->Size() > 1 && record->GetASubop(1))
        before = record->GetASubop(1)->GetPreviousSubop();
    // What was not allowed stays as it is.
    if (allowed) {
        // The touched entries are recorded while the sub-operations still exist, then deleted.
        RecordTouched(container, record);
        container->DeleteSubops(record);
    }
    DropSubopList(record);
    if (!m_treeVisible) {
        EmptySelection();
        EmptyDisplay();
        HighlightSubop(before);
    } else {
        SelectNodeUnlessGone(parent);
    }
    // A refused delete also rebuilds, so the rows show the operation as it still is. The highlight
    // follows afterwards, because a rebuild empties the selection once the tree has been
    // populated.
    if (container->AskRebuildAfterDelete() || !allowed)
        RebuildTree();
    if (before)
        HighlightSubop(before);
    SetItemSensitivities();
    return OnTreeUpdate();
}

void SubopNav::ReleaseClipboardItems()
{
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    if (!container)
        return;
    // The clipboard holds its items, so each non-null one is released before the count drops to 0.
    // m_clipboard is not touched here; callers clear it themselves to keep both lists the same.
    for (int i = 0; i < container->GetClipBoardCount(); ++i)
        if (Velkor::Cam::ISubop* item = container->GetNthClipBoardItem(i))
            item->Release();
    container->SetClipBoardCount(0);
}

Velkor::OM::UpdateResult SubopNav::OnCutUpdate()
{
    SetUndoMark("Cut Action");
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    if (!container)
        return Velkor::OM::UpdateNotHandled;
    // New content replaces the old. Both the container's clipboard and m_clipboard are emptied
    // before the loop fills them side by side.
    ReleaseClipboardItems();
    m_clipboard->Clear();
    const std::vector<Velkor::EASYTL_node_t> nodes = SelectedNodes();
    Velkor::EASYTL_app* app = TreeApp();
    const Velkor::EASYTL_node_t parent = nodes.empty() ? 0 : app->AskParent(nodes.front());
    Velkor::Cam::SubopList* record = Velkor::Cam::SubopListFactory::CreateSubopList();
    for (Velkor::EASYTL_node_t node : nodes) {
        Velkor::Cam::ISubop* subop = SubopOfNode(node);
        record->PushBack(subop);
        // What the operation would not give up (a group, the root) stays in the tree.
        Velkor::Cam::ISubop* removed = subop ? container->RemoveSubop(subop) : nullptr;
        if (!removed)
            continue;
        app->DeleteNode(node);
        // The count is raised first and the item stored in the new last place: with two items
        // already there, the count becomes 3 and the new one goes to index 2.
        const int count = container->GetClipBoardCount() + 1;
        container->SetClipBoardCount(count);
        container->SetNthClipBoardItem(count - 1, removed);
        m_clipboard->PushBack(removed);
        container->SetCopyAction(false);
        container->SetCutAction(true);
    }
    RecordTouched(container, record);
    DropSubopList(record);
    // Marks the content as waiting for its first paste. If the operation gave up nothing, the
    // clipboard is empty and the flag stays as it was.
    if (!IsClipboardEmpty())
        set_m_cutStatus(true);
    if (m_treeVisible && parent)
        SelectNodeUnlessGone(parent);
    SetItemSensitivities();
    return OnTreeUpdate();
}

Velkor::OM::UpdateResult SubopNav::OnCopyUpdate()
{
    SetUndoMark("Copy Action");
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    if (!container)
        return Velkor::OM::UpdateNotHandled;
    ReleaseClipboardItems();
    m_clipboard->Clear();
    Velkor::Cam::SubopList* record = Velkor::Cam::SubopListFactory::CreateSubopList();
    for (Velkor::EASYTL_node_t node : SelectedNodes()) {
        Velkor::Cam::ISubop* subop = SubopOfNode(node);
        record->PushBack(subop);
        // The original stays in the operation and its row in the tree; the clipboard receives the
        // copy. A sub-operation that cannot be copied is skipped but remains in the record.
        Velkor::Cam::ISubop* copy = subop ? container->CopySubop(subop) : nullptr;
        if (!copy)
            continue;
        const int count = container->GetClipBoardCount() + 1;
        container->SetClipBoardCount(count);
        container->SetNthClipBoardItem(count - 1, copy);
        m_clipboard->PushBack(copy);
    }
    container->SetCopyAction(true);
    container->SetCutAction(false);
    RecordTouched(container, record);
    DropSubopList(record);
    // Despite its name the flag is set for copies too: it stands for content not yet pasted. That
    // makes IsPastePending true after a copy, although IsCutAction is false.
    if (!IsClipboardEmpty())
        set_m_cutStatus(true);
    SetItemSensitivities();
    return OnTreeUpdate();
}

// Cut content leaves the clipboard once pasted: the clipboard lets go of it,
// the operation holds it now.
void SubopNav::ReleasePastedCutContent()
{
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    if (!container || !container->IsCutAction())
        return;
    // Reached for cut content alone; copies stay on the clipboard so that they can be pasted
    // again. With the clipboard empty, IsPastePending turns false after a cut has been pasted.
    ReleaseClipboardItems();
    m_clipboard->Clear();
}

void SubopNav::CountClipboardAsPasted()
{
    ReleasePastedCutContent();
    set_m_cutStatus(false);
}

Velkor::OM::UpdateResult SubopNav::OnPasteUpdate()
{
    SetUndoMark("Paste Action");
    // Content pasted once before is pasted as copies; cut content never is.
    const bool copies = !IsPastePending();
    // After a copy, the first paste passes false and inserts the clipboard's own items. The flag
    // is then cleared, so the next paste finds nothing pending and passes true, which asks for
    // copies.
    for (Velkor::EASYTL_node_t node : SelectedNodes()) {
        if (!TreeApp()->HasNode(node))
            continue;
        ItemOfNode(node)->PasteSubop(TreeList(), node, copies);
        ReleasePastedCutContent();
    }
    set_m_cutStatus(false);
    SetItemSensitivities();
    return OnTreeUpdate();
}

// ---- the clipboard --------------------------------------------------------------------

bool SubopNav::IsClipboardEmpty()
{
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    return !container || container->GetClipBoardCount() < 1;
}

bool SubopNav::HoldsCutContent() const
{
    // Narrower than IsPastePending: copies waiting for their first paste do not count, because
    // their originals are still in the operation.
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    return container && container->IsCutAction() && container->GetClipBoardCount() > 0;
}

bool SubopNav::IsPastePending() const
{
    // Content is pending after a cut or copy until its first paste. An empty clipboard is not
    // pending, whatever the flags say.
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    return container && container->GetClipBoardCount() > 0 && (m_cutStatus || container->IsCutAction());
}

void SubopNav::EmptyClipboard()
{
    if (IsClipboardEmpty())
        return;
    // Whatever stays on the clipboard is held by it: un-pasted content, and
    // copies left after a paste. The clipboard lets go of all of it.
    ReleaseClipboardItems();
    set_m_cutStatus(false);
    if (m_clipboard)
        m_clipboard->Clear();
}

void SubopNav::CheckClipboard()
{
    if (IsClipboardEmpty())
        return;
    // What is left after a paste is just spare copies, so it can go without asking the user.
    if (!IsPastePending()) {
        EmptyClipboard();
        return;
    }
    const char* lines[] = {"There are un-pasted subops in Clipboard.", "Hit OK to delete them.",
                           "Hit Cancel to paste them to end of Operation."};
    if (mtWarningDialog("Deleting Subops?", lines, 3, 0, "OK/Cancel") == OkAnswer) {
        EmptyClipboard();
        return;
    }
    ISubopTreeItem* root = RootItem();
    if (!root)
        ERROR_internal(__FILE__, __LINE__, "Invalid Root Subop Tree Item");
    Velkor::EASYTL_app* app = TreeApp();
    // Pasted at the first row, the root, with false because pending content has not been used yet.
    // Without an application node 0 is passed.
    root->PasteSubop(TreeList(), app ? app->AskFirstNode() : 0, false);
    CountClipboardAsPasted();
}

// ---- graphics and tree ----------------------------------------------------------------

Velkor::Cam::SubopList* SubopNav::GetCurrentSubops()
{
    // Visible rows are the source while the listing is shown, the graphics selection otherwise. In
    // both cases the caller receives a list of its own and hands it to DropSubopList when done.
    if (m_treeVisible)
        return SUBOP_TREE_get_current_subops(TreeList());
    Velkor::Cam::SubopList* subops = Velkor::Cam::SubopListFactory::CreateSubopList();
    if (auto* selection = dynamic_cast<ISubopSelection*>(m_selection))
        selection->GetSelectedObjects(subops);
    return subops;
}

Velkor::Cam::SubopList* SubopNav::GetSelectedSubops() { return GetCurrentSubops(); }

void SubopNav::SetSelectedSubops(Velkor::Cam::SubopList* subops)
{
    if (auto* selection = dynamic_cast<ISubopSelection*>(m_selection))
        selection->AppendObjects(subops);
    OnGraphicSelectionUpdate();
    SetItemSensitivities();
    Velkor::UIFW_events::Notify(this, Velkor::UIFW_EVENT_CHANGED);
}

void SubopNav::SelectSubopsInTree(Velkor::Cam::SubopList* subops)
{
    Velkor::EASYTL_app* app = TreeApp();
    // Nothing picked in the graphics means the root row is selected, so the tree keeps a place to
    // insert at.
    if (subops->Size() == 0) {
        app->SelectNodes({app->AskFirstNode()});
        return;
    }
    // The first row found replaces the old selection and later ones are added to it. The flag
    // changes only once a row was found: if the first of three sub-operations has no row, the
    // second replaces and the third is added.
    bool first = true;
    for (int i = 0; i < subops->Size(); ++i) {
        const Velkor::EASYTL_node_t node = SUBOP_TREE_ask_subop_node(TreeList(), subops->GetASubop(i));
        if (!node)
            continue;
        if (ItemOfNode(node)->IsExpandable())
            SUBOP_TREE_expand_node(TreeList(), node, ExpandWithChildren);
        if (first)
            app->SelectNodes({node});
        else
            app->AddToSelection(node);
        first = false;
    }
}

Velkor::OM::UpdateResult SubopNav::OnGraphicSelectionUpdate()
{
    auto* selection = dynamic_cast<ISubopSelection*>(m_selection);
    Velkor::EASYTL_app* app = TreeApp();
    if (!selection || !app || !ask_visibility() || !m_treeVisible)
        return Velkor::OM::UpdateNotHandled;
    Velkor::Cam::SubopList* subops = Velkor::Cam::SubopListFactory::CreateSubopList();
    selection->GetSelectedObjects(subops);
    // The tool goes to the last picked sub-operation; UpdateToolDisplay at the end uses this and
    // then clears it.
    SetToolOnSubop(subops->Back());
    // Selecting rows can trigger selection updates. With the display status off,
    // UpdateDisplaySelection returns at once, so the graphics selection being read is not emptied
    // meanwhile. The old value is put back afterwards, also on failure.
    const bool displayStatus = m_displayStatus;
    set_m_displayStatus(false);
    app->SuspendRedraw();
    try {
        SelectSubopsInTree(subops);
    } catch (Velkor::Error::Exception& failure) {
        // The redraw and the display status are restored before the exception goes on; otherwise
        // the tree would stay frozen and the graphics would no longer follow it.
        failure.AddLocation(__FILE__, __LINE__);
        app->ResumeRedraw();
        set_m_displayStatus(displayStatus);
        DropSubopList(subops);
        throw;
    }
    app->ResumeRedraw();
    set_m_displayStatus(displayStatus);
    DropSubopList(subops);
    UpdateToolDisplay();
    return Velkor::OM::UpdateHandled;
}

void SubopNav::UpdateDisplaySelection(bool refresh, bool showTool)
{
    auto* display = dynamic_cast<ISubopDisplay*>(m_displayProc);
    if (!display || !m_displayStatus)
        return;
    // Must be read before the selection is emptied below: with the listing hidden this list comes
    // from that very selection, which is then filled again from it.
    Velkor::Cam::SubopList* current = GetCurrentSubops();
    const bool shownByDisplay = display->AskMode() == ShowingSubopsItself;
    if (shownByDisplay)
        display->ShowSubops(current);
    if (refresh)
        display->Refresh();
    if (auto* selection = dynamic_cast<ISubopSelection*>(m_selection)) {
        if (refresh)
            selection->RefreshSelection();
        else
            selection->EmptySelection();
        // A display in its own showing mode has already drawn the list; adding it to the selection
        // as well would show it twice.
        if (!shownByDisplay)
            selection->AppendObjects(current);
        if (showTool) {
            SetToolOnSubop(current->Back());
            UpdateToolDisplay();
        }
    }
    DropSubopList(current);
}

Velkor::OM::UpdateResult SubopNav::OnTreeUpdate()
{
    ISubopTree* tree = RootTree();
    if (!tree)
        ERROR_internal(__FILE__, __LINE__, "Bad Root Tree Interface");
    tree->Refresh();
    UpdateDisplaySelection(true, m_tool != nullptr);
    Velkor::EASYTL_app* app = TreeApp();
    // Walks the rows from the first on until node 0 and lets each item update its state. Without
    // an application the loop does not start.
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node))
        ItemOfNode(node)->UpdateState(TreeList(), node);
    return Velkor::OM::UpdateHandled;
}

Velkor::OM::UpdateResult SubopNav::RebuildTree()
{
    // Skipped while the tree is not yet populated, so that the first filling through the listing
    // toggle keeps what the user picked in the graphics.
    if (m_treePopulated) {
        EmptyDisplay();
        EmptySelection();
    }
    const bool displayStatus = m_displayStatus;
    set_m_displayStatus(false);
    ISubopTree* tree = RootTree();
    if (!tree)
        ERROR_internal(__FILE__, __LINE__, "Bad Root Tree Interface");
    try {
        // An optional listing that was never filled and is switched off stays unfilled; this saves
        // building rows nobody sees.
        if (m_treePopulated || !m_showListing || m_showListing->ask_value())
            tree->RebuildTree(TreeList());
    } catch (Velkor::Error::Exception& failure) {
        failure.AddLocation(__FILE__, __LINE__);
        set_m_displayStatus(displayStatus);
        throw;
    }
    set_m_displayStatus(displayStatus);
    // Comes after the display status is restored, since both calls end in UpdateDisplaySelection,
    // which does nothing while the status is off.
    const Velkor::OM::UpdateResult result = OnTreeUpdate();
    OnTreeSelectionUpdate();
    return result;
}

void SubopNav::HighlightSubop(Velkor::Cam::ISubop* subop)
{
    // With no visible row to select, the sub-operation is put into the graphics selection as its
    // single content. In the other case the tree row is selected, and the final update carries it
    // to the graphics.
    if (!ask_visibility() || !m_treeVisible) {
        auto* selection = dynamic_cast<ISubopSelection*>(m_selection);
        if (selection && subop) {
            Velkor::Cam::SubopList* one = Velkor::Cam::SubopListFactory::CreateSubopList();
            one->PushBack(subop);
            selection->EmptySelection();
            selection->AppendObjects(one);
            DropSubopList(one);
        }
    } else if (subop) {
        const Velkor::EASYTL_node_t node = SUBOP_TREE_ask_subop_node(TreeList(), subop);
        Velkor::EASYTL_app* app = TreeApp();
        if (node && app) {
            if (ItemOfNode(node)->IsExpandable())
                SUBOP_TREE_expand_node(TreeList(), node, ExpandWithChildren);
            app->SelectNodes({node});
            app->ScrollIntoView(node);
        }
    }
    UpdateDisplaySelection(false, false);
}

void SubopNav::EmptyGraphicsSelection()
{
    // A missing selection, or one without the interface, is passed over quietly here;
    // EmptySelection reports the latter as an internal error first.
    if (auto* selection = dynamic_cast<ISubopSelection*>(m_selection))
        selection->EmptySelection();
}

void SubopNav::EmptySelection()
{
    if (m_selection && !dynamic_cast<ISubopSelection*>(m_selection))
        ERROR_internal(__FILE__, __LINE__, "Bad Subop Selection Interface");
    EmptyGraphicsSelection();
    if (auto* filter = dynamic_cast<ToolPathEditorSelectionFilter*>(m_selectionExtension))
        filter->ResetSelection();
}

// The selection keeps what it holds: the selection filter switches it off
// while a range method picks, hands it the range's sub-operations, and
// switches it on again (a refresh would drop them).
void SubopNav::SetSelectionStatus(bool on)
{
    if (on) {
        // Brings the tree in line with the selection before the widget is shown, with the same
        // guard against tree events that update uses.
        set_m_graphicsUpdate(true);
        OnGraphicSelectionUpdate();
        set_m_graphicsUpdate(false);
        if (m_selection) {
            m_selection->set_visibility(true);
            UIFW_ask_uifw()->SetFocus(m_selection);
        }
    } else {
        if (m_selection)
            m_selection->set_visibility(false);
        // m_selectionActive is written at the very end, so this still sees the state before the
        // call. Switching off an active selection skips the refresh and keeps its content; the
        // refresh runs only if it was already off.
        if (!m_graphicsUpdate && !IsSelectionActive())
            OnTreeUpdate();
    }
    set_m_selectionActive(on);
}

bool SubopNav::IsSelectionActive() { return m_selectionActive; }

// ---- displays -------------------------------------------------------------------------

ToolDisplay* SubopNav::GetDisplayTool() { return m_tool; }

void SubopNav::SetDisplayTool(int mode)
{
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    Velkor::CUTTER* tool = container ? container->GetTool() : nullptr;
    if (tool) {
        // The new tool is in place before the old one is deleted, so m_tool does not point to a
        // deleted object. Without a container or cutter the present tool is kept.
        ToolDisplay* old = m_tool;
        set_m_tool(ToolDisplayFactory::Create(tool, mode));
        OM_delete_object(old);
        m_tool->SetOperation(container->GetOperation());
    }
    UpdateToolDisplay();
}

void SubopNav::SetSubopNavStatus(bool active, bool notify)
{
    // Set first because SetItemSensitivities reads it: with the old value, switching on would
    // disable the buttons again.
    set_m_status(active);
    if (!m_viewOnly) {
        // While a replay runs the user cannot act on the sub-operations: no
        // row or path segment can be picked, no button or menu entry acts.
        for (Velkor::UICOMP* picker : {static_cast<Velkor::UICOMP*>(m_tree), m_selectionExtension,
                                       static_cast<Velkor::UICOMP*>(m_selection)})
            if (picker)
                picker->set_sensitivity(active);
        if (active)
            SetItemSensitivities();
        else
            AllowNothing();
    }
    if (notify)
        Velkor::UIFW_events::Notify(this, Velkor::UIFW_EVENT_CHANGED);
}

bool SubopNav::IsActive() { return m_status; }

void SubopNav::EmptyDisplay()
{
    if (!m_displayProc)
        return;
    auto* display = dynamic_cast<ISubopDisplay*>(m_displayProc);
    if (!display)
        ERROR_internal(__FILE__, __LINE__, "Bad Subop Display Interface");
    display->Empty();
}

void SubopNav::SetDisplayProc(Velkor::OM::MethodicObject* display)
{
    Velkor::OM::MethodicObject* old = m_displayProc;
    set_m_displayProc(display);
    // The navigator owns its display: one it no longer uses goes.
    if (old != display)
        OM_delete_object(old);
}

void SubopNav::ActivateDisplaySelection()
{
    if (m_displayStatus)
        return;
    // Must precede the update, which returns at once while the status is off.
    set_m_displayStatus(true);
    UpdateDisplaySelection(false, m_tool != nullptr);
}

void SubopNav::DeActivateDisplaySelection()
{
    if (!m_displayStatus)
        return;
    EmptySelection();
    EmptyDisplay();
    set_m_displayStatus(false);
}

bool SubopNav::IsSelectionEnabled() { return m_selection != nullptr; }
bool SubopNav::IsDisplayEnabled() { return m_displayProc != nullptr; }
bool SubopNav::IsAnimationEnabled() { return false; }

void SubopNav::HideDisplay()
{
    // The visibility is remembered before the tool is hidden, so RestoreDisplay can bring it back
    // only if it was shown before.
    const bool visible = m_tool && m_tool->IsVisible();
    set_m_isToolVisible(visible);
    if (visible)
        m_tool->Undisplay();
    EmptyDisplay();
    EmptySelection();
}

void SubopNav::RestoreDisplay() { UpdateDisplaySelection(true, m_isToolVisible); }

void SubopNav::UpdateToolDisplay()
{
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    // m_toolOnSubop serves one update. It is cleared on this early exit as well as at the end, so
    // an old sub-operation is not used for a later display.
    if (!m_tool || !container) {
        set_m_toolOnSubop(nullptr);
        return;
    }
    double position[3] = {0.0, 0.0, 0.0};
    double axis[3] = {0.0, 0.0, 1.0};
    double offset[3] = {0.0, 0.0, 0.0};
    double transform[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool offsetGiven = false;
    bool transformGiven = false;
    // The values above are defaults: no offset, the Z direction and a unit transform. If no
    // position is available, the tool is not drawn again and its offset and transform stay as they
    // were.
    if (container->AskToolPosition(GetToolOnSubop(), position, axis, offset, &offsetGiven, transform,
                                   &transformGiven)) {
        if (offsetGiven)
            OM_set_reals(m_tool, ToolDisplay::m_toolOffsetAttId, 0, 3, offset);
        if (transformGiven)
            m_tool->SetTransform(transform);
        // A path without an axis shows the tool along the Z axis of the operation's MCS.
        if (axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2] <= std::pow(EQ_ask_number_tolerance(), 2)) {
            // The test above compares squared lengths and so needs no root. An axis of 0, 0, 0
            // passes it and is replaced by elements 6 to 8 of the nine matrix values, the third
            // axis.
            double origin[3];
            double msys[9];
            OPR_ask_msys(container->GetOperation(), origin, msys);
            std::copy(msys + 6, msys + 9, axis);
        }
        m_tool->Display(position, axis);
    }
    set_m_toolOnSubop(nullptr);
}

// ---- destroy --------------------------------------------------------------------------

// Cut content never pasted would be lost with the navigator: it goes back to
// the end of the operation.
void SubopNav::LeaveRoot()
{
    if (!IsClipboardEmpty()) {
        ISubopTreeItem* root = RootItem();
        // Only cut content goes back, because its originals have left the operation. Copies are
        // dropped by EmptyClipboard below, which finds nothing more to do if cut content was just
        // pasted.
        if (HoldsCutContent() && root) {
            Velkor::EASYTL_app* app = TreeApp();
            root->PasteSubop(TreeList(), app ? app->AskFirstNode() : 0, false);
            CountClipboardAsPasted();
        }
        EmptyClipboard();
    }
    // Cleared after the clipboard has been dealt with: the paste and the release both reach the
    // container through this root.
    SetRootSubop(nullptr);
    OM_delete_object(m_displayProc);
    set_m_displayProc(nullptr);
}

void SubopNav::implement_destroy()
{
    // Comes first, since putting cut content back needs the root, the tree and m_clipboard, which
    // are let go of afterwards.
    LeaveRoot();
    OM_delete_object(m_selectionRow);
    m_selectionRow = nullptr;
    DropSubopList(m_clipboard);
    SetClipBoard(nullptr);
    OM_delete_object(m_tool);
    set_m_tool(nullptr);
    SetInsertLabelText(nullptr);
    SetTreeLabel(nullptr);
}

} // namespace Velkor::CamUI
