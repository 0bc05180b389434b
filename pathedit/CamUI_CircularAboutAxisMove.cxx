/*
 * Builds the page for a circular move about an axis and shows only the fields that fit the chosen
 * axis type, motion end and extension. implement_init creates all the widgets, whatever the
 * current choices are. GetComponents then sets their visibility from the builder, and update()
 * sets it again from the widgets after an event. Widgets with a property name are bound to the
 * builder, while the two angles are written to it by update(). Choosing "Tool Vector" goes through
 * DropArcAxis, which clears the builder's axis and can be refused.
 */
#include "pathedit/CamUI_CircularAboutAxisMove.hxx"

#include "artisan/MovePageBuilders.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "pathedit/CamUI_MovePageSettings.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"

namespace Velkor::CamUI {

namespace {

// "CAM.MoveCollection": the builder of a circular move about an axis.
constexpr int create_circular_about_axis_move_builder = 10;
constexpr int CircularSmartUpdate = 2;
// "CAM.CircularAboutAxisMoveBuilder": the arc axis (builder, direction or none).
constexpr int set_arc_axis = 6;
constexpr const char* ArcAxisProperty = "arcAxis";

// In these three lists the position of a label is the builder's value for that choice. The
// constant after each list is the index the code tests for, so it has to move with its label.
const char* const CircularArcAxisTypes[] = {"Tool Vector", "Specify Vector"};
constexpr int CircularSpecifiedAxis = 1;
const char* const CircularMotionEnds[] = {"Angle", "##20Point"};
constexpr int CircularEndAtPoint = 1;
const char* const CircularExtendMethods[] = {"Angle", "Distance"};
constexpr int CircularExtendByDistance = 1;

// The blocks take their input in the dialog alone.
template <class Block>
Block* CircularDialogBlock(Block* block)
{
    block->SetOptionVisibility("ON_DIALOG_BAR", false);
    block->SetOptionVisibility("AS_STEP", false);
    return block;
}

} // namespace

void CircularAboutAxisMove::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = StartMovePage<Velkor::CamBuilder::CircularAboutAxisMoveBuilder>(
        this, data, create_circular_about_axis_move_builder, "Move Circular about an Axis",
        "Specify Circular Move Parameters");
    if (!builder)
        return;

    Velkor::UICOMP_point* center = CircularDialogBlock(
        Velkor::UICOMP_pointFactory::Create("Arc Center Point", builder->GetCenterPoint(), CircularSmartUpdate, false));
    set_m_centerPoint(center);
    center->set_parent_builder(builder, "centerPoint");
    Velkor::UICOMP_enum* axisType = Velkor::UICOMP_enumFactory::Create("Arc Axis Type", 2, CircularArcAxisTypes);
    // The builder's value is used directly as the list index, as it is for the motion end and the
    // extension type below.
    axisType->set_value(builder->GetArcAxisType());
    set_m_arcAxisType(axisType);
    axisType->set_parent_builder(builder, "arcAxisType");
    Velkor::UICOMP_vector* axis = CircularDialogBlock(
        Velkor::UICOMP_vectorFactory::Create("Specify Arc Axis Vector", builder->GetArcAxis(), CircularSmartUpdate));
    // The handles start switched off; ShowArcAxis switches them on once a specified axis is shown.
    axis->set_handle_visibility(false, false);
    set_m_arcAxis(axis);
    axis->set_parent_builder(builder, ArcAxisProperty);
    Velkor::UICOMP_enum* motionEnd = Velkor::UICOMP_enumFactory::Create("Motion End", 2, CircularMotionEnds);
    motionEnd->set_value(builder->GetMotionEndType());
    set_m_motionEnd(motionEnd);
    motionEnd->set_parent_builder(builder, "motionEndType");
    // The angles are written through the builder's setters, in radians.
    Velkor::UICOMP_double* sweep = MovePageSettings::MakeDegreesField("Sweep Angle", builder->GetSweepAngle());
    set_m_sweepAngle(sweep);
    Velkor::UICOMP_point* end = CircularDialogBlock(
        Velkor::UICOMP_pointFactory::Create("##06End Point", builder->GetEndPoint(), CircularSmartUpdate, false));
    set_m_endPoint(end);
    end->set_parent_builder(builder, "endPoint");
    Velkor::UICOMP_enum* method = Velkor::UICOMP_enumFactory::Create("Extension Type", 2, CircularExtendMethods);
    method->set_value(builder->GetExtendMethod());
    set_m_extendMethod(method);
    method->set_parent_builder(builder, "arcExtendMethod");
    Velkor::UICOMP_double* extendAngle = MovePageSettings::MakeDegreesField("Angle", builder->GetExtendAngle());
    set_m_extendAngle(extendAngle);
    Velkor::UICOMP_double* extendDistance =
        Velkor::UICOMP_doubleFactory::Create("Distance", builder->GetExtendDistance(), 0);
    set_m_extendDistance(extendDistance);
    extendDistance->set_parent_builder(builder, "extendDistance");

