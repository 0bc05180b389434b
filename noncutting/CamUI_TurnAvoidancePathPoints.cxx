/*
 * Edits one path point of an approach or departure: its motion, position, feed rate, status and
 * the events at its start and end. Values travel as a TurnAvoidancePathPoint record:
 * UpdateFromBuilder fetches the selected one, SetValues spreads it over the widgets and GetValues
 * collects it again. update notes which widget fired, journals a change of the list-by mode and
 * adjusts the picture, but does not itself write the point to the builder. The widgets are created
 * together, so a set m_csMode stands for all of them.
 */
#include "noncutting/CamUI_TurnAvoidancePathPoints.hxx"

#include <cstdio>

#include "artisan/PostEvents.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "drive/CamUI_StatusMessage.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/Param.hxx"
#include "machina/Turning.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "scribe/Journal.hxx"
#include "tools/CamUI_ListBuilderEdits.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

namespace TAB = Velkor::CamBuilder;

constexpr int PathPointKeySize = 133;
constexpr int PathPointPoolSizeClass = 32;
constexpr int PathPointListByOperation = 2;
constexpr const char* PathPointNoPicture = "ncm_no_picture";

bool PathPointEvent(Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; }

// A row that is missing or has no builder is skipped; GetValues reports zeros for the same row.
// The row's sensitivity is refreshed last, so it is judged by the new status and events.
void SetPathPointEvents(PostEventsCi* row, int status, Velkor::OM::tag_t events)
{
    TAB::PostEventsCiBuilder* builder = row ? row->GetCompBuilder() : nullptr;
    if (!builder)
        return;
    builder->SetUdeEventsStatus(status);
    builder->SetUdeEvents(events);
    row->SetCompSensitivity();
}

// N comes from the table itself, so the bound follows when entries are added. An index of -1 or N
// yields null, which UpdateImage turns into the no-picture image.
template <int N>
const char* PathPointKeyOf(const char* const (&keys)[N], int index)
{
    return index >= 0 && index < N ? keys[index] : nullptr;
}

} // namespace

void TurnAvoidancePathPoints::InitCreate(TAB::TurnAvoidancePathPointsBuilder* builder)
{
    // The builder must be set before init, because implement_init returns without creating a
    // widget when there is none. The pool is made first too, since UpdateImage takes its key
    // buffer from it.
    SetCompBuilder(builder);
    set_m_memoryPool(CMEM_private_create_pool(PathPointPoolSizeClass, "CamUI::TurnAvoidancePathPoints", __LINE__,
                                              __FILE__));
    init(nullptr);
    post_init();
}

TAB::TurnAvoidancePathPointsBuilder* TurnAvoidancePathPoints::GetPathPointsBuilder() const
{
    return ObjectAs<TAB::TurnAvoidancePathPointsBuilder>(m_compBuilder,
                                                         Velkor::CamBuilder::TurnAvoidancePathPointsBuilderClassId);
}

bool TurnAvoidancePathPoints::IsDeparture() const
{
    // Without a usable builder the answer is false, so the pictures fall back to those of an
    // approach.
    TAB::TurnAvoidancePathPointsBuilder* builder = GetPathPointsBuilder();
    return builder && builder->GetIsDeparture() == 1;
}

