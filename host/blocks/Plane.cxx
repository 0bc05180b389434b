/*
 * Keeps planes in one process-wide table keyed by tag and passes those tags between initial data,
 * plane blocks and the plane dialog. make_plane fills the table, while the point and direction
 * queries, is_plane and the "IPlane" handler read it. A dialog takes its tag from the initial data
 * in init, lets a queued pick replace it, and writes the result back in on_apply. Blocks and
 * dialogs store tags without checking them, so the readers handle tags that name no plane.
 */
#include "blocks/Plane.hxx"

#include <deque>
#include <map>

#include "kernos/Registry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace {

struct PlaneEntity {
    std::array<double, 3> point{};
    // Stored as make_plane receives it, without normalising, so the direction query returns the
    // same length.
    std::array<double, 3> normal{};
    int method = 1;
};

struct PlaneState {
    std::map<Velkor::OM::tag_t, PlaneEntity> planes;
    // Counts up from here: the first plane gets 0x7E200001, the second 0x7E200002. A reset starts
    // again, so a tag kept across it can name a different plane.
    Velkor::OM::tag_t nextTag = 0x7E200001u;
    std::deque<Velkor::OM::tag_t> picks;
};

// The state is a local static, built on first use, so initialisers in other source files can reach
// it whatever order they run in.
PlaneState& planeState()
{
    static PlaneState state;
    return state;
}

// The constant exists to run the lambda during static initialisation. A reset drops planes and
// pending picks together.
const int planeResetHook = [] {
    standin::on_reset([] { planeState() = PlaneState{}; });
    return 0;
}();

// Registers the classes under the names that host_create and is_a use below; the strings must stay
// equal, or creation and the type check in init no longer find them.
const int planeClasses = [] {
    using namespace Velkor;
    OM::registry::add_host_class_of<PlaneUI::InitData>("Velkor::PlaneUI::InitData", "Velkor::OM::MethodicObject");
    OM::registry::add_host_class_of<UICOMP_plane>("Velkor::UICOMP_plane", "Velkor::UICOMP");
    OM::registry::add_host_class_of<UICOMP_plane_dialog>("Velkor::UICOMP_plane_dialog", "Velkor::UICOMP");
    // "IPlane" operation 2: the method a plane was made by (plane tag, out method).
    scribe::set_default_handler("IPlane", 2, [](std::vector<JAM::Argument>& arguments) {
        const OM::tag_t* plane = scribe::argument<OM::tag_t>(arguments, 0);
        int* const* method = scribe::argument<int*>(arguments, 1);
        // A missing plane argument becomes end(), so it shares the failure path of an unknown tag:
        // return 1 and leave the output untouched.
        auto found = plane ? planeState().planes.find(*plane) : planeState().planes.end();
        if (found == planeState().planes.end() || !method || !*method)
            return 1;
        **method = found->second.method;
        return 0;
    });
    return 0;
}();

// The pointer stays valid while further planes are added, since map entries don't move, but not
// across a reset.
const PlaneEntity* planeOf(Velkor::OM::tag_t plane)
{
    auto found = planeState().planes.find(plane);
    return found == planeState().planes.end() ? nullptr : &found->second;
}

} // namespace

