/*
 * Edits a builder's point and one of seven direction choices, and keeps an arrow in step with
 * them. Opening fills the widgets from the builder, binds them and draws the arrow. On an event,
 * update erases the arrow, corrects the choice if need be and calls SetComponentVisibility, which
 * reads the builder again and redraws. The stored origin, vector and drawn flag describe the arrow
 * now on screen, so the erase has to come before they are overwritten.
 */
#include "pathedit/CamUI_ProbeInspectPointMove.hxx"

#include "artisan/ProbeMoveBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "machina/ToolAxisQueries.hxx"
#include "pathedit/CamUI_ProbeControlItems.hxx"
#include "pathedit/CamUI_ProbeInspectParts.hxx"
#include "pathedit/CamUI_ProbeMoveStart.hxx"
#include "vellum/FaceGeometry.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int InspectPointCollection = 17;
constexpr int InspectPointInferred = 0;
constexpr int InspectPointLastAxis = 6;
// A label's position is the builder's direction type, so the order must match InspectPointAxes.
const char* const InspectPointDirections[] = {"Inferred", "+XM", "-XM", "+YM", "-YM", "+ZM", "-ZM"};

// The machine axis of each builder direction (1 +X, 2 -X, 3 +Y, 4 -Y, 6 -Z,
// any other +Z) in the host's orientation.
struct InspectPointAxis {
    // Column of the 3x3 orientation matrix that holds the axis.
    int column;
    double sign;
};
constexpr InspectPointAxis InspectPointAxes[] = {{2, 1.0},  {0, 1.0}, {0, -1.0}, {1, 1.0},
                                                 {1, -1.0}, {2, 1.0}, {2, -1.0}};

// A builder direction 1 to 6 shows that axis, any other Inferred.
int ShownDirection(int held) { return held >= 1 && held <= InspectPointLastAxis ? held : InspectPointInferred; }

// Takes one column of the row-major matrix and applies the sign. Type 4 has column 1 and sign -1,
// so it reads m[1], m[4] and m[7]; with an identity matrix the answer is (0, -1, 0). A type
// outside 0 to 6 uses entry 0, which keeps the table index in range.
void InspectPointAxisDirection(int directionType, double direction[3])
{
    const InspectPointAxis axis = directionType >= 0 && directionType <= InspectPointLastAxis
                                      ? InspectPointAxes[directionType]
                                      : InspectPointAxes[0];
    const double* m = globat.orientation;
    // Adding 0 keeps a reversed zero from reading -0.
    for (int row = 0; row < 3; ++row)
        direction[row] = m[3 * row + axis.column] * axis.sign + 0.0;
}

} // namespace

void ProbeInspectPointMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartProbeMovePage<Velkor::CamBuilder::ProbeInspectPointMoveBuilder>(
        this, data, InspectPointCollection, "Inspect Point", "Specify point", {__FILE__, __LINE__});
    // The page then stays without widgets; update and SetComponentVisibility test for the builder
    // before they touch one.
    if (!builder)
        return;

    set_m_point(ProbeMovePage::MakePoint("##41Point", builder->GetPoint(), builder, "point"));
    Velkor::UICOMP_enum* direction = Velkor::UICOMP_enumFactory::Create("Probing Direction", 7, InspectPointDirections);
    // Shown before bound, so that opening writes nothing: a direction beyond
    // the axes shows Inferred and stays the builder's until the user picks.
    direction->set_value(ShownDirection(builder->GetDirectionType()));
    direction->set_parent_builder(builder, "directionType");
    set_m_directionType(direction);
    Velkor::UICOMP* members[] = {m_point, m_directionType};
    set_m_geometryGroup(Velkor::UICOMP_groupFactory::Create("Geometry", 2, members));

    ProbeInspect::AdoptPanels(this, builder);
    m_probeControlItems->SetComponentExpanded(false);
    // Draws the first arrow if the builder already has a point.
    SetComponentVisibility();
}

// The arrow goes with the page.
void ProbeInspectPointMove::implement_destroy()
{
    DisplayDirVec(false);
    ReleaseBuilderData(this);
}

