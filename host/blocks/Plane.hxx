// Planes of the work part, the plane block ("Specify Plane"), its initial
// data, and the host's stand-alone plane dialog.
#pragma once

#include <array>

#include "frameset/UICOMP.hxx"
#include "kernos/OM.hxx"

namespace Velkor {

namespace PlaneUI {

// What a plane block or dialog starts with and, after OK, holds: the plane.
class InitData : public OM::MethodicObject {
public:
    OM::tag_t GetPlane() const { return m_plane; }
    void SetPlane(OM::tag_t plane);

protected:
    InitData(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_plane = 0;
};

struct InitDataFactory {
    // A new object its caller deletes.
    static InitData* Create(int option);
};

} // namespace PlaneUI

// Releases the links to other parts that the block selected and no feature uses.
class LinkSelectionManager {
public:
    void ReleaseAllLinksNotReferencedByAFeature(int option);
};

// What plane blocks and the plane dialog share.
class UICOMP_plane_base {
public:
    OM::tag_t ask_plane_tag() const { return m_plane; }
    // The same, as the plane block's debug output asks for it.
    OM::tag_t GetPlaneTag() const;
    // The program shows `plane` (0: none); no event is delivered.
    void set_plane_tag(OM::tag_t plane);
    void SetInterpartSelection(int selection);
    int ask_interpart_selection() const { return m_interpart; }
    // The block's link-selection manager (null: it has none).
    LinkSelectionManager* ask_link_manager();

#ifdef TESSARO_STANDIN
    // Stand-in: the user picks `plane`.
    void user_picks(OM::tag_t plane) { m_plane = plane; }
#endif

protected:
    OM::tag_t m_plane = 0;
    int m_interpart = 0;
    LinkSelectionManager m_links;
};

class UICOMP_plane : public UICOMP, public UICOMP_plane_base {
public:
    void SetStepStatus(int status);
#ifdef TESSARO_STANDIN
    int ask_step_status() const { return m_stepStatus; }
    int ask_method() const { return m_method; }
#endif

protected:
    UICOMP_plane(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_planeFactory;

private:
    int m_stepStatus = 0;
    int m_method = 0;
};

struct UICOMP_planeFactory {
    // The block shows the plane of the initial data, constructed by `method`.
    static UICOMP_plane* Create(const char* label, PlaneUI::InitData* data, int method, int option);
};

// The host's plane dialog: its init takes plane initial data; OK leaves the
// plane the user picked in them. The user picks the next scripted plane.
class UICOMP_plane_dialog : public UICOMP, public UICOMP_plane_base {
public:
    void init(OM::MethodicObject* data) override;
    int on_apply() override;
    OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

protected:
    UICOMP_plane_dialog(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    PlaneUI::InitData* m_initData = nullptr;
};

} // namespace Velkor

// The plane's point and normal, and its temporary display (a size and a flag).
void CAM_GEOMETRY_TYPE_ask_point(Velkor::OM::tag_t plane, double point[3]);
void CAM_GEOMETRY_TYPE_ask_direction(Velkor::OM::tag_t plane, double direction[3]);
void CAM_GEOMETRY_TYPE_display(Velkor::OM::tag_t plane, double size, int flag);
// Wave links of planes that come from other parts.
void UI_CAM_set_wave_link_name(Velkor::UICOMP* component, const char* name);
void UI_CAM_set_wave_link_visibility(Velkor::UICOMP* component, int visible);
void UI_CAM_clean_wave_link_of_plane(Velkor::OM::tag_t plane);

namespace blocks {
#ifdef TESSARO_STANDIN
// Stand-in: a plane of the work part through `point` with `normal`, made by
// `method` (the unjournalled "IPlane" operation 2 answers it).
Velkor::OM::tag_t make_plane(const double point[3], const double normal[3], int method);
bool is_plane(Velkor::OM::tag_t tag);
// The plane the user picks in the next plane dialog (queued).
void script_plane_pick(Velkor::OM::tag_t plane);
#endif
} // namespace blocks
