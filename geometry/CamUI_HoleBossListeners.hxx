// The listener lists of the hole/boss geometry blocks: plain one-way
// pointers to sibling blocks, filled once after the dialog is built.
#pragma once

#include <vector>

#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

template <class Block>
void FillHoleBossListeners(Block* block, const std::vector<Velkor::UICOMP*>& listeners)
{
    block->set_m_displayListeners_length(static_cast<int>(listeners.size()));
    for (std::size_t i = 0; i < listeners.size(); ++i)
        block->set_m_displayListeners(static_cast<int>(i), listeners[i]);
}

template <class Array>
Velkor::UICOMP* HoleBossListenerAt(const Array& listeners, int index)
{
    return index >= 0 && index < listeners.length ? listeners.data[index] : nullptr;
}

} // namespace Velkor::CamUI
