// Reading the check-box trees of the feature-based machining dialogs in tests.
#pragma once

#include <string>
#include <vector>

#include "featscan/CheckTree.hxx"

namespace check_rows {

// The rows as "TEXT state", in tree order.
inline std::vector<std::string> rows(const Velkor::EASYTL_check_app* app)
{
    std::vector<std::string> texts;
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node))
        texts.push_back(app->AskText(node) + " " + std::to_string(app->AskCheckState(node)));
    return texts;
}

// The first row of that text, 0 for none.
inline Velkor::EASYTL_node_t row_of(const Velkor::EASYTL_check_app* app, const std::string& text)
{
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node))
        if (app->AskText(node) == text)
            return node;
    return 0;
}

} // namespace check_rows
