/*
 * Drives the axes and the spindle of a kinematic model from dialog widgets, through one positional
 * simulation that m_pisv holds until implement_destroy. No axis list is stored: tree row n stands
 * for the nth axis that a fresh iterator yields, so row numbers and iteration order must agree.
 * Selecting a row loads that axis's range and position into the slider and the value field. Their
 * events pass through update() to MoveSelectedAxis, which also refreshes the manipulator where the
 * spindle can move. A dragged manipulator sends its frame the other way, into the simulation.
 */
#include "simulation/CamUI_SimKimPreviewMotion.hxx"

#include <cstdio>
#include <memory>

#include "frameset/Handles.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "kinema/Kinematics.hxx"
#include "simpanel/Ticker.hxx"
#include "simulo/Positional.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

// The one motion kind shown as "Rotary" and scaled to degrees; another kind counts as linear.
constexpr int RotaryMotion = 2;
// 180 divided by pi.
constexpr double RotaryAxisDegreesPerRadian = 57.29577951308232;
// An axis without limits turns or moves this far either way.
constexpr double UnlimitedAxisRange = 360.0;
constexpr int SliderScalePresentation = 2;
// Handles 4, 5 and 6 turn the spindle.
constexpr int RotationHandles[] = {4, 5, 6};

// Starts as the identity frame, so a frame is well defined even before a query fills it.
struct Frame3 {
    double origin[3] = {0.0, 0.0, 0.0};
    double orientation[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
};

} // namespace

void SimKimPreviewMotion::implement_init(Velkor::OM::MethodicObject* data)
{
    // The cast gives null for an object of another class, and create_tree is then told that there
    // is no model.
    auto* model = dynamic_cast<Velkor::SV_KIM*>(data);
    // The simulation has to exist before set_default_configuration runs, which asks it whether the
    // spindle can move.
    set_m_pisv(Velkor::Sim::IPositionalIsv::CreateObject(model, nullptr));
    m_pisv->SetSpindleAboutPart(false);
    create_tree(nullptr, model != nullptr);
    // Paired with the call passing 0 in implement_destroy; dropping either one leaves the menu
    // state unbalanced.
    UI_SIM_KIM_disable_vq_menu(1);
}

void SimKimPreviewMotion::set_default_configuration()
{
    set_title("Preview Motion");
    set_cue("Choose Axis Name and use slider to preview the motion");
    set_properties_from_memory(true);
    if (!m_groupMoveAxes || !m_groupMoveSpindle)
        return;

    m_groupMoveAxes->set_label("Move Axes");
    m_labelPosition->set_label("Move Axis");
    m_doubleCurrentValue->set_label("");
    Velkor::UICOMP* axes[] = {m_treeControl, m_labelPosition, m_doubleCurrentValue, m_doubleSlider};
    m_groupMoveAxes->set_members(4, axes);
    // The attachments put both widgets under the label, with the slider on the left and the value
    // field to its right. Each names the other as neighbour, so a change to one side needs the
    // matching change on the other.
    Velkor::UIFW_dialog_layout& value = m_doubleCurrentValue->ask_dialog_layout();
    value.set_top_attachment(m_labelPosition);
    value.set_left_attachment(m_doubleSlider);
    value.set_right_attachment(nullptr);
    Velkor::UI::FW::SetLogicalProperty(m_doubleSlider, "TitleVisibility", false);
    Velkor::UI::FW::SetIntegerProperty(m_doubleSlider, "PresentationStyle", SliderScalePresentation);
    Velkor::UI::FW::SetLogicalProperty(m_doubleSlider, "ValueVisibility", false);
    Velkor::UI::FW::SetLogicalProperty(m_doubleSlider, "LimitsVisibility", true);
    Velkor::UIFW_dialog_layout& slider = m_doubleSlider->ask_dialog_layout();
    slider.set_top_attachment(m_labelPosition);
    slider.set_left_attachment(nullptr);
    slider.set_right_attachment(m_doubleCurrentValue);
    // Inch parts move in finer steps than metric ones.
    Velkor::UI::FW::SetDoubleProperty(m_doubleSlider, "Scale",
                                      PART_ask_units(CONTEXT_ask_work_part()) != 0 ? 1.0 : 10.0);

    m_groupMoveSpindle->set_label("Move Spindle");
    m_toggleSpindle->set_label("Move Spindle about Part");
    m_toggleSpindle->set_value(false);
    Velkor::UICOMP* spindle[] = {m_toggleSpindle, m_manip};
    m_groupMoveSpindle->set_members(2, spindle);
    Velkor::UI::FW::SetStringProperty(m_manip, "Title", "");
    Velkor::UI::FW::SetLogicalProperty(m_manip, "HasOriginGwif", false);
    Velkor::UI::FW::SetLogicalProperty(m_manip, "IsWCSCoordinates", false);
    m_manip->set_visibility(false);
    m_manip->set_setting(3);
    m_manip->set_axis_labels("X", "Y", "Z");
    // Without a simulation the spindle counts as fixed and its whole group stays hidden.
    const bool movable = m_pisv && m_pisv->CanMoveSpindle();
    m_groupMoveSpindle->set_visibility(movable);
    if (movable) {
        Frame3 frame;
        // The manipulator starts on the setup frame; later refreshes in TakeSpindleFrame use the
        // spindle's current frame instead.
        m_pisv->AskSetupSpindleFrame(frame.origin, frame.orientation);
        m_manip->set_origin(frame.origin);
        m_manip->set_orientation(frame.orientation);
    }
}

