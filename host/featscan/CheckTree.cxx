#include "featscan/CheckTree.hxx"

#include "standin/Standin.hxx"

namespace Velkor {

unsigned EASYTL_check_app::AskItemState(EASYTL_node_t node) const
{
    unsigned bits = static_cast<unsigned>(AskCheckState(node)) << 12;
    if (HasNode(node) && IsExpanded(node))
        bits |= EASYTL_expanded_bit;
    return bits;
}

void EASYTL_check_app::SetItemState(EASYTL_node_t node, unsigned mask, unsigned bits)
{
    standin::record("EASYTL_check_app::SetItemState", standin::args(node, mask, bits));
    if (!HasNode(node))
        return;
    if (mask & EASYTL_check_state_mask)
        m_checkStates[node] = static_cast<int>((bits & EASYTL_check_state_mask) >> 12);
    if (mask & EASYTL_expanded_bit)
        SetExpanded(node, (bits & EASYTL_expanded_bit) != 0);
}

int EASYTL_check_app::AskCheckState(EASYTL_node_t node) const
{
    auto found = m_checkStates.find(node);
    return found == m_checkStates.end() || !HasNode(node) ? 0 : found->second;
}

void EASYTL_check_app::SetCheckState(EASYTL_node_t node, int state)
{
    SetItemState(node, EASYTL_check_state_mask, static_cast<unsigned>(state) << 12);
}

void EASYTL_check_app::SetStateImages(int count, const char* const* images)
{
    standin::record("EASYTL_check_app::SetStateImages", standin::args(count));
    m_stateImages.clear();
    for (int i = 0; images && i < count; ++i)
        m_stateImages.push_back(images[i] ? images[i] : "");
}

void EASYTL_check_app::RemoveAllNodes()
{
    standin::record("EASYTL_check_app::RemoveAllNodes");
    Clear();
    m_checkStates.clear();
}

void EASYTL_check_app::Redraw()
{
    standin::record("EASYTL_check_app::Redraw");
}

bool EASYTL_check_app::user_check(EASYTL_node_t node, bool checked)
{
    standin::record("EASYTL_check_app::user_check", standin::args(node, checked));
    if (!HasNode(node))
        return false;
    m_checkStates[node] = checked ? 2 : 1;
    if (m_check)
        m_check(this, node, checked ? EASYTL_event_checked : EASYTL_event_unchecked, m_checkData);
    return true;
}

std::string EASYTL_check_app::AskRowFlags(EASYTL_node_t node) const
{
    switch (AskCheckState(node)) {
    case 1:
        return " [unchecked]";
    case 2:
        return " [checked]";
    case 3:
        return " [partly checked]";
    default:
        return "";
    }
}

EASYTL_check_app* EASYTL_check_appFactory::Create(EASYTL_tree_list* list, const char* title, bool flag,
                                                  const void*, const EASYTL_callback_record& callbacks,
                                                  const EASYTL_option_record& options, void* clientData)
{
    standin::record("EASYTL_check_appFactory::Create",
                    standin::args(title, flag, callbacks.kind, options.first, options.flag, options.value));
    if (!list)
        return nullptr;
    auto* app = new EASYTL_check_app();
    EASYTL_appFactory::Attach(list, app, title, nullptr, nullptr, EASYTL_app_options{});
    app->m_check = callbacks.kind == 3 ? callbacks.check : nullptr;
    app->m_checkData = clientData;
    app->m_optionRecord = options;
    return app;
}

} // namespace Velkor
