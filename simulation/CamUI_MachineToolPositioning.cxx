/*
 * Moves the machine's kinematic model along with the tool manipulator by means of a positional
 * simulation object that exists while positioning is on. The toggle's event or the dialog's
 * sensitivity call leads to SetPositioningActive, which creates or deletes that object;
 * manipulator drags arrive through the listener and end in DragMachine. Each move reads the
 * manipulator's frame, hands it to the simulation and writes the frame back. The shared state is
 * m_pisv: null means off, and the methods that need the machine return early or use a default
 * then. The manipulator should be set before switching on, otherwise the set-up move starts from
 * the identity frame.
 */
#include "simulation/CamUI_MachineToolPositioning.hxx"

#include "forma/UserMessage.hxx"
#include "frameset/OverrideColour.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "kinema/Kinematics.hxx"
#include "machina/Turning.hxx"
#include "simulation/CamUI_Vector3.hxx"
#include "simulo/Positional.hxx"
#include "simulo/Simulation.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// A requested axis this close (squared) to the machine's is reached.
constexpr double ReachedAxisTolerance = 1e-20;

// The orientation holds three axis vectors one after the other, with the tool axis in elements 6
// to 8. The defaults are the identity, so a missing manipulator still yields a usable frame.
struct Frame {
    double origin[3] = {0.0, 0.0, 0.0};
    double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

Frame FrameOf(Velkor::UICOMP_manip* manipulator)
{
    Frame frame;
    if (manipulator) {
        manipulator->ask_origin(frame.origin);
        manipulator->ask_orientation(frame.orientation);
    }
    return frame;
}

void PutFrame(Velkor::UICOMP_manip* manipulator, const Frame& frame)
{
    if (!manipulator)
        return;
    manipulator->set_origin(frame.origin);
    manipulator->set_orientation(frame.orientation);
}

} // namespace

void MachineToolPositioning::InitCreate(Velkor::CUTTER* cutter, const char* label, bool initialState)
{
    const Velkor::OM::tag_t part = CONTEXT_ask_work_part();
    if (SIM_root_s* root = PART_ask_sim_module_root(part))
        set_m_kimObject(SIM_ROOT_ask_kinematic_model(root, part));
    set_m_cutter(cutter);
    set_properties_from_memory(true);
    // Without a label there is no toggle, and the sensitivity alone then decides whether
    // positioning runs.
    if (label)
        set_m_machineToolPositioning(Velkor::UICOMP_toggleFactory::Create(label, initialState));
    post_init();
}

void MachineToolPositioning::SetManipulator(Velkor::UICOMP_manip* manipulator)
{
    if (!manipulator)
        return;
    set_m_manip(manipulator);
    Velkor::UICOMP_manip_set_listener(manipulator, this);
}

bool MachineToolPositioning::IsMachineLoaded()
{
    return m_kimObject && SIM_KIM_ask_machine_root_component(m_kimObject) != 0 && NCMCT_is_machine_part_loaded();
}

void MachineToolPositioning::SetPositioningSensitivity(bool on)
{
    if (!IsMachineLoaded()) {
        if (m_machineToolPositioning)
            m_machineToolPositioning->set_visibility(false);
        SetPositioningActive(false);
        return;
    }
    if (m_machineToolPositioning)
        m_machineToolPositioning->set_visibility(on);
    // With a toggle both conditions must hold: `on` true and the toggle unchecked still switches
    // positioning off.
    SetPositioningActive(on && (!m_machineToolPositioning || m_machineToolPositioning->ask_value()));
}

