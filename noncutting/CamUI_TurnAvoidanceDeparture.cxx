/*
 * Binds the departure path's option, points group and points list to the shared
 * TurnAvoidancePathPanel code. implement_init creates the widgets from the builder and stores
 * them; the later calls hand them back together with this panel, and with DeparturePathKind where
 * the option has to be interpreted. Two of its options reuse the approach path, and
 * DisplayAvoidancePaths recognises them by their position in the list.
 */
#include "noncutting/CamUI_TurnAvoidanceDeparture.hxx"

#include "artisan/TurnAvoidanceBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "noncutting/CamUI_TurnAvoidancePath.hxx"

namespace Velkor::CamUI {

namespace {

// The positions are the option values: 2 and 4 are the "Same as Approach" choices that
// DisplayAvoidancePaths tests for, so reordering this list means changing its constants too.
const char* const DeparturePathChoices[] = {"##232None", "Points", "Same as Approach",
                                            "Points only before tool change",
                                            "Same as Approach only before tool change"};
const char* const DeparturePathPictures[] = {
    "turn_avoidance_departure_none", "turn_avoidance_departure_points", "turn_avoidance_departure_same_as_approach",
    "turn_avoidance_departure_points_before_tool_change",
    "turn_avoidance_departure_same_as_approach_before_tool_change"};
// The count 5 covers both arrays, which must stay in step. The pair 1 and 3 picks out "Points" and
// "Points only before tool change", the choices with points of their own; 2 and 4 follow the
// approach.
const TurnAvoidancePathKind DeparturePathKind = {
    "departure_path_mode", "departure_path_points_list_builder", "Departure Point", 5, DeparturePathChoices,
    DeparturePathPictures, {1, 3}};

} // namespace

void TurnAvoidanceDeparture::implement_init(Velkor::OM::MethodicObject*)
{
    auto* builder = ObjectAs<Velkor::CamBuilder::TurnAvoidanceDepartureBuilder>(
        m_compBuilder, Velkor::CamBuilder::TurnAvoidanceDepartureBuilderClassId);
    // Returns early once the mode widget is stored, so the widgets are created a single time.
    if (!builder || m_departurePathMode)
        return;
    Velkor::UICOMP_enum* mode = nullptr;
    Velkor::UICOMP_group* group = nullptr;
    TurnAvoidancePathPointsList* list = nullptr;
    TurnAvoidancePathPanel::Create(this, DeparturePathKind, builder->GetDeparturePathPointsBuilder(), &mode, &group,
                                   &list);
    // SetCompSensitivity below works from these members, so all three are stored before it is
    // called.
    set_m_departurePathMode(mode);
    set_m_departurePathPointsList(list);
    set_m_departurePathGroup(group);
    SetCompSensitivity();
}

void TurnAvoidanceDeparture::SetCompSensitivity()
{
    TurnAvoidancePathPanel::SetCompSensitivity(
        DeparturePathKind, {this, m_departurePathMode, m_departurePathGroup, m_departurePathPointsList});
}

void TurnAvoidanceDeparture::UpdateDisplay()
{
    TurnAvoidancePathPanel::UpdateDisplay({this, m_departurePathMode, m_departurePathGroup, m_departurePathPointsList});
}

Velkor::OM::UpdateResult TurnAvoidanceDeparture::update()
{
    return TurnAvoidancePathPanel::Update(DeparturePathKind,
                                          {this, m_departurePathMode, m_departurePathGroup, m_departurePathPointsList});
}

void TurnAvoidanceDeparture::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    TurnAvoidancePathPanel::FocusNotify(DeparturePathKind,
                                        {this, m_departurePathMode, m_departurePathGroup, m_departurePathPointsList},
                                        child, gained);
}

// Must equal the number of entries that ask_dialog_items fills in, since the caller sizes the
// array by it.
int TurnAvoidanceDeparture::ask_num_dialog_items() { return 2; }

void TurnAvoidanceDeparture::ask_dialog_items(MT_item_s* items)
{
    TurnAvoidancePathPanel::DialogItems({this, m_departurePathMode, m_departurePathGroup, m_departurePathPointsList},
                                        items);
}

} // namespace Velkor::CamUI