void TurnAvoidancePathPoints::implement_init(Velkor::OM::MethodicObject*)
{
    TAB::TurnAvoidancePathPointsBuilder* builder = GetPathPointsBuilder();
    // The second test keeps a repeated init from creating the widgets twice; m_csMode is the first
    // one made.
    if (!builder || m_csMode)
        return;
    Velkor::PARAM* param = builder->GetParamObject();
    const bool departure = IsDeparture();

    const char* const listBy[] = {"WCS", "MCS"};
    set_m_csMode(Velkor::UICOMP_enumFactory::Create("List by", 2, listBy));
    m_csMode->set_value(builder->GetListByMode());

    const char* const motions[] = {"Automatic", "Direct", "Radial->Axial", "Axial->Radial"};
    const char* const motionIcons[] = {"avoidance_auto", "avoidance_direct", "avoidance_radial_axial",
                                       "avoidance_axial_radial"};
    set_m_motionType(Velkor::UICOMP_enumFactory::Create(
        departure ? "Motion to Departure Point" : "Motion to Approach Point", 4, motions));
    m_motionType->set_bitmaps(4, motionIcons);
    m_motionType->SetHQBitmap(false);
    // Only finish and rough turning leave a departure's motion to the system.
    const bool automatic =
        departure && (IsA(param, Velkor::TFOPRClassId) || IsA(param, Velkor::TROPRClassId));
    // The entry is hidden, not removed, so Direct keeps value 1 in both cases. An approach
    // therefore starts at 1, and a departure of one of the two operation classes above starts at
    // 0.
    m_motionType->set_option_visibility(0, automatic);
    m_motionType->set_value(automatic ? 0 : 1);

    set_m_specifyPoint(PointVisualFactory::Create(param, 4, 0, nullptr, "Select path point", nullptr));
    m_specifyPoint->SetAllowApparentIntersection(true);
    m_specifyPoint->set_title("Approach Path Point");

    // The two tables differ in wording but must keep the same length and order: the count of 5 is
    // passed for either, and the chosen index is what the point record stores.
    const char* const approachFeeds[] = {"##04Rapid", "Approach", "Engage", "##63Cut", "##27Custom"};
    const char* const departureFeeds[] = {"##05Rapid", "Departure", "Return", "##64Cut", "##28Custom"};
    set_m_feedrateMode(Velkor::UICOMP_enumFactory::Create("Feed Rate", 5, departure ? departureFeeds : approachFeeds));
    set_m_customFeedrateValue(Velkor::UICOMP_doubleFactory::Create("##29Custom", 0.0, 0));
    // Index 1 is per minute and index 2 per revolution in both tables. The work part's units
    // therefore change only the labels, and the meaning of a stored unit index stays the same.
    const char* const metricUnits[] = {"##235None", "mmpm", "mmpr"};
    const char* const inchUnits[] = {"##236None", "ipm", "ipr"};
    const bool inches = PART_ask_units(CONTEXT_ask_work_part()) == 1;
    set_m_customFeedrateUnit(Velkor::UICOMP_enumFactory::Create("", 3, inches ? inchUnits : metricUnits));
    m_customFeedrateUnit->set_style_option(4);

    const char* const statuses[] = {"Inactive", "Active"};
    set_m_pointStatus(Velkor::UICOMP_enumFactory::Create("Move To Point", 2, statuses));
    m_pointStatus->set_value(1);

    // Each row gets a builder of its own, separate from the path points builder. Events reach the
    // point record only through GetValues and return through SetValues.
    set_m_startPathEvents(PostEventsCiFactory::Create(TAB::PostEventsCiBuilderFactory::Create(param, 0), 0));
    set_m_endPathEvents(PostEventsCiFactory::Create(TAB::PostEventsCiBuilderFactory::Create(param, 0), 1));

    SetSideBySideAttachments(m_customFeedrateValue, m_customFeedrateUnit, m_feedrateMode);
    // Comes after the feed rate widgets exist, as it hides or shows the custom value and unit by
    // the mode's initial value.
    ShowCustomFeedrate();
}

// The events rows delete their own builders.
void TurnAvoidancePathPoints::implement_destroy()
{
    // The pool is the only thing released here. Clearing the member makes a second call harmless
    // and lets UpdateImage see that there is no pool left.
    if (m_memoryPool)
        CMEM_private_delete_pool(m_memoryPool);
    set_m_memoryPool(nullptr);
}

void TurnAvoidancePathPoints::ShowCustomFeedrate()
{
    // A missing feed rate widget counts as not custom, so the value and unit are hidden then.
    const bool custom = m_feedrateMode && m_feedrateMode->ask_value() == CustomFeedrate;
    if (m_customFeedrateValue)
        m_customFeedrateValue->set_visibility(custom);
    if (m_customFeedrateUnit)
        m_customFeedrateUnit->set_visibility(custom);
}

// Tag 0 stands for no point, which is also what ClearPointAndEvents writes.
bool TurnAvoidancePathPoints::HasPoint() const { return m_specifyPoint && m_specifyPoint->ask_point_tag() != 0; }

