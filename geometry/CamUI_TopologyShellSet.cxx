/*
 * Shows one shell set as a list row and draws its faces, edges and material side in the graphics
 * window. Everything is read from the set in m_rangeBuilder, which the topology dialog may replace
 * when it matches rows to sets again, so most methods first check it for null. The face counts
 * decide whether the shell is consistent, which in turn enables either Unify All or Reverse All.
 * Those buttons only store a request type that the topology dialog carries out and resets, while a
 * face or edge choice is drawn here at once.
 */
#include "geometry/CamUI_TopologyShellSet.hxx"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "artisan/StreamlineBuilder.hxx"
#include "artisan/TopologyBuilder.hxx"
#include "contora/BoundaryDrive.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "frameset/Widgets.hxx"
#include "lathedlg/AvoidanceDisplay.hxx"
#include "navis/TempPlaneDisplay.hxx"
#include "numera/Tolerance.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

constexpr const char* FaceChoices[] = {"Undefined", "Same", "Opposite"};
constexpr int FaceChoiceCount = 3;
constexpr int EdgeChoiceCount = 9;
constexpr double RadiansPerDegree = 0.01745329251994328;
constexpr int SolidFaceType = 70;
constexpr int LineType = 3;
constexpr int UndrawnType = 205;
constexpr int ReversedSense = 2;
constexpr int SurfaceNormalRequest = 7;
constexpr int EdgeGeometryContext = 4;
constexpr int LineSteps = 1;
constexpr int CurveSteps = 40;

// The host edge classes an edge choice shows.
bool ChoiceShowsEdgeClass(int choice, int edgeClass)
{
    // The index is the choice and the content its edge classes, and the two numberings differ:
    // class 3 belongs to choice 2. Choice 3 gathers classes 4 to 8, which choices 4 to 8 also show
    // singly, so class 6 appears under both 3 and 6.
    static const std::vector<int> classes[EdgeChoiceCount] = {{0}, {1}, {3}, {4, 5, 6, 7, 8}, {4},
                                                              {5}, {6}, {7}, {8}};
    if (choice < 0 || choice >= EdgeChoiceCount)
        return false;
    return std::find(classes[choice].begin(), classes[choice].end(), edgeClass) != classes[choice].end();
}

// Offers the choices that count something; the first of them from 1 on (0
// when none does) becomes the current choice.
void ShowCountedChoices(Velkor::UICOMP_enum* choices, int count, const std::function<int(int)>& counted)
{
    if (!choices)
        return;
    // With counts 4, 0, 7 the options 0 and 2 are visible and 2 becomes current. Choice 0 is
    // current only when no later one counts anything, even if it is itself hidden. The user's
    // earlier choice is overwritten each time.
    int current = 0;
    for (int choice = 0; choice < count; ++choice) {
        const bool has = counted(choice) > 0;
        choices->set_option_visibility(choice, has);
        if (current == 0 && choice > 0 && has)
            current = choice;
    }
    choices->set_value(current);
}

void ClearTopologyHighlights()
{
    DSS_ATTN_clear_all();
    base_Display_Refresh();
}

void DrawTopologyStroke(const double from[3], const double to[3])
{
    DSS_view_spec_s view;
    DSS_TEMP_get_view_spec_from_opt(-1, &view);
    // Both ends are packed into one array, x, y, z of the start and then of the end, matching the
    // point count of 2 passed below.
    const double points[6] = {from[0], from[1], from[2], to[0], to[1], to[2]};
    DSS_PRIM_set_line_font(1);
    DSS_TEMP_display_polyline(&view, EdgeGeometryContext, 2, points, 1, 0, 0);
}

double TopologyLength(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// The result must not share storage with an input, because out is written while a and b are still
// being read.
void TopologyCross(const double a[3], const double b[3], double out[3])
{
    out[0] = a[1] * b[2] - a[2] * b[1];
    out[1] = a[2] * b[0] - a[0] * b[2];
    out[2] = a[0] * b[1] - a[1] * b[0];
}

} // namespace

// The set is stored before init, because implement_init fills the choices and button states from
// it.
void TopologyShellSet::InitCreate(CB::TopologyShellSet* set)
{
    set_m_rangeBuilder(set);
    init(nullptr);
    post_init();
}

void TopologyShellSet::implement_init(Velkor::OM::MethodicObject*)
{
    create_tree(nullptr, false);
    UpdateShellSetOptions();
}

