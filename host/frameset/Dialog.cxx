/*
 * Builds the tree of what a dialog shows and turns it into text or JSON. Dialog::show walks down
 * from the root: host widgets contribute their members or pages, library components the items they
 * fill or, failing those, the widgets they own. Each filled item is also entered in one map shared
 * by all open dialogs, which UIFW_ask_shown_items reads and which a dialog must leave before its
 * items are freed. shown() copies a node and its live component into a Shown, which holds no
 * pointers and so outlives the dialog; describe and to_json work from that copy alone.
 */
#include "frameset/Dialog.hxx"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "blocks/List.hxx"
#include "blocks/Section.hxx"
#include "blocks/Selectors.hxx"
#include "featscan/FileBrowsers.hxx"
#include "forma/ItemDialog.hxx"
#include "frameset/Containers.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/TypeBlock.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

// A multimap, because several items, in one dialog or in several, can show the same component. It
// owns nothing: the entries point into the m_shown of the dialogs, so each dialog has to take its
// own out before it goes. Entries of one component stay in the order they were added.
std::multimap<Velkor::UICOMP*, DLG_cb_data_s*>& shownItems()
{
    static std::multimap<Velkor::UICOMP*, DLG_cb_data_s*> items;
    return items;
}

// A class the registry has no record of counts as a library component, so show() asks it for
// dialog items.
bool is_host_widget(Velkor::UICOMP* component)
{
    const auto* record = Velkor::OM::registry::find(component->GetClassId());
    return record && record->hostClass;
}

// The value a component shows: as JSON, as a user would enter it, and an enum's choice.
void value_of(Velkor::UICOMP* component, frameset::Shown& shown)
{
    // The first class that matches decides. A component that matches none keeps value and typed
    // empty, which to_json writes as null and describe leaves out.
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_toggle")) {
        const bool on = static_cast<Velkor::UICOMP_toggle*>(component)->ask_value();
        shown.value = on ? "true" : "false";
        shown.typed = on ? "on" : "off";
    } else if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_integer")) {
        shown.value = shown.typed = std::to_string(static_cast<Velkor::UICOMP_integer*>(component)->ask_value());
    } else if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_enum")) {
        const auto* choices = static_cast<Velkor::UICOMP_enum*>(component);
        const int index = choices->ask_value();
        const auto& texts = choices->ask_choices();
        shown.value = std::to_string(index);
        // Kept when the index lies outside the choices: index 7 of three choices gives value 7,
        // typed "7 (no such choice)" and an empty choice. Index 1, with a choice shown as Zig,
        // gives typed "Zig" (1), the quotes included.
        shown.typed = shown.value + " (no such choice)";
        if (index >= 0 && index < static_cast<int>(texts.size())) {
            shown.choice = frameset::json_string(frameset::shown_label(texts[static_cast<std::size_t>(index)]));
            shown.typed = shown.choice + " (" + shown.value + ")";
        }
        shown.choices = frameset::offered_choices(choices, 40);
    } else if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_double")) {
        const double value = static_cast<Velkor::UICOMP_double*>(component)->ask_value();
        shown.value = frameset::json_number(value);
        shown.typed = frameset::typed_number(value);
    } else if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_string")) {
        shown.value = shown.typed = frameset::json_string(static_cast<Velkor::UICOMP_string*>(component)->ask_value());
    } else if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_vector")) {
        double direction[3];
        static_cast<Velkor::UICOMP_vector*>(component)->ask_direction(direction);
        shown.value = "[" + frameset::json_number(direction[0]) + ", " + frameset::json_number(direction[1]) + ", " +
                      frameset::json_number(direction[2]) + "]";
        shown.typed = frameset::typed_number(direction[0]) + " " + frameset::typed_number(direction[1]) + " " +
                      frameset::typed_number(direction[2]);
    } else if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_point")) {
        // A block without a point shows none.
        const auto* block = static_cast<Velkor::UICOMP_point*>(component);
        if (block->ask_point_tag() == 0)
            return;
        double point[3];
        block->ask_point(point);
        shown.value = "[" + frameset::json_number(point[0]) + ", " + frameset::json_number(point[1]) + ", " +
                      frameset::json_number(point[2]) + "]";
        shown.typed = frameset::typed_number(point[0]) + " " + frameset::typed_number(point[1]) + " " +
                      frameset::typed_number(point[2]);
    } else if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_section")) {
        const std::string curves = blocks::section_curve_names(static_cast<Velkor::UICOMP_section*>(component));
        shown.value = frameset::json_string(curves);
        // An empty section differs in the two forms: the JSON value is an empty string, while the
        // text says none.
        shown.typed = curves.empty() ? "none" : curves;
    } else if (const auto* browser = dynamic_cast<const Velkor::UI::Comp::FileBrowserBase*>(component)) {
        // A file chooser shows the file it holds in its text field.
        shown.value = shown.typed = frameset::json_string(browser->held_value());
    } else if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_multiline_string")) {
        std::string lines;
        for (const std::string& line : static_cast<Velkor::UICOMP_multiline_string*>(component)->ask_lines())
            lines += (lines.empty() ? "" : ", ") + frameset::json_string(line);
        // Without lines the value is an empty JSON array and typed stays empty, so the text shows
        // no value. Lines a and b give ["a", "b"] and "a", "b".
        shown.value = "[" + lines + "]";
        shown.typed = lines;
    }
}

