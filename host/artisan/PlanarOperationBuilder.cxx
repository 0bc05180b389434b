/*
 * Builds and owns the sub-builders behind the planar milling dialogs, for both
 * PlanarOperationBuilder and its MillCutParameters. Each object keeps a map from part number to
 * sub-builder. Most getters go through owned_part, which makes the part on first request, while a
 * few const getters use held_part and answer null until a Hold method has made the part. Plain
 * options are read from named properties instead. On destruction the parts are deleted before the
 * base class is torn down, and the planar builder first raises a flag that keeps its cut
 * parameters from being made anew.
 */
#include "artisan/PlanarOperationBuilder.hxx"

#include <string>
#include <utility>

#include "artisan/CutAngle.hxx"
#include "artisan/CutLevel.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PlanarMillingParts.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The initialisers do the registering as the program loads; nothing reads the constants, hence
// maybe_unused. The second name is the parent class, matching the C++ base.
const int millCutParametersClass [[maybe_unused]] = OM::registry::add_host_class_of<MillCutParameters>(
    "Velkor::CamBuilder::MillCutParameters", "Velkor::CamBuilder::CutParameters");
const int planarOperationBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<PlanarOperationBuilder>(
    "Velkor::CamBuilder::PlanarOperationBuilder", "Velkor::CamBuilder::MillOperationBuilder");

// Part numbers key one map per object, so the enums start in separate ranges: 0, 100, 200, 300 and
// 400. MillCutParameters draws on all five, and an overlap would make two getters share one object
// under different types.
enum PlanarPart { CutPatternPart, BoundaryStepoverPart, CutParametersPart, CutAnglePart, StepoverPart };
enum MillPanelPart { FinishPassesPart = 100, SmallAreaPart, ZAxisSmoothingPart, CornerControlPart };
// The sub-builders of the milling and planar dialogs, by part number.
enum MillCutPart {
    // Runs from 200 to 227 for SinglePassOffsetPart. Further parts fit at the end as long as they
    // stay below 300, where the next range starts.
    CutDirectionPart = 200,
    AcrossVoidsPart,
    ExtendAtEdgesPart,
    LowerLimitPart,
    TrochoidalPart,
    MaxCutTraversePart,
    MinCutVolumePart,
    SteepContainmentPart,
    MinMaterialPart,
    TextDepthPart,
    CheckStockPart,
    FloorStockPart,
    WallStockPart,
    PartStockPart,
    StepoverLimitPart,
    BlankStockPart,
    BlankDistancePart,
    TrimStockPart,
    ValleyOverlapPart,
    MergeDistancePart,
    HolderClearancePart,
    ShankClearancePart,
    NeckClearancePart,
    BlankOverhangPart,
    CutAreaExtensionPart,
    ToolRunOnPart,
    ToolRunOffPart,
    SinglePassOffsetPart,
};
// The first three live in the planar builder's map, while ToolAxisTiltPart, 303, is a key in the
// map of MillCutParameters.
enum PlanarExtraPart { DepthPerCutPart = 300, ToolAxisFixedPart, CutLevelPart, ToolAxisTiltPart };
// The class names that the many inheritable getters share. DoubleClass goes with
// InheritableDoubleBuilder and ToolDepClass with InheritableToolDepBuilder; a mixed pair would
// compile and then cast to the wrong type.
constexpr const char* DoubleClass = "Velkor::CamBuilder::InheritableDoubleBuilder";
constexpr const char* ToolDepClass = "Velkor::CamBuilder::InheritableToolDepBuilder";
enum MillLevelPart { LevelToLevelPart = 400, OutputUncutRegionsPart };

// Looks a part up without making it, and without adding an entry to the map, which is what lets
// const getters use it. Null means that the part is not held. The cast is unchecked, so T must be
// the type the part was made with.
template <class T>
T* held_part(const std::map<int, OM::Object*>& parts, int part)
{
    auto found = parts.find(part);
    return found == parts.end() ? nullptr : static_cast<T*>(found->second);
}

// The sub-builder of `parts` for `part`, made on first use.
template <class T>
T* owned_part(std::map<int, OM::Object*>& parts, int part, const char* className)
{
    // A reference to the map's own slot: a new number gets a null entry here, and the assignment
    // below fills it. The object is created by name and cast to T afterwards, so className has to
    // name T or a class derived from it.
    OM::Object*& made = parts[part];
    if (!made)
        made = host_create<OM::Object>(className);
    return static_cast<T*>(made);
}