void TopologyShellSet::on_hijack()
{
    UICOMP::on_hijack();
    UpdateShellSetOptions();
}

// Highlights follow the focus: gaining it draws the shell set, and losing it clears all
// highlights, not just those of this row.
void TopologyShellSet::focus(bool on)
{
    UICOMP::focus(on);
    if (on)
        HighlightShellSet();
    else
        ClearTopologyHighlights();
}

int TopologyShellSet::GetNumberOfItems() { return m_rangeBuilder ? m_rangeBuilder->GetNumberOfItems() : 0; }

void TopologyShellSet::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (m_faces) {
        m_faces->set_label("Faces");
        m_faces->set_choices(FaceChoiceCount, FaceChoices);
        m_faces->SetUpdateAlways(true);
    }
    if (m_edges) {
        const char* choices[EdgeChoiceCount] = {"Undefined", "Nonmanifold", "Exterior", "Interior", "Inconsistent",
                                                "Complex",   "Tangent",     "Concave",  "Convex"};
        m_edges->set_label("Edges");
        m_edges->set_choices(EdgeChoiceCount, choices);
        m_edges->SetUpdateAlways(true);
    }
    if (m_unifyAll) {
        m_unifyAll->set_label("Unify All");
        m_unifyAll->set_icon("unify_all_topology");
    }
    if (m_reverseAll) {
        m_reverseAll->set_label("Reverse All");
        m_reverseAll->set_icon("reverse_direction");
    }
    // Giving the choices shows every one of them again.
    UpdateShellSetOptions();
}

// Consistent means that no face is of class 0 and that classes 1 and 2 do not both occur. Counts
// 0, 5, 0 are consistent, 0, 5, 2 and 1, 5, 0 are not, and a set without faces is. The set must
// not be null; callers check that first.
bool TopologyShellSet::IsConsistent() const
{
    const CB::TopologyShellSet* set = m_rangeBuilder;
    return set->GetFaceCount(0) == 0 && !(set->GetFaceCount(1) > 0 && set->GetFaceCount(2) > 0);
}

void TopologyShellSet::UpdateShellSetOptions()
{
    CB::TopologyShellSet* set = m_rangeBuilder;
    if (!set)
        return;
    const bool consistent = IsConsistent();
    // Exactly one of the two buttons is usable: a mixed shell has to be unified before it can be
    // reversed as a whole.
    if (m_unifyAll)
        m_unifyAll->set_sensitivity(!consistent);
    if (m_reverseAll)
        m_reverseAll->set_sensitivity(consistent);
    ShowCountedChoices(m_faces, FaceChoiceCount, [set](int choice) { return set->GetFaceCount(choice); });
    ShowCountedChoices(m_edges, EdgeChoiceCount, [set](int choice) { return set->GetEdgeCount(choice); });
}

// Finds a point in the middle of the object's parameter range and a direction there, then hands
// both to b601. A face uses its surface normal, a curve the cross product of the reference
// direction and its tangent. UndrawnType gets no mark.
void TopologyShellSet::MarkDirection(Velkor::OM::tag_t object, int type, const double range[4], int sense)
{
    double point[3] = {0.0, 0.0, 0.0};
    double direction[3] = {0.0, 0.0, 0.0};
    if (type == SolidFaceType) {
        // The range holds u from, u to, v from, v to; 0, 2, -1, 3 gives the middle (1, 1).
        const double uv[2] = {(range[0] + range[1]) / 2.0, (range[2] + range[3]) / 2.0};
        CAMGEOM_eval_surf(object, uv, SurfaceNormalRequest, point, direction);
    } else if (type != UndrawnType) {
        double tangent[3];
        CAMGEOM_eval_curve(object, (range[0] + range[1]) / 2.0, point, tangent);
        const Velkor::Vector3 reference = m_rangeBuilder->GetReferenceDirection();
        const double axis[3] = {reference.x, reference.y, reference.z};
        // The order of the factors sets the side: axis (0, 0, 1) and tangent (1, 0, 0) give (0, 1,
        // 0). Swapping them would point to the other side.
        TopologyCross(axis, tangent, direction);
    } else {
        return;
    }
    // A member of reversed sense has its direction turned round, for faces and curves alike.
    if (sense == ReversedSense)
        for (double& component : direction)
            component = -component;
    b601(point, direction);
}