namespace Velkor {

void PlaneUI::InitData::SetPlane(OM::tag_t plane)
{
    standin::record("PlaneUI::InitData::SetPlane", standin::args(this, plane));
    m_plane = plane;
}

// The option goes into the record and has no effect on the object.
PlaneUI::InitData* PlaneUI::InitDataFactory::Create(int option)
{
    auto* data = host_create<InitData>("Velkor::PlaneUI::InitData");
    standin::record("PlaneUI::InitDataFactory::Create", standin::args(option), standin::describe(data));
    return data;
}

void LinkSelectionManager::ReleaseAllLinksNotReferencedByAFeature(int option)
{
    standin::record("LinkSelectionManager::ReleaseAllLinksNotReferencedByAFeature", standin::args(option));
}

// Leaves a record of the read, which ask_plane_tag doesn't.
OM::tag_t UICOMP_plane_base::GetPlaneTag() const
{
    standin::record("UICOMP_plane::GetPlaneTag", "", std::to_string(m_plane));
    return m_plane;
}

void UICOMP_plane_base::set_plane_tag(OM::tag_t plane)
{
    standin::record("UICOMP_plane_base::set_plane_tag", standin::args(plane));
    m_plane = plane;
}

void UICOMP_plane_base::SetInterpartSelection(int selection)
{
    standin::record("UICOMP_plane_base::SetInterpartSelection", standin::args(selection));
    m_interpart = selection;
}

// Points into the block itself, so it is valid as long as the block lives and must not be deleted
// by the caller.
LinkSelectionManager* UICOMP_plane_base::ask_link_manager() { return &m_links; }

void UICOMP_plane::SetStepStatus(int status)
{
    standin::record("UICOMP_plane::SetStepStatus", standin::args(this, status));
    m_stepStatus = status;
}

UICOMP_plane* UICOMP_planeFactory::Create(const char* label, PlaneUI::InitData* data, int method, int option)
{
    auto* plane = host_create<UICOMP_plane>("Velkor::UICOMP_plane");
    plane->assign_label(label);
    plane->m_method = method;
    // The tag is copied once here; a later SetPlane on the data doesn't reach the block.
    plane->m_plane = data ? data->GetPlane() : 0;
    standin::record("UICOMP_planeFactory::Create", standin::args(label, data, method, option), standin::describe(plane));
    return plane;
}

void UICOMP_plane_dialog::init(OM::MethodicObject* data)
{
    UICOMP::init(data);
    // The class check guards the cast. An object of another class leaves m_initData null, and
    // on_apply then has nowhere to write.
    m_initData = OM::registry::is_a(data, "Velkor::PlaneUI::InitData") ? static_cast<PlaneUI::InitData*>(data) : nullptr;
    m_plane = m_initData ? m_initData->GetPlane() : 0;
    // One pick is used up per init and wins over the initial data: with tag 5 in the data and 7
    // queued, the dialog holds 7, and the next dialog uses its own data if the queue is empty.
    if (!planeState().picks.empty()) {
        m_plane = planeState().picks.front();
        planeState().picks.pop_front();
    }
    standin::record("UICOMP_plane_dialog::init", standin::args(this, data), std::to_string(m_plane));
}

// Writes through the pointer kept by init, so the initial data must still exist when the dialog is
// applied.
int UICOMP_plane_dialog::on_apply()
{
    standin::record("UICOMP_plane_dialog::on_apply", standin::args(this));
    if (m_initData)
        m_initData->SetPlane(m_plane);
    return 0;
}

OM::UpdateResult UICOMP_plane_dialog::update()
{
    standin::record("UICOMP_plane_dialog::update", standin::args(this));
    return OM::UpdateHandled;
}

void UICOMP_plane_dialog::dialog_post_constructor(DLG_cb_data_s* shown) { UICOMP::dialog_post_constructor(shown); }

} // namespace Velkor

// An unknown tag gives 0, 0, 0, the same answer as a plane through the origin; is_plane tells them
// apart.
void CAM_GEOMETRY_TYPE_ask_point(Velkor::OM::tag_t plane, double point[3])
{
    const PlaneEntity* entity = planeOf(plane);
    for (int i = 0; i < 3; ++i)
        point[i] = entity ? entity->point[static_cast<std::size_t>(i)] : 0.0;
}

// An unknown tag gives the zero vector, which has no direction, so check before dividing by its
// length.
void CAM_GEOMETRY_TYPE_ask_direction(Velkor::OM::tag_t plane, double direction[3])
{
    const PlaneEntity* entity = planeOf(plane);
    for (int i = 0; i < 3; ++i)
        direction[i] = entity ? entity->normal[static_cast<std::size_t>(i)] : 0.0;
}

void CAM_GEOMETRY_TYPE_display(Velkor::OM::tag_t plane, double size, int flag)
{
    standin::record("CAM_GEOMETRY_TYPE_display", standin::args(plane, size, flag));
}

void UI_CAM_set_wave_link_name(Velkor::UICOMP* component, const char* name)
{
    standin::record("UI_CAM_set_wave_link_name", standin::args(component, name));
}

void UI_CAM_set_wave_link_visibility(Velkor::UICOMP* component, int visible)
{
    standin::record("UI_CAM_set_wave_link_visibility", standin::args(component, visible));
}

// Like the display and the other wave link calls, this leaves a record and changes no plane.
void UI_CAM_clean_wave_link_of_plane(Velkor::OM::tag_t plane)
{
    standin::record("UI_CAM_clean_wave_link_of_plane", standin::args(plane));
}

namespace blocks {

// Copies both arrays, so the caller's may go out of scope afterwards.
Velkor::OM::tag_t make_plane(const double point[3], const double normal[3], int method)
{
    const Velkor::OM::tag_t tag = planeState().nextTag++;
    PlaneEntity& entity = planeState().planes[tag];
    for (std::size_t i = 0; i < 3; ++i) {
        entity.point[i] = point[i];
        entity.normal[i] = normal[i];
    }
    entity.method = method;
    return tag;
}

bool is_plane(Velkor::OM::tag_t tag) { return planeOf(tag) != nullptr; }

// Picks are used first in, first out, one per dialog init; the tag is not checked against the
// table.
void script_plane_pick(Velkor::OM::tag_t plane) { planeState().picks.push_back(plane); }

} // namespace blocks
