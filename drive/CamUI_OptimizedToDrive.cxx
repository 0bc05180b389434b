/*
 * Builds the widgets for heel clearance, lead angles, tilt and smoothing on the variable tool axis
 * builder and warns when their values conflict. implement_init creates and binds the widgets, then
 * groups them; the group doubles as the sign that initialisation succeeded, and the other methods
 * test it first. On an event, update adjusts which angles show and calls WarnOfConflicts, which
 * reads the builder rather than the widgets and changes nothing.
 */
#include "drive/CamUI_OptimizedToDrive.hxx"

#include <cmath>

#include "artisan/ToolAxisBuilders.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "drive/CamUI_ToolAxisForms.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Help.hxx"
#include "machina/MillToolSize.hxx"
#include "framework/CamUI_BoundField.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* LeadAngleTypes[] = {"##178None", "Specify"};
// Index of "Specify" in LeadAngleTypes. It is compared with both the widget's value and the
// builder's stored type, so the order of the strings has to match the builder's numbering.
constexpr int SpecifiedLeadAngle = 1;
// The processor's own degree factor, a little below the double nearest pi/180.
constexpr double OptimizedDegreeFactor = 0.01745329251994328;
// Slack that keeps a value entered exactly at a limit from warning through rounding. It serves the
// heel clearance, a distance, as well as the angles.
constexpr double AngleMargin = 1e-10;
constexpr double SmoothingLeadMargin = 5.0;
constexpr double SmoothingTiltLimit = 85.0;

constexpr const char* HeelClearanceWarning =
    "Minimum Heel Clearance Distance may be too large to satisfy Maximum Lead Angle.\n Recommendation:\n"
    "Enter a smaller value for Minimum Heel Clearance Distance or a larger value for Maximum Lead Angle.";
constexpr const char* NominalLeadWarning =
    "Specified Nominal Lead Angle may interfere with Apply Smoothing.\nRecommendation:\n"
    "Enter a value between 5 and (Maximum Lead Angle - 5) degrees for Nominal Lead Angle.";
constexpr const char* SmoothingTiltWarning =
    "Specified Tilt Angle may interfere with Apply Smoothing.\nRecommendation:\n"
    "Enter a value between -85 and 85 degrees for Tilt Angle.";

Velkor::UICOMP_enum* CreateLeadAngleType(const char* label, Velkor::JAX_BASE_BUILDER* builder, const char* property)
{
    // The 2 is the length of LeadAngleTypes and has to change with it.
    Velkor::UICOMP_enum* type = Velkor::UICOMP_enumFactory::Create(label, 2, LeadAngleTypes);
    BindShowingHeld(type, builder, property);
    return type;
}

bool Specified(const Velkor::UICOMP_enum* type) { return type && type->ask_value() == SpecifiedLeadAngle; }

// The milling tool of the operation's drive method, if it has one.
bool DriveMethodToolSize(Velkor::PARAM* operation, double* diameter, double* lowerRadius)
{
    Velkor::DPM* driveMethod = DriveMethodObject(operation);
    const Velkor::OM::tag_t tool = driveMethod ? DPM_ask_tool(driveMethod) : 0;
    // On false the two outputs are left untouched, so the caller must not use them as tool sizes.
    if (!tool)
        return false;
    CUTTER_ask_mill_size(tool, diameter, lowerRadius);
    return true;
}

} // namespace

double HeelClearanceLimit(double diameter, double lowerRadius, double leadDegrees)
{
    const double lead = leadDegrees * OptimizedDegreeFactor;
    // Three quarters of the height the heel gains when the tool leans: the rounded corner gives
    // the first term, the flat bottom between the corners the second. Diameter 10, lower radius 2
    // and lead 30 give 0.75 * (0.268 + 3.0), about 2.45. At lead 0 the limit is 0, and with a
    // lower radius of half the diameter the flat term vanishes.
    return 0.75 * ((1.0 - std::cos(lead)) * lowerRadius + std::sin(lead) * 2.0 * (diameter * 0.5 - lowerRadius));
}