void TurnAvoidancePathPoints::SetValues(const TAB::TurnAvoidancePathPoint& values)
{
    // One test covers the widgets used without a check below, since implement_init makes them all
    // in one go.
    if (!m_csMode)
        return;
    // The list-by mode is not part of the record; it belongs to the builder and is read from there
    // each time a point is shown.
    if (TAB::TurnAvoidancePathPointsBuilder* builder = GetPathPointsBuilder())
        m_csMode->set_value(builder->GetListByMode());
    m_specifyPoint->set_point_tag(values.point);
    m_motionType->set_value(values.motionType);
    m_feedrateMode->set_value(values.feedrateMode);
    m_customFeedrateValue->set_value(values.customFeedrate);
    m_customFeedrateUnit->set_value(values.unit);
    m_pointStatus->set_value(values.status);
    SetPathPointEvents(m_startPathEvents, values.startEventsStatus, values.startEvents);
    SetPathPointEvents(m_endPathEvents, values.endEventsStatus, values.endEvents);
    // The feed rate mode was set by code and not by a user event in update, so the visibility has
    // to be brought in line here.
    ShowCustomFeedrate();
}

void TurnAvoidancePathPoints::GetValues(TAB::TurnAvoidancePathPoint* values)
{
    // The record is left untouched in this case, so the caller has to give it sensible values
    // beforehand.
    if (!values || !m_csMode)
        return;
    values->point = m_specifyPoint->ask_point_tag();
    values->motionType = m_motionType->ask_value();
    values->feedrateMode = m_feedrateMode->ask_value();
    values->customFeedrate = m_customFeedrateValue->ask_value();
    values->unit = m_customFeedrateUnit->ask_value();
    values->status = m_pointStatus->ask_value();
    TAB::PostEventsCiBuilder* start = m_startPathEvents ? m_startPathEvents->GetCompBuilder() : nullptr;
    TAB::PostEventsCiBuilder* end = m_endPathEvents ? m_endPathEvents->GetCompBuilder() : nullptr;
    // A row without a builder reads as status 0 with no events, so the record is complete either
    // way.
    values->startEventsStatus = start ? start->GetUdeEventsStatus() : 0;
    values->startEvents = start ? start->GetUdeEvents() : 0;
    values->endEventsStatus = end ? end->GetUdeEventsStatus() : 0;
    values->endEvents = end ? end->GetUdeEvents() : 0;
}

void TurnAvoidancePathPoints::ClearPointAndEvents()
{
    TAB::TurnAvoidancePathPoint values;
    // Reading everything first keeps what is not cleared. A point with feed rate mode 4 and value
    // 50 comes back with mode 4 and 50, but with point tag 0 and no events. Before init both calls
    // return early and nothing changes.
    GetValues(&values);
    values.point = 0;
    values.startEventsStatus = values.endEventsStatus = 0;
    values.startEvents = values.endEvents = 0;
    SetValues(values);
}

void TurnAvoidancePathPoints::UpdateFromBuilder()
{
    TAB::TurnAvoidancePathPointsBuilder* builder = GetPathPointsBuilder();
    TAB::TurnAvoidancePathPoint values;
    // If the builder has no selected point to give, the widgets keep what they show.
    if (builder && builder->GetSelectedAvoidancePathPoint(&values))
        SetValues(values);
}

void TurnAvoidancePathPoints::FocusPoint()
{
    if (m_specifyPoint)
        UIFW_ask_uifw()->SetFocus(m_specifyPoint);
}

