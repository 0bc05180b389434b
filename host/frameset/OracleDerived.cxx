#include "frameset/OracleDerived.hxx"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <variant>

#include "artisan/NcmHoleMachiningBuilders.hxx"
#include "artisan/NcmScParts.hxx"
#include "artisan/ProbeMoveBuilders.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/StreamlineBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "contora/DriveMethod.hxx"
#include "frameset/Binding.hxx"
#include "frameset/Text.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Registry.hxx"
#include "machina/Operation.hxx"
#include "simulo/PartMounting.hxx"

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

// The transfer builder a widget of an approach, departure or traverse panel
// is bound to.
const Velkor::CamBuilder::NcmTransferBuilder* transfer_of(Velkor::UICOMP* widget)
{
    return dynamic_cast<const Velkor::CamBuilder::NcmTransferBuilder*>(widget->bound_builder());
}

// Where the transfer does not allow "Same as" (0), an approach or departure
// method 0 shows as "None" (1).
Value move_method(const Value& held, Velkor::UICOMP* widget)
{
    const Velkor::CamBuilder::NcmTransferBuilder* transfer = transfer_of(widget);
    return held_int(held) == 0 && transfer && !transfer->AllowSame() ? Value(1) : held;
}

// A traverse type the panel does not offer shows as "Direct" (3): Lowest
// Safe Z (2) where the tool axis may change, "Same as" (0) where the
// transfer does not allow it.
Value traverse_type(const Value& held, Velkor::UICOMP* widget)
{
    const Velkor::CamBuilder::NcmTransferBuilder* transfer = transfer_of(widget);
    const int type = held_int(held);
    if (transfer && ((type == 2 && transfer->AllowToolAxis()) || (type == 0 && !transfer->AllowSame())))
        return 3;
    return held;
}

// A specified tilt angle (1) of no size (1e-10 or less) opens as
// "Automatic" (0).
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
    return std::fabs(degrees) <= 1e-10 ? Value(0) : held;
}

// The component of `panelClass` holding `widget`, or null.
Velkor::UICOMP* panel_of(Velkor::UICOMP* widget, const char* panelClass)
{
    Velkor::UICOMP* panel = widget->ask_parent();
    while (panel && !Velkor::OM::registry::is_a(panel, panelClass))
        panel = panel->ask_parent();
    return panel;
}

// A tool whose tracking points are not solid-tool ones has no Z offset: the
// rotate-tool page opens "Z Offset" on 0 and insensitive.
Value rotate_tool_z_offset(const Value& held, Velkor::UICOMP* widget)
{
    Velkor::UICOMP* page = panel_of(widget, "Velkor::CamUI::RotateToolMove");
    const Value shown = frameset::bound_widget_value(widget);
    const double* offset = std::get_if<double>(&shown);
    const bool turnTool = page && attribute_int(page, "m_turnTool", 0) != 0;
    return turnTool && !widget->is_sensitive() && offset && *offset == 0.0 ? Value(0.0) : held;
}

// Spring passes without a count (a "number" of 0, which the builder answers
// for one it was never given) open on "None" (0) whatever type the builder
// holds. A count it holds in a form it cannot read is no count of 0.
Value spring_pass_type(const Value& held, Velkor::UICOMP* widget)
{
    const Velkor::JAX_BASE_BUILDER* builder = widget->bound_builder();
    if (!builder)
        return held;
    const Value number = builder->held_property("number");
    const bool readable = std::holds_alternative<std::monostate>(number) || std::holds_alternative<int>(number) ||
                          std::holds_alternative<bool>(number);
    return readable && held_int(number) == 0 ? Value(0) : held;
}

// The held value itself: a choice list that goes on showing a held choice it
// no longer offers to pick.
Value as_held(const Value& held, Velkor::UICOMP*) { return held; }

// ---- the choices each panel withdraws ------------------------------------------

bool among(int choice, std::initializer_list<int> choices)
{
    return std::find(choices.begin(), choices.end(), choice) != choices.end();
}

// The outermost component holding `widget` (its dialog) and the parameter
// object the dialog edits.
Velkor::UICOMP* dialog_of(Velkor::UICOMP* widget)
{
    while (Velkor::UICOMP* parent = widget->ask_parent())
        widget = parent;
    return widget;
}

Velkor::OM::Object* dialog_param(Velkor::UICOMP* widget) { return attribute_object(dialog_of(widget), "m_paramObject"); }

bool param_is(Velkor::UICOMP* widget, std::initializer_list<const char*> classes)
{
    Velkor::OM::Object* param = dialog_param(widget);
    for (const char* name : classes)
        if (param && Velkor::OM::registry::is_a(param, name))
            return true;
    return false;
}

