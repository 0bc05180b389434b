/*
 * Builds the page of a move along a vector and keeps its fields in step with the chosen motion
 * end. implement_init gets the builder, creates the widgets from its values and gathers them in
 * groups; GetComponents then hands these groups out by item code, and update reacts to widget
 * events. A set m_definitionGroup is the sign that the page was built: the methods test it before
 * they touch the widgets, and otherwise leave the work to CustomizedMove.
 */
#include "pathedit/CamUI_VectorDistanceMove.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move along a vector.
constexpr int create_vector_distance_move_builder = 4;
constexpr int VectorDistanceSmartUpdate = 2;
// The position in this list is the value exchanged with the builder's move end, so the point must
// stay at index 1, the value of VectorDistanceToPoint.
const char* const VectorDistanceMoveEnds[] = {"Distance", "##56Point"};
constexpr int VectorDistanceToPoint = 1;

} // namespace

void VectorDistanceMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartMovePage<Velkor::CamBuilder::VectorDistanceMoveBuilder>(
        this, data, create_vector_distance_move_builder, "Along Vector Move", "Specify vector and distance");
    // Leaving here keeps m_definitionGroup unset, which the other methods take as a page without
    // widgets of its own.
    if (!builder)
        return;

    Velkor::UICOMP_vector* vector =
        Velkor::UICOMP_vectorFactory::Create("Vector", builder->GetVector(), VectorDistanceSmartUpdate);
    set_m_vector(vector);
    vector->set_parent_builder(builder, "vector");
    Velkor::UICOMP_enum* moveEnd = Velkor::UICOMP_enumFactory::Create("Motion End", 2, VectorDistanceMoveEnds);
    moveEnd->set_value(builder->GetMoveEnd());
    set_m_moveEndType(moveEnd);
    moveEnd->set_parent_builder(builder, "moveEnd");
    Velkor::UICOMP_point* point =
        Velkor::UICOMP_pointFactory::Create("##56Point", builder->GetEndPoint(), VectorDistanceSmartUpdate, false);
    set_m_point(point);
    point->set_parent_builder(builder, "EndPoint");
    Velkor::UICOMP_double* distance = Velkor::UICOMP_doubleFactory::Create("Distance", builder->GetDistance(), 0);
    set_m_distance(distance);
    distance->set_parent_builder(builder, "distance");
    Velkor::UICOMP* members[] = {vector, moveEnd, point, distance};
    set_m_definitionGroup(MovePageSettings::MakeGroup("Move Definition", 4, members));

    // Where the extended settings are not offered, neither m_roundPoint nor m_settingsGroup is set
    // by this method.
    if (OffersExtendedSettings(data)) {
        const MovePageSettings::Settings settings = MovePageSettings::Make(builder->GetRoundPointBuilder());
        set_m_roundPoint(settings.rounding);
        set_m_settingsGroup(settings.group);
    }
    // Needs m_vector, so it can only follow the creation of the widgets.
    PlaceVectorDisplay();
    MovePageSettings::ShowProtectedMoveOf(this, data);
}

void VectorDistanceMove::implement_destroy() { ReleaseBuilderData(this); }

void VectorDistanceMove::ShowMoveEnd(int moveEnd)
{
    // Every value other than 1 is treated as a distance. The widgets are used unchecked, so
    // callers test m_definitionGroup first.
    const bool toPoint = moveEnd == VectorDistanceToPoint;
    m_distance->set_visibility(!toPoint);
    m_point->set_visibility(toPoint);
    m_vector->set_option(toPoint ? 1 : 0);
}

void VectorDistanceMove::PlaceVectorDisplay()
{
    Velkor::Point3 start;
    // Without a known start position the vector's display stays where it is.
    if (!GetInitialPosition(&start))
        return;
    const double at[3] = {start.x, start.y, start.z};
    m_vector->set_origin(at);
}

int VectorDistanceMove::GetComponentCount(int itemCode)
{
    // Without its own builder the page has its Motion group alone.
    Velkor::UICOMP* group = nullptr;
    // A recognised item code may still have no group, which counts as 0 components; only an
    // unrecognised code goes on to the base class.
    if (m_definitionGroup && MovePageSettings::GroupOfItem(itemCode, m_definitionGroup, m_settingsGroup, &group))
        return group ? 1 : 0;
    return CustomizedMove::GetComponentCount(itemCode);
}

void VectorDistanceMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::VectorDistanceMoveBuilder*>(PageBuilder());
    if (m_definitionGroup && builder && itemCode == DefinitionGroupItem) {
        // implement_init does not set the visibility of point and distance, so it is done here,
        // from the builder's value, before the group is handed out.
        ShowMoveEnd(builder->GetMoveEnd());
        AnswerComponents({m_definitionGroup}, components, count);
    } else if (m_definitionGroup && itemCode == SettingsGroupItem) {
        AnswerComponents({m_settingsGroup}, components, count);
    } else {
        CustomizedMove::GetComponents(itemCode, position, components, count);
    }
}

Velkor::OM::UpdateResult VectorDistanceMove::update()
{
    // The base class runs first, and its result stands unless one of this page's own widgets has
    // an event.
    Velkor::OM::UpdateResult result = CustomizedMove::update();
    if (!m_definitionGroup)
        return result;
    if (m_moveEndType->ask_event()) {
        const int moveEnd = m_moveEndType->ask_value();
        ShowMoveEnd(moveEnd);
        // Choosing the point moves the focus to the point; choosing the distance moves it to the
        // vector, not to the distance field.
        UIFW_ask_uifw()->SetFocus(moveEnd == VectorDistanceToPoint ? static_cast<Velkor::UICOMP*>(m_point)
                                                                   : static_cast<Velkor::UICOMP*>(m_vector));
        PlaceVectorDisplay();
        return Velkor::OM::UpdateHandled;
    }
    if (m_vector->ask_event()) {
        PlaceVectorDisplay();
        return Velkor::OM::UpdateHandled;
    }
    // These two need no change to the page and are only reported as handled.
    if (m_point->ask_event() || m_distance->ask_event())
        return Velkor::OM::UpdateHandled;
    return result;
}

} // namespace Velkor::CamUI
