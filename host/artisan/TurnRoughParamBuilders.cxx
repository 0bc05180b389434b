/*
 * Provides the parameter builders of rough turning: multi-ramp, cut dwell, contour angles, profile
 * stock, relief plunge and the rough cut depth. The turning cut parameters and the rough turning
 * builder look each one up by role in a parts container, which makes it when it is first asked
 * for. Pattern and dwell values are read from named properties at each call, while the cut
 * strategy is an ordinary member set through a logged call. The two plain functions at the end
 * only log that they were called.
 */
#include "artisan/TurnRoughParamBuilders.hxx"

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnRegionBuilders.hxx"
#include "artisan/TurnRoughChipBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Roles among the turning cut parameters' parts, clear of the strategy
// panels', the corner controls' and the region values' roles.
enum TurnRoughParamPart {
    // The first value fixes the range: the parts run from 300 to 305 in m_turnParts. A new part
    // belongs at the end and must stay clear of the other roles in that container.
    RoughMultiRampPart = 300,
    RoughReliefPlungePart,
    RoughCutDwellPart,
    RoughSteepAnglePart,
    RoughLevelAnglePart,
    RoughProfileStockPart,
};
// The rough cut depth among the rough turning builder's own parts.
constexpr int RoughStepoverPart = 300;

// The lambda runs during static initialization, which ties these class names to their C++ types;
// the Get calls below use the same strings.
const int turnRoughParamBuilderClasses = [] {
    namespace R = OM::registry;
    R::add_host_class_of<MultiRamp>("Velkor::CamBuilder::MultiRamp", "Velkor::JAX_BUILDER");
    R::add_host_class_of<TurnCutDwell>("Velkor::CamBuilder::TurnCutDwell", "Velkor::JAX_BUILDER");
    R::add_host_class_of<RoughTurningStepoverBuilder>("Velkor::CamBuilder::RoughTurningStepoverBuilder",
                                                      "Velkor::CamBuilder::StepoverBuilder");
    return 0;
}();

} // namespace

int MultiRamp::GetPattern() const { return IntProperty(*this, "pattern", 0); }

InheritableDoubleBuilder* MultiRamp::GetMaxRampLengthBuilder()
{
    // The length builder is made against m_param, so SetParamObject has to come before this call.
    // TurnCutParameters::GetMultiRamp keeps that order.
    return m_parts.GetInheriting<InheritableDoubleBuilder>(0, "Velkor::CamBuilder::InheritableDoubleBuilder", m_param);
}

void MultiRamp::cascade_destroy()
{
    // The ramp's own parts are deleted before the base class tears down the ramp itself.
    m_parts.DeleteAll();
    JAX_BUILDER::cascade_destroy();
}

// The type does not filter the other two getters: with type 1, GetRevolutions still returns
// whatever revolutions are held. The caller picks the value that fits the type.
int TurnCutDwell::GetType() const { return IntProperty(*this, "type", 0); }
double TurnCutDwell::GetTime() const { return DoubleProperty(*this, "time", 0.0); }
double TurnCutDwell::GetRevolutions() const { return DoubleProperty(*this, "revolutions", 0.0); }

bool RoughFinishTurningBuilder::AskCustomBoundaryEditable()
{
    // The answer is logged together with the call, and asking does not change the flag.
    standin::record("RoughFinishTurningBuilder::AskCustomBoundaryEditable", {}, standin::arg_text(m_customBoundaryEditable));
    return m_customBoundaryEditable;
}

void RoughTurningStepoverBuilder::SetCutStrategy(int strategy)
{
    // Logged before the member changes, and also when the same strategy is set again. The value is
    // stored without a range check.
    standin::record("RoughTurningStepoverBuilder::SetCutStrategy", standin::args(this, strategy));
    m_cutStrategy = strategy;
}

MultiRamp* TurnCutParameters::GetMultiRamp()
{
    auto* ramp = m_turnParts.Get<MultiRamp>(RoughMultiRampPart, "Velkor::CamBuilder::MultiRamp");
    // Renewed on every call, because the ramp passes this object on to its length builder.
    ramp->SetParamObject(m_param);
    return ramp;
}

ReliefPlungeBuilder* TurnCutParameters::GetReliefPlunge()
{
    // Unlike the multi-ramp and the profile stock, this part is given no parameter object here;
    // the same goes for the dwell and the two angles.
    return m_turnParts.Get<ReliefPlungeBuilder>(RoughReliefPlungePart, "Velkor::CamBuilder::ReliefPlungeBuilder");
}

TurnCutDwell* TurnCutParameters::GetCutDwell()
{
    return m_turnParts.Get<TurnCutDwell>(RoughCutDwellPart, "Velkor::CamBuilder::TurnCutDwell");
}

TurnValuesBuilder* TurnCutParameters::GetContourSteepAngle()
{
    // The steep and level angles share one class, so their separate roles are what keep their
    // values apart.
    return m_turnParts.Get<TurnValuesBuilder>(RoughSteepAnglePart, "Velkor::CamBuilder::TurnValuesBuilder");
}

TurnValuesBuilder* TurnCutParameters::GetContourLevelAngle()
{
    return m_turnParts.Get<TurnValuesBuilder>(RoughLevelAnglePart, "Velkor::CamBuilder::TurnValuesBuilder");
}

TurnStock* TurnCutParameters::GetTurnProfileStock()
{
    auto* stock = m_turnParts.Get<TurnStock>(RoughProfileStockPart, "Velkor::CamBuilder::TurnStock");
    // Renewed on every call, so the stock follows the parameter object of the cut parameters.
    stock->SetParamObject(m_param);
    return stock;
}

RoughTurningStepoverBuilder* RoughTurningBuilder::GetRoughStepoverBuilder()
{
    // Role 300 is also the multi-ramp's number, but that one lives in m_turnParts and this one in
    // m_roughParts, so they do not meet.
    return m_roughParts.Get<RoughTurningStepoverBuilder>(RoughStepoverPart,
                                                         "Velkor::CamBuilder::RoughTurningStepoverBuilder");
}

} // namespace Velkor::CamBuilder

void UI_TROPR__edit_inherited_geom(UI_PARAM_s* ui)
{
    // Only whether the pointer is set gets logged; it is not dereferenced, so null is accepted.
    standin::record("UI_TROPR__edit_inherited_geom", standin::args(ui != nullptr));
}

void UI_TROPR__display_inherited_geom(UI_PARAM_s* ui)
{
    standin::record("UI_TROPR__display_inherited_geom", standin::args(ui != nullptr));
}
