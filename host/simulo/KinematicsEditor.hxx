// The kinematics tree of a machine's kinematic model and the context record
// it hands the kinematics editors (component, axis) as the data object of
// `init`: its owner (the current component, the live model, the
// configuration list, the navigator, a selection and three refresh
// operations), the tree and the node of the current component, a context
// object with a mode query and the action code (1 create a component, 2 the
// machine base, 3 the tool base, 4 the head base, 10 edit the component,
// 31 edit an axis). The tree's node operations and items log what they are
// asked; what they do inside the tree is the host's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kernos/OM.hxx"

namespace Velkor {
class SV_KIM;
class SV_KIM_component;
namespace Sim {
class KinematicConfigurator;
} // namespace Sim

// The kinematics navigator the tree items are made for.
class UI_SIM_KIM_navigator {
public:
    UI_SIM_KIM_navigator() = default;
};

class UI_SIM_KIM_tree;

// An item of the kinematics tree for one component.
class UI_SIM_KIM_tree_node {
public:
    UI_SIM_KIM_tree_node(SV_KIM_component* component, UI_SIM_KIM_navigator* navigator)
        : m_component(component), m_navigator(navigator)
    {}
    SV_KIM_component* GetComponent() const { return m_component; }
    UI_SIM_KIM_navigator* GetNavigator() const { return m_navigator; }
    // The item's own refresh operations, with the tree and the item's node.
    void RefreshLabel(UI_SIM_KIM_tree* tree, unsigned node);
    void RefreshChildren(UI_SIM_KIM_tree* tree, unsigned node);
    void RefreshColumns(UI_SIM_KIM_tree* tree, unsigned node);

private:
    SV_KIM_component* m_component;
    UI_SIM_KIM_navigator* m_navigator;
};

struct UI_SIM_KIM_tree_nodeFactory {
    // The tree takes the item when it is inserted.
    static UI_SIM_KIM_tree_node* Create(SV_KIM_component* component, UI_SIM_KIM_navigator* navigator);
};

// The kinematics tree: nodes 1, 2, ... each on a component.
class UI_SIM_KIM_tree {
public:
    // The node's bits (0x40: the node holds its children as items of its own).
    int AskNodeBits(unsigned node);
    // The tree's node operation (2: the node's children are made again).
    void NodeOperation(unsigned node, int value);
    // Inserts the item under `parent` at `where` (-65534: after the last); answers its node.
    unsigned InsertItem(UI_SIM_KIM_tree_node* item, unsigned parent, int where);

#ifdef TESSARO_STANDIN
    // Stand-in set-up and state.
    void set_node_bits(unsigned node, int bits);
#endif
    const std::vector<std::unique_ptr<UI_SIM_KIM_tree_node>>& items() const { return m_items; }
#ifdef TESSARO_STANDIN
    int column_updates() const { return m_columnUpdates; }
    void count_column_update() { ++m_columnUpdates; }
#endif

private:
    std::vector<std::pair<unsigned, int>> m_bits;
    std::vector<std::unique_ptr<UI_SIM_KIM_tree_node>> m_items;
    int m_columnUpdates = 0;
};

} // namespace Velkor

namespace Velkor::Sim {

// The kinematics tree's owner.
class KinematicsEditorOwner {
public:
    // The tree's current component: the edited one, or the parent of the one to make (may be null).
    SV_KIM_component* GetCurrentComponent();
    SV_KIM* GetKinematicModel();
    // The configuration list: the model-wide user classes, holding systems, channels.
    KinematicConfigurator* GetConfigurationList();
    UI_SIM_KIM_navigator* GetNavigator() { return &m_navigator; }
    // Makes the component the tree's current one.
    void SelectComponent(SV_KIM_component* component);
    // The three refresh operations, with the tree and node of the current component.
    void RefreshLabels(UI_SIM_KIM_tree* tree, unsigned node);
    void RefreshNodes(UI_SIM_KIM_tree* tree, unsigned node);
    void RefreshDisplay(UI_SIM_KIM_tree* tree, unsigned node);

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void set_current_component(SV_KIM_component* component) { m_current = component; }
    void set_model(SV_KIM* model) { m_model = model; }
    void set_configuration_list(KinematicConfigurator* list) { m_list = list; }
#endif

private:
    SV_KIM_component* m_current = nullptr;
    SV_KIM* m_model = nullptr;
    KinematicConfigurator* m_list = nullptr;
    UI_SIM_KIM_navigator m_navigator;
};

// The context object of the kinematics editor.
class KinematicsEditorMode {
public:
    // 1 or 2; which editing mode of the host each stands for is the host's.
    int AskMode();
#ifdef TESSARO_STANDIN
    void set_mode(int mode) { m_mode = mode; }
#endif

private:
    int m_mode = 1;
};

class KinematicsEditorContext : public OM::MethodicObject {
public:
    KinematicsEditorOwner* GetOwner() { return &m_owner; }
    UI_SIM_KIM_tree* GetTree() { return &m_tree; }
    unsigned GetNode() const { return m_node; }
    KinematicsEditorMode* GetMode() { return &m_mode; }
    int GetActionCode() const { return m_actionCode; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void set_node(unsigned node) { m_node = node; }
    void set_action_code(int code) { m_actionCode = code; }
#endif

protected:
    using OM::MethodicObject::MethodicObject;
    friend struct OM::detail::RegistryAccess;

private:
    KinematicsEditorOwner m_owner;
    UI_SIM_KIM_tree m_tree;
    KinematicsEditorMode m_mode;
    unsigned m_node = 1;
    int m_actionCode = 1;
};

} // namespace Velkor::Sim

// Updates every column of the kinematics tree.
void UI_SIM_KIM_update_all_column_data(Velkor::UI_SIM_KIM_tree* tree);

namespace simulo {
#ifdef TESSARO_STANDIN
// Stand-in: a new context (deleted with OM_delete_object by its maker).
Velkor::Sim::KinematicsEditorContext* make_kinematics_editor_context();
#endif
} // namespace simulo