// A row list's rows: their column texts, the selected one marked; empty places left out.
std::vector<std::string> list_rows_of(Velkor::UICOMP_list* list)
{
    std::vector<std::string> rows;
    for (int place = 0; place < list->place_count(); ++place) {
        if (!list->place_component(place))
            continue;
        // Each column text adds its own bar, so texts A and B give "- | A | B".
        std::string row = "-";
        for (const std::string& text : list->row_texts(place))
            row += " | " + text;
        // Compares the place, not the number of rows so far, so the mark stays on the right row
        // when empty places before it were left out.
        if (place == list->selected_index())
            row += " [selected]";
        rows.push_back(row);
    }
    return rows;
}

// Gives the rows of a row list, a list box or a tree control, one finished string each. Any other
// component gets an empty list, and to_json then writes no rows key.
std::vector<std::string> rows_of(Velkor::UICOMP* component)
{
    std::vector<std::string> rows;
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_list"))
        return list_rows_of(static_cast<Velkor::UICOMP_list*>(component));
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_list_box")) {
        // A list box's entries, the selected ones marked.
        const auto* box = static_cast<Velkor::UICOMP_list_box*>(component);
        const std::vector<int>& selected = box->ask_selected();
        for (int i = 0; i < box->ask_num_items(); ++i)
            rows.push_back("- " + box->ask_items()[static_cast<std::size_t>(i)] +
                           (std::find(selected.begin(), selected.end(), i) != selected.end() ? " [selected]" : ""));
        return rows;
    }
    if (!Velkor::OM::registry::is_a(component, "Velkor::UICOMP_tree_control"))
        return rows;
    const Velkor::EASYTL_app* app = static_cast<Velkor::UICOMP_tree_control*>(component)->ask_app();
    // Follows the order in which the app hands out its nodes until it answers 0. A tree control
    // without an app has no rows.
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node)) {
        std::size_t depth = 0;
        // The level is found by climbing to the top: a node with no parent gets no indent, one
        // with two ancestors gets four spaces.
        for (Velkor::EASYTL_node_t parent = app->AskParent(node); parent; parent = app->AskParent(parent))
            ++depth;
        std::string row = std::string(depth * 2, ' ') + "- " + app->AskText(node);
        // Starts at column 1 because the node's own text has already opened the row.
        for (int column = 1; column < app->AskColumnCount(); ++column)
            row += " | " + app->AskColumnText(node, column);
        if (const std::string color = app->AskNodeColor(node); !color.empty())
            row += " [" + color + "]";
        row += app->row_flags(node);
        if (app->IsSelected(node))
            row += " [selected]";
        // Only a node that has children can be marked collapsed; a leaf that is not expanded has
        // nothing to hide.
        if (!app->AskChildren(node).empty() && !app->IsExpanded(node))
            row += " [collapsed]";
        rows.push_back(row);
    }
    return rows;
}