void OptimizedToDrive::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::ToolAxisVariable* builder = KeepVariableToolAxis(this, data);
    if (!builder)
        return;
    set_m_minimumHeelClearanceDistance(CreateToolAxisNumber("Minimum Heel Clearance Distance",
                                                            builder->GetMinimumHeelClearanceDistance(), builder,
                                                            "minimum_heel_clearance_distance"));
    set_m_maximumLeadAngleEnum(CreateLeadAngleType("Maximum Lead Angle", builder, "maximum_lead_angle_type"));
    set_m_optimizedMaximumLeadAngle(
        CreateToolAxisNumber("Angle", builder->GetMaximumLeadAngle(), builder, "maximum_lead_angle"));
    set_m_nominalLeadAngleEnum(CreateLeadAngleType("Nominal Lead Angle", builder, "nominal_lead_angle_type"));
    set_m_nominalLeadAngle(CreateToolAxisNumber("Angle", builder->GetNominalLeadAngle(), builder, "nominal_lead_angle"));
    set_m_tiltAngle(CreateToolAxisNumber("Tilt Angle", builder->GetTiltAngle(), builder, "tilt_angle"));
    set_m_applySmoothing(Velkor::UICOMP_toggleFactory::Create("Apply Smoothing", builder->GetApplySmoothing()));
    BindShowingHeld(m_applySmoothing, builder, "apply_smoothing");
    set_title("Optimized to Drive");
    set_m_group(CreateToolAxisGroup({m_minimumHeelClearanceDistance, m_maximumLeadAngleEnum,
                                     m_optimizedMaximumLeadAngle, m_nominalLeadAngleEnum, m_nominalLeadAngle,
                                     m_tiltAngle, m_applySmoothing}));
    HELP_push_context("UI_CAM_OPTIMIZEDTAXIS");
    // Has to follow set_m_group: without a group the method returns at once, and both angles would
    // keep their initial visibility.
    SetCompSensitivity();
}

void OptimizedToDrive::SetCompSensitivity()
{
    // The group is made after the widgets, so once it exists the pointers used below have been
    // assigned.
    if (!m_compBuilder || !m_group)
        return;
    m_optimizedMaximumLeadAngle->set_visibility(Specified(m_maximumLeadAngleEnum));
    m_nominalLeadAngle->set_visibility(Specified(m_nominalLeadAngleEnum));
}

Velkor::OM::UpdateResult OptimizedToDrive::update()
{
    if (!m_group)
        return Velkor::OM::UpdateNotHandled;
    bool handled = false;
    if (m_maximumLeadAngleEnum->ask_event()) {
        m_optimizedMaximumLeadAngle->set_visibility(Specified(m_maximumLeadAngleEnum));
        handled = true;
    }
    if (m_nominalLeadAngleEnum->ask_event()) {
        m_nominalLeadAngle->set_visibility(Specified(m_nominalLeadAngleEnum));
        handled = true;
    }
    // ask_event stands left of the ||, so each widget is asked even when an earlier one has
    // already reported an event; the other order would short-circuit past the rest.
    for (Velkor::UICOMP* value : {static_cast<Velkor::UICOMP*>(m_minimumHeelClearanceDistance),
                                  static_cast<Velkor::UICOMP*>(m_optimizedMaximumLeadAngle),
                                  static_cast<Velkor::UICOMP*>(m_nominalLeadAngle),
                                  static_cast<Velkor::UICOMP*>(m_tiltAngle),
                                  static_cast<Velkor::UICOMP*>(m_applySmoothing)})
        handled = value->ask_event() != 0 || handled;
    if (!handled)
        return Velkor::OM::UpdateNotHandled;
    WarnOfConflicts();
    return Velkor::OM::UpdateHandled;
}

// The builder's values, as the host moved them in from the widgets.
void OptimizedToDrive::WarnOfConflicts()
{
    // The cast relies on update's group test: implement_init makes the group only after it has
    // obtained a ToolAxisVariable.
    auto* builder = static_cast<Velkor::CamBuilder::ToolAxisVariable*>(m_compBuilder);
    double diameter = 0.0;
    double lowerRadius = 0.0;
    // Without a drive method or a tool only the heel check drops out; the smoothing checks below
    // still run.
    if (DriveMethodToolSize(builder->GetParamObject(), &diameter, &lowerRadius)) {
        const double limit = HeelClearanceLimit(diameter, lowerRadius, builder->GetMaximumLeadAngle());
        // Not comparable (not a number) warns as well.
        if (!(builder->GetMinimumHeelClearanceDistance() <= limit + AngleMargin))
            UIFW_ask_uifw()->ShowWarning(HeelClearanceWarning);
    }
    if (!builder->GetApplySmoothing())
        return;
    const double nominal = builder->GetNominalLeadAngle();
    // With smoothing on, a nominal lead angle that is not specified warns too. For a maximum of 20
    // the accepted range is 5 to 15, ends included; for a maximum of 8 the upper end is 3, below
    // the lower end, so every value warns.
    if (builder->GetNominalLeadAngleType() != SpecifiedLeadAngle || nominal < SmoothingLeadMargin - AngleMargin ||
        nominal > builder->GetMaximumLeadAngle() - SmoothingLeadMargin + AngleMargin)
        UIFW_ask_uifw()->ShowWarning(NominalLeadWarning);
    const double tilt = builder->GetTiltAngle();
    // The limits themselves pass: 85 is accepted, 86 warns. This check does not depend on the
    // previous ones, so one update can show several warnings.
    if (tilt < -SmoothingTiltLimit - AngleMargin || tilt > SmoothingTiltLimit + AngleMargin)
        UIFW_ask_uifw()->ShowWarning(SmoothingTiltWarning);
}

} // namespace Velkor::CamUI
