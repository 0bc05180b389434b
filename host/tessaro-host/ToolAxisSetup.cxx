// The host state of the tool axes that a scenario declares: the variable
// tool axis of a surface-contour operation (its axis type and values), the
// fixed tool axis of a planar or fixed-axis surface-contour operation, a
// refusal of the journalled axis-type writes, the surface-contour builder's
// tool-axis kind, the tool preview and machine preferences, and dialogs of
// other libraries the host offers.
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Directions.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "machina/ToolAxisQueries.hxx"

namespace hostprogram {

namespace {

namespace TAB = Velkor::CamBuilder;

// Holds the tool-axis start state a scenario declares and writes it to the operation builder when
// the Builder step runs. The setting handlers fill this struct, and set_up_tool_axes then applies
// the general preferences, finds the axis builders that the operation class offers and passes them
// to the set_up helpers for the variable and fixed axis. Optional members left empty cause no
// write, except that a missing refusal is passed on as 0. Values of the variable axis travel as
// doubles and regain their property type only when they are written.
struct ToolAxisScenario {
    std::optional<int> variableAxis;
    std::vector<std::pair<std::string, double>> variableValues;
    std::optional<int> fixedAxis;
    std::optional<std::pair<bool, bool>> fixedFaces;
    std::optional<std::vector<double>> fixedVector;
    std::optional<int> refusal;
    std::optional<int> toolAxisKind;
    std::optional<bool> toolPreview;
    std::optional<bool> machineFollows;
    std::vector<std::string> offeredDialogs;
};

// The values of the variable tool axis a scenario may set; the flags are logicals.
struct VariableAxisValue {
    const char* property;
    bool flag;
};

// A name must be listed here to be accepted. A new one also belongs in the refusal text of
// store_variable_value, and its ending matters: "_type" makes it an integer in both the reading
// and the writing code.
constexpr VariableAxisValue VariableAxisValues[] = {
    {"lead_angle", false},
    {"tilt_angle", false},
    {"apply_smoothing", true},
    {"ruling_type", false},
    {"swarf_tilt_angle", false},
    {"minimum_lead_angle", false},
    {"maximum_lead_angle", false},
    {"minimum_tilt_angle", false},
    {"maximum_tilt_angle", false},
    {"rotation_angle", false},
    {"zag_lead_angle", false},
    {"zag_tilt_angle", false},
    {"zag_rotation_angle", false},
    {"minimum_heel_clearance_distance", false},
    {"maximum_lead_angle_type", false},
    {"nominal_lead_angle_type", false},
    {"nominal_lead_angle", false},
};

// Accepts only an exact match with a name in VariableAxisValues and appends the pair without
// looking for an earlier one, so a property given twice is later written twice and in that order.
std::string store_variable_value(Scenario& s, Args a)
{
    for (const VariableAxisValue& value : VariableAxisValues)
        if (a.text(0) == value.property) {
            // A *_type value is a whole code: read as such, it fits the integer property.
            const std::string_view property = value.property;
            const bool code = property.ends_with("_type");
            // Both branches of the conditional become double, the type of the list. A code such as
            // 2 is held as 2.0 and cast back to int in set_up_variable_axis.
            s.part<ToolAxisScenario>().variableValues.emplace_back(value.property, code ? a.integer(1) : a.number(1));
            return {};
        }
    // The names are written out by hand here, in the order of the table.
    return not_one_of("a value of the variable tool axis (lead_angle, tilt_angle, apply_smoothing, ruling_type, "
                      "swarf_tilt_angle, minimum_lead_angle, maximum_lead_angle, minimum_tilt_angle, "
                      "maximum_tilt_angle, rotation_angle, zag_lead_angle, zag_tilt_angle, zag_rotation_angle, "
                      "minimum_heel_clearance_distance, maximum_lead_angle_type, nominal_lead_angle_type, "
                      "nominal_lead_angle)",
                      a.text(0));
}

// Writes the axis type first and then the values in the order the scenario gave them. With neither
// declared, the builder is left as it is.
void set_up_variable_axis(TAB::ToolAxisVariable* axis, const ToolAxisScenario& scenario)
{
    if (scenario.variableAxis)
        axis->SetAxisType(*scenario.variableAxis);
    for (const auto& [property, value] : scenario.variableValues) {
        // SetProperty is given a bool, an int or a double, so the C++ type has to fit the
        // property: apply_smoothing 1 is written as true, maximum_lead_angle_type 1 as the integer
        // 1, and lead_angle 1 as the real 1.0.
        const bool flag = std::string(property) == "apply_smoothing";
        const bool integer = property.ends_with("_type");
        if (flag)
            axis->SetProperty(property, value != 0.0);
        else if (integer)
            axis->SetProperty(property, static_cast<int>(value));
        else
            axis->SetProperty(property, value);
    }
}

void set_up_fixed_axis(TAB::ToolAxisFixedBuilder* axis, const ToolAxisScenario& scenario)
{
    if (scenario.fixedAxis)
        axis->SetAxisType(*scenario.fixedAxis);
    // The two flags come from one setting and are written together: first the floor face, then the
    // first face.
    if (scenario.fixedFaces) {
        axis->SetFloorFaceFlag(scenario.fixedFaces->first);
        axis->SetFirstFaceFlag(scenario.fixedFaces->second);
    }
    if (scenario.fixedVector) {
        // Only the direction matters for an axis, so it is created at the origin. The vector must
        // hold three numbers, which fixed-axis-vector sees to.
        const double origin[3] = {0.0, 0.0, 0.0};
        axis->SetProperty("vector", static_cast<int>(DIRECTION_create(origin, scenario.fixedVector->data())));
    }
}

void set_up_tool_axes(Velkor::OM::Object* object, const ToolAxisScenario& scenario)
{
    // The dialogs and the two preferences do not depend on the builder, so they are applied before
    // its class is looked at.
    for (const std::string& dialog : scenario.offeredDialogs)
        frameset::offer_dialog(dialog);
    if (scenario.toolPreview)
        machina::set_tool_initial_preview(*scenario.toolPreview);
    if (scenario.machineFollows)
        machina::set_machine_follows_tool_axis(*scenario.machineFollows);
    // Both stay null for a builder of any other class, and the blocks at the end are then skipped.
    TAB::ToolAxisFixedBuilder* fixed = nullptr;
    TAB::ToolAxisVariable* variable = nullptr;
    if (Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::SurfaceContourBuilder")) {
        auto* contour = static_cast<TAB::SurfaceContourBuilder*>(object);
        if (scenario.toolAxisKind)
            contour->SetToolAxisKind(*scenario.toolAxisKind);
        fixed = contour->GetToolAxisFixed();
        variable = contour->GetToolAxisVariable();
    } else if (Velkor::OM::registry::is_a(object, "Velkor::CamBuilder::PlanarOperationBuilder")) {
        // A planar operation supplies only the fixed axis here; variable axis values apply to
        // surface contouring alone.
        fixed = static_cast<TAB::PlanarOperationBuilder*>(object)->GetToolAxisFixed();
    }
    if (variable) {
        set_up_variable_axis(variable, scenario);
        // Set after the scenario's own SetAxisType, so that the refusal does not meet the write
        // that makes the start state. 0 stands for no refusal, which is why axis-type-refused does
        // not accept it as a code.
        variable->RefuseAxisType(scenario.refusal.value_or(0));
    }
    if (fixed) {
        set_up_fixed_axis(fixed, scenario);
        fixed->RefuseAxisType(scenario.refusal.value_or(0));
    }
}

constexpr const char* ToolAxisContourClass = "Velkor::CamBuilder::SurfaceContourBuilder";

// Gives an empty string for a code from 0 to most, both included, and otherwise the refusal text.
// With most 24, the input 25 gives "not a variable axis code (0 to 24): 25".
std::string axis_code_problem(int value, int most, const char* what, const std::string& text)
{
    return value < 0 || value > most ? std::string("not ") + what + " (0 to " + std::to_string(most) + "): " + text
                                     : std::string();
}

const ScenarioSettings toolAxisScenarioSettings = {
    {"variable-axis", "i", true, ToolAxisContourClass,
     [](Scenario& s, Args a, int) {
         s.part<ToolAxisScenario>().variableAxis = a.integer(0);
         return axis_code_problem(a.integer(0), 24, "a variable axis code", a.text(0));
     }},
    {"variable-axis-value", "w n", false, ToolAxisContourClass,
     [](Scenario& s, Args a, int) { return store_variable_value(s, a); }},
    {"fixed-axis", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ToolAxisScenario>().fixedAxis = a.integer(0);
         return axis_code_problem(a.integer(0), 4, "a fixed axis code", a.text(0));
     }},
    {"fixed-axis-faces", "b b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ToolAxisScenario>().fixedFaces = std::make_pair(a.flag(0), a.flag(1));
         return std::string();
     }},
    {"fixed-axis-vector", "n n n", true, nullptr,
     [](Scenario& s, Args a, int) {
         // A zero vector has no direction to make an axis from. Other lengths are accepted and
         // stored unscaled, so 0 0 5 is kept as it is.
         if (a.number(0) == 0.0 && a.number(1) == 0.0 && a.number(2) == 0.0)
             return std::string("a tool axis is not the zero vector");
         s.part<ToolAxisScenario>().fixedVector = std::vector<double>{a.number(0), a.number(1), a.number(2)};
         return std::string();
     }},
    {"axis-type-refused", "i", true, nullptr,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) == 0)
             return std::string("an error code is not 0");
         s.part<ToolAxisScenario>().refusal = a.integer(0);
         return std::string();
     }},
    {"tool-axis-kind", "i", true, ToolAxisContourClass,
     [](Scenario& s, Args a, int) {
         s.part<ToolAxisScenario>().toolAxisKind = a.integer(0);
         return std::string();
     }},
    {"tool-preview", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ToolAxisScenario>().toolPreview = a.flag(0);
         return std::string();
     }},
    {"machine-follows-axis", "b", true, nullptr,
     [](Scenario& s, Args a, int) {
         s.part<ToolAxisScenario>().machineFollows = a.flag(0);
         return std::string();
     }},
    {"offered-dialog", "w", false, nullptr,
     [](Scenario& s, Args a, int) {
         // Adds to a list, so each line offers one more dialog; repeats are kept.
         s.part<ToolAxisScenario>().offeredDialogs.push_back(a.text(0));
         return std::string();
     }},
};

const HostSetupSteps toolAxisSetupSteps = {
    {SetupMoment::Builder, "tool-axis",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         // Without a setting of its own the host makes no tool-axis builder here.
         if (scenario.parts.count(std::type_index(typeid(ToolAxisScenario))))
             set_up_tool_axes(builder, scenario.part<ToolAxisScenario>());
     }},
};

} // namespace

} // namespace hostprogram