    Velkor::UICOMP* extension[] = {method, extendAngle, extendDistance};
    set_m_extendGroup(MovePageSettings::MakeGroup("Extend Motion End", 3, extension));
    // The last place stays null when the extended settings are not offered. The extension group is
    // still created and kept in its member, because the visibility methods and GetComponents use
    // it and its fields without a test.
    Velkor::UICOMP* definition[] = {
        center, axisType, axis, motionEnd, sweep, end, OffersExtendedSettings(data) ? m_extendGroup : nullptr};
    set_m_definitionGroup(MovePageSettings::MakeGroup("Move Definition", 7, definition));
    // Needs both the centre point and the axis widget, so it comes after they are set.
    PlaceArcAxisDisplay();
}

void CircularAboutAxisMove::implement_destroy() { ReleaseBuilderData(this); }

// Null when the page has no builder or one of another type; GetComponents and update() both test
// for that.
Velkor::CamBuilder::CircularAboutAxisMoveBuilder* CircularAboutAxisMove::CircularBuilder() const
{
    return dynamic_cast<Velkor::CamBuilder::CircularAboutAxisMoveBuilder*>(PageBuilder());
}

// Handles are switched on only for a visible axis. For a hidden one, SetShowHandle(false) is
// enough and the visibility of the handles is left as it was.
void CircularAboutAxisMove::ShowArcAxis(bool specified)
{
    m_arcAxis->set_visibility(specified);
    m_arcAxis->SetShowHandle(specified);
    if (specified)
        m_arcAxis->set_handle_visibility(true, true);
}

// Exactly one of the two fields is visible afterwards: method 1 shows the distance, and other
// values show the angle.
void CircularAboutAxisMove::ShowExtension(int extendMethod)
{
    const bool byDistance = extendMethod == CircularExtendByDistance;
    m_extendAngle->set_visibility(!byDistance);
    m_extendDistance->set_visibility(byDistance);
}

// The extension type can be chosen only for an end at a point. There, motion end 1 with method 0
// shows the end point and the extension angle, and hides the sweep angle and the distance.
void CircularAboutAxisMove::ShowMotionEnd(int motionEnd, int extendMethod)
{
    const bool atPoint = motionEnd == CircularEndAtPoint;
    m_sweepAngle->set_visibility(!atPoint);
    m_endPoint->set_visibility(atPoint);
    m_extendMethod->set_visibility(atPoint);
    if (atPoint) {
        ShowExtension(extendMethod);
    } else {
        // An angle end is extended by a distance alone.
        m_extendAngle->set_visibility(false);
        m_extendDistance->set_visibility(true);
    }
}

// Draws the axis from the arc centre, so it has to run again when the centre moves.
void CircularAboutAxisMove::PlaceArcAxisDisplay()
{
    double center[3];
    m_centerPoint->ask_point(center);
    m_arcAxis->set_origin(center);
}

