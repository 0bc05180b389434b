#include "navis/SubopTree.hxx"

#include "artisan/SubopRootContainer.hxx"
#include "artisan/TPTopol.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolPath.hxx"
#include "navis/ItemList.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

const int subopTreeObjectClass [[maybe_unused]] =
    OM::registry::add_host_class_of<Subop>("Velkor::CamUI::Subop", "Velkor::OM::MethodicObject");
const int subopTreeItemClass =
    OM::registry::add_host_class_of<SubopTreeItem>("Velkor::CamUI::SubopTreeItem", "Velkor::CamUI::Subop");
const int subopTreeRootClass [[maybe_unused]] =
    OM::registry::add_host_class_of<SubopTreeRoot>("Velkor::CamUI::SubopTreeRoot", "Velkor::CamUI::Subop");

// The three roots differ only in how their navigator works.
class ToolPathEditorRoot : public SubopTreeRoot {
protected:
    using SubopTreeRoot::SubopTreeRoot;
    friend struct OM::detail::RegistryAccess;
};
class GMCSubopTreeRoot : public SubopTreeRoot {
protected:
    using SubopTreeRoot::SubopTreeRoot;
    friend struct OM::detail::RegistryAccess;
};
class TeachmodeSubopTreeRoot : public SubopTreeRoot {
protected:
    using SubopTreeRoot::SubopTreeRoot;
    friend struct OM::detail::RegistryAccess;
};

const int toolPathEditorRootClass = OM::registry::add_host_class_of<ToolPathEditorRoot>(
    "Velkor::CamUI::ToolPathEditor", "Velkor::CamUI::SubopTreeRoot");
const int gmcRootClass =
    OM::registry::add_host_class_of<GMCSubopTreeRoot>("Velkor::CamUI::GMCSubopTreeRoot", "Velkor::CamUI::SubopTreeRoot");
const int teachmodeRootClass = OM::registry::add_host_class_of<TeachmodeSubopTreeRoot>(
    "Velkor::CamUI::TeachmodeSubopTreeRoot", "Velkor::CamUI::SubopTreeRoot");

struct RootKinds {
    int selection;
    int display;
    int extension;
};

SubopTreeRoot* make_tree_root(const char* factory, int classId, CamBuilder::SubopRootContainer* container,
                         CAM_items_list_s* items, RootKinds kinds)
{
    auto* root = static_cast<SubopTreeRoot*>(OM::registry::create(classId, 1, nullptr));
    root->SetRootObject(container);
    root->SetAvailableItems(items);
    root->SetKinds(kinds.selection, kinds.display, kinds.extension, false);
    standin::record(factory, standin::args(container, items ? items->count : 0), standin::describe(root));
    return root;
}

SubopTreeItem* make_tree_item(Cam::ISubop* subop)
{
    auto* item = static_cast<SubopTreeItem*>(OM::registry::create(subopTreeItemClass, 1, nullptr));
    item->SetSubop(subop);
    return item;
}

OM::tag_t subop_row_of(Cam::ISubop* subop)
{
    const auto* object = dynamic_cast<const OM::Object*>(subop);
    return object ? OM_ask_object_tag(object) : 0;
}

// A row for each node, a container's row with the rows of its children under it.
void add_topology_rows(EASYTL_tree_list* list, EASYTL_node_t parent,
                       const std::vector<CamBuilder::TPTopolNode*>& nodes)
{
    for (CamBuilder::TPTopolNode* node : nodes) {
        SubopTreeItem* item = node->IsContainer() ? SubopContainerFactory::Create(node) : MoveSubopFactory::Create(node);
        node->SetTreeNode(SUBOP_TREE_insert_item(list, item, parent));
    }
}

} // namespace

bool ISubopTreeItem::AllowInsert() { return true; }
bool ISubopTreeItem::AllowEdit() { return true; }
bool ISubopTreeItem::AllowDelete() { return true; }
bool ISubopTreeItem::AllowMove() { return true; }
bool ISubopTreeItem::QueryItem(int) { return false; }
bool ISubopTreeItem::NeedToRebuildTree() { return false; }
const char* ISubopTreeItem::GetText() { return ""; }
ISubopTreeItem::~ISubopTreeItem() = default;

