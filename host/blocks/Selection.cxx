#include "blocks/Selection.hxx"

#include <algorithm>

#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

void SEL_enable_filter_triples(SEL_filter_s* filter, int count, const SEL_filter_triple_s* triples)
{
    std::string text;
    for (int i = 0; triples && i < count; ++i)
        text += " (" + standin::args(triples[i].type, triples[i].subtype, triples[i].detail) + ")";
    standin::record("SEL_enable_filter_triples", standin::args(count) + text);
    for (int i = 0; filter && triples && i < count; ++i)
        filter->triples.push_back(triples[i]);
}

void SEL_snap_filter(Velkor::OM::tag_t object) { standin::record("SEL_snap_filter", standin::args(object)); }

namespace Velkor {

namespace {

const int selectionClass =
    OM::registry::add_host_class_of<UICOMP_selection>("Velkor::UICOMP_selection", "Velkor::UICOMP");

} // namespace

void UICOMP_selection::set_scope(int scope)
{
    standin::record("UICOMP_selection::set_scope", standin::args(this, scope));
    m_scope = scope;
}

void UICOMP_selection::SetStepStatus(int status)
{
    standin::record("UICOMP_selection::SetStepStatus", standin::args(this, status));
    m_stepStatus = status;
}

void UICOMP_selection::insert_object(OM::tag_t object)
{
    standin::record("UICOMP_selection::insert_object", standin::args(this, object));
    if (object && std::find(m_selected.begin(), m_selected.end(), object) == m_selected.end())
        m_selected.push_back(object);
}

void UICOMP_selection::ask_selected_objects(int* count, OM::tag_t** objects)
{
    *count = static_cast<int>(m_selected.size());
    *objects = nullptr;
    if (!m_selected.empty()) {
        *objects = static_cast<OM::tag_t*>(SM_alloc(m_selected.size() * sizeof(OM::tag_t)));
        std::copy(m_selected.begin(), m_selected.end(), *objects);
    }
    standin::record("UICOMP_selection::ask_selected_objects", standin::args(this), standin::args(*count));
}

bool UICOMP_selection::user_picks(OM::tag_t object)
{
    UICOMP* holder = ask_parent_component();
    if (holder && !holder->filter(this, &object))
        return false;
    if (!m_multiple)
        m_selected.clear();
    if (std::find(m_selected.begin(), m_selected.end(), object) == m_selected.end())
        m_selected.push_back(object);
    UIFW_events::Deliver(this);
    return true;
}

UICOMP_selection* UICOMP_selectionFactory::Create(bool multiple, const char* blockId, const char* cue)
{
    auto* block = static_cast<UICOMP_selection*>(OM::registry::create(selectionClass, 1, nullptr));
    block->m_multiple = multiple;
    block->m_blockId = blockId ? blockId : "";
    block->set_cue(cue);
    standin::record("UICOMP_selectionFactory::Create", standin::args(multiple, blockId, cue), standin::describe(block));
    return block;
}

} // namespace Velkor
