#include "frameset/Dialog.hxx"

#include <algorithm>
#include <cstdio>
#include <map>

#include "forma/ItemDialog.hxx"
#include "frameset/Containers.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

std::multimap<Velkor::UICOMP*, DLG_cb_data_s*>& shownItems()
{
    static std::multimap<Velkor::UICOMP*, DLG_cb_data_s*> items;
    return items;
}

bool is_host_widget(Velkor::UICOMP* component)
{
    const auto* record = Velkor::OM::registry::find(component->GetClassId());
    return record && record->hostClass;
}

std::string value_of(Velkor::UICOMP* component)
{
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_toggle"))
        return static_cast<Velkor::UICOMP_toggle*>(component)->ask_value() ? "true" : "false";
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_integer"))
        return std::to_string(static_cast<Velkor::UICOMP_integer*>(component)->ask_value());
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_enum"))
        return std::to_string(static_cast<Velkor::UICOMP_enum*>(component)->ask_value());
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_double"))
        return standin::arg_text(static_cast<Velkor::UICOMP_double*>(component)->ask_value());
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_string"))
        return frameset::json_string(static_cast<Velkor::UICOMP_string*>(component)->ask_value());
    if (Velkor::OM::registry::is_a(component, "Velkor::UICOMP_multiline_string")) {
        std::string lines;
        for (const std::string& line : static_cast<Velkor::UICOMP_multiline_string*>(component)->ask_lines())
            lines += (lines.empty() ? "" : ", ") + frameset::json_string(line);
        return "[" + lines + "]";
    }
    return {};
}

std::vector<std::string> rows_of(Velkor::UICOMP* component)
{
    std::vector<std::string> rows;
    if (!Velkor::OM::registry::is_a(component, "Velkor::UICOMP_tree_control"))
        return rows;
    const Velkor::EASYTL_app* app = static_cast<Velkor::UICOMP_tree_control*>(component)->ask_app();
    for (Velkor::EASYTL_node_t node = app ? app->AskFirstNode() : 0; node; node = app->AskNextNode(node)) {
        std::size_t depth = 0;
        for (Velkor::EASYTL_node_t parent = app->AskParent(node); parent; parent = app->AskParent(parent))
            ++depth;
        std::string row = std::string(depth * 2, ' ') + "- " + app->AskText(node);
        if (app->IsSelected(node))
            row += " [selected]";
        if (!app->AskChildren(node).empty() && !app->IsExpanded(node))
            row += " [collapsed]";
        rows.push_back(row);
    }
    return rows;
}

// The host lays out a component that offers no dialog items of its own from
// its owned widgets, in declaration order, leaving out those a group holds.
std::vector<Velkor::UICOMP*> owned_layout(Velkor::UICOMP* component)
{
    std::vector<Velkor::UICOMP*> widgets;
    const int uicomp = OM_ask_class_id("Velkor::UICOMP");
    for (const Velkor::OM::AttributeRecord* attribute : Velkor::OM::registry::attributes_of(component->GetClassId())) {
        if (attribute->kind() != Velkor::OM::KindObject || !attribute->owned() || attribute->count() != 0)
            continue;
        auto* member =
            *reinterpret_cast<Velkor::OM::Object**>(reinterpret_cast<char*>(component) + attribute->entry->memberOffset);
        if (member && Velkor::OM::registry::is_subclass(member->GetClassId(), uicomp))
            widgets.push_back(static_cast<Velkor::UICOMP*>(member));
    }
    std::vector<Velkor::UICOMP*> held;
    for (Velkor::UICOMP* widget : widgets)
        if (Velkor::OM::registry::is_a(widget, "Velkor::UICOMP_group"))
            for (Velkor::UICOMP* member : static_cast<Velkor::UICOMP_group*>(widget)->ask_members())
                held.push_back(member);
    std::erase_if(widgets, [&](Velkor::UICOMP* widget) {
        return std::find(held.begin(), held.end(), widget) != held.end();
    });
    return widgets;
}

frameset::Shown shown_of(const frameset::Node& node)
{
    Velkor::UICOMP* component = node.component;
    frameset::Shown shown;
    const char* name = OM_ask_class_name(component->GetClassId());
    shown.className = name ? name : "?";
    shown.label = component->ask_label();
    bool ownItem = node.item && node.item->component != component;
    if (ownItem && node.item->text)
        shown.label = node.item->text;
    if (ownItem && node.item->icon)
        shown.label = std::string("icon:") + node.item->icon;
    shown.sensitive = component->is_sensitive();
    shown.visible = component->is_visible();
    shown.group = Velkor::OM::registry::is_a(component, "Velkor::UICOMP_group");
    shown.expanded = !shown.group || static_cast<Velkor::UICOMP_group*>(component)->ask_expanded();
    shown.itemType = ownItem ? node.item->type : -1;
    shown.value = value_of(component);
    shown.rows = rows_of(component);
    for (const auto& child : node.children)
        shown.children.push_back(shown_of(child));
    return shown;
}

