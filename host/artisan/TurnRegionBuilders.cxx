/*
 * Supplies the child builders behind turning cut parameters, stock, region sizes and engage or
 * retract profiles. Each getter asks a parts store for a builder by role number and class name, so
 * the role must be unique within its store. Builders that depend on the operation receive the
 * parameter object on every request, either through SetParamObject or through GetInheriting. Stock
 * works on two levels: the cut parameters hand out a stock builder with its parameter object set,
 * and that builder then uses it to reach its own amounts.
 */
#include "artisan/TurnRegionBuilders.hxx"

#include "artisan/CutAngle.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnRoughFinishNcmBuilders.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// Roles of the value builders among the turning cut parameters' parts,
// clear of the strategy panels' and the corner controls' roles.
enum TurnRegionPart {
    // Numbering runs on from here, up to 208 for the blank stock. A new role belongs at the end or
    // must at least stay clear of the other roles in the same store.
    OverlapPart = 200,
    MinCutDepthPart,
    MinCutLengthPart,
    FaceAnglePart,
    DiameterAnglePart,
    CutterClearancePart,
    CutDepthPart,
    PartStockPart,
    BlankStockPart,
};

// Roles among the operation builder's region parts and the non-cutting profile parts.
enum TurnRegionOperationPart { LevelAnglePart, MinimumAxialPart, MinimumRadialPart, MaximumAxialPart, MaximumRadialPart };
// These start at 100 because the profiles are kept in m_localReturns together with other parts,
// whose keys they must not meet.
enum TurnProfilePart { EngageProfilePart = 100, RetractProfilePart };

// Shared by the registration and the six getters that ask for a values builder, so the names
// cannot drift apart.
constexpr const char* TurnValuesClass = "Velkor::CamBuilder::TurnValuesBuilder";

// Runs during static initialization. Both classes are registered under JAX_BUILDER, which is also
// the base that TurnStock::cascade_destroy hands on to.
const int turnRegionBuilderClasses = [] {
    OM::registry::add_host_class_of<TurnValuesBuilder>(TurnValuesClass, "Velkor::JAX_BUILDER");
    OM::registry::add_host_class_of<TurnStock>("Velkor::CamBuilder::TurnStock", "Velkor::JAX_BUILDER");
    return 0;
}();

} // namespace

// The caller names the property, so one class can serve overlap, minimum cut, contour angle and
// clearance values. A result of 0 can mean either a stored zero or a value that was never set.
int TurnValuesBuilder::GetIntValue(const char* name) const { return IntProperty(*this, name, 0); }
double TurnValuesBuilder::GetDoubleValue(const char* name) const { return DoubleProperty(*this, name, 0.0); }

// This and the next five getters differ only in their role number, which is what keeps their
// properties in separate builders of the same class.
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

// Fetched without a parameter object, unlike the stock builders below.
StepoverBuilder* TurnCutParameters::GetCutDepthBuilder()
{
    return m_turnParts.Get<StepoverBuilder>(CutDepthPart, "Velkor::CamBuilder::StepoverBuilder");
}

TurnStock* TurnCutParameters::GetTurnPartStock()
{
    auto* stock = m_turnParts.Get<TurnStock>(PartStockPart, "Velkor::CamBuilder::TurnStock");
    // Must happen before the stock is handed out, because TurnStock::Amount passes this pointer on
    // to the inheriting amount builders.
    stock->SetParamObject(m_param);
    return stock;
}

// Has its own role, so part and blank stock are separate objects and an amount set on one does not
// show on the other.
TurnStock* TurnCutParameters::GetTurnBlankStock()
{
    auto* stock = m_turnParts.Get<TurnStock>(BlankStockPart, "Velkor::CamBuilder::TurnStock");
    stock->SetParamObject(m_param);
    return stock;
}

// Parts 0, 1 and 2 are the constant, face and radial amounts. The keys belong to this stock's own
// store, so they cannot clash with the roles from 200 up.
InheritableDoubleBuilder* TurnStock::Amount(int part)
{
    return m_parts.GetInheriting<InheritableDoubleBuilder>(part, "Velkor::CamBuilder::InheritableDoubleBuilder",
                                                           m_param);
}

// The amount builders are deleted first, while this object still owns a usable store.
void TurnStock::cascade_destroy()
{
    m_parts.DeleteAll();
    JAX_BUILDER::cascade_destroy();
}

// Uses plain Get, so the angle builder is given no parameter object here, unlike the region sizes
// that share m_regionParts.
CutAngle* RoughFinishTurningBuilder::GetLevelOrStepAngleBuilder()
{
    return m_regionParts.Get<CutAngle>(LevelAnglePart, "Velkor::CamBuilder::CutAngle");
}

// Common path of the four size getters. The parameter object is read at each call, and the role
// alone tells minimum from maximum and axial from radial.
InheritableToolDepBuilder* RoughFinishTurningBuilder::RegionSize(int part)
{
    return m_regionParts.GetInheriting<InheritableToolDepBuilder>(part, "Velkor::CamBuilder::InheritableToolDepBuilder",
                                                                  GetParamObject());
}

InheritableToolDepBuilder* RoughFinishTurningBuilder::GetMinimumSizeAxial() { return RegionSize(MinimumAxialPart); }
InheritableToolDepBuilder* RoughFinishTurningBuilder::GetMinimumSizeRadial() { return RegionSize(MinimumRadialPart); }
InheritableToolDepBuilder* RoughFinishTurningBuilder::GetMaximumSizeAxial() { return RegionSize(MaximumAxialPart); }
InheritableToolDepBuilder* RoughFinishTurningBuilder::GetMaximumSizeRadial() { return RegionSize(MaximumRadialPart); }

// Both profiles are of one class, so the engage flag is what tells them apart. It is set again on
// every request and has to agree with the role; the two getters below fix the pairs 100 with true
// and 101 with false.
TurnEngageRetractBuilder* NcmTurnRoughFinishBuilder::Profile(int part, bool engage)
{
    auto* profile =
        m_localReturns.Get<TurnEngageRetractBuilder>(part, "Velkor::CamBuilder::TurnEngageRetractBuilder");
    profile->SetParamObject(GetParamObject());
    profile->SetEngage(engage);
    return profile;
}

TurnEngageRetractBuilder* NcmTurnRoughFinishBuilder::GetEngageProfileBuilder() { return Profile(EngageProfilePart, true); }
TurnEngageRetractBuilder* NcmTurnRoughFinishBuilder::GetRetractProfileBuilder() { return Profile(RetractProfilePart, false); }

OM::tag_t RoughFinishTurningBuilder::GetCutRegionSelectionPoint() const { return TagProperty(*this, "region_selection_point"); }

// The amount builder is obtained first and then passed through standin::answered together with the
// name of the getter; the face and radial getters follow the same pattern.
InheritableDoubleBuilder* TurnStock::GetConstantStock()
{
    return standin::answered("TurnStock::GetConstantStock", this, Amount(0));
}

InheritableDoubleBuilder* TurnStock::GetFaceStock()
{
    return standin::answered("TurnStock::GetFaceStock", this, Amount(1));
}

InheritableDoubleBuilder* TurnStock::GetRadialStock()
{
    return standin::answered("TurnStock::GetRadialStock", this, Amount(2));
}

} // namespace Velkor::CamBuilder