// Empties the map and deletes what it held, so calling it again does nothing. The liveness test
// skips a part that is already gone, for instance one that went while an earlier part was being
// deleted.
void delete_parts(std::map<int, OM::Object*>& parts)
{
    std::map<int, OM::Object*> owned;
    // Swapped out before deleting, so that code reached from a part's destruction sees an empty
    // map instead of half-deleted entries, and the loop is not disturbed if the map changes.
    owned.swap(parts);
    for (const auto& [part, object] : owned)
        if (object && OM::registry::is_live(object))
            OM_delete_object(object);
}

} // namespace

CutAngle* MillCutParameters::GetCutAngle()
{
    return owned_part<CutAngle>(m_parts, CutAnglePart, "Velkor::CamBuilder::CutAngle");
}

StepoverBuilder* MillCutParameters::GetStepover()
{
    return owned_part<StepoverBuilder>(m_parts, StepoverPart, "Velkor::CamBuilder::StepoverBuilder");
}

// Null unless HoldPanelBuilders was called with finishPasses true. Callers therefore have to test
// the result, unlike that of GetCutAngle.
FinishPassesBuilder* MillCutParameters::GetFinishPasses() const
{
    return held_part<FinishPassesBuilder>(m_parts, FinishPassesPart);
}

SmallAreaBuilder* MillCutParameters::GetSmallAreaAvoidance() const
{
    return held_part<SmallAreaBuilder>(m_parts, SmallAreaPart);
}

ZAxisSmoothingBuilder* MillCutParameters::GetZAxisSmoothing() const
{
    return held_part<ZAxisSmoothingBuilder>(m_parts, ZAxisSmoothingPart);
}

// Adds the panels whose flag is true and never removes one: a false flag leaves an already held
// panel in place. Calls add up, so (true, false, false) followed by (false, true, false) leaves
// finish passes and small area held, and repeating a call keeps the same objects.
void MillCutParameters::HoldPanelBuilders(bool finishPasses, bool smallArea, bool zAxisSmoothing)
{
    if (finishPasses)
        owned_part<FinishPassesBuilder>(m_parts, FinishPassesPart, "Velkor::CamBuilder::FinishPassesBuilder");
    if (smallArea)
        owned_part<SmallAreaBuilder>(m_parts, SmallAreaPart, "Velkor::CamBuilder::SmallAreaBuilder");
    if (zAxisSmoothing)
        owned_part<ZAxisSmoothingBuilder>(m_parts, ZAxisSmoothingPart, "Velkor::CamBuilder::ZAxisSmoothingBuilder");
}

