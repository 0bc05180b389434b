#include "frameset/Dialog.hxx"

#include <algorithm>
#include <map>

#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

std::multimap<Velkor::UICOMP*, DLG_cb_data_s*>& shownItems()
{
    static std::multimap<Velkor::UICOMP*, DLG_cb_data_s*> items;
    return items;
}

bool is_a(Velkor::UICOMP* component, const char* className)
{
    return Velkor::OM::registry::is_subclass(component->GetClassId(), OM_ask_class_id(className));
}

bool is_host_widget(Velkor::UICOMP* component)
{
    const auto* record = Velkor::OM::registry::find(component->GetClassId());
    return record && record->hostClass;
}

void describe(const frameset::Node& node, int depth, std::string& out)
{
    Velkor::UICOMP* component = node.component;
    out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
    const char* name = OM_ask_class_name(component->GetClassId());
    out += name ? name : "?";
    std::string label = component->ask_label();
    if (node.item && node.item->component != component && node.item->text)
        label = node.item->text;
    out += " \"" + label + "\"";
    if (!component->is_sensitive() || (node.item && node.item->sensitive < 0))
        out += " [insensitive]";
    if (!component->is_visible())
        out += " [hidden]";
    if (is_a(component, "Velkor::UICOMP_group") && !static_cast<Velkor::UICOMP_group*>(component)->ask_expanded())
        out += " [collapsed]";
    if (node.item && node.item->component != component)
        out += " [item type " + std::to_string(node.item->type) + "]";
    out += "\n";
    for (const auto& child : node.children)
        describe(child, depth + 1, out);
}

} // namespace

namespace frameset {

Dialog::Dialog(Velkor::UICOMP* root)
{
    standin::record("UIFW_dialog::Construct", standin::args(root));
    m_tree = show(root);
    m_allocated = m_items.empty() ? 0 : static_cast<int>(m_items.front()->size());
}

Dialog::~Dialog()
{
    auto& items = shownItems();
    for (auto it = items.begin(); it != items.end();) {
        bool ours = std::any_of(m_shown.begin(), m_shown.end(), [&](const auto& s) { return s.get() == it->second; });
        it = ours ? items.erase(it) : std::next(it);
    }
}

std::vector<Node> Dialog::show(Velkor::UICOMP* component)
{
    if (is_host_widget(component)) {
        Node node{component, nullptr, {}};
        if (is_a(component, "Velkor::UICOMP_group"))
            for (Velkor::UICOMP* member : static_cast<Velkor::UICOMP_group*>(component)->ask_members())
                if (member)
                    for (auto& child : show(member))
                        node.children.push_back(std::move(child));
        return {node};
    }
    int count = std::max(0, component->ask_num_dialog_items());
    auto& items = *m_items.emplace_back(std::make_unique<std::vector<MT_item_s>>(static_cast<std::size_t>(count)));
    if (count > 0)
        component->ask_dialog_items(items.data());
    std::vector<Node> nodes;
    std::vector<DLG_cb_data_s*> own;
    for (MT_item_s& item : items) {
        auto* shown = m_shown.emplace_back(std::make_unique<DLG_cb_data_s>(DLG_cb_data_s{&item, component})).get();
        auto* child = static_cast<Velkor::UICOMP*>(item.component);
        shownItems().emplace(child ? child : component, shown);
        if (!child || child == component) {
            own.push_back(shown);
            nodes.push_back(Node{component, &item, {}});
            continue;
        }
        for (auto& node : show(child)) {
            if (!node.item)
                node.item = &item;
            nodes.push_back(std::move(node));
        }
    }
    for (DLG_cb_data_s* shown : own)
        component->dialog_post_constructor(shown);
    return nodes;
}

std::string Dialog::text() const
{
    std::string out;
    for (const auto& node : m_tree)
        describe(node, 0, out);
    return out;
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
