/*
 * Keeps a check tree consistent after a node changes: one walk pushes a state down to every
 * descendant, another works out the ancestors' states from their children, and a third gathers the
 * texts of checked nodes. The first two leave the node itself alone, so it needs its new state
 * before the upward walk reads it.
 */
#include "features/CamUI_CheckTreeStates.hxx"

namespace Velkor::CamUI {

void SetSubtreeState(Velkor::EASYTL_check_app* app, Velkor::EASYTL_node_t node, int state)
{
    for (Velkor::EASYTL_node_t child : app->AskChildren(node)) {
        app->SetCheckState(child, state);
        if (!app->AskChildren(child).empty())
            SetSubtreeState(app, child, state);
    }
}

void PropagateStateUp(Velkor::EASYTL_check_app* app, Velkor::EASYTL_node_t node, int state)
{
    for (Velkor::EASYTL_node_t parent = app->AskParent(node); parent; parent = app->AskParent(parent)) {
        // Above a partly checked node every ancestor is partly checked too, so the siblings need
        // no reading.
        if (state != CheckPartly) {
            std::vector<Velkor::EASYTL_node_t> children = app->AskChildren(parent);
            std::size_t checked = 0;
            bool partly = false;
            for (Velkor::EASYTL_node_t child : children) {
                int childState = app->AskCheckState(child);
                checked += childState == CheckChecked ? 1 : 0;
                // A partly checked child leaves its parent partly checked, whatever its siblings are.
                partly = partly || childState == CheckPartly;
            }
            // Of 3 children, 3 checked give CheckChecked, none CheckUnchecked, 1 or 2 CheckPartly.
            if (partly)
                state = CheckPartly;
            else if (checked == children.size())
                state = CheckChecked;
            else
                state = checked == 0 ? CheckUnchecked : CheckPartly;
        }
        app->SetCheckState(parent, state);
    }
}

std::vector<std::string> CollectCheckedTexts(const Velkor::EASYTL_check_app* app)
{
    std::vector<std::string> texts;
    // A null tree gives an empty list.
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node))
        if (app->IsChecked(node))
            texts.push_back(app->AskText(node));
    return texts;
}

} // namespace Velkor::CamUI