// The host lays out a component that offers no dialog items of its own from
// its owned widgets, in declaration order, leaving out those a group or a
// tab control holds.
std::vector<Velkor::UICOMP*> owned_layout(Velkor::UICOMP* component)
{
    std::vector<Velkor::UICOMP*> widgets;
    const int uicomp = OM_ask_class_id("Velkor::UICOMP");
    for (const Velkor::OM::AttributeRecord* attribute : Velkor::OM::registry::attributes_of(component->GetClassId())) {
        // Only owned object attributes with a count of 0 are taken, as the code below reads
        // exactly one object pointer from the member.
        if (attribute->kind() != Velkor::OM::KindObject || !attribute->owned() || attribute->count() != 0)
            continue;
        // The offset is in bytes from the start of the component, hence the step through char*.
        // The pointer found there may be null and is tested before its class is asked.
        auto* member =
            *reinterpret_cast<Velkor::OM::Object**>(reinterpret_cast<char*>(component) + attribute->entry->memberOffset);
        if (member && Velkor::OM::registry::is_subclass(member->GetClassId(), uicomp))
            widgets.push_back(static_cast<Velkor::UICOMP*>(member));
    }
    // What groups and tab controls hold is gathered in full before anything is dropped, because a
    // held widget may be declared before or after its holder. Left in, it would appear twice: once
    // at this level and once when show() descends into the holder.
    std::vector<Velkor::UICOMP*> held;
    for (Velkor::UICOMP* widget : widgets) {
        if (Velkor::OM::registry::is_a(widget, "Velkor::UICOMP_group"))
            for (Velkor::UICOMP* member : static_cast<Velkor::UICOMP_group*>(widget)->ask_members())
                held.push_back(member);
        if (Velkor::OM::registry::is_a(widget, "Velkor::UICOMP_tabs"))
            for (Velkor::UICOMP* page : static_cast<Velkor::UICOMP_tabs*>(widget)->ask_pages())
                held.push_back(page);
    }
    std::erase_if(widgets, [&](Velkor::UICOMP* widget) {
        return std::find(held.begin(), held.end(), widget) != held.end();
    });
    return widgets;
}

} // namespace

namespace frameset {

Shown shown(const Node& node)
{
    Velkor::UICOMP* component = node.component;
    frameset::Shown shown;
    const char* name = OM_ask_class_name(component->GetClassId());
    shown.className = name ? name : "?";
    shown.label = component->ask_label();
    // True when the item names another component or none, as with the items show() attaches to the
    // component that filled them with a null component. Then the item's text, icon and type
    // describe the node. An item that merely places the component leaves the component's own label
    // in force.
    bool ownItem = node.item && node.item->component != component;
    if (ownItem && node.item->text)
        shown.label = node.item->text;
    shown.shownLabel = frameset::shown_label(shown.label);
    // A point block shows its title where it has one; its label is the block's name.
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_point") && *component->ask_title() != '\0')
        shown.shownLabel = frameset::shown_label(component->ask_title());
    if (ownItem && node.item->icon) {
        shown.icon = node.item->icon;
        shown.label = "icon:" + shown.icon;
        // The item shows its picture (the [picture] of the text), not its text.
        shown.shownLabel.clear();
    }
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_button"))
        shown.icon = static_cast<Velkor::UICOMP_button*>(component)->ask_icon();
    shown.sensitive = component->is_sensitive();
    shown.visible = component->is_visible();
    const bool hostGroup = Velkor::OM::registry::is_a(component, "Velkor::UICOMP_group");
    // A library component the host frames as a group opens and closes like
    // one, and its frame shows its title.
    shown.group = hostGroup || component->ask_with_group();
    // The title fills in only for a framed library component with an empty label; a host group
    // keeps its label even when that is empty.
    if (!hostGroup && shown.group && shown.label.empty()) {
        shown.label = component->ask_title();
        shown.shownLabel = frameset::shown_label(shown.label);
    }
    // A host group closes by its own setting or by the framed state of any component.
    shown.expanded = hostGroup ? static_cast<Velkor::UICOMP_group*>(component)->ask_expanded() &&
                                     component->ask_group_expanded_state()
                               : !shown.group || component->ask_group_expanded_state();
    // -1 makes describe leave out the item type, so real types are expected to be 0 or more.
    shown.itemType = ownItem ? node.item->type : -1;
    if (ownItem) {
        // The picture changed since the item was filled, else the one it came with.
        shown.picture = forma::item_pixmap(node.itemDialog, node.itemIndex);
        if (shown.picture.empty() && node.item->icon)
            shown.picture = node.item->icon;
        // An image item (a dialog picture) shows the key of the image it was given.
        if (shown.picture.empty() && node.item->hasImage && node.item->imageKey)
            shown.picture = node.item->imageKey;
    }
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_tabs"))
        shown.activePage = static_cast<Velkor::UICOMP_tabs*>(component)->ask_active_page();
    // Value and rows are read from the component now, so a snapshot reflects the moment it is
    // taken and needs the components still alive.
    value_of(component, shown);
    shown.rows = rows_of(component);
    for (const auto& child : node.children)
        shown.children.push_back(frameset::shown(child));
    return shown;
}

} // namespace frameset