void ISubopTree::SetUpTree(EASYTL_tree_list*) {}

OM::UpdateResult ISubopTree::RebuildTree(EASYTL_tree_list* list)
{
    standin::record("ISubopTree::RebuildTree", "");
    EASYTL_app* app = list ? list->ask_app() : nullptr;
    auto* item = dynamic_cast<ISubopTreeItem*>(this);
    if (!app || !item)
        return OM::UpdateNotHandled;
    app->Clear();
    item->FillTree(list, 0);
    return OM::UpdateHandled;
}

void ISubopTree::Refresh() {}
OM::MethodicObject* ISubopTree::GetProcessor() { return nullptr; }
int ISubopTree::AskSelectionKind() { return 0; }
int ISubopTree::AskDisplayKind() { return 0; }
int ISubopTree::AskExtensionKind() { return 0; }
bool ISubopTree::AskAppendMode() { return false; }
ISubopTree::~ISubopTree() = default;

bool Subop::HasChildren() { return false; }

void Subop::FillTree(EASYTL_tree_list*, EASYTL_node_t) {}

const char* Subop::GetText()
{
    auto* known = dynamic_cast<Cam::Subop*>(m_subop);
    return known ? known->name().c_str() : "";
}

bool SubopTreeItem::HasChildren()
{
    auto* node = dynamic_cast<CamBuilder::TPTopolNode*>(GetSubop());
    return m_container && node && !node->Children().empty();
}

void SubopTreeItem::FillTree(EASYTL_tree_list* list, EASYTL_node_t parent)
{
    auto* node = dynamic_cast<CamBuilder::TPTopolNode*>(GetSubop());
    if (!m_container || !node || m_filled)
        return;
    m_filled = true;
    add_topology_rows(list, parent, node->Children());
}

bool SubopTreeRoot::HasChildren()
{
    auto* container = dynamic_cast<CamBuilder::SubopRootContainer*>(m_rootObject);
    return container && container->GetFirstSubop();
}

void SubopTreeRoot::FillTree(EASYTL_tree_list* list, EASYTL_node_t parent)
{
    auto* container = dynamic_cast<CamBuilder::SubopRootContainer*>(m_rootObject);
    if (!container)
        return;
    for (Cam::Subop* subop : container->subops())
        SUBOP_TREE_insert_item(list, MoveSubopFactory::Create(subop), parent);
}

OM::Object* SubopTreeRoot::GetRootObject()
{
    standin::record("SubopTreeRoot::GetRootObject", standin::args(this), standin::describe(m_rootObject));
    return m_rootObject;
}

OM::MethodicObject* SubopTreeRoot::GetProcessor() { return m_processor; }
int SubopTreeRoot::AskSelectionKind() { return m_selectionKind; }
int SubopTreeRoot::AskDisplayKind() { return m_displayKind; }
int SubopTreeRoot::AskExtensionKind() { return m_extensionKind; }
bool SubopTreeRoot::AskAppendMode() { return m_appendMode; }

bool SubopTreeRoot::AllowDeleteSubops(Cam::SubopList*)
{
    standin::record("SubopTreeRoot::AllowDeleteSubops", standin::args(this), "true");
    return true;
}

void SubopTreeRoot::SetAvailableItems(CAM_items_list_s* items)
{
    standin::record("SubopTreeRoot::SetAvailableItems", standin::args(this, items ? items->count : 0));
    m_items = items;
}

void SubopTreeRoot::SetRootObject(OM::Object* root)
{
    standin::record("SubopTreeRoot::SetRootObject", standin::args(this, root));
    m_rootObject = root;
}

void SubopTreeRoot::SetProcessor(OM::MethodicObject* processor)
{
    standin::record("SubopTreeRoot::SetProcessor", standin::args(this, processor));
    m_processor = processor;
}

void SubopTreeRoot::SetKinds(int selection, int display, int extension, bool appendMode)
{
    m_selectionKind = selection;
    m_displayKind = display;
    m_extensionKind = extension;
    m_appendMode = appendMode;
}

void SubopTreeRoot::ReleaseItemsAndProcessor()
{
    if (m_items) {
        SM_free(m_items->items);
        SM_free(m_items);
        m_items = nullptr;
    }
    OM::MethodicObject* processor = m_processor;
    m_processor = nullptr;
    OM_delete_object(processor);
}

