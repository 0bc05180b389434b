/*
 * Moves the values of one tracking point between a MillingTrackpointData and the row's widgets.
 * SetValues fills the widgets and GetValues reads them back; a missing widget is skipped on the
 * way in and read as empty or zero on the way out. Nothing here writes to the builder: update only
 * answers that a field changed, and the owner of the row then collects the values. Whatever
 * changes a register's switch, in code or by the user, ends in FollowUsedSwitches.
 */
#include "tools/CamUI_MillingTrackpoint.hxx"

#include "artisan/MillingTrackpointBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "tools/CamUI_MillingTrackpointReader.hxx"

namespace Velkor::CamUI {

void MillingTrackpoint::InitCreate(Velkor::CamBuilder::MillingTrackpointBuilder* builder)
{
    // The builder has to be in place before init, since implement_init asks it for its number of
    // points. Set later, the row would take the defaults even on a builder that holds points.
    set_m_trackpointBuilder(builder);
    init(nullptr);
    post_init();
}

// A row on a builder that holds tracking points gets its values from the
// list; any other starts from the defaults.
void MillingTrackpoint::implement_init(Velkor::OM::MethodicObject* data)
{
    create_tree(data, true);
    if (m_trackpointBuilder && m_trackpointBuilder->GetNumberOfTrackpoints() > 0)
        return;
    // The defaults are the name "tp", zeros and all three switches off, so this call also leaves
    // the register fields insensitive.
    SetValues(MillingTrackpointData{});
}

void MillingTrackpoint::set_default_configuration()
{
    UICOMP::set_default_configuration();
    struct Titled {
        Velkor::UICOMP* field;
        const char* title;
    };
    const Titled titled[] = {{m_trackpointName, "Name"},
                             {m_trackpointDiameter, "Diameter"},
                             {m_trackpointDistance, "Distance"},
                             {m_trackpointZOff, "Z Offset"},
                             {m_trackpointAdjust, "Adjust Register"},
                             {m_trackpointCutcom, "Cutcom Register"}};
    for (const Titled& field : titled)
        if (field.field)
            field.field->set_label(field.title);
    // Each register's switch sits at the right edge, its field beside it.
    SetSideBySideAttachments(m_trackpointZOff, m_trackpointZOffUsed, m_trackpointDistance);
    // Each call passes the field of the call before it as its last argument, which chains
    // Distance, Z Offset, Adjust and Cutcom. A register put in between has to be linked on both
    // sides.
    SetSideBySideAttachments(m_trackpointAdjust, m_trackpointAdjustUsed, m_trackpointZOff);
    SetSideBySideAttachments(m_trackpointCutcom, m_trackpointCutcomUsed, m_trackpointAdjust);
}

void MillingTrackpoint::SetValues(const MillingTrackpointData& values)
{
    if (m_trackpointName)
        m_trackpointName->set_value(values.name.c_str());
    const struct {
        Velkor::UICOMP_double* field;
        double value;
    } doubles[] = {{m_trackpointDiameter, values.diameter},
                   {m_trackpointDistance, values.distance},
                   {m_trackpointZOff, values.zOffset}};
    for (const auto& entry : doubles)
        if (entry.field)
            entry.field->set_value(entry.value);
    if (m_trackpointAdjust)
        m_trackpointAdjust->set_value(values.adjust);
    if (m_trackpointCutcom)
        m_trackpointCutcom->set_value(values.cutcom);
    const struct {
        Velkor::UICOMP_toggle* used;
        int value;
    } switches[] = {{m_trackpointZOffUsed, values.zOffsetUsed},
                    {m_trackpointAdjustUsed, values.adjustUsed},
                    {m_trackpointCutcomUsed, values.cutcomUsed}};
    // Only exactly 1 turns a switch on. GetValues answers just 0 or 1, so a 2 set here would come
    // back as 0.
    for (const auto& entry : switches)
        if (entry.used)
            entry.used->set_value(entry.value == 1);
    // Runs last because it reads the switch states set just above; earlier, the sensitivity would
    // still match the previous point.
    FollowUsedSwitches();
}

// A register's number is returned even while its switch is off: a Z offset of 5 that is not output
// gives zOffset 5 and zOffsetUsed 0.
MillingTrackpointData MillingTrackpoint::GetValues()
{
    MillingTrackpointData values;
    values.name = m_trackpointName ? m_trackpointName->ask_value() : "";
    values.diameter = m_trackpointDiameter ? m_trackpointDiameter->ask_value() : 0.0;
    values.distance = m_trackpointDistance ? m_trackpointDistance->ask_value() : 0.0;
    values.zOffset = m_trackpointZOff ? m_trackpointZOff->ask_value() : 0.0;
    values.zOffsetUsed = m_trackpointZOffUsed && m_trackpointZOffUsed->ask_value() ? 1 : 0;
    values.adjust = m_trackpointAdjust ? m_trackpointAdjust->ask_value() : 0;
    values.adjustUsed = m_trackpointAdjustUsed && m_trackpointAdjustUsed->ask_value() ? 1 : 0;
    values.cutcom = m_trackpointCutcom ? m_trackpointCutcom->ask_value() : 0;
    values.cutcomUsed = m_trackpointCutcomUsed && m_trackpointCutcomUsed->ask_value() ? 1 : 0;
    return values;
}

// Each register's field is sensitive while its switch is on.
void MillingTrackpoint::FollowUsedSwitches()
{
    const struct {
        Velkor::UICOMP_toggle* used;
        Velkor::UICOMP* field;
    } pairs[] = {{m_trackpointZOffUsed, m_trackpointZOff},
                 {m_trackpointAdjustUsed, m_trackpointAdjust},
                 {m_trackpointCutcomUsed, m_trackpointCutcom}};
    for (const auto& pair : pairs)
        if (pair.used && pair.field)
            pair.field->set_sensitivity(pair.used->ask_value());
}

Velkor::OM::UpdateResult MillingTrackpoint::update()
{
    bool handled = false;
    Velkor::UICOMP* values[] = {m_trackpointName, m_trackpointDiameter, m_trackpointDistance,
                                m_trackpointZOff, m_trackpointAdjust,   m_trackpointCutcom};
    // ask_event stands on the left of the ||, so every field is asked even after one has answered.
    // The other way round, short-circuit evaluation would skip the remaining fields.
    for (Velkor::UICOMP* field : values)
        handled = (field && field->ask_event()) || handled;
    Velkor::UICOMP_toggle* switches[] = {m_trackpointZOffUsed, m_trackpointAdjustUsed, m_trackpointCutcomUsed};
    for (Velkor::UICOMP_toggle* used : switches) {
        if (!used || !used->ask_event())
            continue;
        FollowUsedSwitches();
        handled = true;
    }
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

void MillingTrackpoint::RefreshFromBuilder()
{
    if (!m_trackpointBuilder)
        return;
    MillingTrackpointReader points(m_trackpointBuilder);
    // An index below 0 or not less than the count, such as 3 with 3 points, leaves the row's
    // fields as they are.
    const int selected = m_trackpointBuilder->m_selectedIndex;
    if (selected >= 0 && selected < points.Count())
        SetValues(points.At(selected));
}

} // namespace Velkor::CamUI