// Null when the page has no builder or one of another type, so callers test the answer.
Velkor::CamBuilder::ProbeInspectPointMoveBuilder* ProbeInspectPointMove::PointBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::ProbeInspectPointMoveBuilder*>(PageBuilder());
}

void ProbeInspectPointMove::DisplayDirVec(bool show)
{
    // The stored answer goes back in as `drawn` next time, so a second erase in a row makes no
    // display call.
    set_m_dirVecDisplayed(ProbeInspect::DisplayArrow(show, m_dirVecDisplayed, m_origin, m_vector));
}

void ProbeInspectPointMove::OfferInferred(Velkor::CamBuilder::ProbeInspectPointMoveBuilder* builder)
{
    m_directionType->set_option_sensitivity(InspectPointInferred, builder->HasInferredDirection());
}

void ProbeInspectPointMove::SetComponentVisibility()
{
    Velkor::CamBuilder::ProbeInspectPointMoveBuilder* builder = PointBuilder();
    // Tag 0 stands for no point: there is then no place for an arrow, and the method leaves
    // everything as it is.
    const Velkor::OM::tag_t point = builder ? builder->GetPoint() : 0;
    if (!point || !m_directionType)
        return;
    double origin[3];
    double direction[3];
    ES_ask_coordinates_of_point(point, origin);
    InspectPointAxisDirection(builder->GetDirectionType(), direction);
    set_m_origin({origin[0], origin[1], origin[2]});
    set_m_vector({direction[0], direction[1], direction[2]});
    DisplayDirVec(true);
    OfferInferred(builder);
}

Velkor::OM::UpdateResult ProbeInspectPointMove::update()
{
    Velkor::OM::UpdateResult result = CustomizedMove::update();
    Velkor::CamBuilder::ProbeInspectPointMoveBuilder* builder = PointBuilder();
    if (!builder || !m_point)
        return result;
    // Erased while the stored origin and vector are still those it was drawn with. If the point is
    // gone, SetComponentVisibility returns early and the arrow stays erased.
    DisplayDirVec(false);
    if (m_point->ask_event()) {
        if (builder->GetPoint()) {
            OfferInferred(builder);
            // The choice shows the builder's direction again, let go of its
            // binding meanwhile, so that the builder keeps what it holds.
            if (!builder->HasInferredDirection()) {
                // A held direction of 9, say, is shown as 0. Set while bound, that 0 would replace
                // the 9 in the builder.
                m_directionType->set_parent_builder(nullptr, nullptr);
                m_directionType->set_value(ShownDirection(builder->GetDirectionType()));
                m_directionType->set_parent_builder(builder, "directionType");
            }
            result = Velkor::OM::UpdateHandled;
        }
    } else if (m_directionType->ask_event()) {
        // The binding carries the picked direction to the builder, so nothing is written here; the
        // redraw below reads it from there.
        result = Velkor::OM::UpdateHandled;
    }
    SetComponentVisibility();
    return result;
}

ProbeInspect::Panels ProbeInspectPointMove::Panels() const
{
    // The order must follow the fields of the Panels struct: stock, non-probing, tolerance,
    // control.
    return {m_probeStockItems, m_probeNonProbingItems, m_probeToleranceItems, m_probeControlItems};
}

int ProbeInspectPointMove::GetComponentCount(int itemCode)
{
    // The page has no settings group, so null is passed for it and that item code goes on to the
    // base class.
    if (ProbeInspect::ItemWidget(itemCode, Panels(), m_geometryGroup, nullptr))
        return 1;
    return CustomizedMove::GetComponentCount(itemCode);
}

void ProbeInspectPointMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    // Rests on the same lookup as GetComponentCount, so that the count and the widgets agree for a
    // code. `position` matters to the base class alone, since an own code has one widget.
    if (Velkor::UICOMP* widget = ProbeInspect::ItemWidget(itemCode, Panels(), m_geometryGroup, nullptr))
        AnswerComponents({widget}, components, count);
    else
        CustomizedMove::GetComponents(itemCode, position, components, count);
}

} // namespace Velkor::CamUI
