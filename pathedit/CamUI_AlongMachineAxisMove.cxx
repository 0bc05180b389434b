/*
 * Builds the page that moves along the six machine axes, with an output toggle and a distance
 * field for each axis. implement_init creates the widgets in one loop over the axis table and
 * splits them into a linear and a rotary group. GetComponents sets what can be edited from the
 * builder before it hands the groups out, while update() does so from the toggles the user has
 * just changed. Both finish with ResolveAxesAvailable, which keeps the third rotary toggle out of
 * reach once two are on.
 */
#include "pathedit/CamUI_AlongMachineAxisMove.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a move along the machine axes.
constexpr int create_along_machine_axis_move_builder = 11;
// Axes 0 to 5 are X, Y, Z, A, B, C; the last three are rotary.
constexpr int MachineAxisCount = 6;
// The three rotary axes must stay adjacent and in this order, since ResolveAxesAvailable loops
// from A to C.
constexpr int MachineAxisA = 3;
constexpr int MachineAxisB = 4;
constexpr int MachineAxisC = 5;

// The output and axis strings are the builder property names that the widgets are bound to; the
// two labels are what the user reads.
struct MachineAxisNames {
    const char* output;
    const char* outputLabel;
    const char* axis;
    const char* axisLabel;
};

// Row order is the axis number passed to GetOutput and GetAxis, and it also fixes the slots that
// implement_init fills.
constexpr MachineAxisNames MachineAxes[MachineAxisCount] = {
    {"xOutput", "X-axis Output", "xAxis", "Machine X-axis"}, {"yOutput", "Y-axis Output", "yAxis", "Machine Y-axis"},
    {"zOutput", "Z-axis Output", "zAxis", "Machine Z-axis"}, {"aOutput", "A-axis Output", "aAxis", "Machine A-axis"},
    {"bOutput", "B-axis Output", "bAxis", "Machine B-axis"}, {"cOutput", "C-axis Output", "cAxis", "Machine C-axis"}};

// The builder outputs an axis whose output value is 1 or more.
bool MachineAxisOutput(Velkor::CamBuilder::AlongMachineAxisMoveBuilder* builder, int axis)
{
    return builder->GetOutput(axis) >= 1;
}

} // namespace

void AlongMachineAxisMove::implement_destroy() { ReleaseBuilderData(this); }

void AlongMachineAxisMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartMovePage<Velkor::CamBuilder::AlongMachineAxisMoveBuilder>(
        this, data, create_along_machine_axis_move_builder, "Machine Axes Move",
        "Specify distance along the machine axis");
    // Without a builder the members stay unset, and the other methods check for that before they
    // touch a widget.
    if (!builder)
        return;
    // Each axis takes two neighbouring slots, the toggle at axis * 2 and the field right after it.
    // Axis B, number 4, therefore has its toggle in slot 8 and its field in slot 9.
    Velkor::UICOMP* members[MachineAxisCount * 2];
    for (int axis = 0; axis < MachineAxisCount; ++axis) {
        const MachineAxisNames& names = MachineAxes[axis];
        Velkor::UICOMP_toggle* output =
            Velkor::UICOMP_toggleFactory::Create(names.outputLabel, builder->GetOutput(axis) > 0);
        output->set_parent_builder(builder, names.output);
        Velkor::UICOMP_double* value = Velkor::UICOMP_doubleFactory::Create(names.axisLabel, builder->GetAxis(axis), 0);
        value->set_parent_builder(builder, names.axis);
        members[axis * 2] = output;
        members[axis * 2 + 1] = value;
    }
    // The casts rely on that layout: even slots hold toggles and odd slots hold number fields.
    set_m_xOutput(static_cast<Velkor::UICOMP_toggle*>(members[0]));
    set_m_xAxis(static_cast<Velkor::UICOMP_double*>(members[1]));
    set_m_yOutput(static_cast<Velkor::UICOMP_toggle*>(members[2]));
    set_m_yAxis(static_cast<Velkor::UICOMP_double*>(members[3]));
    set_m_zOutput(static_cast<Velkor::UICOMP_toggle*>(members[4]));
    set_m_zAxis(static_cast<Velkor::UICOMP_double*>(members[5]));
    set_m_aOutput(static_cast<Velkor::UICOMP_toggle*>(members[6]));
    set_m_aAxis(static_cast<Velkor::UICOMP_double*>(members[7]));
    set_m_bOutput(static_cast<Velkor::UICOMP_toggle*>(members[8]));
    set_m_bAxis(static_cast<Velkor::UICOMP_double*>(members[9]));
    set_m_cOutput(static_cast<Velkor::UICOMP_toggle*>(members[10]));
    set_m_cAxis(static_cast<Velkor::UICOMP_double*>(members[11]));
    set_m_linearCoordGroup(Velkor::UICOMP_groupFactory::Create("Linear Coordinates", 6, members));
    // The rotary axes start at slot 6, three axes of two widgets each after the beginning, so each
    // group gets six members.
    set_m_rotaryCoordGroup(Velkor::UICOMP_groupFactory::Create("Rotary Coordinates", 6, members + 6));
    MovePageSettings::ShowProtectedMoveOf(this, data);
}