namespace {

// Appends one line for the component, then its rows and its children, both one level deeper. A
// component at depth 1 starts after two spaces and its rows after four. Rows come before children,
// and the flags follow a fixed order, so two snapshots can be compared line by line.
void describe(const frameset::Shown& shown, int depth, const frameset::TextOptions& options, std::string& out)
{
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
    if (!options.asShown) {
        out += shown.className + " " + frameset::json_string(shown.label);
    } else {
        out += shown.className + " " + frameset::json_string(shown.shownLabel);
        if (!shown.typed.empty())
            out += " = " + shown.typed;
        // The label a script may also name it by, where the user sees another.
        if (shown.shownLabel != shown.label && shown.icon.empty())
            out += " [label " + frameset::json_string(shown.label) + "]";
        // The icon is named only when there is no picture, which gets its own mark further down.
        if (!shown.icon.empty() && shown.picture.empty())
            out += " [icon " + frameset::escaped(shown.icon, false) + "]";
    }
    if (!shown.sensitive)
        out += " [insensitive]";
    if (!shown.visible)
        out += " [hidden]";
    if (!shown.expanded)
        out += " [collapsed]";
    if (shown.itemType >= 0)
        out += " [item type " + std::to_string(shown.itemType) + "]";
    if (!shown.picture.empty())
        out += " [picture " + shown.picture + "]";
    if (shown.activePage >= 0)
        out += " [active page " + std::to_string(shown.activePage) + "]";
    if (options.choices && !shown.choices.empty())
        out += " [choices " + shown.choices + "]";
    out += "\n";
    for (const std::string& row : shown.rows)
        out += std::string(static_cast<std::size_t>(depth + 1) * 2, ' ') + row + "\n";
    for (const auto& child : shown.children)
        describe(child, depth + 1, options, out);
}

// Appends one JSON object. The value and choice already hold JSON literals from value_of and go in
// as they are; quoting them again would turn the number 3 into a string. Class, labels, icon,
// picture and rows are plain text and are quoted here. Empty optional fields lose their key, while
// an empty value becomes null. Children go through json(), which calls back here for each one.
void to_json(const frameset::Shown& shown, std::string& out)
{
    out += "{\"class\": " + frameset::json_string(shown.className) + ", \"label\": " + frameset::json_string(shown.label);
    out += ", \"shown_label\": " + frameset::json_string(shown.shownLabel);
    if (!shown.icon.empty())
        out += ", \"icon\": " + frameset::json_string(shown.icon);
    out += std::string(", \"sensitive\": ") + (shown.sensitive ? "true" : "false");
    out += std::string(", \"visible\": ") + (shown.visible ? "true" : "false");
    out += std::string(", \"expanded\": ") + (shown.expanded ? "true" : "false");
    out += ", \"value\": " + (shown.value.empty() ? std::string("null") : shown.value);
    if (!shown.choice.empty())
        out += ", \"choice\": " + shown.choice;
    if (!shown.picture.empty())
        out += ", \"picture\": " + frameset::json_string(shown.picture);
    if (shown.activePage >= 0)
        out += ", \"active_page\": " + std::to_string(shown.activePage);
    if (!shown.rows.empty()) {
        std::string rows;
        for (const std::string& row : shown.rows)
            rows += (rows.empty() ? "" : ", ") + frameset::json_string(row);
        out += ", \"rows\": [" + rows + "]";
    }
    out += ", \"children\": " + frameset::json(shown.children) + "}";
}

// Undoes what building the dialog did outside the object: closes the main item dialog and takes
// the dialog's entries out of the shared map. Both the destructor and a failed constructor use it,
// while `shown` still owns the entries.
void release_dialog_shown_items(MT_dialog_s* itemDialog, const std::vector<std::unique_ptr<DLG_cb_data_s>>& shown)
{
    forma::close_item_dialog(itemDialog);
    // One pass over what open dialogs show, each entry looked up among ours.
    std::unordered_set<const DLG_cb_data_s*> ours;
    ours.reserve(shown.size());
    for (const auto& entry : shown)
        ours.insert(entry.get());
    // Matches by entry, not by component: another open dialog may show the same component, and its
    // entries have to stay.
    std::erase_if(shownItems(), [&](const auto& entry) { return ours.contains(entry.second); });
}

} // namespace

