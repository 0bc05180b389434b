// Base of the non-cutting move panels: a panel edits one aspect of an
// operation's non-cutting moves on one builder and names, for each of its
// widgets, the picture that illustrates the widget in its current state.
// Keys made of a format and context words are formatted into a memory pool
// private to the panel, which lives as long as the panel.
#pragma once

#include <functional>
#include <vector>

#include "CamUI_NcmComp_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Journalled.hxx"

struct CMEM_pool_s;

namespace Velkor {
class UICOMP_toggle;
namespace CamBuilder {
class InheritableToolDepBuilder;
class NcmPlanarBuilder;
} // namespace CamBuilder
} // namespace Velkor

namespace Velkor::CamUI {

class CamCiBaseComp;
class InheritableToolDep;
class PointSet;

// The key of no particular picture: every page starts with it, and every
// panel answers it for a widget it does not know.
constexpr const char* NcmNoPicture = "ncm_no_picture";

class NcmComp : public Velkor::UICOMP {
    CAMUI_CLASS(NcmComp)
public:
    // Shows and hides the widgets that depend on the panel's current options.
    virtual void UpdateVisibility();
    // The picture key of `child` in its current state.
    virtual const char* AskImageForActiveChild(Velkor::OM::Object* child);
    // The component inside the panel that holds the keyboard focus, or null.
    virtual Velkor::UICOMP* AskInFocus();

    Velkor::JAX_BASE_BUILDER* GetCompBuilder() const { return m_compBuilder; }
    void SetCompBuilder(Velkor::JAX_BASE_BUILDER* builder) { set_m_compBuilder(builder); }

protected:
    // What the panels do with their widgets; a widget a panel did not make is left out.
    static int CountMadeWidgets(const std::vector<Velkor::UICOMP*>& widgets);
    // One dialog item a widget, in order.
    static void FillMadeWidgetItems(MT_item_s* items, const std::vector<Velkor::UICOMP*>& widgets);
    // Only the widgets shown now pass the handle visibility on.
    static void PassHandleVisibility(const std::vector<Velkor::UICOMP*>& widgets, bool visible, bool active);
    // An inheritable distance field titled `label` on its own builder.
    static InheritableToolDep* MakeDistanceField(const char* label,
                                                 Velkor::CamBuilder::InheritableToolDepBuilder* builder);
    // When `widget` reports the event being delivered, the dialog is told it
    // has the focus, so that it shows the widget's new picture; true then.
    bool ShowNewPicture(Velkor::UICOMP* widget);
    // The key of a toggle by its state, or null when `child` is not the toggle.
    static const char* ToggleKey(const Velkor::UICOMP_toggle* toggle, const Velkor::OM::Object* child,
                                 const char* onKey, const char* offKey);
};

// The panel's builder when it is the non-cutting builder of a planar operation, else null.
Velkor::CamBuilder::NcmPlanarBuilder* NcmPlanarBuilderOf(const NcmComp* panel);

// A write of `choice` (`write` answers the host's code). Refused, the user
// is told (on the dialog of `panel`) and the choice shows `held`, the builder's, again; raised, it shows
// `held` and the error goes on to the host. Answers whether it was refused.
template <class Write>
bool ShowHeldChoice(const Velkor::UICOMP* panel, Write write, Velkor::UICOMP_enum* choice, int held)
{
    return !WrittenOrShowingHeld(panel, write, [&] {
        if (choice)
            choice->set_value(held);
    });
}

// The points a builder holds (host memory the caller frees).
using HeldPoints = std::function<void(int* count, Velkor::OM::tag_t** points)>;
// The points of `set` replace the builder's through the journalled `operation`
// of `journal`: (builder tag, count, point tags). Nothing without a builder.
// A refusal is reported and the set shows `held` again.
void WritePointSet(PointSet* set, Velkor::JAX_BASE_BUILDER* builder, const char* journal, int operation,
                   const HeldPoints& held);

// The key pool of a panel class: "CamUI::<class> - For image name compilation".
CMEM_pool_s* CreateKeyPool(const char* className, int line, const char* file);
// A key pool of the keys' size class under the full name `poolName`.
CMEM_pool_s* CreateNamedKeyPool(const char* poolName, int line, const char* file);

// A group panel of the turning moves on `builder`, titled and expanded or
// not, initialised without a data object.
void InitTurnGroupPanel(CamCiBaseComp* panel, Velkor::JAX_BASE_BUILDER* builder, const char* title, bool expanded);
// The panel shows `key` for the widget that gained the focus and tells its
// owner that it has the focus.
void ShowFocusedPicture(CamCiBaseComp* panel, const char* key);
// `format` (one or two "%s") filled with the words in a new key of the
// pool; the key of no picture when there is no pool.
const char* PooledKey(CMEM_pool_s* pool, const char* format, const char* first, const char* second);

} // namespace Velkor::CamUI
