/*
 * Answers the midpoint of a face, its normal there and its sense from values set for the face's
 * tag. The entity type is checked first, so values set for a tag that is no face are not answered.
 * A face without set values falls back on the normal of its plane, and a reset forgets what was
 * set.
 */
#include "vellum/FaceMidpoint.hxx"

#include <map>

#include "numera/Vector.hxx"
#include "standin/Standin.hxx"
#include "vellum/Entities.hxx"

namespace {

struct FaceMidpoint {
    double point[3] = {};
    double normal[3] = {0.0, 0.0, 1.0};
    bool reversed = false;
};

std::map<Velkor::OM::tag_t, FaceMidpoint>& faceMidpoints()
{
    static std::map<Velkor::OM::tag_t, FaceMidpoint> midpoints;
    return midpoints;
}

const int faceMidpointReset = [] {
    standin::on_reset([] { faceMidpoints().clear(); });
    return 0;
}();

} // namespace

int PX_ask_face_normal_at_midpoint(Velkor::OM::tag_t face, double point[3], double normal[3], bool* reversed)
{
    int type = 0;
    RM_ask_entity_type_and_subtype(face, &type, nullptr);
    if (type != RM_FACE_TYPE) {
        standin::record("PX_ask_face_normal_at_midpoint", standin::args(face), "1");
        return 1;
    }
    // Starts as the origin, normal +Z and not reversed; without set values entity_plane is asked
    // only for the normal, so the point stays at the origin.
    FaceMidpoint midpoint;
    if (auto found = faceMidpoints().find(face); found != faceMidpoints().end())
        midpoint = found->second;
    else
        vellum::entity_plane(face, nullptr, midpoint.normal);
    VEC3_copy(midpoint.point, point);
    VEC3_copy(midpoint.normal, normal);
    if (reversed)
        *reversed = midpoint.reversed;
    standin::record("PX_ask_face_normal_at_midpoint", standin::args(face, midpoint.reversed), "0");
    return 0;
}

namespace vellum {

void set_face_midpoint(Velkor::OM::tag_t face, const double point[3], const double normal[3], bool reversed)
{
    FaceMidpoint& midpoint = faceMidpoints()[face];
    VEC3_copy(point, midpoint.point);
    VEC3_copy(normal, midpoint.normal);
    midpoint.reversed = reversed;
}

} // namespace vellum
