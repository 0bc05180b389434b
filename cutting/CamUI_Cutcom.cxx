/*
 * Builds the cutter compensation panel on a Cutcom builder and keeps its fields in step with the
 * chosen location. InitCreate stores the builder and two capability flags, and implement_init
 * makes the widgets and ends by setting their visibility. Later, update collects the widgets'
 * events, writes a changed tracking point, sets the visibility again and reports the changed
 * widget as focused, while the focus handler turns a widget and its value into a picture key. A
 * set m_cutcomType is the sign that the widgets exist, and the other methods test it before they
 * touch them.
 */
#include "cutting/CamUI_Cutcom.hxx"

#include <string>

#include "artisan/PropertyReads.hxx"
#include "artisan/TurnCornerCutcomBuilders.hxx"
#include "cutting/CamUI_TurnStrategyWrite.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

// The stored builder is a plain object pointer, so it is cast by class id; callers test the result
// for null.
Velkor::CamBuilder::Cutcom* CutcomBuilderOf(Velkor::OM::Object* builder)
{
    return ObjectAs<Velkor::CamBuilder::Cutcom>(builder, Velkor::CamBuilder::CutcomClassId);
}

// A widget that was not made counts as one without an event.
bool CutcomReported(Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; }

const char* CutcomToggleKey(const Velkor::UICOMP_toggle* toggle, const char* on, const char* off)
{
    return toggle->ask_value() ? on : off;
}

} // namespace

void Cutcom::InitCreate(Velkor::CamBuilder::Cutcom* builder)
{
    // Nothing to edit without a builder: the panel stays empty.
    if (!builder)
        return;
    // The builder and both flags are stored before init, because implement_init reads the builder
    // and, through SetCompSensitivity, the flags.
    SetCompBuilder(builder);
    set_m_canOutputContact(builder->CanOutputContactPoint());
    set_m_canSwitchTracking(builder->CanSwitchTrackingPoint());
    init(nullptr);
    post_init();
}

void Cutcom::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::Cutcom* builder = CutcomBuilderOf(m_compBuilder);
    // The second test makes a repeated call harmless: widgets that exist are neither made nor
    // bound twice.
    if (!builder || m_cutcomType)
        return;
    const char* const locations[] = {"##114None", "All Finish Passes", "Final Finish Pass"};
    set_m_cutcomType(Velkor::UICOMP_enumFactory::Create("Cutcom Location", 3, locations));
    BindShowingHeld(m_cutcomType, builder, "type");
    // The field's factory takes a text it may keep only while it runs.
    std::string moveLabel = "Minimum Move";
    set_m_minimumMove(InheritableToolDepFactory::Create(moveLabel.data(), builder->GetMinimumMoveBuilder()));
    set_m_minimumAngle(Velkor::UICOMP_doubleFactory::Create(
        "Minimum Angle", Velkor::CamBuilder::DoubleProperty(*builder, "minimum_angle", 0.0), 0));
    BindShowingHeld(m_minimumAngle, builder, "minimum_angle");
    // These three toggles differ only in setter, label and property name, so the loop makes,
    // stores and binds them alike. The property name serves both the first value and the binding,
    // so the two cannot drift apart.
    const struct {
        void (Cutcom::*store)(Velkor::UICOMP_toggle*);
        const char* label;
        const char* property;
    } toggles[] = {
        {&Cutcom::set_m_suppress, "Suppress Cutcom if Less Than Minimums", "suppress"},
        {&Cutcom::set_m_outputPlane, "Output Plane", "output_plane"},
        {&Cutcom::set_m_outputContactPoint, "Output Contact/Tracking Data", "output_contact_point"},
    };
    for (const auto& toggle : toggles) {
        Velkor::UICOMP_toggle* widget = Velkor::UICOMP_toggleFactory::Create(
            toggle.label, Velkor::CamBuilder::FlagProperty(*builder, toggle.property, false));
        (this->*toggle.store)(widget);
        BindShowingHeld(widget, builder, toggle.property);
        widget->set_cue(toggle.label);
    }
    int count = 0;
    char** texts = nullptr;
    // The builder allocates the texts and must free them itself, with the same count. The menu is
    // made between the two calls, while the texts are still valid. Its value is then set by hand,
    // since no binding supplies it.
    builder->AskTrackingPointChoices(&count, &texts);
    set_m_trackingPointType(Velkor::UICOMP_enumFactory::Create("Tracking Data", count, texts));
    builder->FreeTrackingPointChoices(count, texts);
    m_trackingPointType->set_value(builder->GetTrackingPointType());
    m_cutcomType->set_cue("Cutcom Location");
    m_minimumMove->set_cue("Minimum Move");
    m_minimumAngle->set_cue("Minimum Angle");
    m_trackingPointType->set_cue("Tracking Data");
    SetCompSensitivity();
}

