/*
 * Edits the limits and clearances of the tilt command on the host's builder, and remembers the
 * last accepted value of each so that a refused entry can be put back. Opening creates the fields,
 * binds them and records the builder's values as the first accepted ones. On a change, update()
 * picks the field that raised the event and passes it to TakeAngle or TakeDistance, which either
 * records the new value or reports an error and restores the old one. The fields write to the
 * builder before that check, so a refusal has to undo the builder's value as well as the display.
 */
#include "pathedit/CamUI_ToolPathTilt.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/ToolPathTiltBuilder.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_BoundField.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_InheritableJournal.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/System.hxx"
#include "machina/PlanarQueries.hxx"
#include "numera/Tolerance.hxx"
#include "pathedit/CamUI_ToolPathCommandApply.hxx"

namespace Velkor::CamUI {

namespace {

using TiltCommand = Velkor::CamBuilder::ToolPathTiltBuilder;

// Upper limit in degrees for both angle fields, before the tolerance is added.
constexpr double TiltHalfTurn = 180.0;

void ShowTiltError(int code) { UIFW_ask_uifw()->ShowError(ERROR_decode(code)); }

InheritableToolDep* TiltDistanceField(const char* label, Velkor::CamBuilder::InheritableToolDepBuilder* builder)
{
    return InheritableToolDepFactory::Create(const_cast<char*>(label), builder);
}

} // namespace

void ToolPathTilt::implement_init(Velkor::OM::MethodicObject* data)
{
    // Without the command's builder the widgets show, and OK is refused.
    TakeToolPathCommandBuilder(this, data);
    TiltCommand* builder = TiltBuilder();
    CreateWidgets(builder);
    if (!builder)
        return;
    BindShowingHeld(m_fanDis, builder, "fan_distance");
    BindShowingHeld(m_maxTiltAngle, builder, "max_tilt_angle");
    BindShowingHeld(m_maxToolAxisChange, builder, "tool_axis_change");
    BindShowingHeld(m_minHolderClearance, builder, "min_holder_clearance");
    BindShowingHeld(m_minShankClearance, builder, "min_shank_clearance");
    BindShowingHeld(m_minNeckClearance, builder, "min_neck_clearance");
    m_acceptedTiltAngle.value = builder->GetMaxTiltAngle();
    m_acceptedToolAxisChange.value = builder->GetMaxToolAxisChange();
    // CreateWidgets has already paired each record with its distance builder, so this loop must
    // come after it. A record without a builder starts at 0.0.
    for (AcceptedDistance* accepted :
         {&m_acceptedFanDistance, &m_acceptedHolderClearance, &m_acceptedShankClearance, &m_acceptedNeckClearance})
        accepted->value = accepted->builder ? accepted->builder->GetValue() : 0.0;
}

void ToolPathTilt::CreateWidgets(TiltCommand* builder)
{
    // Each record keeps the same builder its field is created on. TakeDistance reads the entered
    // value from there, so the two must not be set apart.
    m_acceptedFanDistance.builder = builder ? builder->GetFanDistanceBuilder() : nullptr;
    m_acceptedHolderClearance.builder = builder ? builder->GetMinHolderClearanceBuilder() : nullptr;
    m_acceptedShankClearance.builder = builder ? builder->GetMinShankClearanceBuilder() : nullptr;
    m_acceptedNeckClearance.builder = builder ? builder->GetMinNeckClearanceBuilder() : nullptr;
    set_m_fanDis(TiltDistanceField("Fan Distance", m_acceptedFanDistance.builder));
    set_m_maxTiltAngle(
        Velkor::UICOMP_doubleFactory::Create("Degrees from +ZM", builder ? builder->GetMaxTiltAngle() : 0.0, 0));
    set_m_maxToolAxisChange(
        Velkor::UICOMP_doubleFactory::Create("Degrees per Step", builder ? builder->GetMaxToolAxisChange() : 0.0, 0));
    set_m_minHolderClearance(TiltDistanceField("Holder Clearance", m_acceptedHolderClearance.builder));
    set_m_minShankClearance(TiltDistanceField("Shank Clearance", m_acceptedShankClearance.builder));
    set_m_minNeckClearance(TiltDistanceField("Neck Clearance", m_acceptedNeckClearance.builder));

    Velkor::UICOMP* fan[] = {m_fanDis};
    set_m_fanDisGroup(Velkor::UICOMP_groupFactory::Create(nat110("Tilt before Collisions"), 1, fan));
    Velkor::UICOMP* tilt[] = {m_maxTiltAngle};
    set_m_maxTiltGroup(Velkor::UICOMP_groupFactory::Create(nat110("Maximum Tilt at Collisions"), 1, tilt));
    Velkor::UICOMP* change[] = {m_maxToolAxisChange};
    set_m_maxToolAxisChangeGroup(Velkor::UICOMP_groupFactory::Create(nat110("Maximum Tool Axis Change"), 1, change));
    Velkor::UICOMP* clearances[] = {m_minHolderClearance, m_minShankClearance, m_minNeckClearance};
    // The first `placed` entries go into the group, so holder clearance has to stay first in the
    // array. The shank and neck fields exist even when they are not placed, which lets binding,
    // update() and RestoreAccepted use them without null checks.
    const int placed = CAM_env_shank_neck_clearance() ? 3 : 1;
    set_m_minSafeClearanceGroup(Velkor::UICOMP_groupFactory::Create(nat110("Clearance"), placed, clearances));
}

TiltCommand* ToolPathTilt::TiltBuilder() const { return dynamic_cast<TiltCommand*>(GetBuilder()); }

bool ToolPathTilt::CreateBuilder() { return true; }

bool ToolPathTilt::okay() { return TiltBuilder() && Cstd::okay(); }

Velkor::OM::UpdateResult ToolPathTilt::update()
{
    TiltCommand* builder = TiltBuilder();
    if (!builder)
        return Cstd::update();
    // Tested ahead of the fields, so without a tilt reference no edit is accepted: the error is
    // shown and all six values return to their accepted state.
    if (!builder->GetTiltReference()) {
        ShowTiltError(MissingReferenceError);
        RestoreAccepted();
        return Velkor::OM::UpdateNotHandled;
    }
    // The first field with an event ends the call, so a single update() checks one field.
    if (m_maxTiltAngle->ask_event())
        return TakeAngle(m_maxTiltAngle, m_acceptedTiltAngle, MaxTiltAngleError, &TiltCommand::SetMaxTiltAngle);
    if (m_maxToolAxisChange->ask_event())
        return TakeAngle(m_maxToolAxisChange, m_acceptedToolAxisChange, MaxToolAxisChangeError,
                         &TiltCommand::SetMaxToolAxisChange);
    if (m_fanDis->ask_event())
        return TakeDistance(m_fanDis, m_acceptedFanDistance, FanDistanceError);
    if (m_minHolderClearance->ask_event())
        return TakeDistance(m_minHolderClearance, m_acceptedHolderClearance, HolderClearanceError);
    if (m_minShankClearance->ask_event())
        return TakeDistance(m_minShankClearance, m_acceptedShankClearance, ShankClearanceError);
    if (m_minNeckClearance->ask_event())
        return TakeDistance(m_minNeckClearance, m_acceptedNeckClearance, NeckClearanceError);
    return Cstd::update();
}

// Serves both angle fields; `set` names the builder's setter for the one that changed. The caller
// has already made sure that TiltBuilder() is not null.
Velkor::OM::UpdateResult ToolPathTilt::TakeAngle(Velkor::UICOMP_double* field, AcceptedAngle& accepted, int error,
                                                 void (TiltCommand::*set)(double))
{
    const double tolerance = EQ_ask_length_tolerance();
    const double value = field->ask_value();
    // Zero and negative angles are refused, and the tolerance widens the top end. With a tolerance
    // of 0.001, for example, 0.001 and 180.001 pass while 0 and 180.002 are refused.
    if (value < tolerance || value > tolerance + TiltHalfTurn) {
        ShowTiltError(error);
        // The bound field handed the value to the builder already.
        field->set_value(accepted.value);
        return Velkor::OM::UpdateNotHandled;
    }
    (TiltBuilder()->*set)(value);
    // Recorded after the setter has run, and from here on the value a later refusal goes back to.
    accepted.value = value;
    return Cstd::update();
}

Velkor::OM::UpdateResult ToolPathTilt::TakeDistance(InheritableToolDep* field, AcceptedDistance& accepted, int error)
{
    if (!accepted.builder)
        return Cstd::update();
    // Read from the builder, where the field has already written the entry.
    const double value = accepted.builder->GetValue();
    // Unlike the angles, a distance may be zero. With a tolerance of 0.001, -0.0005 still passes
    // and -0.002 is refused.
    if (value < -EQ_ask_length_tolerance()) {
        ShowTiltError(error);
        RestoreDistance(field, accepted);
        return Velkor::OM::UpdateNotHandled;
    }
    accepted.value = value;
    UpdateImage(field);
    return Cstd::update();
}

void ToolPathTilt::RestoreDistance(InheritableToolDep* field, const AcceptedDistance& accepted)
{
    // The field wrote the refused value into its builder through the journal;
    // the value it held goes back the same way.
    if (accepted.builder && accepted.builder->GetValue() != accepted.value)
        AcceptedOrReported(
            this, Journalled(InheritableDoubleInterface)
                      ->Call(WriteInheritableValueOperation, {OM_ask_object_tag(accepted.builder), accepted.value}));
    // Shows what the builder holds after the write, not the accepted value, so that the display
    // stays true to the builder even if the journalled call did not succeed.
    if (Velkor::UICOMP_double* shown = field->GetDoubleValue())
        shown->set_value(accepted.builder ? accepted.builder->GetValue() : accepted.value);
}

void ToolPathTilt::RestoreAccepted()
{
    // An angle field that already shows its accepted value is left alone; for the distances
    // RestoreDistance makes the matching test before it writes.
    if (m_maxTiltAngle->ask_value() != m_acceptedTiltAngle.value)
        m_maxTiltAngle->set_value(m_acceptedTiltAngle.value);
    if (m_maxToolAxisChange->ask_value() != m_acceptedToolAxisChange.value)
        m_maxToolAxisChange->set_value(m_acceptedToolAxisChange.value);
    RestoreDistance(m_fanDis, m_acceptedFanDistance);
    RestoreDistance(m_minHolderClearance, m_acceptedHolderClearance);
    RestoreDistance(m_minShankClearance, m_acceptedShankClearance);
    RestoreDistance(m_minNeckClearance, m_acceptedNeckClearance);
}

int ToolPathTilt::on_apply()
{
    return ApplyToolPathCommand(this, GetBuilder(), ToolPathCommit::Journalled, __FILE__, __LINE__);
}

// Has to equal the number of groups that ask_dialog_items fills in.
int ToolPathTilt::ask_num_dialog_items() { return 4; }

void ToolPathTilt::ask_dialog_items(MT_item_s* items)
{
    Velkor::UICOMP* groups[] = {m_fanDisGroup, m_maxTiltGroup, m_maxToolAxisChangeGroup, m_minSafeClearanceGroup};
    FillChildItems(items, groups, 4);
}

} // namespace Velkor::CamUI
