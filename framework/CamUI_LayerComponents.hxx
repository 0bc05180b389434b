// What one layer of a dialog places for an item code: every class answers
// GetComponentCount and GetComponents from one of these, so that the count
// and the placement cannot disagree. At most seven components, in order, some
// of which may not exist (not made for this builder or list).
#pragma once

#include <initializer_list>

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamUI {

struct LayerComponents {
    static constexpr int Max = 10;
    Velkor::UICOMP* found[Max] = {};
    // False for a code the layer leaves to its base.
    bool own = false;

    static LayerComponents Of(std::initializer_list<Velkor::UICOMP*> components)
    {
        LayerComponents layer;
        layer.own = true;
        int at = 0;
        for (Velkor::UICOMP* component : components)
            if (at < Max)
                layer.found[at++] = component;
        return layer;
    }

    // The first `count` of an array of components the layer made.
    template <typename Component>
    static LayerComponents OfEach(Component* const* components, int count)
    {
        LayerComponents layer;
        layer.own = true;
        for (int at = 0; at < count && at < Max; ++at)
            layer.found[at] = components[at];
        return layer;
    }

    // A code of the layer's own that places nothing (now, or ever: an item
    // that only stands in the list).
    static LayerComponents None()
    {
        LayerComponents layer;
        layer.own = true;
        return layer;
    }

    // The layer of an item that only stands in the list: `placeholder` places
    // nothing, every other code is the base's.
    static LayerComponents Placeholder(int code, int placeholder)
    {
        return code == placeholder ? None() : LayerComponents{};
    }

    // The components that exist: what GetComponentCount answers.
    int Count() const
    {
        int count = 0;
        for (Velkor::UICOMP* component : found)
            count += component ? 1 : 0;
        return count;
    }
};

} // namespace Velkor::CamUI
