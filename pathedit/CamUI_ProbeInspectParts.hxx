// What the probe inspection pages share: the four probing parameter panels
// on the move builder's parameter builders, answered for their dialog item
// codes, and the cone-head arrow the point pages draw in the graphics
// window along the probing direction.
#pragma once

namespace Velkor {
class UICOMP;
namespace CamBuilder {
class ProbeMoveBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class ProbeStockItems;
class ProbeNonProbingItems;
class ProbeToleranceItems;
class ProbeControlItems;

namespace ProbeInspect {

constexpr int StockItem = 4296;
constexpr int NonProbingItem = 4297;
constexpr int ToleranceItem = 4298;
constexpr int ControlItem = 4299;

struct Panels {
    ProbeStockItems* stock = nullptr;
    ProbeNonProbingItems* nonProbing = nullptr;
    ProbeToleranceItems* tolerance = nullptr;
    ProbeControlItems* control = nullptr;
};

// The four panels on the builder's parameter builders, as they open.
Panels MakePanels(Velkor::CamBuilder::ProbeMoveBuilder* builder);
// The same, owned by `page`.
template <class Page>
Panels AdoptPanels(Page* page, Velkor::CamBuilder::ProbeMoveBuilder* builder)
{
    const Panels panels = MakePanels(builder);
    page->set_m_probeStockItems(panels.stock);
    page->set_m_probeNonProbingItems(panels.nonProbing);
    page->set_m_probeToleranceItems(panels.tolerance);
    page->set_m_probeControlItems(panels.control);
    return panels;
}
// The page's own widget for a dialog item code: its definition group
// (4293), its settings group (4294) or a panel; null for a code the page
// leaves to its base, or whose widget it has not (a page without builder).
Velkor::UICOMP* ItemWidget(int itemCode, const Panels& panels, Velkor::UICOMP* definition, Velkor::UICOMP* settings);

// Draws the arrow at `origin` along `direction` (`show`), or erases it;
// hiding an arrow that is not drawn (`drawn` false) asks nothing of the host.
// Answers whether the arrow is drawn afterwards.
bool DisplayArrow(bool show, bool drawn, const double origin[3], const double direction[3]);

} // namespace ProbeInspect

} // namespace Velkor::CamUI
