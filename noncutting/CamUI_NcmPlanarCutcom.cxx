/*
 * Edits the cutter compensation settings of a planar non-cutting builder in one group of widgets.
 * Creation stores what the builder can do with tracking data, then initialisation makes the
 * widgets; most are bound to builder properties, while the tracking data choice is written by a
 * journalled call in update(). Visibility follows the chosen location, the contact toggle and the
 * stored capabilities, and must be worked out again when either of those widgets changes. The
 * picture lookup reads the same widget values.
 */
#include "noncutting/CamUI_NcmPlanarCutcom.hxx"

#include <utility>

#include "artisan/NcmBuilders.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_Visibility.hxx"

namespace Velkor::CamUI {

namespace {

// Operation number that update() passes to the journalled builder interface to set the tracking
// data.
constexpr int SetTrackingPointTypeOperation = 61;
// Labels and picture keys are parallel arrays indexed by the location value: 0 is none, 1 all
// finish passes, 2 the final finish pass. Both must keep CutcomLocationCount entries in the same
// order.
constexpr const char* CutcomLocations[] = {"##167None", "All Finish Passes", "Final Finish Pass"};
constexpr const char* CutcomLocationKeys[] = {"ncm_cutcom_type_inactive", "ncm_cutcom_type_eng_ret",
                                              "ncm_cutcom_type_wall"};
constexpr int CutcomLocationCount = 3;

} // namespace

void NcmPlanarCutcom::InitCreate(Velkor::CamBuilder::NcmPlanarBuilder* builder)
{
    init(builder);
    // The capabilities are asked once, here, and the stored answers decide visibility and pictures
    // later. A null builder gives false for both.
    set_m_canOutputTracking(builder && builder->CanOutputTracking());
    set_m_canSwitchTracking(builder && builder->CanSwitchTracking());
    post_init();
}

// Without a planar non-cutting builder the panel makes no widgets.
void NcmPlanarCutcom::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::NcmPlanarBuilder* builder = NcmPlanarBuilderOf(this);
    if (!builder)
        return;
    set_m_cutcomType(Velkor::UICOMP_enumFactory::Create("Cutcom Location", CutcomLocationCount, CutcomLocations));
    m_cutcomType->set_value(builder->GetCutcomType());
    m_cutcomType->set_parent_builder(builder, "cutcom_type");
    set_m_minimumMove(MakeDistanceField("Minimum Move", builder->GetCutcomMinimumMoveBuilder()));
    set_m_minimumAngle(Velkor::UICOMP_doubleFactory::Create("Minimum Angle", builder->GetCutcomMinimumAngle(), 0));
    m_minimumAngle->set_parent_builder(builder, "cutcom_minimum_angle");
    // Each row names the setter, label, start value and builder property of one toggle, so the
    // loop can create, store and bind them alike.
    const struct {
        void (NcmPlanarCutcom::*store)(Velkor::UICOMP_toggle*);
        const char* label;
        bool value;
        const char* property;
    } toggles[] = {
        {&NcmPlanarCutcom::set_m_suppressCutcom, "Suppress Cutcom If Less Than Minimums", builder->GetSuppressCutcom(),
         "suppress_cutcom"},
        {&NcmPlanarCutcom::set_m_outputPlane, "Output Plane", builder->GetCutcomOutputPlane(), "cutcom_output_plane"},
        {&NcmPlanarCutcom::set_m_outputContactPoint, "Output Contact/Tracking Data",
         builder->GetCutcomOutputContactPoint(), "cutcom_output_contact_point"},
    };
    for (const auto& toggle : toggles) {
        Velkor::UICOMP_toggle* widget = Velkor::UICOMP_toggleFactory::Create(toggle.label, toggle.value);
        (this->*toggle.store)(widget);
        widget->set_parent_builder(builder, toggle.property);
    }

    // The builder supplies the list of tracking data types, so its length is not fixed here. The
    // labels are handed back with the same count, and only after the choice widget has been
    // created from them.
    int count = 0;
    char** labels = nullptr;
    builder->AskTrackingPointTypes(&count, &labels);
    set_m_trackingPointType(Velkor::UICOMP_enumFactory::Create("Tracking Data", count, labels));
    builder->FreeTrackingPointTypes(count, labels);
    // This widget gets no property binding, unlike the ones above; its changes reach the builder
    // through the call in update().
    m_trackingPointType->set_value(builder->GetTrackingPointType());

    // The array order is the order in the group, and the count passed below must match its seven
    // entries.
    Velkor::UICOMP* members[] = {m_cutcomType,     m_minimumMove, m_minimumAngle,     m_suppressCutcom,
                                 m_outputPlane,    m_outputContactPoint, m_trackingPointType};
    set_m_group(Velkor::UICOMP_groupFactory::Create("Cutter Compensation", 7, members));
    m_group->set_with_group(true);

    const std::pair<Velkor::UICOMP*, const char*> cues[] = {
        {m_cutcomType, "Cutcom Location"},
        {m_minimumMove, "Minimum Move"},
        {m_minimumAngle, "Minimum Angle"},
        {m_outputPlane, "Output Plane"},
        {m_suppressCutcom, "Suppress Cutcom If Less Than Minimums"},
        {m_outputContactPoint, "Output Contact/Tracking Data"},
        {m_trackingPointType, "Tracking Data"},
    };
    for (const auto& [widget, cue] : cues)
        widget->set_cue(cue);
}