void SimKimPreviewMotion::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::EASYTL_tree_list* list = m_treeControl ? m_treeControl->ask_tree_list() : nullptr;
    if (!list)
        return;
    const Velkor::EASYTL_app_options options;
    // Passing `this` as client data is what lets the static OnNodeSelect find its dialog again.
    // "Axis Name" becomes column 0, so the two columns added next are 1 and 2.
    Velkor::EASYTL_app* app = Velkor::EASYTL_appFactory::Create(list, nat110("Axis Name"), OnNodeSelect, this, options);
    app->AddColumn(nat110("##110Type"), 50);
    app->AddColumn(nat110("Initial Value"), 70);
    app->SetColumnWidth(0, 110);
    set_m_treeApp(app);

    std::unique_ptr<Velkor::Sim::DegofIterator> axis(m_pisv ? m_pisv->CreateDegofIterator() : nullptr);
    if (axis)
        axis->Start();
    // Rows are numbered from 1 in iteration order, the numbering AxisIterator counts by. Number 0
    // is the parent of each row and elsewhere means that no row is selected.
    for (Velkor::EASYTL_node_t node = 1; axis && !axis->IsDone(); axis->Next(), ++node) {
        char initial[133];
        // Four decimals, so 12.5 reads "12.5000"; a longer text is cut at the buffer's size
        // instead of overrunning it.
        std::snprintf(initial, sizeof initial, "%.4lf", axis->AskInitialValue());
        app->AddNode(0, node, axis->AskName(), "");
        app->SetColumnText(node, 1, axis->AskMotionKind() == RotaryMotion ? "Rotary" : "Linear");
        app->SetColumnText(node, 2, initial);
    }
    // A model without axes has no first axis to show.
    if (app->AskFirstNode()) {
        SelectAxis(app->AskFirstNode(), true);
        std::unique_ptr<Velkor::Sim::DegofIterator> first(AxisIterator(app->AskFirstNode()));
        if (first)
            ShowAxisValue(first->AskLowerLimit(), first->AskUpperLimit(), first->AskInitialValue());
    }
    Velkor::UICOMP::dialog_post_constructor(shown);
}

// Walks a new iterator from the first axis on each call: node 3 takes two steps. The caller owns
// the result and must delete it, which the callers here do by wrapping it in a unique_ptr.
Velkor::Sim::DegofIterator* SimKimPreviewMotion::AxisIterator(Velkor::EASYTL_node_t node)
{
    if (!m_pisv || node == 0)
        return nullptr;
    std::unique_ptr<Velkor::Sim::DegofIterator> axis(m_pisv->CreateDegofIterator());
    axis->Start();
    for (Velkor::EASYTL_node_t k = 1; k < node && !axis->IsDone(); ++k)
        axis->Next();
    // Past the last axis the iterator is still owned here and is deleted on return; otherwise
    // release() hands it over.
    return axis->IsDone() ? nullptr : axis.release();
}