// From here to GetCutAreaExtensionDistance each getter makes its part on first request and then
// returns the same object. MillCutParameters stays the owner, and the pointers end with its
// cascade_destroy.
BndCutDirCiBuilder* MillCutParameters::GetCutDirection()
{
    return owned_part<BndCutDirCiBuilder>(m_parts, CutDirectionPart, "Velkor::CamBuilder::BndCutDirCiBuilder");
}
AcrossVoids* MillCutParameters::GetAcrossVoids()
{
    return owned_part<AcrossVoids>(m_parts, AcrossVoidsPart, "Velkor::CamBuilder::AcrossVoids");
}
ExtendAtEdges* MillCutParameters::GetExtendAtEdges()
{
    return owned_part<ExtendAtEdges>(m_parts, ExtendAtEdgesPart, "Velkor::CamBuilder::ExtendAtEdges");
}
LowerLimit* MillCutParameters::GetLowerLimit()
{
    return owned_part<LowerLimit>(m_parts, LowerLimitPart, "Velkor::CamBuilder::LowerLimit");
}
TrochoidalSettings* MillCutParameters::GetTrochoidalSettings()
{
    return owned_part<TrochoidalSettings>(m_parts, TrochoidalPart, "Velkor::CamBuilder::TrochoidalSettings");
}
MaxCutTraverse* MillCutParameters::GetMaxCutTraverse()
{
    return owned_part<MaxCutTraverse>(m_parts, MaxCutTraversePart, "Velkor::CamBuilder::MaxCutTraverse");
}
MinCutVolume* MillCutParameters::GetMinCutVolume()
{
    return owned_part<MinCutVolume>(m_parts, MinCutVolumePart, "Velkor::CamBuilder::MinCutVolume");
}
SteepContainment* MillCutParameters::GetSteepContainment()
{
    return owned_part<SteepContainment>(m_parts, SteepContainmentPart, "Velkor::CamBuilder::SteepContainment");
}
MinMaterialThickness* MillCutParameters::GetMinMaterialThickness()
{
    return owned_part<MinMaterialThickness>(m_parts, MinMaterialPart, "Velkor::CamBuilder::MinMaterialThickness");
}
// The plain double values start here. Asking for one already creates its builder, so even a mere
// read changes the map, and these getters cannot be const.
InheritableDoubleBuilder* MillCutParameters::GetTextDepth()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, TextDepthPart, DoubleClass);
}
InheritableDoubleBuilder* MillCutParameters::GetCheckStock()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, CheckStockPart, DoubleClass);
}
InheritableDoubleBuilder* MillCutParameters::GetFloorStock()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, FloorStockPart, DoubleClass);
}
InheritableDoubleBuilder* MillCutParameters::GetWallStock()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, WallStockPart, DoubleClass);
}
InheritableDoubleBuilder* MillCutParameters::GetPartStock()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, PartStockPart, DoubleClass);
}
InheritableDoubleBuilder* MillCutParameters::GetStepoverLimit()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, StepoverLimitPart, DoubleClass);
}
InheritableDoubleBuilder* MillCutParameters::GetBlankStock()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, BlankStockPart, DoubleClass);
}
InheritableDoubleBuilder* MillCutParameters::GetBlankDistance()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, BlankDistancePart, DoubleClass);
}
InheritableDoubleBuilder* MillCutParameters::GetTrimStock()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, TrimStockPart, DoubleClass);
}
InheritableDoubleBuilder* MillCutParameters::GetValleyOverlapDistance()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, ValleyOverlapPart, DoubleClass);
}
// From here on the values are of the tool-dependent kind, so type and class name both change from
// the getters above.
InheritableToolDepBuilder* MillCutParameters::GetMergeDistanceBuilder()
{
    return owned_part<InheritableToolDepBuilder>(m_parts, MergeDistancePart, ToolDepClass);
}
InheritableToolDepBuilder* MillCutParameters::GetToolRunOn()
{
    return owned_part<InheritableToolDepBuilder>(m_parts, ToolRunOnPart, ToolDepClass);
}
InheritableToolDepBuilder* MillCutParameters::GetToolRunOff()
{
    return owned_part<InheritableToolDepBuilder>(m_parts, ToolRunOffPart, ToolDepClass);
}
InheritableToolDepBuilder* MillCutParameters::GetSinglePassOffset()
{
    return owned_part<InheritableToolDepBuilder>(m_parts, SinglePassOffsetPart, ToolDepClass);
}
InheritableToolDepBuilder* MillCutParameters::GetHolderClearance()
{
    return owned_part<InheritableToolDepBuilder>(m_parts, HolderClearancePart, ToolDepClass);
}
InheritableToolDepBuilder* MillCutParameters::GetShankClearance()
{
    return owned_part<InheritableToolDepBuilder>(m_parts, ShankClearancePart, ToolDepClass);
}
InheritableToolDepBuilder* MillCutParameters::GetNeckClearance()
{
    return owned_part<InheritableToolDepBuilder>(m_parts, NeckClearancePart, ToolDepClass);
}
InheritableToolDepBuilder* MillCutParameters::GetBlankOverhang()
{
    return owned_part<InheritableToolDepBuilder>(m_parts, BlankOverhangPart, ToolDepClass);
}
InheritableToolDepBuilder* MillCutParameters::GetCutAreaExtensionDistance()
{
    return owned_part<InheritableToolDepBuilder>(m_parts, CutAreaExtensionPart, ToolDepClass);
}

// Null until HoldCornerControl has run; a dialog without corner control can be told by that.
CornerControlBuilder* MillCutParameters::GetCornerControlBuilder() const
{
    return held_part<CornerControlBuilder>(m_parts, CornerControlPart);
}

// Makes the corner control if needed and points it back at these cut parameters. A repeated call
// finds the same builder and merely sets the same link again.
void MillCutParameters::HoldCornerControl()
{
    owned_part<CornerControlBuilder>(m_parts, CornerControlPart, "Velkor::CamBuilder::CornerControlBuilder")
        ->SetCutParameters(this);
}

bool PlanarOperationBuilder::GetCutIslandCleanup() const { return FlagProperty(*this, "cut_island_cleanup", false); }

// Recorded first, then stored under the property name that GetCutIslandCleanup reads; the two
// strings must stay equal.
void PlanarOperationBuilder::SetCutIslandCleanup(bool cleanup)
{
    standin::record("PlanarOperationBuilder::SetCutIslandCleanup", standin::args(this, cleanup));
    SetProperty("cut_island_cleanup", cleanup);
}

// Like the other property reads in this class, falls back to its last argument when nothing has
// been stored, here option 0.
int MillCutParameters::GetCornerFindingOption() const { return IntProperty(*this, "corner_finding_options", 0); }

int MillCutParameters::GetTolerantMachining() const { return IntProperty(*this, "tolerant_machining", 0); }