// The point the page's builder answers, read without the logged getter.
bool has_point(const Velkor::CamBuilder::ProbeInspectPointMoveBuilder& builder)
{
    return Velkor::CamBuilder::TagProperty(builder, "point") != 0;
}

// "Inferred" (0) while the builder has a point and reports no inferred
// direction: without a point the page leaves the choice as it is.
bool withdraws_inferred(int choice, Velkor::UICOMP* widget)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::ProbeInspectPointMoveBuilder*>(widget->bound_builder());
    return choice == 0 && builder && has_point(*builder) && !builder->HasInferredDirection();
}

// Orienting to the main MCS (0) without one in the setup.
bool withdraws_main_mcs(int choice, Velkor::UICOMP*) { return choice == 0 && NCMCT_find_main_mcs_in_setup() == 0; }

// "Opposing Side", "Leading Edge" and "Trailing Edge", always.
bool withdraws_sides(int choice, Velkor::UICOMP*) { return among(choice, {4, 6, 7}); }

// The from point again (1) and no point (2), but for the go-home point.
bool withdraws_point_status(int choice, Velkor::UICOMP* widget)
{
    Velkor::UICOMP* panel = panel_of(widget, "Velkor::CamUI::NcmAvoidancePoint");
    return among(choice, {1, 2}) && panel && attribute_int(panel, "m_isGohomepoint", 0) == 0;
}

// "Automatic" avoidance motion: withdrawn in the avoidance geometry dialog
// but for rough, finish and teach-mode turning, and in the threading and
// centerline drilling operations.
bool withdraws_automatic_motion(Velkor::UICOMP* widget)
{
    if (Velkor::OM::registry::is_a(dialog_of(widget), "Velkor::CamUI::TurnAvoidanceGeom"))
        return !param_is(widget, {"Velkor::TROPR", "Velkor::TFOPR", "Velkor::TTMOPR"});
    return param_is(widget, {"Velkor::TTDOPR", "Velkor::TCDOPR"});
}
bool withdraws_automatic_start(int choice, Velkor::UICOMP* widget)
{
    return choice == 0 && withdraws_automatic_motion(widget);
}
bool withdraws_automatic_return(int choice, Velkor::UICOMP* widget)
{
    return choice == 1 && withdraws_automatic_motion(widget);
}

// "Single Region" (0), always.
bool withdraws_single_region(int choice, Velkor::UICOMP*) { return choice == 0; }

const Velkor::CamBuilder::TurnEngageRetractBuilder* engage_retract_of(Velkor::UICOMP* widget)
{
    return dynamic_cast<const Velkor::CamBuilder::TurnEngageRetractBuilder*>(widget->bound_builder());
}

// A retract of the plunge contexts (4, 5) in plunge mode.
bool plunge_retract(const Velkor::CamBuilder::TurnEngageRetractBuilder& builder)
{
    return !builder.IsEngage() && builder.GetPlungeMode() && (builder.GetContext() == 4 || builder.GetContext() == 5);
}

// The engage or retract types each context offers; the others are withdrawn.
bool withdraws_engage_retract_type(int choice, Velkor::UICOMP* widget)
{
    const Velkor::CamBuilder::TurnEngageRetractBuilder* builder = engage_retract_of(widget);
    if (!builder)
        return false;
    const bool engage = builder->IsEngage();
    switch (builder->GetContext()) {
    case 0: return !among(choice, {0, 1, 2, 3, 4, 5});
    case 1: return engage ? !among(choice, {1, 2, 3, 5, 6}) : !among(choice, {1, 2, 3, 5});
    case 2: return builder->GetPlungeMode() ? !among(choice, {1, 2, 3, 5}) : !among(choice, {1, 2, 3, 5, 7});
    case 3: return engage && !among(choice, {1, 2, 3, 5});
    case 4:
    case 5: return engage ? !among(choice, {1, 2, 3, 5}) : !among(choice, {1, 2, 3});
    default: return false;
    }
}

// A plunge retract offers the options 2 to 6 (7 too for the first plunge),
// any other move 0 and 1.
bool withdraws_automatic_option(int choice, Velkor::UICOMP* widget)
{
    const Velkor::CamBuilder::TurnEngageRetractBuilder* builder = engage_retract_of(widget);
    if (!builder)
        return false;
    if (!plunge_retract(*builder))
        return !among(choice, {0, 1});
    return builder->GetContext() == 5 ? !among(choice, {2, 3, 4, 5, 6, 7}) : !among(choice, {2, 3, 4, 5, 6});
}

