// The geometry types a geometry block shows: the item code that names each
// in a dialog item list, its name for the host's selection dialogs, its
// colour, and the label, tooltip and icon of its row.
#pragma once

namespace Velkor::CamUI {

struct GeometryType {
    int type;
    int itemCode;
    int otherItemCode; // a second code naming the type, or 0
    const char* name;
    int (*colour)();   // null: colour 0
    const char* label;
    const char* tooltip;
    const char* icon;
};

// The type an item code names, or null.
const GeometryType* GeometryTypeOfItem(int itemCode);
// The entry of a type code, or null.
const GeometryType* GeometryTypeOf(int type);
int GeometryColour(const GeometryType& type);

// Face milling shows its own label and icon for some types; null for the others.
struct FaceMillingRow {
    int type;
    const char* label;
    const char* icon;
};
const FaceMillingRow* FaceMillingRowOf(int type);

namespace GeometryTypeCode {
constexpr int PreviousIpw = 351;
constexpr int TopSurface = 856;
constexpr int BottomSurface = 857;
constexpr int Part = 3000;
constexpr int Blank = 3001;
constexpr int Check = 3002;
constexpr int PartBoundaries = 3003;
constexpr int BlankBoundaries = 3004;
constexpr int CheckBoundaries = 3005;
constexpr int TrimBoundaries = 3006;
constexpr int Floor = 3007;
constexpr int CutArea = 3008;
constexpr int Holes = 3010;
constexpr int Walls = 3017;
constexpr int AuxiliaryFloor = 3020;
constexpr int DraftingText = 3030;
constexpr int PartSpunOutline = 3450;
constexpr int BlankSpunOutline = 3451;
constexpr int Hub = 7097;
constexpr int Shroud = 7098;
constexpr int Blade = 7099;
constexpr int BladeBlend = 7100;
constexpr int Splitters = 7119;
constexpr int HoleBoss = 7239;
constexpr int CutVolume = 7362;
} // namespace GeometryTypeCode

// Parameter indices of the block and its default actions.
namespace GeometryParameter {
constexpr int Tolerances = 109;
constexpr int EditorValueB = 268;
constexpr int EditorValueA = 269;
constexpr int BlankDefinition = 380;
constexpr int PartOffset = 381;
constexpr int BlockOffsets = 382;
constexpr int AutoWallSelection = 1786;
constexpr int TopSurfaceData = 3011;
constexpr int BottomSurfaceData = 3012;
constexpr int TurningBlankType = 3400;
constexpr int TurningBlankLength = 3411;
constexpr int TurningBlankDiameter = 3412;
constexpr int TurningBlankObject = 3420;
constexpr int TurningBlankHolder = 3422;
constexpr int DerivedBlankB = 7416;
constexpr int DerivedBlankA = 7417;
} // namespace GeometryParameter

// Blank definitions (parameter 380).
namespace BlankDefinition {
constexpr int Geometry = 1;
constexpr int AutomaticBlock = 3;
constexpr int PartOffset = 4;
constexpr int InProcessWorkpiece = 5;
// 6, 7 and 8: derived blanks.
inline bool IsDerived(int definition) { return definition >= 6 && definition <= 8; }
} // namespace BlankDefinition

// A parameter status the object does not use.
constexpr int ParameterUnused = 2;

} // namespace Velkor::CamUI
