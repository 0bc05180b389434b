// A component that lives in the graphics window without dialog items (a
// utility: manipulators, markers) and its graphics interaction tool, which
// hears where the user clicks and snaps.
#pragma once

#include "frameset/UICOMP.hxx"

namespace Velkor {

class UIFW_git;

// A utility shows and hides the handles it owns with itself.
class UICOMP_util : public UICOMP {
protected:
    UICOMP_util(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

public:
    void set_visibility(bool visible) override;
    // How the utility's selection steps on after a pick.
    void SetSelectionProgression(int progression);
#ifdef TESSARO_STANDIN
    int ask_selection_progression() const { return m_progression; }
#endif
    // The graphics interaction tool made for the utility (null: none).
    UIFW_git* ask_git() const { return m_git; }
    void cascade_destroy() override;

private:
    friend struct UIFW_gitFactory;
    UIFW_git* m_git = nullptr;
    int m_progression = 0;
};

struct SEL_selection_s;

// The graphics interaction tool of a component: its selection in the
// graphics window. The component owns it.
class UIFW_git : public OM::SubObject {
protected:
    UIFW_git(int memoryType, void* owner) : OM::SubObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

public:
    SEL_selection_s* ask_selection();
    UICOMP* ask_client() const { return m_client; }
    // For a selection's interaction: the entity, which the geometry stores
    // directly, becomes one of the selection's own; every object the
    // selection holds is highlighted (or not).
    void store_entity(OM::tag_t entity);
    void HighlightSelection(bool on);
#ifdef TESSARO_STANDIN
    // Stand-in: deletes the interaction object when `owner` still owns it.
    static void DeleteOwned(UIFW_git* git, const UICOMP* owner);
#endif

private:
    friend struct UIFW_gitFactory;
    UICOMP* m_client = nullptr;
};

struct UIFW_gitFactory {
    static UIFW_git* Create(UICOMP* component, void* options);
#ifdef TESSARO_STANDIN
    // Stand-in: the interaction object a component makes for itself, unlogged.
    static UIFW_git* CreateOwn(UICOMP* component);
#endif
};

} // namespace Velkor

// The snapped point of the selection's last gesture.
struct GIT_snap_data_s {
    double point[3] = {0.0, 0.0, 0.0};
};
void GIT_ask_snap_data(Velkor::SEL_selection_s* selection, GIT_snap_data_s* data);
// The snapped point as the animation shows it (the work part's coordinates).
void INFER_PT_ask_anim_xformed_pos(const GIT_snap_data_s* data, double point[3]);
// Where the cursor lies on the plane through `origin` with the normal of
// `matrix` (its third row), snapped to what lies near.
void UIPOS_in_plane_with_snap(const double origin[3], const double matrix[9], double point[3]);

namespace frameset {
// Gestures a utility hears by its gesture bits: 31 a point the user snapped
// to (bit 0x1000000), 0 the cursor dragged in the plane of a handle (bit
// 0x800000). The user snaps to `point`, or drags the cursor to it; every
// live component with the bit hears the gesture. Answers how many did.
constexpr int GestureSnappedPoint = 31;
constexpr int GestureInPlane = 0;
#ifdef TESSARO_STANDIN
int user_snaps_to(const double point[3]);
int user_drags_in_plane(const double point[3]);
#endif
} // namespace frameset
