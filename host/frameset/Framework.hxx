// Dialog options and the framework that runs an open dialog.
#pragma once

namespace Velkor {

class UICOMP;

class UIFW_options {
public:
    void SetDockPolicy(bool mayDock);
    void SetPreviewMode(bool preview);
    void SetFavoriteMenuDisabled(bool disabled);
    void SetHideApply(bool hide);

#ifdef TESSARO_STANDIN
    bool may_dock() const { return m_mayDock; }
#endif
    bool preview_mode() const { return m_previewMode; }
#ifdef TESSARO_STANDIN
    bool favorite_menu_disabled() const { return m_favoriteMenuDisabled; }
    bool hides_apply() const { return m_hideApply; }
#endif

private:
    bool m_mayDock = true;
    bool m_previewMode = false;
    bool m_favoriteMenuDisabled = false;
    bool m_hideApply = false;
};

class UIFW_framework {
public:
    // Closes `dialog` and builds a new instance on the same data object once
    // the current callback has returned.
    void RebuildDialog(UICOMP* dialog);
    // Asks `dialog` for its items and shows them again once the current
    // callback has returned; the dialog itself stays as it is.
    void ReconstructDialog(UICOMP* dialog);
    // The component that holds the keyboard focus if it is `within` or
    // inside it, else null.
    UICOMP* AskFocusedComponent(UICOMP* within) const;
    void SetCurrentComponent(UICOMP* component);
    // Applies `dialog` as the dialog's Apply button would.
    void PerformApply(UICOMP* dialog);
    UICOMP* GetCurrentComponent() const { return m_current; }

#ifdef TESSARO_STANDIN
    bool rebuild_requested() const { return m_rebuild; }
    void clear_rebuild() { m_rebuild = false; }
    bool reconstruct_requested() const { return m_reconstruct; }
    void clear_reconstruct() { m_reconstruct = false; }
#endif

private:
    UICOMP* m_current = nullptr;
    bool m_rebuild = false;
    bool m_reconstruct = false;
};

} // namespace Velkor
