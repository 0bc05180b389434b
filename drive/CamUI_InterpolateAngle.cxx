/*
 * Runs one row of the angle list: a point block, two angle fields and an arrow along the tool
 * axis. Values come in through SetDataPoint or, for the data point the builder has selected,
 * through LoadFromBuilder, and go out through AskDataPoint. update() turns a change in one of the
 * fields into a code in m_eventOfComponent, which the list reads to decide what to send to the
 * builder.
 */
#include "drive/CamUI_InterpolateAngle.hxx"

#include "artisan/InterpolateBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "numera/Vector.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int AngleGwifType = 1;
// The list compares the reported code with its own constants of the same values, so both sets have
// to change together.
constexpr int AnglePointChanged = 1;
constexpr int AngleLeadChanged = 2;
constexpr int AngleTiltChanged = 3;

} // namespace

void InterpolateAngle::implement_init(Velkor::OM::MethodicObject*) { create_tree(nullptr, true); }

Velkor::CamBuilder::InterpolateAngle* InterpolateAngle::Builder() const
{
    return ObjectAs<Velkor::CamBuilder::InterpolateAngle>(m_compBuilder, Velkor::CamBuilder::InterpolateAngleClassId);
}

bool InterpolateAngle::IsFocusPart(Velkor::OM::Object* child) const
{
    // Without the test for an arrow, a null child would count as part of a row that has none.
    return (m_interpolateAxis && child == m_interpolateAxis) || IsWidgetOrInside(child, m_interpolatePoint);
}

void InterpolateAngle::set_default_configuration()
{
    CamCiBaseComp::set_default_configuration();
    if (m_interpolatePoint) {
        m_interpolatePoint->set_label(nat110("Point"));
        m_interpolatePoint->set_gwif_type(AngleGwifType);
    }
    if (m_tiltAngle)
        m_tiltAngle->set_label(nat110("Tilt Angle"));
    if (m_leadAngle)
        m_leadAngle->set_label(nat110("Lead Angle"));
    // An arrow that exists keeps its place when the configuration runs again; a fresh one starts
    // at the origin along +Z.
    if (!m_interpolateAxis) {
        const double origin[3] = {0.0, 0.0, 0.0};
        const double up[3] = {0.0, 0.0, 1.0};
        PlaceAxis(origin, up);
    }
}

void InterpolateAngle::PlaceAxis(const double point[3], const double direction[3])
{
    const Velkor::Point3 origin{point[0], point[1], point[2]};
    const Velkor::Vector3 axis{direction[0], direction[1], direction[2]};
    if (!m_interpolateAxis) {
        set_m_interpolateAxis(Velkor::UIFW_vector_handleFactory::Create(&origin, &axis));
        return;
    }
    m_interpolateAxis->SetOrigin(&origin);
    m_interpolateAxis->SetDirection(&axis);
}

// The arrow's place is read back from the point block, so the tag has to be set first. Its
// direction stays as it was until PlaceAxis gives a new one.
void InterpolateAngle::SetDataPoint(Velkor::OM::tag_t point, double lead, double tilt)
{
    if (m_interpolatePoint)
        m_interpolatePoint->set_point_tag(point);
    if (m_leadAngle)
        m_leadAngle->set_value(lead);
    if (m_tiltAngle)
        m_tiltAngle->set_value(tilt);
    if (m_interpolateAxis && m_interpolatePoint) {
        double at[3];
        m_interpolatePoint->ask_point(at);
        const Velkor::Point3 origin{at[0], at[1], at[2]};
        m_interpolateAxis->SetOrigin(&origin);
    }
}

void InterpolateAngle::AskDataPoint(Velkor::OM::tag_t* point, double* lead, double* tilt)
{
    // A caller passes null for what it does not need, as the list does when it wants the tag
    // alone. A missing field answers 0.
    if (point)
        *point = m_interpolatePoint ? m_interpolatePoint->ask_point_tag() : 0;
    if (lead)
        *lead = m_leadAngle ? m_leadAngle->ask_value() : 0.0;
    if (tilt)
        *tilt = m_tiltAngle ? m_tiltAngle->ask_value() : 0.0;
}

// Reads the data point the builder has selected, not the one at this row's place, so the caller
// selects it in the builder first.
void InterpolateAngle::LoadFromBuilder()
{
    Velkor::CamBuilder::InterpolateAngle* builder = Builder();
    if (!builder || !m_interpolatePoint)
        return;
    const int selected = builder->GetSelectedItem();
    if (selected < 0 || selected >= builder->GetNumberOfDataPoints())
        return;
    double point[3] = {0.0, 0.0, 0.0};
    double vector[3] = {0.0, 0.0, 1.0};
    builder->GetDataPoint(selected, point, vector);
    double shown[3];
    m_interpolatePoint->ask_point(shown);
    // The point block is left alone when it already has a point at the builder's place; only a
    // point elsewhere, or none, is shown anew.
    if (InterpolateSquaredDistance(shown, point) > SamePlaceSquared || !m_interpolatePoint->ask_point_tag())
        ShowBuilderPoint(m_interpolatePoint, builder, selected, point);
    if (m_leadAngle)
        m_leadAngle->set_value(builder->GetLeadAngle(selected));
    if (m_tiltAngle)
        m_tiltAngle->set_value(builder->GetTiltAngle(selected));
    PlaceAxis(point, vector);
}

// One change is reported a call, the point before the lead angle before the tilt angle.
Velkor::OM::UpdateResult InterpolateAngle::update()
{
    if (m_interpolatePoint && m_interpolatePoint->ask_event()) {
        if (KeepsSystemPoint(this, Builder())) {
            // Code 0 makes the list's UpdateRow pass over this change.
            set_m_eventOfComponent(0);
            return Velkor::OM::UpdateNotHandled;
        }
        double at[3];
        m_interpolatePoint->ask_point(at);
        if (m_interpolateAxis) {
            const Velkor::Point3 origin{at[0], at[1], at[2]};
            m_interpolateAxis->SetOrigin(&origin);
        }
        set_m_eventOfComponent(AnglePointChanged);
        return Velkor::OM::UpdateHandled;
    }
    if (m_leadAngle && m_leadAngle->ask_event()) {
        set_m_eventOfComponent(AngleLeadChanged);
        return Velkor::OM::UpdateHandled;
    }
    if (m_tiltAngle && m_tiltAngle->ask_event()) {
        set_m_eventOfComponent(AngleTiltChanged);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void InterpolateAngle::focus_notify(Velkor::OM::Object* child, bool gained)
{
    // The base class hears of the focus first; the row then forwards it, telling whether it
    // concerns the arrow or the point block.
    CamCiBaseComp::focus_notify(child, gained);
    ForwardRowFocus(this, false, gained, IsFocusPart(child));
}

void InterpolateAngle::keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    CamCiBaseComp::keyboard_focus_notify(child, gained);
    ForwardRowFocus(this, true, gained, IsFocusPart(child));
}

} // namespace Velkor::CamUI