// "Angle" (2) but for cylinder milling, where "Axial" (0) is withdrawn.
bool withdraws_overlap(int choice, Velkor::UICOMP* widget)
{
    const bool cylinder =
        dynamic_cast<const Velkor::CamBuilder::NcmCylinderMachining*>(widget->bound_builder()) != nullptr;
    return choice == (cylinder ? 0 : 2);
}

// "Machine Cycle" (2) but for rough and finish turning.
bool withdraws_machine_cycle(int choice, Velkor::UICOMP* widget)
{
    return choice == 2 && !param_is(widget, {"Velkor::TFOPR", "Velkor::TROPR"});
}

// The rough turning strategies 0 and 1 (linear) offer every reversal mode and
// cleanup; the others withdraw "Cut Later" (3) and the cleanups 2 to 5 and 7.
bool linear_rough_strategy(Velkor::UICOMP* widget)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::RoughTurningBuilder*>(widget->bound_builder());
    const Velkor::CamBuilder::TurnRoughCutMethodBuilder* method = builder ? builder->GetRoughCutMethodBuilder() : nullptr;
    return !method || method->GetValue() == 0 || method->GetValue() == 1;
}
bool withdraws_reversal(int choice, Velkor::UICOMP* widget) { return choice == 3 && !linear_rough_strategy(widget); }
bool withdraws_cleanup(int choice, Velkor::UICOMP* widget)
{
    return among(choice, {2, 3, 4, 5, 7}) && !linear_rough_strategy(widget);
}

// "Optimized" (1), always, in the planar operations' "Cut Levels".
bool withdraws_optimized(int choice, Velkor::UICOMP*) { return choice == 1; }

Velkor::CamBuilder::DriveMethodBuilder* drive_method_builder_of(Velkor::UICOMP* widget)
{
    return dynamic_cast<Velkor::CamBuilder::DriveMethodBuilder*>(widget->bound_builder());
}

// Whether the operation of a drive-method builder is a surface-contour one
// with its drive-method object: only such an operation has one to the panels.
bool has_drive_method_object(Velkor::CamBuilder::DriveMethodBuilder* builder)
{
    Velkor::PARAM* operation = builder ? builder->GetParamObject() : nullptr;
    return Velkor::OM::registry::is_a(operation, "Velkor::SCOPR") && contora::drive_method_object(operation);
}

// Whether that operation is driven by `code` too.
bool drives_by(Velkor::UICOMP* widget, int code)
{
    Velkor::CamBuilder::DriveMethodBuilder* builder = drive_method_builder_of(widget);
    return builder && builder->GetDriveMethodType() == code && has_drive_method_object(builder);
}

// The choice opens on "Custom" (0) where the builder holds custom start
// points (0) and their drive method is active; on "Automatic" (1) otherwise.
Value area_start_points(const Value& held, Velkor::UICOMP* widget)
{
    return drives_by(widget, 100) && held_int(held) == 0 ? 0 : 1;
}
Value boundary_start_points(const Value& held, Velkor::UICOMP* widget)
{
    return drives_by(widget, 40) && held_int(held) == 0 ? 0 : 1;
}

// Part containment opens on "Off" (0) for the variable-axis operation type
// and where boundary driving is not active.
Value part_containment(const Value& held, Velkor::UICOMP* widget)
{
    constexpr int VariableAxisOperationType = 211;
    Velkor::CamBuilder::DriveMethodBuilder* builder = drive_method_builder_of(widget);
    if (!builder || machina::operation_type(builder->GetParamObject()) == VariableAxisOperationType)
        return 0;
    return drives_by(widget, 40) ? held_int(held) : 0;
}

