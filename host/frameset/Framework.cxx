/*
 * Stores a dialog's options and takes the requests made of a running dialog. Rebuild and
 * reconstruct requests only raise flags, to be read and cleared through accessors, whereas
 * PerformApply calls the dialog at once.
 */
#include "frameset/Framework.hxx"

#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

void UIFW_options::SetDockPolicy(bool mayDock)
{
    standin::record("UIFW_options::SetDockPolicy", standin::args(mayDock));
    m_mayDock = mayDock;
}

void UIFW_options::SetHideApply(bool hide)
{
    standin::record("UIFW_options::SetHideApply", standin::args(hide));
    m_hideApply = hide;
}

void UIFW_options::SetPreviewMode(bool preview)
{
    standin::record("UIFW_options::SetPreviewMode", standin::args(preview));
    m_previewMode = preview;
}

void UIFW_options::SetFavoriteMenuDisabled(bool disabled)
{
    standin::record("UIFW_options::SetFavoriteMenuDisabled", standin::args(disabled));
    m_favoriteMenuDisabled = disabled;
}

void UIFW_framework::RebuildDialog(UICOMP* dialog)
{
    standin::record("UIFW_framework::RebuildDialog", standin::args(dialog));
    // The pointer is logged but not remembered, so the flag does not say which dialog was meant,
    // and two requests before it is cleared count as one.
    m_rebuild = true;
}

void UIFW_framework::ReconstructDialog(UICOMP* dialog)
{
    standin::record("UIFW_framework::ReconstructDialog", standin::args(dialog));
    m_reconstruct = true;
}

UICOMP* UIFW_framework::AskFocusedComponent(UICOMP* within) const
{
    UICOMP* focused = frameset::keyboard_focus();
    UICOMP* found = nullptr;
    // Climbs from the focused component through its parents until it meets `within`. The answer is
    // the focused component, not the ancestor that matched: with the focus on a field in a group,
    // asking about the group gives the field. With no focus or a null `within` the loop never runs
    // and the answer is null.
    for (UICOMP* component = focused; component && within && !found; component = component->ask_parent())
        if (component == within)
            found = focused;
    standin::record("UIFW_framework::AskFocusedComponent", standin::args(within), standin::args(found));
    return found;
}

void UIFW_framework::PerformApply(UICOMP* dialog)
{
    standin::record("UIFW_framework::PerformApply", standin::args(dialog));
    if (dialog)
        dialog->on_apply();
}

void UIFW_framework::SetCurrentComponent(UICOMP* component)
{
    standin::record("UIFW_framework::SetCurrentComponent", standin::args(component));
    m_current = component;
}

} // namespace Velkor
