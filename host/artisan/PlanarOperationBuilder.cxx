#include "artisan/PlanarOperationBuilder.hxx"

#include <utility>

#include "artisan/CutAngle.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/MillingPanelBuilders.hxx"
#include "artisan/PlanarMillingParts.hxx"
#include "artisan/Stepover.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int millCutParametersClass [[maybe_unused]] = OM::registry::add_host_class_of<MillCutParameters>(
    "Velkor::CamBuilder::MillCutParameters", "Velkor::CamBuilder::CutParameters");
const int planarOperationBuilderClass [[maybe_unused]] = OM::registry::add_host_class_of<PlanarOperationBuilder>(
    "Velkor::CamBuilder::PlanarOperationBuilder", "Velkor::CamBuilder::MillOperationBuilder");

enum PlanarPart { CutPatternPart, BoundaryStepoverPart, CutParametersPart, CutAnglePart, StepoverPart };
enum MillPanelPart { FinishPassesPart = 100, SmallAreaPart, ZAxisSmoothingPart };
enum MillLevelPart { LevelToLevelPart = 200, OutputUncutRegionsPart };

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
    OM::Object*& made = parts[part];
    if (!made)
        made = host_create<OM::Object>(className);
    return static_cast<T*>(made);
}

void delete_parts(std::map<int, OM::Object*>& parts)
{
    std::map<int, OM::Object*> owned;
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

void MillCutParameters::HoldPanelBuilders(bool finishPasses, bool smallArea, bool zAxisSmoothing)
{
    if (finishPasses)
        owned_part<FinishPassesBuilder>(m_parts, FinishPassesPart, "Velkor::CamBuilder::FinishPassesBuilder");
    if (smallArea)
        owned_part<SmallAreaBuilder>(m_parts, SmallAreaPart, "Velkor::CamBuilder::SmallAreaBuilder");
    if (zAxisSmoothing)
        owned_part<ZAxisSmoothingBuilder>(m_parts, ZAxisSmoothingPart, "Velkor::CamBuilder::ZAxisSmoothingBuilder");
}

LevelToLevel* MillCutParameters::GetLevelToLevel()
{
    return owned_part<LevelToLevel>(m_parts, LevelToLevelPart, "Velkor::CamBuilder::LevelToLevel");
}

OutputUncutRegions* MillCutParameters::GetOutputUncutRegions()
{
    return owned_part<OutputUncutRegions>(m_parts, OutputUncutRegionsPart, "Velkor::CamBuilder::OutputUncutRegions");
}

void MillCutParameters::cascade_destroy()
{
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

MillCutParameters* PlanarOperationBuilder::GetMillCutParameters()
{
    return owned_part<MillCutParameters>(m_parts, CutParametersPart, "Velkor::CamBuilder::MillCutParameters");
}

bool PlanarOperationBuilder::TakesRunOnRunOff(int pattern) const
{
    const bool takes = m_runOnPatterns.count(pattern) != 0;
    standin::record("PlanarOperationBuilder::TakesRunOnRunOff", standin::args(this, pattern), takes ? "true" : "false");
    return takes;
}

void PlanarOperationBuilder::cascade_destroy()
{
    delete_parts(m_parts);
    MillOperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