// The steep containment opens on its method only with the surface-contour
// operation's drive-method object; without one on "None" (0).
Value steep_containment(const Value& held, Velkor::UICOMP* widget)
{
    return has_drive_method_object(drive_method_builder_of(widget)) ? held_int(held) : 0;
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
     inspect_direction, withdraws_inferred},
    {"Velkor::CamUI::NcmPlanarTransferWithinLevels", "transfer_within_levels_with",
     "Follow Boundary shows as Engage/Retract", transfer_within_levels},
    {"Velkor::CamUI::NcmctPartMounting", "positioning", "the held choice, chosen or not", as_held, withdraws_main_mcs},
    {"Velkor::CamUI::NcmApproach", "approach_method", "Same as is None where not allowed", move_method},
    {"Velkor::CamUI::NcmDeparture", "departure_method", "Same as is None where not allowed", move_method},
    {"Velkor::CamUI::NcmTraverse", "traverse_type", "a type the panel does not offer is Direct", traverse_type},
    {"Velkor::CamUI::ToolAxisTilt", "tilt_angle_type", "a specified angle of no size opens as Automatic",
     tilt_angle_type, nullptr, nullptr, true},
    {"Velkor::CamUI::RotateToolMove", "zoffset", "a tool without solid-tool tracking points opens it on 0",
     rotate_tool_z_offset, nullptr, nullptr, true},
    {"Velkor::CamUI::ProbeCalibrateStylusMove", "depthType", "a depth other than Specify is Midpoint", probe_depth},
    {"Velkor::CamUI::ProbeInspectBorebossMove", "depthType", "a depth other than Specify is Midpoint", probe_depth},
    {"Velkor::CamUI::ProbeCalibrateSphereMove", "geometryType", "a method other than Sphere is Point", sphere_method},
    {"Velkor::CamUI::ProbeCalibrateStylusMove", "calibrationType", "a type beyond the first two is Vector Ball Radius",
     stylus_calibration},
    {"Velkor::CamUI::ProbeInspectSurfacePointMove", "measurementType", "any type but 2-Axis is 3-Axis",
     surface_point_measurement},
    {"Velkor::CamUI::NcmPlanarEngRet", "height_from", "a code other than 0 and 2 is Previous Level", height_from},
    {"Velkor::CamUI::CutSides", "side", "a held side never offered still shows", as_held, withdraws_sides},
    // Choices a panel or its dialog withdraws, held by the builder, show
    // until the user picks another.
    {"Velkor::CamUI::NcmAvoidancePoint", "point_status", "a held option the point does not offer still shows", as_held,
     withdraws_point_status},
    {"Velkor::CamUI::TurnAvoidanceStartOfEngage", "start_of_engage_motion_type",
     "a held motion the operation does not offer still shows", as_held, withdraws_automatic_start},
    {"Velkor::CamUI::TurnAvoidanceReturn", "return_point_motion_type",
     "a held motion the operation does not offer still shows", as_held, withdraws_automatic_return},
    {"Velkor::CamUI::RoughFinishTurning", "cut_regions", "a held region sequence never offered still shows", as_held,
     withdraws_single_region},
    {"Velkor::CamUI::TurnEngageRetract", "engage_retract_type", "a held type the context does not offer still shows",
     as_held, withdraws_engage_retract_type},
    {"Velkor::CamUI::TurnEngageRetract", "automatic_option", "a held option the context does not offer still shows",
     as_held, withdraws_automatic_option},
    {"Velkor::CamUI::NcmHoleMachiningStartPoints", "overlap_type", "the held measurement, offered or not", as_held,
     withdraws_overlap},
    {"Velkor::CamUI::TurningOperation", "motion_output",
     "a held machine cycle the operation does not offer still shows", as_held, withdraws_machine_cycle},
    {"Velkor::CamUI::RoughTurning", "reversal_mode", "a held mode the strategy does not offer still shows", as_held,
     withdraws_reversal},
    {"Velkor::CamUI::RoughTurning", "cleanup", "a held cleanup the strategy does not offer still shows", as_held,
     withdraws_cleanup},
    {"Velkor::CamUI::TurnRoughFinishSpringPasses", "type", "spring passes without a count open as None",
     spring_pass_type, nullptr, nullptr, true},
    // Initial values only: the host's refresh then shows what the builder holds.
    {"Velkor::CamUI::DmAmCutRegionStartCi", "am_cut_region_start_enum",
     "custom start points open so only while area milling is active", area_start_points, nullptr, nullptr, true},
    {"Velkor::CamUI::DmBndCutRegionStartCi", "bnd_custom_start",
     "custom start points open so only while boundary driving is active", boundary_start_points, nullptr, nullptr,
     true},
    {"Velkor::CamUI::DmBndUsePartCi", "use_part",
     "opens Off for the variable-axis operation type and while boundary driving is not active", part_containment,
     nullptr, nullptr, true},
    {"Velkor::CamUI::DPMItp", "tool_position", "a stored Contact shows as Tanto without contact positioning",
     streamline_tool_position},
    {"Velkor::CamUI::DmAmSteepContainCi", "am_steep_option",
     "the steep method opens so only with the drive-method object, else None", steep_containment, nullptr, nullptr,
     true},
    // The planar operations' "Cut Levels" list does not offer optimized cut
    // levels to pick, but levels that may be optimized still show so; planar
    // milling's "Cut Depth", bound to the same property, is not meant.
    {"Velkor::CamUI::PlanarOperation", "cut_level_type", "the held choice, chosen or not", as_held, withdraws_optimized,
     "Cut Levels"},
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
