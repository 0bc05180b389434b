#include "Play.hxx"

#include <algorithm>
#include <memory>
#include <optional>

#include "ItemFile.hxx"
#include "Reach.hxx"
#include "ScenarioRegistry.hxx"
#include "blocks/List.hxx"
#include "forma/PopupList.hxx"
#include "forma/WorkProc.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace hostprogram {

namespace {

// The first reachable tree control titled `title`.
const frameset::Node* tree_titled(const std::vector<frameset::Node>& tree, const std::string& title, std::string& why)
{
    return reachable_named(
        tree,
        [&](const frameset::Node& node) {
            if (!Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_tree_control"))
                return LabelMatch{};
            const Velkor::EASYTL_app* app = static_cast<Velkor::UICOMP_tree_control*>(node.component)->ask_app();
            return app ? match_label(title, app->ask_title()) : LabelMatch{};
        },
        why);
}

const frameset::Node* first_popup(const frameset::Node& node)
{
    if (node.item && node.item->pulldown)
        return &node;
    for (const frameset::Node& child : node.children)
        if (const frameset::Node* found = first_popup(child))
            return found;
    return nullptr;
}

// The pop-up of `component`: the first one shown under it, else under the
// nearest component holding it (a field's pop-up sits beside the field).
Velkor::UICOMP* popup_of(const std::vector<frameset::Node>& tree, const Velkor::UICOMP* component, std::string& why)
{
    Path path = path_to(tree, component);
    const frameset::Node* popup = nullptr;
    for (auto node = path.rbegin(); node != path.rend() && !popup; ++node)
        popup = first_popup(**node);
    if (!popup)
        return (why = "shows no pop-up", nullptr);
    why = unreachable(path_to(tree, popup->component));
    if (!why.empty())
        why = "has a pop-up that " + why;
    return why.empty() ? popup->component : nullptr;
}

// Opens the pop-up and chooses the entry shown as `entry` (mnemonics left out).
std::string choose(frameset::Session& session, Velkor::UICOMP* popup, const std::string& entry)
{
    const DYN_POP_manager_list_s* menu = forma::open_popup(popup);
    if (!menu)
        return "the pop-up opens no menu";
    for (int i = 0; i < DYN_POP_ask_count(menu); ++i) {
        const DYN_POP_item_s* item = DYN_POP_ask_item(menu, i);
        if (forma::shown_entry_text(item->text) != entry)
            continue;
        if (item->state == DYN_POP_STATE_DISABLED) {
            forma::close_popup();
            return "the pop-up entry " + quoted(entry) + " is not available";
        }
        forma::choose_entry(i);
        session.idle();
        return {};
    }
    forma::close_popup();
    return "the pop-up has no entry " + quoted(entry);
}

// The widget a script names by item code, reachable or with why not.
Velkor::UICOMP* widget_for_code(frameset::Session& session, int code, bool value, std::string& why)
{
    const auto& tree = session.tree().tree();
    std::vector<Velkor::UICOMP*> shown = shown_for_item(session.dialog(), tree, code, why);
    if (shown.empty())
        return nullptr;
    // An item that places a label and its field takes the value in the field.
    const bool labelFirst =
        value && shown.size() > 1 && Velkor::OM::registry::is_a(shown.front(), "Velkor::UICOMP_label");
    Velkor::UICOMP* placed = shown[labelFirst ? 1 : 0];
    Velkor::UICOMP* widget = value ? value_widget(tree, placed) : placed;
    if (std::string reason = unreachable(path_to(tree, widget)); !reason.empty())
        return (why = "item " + std::to_string(code) + " " + reason, nullptr);
    return widget;
}

// Whether a label shows nothing a user could read (empty or blanks).
bool blank_label(const char* label)
{
    for (const char* c = label ? label : ""; *c; ++c)
        if (*c != ' ')
            return false;
    return true;
}

// How `name` names a component: by its label, a point block also by the
// title it shows, a button without a label (an icon) by its tooltip.
LabelMatch shown_name_match(const std::string& name, const Velkor::UICOMP* component)
{
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_button") && blank_label(component->ask_label()))
        return match_label(name, component->ask_tooltip());
    const LabelMatch byLabel = match_label(name, component->ask_label());
    if (!Velkor::OM::registry::is_a(component, "Velkor::UICOMP_point") || *component->ask_title() == '\0')
        return byLabel;
    return closer(byLabel, match_label(name, component->ask_title()));
}

// The widget a script names by label, reachable or with why not; a group
// titled as the field it holds is passed over when a value is set.
Velkor::UICOMP* widget_labelled(frameset::Session& session, const std::string& label, bool button, std::string& why,
                                bool value = false)
{
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            return Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_button") == button &&
                           !(value && Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_group"))
                       ? shown_name_match(label, node.component)
                       : LabelMatch{};
        },
        why);
    if (!found) {
        why = std::string(button ? "button " : "widget ") + quoted(label) + " " +
              (why.empty() ? "is not in the dialog" : why);
        return nullptr;
    }
    return found->component;
}

// The `occurrence`-th (from 1) of the buttons labelled `label` a user can
// reach, in the order the dialog shows them: buttons that share a label.
Velkor::UICOMP* button_occurrence(frameset::Session& session, const std::string& label, int occurrence,
                                  std::string& why)
{
    auto isButton = [&](const frameset::Node& node) {
        return Velkor::OM::registry::is_a(node.component, "Velkor::UICOMP_button") &&
               match_label(label, node.component->ask_label()).how != frameset::Naming::None;
    };
    std::vector<Path> found;
    Path path;
    detail::collect(session.tree().tree(), isButton, path, found);
    int reachable = 0;
    for (const Path& candidate : found)
        if (unreachable(candidate).empty() && ++reachable == occurrence)
            return candidate.back()->component;
    why = "button " + quoted(label) + " " + std::to_string(occurrence) + " is not in the dialog: a user reaches " +
          std::to_string(reachable) + " button" + (reachable == 1 ? "" : "s") + " of that label";
    return nullptr;
}

// The index of the page of a tab control that `title` names (as it is, else
// as the user sees it), or -1; `match` tells how it names it.
int page_titled(const Velkor::UICOMP* component, const std::string& title, LabelMatch* match = nullptr)
{
    if (!Velkor::OM::registry::is_a(component, "Velkor::UICOMP_tabs"))
        return -1;
    std::vector<std::string> labels;
    for (const Velkor::UICOMP* page : static_cast<const Velkor::UICOMP_tabs*>(component)->ask_pages())
        labels.push_back(page ? page->ask_label() : std::string());
    std::vector<std::string> ambiguous;
    const int index = frameset::find_named(labels, title, ambiguous);
    if (match && index >= 0)
        *match = match_label(title, labels[static_cast<std::size_t>(index)]);
    return index;
}

// Clicks the tab of the page titled `title` of the first tab control a user
// can reach that has such a page.
std::string turn_page(frameset::Session& session, const std::string& title)
{
    std::string why;
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            LabelMatch match;
            page_titled(node.component, title, &match);
            return match;
        },
        why);
    if (!found)
        return "page " + quoted(title) + " " + (why.empty() ? "is not in the dialog" : why);
    if (!frameset::user_sets(found->component, std::to_string(page_titled(found->component, title)), why))
        return "page " + quoted(title) + ": " + why;
    session.deliver(found->component);
    return {};
}

