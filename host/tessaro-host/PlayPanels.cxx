// The script actions on row lists, rotation handles and the graphics window:
// read and played here, registered with the host program (ScenarioRegistry.hxx).
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "ItemFile.hxx"
#include "Reach.hxx"
#include "ScenarioRegistry.hxx"
#include "blocks/List.hxx"
#include "frameset/Gestures.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

// Searches the objects owned below `object` depth first and answers the first rotation handle met,
// or nullptr when there is none. `object` itself is not tested. With owned children A and B, a
// handle nested anywhere under A is found before B is looked at.
Velkor::UIFW_angular_handle* rotation_handle_of(Velkor::OM::Object* object)
{
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(object)) {
        if (Velkor::OM::registry::is_a(child, "Velkor::UIFW_angular_handle"))
            return static_cast<Velkor::UIFW_angular_handle*>(child);
        // A handle need not be a direct child, so the search goes down this child's whole subtree
        // before moving on to its next sibling.
        if (Velkor::UIFW_angular_handle* found = rotation_handle_of(child))
            return found;
    }
    return nullptr;
}

// Finds the list an action names and the place of its row, lets `act` do the
// action (answering why it could not, or ""), then gives the host its idle time.
std::string
play_on_row_list(frameset::Session& session, const Action& action, bool onRow,
                 const std::function<std::string(Velkor::UICOMP_list* list, const std::string& name, int place)>& act)
{
    // `list_titled` leaves its reason in `why` when no list answers to the title, and that text is
    // returned as it stands, without the "list ..." prefix used further down.
    std::string why;
    Velkor::UICOMP_list* list = list_titled(session, action.target, why);
    if (!list)
        return why;
    const std::string name = "list " + quoted(action.target);
    // Scripts name rows by code while the list works with places, so the code is translated here
    // once. Actions that need no row pass `onRow` false: a negative place is then let through, and
    // their `act` ignores it.
    const int place = place_of_row(list, action.code);
    if (onRow && place < 0)
        return name + " has no row " + std::to_string(action.code);
    why = act(list, name, place);
    // Idle time is given even when `act` reports a failure, because a refused action may already
    // have changed something, such as the selection made in `play_in_selected_row`. The two early
    // returns above skip it, since nothing has been played yet.
    session.idle();
    return why;
}

// Needs only the list, so `onRow` is false and the place handed to the lambda is left unnamed.
std::string play_add_row(frameset::Session& session, const Action& action)
{
    return play_on_row_list(session, action, false, [](Velkor::UICOMP_list* list, const std::string& name, int) {
        return list->user_add() ? std::string()
                                : name + "'s Add button cannot be pressed (it is insensitive or hidden, or the list "
                                         "adds no rows)";
    });
}

std::string play_start_selection(frameset::Session& session, const Action& action)
{
    // `user_starts_selection` only answers yes or no; a no becomes the message, and the host still
    // gets its idle time from `play_on_row_list`.
    return play_on_row_list(session, action, false, [](Velkor::UICOMP_list* list, const std::string& name, int) {
        return list->user_starts_selection() ? std::string() : name + " takes no selection in the graphics window";
    });
}

std::string play_delete_row(frameset::Session& session, const Action& action)
{
    // The lambda captures by reference, which holds because `play_on_row_list` calls it before
    // returning. The message gives the row's code from the script, not its place in the list.
    return play_on_row_list(session, action, true, [&](Velkor::UICOMP_list* list, const std::string& name, int place) {
        return list->user_delete(place) ? std::string() : name + " cannot delete row " + std::to_string(action.code);
    });
}

std::string play_move_row(frameset::Session& session, const Action& action)
{
    return play_on_row_list(session, action, true, [&](Velkor::UICOMP_list* list, const std::string& name, int place) {
        // The destination is a row code as well and needs its own translation; `play_on_row_list`
        // has checked only the row that moves. A code the list lacks gives a negative place, and
        // the test below then fails before `user_move` is called.
        const int to = place_of_row(list, action.to);
        if (to >= 0 && list->user_move(place, to))
            return std::string();
        return name + " cannot move row " + std::to_string(action.code) + " to row " + std::to_string(action.to);
    });
}

std::string play_select_row(frameset::Session& session, const Action& action)
{
    // The selection here is the action itself, so the row is clicked even if it is selected
    // already, unlike in `play_in_selected_row`.
    return play_on_row_list(session, action, true, [&](Velkor::UICOMP_list* list, const std::string& name, int place) {
        return list->user_select(place) ? std::string() : name + " cannot select row " + std::to_string(action.code);
    });
}

// A ctrl-click: the row joins the selection and becomes the selected row.
std::string play_ctrl_select_row(frameset::Session& session, const Action& action)
{
    return play_on_row_list(session, action, true, [&](Velkor::UICOMP_list* list, const std::string& name, int place) {
        return list->user_also_select(place) ? std::string()
                                             : name + " cannot add row " + std::to_string(action.code) + " to its selection";
    });
}

