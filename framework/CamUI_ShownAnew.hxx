// Showing a component's builders anew. The host's refresh shows in every
// bound widget what its builder holds; a few panels show a choice otherwise
// in some states (custom start points only while their drive method is
// active), and they show their own rule again after it, writing nothing.
#pragma once

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamUI {

// Whether `component` is `holder` or lies inside it.
bool IsWithin(const Velkor::UICOMP* component, const Velkor::UICOMP* holder);

// Kept by such a panel for as long as it lives: `show` gives its choice
// what the panel's rule shows for what the builder holds now.
class ShownOwnWay {
public:
    using Show = void (*)(Velkor::UICOMP* panel);
    ShownOwnWay(Velkor::UICOMP* panel, Show show);
    ~ShownOwnWay();
    ShownOwnWay(const ShownOwnWay&) = delete;
    ShownOwnWay& operator=(const ShownOwnWay&) = delete;

    // The panels inside `component` show their own rule again.
    static void ShowIn(const Velkor::UICOMP* component);

private:
    Velkor::UICOMP* m_panel;
    Show m_show;
};

// `component` and what it holds show anew what their builders hold: the
// host's refresh, then the panels that show their own way.
void ShowHeldIn(Velkor::UICOMP* component);

} // namespace Velkor::CamUI