// Clicks into the widget titled `label` that has no members (its panel gets the focus).
std::string focus_labelled(frameset::Session& session, const std::string& label)
{
    std::string why;
    const frameset::Node* found = reachable_named(
        session.tree().tree(),
        [&](const frameset::Node& node) {
            return node.children.empty() ? shown_name_match(label, node.component) : LabelMatch{};
        },
        why);
    // A row list without a title of its own is named by the group it is in,
    // as the row-list actions name it (the turning tool's "Tracking Points").
    std::string listWhy;
    Velkor::UICOMP* list = found ? nullptr : list_titled(session, label, listWhy);
    if (!found && !list)
        return "widget " + quoted(label) + " " + (why.empty() ? "is not in the dialog" : why);
    frameset::user_focuses(found ? found->component : list);
    session.idle();
    return {};
}

std::string set_value(frameset::Session& session, Velkor::UICOMP* widget, const std::string& value)
{
    std::string why;
    if (!frameset::user_sets(widget, value, why)) {
        const char* name = OM_ask_class_name(widget->GetClassId());
        return std::string(name ? name : "?") + " " + quoted(widget->ask_label()) + " refuses " +
               quoted(value) + ": " + why;
    }
    session.deliver(widget);
    return {};
}

// A label with unlabelled fields after it in its row (an extended feed's
// label, its value and its unit) names those fields: a number goes to the
// first number field after the label, a text to the first choice there that
// offers it. Null, with why, when none takes the value.
Velkor::UICOMP* field_beside_label(frameset::Session& session, Velkor::UICOMP* label, const std::string& value,
                                   std::string& why)
{
    const Path path = path_to(session.tree().tree(), label);
    if (path.size() < 2)
        return nullptr;
    const std::vector<frameset::Node>& row = path[path.size() - 2]->children;
    auto at = std::find_if(row.begin(), row.end(), [&](const frameset::Node& node) { return node.component == label; });
    double number = 0.0;
    const bool numeric = finite_number(value, number);
    for (++at; at != row.end(); ++at) {
        Velkor::UICOMP* field = at->component;
        if (!blank_label(field->ask_label()))
            break;
        const bool numberField = Velkor::OM::registry::is_a(field, "Velkor::UICOMP_integer") ||
                                 Velkor::OM::registry::is_a(field, "Velkor::UICOMP_double");
        std::vector<std::string> ambiguous;
        const bool offers =
            Velkor::OM::registry::is_a(field, "Velkor::UICOMP_enum") && !numeric &&
            frameset::find_named(static_cast<Velkor::UICOMP_enum*>(field)->ask_choices(), value, ambiguous) >= 0;
        if ((numeric && numberField) || offers)
            return field;
    }
    why = "no field beside the label " + quoted(label->ask_label()) + " takes " + quoted(value) +
          " (a number goes to its number field, a text to a choice that offers it)";
    return nullptr;
}

