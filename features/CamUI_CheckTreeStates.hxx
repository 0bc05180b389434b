// The check logic of the feature-based machining check-box trees: a node's
// check reaches everything below it, and each parent shows whether none,
// all or some of its children are checked.
#pragma once

#include <string>
#include <vector>

#include "featscan/CheckTree.hxx"

namespace Velkor::CamUI {

constexpr int CheckUnchecked = 1;
constexpr int CheckChecked = 2;
constexpr int CheckPartly = 3;

// Every row below `node` gets `state`.
void SetSubtreeState(Velkor::EASYTL_check_app* app, Velkor::EASYTL_node_t node, int state);
// Each ancestor of `node`, which now has `state`, takes the state its children call for.
void PropagateStateUp(Velkor::EASYTL_check_app* app, Velkor::EASYTL_node_t node, int state);
// The texts of the checked rows, in tree order.
std::vector<std::string> CollectCheckedTexts(const Velkor::EASYTL_check_app* app);

} // namespace Velkor::CamUI
