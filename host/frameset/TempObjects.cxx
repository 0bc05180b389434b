/*
 * Keeps temporary lines and arcs in a map from object id to a copied geometry record, its owner
 * and a matrix that starts as the identity. An owner has to be allocated first, because creation
 * checks the owner list; later calls find the object by its id. The matrix is stored apart from
 * the geometry and applied only when the shown position is asked for. A reset empties the maps and
 * starts both counters at 1 again.
 */
#include "frameset/TempObjects.hxx"

#include <algorithm>
#include <cstring>
#include <map>

#include "standin/Standin.hxx"

namespace {

struct TempObject {
    int owner = 0;
    int kind = 0;
    DISP_OBJ_line_s line{};
    DISP_OBJ_arc_s arc{};
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

struct TempObjectsState {
    std::map<int, TempObject> objects;
    std::vector<int> owners;
    int nextObject = 1;
    int nextOwner = 1;
};

TempObjectsState& tempObjects()
{
    static TempObjectsState state;
    return state;
}

const int tempObjectsReset = [] {
    standin::on_reset([] { tempObjects() = TempObjectsState{}; });
    return 0;
}();

// Rows first, so the translation sits in m[3], m[7] and m[11]; the fourth row is not read. With
// the identity and m[3] = 5, the point (1, 2, 3) becomes (6, 2, 3).
void transform_point(const double m[16], const double p[3], double out[3])
{
    for (int row = 0; row < 3; ++row)
        out[row] = m[4 * row] * p[0] + m[4 * row + 1] * p[1] + m[4 * row + 2] * p[2] + m[4 * row + 3];
}

} // namespace

int DISP_OBJ_allocate_owner_function()
{
    const int owner = tempObjects().nextOwner++;
    tempObjects().owners.push_back(owner);
    standin::record("DISP_OBJ_allocate_owner_function", "", std::to_string(owner));
    return owner;
}

// Only bars the owner from creating more; objects it already has stay until they are deleted by
// id.
void DISP_OBJ_free_owner(int owner)
{
    standin::record("DISP_OBJ_free_owner", standin::args(owner));
    std::erase(tempObjects().owners, owner);
}

int DISP_OBJ_create_object(int owner, Velkor::OM::tag_t part, int kind, int flags, const unsigned char* record)
{
    int id = 0;
    int words[7] = {};
    if (record)
        std::memcpy(words, record, sizeof(words));
    // The record is plain bytes, so the address is copied out rather than read through a cast,
    // which would need aligned storage.
    const void* geometry = nullptr;
    if (record)
        std::memcpy(&geometry, record + 224, sizeof(geometry));
    const bool known = std::find(tempObjects().owners.begin(), tempObjects().owners.end(), owner) !=
                       tempObjects().owners.end();
    // Each of these tests has to pass before the geometry is read, since the kind decides which
    // struct the address is taken for. Otherwise the id stays 0, and the call is logged with that
    // result.
    if (known && geometry && words[0] == DISP_OBJ_RECORD_MARK && words[3] == kind && record[49] != 0 &&
        (kind == DISP_OBJ_LINE || kind == DISP_OBJ_ARC)) {
        TempObject object;
        object.owner = owner;
        object.kind = kind;
        if (kind == DISP_OBJ_LINE)
            object.line = *static_cast<const DISP_OBJ_line_s*>(geometry);
        else
            object.arc = *static_cast<const DISP_OBJ_arc_s*>(geometry);
        id = tempObjects().nextObject++;
        tempObjects().objects[id] = object;
    }
    standin::record("DISP_OBJ_create_object", standin::args(owner, part, kind, flags), std::to_string(id));
    return id;
}

int DISP_OBJ_ask_type(int object)
{
    auto found = tempObjects().objects.find(object);
    return found == tempObjects().objects.end() ? 0 : found->second.kind;
}

// The pointer leads into the stored object, so it is good only until that object is deleted or a
// reset. Ask the type first to know which struct it is.
const void* DISP_OBJ_ask_object_attr(int object)
{
    auto found = tempObjects().objects.find(object);
    if (found == tempObjects().objects.end())
        return nullptr;
    if (found->second.kind == DISP_OBJ_LINE)
        return &found->second.line;
    return &found->second.arc;
}

void DISP_OBJ_set_transformation(int object, const double matrix[16])
{
    // All 16 numbers are read for the log before the object is looked up, so the matrix must be
    // complete even for an unknown id.
    std::string text;
    for (int i = 0; i < 16; ++i)
        text += (i ? " " : "") + standin::arg_text(matrix[i]);
    standin::record("DISP_OBJ_set_transformation", standin::args(object) + ", " + text);
    auto found = tempObjects().objects.find(object);
    if (found != tempObjects().objects.end())
        std::copy(matrix, matrix + 16, found->second.matrix);
}

void DISP_OBJ_delete_objects(const int* objects, int count, int redraw)
{
    standin::record("DISP_OBJ_delete_objects", standin::args(count, redraw));
    for (int i = 0; objects && i < count; ++i)
        tempObjects().objects.erase(objects[i]);
}

namespace frameset {

std::vector<int> temp_objects()
{
    std::vector<int> ids;
    // The map runs by ascending id and ids count upward, which gives the order of creation.
    for (const auto& [id, object] : tempObjects().objects)
        ids.push_back(id);
    return ids;
}

std::vector<double> temp_object_shown(int object)
{
    auto found = tempObjects().objects.find(object);
    if (found == tempObjects().objects.end())
        return {};
    const TempObject& shown = found->second;
    double a[3];
    double b[3];
    if (shown.kind == DISP_OBJ_LINE) {
        transform_point(shown.matrix, shown.line.start, a);
        transform_point(shown.matrix, shown.line.end, b);
        return {a[0], a[1], a[2], b[0], b[1], b[2]};
    }
    double centre[3];
    // The centre is given along the arc's own axes and is turned into absolute coordinates before
    // the matrix applies. With centre (2, 3, 0), X axis (0, 1, 0) and Y axis (-1, 0, 0) it is (-3,
    // 2, 0).
    for (int i = 0; i < 3; ++i)
        centre[i] = shown.arc.center[0] * shown.arc.xAxis[i] + shown.arc.center[1] * shown.arc.yAxis[i] +
                    shown.arc.center[2] * shown.arc.zAxis[i];
    transform_point(shown.matrix, centre, a);
    // The fourth value is the arc's sweep in radians; a line returns six values instead, so the
    // size tells them apart.
    return {a[0], a[1], a[2], shown.arc.endAngle - shown.arc.startAngle};
}

int temp_object_owner(int object)
{
    auto found = tempObjects().objects.find(object);
    return found == tempObjects().objects.end() ? 0 : found->second.owner;
}

} // namespace frameset
