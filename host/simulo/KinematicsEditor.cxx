/*
 * Answers the kinematics editors' queries from values set beforehand and writes the operations
 * asked of the tree to the log. A context holds the owner, the tree and the mode together, so an
 * editor reaches all three through it. An item goes from the node factory to the tree, which owns
 * it from insertion on. Refresh and node operations leave nothing but a log entry, whereas
 * selecting a component, inserting an item and updating the columns also change state.
 */
#include "simulo/KinematicsEditor.hxx"

#include <algorithm>

#include "kernos/Registry.hxx"
#include "simulo/MachineModel.hxx"
#include "standin/Standin.hxx"

namespace {

// Registration runs during static initialisation and yields the id that
// make_kinematics_editor_context creates from, so that function must not be called from another
// file's static initialiser.
const int kinematicsEditorContextClass = Velkor::OM::registry::add_host_class_of<Velkor::Sim::KinematicsEditorContext>(
    "Velkor::Sim::KinematicsEditorContext", "Velkor::OM::MethodicObject");

// Gives null components a printable name, so the logging calls below need no check of their own.
std::string KinematicsComponentName(const Velkor::SV_KIM_component* component)
{
    return component ? component->GetName() : "null";
}

} // namespace

namespace Velkor {

void UI_SIM_KIM_tree_node::RefreshLabel(UI_SIM_KIM_tree*, unsigned node)
{
    standin::record("UI_SIM_KIM_tree_node::RefreshLabel", standin::args(KinematicsComponentName(m_component), node));
}

void UI_SIM_KIM_tree_node::RefreshChildren(UI_SIM_KIM_tree*, unsigned node)
{
    standin::record("UI_SIM_KIM_tree_node::RefreshChildren", standin::args(KinematicsComponentName(m_component), node));
}

void UI_SIM_KIM_tree_node::RefreshColumns(UI_SIM_KIM_tree*, unsigned node)
{
    standin::record("UI_SIM_KIM_tree_node::RefreshColumns", standin::args(KinematicsComponentName(m_component), node));
}

UI_SIM_KIM_tree_node* UI_SIM_KIM_tree_nodeFactory::Create(SV_KIM_component* component,
                                                          UI_SIM_KIM_navigator* navigator)
{
    standin::record("UI_SIM_KIM_tree_nodeFactory::Create",
                    standin::args(KinematicsComponentName(component), navigator ? "navigator" : "null"));
    // The caller holds a bare pointer until InsertItem hands it to the tree; an item that is not
    // inserted has to be deleted by its caller.
    return new UI_SIM_KIM_tree_node(component, navigator);
}

int UI_SIM_KIM_tree::AskNodeBits(unsigned node)
{
    int bits = 0;
    // The scan runs to the end, so the last entry for a node wins: after (5, 0) and (5, 64) node 5
    // answers 64. A node without an entry answers 0.
    for (const auto& [at, value] : m_bits)
        if (at == node)
            bits = value;
    standin::record("UI_SIM_KIM_tree::AskNodeBits", std::to_string(node), std::to_string(bits));
    return bits;
}

void UI_SIM_KIM_tree::NodeOperation(unsigned node, int value)
{
    standin::record("UI_SIM_KIM_tree::NodeOperation", standin::args(node, value));
}

unsigned UI_SIM_KIM_tree::InsertItem(UI_SIM_KIM_tree_node* item, unsigned parent, int where)
{
    // Takes ownership. The size is read after this, so the first item gets node 1001 and the
    // second 1002; a null item is stored too and uses up a number.
    m_items.emplace_back(item);
    // Nodes of inserted items follow the ones the scenario gave.
    const auto node = static_cast<unsigned>(1000 + m_items.size());
    standin::record("UI_SIM_KIM_tree::InsertItem",
                    standin::args(item ? KinematicsComponentName(item->GetComponent()) : "null", parent, where),
                    std::to_string(node));
    return node;
}

void UI_SIM_KIM_tree::set_node_bits(unsigned node, int bits) { m_bits.emplace_back(node, bits); }

} // namespace Velkor

namespace Velkor::Sim {

SV_KIM_component* KinematicsEditorOwner::GetCurrentComponent()
{
    standin::record("KinematicsEditorOwner::GetCurrentComponent", "", KinematicsComponentName(m_current));
    return m_current;
}

SV_KIM* KinematicsEditorOwner::GetKinematicModel()
{
    standin::record("KinematicsEditorOwner::GetKinematicModel", "", m_model ? "model" : "null");
    return m_model;
}

KinematicConfigurator* KinematicsEditorOwner::GetConfigurationList()
{
    standin::record("KinematicsEditorOwner::GetConfigurationList", "", m_list ? "list" : "null");
    return m_list;
}

void KinematicsEditorOwner::SelectComponent(SV_KIM_component* component)
{
    standin::record("KinematicsEditorOwner::SelectComponent", KinematicsComponentName(component));
    m_current = component;
}

void KinematicsEditorOwner::RefreshLabels(UI_SIM_KIM_tree*, unsigned node)
{
    standin::record("KinematicsEditorOwner::RefreshLabels", std::to_string(node));
}

void KinematicsEditorOwner::RefreshNodes(UI_SIM_KIM_tree*, unsigned node)
{
    standin::record("KinematicsEditorOwner::RefreshNodes", std::to_string(node));
}

void KinematicsEditorOwner::RefreshDisplay(UI_SIM_KIM_tree*, unsigned node)
{
    standin::record("KinematicsEditorOwner::RefreshDisplay", std::to_string(node));
}

int KinematicsEditorMode::AskMode()
{
    standin::record("KinematicsEditorMode::AskMode", "", std::to_string(m_mode));
    return m_mode;
}

} // namespace Velkor::Sim

void UI_SIM_KIM_update_all_column_data(Velkor::UI_SIM_KIM_tree* tree)
{
    standin::record("UI_SIM_KIM_update_all_column_data", tree ? "tree" : "null");
    if (tree)
        tree->count_column_update();
}

namespace simulo {

Velkor::Sim::KinematicsEditorContext* make_kinematics_editor_context()
{
    return static_cast<Velkor::Sim::KinematicsEditorContext*>(
        Velkor::OM::registry::create(kinematicsEditorContextClass, 1, nullptr));
}

} // namespace simulo