bool MillCutParameters::GetUseToolHolder() const { return FlagProperty(*this, "use_tool_holder", false); }

// The type of this part is also what the journal handler "CAM.LevelToLevel" 1 answers when given
// the object.
LevelToLevel* MillCutParameters::GetLevelToLevel()
{
    return owned_part<LevelToLevel>(m_parts, LevelToLevelPart, "Velkor::CamBuilder::LevelToLevel");
}

OutputUncutRegions* MillCutParameters::GetOutputUncutRegions()
{
    return owned_part<OutputUncutRegions>(m_parts, OutputUncutRegionsPart, "Velkor::CamBuilder::OutputUncutRegions");
}

bool MillCutParameters::GetCutBetweenLevels() const { return FlagProperty(*this, "cut_between_levels", false); }

void MillCutParameters::cascade_destroy()
{
    // The parts go first, while the base part of this object is still whole.
    delete_parts(m_parts);
    CutParameters::cascade_destroy();
}

CutPatternBuilder* PlanarOperationBuilder::GetCutPatternBuilder()
{
    return owned_part<CutPatternBuilder>(m_parts, CutPatternPart, "Velkor::CamBuilder::CutPatternBuilder");
}

StepoverBuilder* PlanarOperationBuilder::GetBndStepoverBuilder()
{
    return owned_part<StepoverBuilder>(m_parts, BoundaryStepoverPart, "Velkor::CamBuilder::StepoverBuilder");
}

// The result has a part map of its own, separate from this builder's, so the same number may stand
// for different things in the two.
MillCutParameters* PlanarOperationBuilder::GetMillCutParameters()
{
    return owned_part<MillCutParameters>(m_parts, CutParametersPart, "Velkor::CamBuilder::MillCutParameters");
}

InheritableDoubleBuilder* PlanarOperationBuilder::GetCutlevDepthPerCutBuilder()
{
    return owned_part<InheritableDoubleBuilder>(m_parts, DepthPerCutPart, DoubleClass);
}

// Null when the operation has no cut levels. The flag is tested before the map, so no CutLevel is
// made for such an operation, and one made earlier is not handed out while the flag is off.
CutLevel* PlanarOperationBuilder::GetCutLevel()
{
    if (!m_hasCutLevels)
        return nullptr;
    return owned_part<CutLevel>(m_parts, CutLevelPart, "Velkor::CamBuilder::CutLevel");
}

ToolAxisFixedBuilder* PlanarOperationBuilder::GetToolAxisFixed()
{
    auto* axis = owned_part<ToolAxisFixedBuilder>(m_parts, ToolAxisFixedPart, "Velkor::CamBuilder::ToolAxisFixedBuilder");
    // Set on each request, so the axis knows its operation before any caller can use it.
    axis->SetOwningBuilder(this);
    return axis;
}

ToolAxisTiltBuilder* MillCutParameters::GetToolAxisTilt()
{
    return owned_part<ToolAxisTiltBuilder>(m_parts, ToolAxisTiltPart, "Velkor::CamBuilder::ToolAxisTiltBuilder");
}

// Query A depends on the cut pattern: it is true when the pattern is in m_queryAPatterns, so with
// 3 and 5 in the set, pattern 3 gives true and 4 false. The other queries take a stored answer
// from m_queries and ignore the pattern, though it is still recorded. A query without an entry is
// false.
bool PlanarOperationBuilder::AskQuery(Query query, int pattern) const
{
    bool answer = false;
    if (query == QueryA)
        answer = m_queryAPatterns.count(pattern) != 0;
    else if (auto found = m_queries.find(query); found != m_queries.end())
        answer = found->second;
    // Indexed by the query's value, so the order must follow the Query enum, and a further query
    // needs its letter added here.
    static constexpr const char* names[] = {"A", "B", "C", "D", "E", "F"};
    standin::record("PlanarOperationBuilder::AskQuery", standin::args(this, names[query], pattern),
                    answer ? "true" : "false");
    return answer;
}

// Made on demand like the public getter, which explains the const_cast: the call may add to the
// map. Once destruction has begun it answers null, so callers must be ready for that.
CutParameters* PlanarOperationBuilder::OwnCutParameters() const
{
    return m_partsDeleted ? nullptr : const_cast<PlanarOperationBuilder*>(this)->GetMillCutParameters();
}

void PlanarOperationBuilder::cascade_destroy()
{
    // Must come before delete_parts. That call empties the map, so a later request through
    // OwnCutParameters, from a dying part or from the base class, would otherwise create fresh cut
    // parameters that nobody deletes.
    m_partsDeleted = true;
    delete_parts(m_parts);
    MillOperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