void describe(const frameset::Shown& shown, int depth, std::string& out)
{
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
    out += shown.className + " \"" + shown.label + "\"";
    if (!shown.sensitive)
        out += " [insensitive]";
    if (!shown.visible)
        out += " [hidden]";
    if (!shown.expanded)
        out += " [collapsed]";
    if (shown.itemType >= 0)
        out += " [item type " + std::to_string(shown.itemType) + "]";
    out += "\n";
    for (const std::string& row : shown.rows)
        out += std::string(static_cast<std::size_t>(depth + 1) * 2, ' ') + row + "\n";
    for (const auto& child : shown.children)
        describe(child, depth + 1, out);
}

void to_json(const frameset::Shown& shown, std::string& out)
{
    out += "{\"class\": " + frameset::json_string(shown.className) + ", \"label\": " + frameset::json_string(shown.label);
    out += std::string(", \"sensitive\": ") + (shown.sensitive ? "true" : "false");
    out += std::string(", \"visible\": ") + (shown.visible ? "true" : "false");
    out += std::string(", \"expanded\": ") + (shown.expanded ? "true" : "false");
    out += ", \"value\": " + (shown.value.empty() ? std::string("null") : shown.value);
    if (!shown.rows.empty()) {
        std::string rows;
        for (const std::string& row : shown.rows)
            rows += (rows.empty() ? "" : ", ") + frameset::json_string(row);
        out += ", \"rows\": [" + rows + "]";
    }
    out += ", \"children\": " + frameset::json(shown.children) + "}";
}

} // namespace

namespace frameset {

Dialog::Dialog(Velkor::UICOMP* root)
{
    standin::record("UIFW_dialog::Construct", standin::args(root));
    m_itemDialog = forma::open_item_dialog();
    m_tree = show(root, true);
    m_allocated = m_items.empty() ? 0 : static_cast<int>(m_items.front()->size());
}

Dialog::~Dialog()
{
    forma::close_item_dialog(m_itemDialog);
    auto& items = shownItems();
    for (auto it = items.begin(); it != items.end();) {
        bool ours = std::any_of(m_shown.begin(), m_shown.end(), [&](const auto& s) { return s.get() == it->second; });
        it = ours ? items.erase(it) : std::next(it);
    }
}

std::vector<Node> Dialog::show(Velkor::UICOMP* component, bool root)
{
    forma::show_in(m_itemDialog, component);
    if (is_host_widget(component)) {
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
    // A library component: the host asks it for its own dialog items.
    int count = std::max(0, component->ask_num_dialog_items());
    auto& items = *m_items.emplace_back(std::make_unique<std::vector<MT_item_s>>(static_cast<std::size_t>(count)));
    if (count > 0)
        component->ask_dialog_items(items.data());
    std::vector<Node> nodes;
    std::vector<DLG_cb_data_s*> own;
    const std::size_t shownBefore = m_shown.size();
    if (count == 0)
        for (Velkor::UICOMP* widget : owned_layout(component))
            for (auto& node : show(widget, false))
                nodes.push_back(std::move(node));
    for (MT_item_s& item : items) {
        auto* shown = m_shown.emplace_back(std::make_unique<DLG_cb_data_s>(DLG_cb_data_s{&item, component})).get();
        auto* child = static_cast<Velkor::UICOMP*>(item.component);
        shownItems().emplace(child ? child : component, shown);
        if (!child || child == component) {
            own.push_back(shown);
            nodes.push_back(Node{component, &item, {}});
            continue;
        }
        for (auto& node : show(child, false)) {
            if (!node.item)
                node.item = &item;
            nodes.push_back(std::move(node));
        }
    }
    // Every component shown hears once that its dialog stands: with the item
    // it filled itself, else with the first item that shows it.
    DLG_cb_data_s* first = own.empty() ? (m_shown.size() > shownBefore ? m_shown[shownBefore].get() : nullptr)
                                       : own.front();
    component->dialog_post_constructor(first);
    for (std::size_t i = 1; i < own.size(); ++i)
        component->dialog_post_constructor(own[i]);
    if (root || (nodes.size() == 1 && nodes[0].component == component))
        return nodes;
    return {Node{component, nullptr, std::move(nodes)}};
}

std::vector<Shown> Dialog::snapshot() const
{
    std::vector<Shown> shown;
    for (const auto& node : m_tree)
        shown.push_back(shown_of(node));
    return shown;
}

std::string text(const std::vector<Shown>& shown)
{
    std::string out;
    for (const auto& component : shown)
        describe(component, 0, out);
    return out;
}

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

std::string json_string(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace frameset

int UIFW_ask_shown_items(Velkor::UICOMP* component, DLG_cb_data_s** shown, int max)
{
    int count = 0;
    auto range = shownItems().equal_range(component);
    for (auto it = range.first; it != range.second && count < max; ++it)
        shown[count++] = it->second;
    standin::record("UIFW_ask_shown_items", standin::args(component), std::to_string(count));
    return count;
}
