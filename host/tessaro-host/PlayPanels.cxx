#include "Play.hxx"

#include <string>
#include <vector>

#include "Reach.hxx"
#include "blocks/List.hxx"
#include "frameset/Gestures.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

// The first reachable row list titled `title`: its own title, or that of the group round it.
Velkor::UICOMP_list* list_titled(frameset::Session& session, const std::string& title, std::string& why)
{
    const auto& tree = session.tree().tree();
    const frameset::Node* found = reachable_match(
        tree,
        [&](const frameset::Node& node) {
            if (!Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_list"))
                return false;
            if (node.component->ask_label() == title)
                return true;
            Path path = path_to(tree, node.component);
            return path.size() >= 2 && path[path.size() - 2]->component->ask_label() == title;
        },
        why);
    if (!found)
        why = "list " + quoted(title) + " " + (why.empty() ? "is not in the dialog" : why);
    return found ? static_cast<Velkor::UICOMP_list*>(found->component) : nullptr;
}

// The place of the list's row `row`, counting the rows it shows from 0; -1 when there is none.
int place_of_row(Velkor::UICOMP_list* list, int row)
{
    const std::vector<Velkor::UICOMP*> places = list->ask_rows();
    for (int place = 0, shown = 0; place < static_cast<int>(places.size()); ++place)
        if (places[static_cast<std::size_t>(place)] && shown++ == row)
            return place;
    return -1;
}

Velkor::UIFW_angular_handle* rotation_handle_of(Velkor::OM::Object* object)
{
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(object)) {
        if (Velkor::OM::registry::is_a(child, "Velkor::UIFW_angular_handle"))
            return static_cast<Velkor::UIFW_angular_handle*>(child);
        if (Velkor::UIFW_angular_handle* found = rotation_handle_of(child))
            return found;
    }
    return nullptr;
}

std::string play_row_action(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP_list* list = list_titled(session, action.target, why);
    if (!list)
        return why;
    const std::string name = "list " + quoted(action.target);
    const int place = place_of_row(list, action.code);
    if (action.kind != Action::AddRow && place < 0)
        return name + " has no row " + std::to_string(action.code);
    bool done = false;
    switch (action.kind) {
    case Action::AddRow:
        done = list->user_add();
        why = name + "'s Add button cannot be pressed (it is insensitive or hidden, or the list adds no rows)";
        break;
    case Action::DeleteRow:
        done = list->user_delete(place);
        why = name + " cannot delete row " + std::to_string(action.code);
        break;
    case Action::MoveRow: {
        const int to = place_of_row(list, action.to);
        done = to >= 0 && list->user_move(place, to);
        why = name + " cannot move row " + std::to_string(action.code) + " to row " + std::to_string(action.to);
        break;
    }
    case Action::SelectRow:
        done = list->user_select(place);
        why = name + " cannot select row " + std::to_string(action.code);
        break;
    default: {
        std::string problem;
        done = list->user_edit(place, action.field, action.text, problem);
        why = name + ": " + problem;
    }
    }
    session.idle();
    return done ? std::string() : why;
}

std::string play_turn(frameset::Session& session, const Action& action)
{
    std::string why;
    const auto& tree = session.tree().tree();
    const std::vector<Velkor::UICOMP*> shown = shown_for_item(session.dialog(), tree, action.code, why);
    if (shown.empty())
        return why;
    const std::string item = "item " + std::to_string(action.code);
    if (std::string reason = unreachable(path_to(tree, shown.front())); !reason.empty())
        return item + " " + reason;
    Velkor::UIFW_angular_handle* handle = rotation_handle_of(shown.front());
    if (!handle)
        return item + " has no rotation handle";
    if (!frameset::user_turns(handle, action.numbers.at(0), true))
        return "the rotation handle of " + item + " is not shown (its panel shows it while it has the focus)";
    session.idle();
    return {};
}

} // namespace

std::string play_panel_action(frameset::Session& session, const Action& action)
{
    switch (action.kind) {
    case Action::FocusLabelled: {
        std::string why;
        const frameset::Node* found = reachable_match(
            session.tree().tree(),
            [&](const frameset::Node& node) {
                return node.children.empty() && node.component->ask_label() == action.target;
            },
            why);
        if (!found)
            return "widget " + quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
        frameset::user_focuses(found->component);
        session.idle();
        return {};
    }
    case Action::Turn:
        return play_turn(session, action);
    case Action::Click: {
        const double point[3] = {action.numbers.at(0), action.numbers.at(1), action.numbers.at(2)};
        frameset::user_clicks_graphics(point);
        session.idle();
        return {};
    }
    default:
        return play_row_action(session, action);
    }
}

} // namespace hostprogram