// A user clicks into a field of another row: the click selects that row
// (with what the host tells of it) before `act` reaches the field.
std::string play_in_selected_row(
    frameset::Session& session, const Action& action,
    const std::function<bool(Velkor::UICOMP_list* list, int place, std::string& problem)>& act)
{
    return play_on_row_list(session, action, true, [&](Velkor::UICOMP_list* list, const std::string& name, int place) {
        // A row that is already selected is not clicked again, so the host is not told of a
        // selection twice. If the field action then fails, a selection made here stays.
        if (!list->row_is_selected(place) && !list->user_select(place))
            return name + " cannot select row " + std::to_string(action.code);
        // `act` fills `problem` when it answers false, and the text is put behind the list's name.
        // An `act` that fails without filling it would leave a message ending in a bare colon.
        std::string problem;
        return act(list, place, problem) ? std::string() : name + ": " + problem;
    });
}

std::string play_edit_row(frameset::Session& session, const Action& action)
{
    // `action.text` holds the value that `read_edit_row` took from the line, handed on as text;
    // whether the field accepts it is decided by `user_edit`, through `problem`.
    return play_in_selected_row(session, action, [&](Velkor::UICOMP_list* list, int place, std::string& problem) {
        return list->user_edit(place, action.field, action.text, problem);
    });
}

std::string play_press_row(frameset::Session& session, const Action& action)
{
    // Goes straight to `play_on_row_list`, so a press does not select the row first, as editing
    // and choosing do.
    return play_on_row_list(session, action, true, [&](Velkor::UICOMP_list* list, const std::string& name, int place) {
        std::string problem;
        return list->user_press(place, action.field, problem) ? std::string() : name + ": " + problem;
    });
}

std::string play_choose_row(frameset::Session& session, const Action& action)
{
    // Same path as an edit, with the row selected first; `action.text` is here the title of the
    // entry to pick, which `read_choose_row` ensures is not empty.
    return play_in_selected_row(session, action, [&](Velkor::UICOMP_list* list, int place, std::string& problem) {
        return list->user_choose(place, action.field, action.text, problem);
    });
}

// Works on a dialog item instead of a list: finds what is shown for the item code, checks that it
// can be reached, then looks for a handle below it. Each stage returns its own reason, and the
// handle is turned only after the others have passed.
std::string play_turn(frameset::Session& session, const Action& action)
{
    std::string why;
    const auto& tree = session.tree().tree();
    const std::vector<Velkor::UICOMP*> shown = shown_for_item(session.dialog(), tree, action.code, why);
    if (shown.empty())
        return why;
    const std::string item = "item " + std::to_string(action.code);
    // Being shown is not enough: the path to the first shown block is tested too, and a reason
    // found there ends the action before any handle is looked for.
    if (std::string reason = unreachable(path_to(tree, shown.front())); !reason.empty())
        return item + " " + reason;
    Velkor::UIFW_angular_handle* handle = rotation_handle_of(shown.front());
    if (!handle)
        return item + " has no rotation handle";
    // `read_turn` puts exactly one angle into `numbers`; an action built in another way without
    // one would make `at(0)` throw.
    if (!frameset::user_turns(handle, action.numbers.at(0), true))
        return "the rotation handle of " + item + " is not shown (its panel shows it while it has the focus)";
    session.idle();
    return {};
}

// Has no failure of its own to report, so it answers "" whenever it returns. It relies on
// `read_click` having stored three numbers, and `at` throws if fewer are there.
std::string play_click(frameset::Session& session, const Action& action)
{
    const double point[3] = {action.numbers.at(0), action.numbers.at(1), action.numbers.at(2)};
    frameset::user_clicks_graphics(point);
    session.idle();
    return {};
}

// The title of the list a row action names; the rest of the line goes to `after`.
std::string read_list_title(const std::string& verb, const std::string& rest, Action& action, std::string& after)
{
    // The title goes through a local, so `action.target` is written only once the quoted word has
    // been read. For `"Tools" 3 1` the target becomes Tools and `after` receives what follows the
    // title.
    std::string list;
    if (!quoted_word(rest, list, after))
        return verb + " needs a quoted list title";
    action.target = list;
    return {};
}

// A verb that takes a list title alone.
std::string read_list_only(const std::string& verb, const std::string& rest, Action& action)
{
    std::string after;
    if (std::string why = read_list_title(verb, rest, action, after); !why.empty())
        return why;
    // Left-over words are refused instead of ignored, so a row written after `add "Tools"` is
    // reported and not silently dropped.
    return after.empty() ? "" : verb + " takes nothing after the list title";
}

