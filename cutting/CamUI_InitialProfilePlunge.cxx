/*
 * Edits the first plunge of turning profile passes through a sub-builder that is fetched from the
 * turning cut parameters on each use. Initialisation creates the mode choice and its dependent
 * fields once, then sets which of them show. A mode event runs that visibility rule again, which
 * reads the mode and the cut strategy from the builders rather than from the widgets. The display
 * button draws the position given by the axial and radial values and changes no field.
 */
#include "cutting/CamUI_InitialProfilePlunge.hxx"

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

constexpr int DownOnlyFinishStrategy = 6;

Velkor::CamBuilder::TurnCutParameters* TurnCutParametersOf(Velkor::OM::Object* builder)
{
    return ObjectAs<Velkor::CamBuilder::TurnCutParameters>(builder, Velkor::CamBuilder::TurnCutParametersClassId);
}

// Accepts a null widget, so update can ask about widgets that have not been created.
bool ProfilePlungeEvent(Velkor::UICOMP* widget) { return widget && widget->ask_event() != 0; }

} // namespace

Velkor::CamBuilder::InitialProfilePlunge* InitialProfilePlunge::PlungeBuilder() const
{
    // Null when the component builder is not a turning cut parameters builder; callers treat that
    // as having nothing to edit.
    Velkor::CamBuilder::TurnCutParameters* cut = TurnCutParametersOf(m_compBuilder);
    return cut ? cut->GetInitialProfilePlunge() : nullptr;
}

void InitialProfilePlunge::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::InitialProfilePlunge* plunge = PlungeBuilder();
    // The mode widget doubles as the mark that creation has run, so a second call does not replace
    // the widgets.
    if (!plunge || m_initialProfilePlungeMode)
        return;
    // The position in this list is the mode value: "Automatic" is 1, "Axial/Radial" 2 and
    // "Specify" 3, matching the constants of the class. Reordering the labels would change what a
    // stored mode means.
    const char* const modes[] = {"##142None", "Automatic", "Axial/Radial", "Specify"};
    set_m_initialProfilePlungeMode(Velkor::UICOMP_enumFactory::Create("Initial Profile Plunge", 4, modes));
    BindShowingHeld(m_initialProfilePlungeMode, plunge, "mode");
    set_m_axial(InheritableDoubleFactory::Create(const_cast<char*>("Axial Distance"), plunge->GetAxialBuilder()));
    set_m_radial(InheritableDoubleFactory::Create(const_cast<char*>("Radial Distance"), plunge->GetRadialBuilder()));
    set_m_displayPosition(Velkor::UICOMP_buttonFactory::ActionIcon("Display", "flashlight"));
    set_m_initialProfilePlungePoint(PointVisualFactory::Create(plunge->GetParamObject(), 4,
                                                               plunge->GetInitialProfilePlungePoint(), nullptr,
                                                               "Specify initial profile plunge position", nullptr));
    m_initialProfilePlungePoint->set_parent_builder(plunge, "point");
    m_initialProfilePlungePoint->SetAllowApparentIntersection(true);
    m_initialProfilePlungePoint->set_title("Initial Profile Plunge Point");
    set_m_extendDistance(
        InheritableDoubleFactory::Create(const_cast<char*>("Extend Distance"), plunge->GetExtendDistanceBuilder()));
    set_m_stopDistance(
        InheritableDoubleFactory::Create(const_cast<char*>("Stop Distance"), plunge->GetStopDistanceBuilder()));
    // Runs last because it dereferences the fields created above.
    SetCompSensitivity();
}

void InitialProfilePlunge::SetCompSensitivity()
{
    Velkor::CamBuilder::InitialProfilePlunge* plunge = PlungeBuilder();
    if (!plunge || !m_initialProfilePlungeMode)
        return;
    const int mode = plunge->GetMode();
    // The cut parameters need no null test here: a non-null plunge builder was obtained through
    // them.
    const int strategy = TurnCutParametersOf(m_compBuilder)->GetTrfoperCutMethodBuilder()->GetValue();
    const bool coordinates = mode == AxialRadialMode;
    // Mode 0, "None", and values outside 1 to 3 hide every dependent field. Mode 2 with strategy 6
    // shows the distances, the button, the extend and the stop distance; mode 3 with another
    // strategy shows only the point and the extend distance.
    const bool plunges = mode == AutomaticMode || mode == AxialRadialMode || mode == SpecifyMode;
    m_axial->set_visibility(coordinates);
    m_radial->set_visibility(coordinates);
    m_displayPosition->set_visibility(coordinates);
    m_initialProfilePlungePoint->set_visibility(mode == SpecifyMode);
    m_extendDistance->set_visibility(plunges);
    m_stopDistance->set_visibility(plunges && strategy == DownOnlyFinishStrategy);
}

void InitialProfilePlunge::UpdateDisplay()
{
    if (m_initialProfilePlungePoint)
        m_initialProfilePlungePoint->UpdateDisplay();
}

Velkor::OM::UpdateResult InitialProfilePlunge::update()
{
    Velkor::CamBuilder::InitialProfilePlunge* plunge = PlungeBuilder();
    if (!plunge)
        return Velkor::OM::UpdateNotHandled;
    // A mode change returns at once, so the button is not looked at in the same call.
    if (ProfilePlungeEvent(m_initialProfilePlungeMode)) {
        SetCompSensitivity();
        return Velkor::OM::UpdateHandled;
    }
    if (ProfilePlungeEvent(m_displayPosition))
        TOPR__display_point(true, 0, plunge->GetAxialBuilder()->GetValue(), plunge->GetRadialBuilder()->GetValue(), 0.0,
                            " Initial Profile Plunge Position");
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