void MachineToolPositioning::SetPositioningActive(bool on)
{
    if (on) {
        // Without a kinematic model there is no machine to move.
        if (m_pisv || !m_kimObject)
            return;
        Frame frame = FrameOf(m_manip);
        Velkor::Sim::IPositionalIsv* positional = Velkor::Sim::IPositionalIsv::CreateObject(m_kimObject, m_cutter);
        positional->SwitchOn();
        double workArea[2] = {0.0, 0.0};
        positional->SetupMove(frame.origin, frame.orientation, workArea);
        // With no cutter the manipulator snaps to the frame the machine reached; with one, this
        // step is left out.
        if (!m_cutter)
            positional->AskReachedFrame(frame.origin, frame.orientation);
        set_m_pisv(positional);
        PutFrame(m_manip, frame);
        return;
    }
    Velkor::Sim::IPositionalIsv* positional = m_pisv;
    if (!positional)
        return;
    // The tool's machine component was hidden while the machine held the tool: show it again.
    if (m_cutter) {
        if (const int component = SV_KIM_find_component_by_name(m_kimObject, m_cutter->AskName())) {
            SIM_KIM_BlankSpinningGeometry(m_kimObject, component, true);
            SIM_KIM_ShowOrHideComponent(m_kimObject, component, true);
        }
    }
    // The field is cleared before the delete, so that nothing can reach the dying object through
    // it. This class owns the simulation object.
    set_m_pisv(nullptr);
    delete positional;
}

void MachineToolPositioning::DragMachine(bool setup)
{
    // Besides a simulation and a manipulator, the simulation must report itself ready; otherwise
    // the drag is dropped and the drag flag stays as it was.
    if (!m_pisv || !m_manip || !m_pisv->IsReady())
        return;
    Frame frame = FrameOf(m_manip);
    double workArea[2] = {0.0, 0.0};
    if (setup)
        m_pisv->SetupMove(frame.origin, frame.orientation, workArea);
    else
        m_pisv->DragMove(frame.origin, frame.orientation, workArea);
    if (!m_cutter)
        m_pisv->AskReachedFrame(frame.origin, frame.orientation);
    PutFrame(m_manip, frame);
    set_m_isDragMachine(true);
}

void MachineToolPositioning::GetMachineToolAxis(double axis[3])
{
    vec3::Put(vec3::ZAxis, axis);
    if (!m_pisv)
        return;
    Frame frame;
    m_pisv->AskReachedFrame(frame.origin, frame.orientation);
    // The third axis of the reached orientation replaces the (0, 0, 1) put there as the default.
    vec3::Put(vec3::Of(frame.orientation + 6), axis);
}

void MachineToolPositioning::PositionToToolAxis(Velkor::OM::tag_t toolOccurrence, const double axis[3])
{
    if (!m_pisv || !m_pisv->IsReady())
        return;
    double held[3];
    GetMachineToolAxis(held);
    const vec3::Vec difference = vec3::Sub(vec3::Of(axis), vec3::Of(held));
    if (!toolOccurrence)
        return;
    // The squared length is compared, so the limit equals a difference of 1e-10. Held (0, 0, 1)
    // against a requested (0.001, 0, 1) gives 1e-6 and is reported.
    if (vec3::Dot(difference, difference) > ReachedAxisTolerance) {
        UI_show_message(nat110("Machine cannot be positioned to the current tool axis."));
        DSS_OCL_set_override_color(&toolOccurrence, 1, CCD_ask_isv_limit_violation_color());
    } else {
        // Colour 0 takes the override off once the axis is reached again.
        DSS_OCL_set_override_color(&toolOccurrence, 1, 0);
    }
}

void MachineToolPositioning::Deactivate() { SetPositioningActive(false); }

Velkor::OM::UpdateResult MachineToolPositioning::update()
{
    if (!m_machineToolPositioning || !m_machineToolPositioning->ask_event())
        return Velkor::OM::UpdateNotHandled;
    SetPositioningActive(m_machineToolPositioning->ask_value());
    return Velkor::OM::UpdateHandled;
}

void MachineToolPositioning::OnManipulatorDrag(int reason)
{
    // Reason 1 is followed as a drag move; other reasons leave the machine where it is.
    if (reason == 1)
        DragMachine(false);
}

void MachineToolPositioning::implement_destroy()
{
    // Switching off here deletes the simulation object and shows the tool's component again before
    // the dialog goes away.
    SetPositioningActive(false);
}

} // namespace Velkor::CamUI
