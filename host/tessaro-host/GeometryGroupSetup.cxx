// tessaro-host: the geometry-group and MCS-group dialogs, each on its own
// group builder, and what a scenario declares of those builders.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

namespace GCB = Velkor::CamBuilder;

struct GeometryGroupScenario {
    std::vector<int> offsets;
    bool offsetsGiven = false;
};

std::string store_geometry_offsets(Scenario& s, Args a)
{
    GeometryGroupScenario& group = s.part<GeometryGroupScenario>();
    group.offsetsGiven = true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int offset = word_index(a.text(i), {"part", "blank", "check", "trim"});
        if (offset < 0)
            return not_one_of("an offset (part, blank, check, trim)", a.text(i));
        group.offsets.push_back(offset);
    }
    return {};
}

void set_up_geometry_group(Velkor::OM::Object* builder, const GeometryGroupScenario& group)
{
    if (group.offsetsGiven && Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::FeatureGeomBuilder"))
        static_cast<GCB::FeatureGeomBuilder*>(builder)->HoldOffsets(group.offsets);
}

const ScenarioSettings geometryGroupSettings = {
    {"geometry-offsets", "W", true, "Velkor::CamBuilder::FeatureGeomBuilder",
     [](Scenario& s, Args a, int) { return store_geometry_offsets(s, a); }},
};

const HostSetupSteps geometryGroupSetupSteps = {
    {SetupMoment::Builder, "geometry-groups",
     [](HostSetup&, Velkor::OM::Object* builder, const Scenario& scenario) {
         set_up_geometry_group(builder, scenario.part<GeometryGroupScenario>());
     }},
};

const ScenarioAnswerNames geometryGroupAnswerNames = {"part material", "group collection"};

const DialogFamilies geometryGroupFamilies = {
    {"Velkor::CamUI::FeatureGeom", "Velkor::CamBuilder::FeatureGeomBuilder", "Velkor::CamBuilder::FeatureGeomBuilder",
     true},
};

} // namespace

} // namespace hostprogram
