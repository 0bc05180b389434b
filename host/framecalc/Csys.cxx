/*
 * Keeps a table of coordinate systems by tag and answers the host calls that make, read and
 * display them, recording each of those calls. Systems enter the table through
 * ES_create_csys_in_wkpt or framecalc::make_csys, both by way of add_csys, and the readers find
 * them again with csys_of. The work coordinate system is not in the table: numera holds it, and
 * WCS_set_origin_and_orientation, WCS_ask_matrix and MCS_map_wcs_to_mcs go there. The MCS and RCS
 * display calls change nothing here beyond the record.
 */
#include "framecalc/Csys.hxx"

#include <array>
#include <map>

#include "numera/WorkCsys.hxx"
#include "standin/Standin.hxx"

namespace {

struct CsysEntity {
    std::array<double, 3> origin{};
    std::array<double, 9> axes{1, 0, 0, 0, 1, 0, 0, 0, 1};
};

// `saved` lists only what ES_create_csys_in_wkpt made, in order of creation, while `systems` holds
// those of make_csys too. Tags count up from `nextTag` and are not handed out twice until a reset
// starts the count over, so a tag kept across a reset may come to name another system.
struct CsysState {
    std::map<Velkor::OM::tag_t, CsysEntity> systems;
    std::vector<Velkor::OM::tag_t> saved;
    Velkor::OM::tag_t nextTag = 0x7E300001u;
};

CsysState& csysState()
{
    static CsysState state;
    return state;
}

// The value is of no use in itself: initializing it runs the lambda once at program start, which
// registers the reset.
const bool CsysResetHook = [] {
    standin::on_reset([] { csysState() = CsysState{}; });
    return true;
}();

// The pointer leads into the map, whose nodes stay in place as systems are added, so it holds
// until the next reset. An unknown tag gives null, which the callers turn into zeros, the identity
// or no action.
const CsysEntity* csys_of(Velkor::OM::tag_t csys)
{
    auto found = csysState().systems.find(csys);
    return found == csysState().systems.end() ? nullptr : &found->second;
}

Velkor::OM::tag_t add_csys(const CsysEntity& entity)
{
    const Velkor::OM::tag_t tag = csysState().nextTag++;
    csysState().systems[tag] = entity;
    return tag;
}

} // namespace

void MCS_update(Velkor::OM::tag_t mcs) { standin::record("MCS_update", standin::args(mcs)); }
void MCS_default_display() { standin::record("MCS_default_display"); }
void RCS_remove_display() { standin::record("RCS_remove_display"); }
void RCS_update(Velkor::OM::tag_t rcs) { standin::record("RCS_update", standin::args(rcs)); }
void RCS_default_display() { standin::record("RCS_default_display"); }

void ES_ask_csys_origin(Velkor::OM::tag_t csys, double origin[3])
{
    const CsysEntity* entity = csys_of(csys);
    for (int i = 0; i < 3; ++i)
        origin[i] = entity ? entity->origin[i] : 0.0;
    standin::record("ES_ask_csys_origin", standin::args(csys),
                    standin::args(origin[0], origin[1], origin[2]));
}

namespace {
// The axes of a coordinate system (the identity for one the host does not know).
void axes_of(Velkor::OM::tag_t csys, double axes[9])
{
    const CsysEntity* entity = csys_of(csys);
    const CsysEntity plain;
    for (int i = 0; i < 9; ++i)
        axes[i] = entity ? entity->axes[i] : plain.axes[i];
}
} // namespace

void ES_ask_csys_axes(Velkor::OM::tag_t csys, double axes[9])
{
    axes_of(csys, axes);
    standin::record("ES_ask_csys_axes", standin::args(csys));
}

// The tag comes back unchanged and unchecked, so a matrix tag can be looked up in the same table
// as its coordinate system.
Velkor::OM::tag_t ES_ask_matrix_tag_of_entity(Velkor::OM::tag_t csys)
{
    standin::record("ES_ask_matrix_tag_of_entity", standin::args(csys), standin::args(csys));
    return csys;
}

int ES_create_csys_in_wkpt(Velkor::OM::tag_t matrix, int status, const double origin[3], bool flag,
                           Velkor::OM::tag_t* csys)
{
    CsysEntity entity;
    // `matrix` is looked up as a coordinate system's tag; when it is unknown the new system keeps
    // the identity axes it was initialized with, and the call still succeeds.
    if (const CsysEntity* oriented = csys_of(matrix))
        entity.axes = oriented->axes;
    for (int i = 0; i < 3; ++i)
        entity.origin[i] = origin[i];
    const Velkor::OM::tag_t made = add_csys(entity);
    csysState().saved.push_back(made);
    standin::record("ES_create_csys_in_wkpt", standin::args(matrix, status, origin[0], origin[1], origin[2], flag),
                    standin::args(made));
    // A caller may pass null for `csys`; the system is made and saved all the same.
    if (csys)
        *csys = made;
    return 0;
}

void WCS_set_origin_and_orientation(const double origin[3], const double axes[9])
{
    standin::record("WCS_set_origin_and_orientation",
                    standin::args(origin[0], origin[1], origin[2], axes[0], axes[1], axes[2], axes[3], axes[4],
                                  axes[5], axes[6], axes[7], axes[8]));
    numera::set_wcs(origin, axes);
}

void base_WCS_Origin() { standin::record("base_WCS_Origin"); }

void ES_ask_mtx3_of_matrix(Velkor::OM::tag_t matrix, double mtx[9])
{
    // A matrix's tag is that of its coordinate system here (ES_ask_matrix_tag_of_entity).
    axes_of(matrix, mtx);
    standin::record("ES_ask_mtx3_of_matrix", standin::args(matrix));
}

void WCS_ask_matrix(double matrix[9])
{
    // numera answers origin and axes together, so the origin is fetched only to be dropped.
    double origin[3];
    double axes[9];
    numera::ask_wcs(origin, axes);
    for (int i = 0; i < 9; ++i)
        matrix[i] = axes[i];
    standin::record("WCS_ask_matrix", {},
                    standin::args(matrix[0], matrix[1], matrix[2], matrix[3], matrix[4], matrix[5], matrix[6],
                                  matrix[7], matrix[8]));
}

void MCS_map_wcs_to_mcs(Velkor::OM::tag_t mcs)
{
    // Recorded before the lookup, so a tag the table lacks still leaves its trace although the
    // work coordinate system stays put.
    standin::record("MCS_map_wcs_to_mcs", standin::args(mcs));
    if (const CsysEntity* entity = csys_of(mcs))
        numera::set_wcs(entity->origin.data(), entity->axes.data());
}

namespace framecalc {

// Neither recorded nor added to `saved`, so that saved_csys shows only what went through
// ES_create_csys_in_wkpt.
Velkor::OM::tag_t make_csys(const double origin[3], const double axes[9])
{
    CsysEntity entity;
    for (int i = 0; i < 3; ++i)
        entity.origin[i] = origin[i];
    for (int i = 0; i < 9; ++i)
        entity.axes[i] = axes[i];
    return add_csys(entity);
}

bool is_csys(Velkor::OM::tag_t csys) { return csys_of(csys) != nullptr; }

std::vector<Velkor::OM::tag_t> saved_csys() { return csysState().saved; }

} // namespace framecalc
