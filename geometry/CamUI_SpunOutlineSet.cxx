/*
 * Shows one set of section planes as input fields and writes the user's edits back to its builder.
 * implement_init takes the builder, creates the fields, hides the one its type does not use and
 * fills in the rest; from then on update() carries edits to the builder, and on_hijack() reads the
 * builder's values into the fields again.
 */
#include "geometry/CamUI_SpunOutlineSet.hxx"

#include "artisan/SpunOutlineBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int SetPlanesAtAngles = 2;
constexpr int SetPlanesThroughPoints = 3;
constexpr int SectionPointScope = 3;

} // namespace

void SpunOutlineSet::InitCreate(Velkor::CamBuilder::SpunOutlineSet* builder) { InitCreateOnBuilder(this, builder); }

void SpunOutlineSet::implement_init(Velkor::OM::MethodicObject* data)
{
    if (IsA(data, Velkor::CamBuilder::SpunOutlineSetClassId))
        m_set = static_cast<Velkor::CamBuilder::SpunOutlineSet*>(static_cast<Velkor::OM::Object*>(data));
    create_tree(nullptr, true);
    if (m_set) {
        SetType(m_set->GetType());
        ShowSet();
    }
}

// A null pointer skips that value, and a field that does not exist leaves the caller's variable
// untouched, so callers should initialise what they pass.
void SpunOutlineSet::GetValues(double* start, double* increment, int* number, Velkor::OM::tag_t* point)
{
    if (start && m_startAngle)
        *start = m_startAngle->ask_value();
    if (increment && m_increment)
        *increment = m_increment->ask_value();
    if (number && m_number)
        *number = m_number->ask_value();
    if (point && m_point)
        *point = m_point->ask_point_tag();
}

// Type 2 hides the point and type 3 the start angle; increment and number stay for both. Another
// type hides nothing.
void SpunOutlineSet::SetType(int type)
{
    if (type == SetPlanesAtAngles && m_point)
        m_point->set_visibility(false);
    else if (type == SetPlanesThroughPoints && m_startAngle)
        m_startAngle->set_visibility(false);
}

void SpunOutlineSet::FocusPoint(bool gained)
{
    // With planes at angles the point is hidden, so it takes no focus; nor is focus set again when
    // the point already has it.
    if (gained && m_point && m_point->ask_visibility() && !Velkor::UIFW::FindInFocus(m_point))
        UIFW_ask_uifw()->SetFocus(m_point);
}

void SpunOutlineSet::ShowSet()
{
    if (!m_set)
        return;
    if (m_startAngle)
        m_startAngle->set_value(m_set->GetStartAngle());
    if (m_increment)
        m_increment->set_value(m_set->GetIncrement());
    if (m_number)
        m_number->set_value(m_set->GetNumber());
    // A set without a point leaves the selector as it stands.
    if (m_point && m_set->GetPoint())
        m_point->set_point_tag(m_set->GetPoint());
}

void SpunOutlineSet::on_hijack()
{
    UICOMP::on_hijack();
    ShowSet();
}

void SpunOutlineSet::set_default_configuration()
{
    UICOMP::set_default_configuration();
    if (m_startAngle)
        m_startAngle->set_label("Start Angle");
    if (m_increment)
        m_increment->set_label("Increment Angle");
    if (m_number)
        m_number->set_label("Number of Planes");
    if (m_point) {
        m_point->set_label("Section Plane Point");
        m_point->set_scope(SectionPointScope);
        m_point->SetAllowApparentIntersection(true);
        m_point->SetEnableFacetSelection(true);
    }
}

Velkor::OM::UpdateResult SpunOutlineSet::update()
{
    if (!m_set)
        return Velkor::OM::UpdateNotHandled;
    // One call stores one field, the first in this order that reports an event.
    if (m_startAngle && m_startAngle->ask_event())
        m_set->SetStartAngle(m_startAngle->ask_value());
    else if (m_increment && m_increment->ask_event())
        m_set->SetIncrement(m_increment->ask_value());
    else if (m_number && m_number->ask_event())
        m_set->SetNumber(m_number->ask_value());
    else if (m_point && m_point->ask_event())
        m_set->SetPoint(m_point->ask_point_tag());
    else
        return Velkor::OM::UpdateNotHandled;
    // Reached only after a value was stored, so a set nobody has edited keeps its new mark.
    m_set->SetNewBuilder(false);
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
