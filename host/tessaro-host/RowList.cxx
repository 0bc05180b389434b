/*
 * Turns one line of step text into calls on a live row list. Both entry points parse with the same
 * reader, so wording that passes the check is not refused for its form when played. Playing goes
 * on to find a reachable list by label or group title, turns the shown row number into one of the
 * list's places, and calls the list's own user actions. Problems come back as text at each level,
 * an empty text meaning success.
 */
#include "RowList.hxx"

#include <cmath>
#include <sstream>
#include <vector>

#include "ItemFile.hxx"
#include "Reach.hxx"
#include "blocks/List.hxx"
#include "blocks/PointConstruct.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

// A step read from its text: the verb and its numbers.
struct RowStep {
    std::string verb;
    int row = 0;
    double point[3] = {0.0, 0.0, 0.0};
};

bool finite_number(const std::string& word, double& value)
{
    std::istringstream in(word);
    in >> value;
    // The eof test makes the whole word count: "1.5" passes, while "1.5x" stops at the x and is
    // refused. A word too large for a double fails the read itself.
    return in && in.eof() && std::isfinite(value);
}

std::string read_row_step(const std::string& text, RowStep& step)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    if (words.empty())
        return "row needs a step (add, select N, delete N, up N, down N, point X Y Z)";
    // The verb and any numbers read so far stay in `step` even when the text is refused, so
    // callers use it only after an empty answer.
    step.verb = words[0];
    if (step.verb == "add")
        return words.size() == 1 ? "" : "row add takes nothing more";
    if (step.verb == "select" || step.verb == "delete" || step.verb == "up" || step.verb == "down") {
        if (words.size() != 2 || !parse_int(words[1], step.row) || step.row < 0)
            return "row " + step.verb + " needs a row number from 0";
        return {};
    }
    if (step.verb == "point") {
        if (words.size() != 4)
            return "row point needs three finite numbers";
        for (int i = 0; i < 3; ++i)
            if (!finite_number(words[static_cast<std::size_t>(i) + 1], step.point[i]))
                return "row point needs three finite numbers";
        return {};
    }
    return "unknown row step " + quoted(step.verb);
}

bool titled(const frameset::Node* node, const std::string& title)
{
    return node->component->ask_label() == title;
}

// The first row list a user can reach that is labelled `name` or sits in a group so titled.
Velkor::UICOMP_list* list_named(frameset::Session& session, const std::string& name, std::string& why)
{
    std::vector<Path> found;
    Path path;
    auto isList = [](const frameset::Node& node) {
        return Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_list");
    };
    detail::collect(session.tree().tree(), isList, path, found);
    why.clear();
    for (const Path& candidate : found) {
        bool named = false;
        // Every node on the path is compared, the list itself included, so a group at any depth
        // above the list can supply the name.
        for (const frameset::Node* node : candidate)
            named = named || titled(node, name);
        if (!named)
            continue;
        std::string reason = unreachable(candidate);
        // An unreachable match does not end the search; a later reachable one still wins. If none
        // is reachable, the reason of the first match is the one reported.
        if (reason.empty())
            return static_cast<Velkor::UICOMP_list*>(candidate.back()->component);
        if (why.empty())
            why = reason;
    }
    why = "row list " + quoted(name) + " " + (why.empty() ? "is not in the dialog" : why);
    return nullptr;
}

// The place of the list's shown row `row`, or -1.
int place_of_row(Velkor::UICOMP_list* list, int row)
{
    // Places without a component are skipped and use up no row number. With places A, empty, B,
    // row 1 is place 2. A negative row never counts down to 0, so it gives -1.
    for (int place = 0; place < list->place_count(); ++place)
        if (list->place_component(place) && row-- == 0)
            return place;
    return -1;
}

std::string move_row(Velkor::UICOMP_list* list, const RowStep& step, const std::string& name)
{
    const int from = place_of_row(list, step.row);
    // Moving row 0 up asks for row -1, and moving the last row down asks for one past the end;
    // both give -1 and are refused below.
    const int to = place_of_row(list, step.verb == "up" ? step.row - 1 : step.row + 1);
    if (from < 0 || to < 0)
        return "row " + std::to_string(step.row) + " of " + quoted(name) + " cannot move " + step.verb;
    // Both arguments are places, not row numbers, so a move steps over an empty place between two
    // shown rows.
    if (!list->user_move(from, to))
        return "row list " + quoted(name) + " does not reorder its rows";
    return {};
}

std::string pick_point(frameset::Session& session, Velkor::UICOMP_list* list, const RowStep& step,
                       const std::string& name)
{
    Velkor::UICOMP* row = list->place_component(list->selected_index());
    // This test must stay ahead of the cast to UICOMP_point below, since the selected row can be
    // of another kind.
    if (!Velkor::OM::registry::is_a(row, "Velkor::UICOMP_point"))
        return "row list " + quoted(name) + " has no selected point row";
    const Velkor::OM::tag_t point = blocks::make_point(step.point, 3, true);
    static_cast<Velkor::UICOMP_point*>(row)->user_set_point(step.point, point);
    // The row is delivered after the point is set, so whatever reacts to it finds the new point in
    // place.
    session.deliver(row);
    return {};
}

std::string play_on(frameset::Session& session, Velkor::UICOMP_list* list, const RowStep& step,
                    const std::string& name)
{
    const std::string rowName = "row " + std::to_string(step.row) + " of " + quoted(name);
    if (step.verb == "add")
        return list->user_add() ? "" : "the Add button of " + quoted(name) + " is insensitive";
    // Handled before the row lookup because this step carries no row number; its `row` is still
    // the default 0.
    if (step.verb == "point")
        return pick_point(session, list, step, name);
    const int place = place_of_row(list, step.row);
    if (place < 0)
        return rowName + " does not exist";
    if (step.verb == "select")
        return list->user_select(place) ? "" : rowName + " cannot be selected";
    if (step.verb == "delete")
        return list->user_delete(place) ? "" : rowName + " cannot be deleted";
    // Only "up" and "down" are left here, as the reader accepts no other verbs.
    return move_row(list, step, name);
}

} // namespace

std::string check_row_step(const std::string& step)
{
    RowStep read;
    return read_row_step(step, read);
}

std::string play_row_step(frameset::Session& session, const std::string& list, const std::string& step)
{
    RowStep read;
    // Parsing comes first, so a malformed step touches neither the list nor the session.
    if (std::string problem = read_row_step(step, read); !problem.empty())
        return problem;
    std::string why;
    Velkor::UICOMP_list* rows = list_named(session, list, why);
    if (!rows)
        return why;
    std::string failure = play_on(session, rows, read, list);
    // Idling happens after a failed step as well as a successful one; the answer is kept from
    // before it.
    session.idle();
    return failure;
}

} // namespace hostprogram