// Highlights every member of the shell set after clearing what was drawn before. An empty or
// missing set returns before the clearing, so older highlights then stay.
void TopologyShellSet::HighlightShellSet()
{
    CB::TopologyShellSet* set = m_rangeBuilder;
    if (!set || set->GetNumberOfItems() == 0)
        return;
    ClearTopologyHighlights();
    std::vector<CTP_member_s> members;
    CTP_member_s member;
    for (int cursor = 0; CTP_ask_next_member(set, &cursor, &member);)
        members.push_back(member);
    for (const CTP_member_s& each : members)
        DSS_HILT_highlight_object(each.object);
    // In a consistent shell one mark speaks for all members, so only the first gets it. A mixed
    // shell has no common side and gets none.
    if (IsConsistent() && !members.empty()) {
        const CTP_member_s& first = members.front();
        // A face without a surface has no normal to show.
        if (first.type != SolidFaceType || first.hasSurface)
            MarkDirection(first.object, first.type, first.range, first.sense);
    }
    cg009();
}

void TopologyShellSet::ShowFaces()
{
    CB::TopologyShellSet* set = m_rangeBuilder;
    if (!set || set->GetNumberOfItems() == 0 || !m_faces)
        return;
    // Without the refresh option the earlier highlights stay, so several choices shown one after
    // another add up.
    if (set->GetRefresh())
        ClearTopologyHighlights();
    const int choice = m_faces->ask_value();
    const bool reversed = set->GetReversed();
    CTP_member_s member;
    for (int cursor = 0; CTP_ask_next_member(set, &cursor, &member);) {
        const int faceClass = CTP_classify_face(set, member.object);
        bool kept = false;
        // Choices 1 and 2 are relative to the shell's direction. When the set is reversed they
        // swap classes, so "Same" keeps class 2 instead of 1. Choice 0 is not affected.
        if (choice == 0)
            kept = faceClass == 0;
        else if (choice == 1)
            kept = faceClass == (reversed ? 2 : 1);
        else if (choice == 2)
            kept = faceClass == (reversed ? 1 : 2);
        if (!kept)
            continue;
        DSS_HILT_highlight_object(member.object);
        // Faces of class 0 are highlighted but get no direction mark, as do solid faces without a
        // surface.
        if (set->GetShowMaterialSide() && faceClass != 0 &&
            (member.type != SolidFaceType || member.hasSurface))
            MarkDirection(member.object, member.type, member.range, member.sense);
    }
    cg009();
}

void TopologyShellSet::ShowEdges()
{
    CB::TopologyShellSet* set = m_rangeBuilder;
    if (!set || set->GetNumberOfItems() == 0 || !m_edges)
        return;
    if (set->GetRefresh())
        ClearTopologyHighlights();
    const int choice = m_edges->ask_value();
    // The tolerance is kept in degrees but the classification is given radians: 5 degrees become
    // about 0.0873.
    const double angle = set->GetAngleTolerance() * RadiansPerDegree;
    const double tolerance = EQ_ask_number_tolerance();
    const int most = set->GetNumberOfItems();
    std::vector<Velkor::OM::tag_t> edges(static_cast<std::size_t>(most));
    CTP_member_s member;
    for (int cursor = 0; CTP_ask_next_member(set, &cursor, &member);) {
        const int count = CAMGEOM_ask_edges(member.object, set->GetEdgeContext(), most, edges.data());
        for (int at = 0; at < count; ++at) {
            const Velkor::OM::tag_t edge = edges[static_cast<std::size_t>(at)];
            double range[2];
            // One edge can consist of several segments of different classes, numbered from 1, so
            // each is classified and shown by itself.
            for (int number = 1; CTP_ask_edge_segment(edge, number, range); ++number) {
                if (!ChoiceShowsEdgeClass(choice, CTP_classify_edge(edge, range, angle)))
                    continue;
                double own[2];
                const Velkor::OM::tag_t object = CTP_ask_pxeid(edge, own);
                // The host object is highlighted only if the segment covers its whole range within
                // tolerance. With an own range of 0 to 1, a segment from 0 to 0.4 is drawn as
                // strokes instead, since highlighting would show the full edge.
                if (object != 0 && std::fabs(range[0] - own[0]) <= tolerance && std::fabs(range[1] - own[1]) <= tolerance)
                    DSS_HILT_highlight_object(object);
                else
                    DrawEdgeSegment(edge, range);
                if (set->GetShowMaterialSide())
                    DrawEdgeArrow(edge, range);
            }
        }
    }
    cg009();
}