// The host's row selection; the dialog hears of it through its callback.
void SimKimPreviewMotion::SelectAxis(Velkor::EASYTL_node_t node, bool notify)
{
    if (!m_treeApp)
        return;
    m_treeApp->SelectNodes({node});
    // With `notify` off the row is marked but NodeSelected is not called from here, so the slider
    // and the value field keep what they show.
    if (notify)
        NodeSelected(node);
}

// Static because the tree takes a plain function; the dialog comes back through clientData.
// Reasons other than selected and deselected are ignored.
void SimKimPreviewMotion::OnNodeSelect(Velkor::EASYTL_app*, int reason, Velkor::EASYTL_node_t node, void* clientData)
{
    auto* dialog = static_cast<SimKimPreviewMotion*>(clientData);
    if (!dialog)
        return;
    if (reason == Velkor::EASYTL_selected)
        dialog->NodeSelected(node);
    else if (reason == Velkor::EASYTL_deselected)
        dialog->NodeDeselected();
}

void SimKimPreviewMotion::NodeSelected(Velkor::EASYTL_node_t node)
{
    if (!m_doubleCurrentValue || !m_doubleSlider)
        return;
    // Undoes the greying of NodeDeselected.
    m_doubleCurrentValue->set_sensitivity(true);
    m_doubleSlider->set_sensitivity(true);
    std::unique_ptr<Velkor::Sim::DegofIterator> axis(AxisIterator(node));
    if (!axis)
        return;
    const bool limited = axis->AskLimitsOn();
    // An axis with its limits off gets the range -360 to 360 whatever limits it reports.
    const double minimum = limited ? axis->AskLowerLimit() : -UnlimitedAxisRange;
    const double maximum = limited ? axis->AskUpperLimit() : UnlimitedAxisRange;
    double position = axis->AskCurrentValue();
    // The current value of a rotary axis is scaled from radians to degrees for display: 1.5708
    // shows as about 90.
    if (axis->AskMotionKind() == RotaryMotion)
        position *= RotaryAxisDegreesPerRadian;
    ShowAxisValue(minimum, maximum, position);
}

// Only greys the two widgets; the last range and value stay visible in them.
void SimKimPreviewMotion::NodeDeselected()
{
    if (m_doubleCurrentValue)
        m_doubleCurrentValue->set_sensitivity(false);
    if (m_doubleSlider)
        m_doubleSlider->set_sensitivity(false);
}

void SimKimPreviewMotion::ShowAxisValue(double minimum, double maximum, double value)
{
    for (Velkor::UICOMP_double* field : {m_doubleCurrentValue, m_doubleSlider}) {
        if (!field)
            continue;
        // The range goes in before the value, so the new value is not set while the previous
        // axis's range still stands.
        field->set_minimum(minimum);
        field->set_maximum(maximum);
        field->set_value(value);
    }
}

// Copies the simulation's current spindle frame to the manipulator, after an axis move and when
// the spindle toggle is switched on.
void SimKimPreviewMotion::TakeSpindleFrame()
{
    if (!m_pisv || !m_manip)
        return;
    Frame3 frame;
    m_pisv->AskSpindleFrame(frame.origin, frame.orientation);
    m_manip->set_origin(frame.origin);
    m_manip->set_orientation(frame.orientation);
}

void SimKimPreviewMotion::MoveSelectedAxis(Velkor::EASYTL_node_t node, double value)
{
    std::unique_ptr<Velkor::Sim::DegofIterator> axis(AxisIterator(node));
    if (!axis)
        return;
    // m_pisv needs no test here, since AxisIterator returns null without it.
    m_pisv->MoveAxis(axis.get(), value);
    // An axis move can carry the spindle along, so the manipulator has to be placed again or it
    // would stay at the old frame.
    if (m_pisv->CanMoveSpindle())
        TakeSpindleFrame();
}