Velkor::CamBuilder::AlongMachineAxisMoveBuilder* AlongMachineAxisMove::AxesBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::AlongMachineAxisMoveBuilder*>(GetBuilder());
}

// Valid for axis 0 to 5 only; the index is not checked. The table is rebuilt from the members on
// each call, so it follows their current values.
Velkor::UICOMP_toggle* AlongMachineAxisMove::OutputToggle(int axis) const
{
    Velkor::UICOMP_toggle* const toggles[MachineAxisCount] = {m_xOutput, m_yOutput, m_zOutput,
                                                             m_aOutput, m_bOutput, m_cOutput};
    return toggles[axis];
}

Velkor::UICOMP_double* AlongMachineAxisMove::AxisField(int axis) const
{
    Velkor::UICOMP_double* const fields[MachineAxisCount] = {m_xAxis, m_yAxis, m_zAxis, m_aAxis, m_bAxis, m_cAxis};
    return fields[axis];
}

void AlongMachineAxisMove::ResolveAxesAvailable(bool fromWidgets)
{
    Velkor::CamBuilder::AlongMachineAxisMoveBuilder* builder = AxesBuilder();
    // One toggle stands for all of them, as implement_init sets them together or not at all.
    if (!builder || !m_aOutput)
        return;
    auto on = [&](int axis) {
        // After a user event the toggle alone counts. When the page is being shown, the builder
        // must output the axis as well.
        return OutputToggle(axis)->ask_value() && (fromWidgets || MachineAxisOutput(builder, axis));
    };
    const bool a = on(MachineAxisA);
    const bool b = on(MachineAxisB);
    const bool c = on(MachineAxisC);
    // With A and C on, B is blocked; with fewer than two on, the result is -1, which matches no
    // axis, so all three toggles are enabled. If all three are on, the first test wins and C is
    // blocked.
    const int blocked = a && b ? MachineAxisC : a && c ? MachineAxisB : b && c ? MachineAxisA : -1;
    for (int axis = MachineAxisA; axis <= MachineAxisC; ++axis)
        OutputToggle(axis)->set_sensitivity(axis != blocked);
}

int AlongMachineAxisMove::GetComponentCount(int itemCode)
{
    // The two stands for the linear and rotary groups that GetComponents answers for the same
    // item.
    if (itemCode == DefinitionGroupItem)
        return m_linearCoordGroup ? 2 : 0;
    return CustomizedMove::GetComponentCount(itemCode);
}

// What the page shows follows what the builder outputs now.
void AlongMachineAxisMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    if (itemCode != DefinitionGroupItem) {
        CustomizedMove::GetComponents(itemCode, position, components, count);
        return;
    }
    Velkor::CamBuilder::AlongMachineAxisMoveBuilder* builder = AxesBuilder();
    if (builder && m_xAxis) {
        // A distance can be edited only while its axis is output.
        for (int axis = 0; axis < MachineAxisCount; ++axis)
            AxisField(axis)->set_sensitivity(MachineAxisOutput(builder, axis));
        ResolveAxesAvailable(false);
    }
    AnswerComponents({m_linearCoordGroup, m_rotaryCoordGroup}, components, count);
}

Velkor::OM::UpdateResult AlongMachineAxisMove::update()
{
    // The base result is dropped: only events from this page's own toggles and fields decide what
    // is returned.
    CustomizedMove::update();
    if (!AxesBuilder() || !m_xOutput)
        return Velkor::OM::UpdateNotHandled;
    bool handled = false;
    for (int axis = 0; axis < MachineAxisCount; ++axis) {
        Velkor::UICOMP_toggle* output = OutputToggle(axis);
        if (ReportsAnyEvent(output)) {
            // The field follows the toggle at once, without waiting for the page to be shown
            // again.
            AxisField(axis)->set_sensitivity(output->ask_value());
            handled = true;
        }
        handled = handled || ReportsAnyEvent(AxisField(axis));
    }
    // Runs on every pass, after the loop, so that a rotary toggle changed above is already
    // counted.
    ResolveAxesAvailable(true);
    return handled ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
