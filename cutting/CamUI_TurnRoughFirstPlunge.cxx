/*
 * Lets the user choose where the first plunge starts and shows just the fields that choice needs.
 * The widgets are created once from the builder and its coordinate builders. Visibility is taken
 * from the position held in the builder, not from the widget, so a new choice must have reached
 * the builder before SetCompSensitivity runs. An event on the choice refreshes the fields, and one
 * on the button draws the position from the stored coordinates.
 */
#include "cutting/CamUI_TurnRoughFirstPlunge.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "lathedlg/PointDisplay.hxx"

namespace Velkor::CamUI {

namespace {

Velkor::CamBuilder::TurnRoughFirstPlungeBuilder* FirstPlungeBuilderOf(Velkor::OM::Object* builder)
{
    return ObjectAs<Velkor::CamBuilder::TurnRoughFirstPlungeBuilder>(
        builder, Velkor::CamBuilder::TurnRoughFirstPlungeBuilderClassId);
}

// Any nonzero event counts here, not only a change of value.
bool FirstPlungeEvent(Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; }

} // namespace

void TurnRoughFirstPlunge::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::TurnRoughFirstPlungeBuilder* builder = FirstPlungeBuilderOf(m_compBuilder);
    // The choice widget marks the block as built, so a second init adds nothing.
    if (!builder || m_firstPlungeMode)
        return;
    // The order must match AxialRadialPosition, 1, and SpecifiedPosition, 2, in the header.
    const char* const positions[] = {"Automatic", "Axial/Radial", "Specified"};
    set_m_firstPlungeMode(Velkor::UICOMP_enumFactory::Create("Initial Plunge Position", 3, positions));
    BindShowingHeld(m_firstPlungeMode, builder, "position");
    set_m_axial(InheritableDoubleFactory::Create(const_cast<char*>("Axial Coordinate"), builder->GetAxialBuilder()));
    set_m_radial(InheritableDoubleFactory::Create(const_cast<char*>("Radial Coordinate"), builder->GetRadialBuilder()));
    set_m_displayPosition(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
    set_m_firstPlungePoint(PointVisualFactory::Create(builder->GetParamObject(), 4, builder->GetPoint(), nullptr,
                                                      "Specify initial plunge position", nullptr));
    m_firstPlungePoint->set_parent_builder(builder, "point");
    m_firstPlungePoint->SetAllowApparentIntersection(true);
    m_firstPlungePoint->set_title("Initial Plunge Point");
    SetCompSensitivity();
}

void TurnRoughFirstPlunge::SetCompSensitivity()
{
    Velkor::CamBuilder::TurnRoughFirstPlungeBuilder* builder = FirstPlungeBuilderOf(m_compBuilder);
    // The other widgets are created in the same run as the choice, so testing this one covers them
    // all.
    if (!builder || !m_firstPlungeMode)
        return;
    const int position = builder->GetPosition();
    // Position 1 shows both coordinates and the button, 2 shows only the point, and 0 hides all
    // four.
    const bool coordinates = position == AxialRadialPosition;
    m_axial->set_visibility(coordinates);
    m_radial->set_visibility(coordinates);
    m_displayPosition->set_visibility(coordinates);
    m_firstPlungePoint->set_visibility(position == SpecifiedPosition);
}

void TurnRoughFirstPlunge::UpdateDisplay()
{
    if (m_firstPlungePoint)
        m_firstPlungePoint->UpdateDisplay();
}

Velkor::OM::UpdateResult TurnRoughFirstPlunge::update()
{
    Velkor::CamBuilder::TurnRoughFirstPlungeBuilder* builder = FirstPlungeBuilderOf(m_compBuilder);
    if (!builder)
        return Velkor::OM::UpdateNotHandled;
    if (FirstPlungeEvent(m_firstPlungeMode)) {
        SetCompSensitivity();
        return Velkor::OM::UpdateHandled;
    }
    // Draws from the coordinate builders, not from the text in the fields. The event is still
    // reported as not handled.
    if (FirstPlungeEvent(m_displayPosition))
        TOPR__display_point(true, 0, builder->GetAxialBuilder()->GetValue(), builder->GetRadialBuilder()->GetValue(),
                            0.0, " Initial Plunge Position");
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
