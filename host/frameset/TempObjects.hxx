// Temporary display objects: geometry a dialog shows in the graphics window
// while it runs (a preview), under an owner, each with a transformation.
#pragma once

#include <vector>

#include "kernos/OM.hxx"

// The geometry records of the two kinds: 4 a line, 5 an arc (its centre in
// its own axes, angles in radians from its X axis).
constexpr int DISP_OBJ_LINE = 4;
constexpr int DISP_OBJ_ARC = 5;
struct DISP_OBJ_line_s {
    double start[3];
    double end[3];
};
struct DISP_OBJ_arc_s {
    double startAngle;
    double endAngle;
    double center[3];
    double radius;
    double xAxis[3];
    double yAxis[3];
    double zAxis[3];
};

// The attribute record of a new object: its first word 267326, the part in
// the third word, the kind in the fourth, 7 in the seventh, a set byte at
// byte 49 and the geometry record's address at byte 224.
constexpr int DISP_OBJ_RECORD_SIZE = 232;
constexpr int DISP_OBJ_RECORD_MARK = 267326;

int DISP_OBJ_allocate_owner_function();
void DISP_OBJ_free_owner(int owner);
// A new object from the record (the geometry is copied); 0 when the record is not one.
[[nodiscard]] int DISP_OBJ_create_object(int owner, Velkor::OM::tag_t part, int kind, int flags, const unsigned char* record);
int DISP_OBJ_ask_type(int object);
// The object's geometry record (null for an object that is gone).
const void* DISP_OBJ_ask_object_attr(int object);
// A 4x4 matrix, rows first, applied to the object as shown.
void DISP_OBJ_set_transformation(int object, const double matrix[16]);
void DISP_OBJ_delete_objects(const int* objects, int count, int redraw);

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the objects shown now, in order of creation.
std::vector<int> temp_objects();
// Where the object's geometry shows now: a line's two ends, an arc's centre (absolute), transformed.
std::vector<double> temp_object_shown(int object);
int temp_object_owner(int object);
#endif
} // namespace frameset