void shown_in_order(const std::vector<frameset::Node>& nodes, std::vector<const frameset::Node*>& order)
{
    for (const frameset::Node& node : nodes) {
        order.push_back(&node);
        shown_in_order(node.children, order);
    }
}

// set-beside "LABEL" VALUE: the value goes to the first value widget without
// a title that follows the widget LABEL as the dialog shows them, before any
// widget with a title: a unit or a switch beside a field, which no label
// names (the local return's limit units, the wire-EDM register's toggle).
std::string read_set_beside(const std::string& rest, Action& action)
{
    std::string value;
    if (!quoted_word(rest, action.target, value) || value.find_first_not_of(" \t") == std::string::npos)
        return "set-beside needs the quoted label of a widget and a value";
    action.text = unquoted(value.substr(value.find_first_not_of(" \t")));
    return {};
}

std::string play_set_beside(frameset::Session& session, const Action& action)
{
    std::string why;
    Velkor::UICOMP* named = widget_labelled(session, action.target, false, why, true);
    if (!named)
        return why;
    const auto& tree = session.tree().tree();
    std::vector<const frameset::Node*> order;
    shown_in_order(tree, order);
    auto at = std::find_if(order.begin(), order.end(),
                           [&](const frameset::Node* node) { return node->component == named; });
    for (at = at == order.end() ? at : at + 1; at != order.end(); ++at) {
        Velkor::UICOMP* next = (*at)->component;
        if (!blank_label(next->ask_label()))
            break;
        if (!takes_value(next))
            continue;
        if (std::string reason = unreachable(path_to(tree, next)); !reason.empty())
            return "the widget beside " + quoted(action.target) + " " + reason;
        return set_value(session, next, action.text);
    }
    return "no widget without a title follows " + quoted(action.target) + " before the next one with a title";
}

const ScriptActions besideScriptActions = {
    {"set-beside", read_set_beside, play_set_beside},
};

} // namespace

