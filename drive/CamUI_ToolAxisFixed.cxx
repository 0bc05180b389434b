/*
 * Runs an axis chooser, a vector field and, for "Dynamic", a tool shown at a manipulator. The
 * vector field is what they share: dragging the manipulator writes a new direction into it, and
 * editing it moves the manipulator. InitCreate has to come first, as update and SetCompSensitivity
 * do nothing without chooser and vector; the tool display is added later, in
 * dialog_post_constructor. A type change, the opening of the dialog and on_hijack all end in
 * SetCompSensitivity, which decides what is visible.
 */
#include "drive/CamUI_ToolAxisFixed.hxx"

#include <algorithm>

#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Directions.hxx"
#include "blocks/Selectors.hxx"
#include "drive/CamUI_ToolAxisType.hxx"
#include "frameset/Manip.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "machina/Geometry.hxx"
#include "machina/Operation.hxx"
#include "machina/ToolAxisQueries.hxx"
#include "machina/Turning.hxx"
#include "simulation/CamUI_MachineToolPositioning.hxx"
#include "tools/CamUI_ToolDisplayDynamic.hxx"

namespace Velkor::CamUI {

namespace {

// The order has to match AxisCode, because the chosen position goes to the builder unchanged:
// "Dynamic", the fifth entry, is code 4.
const char* const FixedAxisChoices[] = {"+ZM Axis", "Specify Vector", "Normal To Floor Face", "Normal To First Face",
                                        "Dynamic"};

// The operation's tool, or null.
Velkor::CUTTER* ToolOfOperation(Velkor::PARAM* param)
{
    auto* operation = ObjectAs<Velkor::OPR>(param, Velkor::OPRClassId);
    return operation ? OPR_ask_tool(operation) : nullptr;
}

// Whether the machine follows the tool: a positioning object and the preference.
Velkor::CamUI::MachineToolPositioning* FollowingMachine(ToolDisplayDynamic* display)
{
    // Null stands for three cases alike: no display, no positioning object, or the preference
    // switched off. Callers therefore need a single test.
    MachineToolPositioning* machine = display ? display->GetMachineToolPositioning() : nullptr;
    return machine && CP_ask_visualize_dyn_machine_pos_tool_axis_value() ? machine : nullptr;
}

} // namespace

void ToolAxisFixed::InitCreate(Velkor::CamBuilder::ToolAxisFixedBuilder* builder)
{
    if (!builder || !builder->GetParamObject())
        return;
    SetCompBuilder(builder);
    set_m_toolAxis(Velkor::UICOMP_enumFactory::Create("Axis", 5, FixedAxisChoices));
    // The builder's flags decide whether the two face choices are offered. Hidden entries have to
    // keep their numbers, since the codes are compared with AxisCode.
    m_toolAxis->set_option_visibility(NormalToFloorFace, builder->GetFloorFaceFlag());
    m_toolAxis->set_option_visibility(NormalToFirstFace, builder->GetFirstFaceFlag());
    m_toolAxis->set_value(builder->GetAxisType());
    CreateVectorComp();
    set_label("Tool Axis");
    set_with_group(true);
    if (ask_with_group())
        set_group_expanded_state(false);
    // Comes last so that chooser and vector are in place for whatever runs after creation.
    CallPostInit(this);
}

Velkor::CamBuilder::ToolAxisFixedBuilder* ToolAxisFixed::FixedBuilder() const
{
    return static_cast<Velkor::CamBuilder::ToolAxisFixedBuilder*>(GetCompBuilder());
}

void ToolAxisFixed::CreateVectorComp()
{
    Velkor::CamBuilder::ToolAxisFixedBuilder* builder = FixedBuilder();
    if (!builder)
        return;
    set_m_vector(Velkor::UICOMP_vectorFactory::Create("Specify Vector", builder->GetVector(), 2));
    m_vector->set_option(3);
    m_vector->set_parent_builder(builder, "vector");
}

// A new direction in "Specify Vector"; the host moves it into the builder.
void ToolAxisFixed::ShowVector(const double origin[3], const double direction[3])
{
    m_vector->set_direction_tag(DIRECTION_create(origin, direction));
}

// Uses m_vector and m_toolDisplay untested; both callers check them first.
void ToolAxisFixed::PlaceManipulatorAtVector()
{
    double origin[3];
    double direction[3];
    m_vector->ask_origin(origin);
    m_vector->ask_direction(direction);
    m_toolDisplay->SetManipulatorOrigin(origin);
    m_toolDisplay->SetToolAxis(direction);
}

void ToolAxisFixed::StartDirection(const double shown[3], double direction[3]) const
{
    Velkor::PARAM* param = FixedBuilder()->GetParamObject();
    // The Z axis sits in different elements of the two matrices: 6, 7, 8 for the machine
    // coordinate system of the operation, but 2, 5, 8 for globat.orientation. Swapping the two
    // would go unnoticed with an identity matrix, where both give (0, 0, 1), and show only with a
    // rotated one.
    if (IsA(param, Velkor::PMOPClassId)) {
        double origin[3];
        double orientation[9];
        PMOP_ask_machcs(param, origin, orientation);
        std::copy(orientation + 6, orientation + 9, direction);
    } else if (IsA(param, Velkor::SCOPRClassId)) {
        const double* m = globat.orientation;
        const double z[3] = {m[2], m[5], m[8]};
        std::copy(z, z + 3, direction);
    } else {
        std::copy(shown, shown + 3, direction);
    }
}

void ToolAxisFixed::ShowDynamicAxis()
{
    double origin[3];
    double direction[3];
    m_vector->ask_origin(origin);
    m_vector->ask_direction(direction);
    // Only a change from "+ZM Axis" starts again from the operation's own +ZM.
    if (m_previousType == PlusZmAxis) {
        // -1 is no axis code, so the restart happens once per change. Going from 0 to 4 replaces
        // the vector with +ZM; the next refresh on 4 finds -1 and keeps the axis the user has
        // turned since.
        set_m_previousType(-1);
        StartDirection(direction, direction);
        m_toolDisplay->SetManipulatorOrigin(origin);
        m_toolDisplay->SetToolAxis(direction);
        ShowVector(origin, direction);
    }
    m_toolDisplay->DisplayTool(origin, direction);
    if (MachineToolPositioning* machine = FollowingMachine(m_toolDisplay)) {
        machine->SetPositioningSensitivity(true);
        machine->PositionToToolAxis(m_toolDisplay->GetToolOccurance(), direction);
    }
}

void ToolAxisFixed::SetCompSensitivity()
{
    if (!m_toolAxis || !m_vector)
        return;
    const int code = m_toolAxis->ask_value();
    m_vector->set_visibility(code == SpecifyVector);
    // A component that is itself hidden counts as not wanting the tool, so the manipulator and the
    // tool go with it.
    const bool wanted = ask_visibility() && code == Dynamic;
    if (!m_toolDisplay)
        return;
    if (Velkor::UICOMP_manip* manipulator = m_toolDisplay->GetManipulator())
        manipulator->set_visibility(wanted);
    // With the preview preference off, "Dynamic" still shows the manipulator, but falls through to
    // the lines that hide the tool and disable the positioning.
    if (wanted && CCD_ask_tool_initial_preview_value()) {
        ShowDynamicAxis();
        return;
    }
    m_toolDisplay->HideTool();
    // Asked directly and not through FollowingMachine, so that the positioning is disabled even
    // when the preference is off by now.
    if (MachineToolPositioning* machine = m_toolDisplay->GetMachineToolPositioning())
        machine->SetPositioningSensitivity(false);
}

void ToolAxisFixed::FollowManipulator()
{
    double origin[3];
    double axis[3];
    m_toolDisplay->GetManipulatorOrigin(origin);
    m_toolDisplay->GetToolAxis(axis);
    if (MachineToolPositioning* machine = FollowingMachine(m_toolDisplay)) {
        machine->PositionToToolAxis(m_toolDisplay->GetToolOccurance(), axis);
        machine->DragMachine(true);
    }
    // ShowDynamicAxis reads this same field, so the next refresh keeps the dragged axis.
    ShowVector(origin, axis);
}

Velkor::OM::UpdateResult ToolAxisFixed::update()
{
    Velkor::CamBuilder::ToolAxisFixedBuilder* builder = FixedBuilder();
    if (!builder || !m_toolAxis || !m_vector)
        return Velkor::OM::UpdateNotHandled;
    if (m_toolAxis->ask_event()) {
        // Only a change the builder took counts as the previous type.
        const int before = builder->GetAxisType();
        if (WriteAxisType(this, ToolAxisFixedInterface, builder, m_toolAxis->ask_value(), m_toolAxis))
            set_m_previousType(before);
        // Runs after a refused write too, so the fields fit whatever the chooser then shows. After
        // an accepted change from 0 to 4 it finds m_previousType at 0 and, with the preview on,
        // starts again from +ZM.
        SetCompSensitivity();
        return Velkor::OM::UpdateHandled;
    }
    if (m_vector->ask_event()) {
        if (m_toolDisplay)
            PlaceManipulatorAtVector();
        return Velkor::OM::UpdateHandled;
    }
    if (m_toolDisplay && m_toolDisplay->ask_event()) {
        FollowManipulator();
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

void ToolAxisFixed::dialog_post_constructor(DLG_cb_data_s* shown)
{
    if (Velkor::CamBuilder::ToolAxisFixedBuilder* builder = FixedBuilder(); builder && m_vector) {
        // The display is created the first time the dialog is constructed and reused afterwards; a
        // later pass prepares its tool only when the preview is wanted.
        if (!m_toolDisplay) {
            set_m_toolDisplay(ToolDisplayDynamicFactory::Create(ToolOfOperation(builder->GetParamObject())));
            if (m_toolDisplay)
                m_toolDisplay->SetHideToolOnDeactivate(true);
        } else if (CCD_ask_tool_initial_preview_value()) {
            m_toolDisplay->PrepareTool();
        }
        if (m_toolDisplay) {
            PlaceManipulatorAtVector();
            m_toolDisplay->SetHideTool(!CCD_ask_tool_initial_preview_value());
            if (MachineToolPositioning* machine = FollowingMachine(m_toolDisplay))
                machine->SetPositioningSensitivity(true);
        }
        // Has to follow the creation of the display: without one it sets the visibility of the
        // vector and returns.
        SetCompSensitivity();
    }
    CamCiBaseComp::dialog_post_constructor(shown);
}

void ToolAxisFixed::on_hijack()
{
    CamCiBaseComp::on_hijack();
    Velkor::CamBuilder::ToolAxisFixedBuilder* builder = FixedBuilder();
    if (!builder || !m_toolAxis)
        return;
    // The builder's type replaces what the chooser showed. m_previousType is left alone, so this
    // refresh does not itself count as a change of type.
    m_toolAxis->set_value(builder->GetAxisType());
    SetCompSensitivity();
}

} // namespace Velkor::CamUI
