// The components one layer of a dialog places for an item code of its own:
// at most five, in order, some of which may not exist.
#pragma once

#include <initializer_list>

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamUI {

struct LayerComponents {
    static constexpr int Max = 5;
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