namespace frameset {

Dialog::Dialog(Velkor::UICOMP* root, bool reconstruct)
{
    standin::record(reconstruct ? "UIFW_dialog::Reconstruct" : "UIFW_dialog::Construct", standin::args(root));
    // Opened before the walk, because show() places the root and the host widgets in it.
    m_itemDialog = forma::open_item_dialog();
    // A dialog that raises while it is shown shows nothing.
    try {
        m_tree = show(root, true);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the map would
        // keep pointers to freed entries without this call. The item dialogs of inner components
        // close by themselves as the members are destroyed.
        release_dialog_shown_items(m_itemDialog, m_shown);
        throw;
    }
    // For a library root the front vector is the root's, because show() adds a component's own
    // items before it descends. A root that fills three items gives 3.
    m_allocated = m_items.empty() ? 0 : static_cast<int>(m_items.front()->size());
}

// Runs before the members are destroyed, so the entries are still alive while they are taken out
// of the map. The item dialogs of inner components close afterwards, through their deleter.
Dialog::~Dialog() { release_dialog_shown_items(m_itemDialog, m_shown); }

// Returns the nodes that show one component, calling itself for whatever the component holds. A
// host widget gives one node with its members or pages as children. A library component has its
// items filled, its inner components shown, and is then told that its dialog stands. The root's
// nodes come back as a bare list; elsewhere the result is a single node.
std::vector<Node> Dialog::show(Velkor::UICOMP* component, bool root)
{
    if (is_host_widget(component)) {
        forma::show_in(m_itemDialog, component);
        Node node{component, nullptr, {}};
        std::vector<Velkor::UICOMP*> children;
        if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_group"))
            children = static_cast<Velkor::UICOMP_group*>(component)->ask_members();
        if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_tabs"))
            children = static_cast<Velkor::UICOMP_tabs*>(component)->ask_pages();
        for (Velkor::UICOMP* child : children)
            if (child)
                for (auto& shown : show(child, false))
                    node.children.push_back(std::move(shown));
        return {node};
    }
    // A library component: the host asks it for its own dialog items. Inside
    // the dialog, one that fills items has an item dialog of its own, so that
    // its item 0 is its first item.
    int count = std::max(0, component->ask_num_dialog_items());
    MT_dialog_s* itemDialog = m_itemDialog;
    // The root, and a component that fills no items, use the dialog's main item dialog.
    if (!root && count > 0)
        itemDialog = m_componentDialogs.emplace_back(component, forma::open_item_dialog()).second.get();
    forma::show_in(itemDialog, component);
    // Nodes and callback data keep the addresses of these items, so the vector is sized once and
    // must not grow. It sits behind its own pointer because the nested show() calls below add to
    // m_items, and the reference has to survive that.
    auto& items = *m_items.emplace_back(std::make_unique<std::vector<MT_item_s>>(static_cast<std::size_t>(count)));
    if (count > 0)
        component->ask_dialog_items(items.data());
    std::vector<Node> nodes;
    std::vector<DLG_cb_data_s*> own;
    // Marks where this component's entries begin, so that its first one can be found after nested
    // calls have added more.
    const std::size_t shownBefore = m_shown.size();
    if (count == 0)
        for (Velkor::UICOMP* widget : owned_layout(component))
            for (auto& node : show(widget, false))
                nodes.push_back(std::move(node));
    for (MT_item_s& item : items) {
        auto* shown = m_shown.emplace_back(std::make_unique<DLG_cb_data_s>(DLG_cb_data_s{&item, component})).get();
        auto* child = static_cast<Velkor::UICOMP*>(item.component);
        // An item that names no component is listed under the component that filled it, else under
        // the one it names. The callback data carries the filling component in both cases.
        shownItems().emplace(child ? child : component, shown);
        // The component's own item becomes a node directly; calling show() for the component again
        // would never end.
        if (!child || child == component) {
            own.push_back(shown);
            // The index is the item's distance from the start of the vector, so the third item
            // gets 2.
            nodes.push_back(Node{component, &item, {}, itemDialog, static_cast<int>(&item - items.data())});
            continue;
        }
        for (auto& node : show(child, false)) {
            // A node that already carries an item filled by the component itself keeps it;
            // otherwise it gets the item that places it here.
            if (!node.item)
                node.item = &item;
            nodes.push_back(std::move(node));
        }
    }
    // Every component shown hears once that its dialog stands: with the item
    // it filled itself, else with the first item that shows it.
    DLG_cb_data_s* first = own.empty() ? (m_shown.size() > shownBefore ? m_shown[shownBefore].get() : nullptr)
                                       : own.front();
    // Inner components have heard already, since their show() returned first. A component that
    // filled items 0 and 2 itself is called with 0 here and with 2 in the loop below. One with
    // only inner items gets the first entry added since shownBefore, and one with nothing shown
    // gets null.
    component->dialog_post_constructor(first);
    for (std::size_t i = 1; i < own.size(); ++i)
        component->dialog_post_constructor(own[i]);
    // Comes last, after the post constructors of the root and everything in it have run.
    if (root)
        announce_initial_type(component);
    // A sole node that is already the component's own goes back as it is; wrapping it would show
    // the component inside itself.
    if (root || (nodes.size() == 1 && nodes[0].component == component))
        return nodes;
    return {Node{component, nullptr, std::move(nodes)}};
}

// Looks for an item dialog opened for this component. One that filled no items, the root and host
// widgets have none, so they get the main one.
MT_dialog_s* Dialog::item_dialog(const Velkor::UICOMP* component) const
{
    for (const auto& [shown, dialog] : m_componentDialogs)
        if (shown == component)
            return dialog.get();
    return m_itemDialog;
}

void Dialog::CloseItemDialog::operator()(MT_dialog_s* dialog) const { forma::close_item_dialog(dialog); }

// Reads the live components at each call, so two snapshots of one dialog can differ after a value
// changes.
std::vector<Shown> Dialog::snapshot() const
{
    std::vector<Shown> shown;
    for (const auto& node : m_tree)
        shown.push_back(frameset::shown(node));
    return shown;
}

std::string text(const std::vector<Shown>& shown, const TextOptions& options)
{
    std::string out;
    for (const auto& component : shown)
        describe(component, 0, options, out);
    return out;
}

// Writes an array, so no components give []. It and to_json call each other down the tree.
std::string json(const std::vector<Shown>& shown)
{
    std::string out = "[";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (i)
            out += ", ";
        to_json(shown[i], out);
    }
    return out + "]";
}

} // namespace frameset

// Writes at most `max` pointers, in the order the items were shown, and returns how many it wrote,
// not how many exist. The pointers belong to the open dialogs and end with them, so a caller
// should not keep them past a close or a rebuild.
int UIFW_ask_shown_items(Velkor::UICOMP* component, DLG_cb_data_s** shown, int max)
{
    int count = 0;
    auto range = shownItems().equal_range(component);
    for (auto it = range.first; it != range.second && count < max; ++it)
        shown[count++] = it->second;
    standin::record("UIFW_ask_shown_items", standin::args(component), std::to_string(count));
    return count;
}