void CircularAboutAxisMove::DropArcAxis()
{
    // Tag 0 stands for no axis. The call is journalled, and its answer tells whether the builder
    // accepted it.
    const int answer = Journalled("CAM.CircularAboutAxisMoveBuilder")
                           ->Call(set_arc_axis, {OM_ask_object_tag(PageBuilder()), Velkor::OM::tag_t{0}});
    if (RefusedAndReported(this, answer)) {
        // The builder keeps its axis: so does the page.
        m_arcAxisType->set_value(CircularSpecifiedAxis);
        ShowArcAxis(true);
        return;
    }
    // Specified again, the axis starts empty, as the journal left the builder's.
    ShowUnbound(m_arcAxis, PageBuilder(), ArcAxisProperty, [this] { m_arcAxis->set_direction_tag(0); });
}

int CircularAboutAxisMove::GetComponentCount(int itemCode)
{
    // Counts the single definition group, which already contains the extension group as a member
    // when that is offered.
    if (m_definitionGroup && itemCode == DefinitionGroupItem)
        return 1;
    return CustomizedMove::GetComponentCount(itemCode);
}

void CircularAboutAxisMove::GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count)
{
    Velkor::CamBuilder::CircularAboutAxisMoveBuilder* builder = CircularBuilder();
    // Without its own builder the page has its Motion group alone.
    if (!m_definitionGroup || !builder || itemCode != DefinitionGroupItem) {
        CustomizedMove::GetComponents(itemCode, position, components, count);
        return;
    }
    // The extension starts folded each time the page is handed out, even if the user had opened it
    // before.
    m_extendGroup->set_expanded(false);
    // Visibility is taken from the builder here, since no event has to be followed yet.
    ShowArcAxis(builder->GetArcAxisType() == CircularSpecifiedAxis);
    ShowMotionEnd(builder->GetMotionEndType(), builder->GetExtendMethod());
    AnswerComponents({m_definitionGroup}, components, count);
}

// Only the page's own widgets count as handled.
Velkor::OM::UpdateResult CircularAboutAxisMove::update()
{
    CustomizedMove::update();
    Velkor::CamBuilder::CircularAboutAxisMoveBuilder* builder = CircularBuilder();
    if (!m_definitionGroup || !builder)
        return Velkor::OM::UpdateNotHandled;
    // The tests run in order and the first event found ends the call, so one pass handles one
    // change.
    if (m_arcAxisType->ask_event()) {
        const bool specified = m_arcAxisType->ask_value() == CircularSpecifiedAxis;
        // The axis is shown before it gets the focus. If the type went to "Tool Vector" and the
        // builder refuses, DropArcAxis sets the type back and shows the axis again.
        ShowArcAxis(specified);
        if (specified)
            UIFW_ask_uifw()->SetFocus(m_arcAxis);
        else
            DropArcAxis();
        return Velkor::OM::UpdateHandled;
    }
    if (m_motionEnd->ask_event()) {
        const int motionEnd = m_motionEnd->ask_value();
        // The current extension type is passed along, so that switching to a point end shows the
        // field for the method already chosen.
        ShowMotionEnd(motionEnd, m_extendMethod->ask_value());
        if (motionEnd == CircularEndAtPoint)
            UIFW_ask_uifw()->SetFocus(m_endPoint);
        return Velkor::OM::UpdateHandled;
    }
    if (m_centerPoint->ask_event() || m_arcAxis->ask_event()) {
        // Either event can leave the axis drawn away from the arc centre, so both place it there
        // again.
        PlaceArcAxisDisplay();
        return Velkor::OM::UpdateHandled;
    }
    if (m_extendMethod->ask_event()) {
        ShowExtension(m_extendMethod->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    if (m_sweepAngle->ask_event()) {
        // The field holds degrees and the builder takes radians: 90 is stored as about 1.5708.
        builder->SetSweepAngle(MovePageSettings::ToRadians(m_sweepAngle->ask_value()));
        return Velkor::OM::UpdateHandled;
    }
    if (m_extendAngle->ask_event()) {
        builder->SetExtendAngle(MovePageSettings::ToRadians(m_extendAngle->ask_value()));
        return Velkor::OM::UpdateHandled;
    }
    // Both widgets are bound to a builder property and change no other field, so the event only
    // has to be reported.
    if (m_endPoint->ask_event() || m_extendDistance->ask_event())
        return Velkor::OM::UpdateHandled;
    return Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
