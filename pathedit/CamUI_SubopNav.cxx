#include "pathedit/CamUI_SubopNav.hxx"

#include <algorithm>
#include <cmath>

#include "artisan/SubopRootContainer.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "machina/ToolPath.hxx"
#include "navis/SubopDisplay.hxx"
#include "navis/SubopTree.hxx"
#include "navis/ToolDisplay.hxx"
#include "numera/Tolerance.hxx"

namespace Velkor::CamUI {

namespace {

// The tree is never shorter than this, whatever height the caller asks.
constexpr int MinimumTreeHeight = 50;

Velkor::Cam::ISubop* AsSubop(Velkor::OM::Object* object) { return dynamic_cast<Velkor::Cam::ISubop*>(object); }

} // namespace

void SubopNav::InitCreate(ISubopTreeItem* root, const char* insertLabel, int treeHeight, bool listingOptional)
{
    set_m_root(dynamic_cast<Velkor::OM::MethodicObject*>(root));
    set_m_insertLabel(insertLabel);
    set_m_treeHeight(treeHeight);
    set_m_listingOptional(listingOptional);
    set_m_treeVisible(!listingOptional);
    set_m_displayStatus(true);
    set_m_tree(Velkor::UICOMP_tree_controlFactory::Create(""));
    m_tree->SetHeight(std::max(m_treeHeight, MinimumTreeHeight));
    m_tree->set_visibility(m_treeVisible);
    Velkor::UICOMP* members[] = {m_tree};
    set_m_navGroup(Velkor::UICOMP_groupFactory::Create("Sub-Operations", 1, members));
    init(nullptr);
    post_init();
    FillTree();
    set_m_status(true);
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    set_m_toolOnSubop(container ? dynamic_cast<Velkor::OM::MethodicObject*>(container->GetCurrentSubop()) : nullptr);
}

Velkor::CamBuilder::SubopRootContainer* SubopNav::RootContainer() const
{
    auto* tree = dynamic_cast<ISubopTree*>(m_root);
    return tree ? dynamic_cast<Velkor::CamBuilder::SubopRootContainer*>(tree->GetRootObject()) : nullptr;
}

Velkor::EASYTL_app* SubopNav::TreeApp() const { return m_tree ? m_tree->ask_app() : nullptr; }

// One row per sub-operation of the root container, in path order.
void SubopNav::FillTree()
{
    Velkor::EASYTL_app_options options;
    Velkor::EASYTL_appFactory::Create(m_tree->ask_tree_list(), "Sub-Operations", OnTreeNotify, this, options);
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    for (Velkor::Cam::ISubop* subop = container ? container->GetFirstSubop() : nullptr; subop;
         subop = subop->GetNextSubop())
        SUBOP_TREE_add_subop(m_tree->ask_tree_list(), 0, subop);
}

void SubopNav::OnTreeNotify(Velkor::EASYTL_app* app, int reason, Velkor::EASYTL_node_t, void* clientData)
{
    auto* navigator = static_cast<SubopNav*>(clientData);
    // One click is one change: a row that leaves the selection for another is not one of its own.
    const bool emptied = reason == Velkor::EASYTL_deselected && app && app->AskSelectedNodes().empty();
    if (!navigator || (reason != Velkor::EASYTL_selected && !emptied))
        return;
    navigator->UpdateDisplaySelection(false, navigator->m_tool != nullptr);
    // The dialog hears the tree's change like any other widget's.
    Velkor::UIFW_events::Notify(navigator->m_tree, Velkor::UIFW_EVENT_CHANGED);
}

Velkor::Cam::SubopList* SubopNav::GetSelectedSubops()
{
    // Without the listing the graphics selection would answer; this navigator has none yet.
    if (!m_treeVisible || !m_tree)
        return Velkor::Cam::SubopListFactory::CreateSubopList();
    return SUBOP_TREE_get_current_subops(m_tree->ask_tree_list());
}

void SubopNav::HighlightSubop(Velkor::Cam::ISubop* subop)
{
    if (is_visible() && m_treeVisible && m_tree && subop) {
        Velkor::EASYTL_node_t node = SUBOP_TREE_ask_subop_node(m_tree->ask_tree_list(), subop);
        Velkor::EASYTL_app* app = TreeApp();
        if (node && app) {
            app->SelectNodes({node});
            app->ScrollIntoView(node);
        }
    }
    UpdateDisplaySelection(false, false);
}

// The graphics selection of path segments is not built yet: there is nothing to empty.
void SubopNav::EmptySelection() {}

ToolDisplay* SubopNav::GetDisplayTool() { return m_tool; }

void SubopNav::SetDisplayTool(int mode)
{
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    Velkor::CUTTER* tool = container ? container->GetTool() : nullptr;
    if (tool) {
        ToolDisplay* old = m_tool;
        set_m_tool(ToolDisplayFactory::Create(tool, mode));
        OM_delete_object(old);
        m_tool->SetOperation(container->GetOperation());
    }
    UpdateToolDisplay();
}

void SubopNav::SetSubopNavStatus(bool active, bool notify)
{
    // While inactive (a replay runs) the user cannot change the selection.
    if (m_tree)
        m_tree->set_sensitivity(active);
    set_m_status(active);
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

void SubopNav::UpdateDisplaySelection(bool refresh, bool)
{
    auto* display = dynamic_cast<ISubopDisplay*>(m_displayProc);
    if (!display || !m_displayStatus)
        return;
    Velkor::Cam::SubopList* current = GetSelectedSubops();
    if (display->AskMode() == 1)
        display->ShowSubops(current);
    if (refresh)
        display->Refresh();
    current->Clear();
    delete current;
}

void SubopNav::UpdateToolDisplay()
{
    Velkor::CamBuilder::SubopRootContainer* container = RootContainer();
    if (!m_tool || !container)
        return;
    double position[3] = {0.0, 0.0, 0.0};
    double axis[3] = {0.0, 0.0, 1.0};
    double offset[3] = {0.0, 0.0, 0.0};
    double transform[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool offsetGiven = false;
    bool transformGiven = false;
    if (container->AskToolPosition(AsSubop(m_toolOnSubop), position, axis, offset, &offsetGiven, transform,
                                   &transformGiven)) {
        if (offsetGiven)
            m_tool->SetToolOffset(offset);
        if (transformGiven)
            m_tool->SetTransform(transform);
        // A path without an axis shows the tool upright.
        if (axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2] <= std::pow(EQ_ask_number_tolerance(), 2)) {
            axis[0] = axis[1] = 0.0;
            axis[2] = 1.0;
        }
        m_tool->Display(position, axis);
    }
    set_m_toolOnSubop(nullptr);
}

int SubopNav::ask_num_dialog_items() { return OneDialogItem(); }

void SubopNav::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_navGroup); }

void SubopNav::implement_destroy()
{
    OM_delete_object(m_displayProc);
    set_m_displayProc(nullptr);
    OM_delete_object(m_tool);
    set_m_tool(nullptr);
}

} // namespace Velkor::CamUI