void NcmPlanarCutcom::ShowTrackingChoice()
{
    // Three things must hold: the contact toggle exists, it is on, and the builder can switch
    // tracking. With the toggle on but no switching, the choice stays hidden.
    ShowIfPresent(m_trackingPointType,
                   m_outputContactPoint && m_outputContactPoint->ask_value() && m_canSwitchTracking);
}

void NcmPlanarCutcom::UpdateVisibility()
{
    // Without a location widget the value is -1, which fails the range test and leaves the
    // visibility as it was.
    const int location = m_cutcomType ? m_cutcomType->ask_value() : -1;
    if (location < 0 || location >= CutcomLocationCount)
        return;
    // Location 0, none, hides the two minimums, the output plane and the suppression toggle; 1 and
    // 2 show them. The casts give the differently typed widgets one common type for the list.
    for (Velkor::UICOMP* minimum : {static_cast<Velkor::UICOMP*>(m_minimumMove),
                                    static_cast<Velkor::UICOMP*>(m_minimumAngle), static_cast<Velkor::UICOMP*>(m_outputPlane),
                                    static_cast<Velkor::UICOMP*>(m_suppressCutcom)})
        ShowIfPresent(minimum, location != 0);
    // This depends on the builder's capability alone, so it can stay visible even when the
    // location is none.
    ShowIfPresent(m_outputContactPoint, m_canOutputTracking);
    ShowTrackingChoice();
}

const char* NcmPlanarCutcom::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // A null child would equal any widget that was not made. Once it is turned away, a match below
    // also proves that the widget exists.
    if (!child)
        return NcmNoPicture;
    if (child == m_cutcomType) {
        const int location = m_cutcomType->ask_value();
        // Location 2 gives "ncm_cutcom_type_wall"; a value outside 0 to 2 falls back to the
        // general location picture.
        return location >= 0 && location < CutcomLocationCount ? CutcomLocationKeys[location] : "ncm_cutcom_type";
    }
    // Tracking type 0 counts as contact data, any other value as a tracking point.
    const bool tracking = m_trackingPointType && m_trackingPointType->ask_value() != 0;
    if (child == m_outputContactPoint) {
        if (!m_outputContactPoint->ask_value())
            return "ncm_cutcom_output_contact_point_off";
        // The tracking picture also needs the ability to switch. With tracking type 1 and the
        // toggle on but no switching, the contact point picture is used.
        return tracking && m_canSwitchTracking ? "ncm_cutcom_output_tracking_point" : "ncm_cutcom_output_contact_point";
    }
    if (child == m_trackingPointType)
        return tracking ? "ncm_cutcom_output_tracking_point" : "ncm_cutcom_output_contact_point";
    if (const char* key = ToggleKey(m_suppressCutcom, child, "ncm_suppress_cutcom_1", "ncm_suppress_cutcom_0"))
        return key;
    const struct {
        const Velkor::OM::Object* widget;
        const char* key;
    } keys[] = {
        {m_minimumMove, "ncm_cutcom_min_move"},
        {m_minimumAngle, "ncm_cutcom_min_angle"},
        {m_outputPlane, "ncm_cutcom_output_plane"},
    };
    for (const auto& entry : keys)
        if (child == entry.widget)
            return entry.key;
    return NcmNoPicture;
}

Velkor::OM::UpdateResult NcmPlanarCutcom::update()
{
    // Several widgets may report an event in one call. All are handled, but the last one found is
    // the one whose picture is shown.
    Velkor::UICOMP* changed = nullptr;
    if (m_cutcomType && m_cutcomType->ask_event()) {
        UpdateVisibility();
        changed = m_cutcomType;
    }
    if (m_suppressCutcom && m_suppressCutcom->ask_event())
        changed = m_suppressCutcom;
    if (m_outputContactPoint && m_outputContactPoint->ask_event()) {
        ShowTrackingChoice();
        changed = m_outputContactPoint;
    }
    if (m_trackingPointType && m_trackingPointType->ask_event()) {
        // The tracking type held by the builder is read as an argument, before the journalled call
        // inside the lambda can run, so it is the value from before the change.
        if (Velkor::CamBuilder::NcmPlanarBuilder* builder = NcmPlanarBuilderOf(this))
            ShowHeldChoice(this, 
                [&] {
                    return Journalled("CAM.NcmPlanarBuilder")
                        ->Call(SetTrackingPointTypeOperation,
                               {OM_ask_object_tag(builder), m_trackingPointType->ask_value()});
                },
                m_trackingPointType, builder->GetTrackingPointType());
        changed = m_trackingPointType;
    }
    // Pictures here depend on values as well as on focus, so the changed widget is reported as
    // focused again to bring its new picture up.
    if (changed)
        keyboard_focus_notify(changed, true);
    return Velkor::OM::UpdateNotHandled;
}

int NcmPlanarCutcom::ask_num_dialog_items() { return CountMadeWidgets({m_group}); }

void NcmPlanarCutcom::ask_dialog_items(MT_item_s* items)
{
    // The widgets start with no visibility set, so the rules are applied as soon as the group has
    // been listed for the dialog.
    FillMadeWidgetItems(items, {m_group});
    UpdateVisibility();
}

} // namespace Velkor::CamUI
