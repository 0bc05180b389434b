// How the probing move pages start and build alike: their own probing move
// builder from "CAM.MoveCollection", the base values loaded and the Motion
// group hidden; their point, face and vector widgets set up one way; the
// face a face selection changed to; where a cylinder's axis runs.
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"

#include <functional>

namespace Velkor {
namespace CamBuilder {
class ProbeCylinderMoveBuilder;
}
class JAX_BASE_BUILDER;
class UICOMP_double;
class UICOMP_enum;
class UICOMP_selection;
} // namespace Velkor

namespace Velkor::CamUI {

// The page's own builder of class B, made the page's builder, loaded and
// titled, the Motion group hidden. Null when the data object carries no move
// command (the base reported it), when the collection refuses, or when the
// builder it makes is not a B (reported and deleted): the page then keeps
// the base page's widgets alone.
template <class B>
B* StartProbeMovePage(CustomizedMove* page, Velkor::OM::MethodicObject* data, int collectionOperation,
                      const char* title, const char* cue, MovePageMotion::Place place)
{
    B* builder = AdoptMovePageBuilder<B>(page, MovePageMotion::MakePageBuilderIfAny(data, collectionOperation), title,
                                         cue, place);
    if (builder)
        page->SetMotionTypeVisibility(false);
    return builder;
}

namespace ProbeMovePage {

// A point block on `point`, bound to `property`: it follows its geometry
// (update option 2), picks anywhere (scope 3) and takes apparent intersections.
Velkor::UICOMP_point* MakePoint(const char* label, Velkor::OM::tag_t point, Velkor::JAX_BASE_BUILDER* builder,
                                const char* property);
// A one-face selection titled `title`, holding `face` when there is one,
// bound to `property`; any face of the part may be offered (the page's
// filter narrows it). `cue` null: none.
Velkor::UICOMP_selection* MakeFaceSelection(const char* title, Velkor::OM::tag_t face,
                                            Velkor::JAX_BASE_BUILDER* builder, const char* property, const char* cue);
// A vector block on `direction` (update option 2), bound to `property`
// unless null; `label` "Vector" also gets the block's option 3.
Velkor::UICOMP_vector* MakeVector(const char* label, Velkor::OM::tag_t direction, Velkor::JAX_BASE_BUILDER* builder,
                                  const char* property);

// Whether `candidate` is a face of `form`; with `hollowOnly` only a face
// that is no solid's outside (a bore, not a boss).
bool IsFaceOfForm(Velkor::OM::tag_t candidate, int form, bool hollowOnly);
// The face most recently put into the selection; 0 when it holds none.
Velkor::OM::tag_t ChangedFace(Velkor::UICOMP_selection* selection);

// The end of the cylinder `face` along the tool axis where the move starts
// ((0, 0, 1) with none) and the cylinder's direction, turned against that
// axis; the host's answer (0 when found). A missing argument is an internal
// error ("Bad arguments").
int CylinderOrientation(const CustomizedMove* page, Velkor::OM::tag_t face, double point[3], double direction[3]);

// A face selection changed: the face most recently selected goes to the
// builder through `interface` `operation` (builder, face). Without a face
// the event is passed over. A refusal is shown to the user and the
// selection goes back to `held`, the face the builder keeps.
Velkor::OM::UpdateResult WriteChangedFace(Velkor::UICOMP_selection* selection, const char* interface, int operation,
                                          Velkor::JAX_BASE_BUILDER* builder, Velkor::OM::tag_t held);

// Geometry types of the pages that take a cylinder or a point with a vector
// and a diameter, and their depth types.
constexpr int CylinderGeometry = 0;
constexpr int PointGeometry = 1;
// The builder property "Depth" is bound to.
constexpr const char* DepthProperty = "depthType";
constexpr int MidpointDepth = 0;
constexpr int SpecifyDepth = 1;

// The widgets of such a page: the cylinder face and its drawn axis, or the
// point, its "Vector" and the diameter; "Depth" and its "Distance".
struct CylinderOrPoint {
    Velkor::UICOMP_selection* cylinder = nullptr;
    Velkor::UICOMP_vector* cylVector = nullptr;
    Velkor::UICOMP_point* point = nullptr;
    Velkor::UICOMP_vector* arcVector = nullptr;
    Velkor::UICOMP_double* diameter = nullptr;
    Velkor::UICOMP_enum* depthType = nullptr;
    Velkor::UICOMP_double* depth = nullptr;
};
// What the builder holds of them.
struct CylinderOrPointValues {
    int geometryType = CylinderGeometry;
    Velkor::OM::tag_t point = 0;
    Velkor::OM::tag_t arcVector = 0;
    Velkor::OM::tag_t cylinder = 0;
    int depthType = MidpointDepth;
};
// What a probing move on a cylinder or a point holds of them.
CylinderOrPointValues HeldCylinderOrPoint(Velkor::CamBuilder::ProbeCylinderMoveBuilder* builder);
using CylinderOrientationFn = std::function<int(Velkor::OM::tag_t face, double point[3], double direction[3])>;

// Shows the widgets of the builder's method: for a point, the point, its
// vector (at the point when there is one) and the diameter, with "Distance"
// and no "Depth"; for a cylinder, the face, its axis drawn in graphics where
// `orientation` places it, "Depth" as the builder holds it and "Distance"
// only for Specify. The axis vector widget itself stays hidden.
void ShowCylinderOrPoint(const CylinderOrPoint& widgets, const CylinderOrPointValues& values,
                         const CylinderOrientationFn& orientation);

// "Depth" at the start of the page: a point method makes it Specify through
// `interface` `depthOperation` (builder, 1); otherwise it shows the
// builder's Specify, else Midpoint. A refusal is shown and "Depth" shows
// what the builder holds. For a "Depth" not bound yet: bound, it would write
// what it is shown.
void StartDepth(Velkor::UICOMP_enum* depthType, const char* interface, int depthOperation,
                Velkor::JAX_BASE_BUILDER* builder, int geometryType, int heldDepth);
// The method changed: a point, or "Depth" showing Specify, writes Specify,
// else Midpoint; a refusal is shown and "Depth" shows `heldDepth`. "Depth"
// is bound by then: it is shown either without writing it.
void WriteDepthForMethod(Velkor::UICOMP_enum* depthType, const char* interface, int depthOperation,
                         Velkor::JAX_BASE_BUILDER* builder, int method, int heldDepth);

} // namespace ProbeMovePage

} // namespace Velkor::CamUI