// Approximates the curve by strokes between evenly spaced parameters. A line needs one stroke;
// anything else, an edge without a host object included, gets 40, so a span from 0 to 2 advances
// by 0.05. A null range means the edge's own range.
void TopologyShellSet::DrawEdgeSegment(Velkor::OM::tag_t edge, const double* range)
{
    double own[2];
    const Velkor::OM::tag_t object = CTP_ask_pxeid(edge, own);
    const double* span = range ? range : own;
    double derivative[3];
    double previous[3];
    CAMGEOM_eval_curve(edge, span[0], previous, derivative);
    const int steps = object != 0 && OBJ_ask_entity_type(object) == LineType ? LineSteps : CurveSteps;
    for (int step = 1; step <= steps; ++step) {
        double next[3];
        CAMGEOM_eval_curve(edge, span[0] + (span[1] - span[0]) * step / steps, next, derivative);
        DrawTopologyStroke(previous, next);
        std::copy(next, next + 3, previous);
    }
}

// Draws an open arrowhead with its tip at the middle of the span, pointing along the edge. Nothing
// is drawn without a parent, for an edge sense other than 1 or 2, or for a vanishing tangent.
void TopologyShellSet::DrawEdgeArrow(Velkor::OM::tag_t edge, const double* range)
{
    int edgeSense = 0;
    int faceSense = 0;
    bool faceInverted = false;
    if (CTP_ask_parent(edge, &edgeSense, &faceSense, &faceInverted) == 0 || (edgeSense != 1 && edgeSense != 2))
        return;
    double own[2];
    CTP_ask_pxeid(edge, own);
    const double* span = range ? range : own;
    double point[3];
    double tangent[3];
    CAMGEOM_eval_curve(edge, (span[0] + span[1]) / 2.0, point, tangent);
    double v[3];
    // The head is 5 percent of the span long, measured with the tangent: tangent (10, 0, 0) over 0
    // to 1 gives v = (0.5, 0, 0).
    const double scale = 0.05 * std::fabs(span[1] - span[0]);
    for (int i = 0; i < 3; ++i)
        v[i] = tangent[i] * scale;
    const double lengthTolerance = EQ_ask_length_tolerance();
    if (TopologyLength(v) <= lengthTolerance)
        return;
    // The direction flips when the senses differ on a face that is not inverted, or agree on an
    // inverted one. Senses 1 and 1 without inversion keep it; 1 and 2 turn it round.
    if ((edgeSense == faceSense) == faceInverted)
        for (double& component : v)
            component = -component;
    double w[3];
    const double z[3] = {0.0, 0.0, 1.0};
    const double y[3] = {0.0, 1.0, 0.0};
    TopologyCross(v, z, w);
    // An edge along z gives no cross product with z, so y is used instead. This also keeps the
    // division below from meeting a zero length.
    if (TopologyLength(w) <= lengthTolerance)
        TopologyCross(v, y, w);
    // The half width is 0.3 of the length: v = (0.5, 0, 0) gives w = (0, -0.15, 0), so the strokes
    // end 0.5 behind the tip and 0.15 to either side.
    const double wScale = 0.3 * TopologyLength(v) / TopologyLength(w);
    for (double& component : w)
        component *= wScale;
    double left[3];
    double right[3];
    for (int i = 0; i < 3; ++i) {
        left[i] = point[i] - v[i] - w[i];
        right[i] = point[i] - v[i] + w[i];
    }
    DrawTopologyStroke(point, left);
    DrawTopologyStroke(point, right);
}

// The buttons return UpdateHandled after storing their request; the drawing choices change nothing
// in the set and return UpdateNotHandled.
Velkor::OM::UpdateResult TopologyShellSet::update()
{
    const auto hasEvent = [](Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; };
    if (hasEvent(m_unifyAll)) {
        set_m_updateType(UnifyRequest);
        return Velkor::OM::UpdateHandled;
    }
    if (hasEvent(m_reverseAll)) {
        set_m_updateType(ReverseRequest);
        return Velkor::OM::UpdateHandled;
    }
    if (hasEvent(m_faces))
        ShowFaces();
    else if (hasEvent(m_edges))
        ShowEdges();
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
