// The shape of the work part's faces as the probing moves ask for it: a
// face's form (22 a cylinder, 24 a sphere, others as made), whether it
// bounds its solid from outside (a boss) or is the wall of a hole, its
// normal at a point, and the ends of a cylinder. Every query is logged.
#pragma once

#include <string>

#include "kernos/OM.hxx"

constexpr int FACE_FORM_CYLINDER = 22;
constexpr int FACE_FORM_SPHERE = 24;
// The form the stand-in gives planar faces.
constexpr int FACE_FORM_PLANE = 16;

// The entity type of an object (0 when it is none); 0 when answered.
int RM_ask_entity_type(Velkor::OM::tag_t entity, int* type);
// The form of a face; 0 when answered, 1 (form 0) for an object that is no face.
int es_solid_read_entity_form(Velkor::OM::tag_t entity, int* form);
// Whether the face bounds its solid from outside (a boss), not the wall of a
// hole; false for an object that is no face.
bool CONSTRAINT_is_face_solid(Velkor::OM::tag_t face);
// The end of a cylindrical face that lies furthest along `vector`, and the
// cylinder's axis direction; 0 when answered, 1 (outputs untouched) for a
// face that is no cylinder or a vector of no length.
int CAM_geom_ask_cylinder_end_point_along_vector(Velkor::OM::tag_t face, const double vector[3], double endPoint[3],
                                                 double direction[3]);
// The coordinates of a point entity (zeros for a tag that is none).
void ES_ask_coordinates_of_point(Velkor::OM::tag_t point, double coordinates[3]);

namespace vellum {
#ifdef TESSARO_STANDIN
// Stand-in, until the next reset: faces of the part, answering their tag
// (entity type 70). A cylinder from `origin` along `axis` (any length) for
// `length`; solid for a boss, hollow for a bore. A sphere. A plane through
// `origin`. A face of any other form.
Velkor::OM::tag_t make_cylinder_face(const std::string& name, bool solid, const double origin[3], const double axis[3],
                                     double radius, double length);
Velkor::OM::tag_t make_sphere_face(const std::string& name, const double centre[3], double radius);
Velkor::OM::tag_t make_plane_face(const std::string& name, const double origin[3], const double normal[3]);
Velkor::OM::tag_t make_form_face(const std::string& name, int form, bool solid);
// A face whose normal cannot be used (a degenerate or unfinished face).
void set_face_normal_usable(Velkor::OM::tag_t face, bool usable);
// The first face made that `point` lies on; 0 for none.
Velkor::OM::tag_t face_at(const double point[3]);
// The face's outward normal at `point` (into the hole for a bore); false
// (`normal` untouched) for no such face, or where its normal is not usable.
bool face_normal_at(Velkor::OM::tag_t face, const double point[3], double normal[3]);
#endif
} // namespace vellum