std::string play(frameset::Session& session, const Action& action)
{
    if (action.kind == Action::Answer) {
        standin::script_answer("modal", action.code);
        return {};
    }
    if (action.kind == Action::Idle) {
        // The host's idle time goes on whether the dialog is open or not.
        forma::run_work_procedures(action.code);
        if (session.is_open())
            session.idle();
        return {};
    }
    if (!session.is_open())
        return "the dialog is closed";
    const auto& tree = session.tree().tree();
    std::string why;
    switch (action.kind) {
    case Action::Set:
    case Action::SetLabelled: {
        Velkor::UICOMP* widget = action.kind == Action::Set ? widget_for_code(session, action.code, true, why)
                                                            : widget_labelled(session, action.target, false, why, true);
        if (widget && action.kind == Action::SetLabelled && Velkor::OM::registry::is_a(widget, "Velkor::UICOMP_label"))
            if (Velkor::UICOMP* field = field_beside_label(session, widget, action.text, why); field || !why.empty())
                widget = field;
        // A number field with an unlabelled unit after it in its row (a
        // tool-dependent length's value and unit) names that unit for a text.
        double number = 0.0;
        if (widget && action.kind == Action::SetLabelled && !finite_number(action.text, number) &&
            (Velkor::OM::registry::is_a(widget, "Velkor::UICOMP_double") ||
             Velkor::OM::registry::is_a(widget, "Velkor::UICOMP_integer"))) {
            std::string unitWhy;
            if (Velkor::UICOMP* unit = field_beside_label(session, widget, action.text, unitWhy))
                widget = unit;
        }
        return widget ? set_value(session, widget, action.text) : why;
    }
    case Action::Choose:
    case Action::ChooseLabelled: {
        Velkor::UICOMP* holder = action.kind == Action::Choose ? widget_for_code(session, action.code, false, why)
                                                               : widget_labelled(session, action.target, false, why);
        Velkor::UICOMP* popup = holder ? popup_of(tree, holder, why) : nullptr;
        if (!popup && holder)
            return (action.kind == Action::Choose ? "item " + std::to_string(action.code)
                                                  : "widget " + quoted(action.target)) +
                   " " + why;
        return popup ? choose(session, popup, action.text) : why;
    }
    case Action::Select:
    case Action::AlsoSelect:
    case Action::Activate: {
        const frameset::Node* node = tree_titled(tree, action.target, why);
        if (!node)
            return "tree " + quoted(action.target) + " " + (why.empty() ? "is not in the dialog" : why);
        Velkor::EASYTL_app* app = static_cast<Velkor::UICOMP_tree_control*>(node->component)->ask_app();
        const Velkor::EASYTL_node_t row = row_texted(*app, action.text);
        if (!row)
            return "no row " + quoted(action.text) + " in " + quoted(action.target);
        if (action.kind == Action::Select)
            app->user_click(row);
        else if (action.kind == Action::AlsoSelect)
            app->user_ctrl_click(row);
        else
            app->user_activate(row);
        session.idle();
        return {};
    }
    case Action::Press: {
        Velkor::UICOMP* button = action.code > 0 ? button_occurrence(session, action.text, action.code, why)
                                                 : widget_labelled(session, action.text, true, why);
        if (!button)
            return why;
        session.deliver(button);
        return {};
    }
    case Action::Page:
        return turn_page(session, action.target);
    case Action::Focus: {
        Velkor::UICOMP* component = widget_for_code(session, action.code, false, why);
        if (!component)
            return why;
        session.focus(component);
        return {};
    }
    case Action::FocusLabelled:
        return focus_labelled(session, action.target);
    case Action::Registered: {
        const ScriptAction* registered = find_action(action.verb);
        return registered ? registered->play(session, action) : "unknown action " + quoted(action.verb);
    }
    case Action::Apply:
        session.apply();
        return {};
    case Action::Ok:
        session.ok();
        return {};
    case Action::Cancel:
        session.cancel();
        return {};
    case Action::Answer:
    case Action::Idle:
        break;
    }
    // A kind the reader makes that nobody plays here would otherwise pass unseen.
    return "the player has no way to play action kind " + std::to_string(static_cast<int>(action.kind));
}

std::string press_and_play_inside(frameset::Session& session, const std::string& button,
                                  const std::vector<Action>& inside, int line)
{
    auto problem = std::make_shared<std::optional<std::string>>();
    frameset::drive_next_dialog([problem, inside](frameset::Session& sub) {
        *problem = std::string();
        for (const Action& step : inside)
            if (std::string why = play(sub, step); !why.empty()) {
                *problem = why;
                return;
            }
    });
    Action press;
    press.kind = Action::Press;
    press.text = button;
    press.line = line;
    if (std::string why = play(session, press); !why.empty())
        return why;
    if (!problem->has_value())
        return quoted(button) + " opened no dialog";
    if (!(*problem)->empty())
        return "in the dialog of " + quoted(button) + ": " + **problem;
    return {};
}

} // namespace hostprogram