void SubopTreeRoot::cascade_destroy()
{
    ReleaseItemsAndProcessor();
    Subop::cascade_destroy();
}

SubopTreeRoot* ToolPathEditorFactory::Create(CamBuilder::SubopRootContainer* container, CAM_items_list_s* items)
{
    return make_tree_root("ToolPathEditorFactory::Create", toolPathEditorRootClass, container, items, {2, 1, 1});
}

SubopTreeRoot* GMCSubopTreeRootFactory::Create(CamBuilder::SubopRootContainer* container, CAM_items_list_s* items)
{
    return make_tree_root("GMCSubopTreeRootFactory::Create", gmcRootClass, container, items, {1, 1, 0});
}

SubopTreeRoot* TeachmodeSubopTreeRootFactory::Create(CamBuilder::SubopRootContainer* container,
                                                     CAM_items_list_s* items)
{
    return make_tree_root("TeachmodeSubopTreeRootFactory::Create", teachmodeRootClass, container, items, {0, 1, 0});
}

SubopTreeItem* SubopContainerFactory::Create(Cam::ISubop* subop)
{
    SubopTreeItem* item = make_tree_item(subop);
    item->m_container = true;
    standin::record("SubopContainerFactory::Create", standin::args(subop_row_of(subop)), standin::describe(item));
    return item;
}

SubopTreeItem* MoveSubopFactory::Create(Cam::ISubop* subop)
{
    SubopTreeItem* item = make_tree_item(subop);
    standin::record("MoveSubopFactory::Create", standin::args(subop_row_of(subop)), standin::describe(item));
    return item;
}

} // namespace Velkor::CamUI

namespace Velkor {

namespace {
const int navColumnClass = OM::registry::add_host_class_of<NAV_column>("Velkor::NAV_column", "Velkor::OM::MethodicObject");
} // namespace

void NAV_column::SetTitle(const char* title)
{
    standin::record("NAV_column::SetTitle", standin::args(this, title));
    m_title = title ? title : "";
}

void NAV_column::SetWidth(int width)
{
    standin::record("NAV_column::SetWidth", standin::args(this, width));
    m_width = width;
}

void NAV_column::InsertInto(EASYTL_tree_list* list)
{
    standin::record("NAV_column::InsertInto", standin::args(this));
    if (EASYTL_app* app = list ? list->ask_app() : nullptr)
        app->AddColumn(m_title.c_str(), m_width);
}

NAV_column* NAV_columnFactory::object()
{
    auto* column = static_cast<NAV_column*>(OM::registry::create(navColumnClass, 1, nullptr));
    standin::record("NAV_columnFactory::object", "", standin::describe(column));
    return column;
}

} // namespace Velkor

Velkor::EASYTL_node_t SUBOP_TREE_insert_item(Velkor::EASYTL_tree_list* list, Velkor::CamUI::ISubopTreeItem* item,
                                            Velkor::EASYTL_node_t parent)
{
    auto* object = dynamic_cast<Velkor::OM::Object*>(item);
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    const Velkor::OM::tag_t row = item ? Velkor::CamUI::subop_row_of(item->GetSubop()) : 0;
    const bool added = app && row && app->AddItemNode(parent, row, item->GetText(), "", object);
    if (!app || !row)
        OM_delete_object(object);
    standin::record("SUBOP_TREE_insert_item", standin::args(parent, row), std::to_string(added ? row : 0));
    return added ? row : 0;
}

void SUBOP_TREE_expand(Velkor::EASYTL_tree_list* list, Velkor::EASYTL_node_t node, int levels)
{
    standin::record("SUBOP_TREE_expand", standin::args(node, levels));
    Velkor::EASYTL_app* app = list ? list->ask_app() : nullptr;
    if (!app || !app->HasNode(node) || levels < 1)
        return;
    if (auto* item = dynamic_cast<Velkor::CamUI::ISubopTreeItem*>(app->AskNodeItem(node)); item && item->HasChildren())
        item->FillTree(list, node);
    app->SetExpanded(node, true);
    for (Velkor::EASYTL_node_t child : app->AskChildren(node))
        SUBOP_TREE_expand(list, child, levels - 1);
}
