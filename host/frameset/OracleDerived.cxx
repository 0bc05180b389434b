#include "frameset/OracleDerived.hxx"

#include <cmath>
#include <variant>

#include "artisan/StreamlineBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "frameset/Binding.hxx"
#include "frameset/Text.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"

namespace oracle {

namespace {

using Value = Velkor::JAX_BASE_BUILDER::PropertyValue;

int held_int(const Value& held)
{
    if (const int* integer = std::get_if<int>(&held))
        return *integer;
    if (const bool* flag = std::get_if<bool>(&held))
        return *flag ? 1 : 0;
    return 0;
}

// An axis is output for an output value of 1 or more (0 and -1 are not).
Value axis_output(const Value& held, Velkor::UICOMP*) { return held_int(held) >= 1 ? 1 : 0; }

// Any direction beyond the machine axes (1 to 6) shows as "Inferred" (0),
// which the page shows also where it no longer offers it to pick.
Value inspect_direction(const Value& held, Velkor::UICOMP*)
{
    const int direction = held_int(held);
    return direction >= 1 && direction <= 6 ? direction : 0;
}

// Following the boundary is no longer offered to move between regions within
// a level: a builder holding it shows "Engage/Retract".
Value transfer_within_levels(const Value& held, Velkor::UICOMP*)
{
    const int transferUsing = held_int(held);
    return transferUsing == 1 ? 0 : transferUsing;
}

// The engage and retract height is measured from the current level (0), a
// plane (2) or, for any other code, the previous level (1).
Value height_from(const Value& held, Velkor::UICOMP*)
{
    const int from = held_int(held);
    return from == 0 || from == 2 ? from : 1;
}

// A probing depth other than Specify (1) shows as Midpoint (0).
Value probe_depth(const Value& held, Velkor::UICOMP*) { return held_int(held) == 1 ? 1 : 0; }

// A sphere calibration's method other than Sphere (0) shows as Point (1).
Value sphere_method(const Value& held, Velkor::UICOMP*) { return held_int(held) != 0 ? 1 : 0; }

// A stylus calibration type beyond Offsets (0) and Ball Radius (1) shows as
// Vector Ball Radius (2).
Value stylus_calibration(const Value& held, Velkor::UICOMP*)
{
    const int type = held_int(held);
    return type == 0 || type == 1 ? type : 2;
}

// Any measurement type but 2-Axis (0) shows as 3-Axis (1).
Value surface_point_measurement(const Value& held, Velkor::UICOMP*) { return held_int(held) != 0 ? 1 : 0; }

// An approach or departure list that does not offer "Same as" (0) shows a
// builder holding it as "None" (1).
Value move_method(const Value& held, Velkor::UICOMP* widget)
{
    auto* list = dynamic_cast<Velkor::UICOMP_enum*>(widget);
    return held_int(held) == 0 && list && !list->offers(0) ? Value(1) : held;
}

// A specified tilt angle (1) of no size (1e-10 or less) opens as
// "Automatic" (0); the list goes on showing it so until the user picks.
Value tilt_angle_type(const Value& held, Velkor::UICOMP* widget)
{
    const Velkor::JAX_BASE_BUILDER* builder = widget->bound_builder();
    if (held_int(held) != 1 || !builder)
        return held;
    // An angle the builder was never given reads as 0.
    const Value angle = builder->held_property("angle");
    double degrees = 0.0;
    if (const double* number = std::get_if<double>(&angle))
        degrees = *number;
    else if (const int* whole = std::get_if<int>(&angle))
        degrees = *whole;
    else if (!std::holds_alternative<std::monostate>(angle))
        return held;
    const bool noAngle = std::fabs(degrees) <= 1e-10;
    const Value shown = frameset::bound_widget_value(widget);
    const int* choice = std::get_if<int>(&shown);
    return noAngle && choice && *choice == 0 ? Value(0) : held;
}

// A tool whose tracking points are not solid-tool ones has no Z offset: the
// rotate-tool page opens "Z Offset" on 0 and insensitive; turning the tool
// shows the held offset again.
Value rotate_tool_z_offset(const Value& held, Velkor::UICOMP* widget)
{
    const Value shown = frameset::bound_widget_value(widget);
    const double* offset = std::get_if<double>(&shown);
    return !widget->is_sensitive() && offset && *offset == 0.0 ? Value(0.0) : held;
}

// Spring passes without a count (a "number" of 0, or none the library can
// read) open on "None" (0) whatever type the builder holds; the list goes on
// showing it so until the user picks a type.
Value spring_pass_type(const Value& held, Velkor::UICOMP* widget)
{
    const Velkor::JAX_BASE_BUILDER* builder = widget->bound_builder();
    if (!builder)
        return held;
    const bool none = held_int(builder->held_property("number")) == 0;
    const Value shown = frameset::bound_widget_value(widget);
    const int* choice = std::get_if<int>(&shown);
    return none && choice && *choice == 0 ? Value(0) : held;
}

// The held value itself: a choice list that goes on showing a held choice it
// never offers to pick.
Value as_held(const Value& held, Velkor::UICOMP*) { return held; }

// Whether the surface-contour operation of a drive-method builder is driven
// by `code` and has its drive-method object.
bool drives_by(Velkor::UICOMP* widget, int code)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::DriveMethodBuilder*>(widget->bound_builder());
    if (!builder || builder->GetDriveMethodType() != code)
        return false;
    Velkor::PARAM* operation = builder->GetParamObject();
    return Velkor::OM::registry::is_a(operation, "Velkor::SCOPR") && contora::drive_method_object(operation);
}

// The custom start points show only where their drive method is active;
// elsewhere the choice shows "Automatic" (1).
Value area_start_points(const Value& held, Velkor::UICOMP* widget)
{
    return drives_by(widget, 100) ? held_int(held) : 1;
}
Value boundary_start_points(const Value& held, Velkor::UICOMP* widget)
{
    return drives_by(widget, 40) ? held_int(held) : 1;
}

// Part containment shows "Off" (0) for the variable-axis operation type and
// where boundary driving is not active.
Value part_containment(const Value& held, Velkor::UICOMP* widget)
{
    constexpr int VariableAxisOperationType = 211;
    auto* builder = dynamic_cast<Velkor::CamBuilder::DriveMethodBuilder*>(widget->bound_builder());
    if (!builder || machina::operation_type(builder->GetParamObject()) == VariableAxisOperationType)
        return 0;
    return drives_by(widget, 40) ? held_int(held) : 0;
}

// The steep containment shows its method only with the operation's
// drive-method object; without one it shows "None" (0).
Value steep_containment(const Value& held, Velkor::UICOMP* widget)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::DriveMethodBuilder*>(widget->bound_builder());
    return builder && contora::drive_method_object(builder->GetParamObject()) ? held_int(held) : 0;
}