// Handles one kind of event per call, in the order manipulator, axis value, spindle toggle; the
// first that applies returns.
Velkor::OM::UpdateResult SimKimPreviewMotion::update()
{
    // A widget that does not exist counts as not raised.
    auto raised = [](Velkor::UICOMP* widget) { return widget && widget->ask_event(); };
    // 0 when the tree is missing or nothing is selected; AxisIterator answers 0 with null.
    const Velkor::EASYTL_node_t node =
        m_treeApp && !m_treeApp->AskSelectedNodes().empty() ? m_treeApp->AskSelectedNodes().front() : 0;
    if (raised(m_manip) && m_pisv) {
        Frame3 frame;
        m_manip->ask_orientation(frame.orientation);
        m_manip->ask_origin(frame.origin);
        int result = 0;
        // The move about the part needs all three conditions; a manipulator event that misses one
        // goes to the plain spindle move.
        if (m_manip->ask_manip_event() == 2 && m_manip->ask_mode() == 1 && m_manip->ask_scalar_value() == 0.0)
            m_pisv->MoveSpindleAboutPart(frame.origin, frame.orientation, &result);
        else
            m_pisv->MoveSpindle(frame.origin, frame.orientation, &result);
        // Marks the row again without notification, so the axis widgets are not reloaded.
        if (node)
            SelectAxis(node, false);
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_doubleCurrentValue) || raised(m_doubleSlider)) {
        // The two widgets show one position.
        const bool typed = raised(m_doubleCurrentValue);
        // The value field wins if both were raised. Typing 30 sets the slider to 30 and then moves
        // the selected axis to 30.
        const double value = typed ? m_doubleCurrentValue->ask_value() : m_doubleSlider->ask_value();
        (typed ? m_doubleSlider : m_doubleCurrentValue)->set_value(value);
        // Without a selected row the two widgets still agree, but nothing moves.
        if (node)
            MoveSelectedAxis(node, value);
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_toggleSpindle) && m_pisv && m_manip) {
        const bool on = m_toggleSpindle->ask_value();
        m_manip->set_visibility(on);
        // Runs for both states, so switching off also returns the simulation to its starting mode.
        m_pisv->SetSpindleAboutPart(on);
        if (on) {
            UIFW_ask_uifw()->SetFocus(m_manip);
            TakeSpindleFrame();
            // Starts with ten visible handles; the loop then hides 4, 5 and 6 unless the
            // simulation offers rotation.
            bool handles[10] = {true, true, true, true, true, true, true, true, true, true};
            const bool rotation = m_pisv->HasRotationHandles();
            for (int handle : RotationHandles)
                handles[handle] = rotation;
            m_manip->SetVisibilityOfIndividualHandles(handles);
        }
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

const char* SimKimPreviewMotion::ask_help_context() { return "UI_CAM_ISV_PREVIEW_MOTION"; }

// Leaves the array untouched when there is no manipulator, so a caller should initialise it first;
// AskManipOrientation does the same.
void SimKimPreviewMotion::AskManipOrigin(double origin[3])
{
    if (m_manip)
        m_manip->ask_origin(origin);
}

void SimKimPreviewMotion::SetManipOrigin(const double origin[3])
{
    if (m_manip)
        m_manip->set_origin(origin);
}

void SimKimPreviewMotion::AskManipOrientation(double orientation[9])
{
    if (m_manip)
        m_manip->ask_orientation(orientation);
}

void SimKimPreviewMotion::SetManipOrientation(const double orientation[9])
{
    if (m_manip)
        m_manip->set_orientation(orientation);
}

void SimKimPreviewMotion::implement_destroy()
{
    if (Velkor::Sim::IPositionalIsv* positional = m_pisv) {
        // The member is cleared before the release, so nothing can reach the simulation through it
        // while it is being released.
        set_m_pisv(nullptr);
        positional->Release(1);
    }
    // Runs even when no simulation was held, because implement_init locks the menu in either case.
    UI_SIM_KIM_disable_vq_menu(0);
}

} // namespace Velkor::CamUI
