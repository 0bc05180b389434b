/*
 * Holds two constant tables, one describing each geometry type and one with the face milling
 * variants of some rows, and the linear searches over them. A dialog item code or a type code
 * leads to a table entry, whose colour is then obtained through GeometryColour. The returned
 * pointers refer to static data, so they stay valid for the whole run and must not be freed.
 */
#include "geometry/CamUI_GeometryTypes.hxx"

#include "machina/Geometry.hxx"

namespace Velkor::CamUI {

namespace {

// Type codes and item codes are unique across the entries, so their order does not affect a
// search. The type codes repeat the constants in GeometryTypeCode, and a new type needs both. The
// colour is kept as a function, not a value, so it is asked for when needed. The two spun outlines
// have empty texts and icons, so a found entry does not guarantee a label to show.
const GeometryType GeometryTypes[] = {
    {351, 4105, 0, "IPW Geometry", &CP_ask_blank_geom_color, "Specify Previous IPW",
     "Select or Edit the Previous IPW Geometry", "ipw_3d_in_arrow"},
    {856, 4102, 0, "Part Surface", &CP_ask_part_geom_color, "Specify Top Surface",
     "Select or Edit the Part Surface Geometry", "geom_type_part_surface"},
    {857, 4103, 0, "Bottom Surface", &CP_ask_check_geom_color, "Specify Bottom Surface",
     "Select or Edit the Bottom Surface Geometry", "geom_type_bottom_surface"},
    {3000, 4090, 0, "Part Geometry", &CP_ask_part_geom_color, "Specify Part", "Select or Edit the Part Geometry",
     "mill_geom"},
    {3001, 4091, 0, "Blank Geometry", &CP_ask_blank_geom_color, "Specify Blank", "Select or Edit the Blank Geometry",
     "geom_type_blank"},
    {3002, 4092, 0, "Check Geometry", &CP_ask_check_geom_color, "Specify Check", "Select or Edit the Check Geometry",
     "geom_type_check"},
    {3003, 4096, 0, "Part Boundaries", &CP_ask_part_geom_color, "Specify Part Boundaries",
     "Select or Edit the Part Boundaries", "boundary_part"},
    {3004, 4097, 0, "Blank Boundaries", &CP_ask_blank_geom_color, "Specify Blank Boundaries",
     "Select or Edit the Blank Boundaries", "boundary_blank"},
    {3005, 4098, 0, "Check Boundaries", &CP_ask_check_geom_color, "Specify Check Boundaries",
     "Select or Edit the Check Boundaries", "boundary_check"},
    {3006, 4099, 0, "Trim Boundaries", &CP_ask_trim_geom_color, "Specify Trim Boundaries",
     "Select or Edit the Trim Boundaries", "boundary_trim"},
    {3007, 4100, 0, "##01Floor", nullptr, "Specify Floor", "Select or Edit the Floor Plane Geometry", "plane_floor"},
    {3008, 4093, 0, "Cut Area Geometry", &CP_ask_cutArea_geom_color, "Specify Cut Area",
     "Select or Edit the Cut Area Geometry", "geom_type_cut_area"},
    {3010, 4101, 0, "Holes", &CP_ask_part_geom_color, "Specify Holes", "Select or Edit the Holes Geometry",
     "geom_type_holes"},
    {3017, 4104, 0, "Wall Geometry", &CP_ask_wall_geom_color, "Specify Walls", "Select or Edit the Walls Geometry",
     "geom_type_walls"},
    {3020, 4107, 0, "Aux Floor Geometry", &CP_ask_aux_floor_geom_color, "Specify Auxiliary Floor",
     "Select or Edit the Auxiliary Floor Geometry", "geom_type_aux_floor"},
    {3030, 4106, 0, "Text Geometry", &CP_ask_part_geom_color, "Specify Drafting Text",
     "Select or Edit the Drafting Text Geometry", "text_single_letter"},
    {3450, 4281, 0, "Part Spun Outline", &CP_ask_part_geom_color, "", "", ""},
    {3451, 4282, 0, "Blank Spun Outline", &CP_ask_blank_geom_color, "", "", ""},
    {7097, 4239, 0, "Hub", &CP_ask_check_geom_color, "Specify Hub", "Select or Edit the Hub Geometry", "geom_type_hub"},
    {7098, 4240, 0, "Shroud", &CP_ask_check_geom_color, "Specify Shroud", "Select or Edit the Shroud Geometry",
     "geom_type_shroud"},
    {7099, 4241, 0, "Blade", &CP_ask_check_geom_color, "Specify Blade", "Select or Edit the Blade Geometry",
     "geom_type_blade"},
    {7100, 4242, 0, "##05Blend", &CP_ask_check_geom_color, "Specify Blade Blend",
     "Select or Edit the Blade Blend Geometry", "geom_type_blade_blend"},
    {7119, 4243, 0, "Splitters", &CP_ask_check_geom_color, "Specify Splitters",
     "Select or Edit the Splitters Geometry", "geom_type_splitter"},
    {7239, 7, 9, "Hole Boss", &CP_ask_part_geom_color, "Specify Hole or Boss",
     "Select or Edit the Hole or Boss Geometry", "select_hole_boss"},
    {7362, 3031, 0, "Cut Volume", &CP_ask_uncut_geom_color, "Specify Cut Volume",
     "Select or Edit the Cut Volume Geometry", "cut_volume"},
};

// Every type here also has an entry in the general table. Type 3004, for example, reads "Specify
// Face Boundaries" here and "Specify Blank Boundaries" there, with the same icon, while 3008
// changes the icon as well.
const FaceMillingRow FaceMillingRows[] = {
    {3000, "Specify Part", "mill_geom"},
    {3001, "Specify Blank", "geom_type_blank"},
    {3002, "Specify Check Body", "geom_type_check"},
    {3004, "Specify Face Boundaries", "boundary_blank"},
    {3005, "Specify Check Boundaries", "boundary_check"},
    {3006, "Specify Trim Boundaries", "boundary_trim"},
    {3008, "Specify Cut Area", "mill_geom_face"},
    {3017, "Specify Wall Geometry", "geom_type_walls"},
    {7362, "Specify Cut Volume", "cut_volume"},
};

} // namespace

const GeometryType* GeometryTypeOfItem(int itemCode)
{
    // The test for a nonzero second code matters: without it an item code of 0 would match the
    // first entry that has no second code. Codes 7 and 9 both lead to the entry of type 7239.
    for (const GeometryType& entry : GeometryTypes)
        if (entry.itemCode == itemCode || (entry.otherItemCode != 0 && entry.otherItemCode == itemCode))
            return &entry;
    return nullptr;
}

const GeometryType* GeometryTypeOf(int type)
{
    // Compares type codes only, so an item code passed by mistake, such as 4090, finds nothing
    // although it belongs to type 3000.
    for (const GeometryType& entry : GeometryTypes)
        if (entry.type == type)
            return &entry;
    return nullptr;
}

// The floor entry, type 3007, has no colour function and so gives 0. For the others the function
// is called each time and nothing is cached.
int GeometryColour(const GeometryType& type) { return type.colour ? type.colour() : 0; }

const FaceMillingRow* FaceMillingRowOf(int type)
{
    // A type without a variant, such as 3003, gives null, so callers have to check the result and
    // can then use the general entry.
    for (const FaceMillingRow& row : FaceMillingRows)
        if (row.type == type)
            return &row;
    return nullptr;
}

} // namespace Velkor::CamUI