// A list title and `wanted` rows: the row (and the place a row moves to).
std::string read_row_places(const std::string& verb, const std::string& rest, Action& action, std::size_t wanted)
{
    std::string after;
    if (std::string why = read_list_title(verb, rest, action, after); !why.empty())
        return why;
    const std::vector<std::string> places = words_of(after);
    // The count is compared first, which makes indexing `places` valid for the callers' `wanted`
    // of 1 or 2. `move "Tools" 3 1` gives code 3 and to 1, while `delete "Tools" 3 1` fails on its
    // extra word. A failure on the second number leaves `action.code` already set.
    if (places.size() != wanted || !parse_int(places[0], action.code) ||
        (wanted == 2 && !parse_int(places[1], action.to)))
        return verb + (wanted == 2 ? " needs a list title and two rows" : " needs a list title and a row");
    return {};
}

// VERB "LIST" ROW "FIELD" ...: the list, the row and the field's title; what
// follows goes to `after`. False when the line does not start so.
bool read_row_field(const std::string& verb, const std::string& rest, Action& action, std::string& after)
{
    std::string line;
    // The reason from `read_list_title` is dropped here, because each caller words one message for
    // its whole line.
    if (!read_list_title(verb, rest, action, line).empty())
        return false;
    // The row number ends at the first space. From `3 "Feed" 12` the gap is 1, so code is 3, field
    // is Feed and `after` receives the rest. With no space there can be no field title, and the
    // npos test keeps `substr` from being reached.
    const std::size_t gap = line.find(' ');
    return gap != std::string::npos && parse_int(line.substr(0, gap), action.code) &&
           quoted_word(line.substr(gap + 1), action.field, after);
}

std::string read_edit_row(const std::string& rest, Action& action)
{
    std::string value;
    // The value is the whole remainder of the line, so it may contain spaces. It is tested for
    // emptiness before `unquoted` is applied, which refuses a line that stops at the field title.
    if (!read_row_field("edit", rest, action, value) || value.empty())
        return "edit needs a list title, a row, a quoted field title and a value";
    action.text = unquoted(value);
    return {};
}

std::string read_press_row(const std::string& rest, Action& action)
{
    std::string more;
    // The button title must end the line; anything behind it is refused.
    if (!read_row_field("press-row", rest, action, more) || !more.empty())
        return "press-row needs a list title, a row and a quoted button title";
    return {};
}

// choose-row "LIST" ROW "FIELD" "ENTRY"
std::string read_choose_row(const std::string& rest, Action& action)
{
    std::string after;
    std::string more;
    // The conditions run left to right, each using what the one before it produced: `after` is
    // filled by `read_row_field` and `more` by `quoted_word`. Unlike an edit's value, the entry
    // must be quoted, and an empty one is refused.
    if (!read_row_field("choose-row", rest, action, after) || !quoted_word(after, action.text, more) ||
        !more.empty() || action.text.empty())
        return "choose-row needs a list title, a row, a quoted field title and a quoted entry";
    return {};
}

std::string read_turn(const std::string& rest, Action& action)
{
    const std::vector<std::string> words = words_of(rest);
    double angle = 0.0;
    // `turn 40 90` gives code 40 and an angle of 90. The size test comes first so that both words
    // exist when they are read.
    if (words.size() != 2 || !parse_int(words[0], action.code) || !finite_number(words[1], angle))
        return "turn needs an item code and an angle in degrees";
    action.numbers = {angle};
    return {};
}

std::string read_click(const std::string& rest, Action& action)
{
    // Asking for 3 numbers here is what allows `play_click` to read positions 0 to 2.
    return finite_numbers(rest, 3, action.numbers) ? "" : "click needs three finite coordinates X Y Z";
}

// The actions on row lists, rotation handles and the graphics window.
const ScriptActions panelScriptActions = {
    {"add", [](const std::string& rest, Action& action) { return read_list_only("add", rest, action); },
     play_add_row},
    {"select-for",
     [](const std::string& rest, Action& action) { return read_list_only("select-for", rest, action); },
     play_start_selection},
    {"delete", [](const std::string& rest, Action& action) { return read_row_places("delete", rest, action, 1); },
     play_delete_row},
    {"move", [](const std::string& rest, Action& action) { return read_row_places("move", rest, action, 2); },
     play_move_row},
    {"select-row",
     [](const std::string& rest, Action& action) { return read_row_places("select-row", rest, action, 1); },
     play_select_row},
    {"ctrl-select-row",
     [](const std::string& rest, Action& action) { return read_row_places("ctrl-select-row", rest, action, 1); },
     play_ctrl_select_row},
    {"edit", read_edit_row, play_edit_row},
    {"press-row", read_press_row, play_press_row},
    {"choose-row", read_choose_row, play_choose_row},
    {"turn", read_turn, play_turn},
    {"click", read_click, play_click},
};

} // namespace

} // namespace hostprogram