// The tracking point belongs to the contact/tracking output: where that
// toggle is withheld, an output the builder holds on shows no choice either.
void Cutcom::ShowTrackingChoice()
{
    m_trackingPointType->set_visibility(m_canOutputContact && m_outputContactPoint->ask_value() &&
                                        m_canSwitchTracking);
}

void Cutcom::SetCompSensitivity()
{
    if (!m_cutcomType)
        return;
    const int location = m_cutcomType->ask_value();
    // A location outside 0 to 2 leaves the visibility as it was. At 0 the other fields are hidden;
    // at 1 or 2 the minimums, the plane and the suppress toggle show, and the contact toggle shows
    // if the builder can output contact data.
    if (location < NoCutcom || location > FinalFinishPass)
        return;
    const bool applied = location != NoCutcom;
    for (Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_minimumMove),
                                   static_cast<Velkor::UICOMP*>(m_minimumAngle),
                                   static_cast<Velkor::UICOMP*>(m_outputPlane), static_cast<Velkor::UICOMP*>(m_suppress)})
        widget->set_visibility(applied);
    m_outputContactPoint->set_visibility(applied && m_canOutputContact);
    // ShowTrackingChoice does not look at the location, so without compensation the choice has to
    // be hidden here.
    if (applied)
        ShowTrackingChoice();
    else
        m_trackingPointType->set_visibility(false);
}

Velkor::OM::UpdateResult Cutcom::update()
{
    if (!m_cutcomType)
        return Velkor::OM::UpdateNotHandled;
    Velkor::UICOMP* last = nullptr;
    // Later checks overwrite earlier ones, so if several widgets report at once, the tracking
    // point wins over the contact toggle, and that over these three. The two minimum fields are
    // not asked: an event on them alone ends in UpdateNotHandled.
    for (Velkor::UICOMP* widget : {static_cast<Velkor::UICOMP*>(m_cutcomType),
                                   static_cast<Velkor::UICOMP*>(m_outputPlane), static_cast<Velkor::UICOMP*>(m_suppress)})
        if (CutcomReported(widget))
            last = widget;
    if (CutcomReported(m_outputContactPoint)) {
        ShowTrackingChoice();
        last = m_outputContactPoint;
    }
    // The last argument of the write is evaluated before the call, so it is the tracking point the
    // builder held before the new one was tried.
    if (CutcomReported(m_trackingPointType)) {
        // A refused tracking point is reported and the builder's own shown again.
        if (Velkor::CamBuilder::Cutcom* builder = CutcomBuilderOf(m_compBuilder))
            WriteTurnStrategy("CAM.Cutcom", builder, m_trackingPointType->ask_value(), m_trackingPointType,
                              builder->GetTrackingPointType());
        last = m_trackingPointType;
    }
    if (!last)
        return Velkor::OM::UpdateNotHandled;
    SetCompSensitivity();
    // The changed widget is passed on as focused so that the picture can follow its new value, not
    // just a move of the focus.
    keyboard_focus_notify(last, true);
    return Velkor::OM::UpdateHandled;
}

// Only a gained focus is handled: the widget's picture, if it has one, and the parent is told.
void Cutcom::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (!gained || !m_cutcomType)
        return;
    const bool tracking = m_trackingPointType->ask_value() != 0;
    const char* key = nullptr;
    if (child == m_cutcomType) {
        const int location = m_cutcomType->ask_value();
        key = location == 1   ? "turn_cutcom_location_all_finish_passes"
              : location == 2 ? "turn_cutcom_location_final_finish_pass"
                              : "turn_cutcom_location_none";
    } else if (IsWidgetOrInside(child, m_minimumMove)) {
        // The minimum move is a compound field, so the focus may be on a widget inside it.
        key = "turn_cutcom_minimum_move";
    } else if (child == m_minimumAngle) {
        key = "turn_cutcom_minimum_angle";
    } else if (child == m_outputPlane) {
        key = CutcomToggleKey(m_outputPlane, "turn_cutcom_output_plane_on", "turn_cutcom_output_plane_off");
    } else if (child == m_suppress) {
        key = CutcomToggleKey(m_suppress, "turn_cutcom_suppress_if_less_than_minimums_on",
                              "turn_cutcom_suppress_if_less_than_minimums_off");
    } else if (child == m_outputContactPoint) {
        // The tracking picture needs the toggle on, a tracking type other than 0 and a builder
        // that can switch. With type 1 but no switching, the contact point picture is shown.
        key = !m_outputContactPoint->ask_value()     ? "turn_cutcom_output_contact_or_tracking_off"
              : tracking && m_canSwitchTracking ? "turn_cutcom_output_tracking_point"
                                                : "turn_cutcom_output_contact_point";
    } else if (child == m_trackingPointType) {
        key = tracking ? "turn_cutcom_output_tracking_point" : "turn_cutcom_output_contact_point";
    }
    // A child that matches no widget leaves the picture alone, but the parent is still told.
    if (key)
        SetActiveImage(key);
    if (Velkor::UICOMP* parent = ask_parent())
        parent->keyboard_focus_notify(this, gained);
}

} // namespace Velkor::CamUI