// Without contact positioning a stored "Contact" (2) shows as "Tanto" (1).
Value streamline_tool_position(const Value& held, Velkor::UICOMP* widget)
{
    constexpr int Tanto = 1;
    auto* builder = dynamic_cast<Velkor::CamBuilder::DPMItpBuilder*>(widget->bound_builder());
    const int position = held_int(held);
    return builder && !builder->IsContactPositioning() && position > Tanto ? Tanto : position;
}

const Derivation Derivations[] = {
    {"Velkor::CamUI::AlongMachineAxisMove", "xOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::AlongMachineAxisMove", "yOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::AlongMachineAxisMove", "zOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::AlongMachineAxisMove", "aOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::AlongMachineAxisMove", "bOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::AlongMachineAxisMove", "cOutput", "an axis output of 1 or more is on", axis_output},
    {"Velkor::CamUI::ProbeInspectPointMove", "directionType", "a direction beyond the axes is Inferred",
     inspect_direction, true},
    {"Velkor::CamUI::NcmPlanarTransferWithinLevels", "transfer_within_levels_with",
     "Follow Boundary shows as Engage/Retract", transfer_within_levels},
    // Without a main MCS in the setup, orienting to it cannot be chosen, but a
    // builder holding it still shows it.
    {"Velkor::CamUI::NcmctPartMounting", "positioning", "the held choice, chosen or not", as_held, true},
    {"Velkor::CamUI::NcmApproach", "approach_method", "Same as is None where not offered", move_method},
    {"Velkor::CamUI::NcmDeparture", "departure_method", "Same as is None where not offered", move_method},
    {"Velkor::CamUI::ToolAxisTilt", "tilt_angle_type", "a specified angle of no size opens as Automatic",
     tilt_angle_type},
    {"Velkor::CamUI::RotateToolMove", "zoffset", "a tool without solid-tool tracking points opens it on 0",
     rotate_tool_z_offset},
    {"Velkor::CamUI::ProbeCalibrateStylusMove", "depthType", "a depth other than Specify is Midpoint", probe_depth},
    {"Velkor::CamUI::ProbeInspectBorebossMove", "depthType", "a depth other than Specify is Midpoint", probe_depth},
    {"Velkor::CamUI::ProbeCalibrateSphereMove", "geometryType", "a method other than Sphere is Point", sphere_method},
    {"Velkor::CamUI::ProbeCalibrateStylusMove", "calibrationType", "a type beyond the first two is Vector Ball Radius",
     stylus_calibration},
    {"Velkor::CamUI::ProbeInspectSurfacePointMove", "measurementType", "any type but 2-Axis is 3-Axis",
     surface_point_measurement},
    {"Velkor::CamUI::NcmPlanarEngRet", "height_from", "a code other than 0 and 2 is Previous Level", height_from},
    {"Velkor::CamUI::CutSides", "side", "a held side never offered still shows", as_held, true},
    // Choices a panel or its dialog withdraws, held by the builder, show
    // until the user picks another.
    {"Velkor::CamUI::NcmAvoidancePoint", "point_status", "a held option the point does not offer still shows", as_held,
     true},
    {"Velkor::CamUI::TurnAvoidanceStartOfEngage", "start_of_engage_motion_type",
     "a held motion the operation does not offer still shows", as_held, true},
    {"Velkor::CamUI::TurnAvoidanceReturn", "return_point_motion_type",
     "a held motion the operation does not offer still shows", as_held, true},
    {"Velkor::CamUI::RoughFinishTurning", "cut_regions", "a held region sequence never offered still shows", as_held,
     true},
    {"Velkor::CamUI::TurnEngageRetract", "engage_retract_type", "a held type the context does not offer still shows",
     as_held, true},
    {"Velkor::CamUI::TurnEngageRetract", "automatic_option", "a held option the context does not offer still shows",
     as_held, true},
    {"Velkor::CamUI::NcmHoleMachiningStartPoints", "overlap_type", "the held measurement, offered or not", as_held,
     true},
    {"Velkor::CamUI::TurningOperation", "motion_output",
     "a held machine cycle the operation does not offer still shows", as_held, true},
    {"Velkor::CamUI::RoughTurning", "reversal_mode", "a held mode the strategy does not offer still shows", as_held,
     true},
    {"Velkor::CamUI::RoughTurning", "cleanup", "a held cleanup the strategy does not offer still shows", as_held, true},
    {"Velkor::CamUI::TurnRoughFinishSpringPasses", "type", "spring passes without a count open as None",
     spring_pass_type},
    {"Velkor::CamUI::DmAmCutRegionStartCi", "am_cut_region_start_enum",
     "custom start points show only while area milling is active", area_start_points},
    {"Velkor::CamUI::DmBndCutRegionStartCi", "bnd_custom_start",
     "custom start points show only while boundary driving is active", boundary_start_points},
    {"Velkor::CamUI::DmBndUsePartCi", "use_part",
     "off for the variable-axis operation type and while boundary driving is not active", part_containment},
    {"Velkor::CamUI::DPMItp", "tool_position", "a stored Contact shows as Tanto without contact positioning",
     streamline_tool_position},
    {"Velkor::CamUI::DmAmSteepContainCi", "am_steep_option",
     "the steep method shows only with the drive-method object, else None", steep_containment},
    // The planar operations' "Cut Levels" list does not offer optimized cut
    // levels to pick, but levels that may be optimized still show so; planar
    // milling's "Cut Depth", bound to the same property, is not meant.
    {"Velkor::CamUI::PlanarOperation", "cut_level_type", "the held choice, chosen or not", as_held, true, "Cut Levels"},
};

} // namespace

const Derivation* derivation_of(Velkor::UICOMP* widget, const std::string& property)
{
    for (const Derivation& derivation : Derivations) {
        if (property != derivation.property ||
            (derivation.label && frameset::shown_label(widget->ask_label()) != derivation.label))
            continue;
        const int panelClass = OM_ask_class_id(derivation.panelClass);
        for (Velkor::UICOMP* holder = widget->ask_parent(); holder && panelClass;
             holder = holder->ask_parent())
            if (Velkor::OM::registry::is_subclass(holder->GetClassId(), panelClass))
                return &derivation;
    }
    return nullptr;
}

} // namespace oracle
