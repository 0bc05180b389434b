#include "artisan/TurnRegionBuilders.hxx"

#include "artisan/PropertyReads.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

namespace {

// Roles of the value builders among the turning cut parameters' parts,
// clear of the strategy panels' roles.
enum TurnRegionPart {
    OverlapPart = 100,
    MinCutDepthPart,
    MinCutLengthPart,
    FaceAnglePart,
    DiameterAnglePart,
    CutterClearancePart,
};

constexpr const char* TurnValuesClass = "Velkor::CamBuilder::TurnValuesBuilder";

const int turnRegionBuilderClasses = [] {
    OM::registry::add_host_class_of<TurnValuesBuilder>(TurnValuesClass, "Velkor::JAX_BUILDER");
    return 0;
}();

} // namespace

int TurnValuesBuilder::GetIntValue(const char* name) const { return IntProperty(*this, name, 0); }
double TurnValuesBuilder::GetDoubleValue(const char* name) const { return DoubleProperty(*this, name, 0.0); }

TurnValuesBuilder* TurnCutParameters::GetTurnOverlap() { return m_turnParts.Get<TurnValuesBuilder>(OverlapPart, TurnValuesClass); }
TurnValuesBuilder* TurnCutParameters::GetMinCutDepth() { return m_turnParts.Get<TurnValuesBuilder>(MinCutDepthPart, TurnValuesClass); }
TurnValuesBuilder* TurnCutParameters::GetMinCutLength() { return m_turnParts.Get<TurnValuesBuilder>(MinCutLengthPart, TurnValuesClass); }
TurnValuesBuilder* TurnCutParameters::GetContourFaceAngle() { return m_turnParts.Get<TurnValuesBuilder>(FaceAnglePart, TurnValuesClass); }
TurnValuesBuilder* TurnCutParameters::GetContourDiameterAngle()
{
    return m_turnParts.Get<TurnValuesBuilder>(DiameterAnglePart, TurnValuesClass);
}
TurnValuesBuilder* TurnCutParameters::GetTurnCutterClearance()
{
    return m_turnParts.Get<TurnValuesBuilder>(CutterClearancePart, TurnValuesClass);
}

OM::tag_t RoughFinishTurningBuilder::GetCutRegionSelectionPoint() const { return TagProperty(*this, "region_selection_point"); }

} // namespace Velkor::CamBuilder
