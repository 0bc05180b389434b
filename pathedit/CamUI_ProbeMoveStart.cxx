/*
 * Makes the point, face and vector widgets of the probe move pages and runs the part where a page
 * probes either a cylinder or a point. Held values go from the builder through HeldCylinderOrPoint
 * into ShowCylinderOrPoint, which decides what is visible. Changes go back through journalled
 * calls, and on a refusal the widget returns to the held value the caller passed in. No state is
 * kept here between calls.
 */
#include "pathedit/CamUI_ProbeMoveStart.hxx"

#include <string_view>

#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/EntityQueries.hxx"
#include "blocks/Selection.hxx"
#include "blocks/SelectionTail.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "numera/Vector.hxx"
#include "vellum/Entities.hxx"
#include "vellum/FaceGeometry.hxx"

namespace Velkor::CamUI::ProbeMovePage {

namespace {

// Points and vectors follow the geometry they depend on.
constexpr int ProbeMoveSmartUpdate = 2;
// Points and faces may be picked anywhere.
constexpr int ProbeMoveAnyScope = 3;
constexpr int ProbeMoveFaceMask = 4;
constexpr int ProbeMoveVectorOption = 3;

} // namespace

Velkor::UICOMP_point* MakePoint(const char* label, Velkor::OM::tag_t point, Velkor::JAX_BASE_BUILDER* builder,
                                const char* property)
{
    Velkor::UICOMP_point* widget = Velkor::UICOMP_pointFactory::Create(label, point, ProbeMoveSmartUpdate, false);
    widget->set_scope(ProbeMoveAnyScope);
    widget->SetAllowApparentIntersection(true);
    widget->set_parent_builder(builder, property);
    return widget;
}

Velkor::UICOMP_selection* MakeFaceSelection(const char* title, Velkor::OM::tag_t face,
                                            Velkor::JAX_BASE_BUILDER* builder, const char* property, const char* cue)
{
    // A null cue becomes an empty text.
    Velkor::UICOMP_selection* selection = Velkor::UICOMP_selectionFactory::Create(false, "select_face", cue ? cue : "");
    selection->set_title(title);
    SEL_enable_all_faces(selection->ask_filter(), false);
    selection->set_mask(ProbeMoveFaceMask);
    selection->set_scope(ProbeMoveAnyScope);
    selection->set_label_string("Select Face");
    if (face)
        selection->insert(face);
    // Bound after the held face is inserted, so that showing it does not write it back to the
    // builder.
    selection->set_parent_builder(builder, property);
    return selection;
}

// `label` must not be null, since it is compared as text.
Velkor::UICOMP_vector* MakeVector(const char* label, Velkor::OM::tag_t direction, Velkor::JAX_BASE_BUILDER* builder,
                                  const char* property)
{
    Velkor::UICOMP_vector* vector = Velkor::UICOMP_vectorFactory::Create(label, direction, ProbeMoveSmartUpdate);
    // The label text itself picks the option, so a page that renames its "Vector" field loses it.
    if (std::string_view(label) == "Vector")
        vector->set_option(ProbeMoveVectorOption);
    // A null property leaves the widget unbound, for a page that writes the vector itself.
    if (property)
        vector->set_parent_builder(builder, property);
    return vector;
}

// The tests run from entity type to form to solidity, and a query that fails counts as no match.
// The form is thus asked of faces alone.
bool IsFaceOfForm(Velkor::OM::tag_t candidate, int form, bool hollowOnly)
{
    int type = 0;
    if (RM_ask_entity_type(candidate, &type) != 0 || type != RM_FACE_TYPE)
        return false;
    int found = 0;
    if (es_solid_read_entity_form(candidate, &found) != 0 || found != form)
        return false;
    // Solidity is asked about just when `hollowOnly` is set.
    return !hollowOnly || !CONSTRAINT_is_face_solid(candidate);
}

// Takes the last entry of the selection's list; WriteChangedFace treats 0 as no face.
Velkor::OM::tag_t ChangedFace(Velkor::UICOMP_selection* selection) { return SEL_find_tail_of_list(selection); }

// Finds an end point and axis direction of the cylinder relative to the page's initial tool axis,
// and returns the geometry call's code, 0 for success. On success the direction does not point
// along that tool axis: with a tool axis of (0, 0, 1), a found (0, 0, 1) is turned to (0, 0, -1),
// while one at right angles stays.
int CylinderOrientation(const CustomizedMove* page, Velkor::OM::tag_t face, double point[3], double direction[3])
{
    if (!page || !face || !point || !direction)
        ERROR_internal(__FILE__, __LINE__, "Bad arguments");
    Velkor::Vector3 axis{0.0, 0.0, 1.0};
    // Set again on failure, in case the call has changed `axis`; +Z is then the reference.
    if (!page->GetInitialToolAxis(&axis))
        axis = {0.0, 0.0, 1.0};
    const double reference[3] = {axis.x, axis.y, axis.z};
    const int answer = CAM_geom_ask_cylinder_end_point_along_vector(face, reference, point, direction);
    // The probe comes down the tool axis: the cylinder's direction points back up it.
    if (answer == 0 && direction[0] * reference[0] + direction[1] * reference[1] + direction[2] * reference[2] > 0.0)
        for (int i = 0; i < 3; ++i)
            direction[i] = 0.0 - direction[i]; // no negative zeros
    return answer;
}

// Writes the picked face through the journal. The event counts as handled even after a refusal,
// because the user has been told and the list put back.
Velkor::OM::UpdateResult WriteChangedFace(Velkor::UICOMP_selection* selection, const char* interface, int operation,
                                          Velkor::JAX_BASE_BUILDER* builder, Velkor::OM::tag_t held)
{
    const Velkor::OM::tag_t face = ChangedFace(selection);
    if (!face)
        return Velkor::OM::UpdateNotHandled;
    if (RefusedAndReported(selection, Journalled(interface)->Call(operation, {OM_ask_object_tag(builder), face}))) {
        // Empties the list first, so that the refused face does not stay beside the held one. With
        // `held` 0 the list ends up empty.
        selection->remove_all();
        if (held)
            selection->insert(held);
    }
    return Velkor::OM::UpdateHandled;
}

CylinderOrPointValues HeldCylinderOrPoint(Velkor::CamBuilder::ProbeCylinderMoveBuilder* builder)
{
    // The order must follow the fields of CylinderOrPointValues.
    return {builder->GetGeometryType(), builder->GetPoint(), builder->GetArcVector(), builder->GetCylinder(),
            builder->GetDepthType()};
}

// Shows one of two widget sets: point, diameter and arc vector for a point, or cylinder and depth
// type for a cylinder. It takes its values from `values`, not from the builder, so the caller must
// read them afresh after a write.
void ShowCylinderOrPoint(const CylinderOrPoint& widgets, const CylinderOrPointValues& values,
                         const CylinderOrientationFn& orientation)
{
    widgets.cylVector->set_visibility(false);
    const bool point = values.geometryType == PointGeometry;
    widgets.cylinder->set_visibility(!point);
    widgets.point->set_visibility(point);
    widgets.diameter->set_visibility(point);
    widgets.arcVector->set_visibility(point);
    widgets.depthType->set_visibility(!point);
    if (point) {
        if (values.arcVector) {
            double origin[3];
            double direction[3];
            DIRR_ask_direction(values.arcVector, direction);
            // Without a point the arc vector keeps its former origin and just gets the direction.
            if (values.point) {
                ES_ask_coordinates_of_point(values.point, origin);
                widgets.arcVector->set_origin(origin);
            }
            widgets.arcVector->set_direction(direction);
        }
        // The depth type list is hidden for a point, and its depth is a specified one, so the
        // value field must be visible.
        widgets.depth->set_visibility(true);
        return;
    }
    double end[3];
    double direction[3];
    // `end` and `direction` have no values until the orientation call answers 0, so they are used
    // inside this branch alone.
    if (values.cylinder && orientation(values.cylinder, end, direction) == 0) {
        // The hidden axis widget draws the cylinder's axis in graphics.
        widgets.cylVector->set_origin(end);
        widgets.cylVector->set_direction(direction);
        widgets.cylVector->set_handle_visibility(true, false);
    }
    // "Depth" is bound: shown again as it shows already, it would write the builder.
    const int depth = values.depthType == SpecifyDepth ? SpecifyDepth : MidpointDepth;
    if (widgets.depthType->ask_value() != depth)
        widgets.depthType->set_value(depth);
    widgets.depth->set_visibility(depth == SpecifyDepth);
}

namespace {

// Any held type other than SpecifyDepth shows as the midpoint.
int ShownDepth(int heldDepth) { return heldDepth == SpecifyDepth ? SpecifyDepth : MidpointDepth; }

// Writes the depth type; answers what "Depth" then shows: the depth written,
// or on a refusal, shown to the user, `heldDepth`.
int ProbeMoveWriteDepth(const Velkor::UICOMP_enum* depthType, const char* interface, int depthOperation,
                        Velkor::JAX_BASE_BUILDER* builder, int depth, int heldDepth)
{
    const bool written =
        AcceptedOrReported(depthType, Journalled(interface)->Call(depthOperation, {OM_ask_object_tag(builder), depth}));
    return written ? depth : ShownDepth(heldDepth);
}

} // namespace

// Gives "Depth" its first value. A point needs a specified depth, so that is written to the
// builder at once; for a cylinder the held type is shown and nothing is written. It uses plain
// set_value, so it belongs before the binding: on a bound widget that could write the builder too.
void StartDepth(Velkor::UICOMP_enum* depthType, const char* interface, int depthOperation,
                Velkor::JAX_BASE_BUILDER* builder, int geometryType, int heldDepth)
{
    depthType->set_value(geometryType == PointGeometry ? ProbeMoveWriteDepth(depthType, interface, depthOperation,
                                                                             builder, SpecifyDepth, heldDepth)
                                                       : ShownDepth(heldDepth));
}

void WriteDepthForMethod(Velkor::UICOMP_enum* depthType, const char* interface, int depthOperation,
                         Velkor::JAX_BASE_BUILDER* builder, int method, int heldDepth)
{
    // A point forces a specified depth whatever the list shows; for a cylinder the list decides.
    const bool specify = method == PointGeometry || depthType->ask_value() == SpecifyDepth;
    // The journal alone writes the depth: bound, "Depth" is shown it unwritten.
    ShowUnwritten(depthType,
                  ProbeMoveWriteDepth(depthType, interface, depthOperation, builder,
                                      specify ? SpecifyDepth : MidpointDepth, heldDepth),
                  builder, DepthProperty);
}

} // namespace Velkor::CamUI::ProbeMovePage