void TurnAvoidancePathPoints::UpdateImage(Velkor::UICOMP* widget)
{
    static const char* const listByKeys[] = {"turn_%s_avoidance_path_points_cs_types_wcs",
                                             "turn_%s_avoidance_path_points_cs_types_mcs"};
    static const char* const motionKeys[] = {"turn_%s_avoidance_path_points_motion_types_automatic",
                                             "turn_%s_avoidance_path_points_motion_types_direct",
                                             "turn_%s_avoidance_path_points_motion_types_radial_then_axial",
                                             "turn_%s_avoidance_path_points_motion_types_axial_then_radial"};
    static const char* const feedKeys[] = {
        "turn_%s_avoidance_path_points_feedrate_modes_types_rapid",
        "turn_%s_avoidance_path_points_feedrate_modes_types_approach_or_depature",
        "turn_%s_avoidance_path_points_feedrate_modes_types_engage_or_return",
        "turn_%s_avoidance_path_points_feedrate_modes_types_cut",
        "turn_%s_avoidance_path_points_feedrate_modes_types_custom"};
    static const char* const unitKeys[] = {"turn_%s_avoidance_path_points_custom_feedrate_unit_types_none",
                                           "turn_%s_avoidance_path_points_custom_feedrate_unit_types_ipm_or_mmpm",
                                           "turn_%s_avoidance_path_points_custom_feedrate_unit_types_ipr_or_mmpr"};
    // Stays null for a widget without pictures, such as the point, the status or an events row,
    // and for a value outside its table. Both cases end at the no-picture image.
    const char* format = nullptr;
    if (widget && widget == m_csMode)
        format = PathPointKeyOf(listByKeys, m_csMode->ask_value());
    else if (widget && widget == m_motionType)
        format = PathPointKeyOf(motionKeys, m_motionType->ask_value());
    else if (widget && widget == m_feedrateMode)
        format = PathPointKeyOf(feedKeys, m_feedrateMode->ask_value());
    else if (widget && widget == m_customFeedrateValue)
        format = "turn_%s_avoidance_path_points_custom_feedrate_value";
    else if (widget && widget == m_customFeedrateUnit)
        format = PathPointKeyOf(unitKeys, m_customFeedrateUnit->ask_value());
    if (!format || !m_memoryPool) {
        SetActiveImage(PathPointNoPicture);
        return;
    }
    // The buffer lives only until SetActiveImage has returned.
    auto* key = static_cast<char*>(CMEM_private_alloc_in_pool(m_memoryPool, PathPointKeySize));
    // Each key must contain exactly one %s, as it serves as the format. Motion 1 of a departure
    // gives turn_departure_avoidance_path_points_motion_types_direct. The buffer holds 132
    // characters and the terminator; a longer key would be cut, not overrun.
    std::snprintf(key, PathPointKeySize, format, IsDeparture() ? "departure" : "approach");
    SetActiveImage(key);
    CMEM_private_delete_object(key);
}

void TurnAvoidancePathPoints::UpdateDisplay()
{
    if (m_specifyPoint)
        m_specifyPoint->UpdateDisplay();
}

Velkor::OM::UpdateResult TurnAvoidancePathPoints::update()
{
    // The position in this array is the event code stored in m_avoidanceEvent and compared with
    // ListByEvent and FeedrateEvent. Reordering it would attach those steps to other widgets, and
    // an added entry also needs the loop bound of 9 raised.
    Velkor::UICOMP* const widgets[] = {m_csMode,        m_motionType,         m_specifyPoint,
                                       m_feedrateMode,  m_customFeedrateValue, m_customFeedrateUnit,
                                       m_pointStatus,   m_startPathEvents,    m_endPathEvents};
    Velkor::UICOMP* last = nullptr;
    // The loop does not stop at the first event. If the motion type (1) and the feed rate (3) both
    // fired, both are handled, and 3 remains as the stored event and decides the picture.
    for (int index = 0; index < 9; ++index) {
        Velkor::UICOMP* widget = widgets[index];
        if (!PathPointEvent(widget))
            continue;
        OM__log(this);
        set_m_avoidanceEvent(index);
        if (index == ListByEvent) {
            // A mode the builder refused, or the host raised on, is not shown.
            auto showHeldMode = [this] {
                if (TAB::TurnAvoidancePathPointsBuilder* builder = GetPathPointsBuilder())
                    m_csMode->set_value(builder->GetListByMode());
            };
            int refused = 0;
            try {
                refused = JournalListOperation(TurnAvoidancePathPointsInterface, m_compBuilder,
                                               PathPointListByOperation, {m_csMode->ask_value()});
            } catch (...) {
                showHeldMode();
                // Rethrown after the widget is put back, so the caller still learns of the
                // failure; the picture update below is not reached.
                throw;
            }
            if (refused) {
                // A refusal does not end the update. If the builder holds 0 and the user picks 1,
                // the widget returns to 0 and the event still counts as handled.
                ClearStatusMessage(refused);
                showHeldMode();
            }
        }
        if (index == FeedrateEvent)
            ShowCustomFeedrate();
        last = widget;
    }
    if (!last)
        return Velkor::OM::UpdateNotHandled;
    // Done after the loop, so the key is built from the final values, including a list-by mode
    // that was put back.
    UpdateImage(last);
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
