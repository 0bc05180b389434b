// "CAM.NCGroupCollection": the builders of the group dialogs (the geometry,
// MCS, method, program and head groups), one operation per kind of group, each called with (setup, group, out builder). The
// builder made goes to the dialog that asked for it; a scripted non-zero
// answer ("group collection") is a failure that makes none.
#include <string>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/GeometryBuilders.hxx"
#include "artisan/MethodBuilders.hxx"
#include "artisan/WedmGeomBuilder.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

struct GroupBuilderKind {
    int operation;
    const char* builderClass;
    // What a builder of the kind holds from the start, beyond its group.
    void (*setUp)(ParamBuilder* builder) = nullptr;
};

void HoldMethodParts(ParamBuilder* builder) { static_cast<MethodBuilder*>(builder)->HoldOwnCutParameters(); }

// The avoidance group has no geometry offsets.
void HoldNoOffsets(ParamBuilder* builder) { static_cast<FeatureGeomBuilder*>(builder)->HoldOffsets({}); }

void HoldWedmCutParameters(ParamBuilder* builder) { static_cast<void>(static_cast<WedmGeomBuilder*>(builder)->GetWedmCutParameters()); }

constexpr GroupBuilderKind GroupBuilderKinds[] = {
    {23, "Velkor::CamBuilder::WedmGeomBuilder", HoldWedmCutParameters},
    {24, "Velkor::CamBuilder::WedmOrientGeomBuilder"},
    {25, "Velkor::CamBuilder::MillOrientGeomBuilder"},
    {26, "Velkor::CamBuilder::TurnOrientGeomBuilder"},
    {27, "Velkor::CamBuilder::FeatureBasedGeomBuilder"},
    {28, "Velkor::CamBuilder::DrillGeomBuilder"},
    {29, "Velkor::CamBuilder::FeatureGeomBuilder"},
    {30, "Velkor::CamBuilder::FeatureGeomBuilder"},
    {31, "Velkor::CamBuilder::FeatureGeomBuilder"},
    {32, "Velkor::CamBuilder::FeatureGeomBuilder"},
    {33, "Velkor::CamBuilder::FeatureGeomBuilder"},
    {34, "Velkor::CamBuilder::FeatureGeomBuilder"},
    {35, "Velkor::CamBuilder::FeatureGeomBuilder"},
    {36, "Velkor::CamBuilder::TurnFeatureGeomBuilder"},
    {37, "Velkor::CamBuilder::TurnAvoidanceGeomBuilder", HoldNoOffsets},
    {67, "Velkor::CamBuilder::MultiBladeGeomBuilder"},
    {9, "Velkor::CamBuilder::MillMethodBuilder", HoldMethodParts},
    {10, "Velkor::CamBuilder::TurnMethodBuilder", HoldMethodParts},
    {11, "Velkor::CamBuilder::DrillMethodBuilder", HoldMethodParts},
    {12, "Velkor::CamBuilder::WedmMethodBuilder", HoldMethodParts},
    {38, "Velkor::CamBuilder::OptimizeTraverseGroupBuilder"},
    {39, "Velkor::CamBuilder::MachineGroupBuilder"},
    {40, "Velkor::CamBuilder::MachineTurretGroupBuilder"},
    {41, "Velkor::CamBuilder::MachinePocketGroupBuilder"},
    {42, "Velkor::CamBuilder::MachineHeadGroupBuilder"},
    {64, "Velkor::CamBuilder::ProgramOrderGroupBuilder"},
};

// "CAM.InspectionGroupCollection": the groups of the inspection application,
// with the same arguments and refusal ("group collection").
constexpr GroupBuilderKind InspectionGroupBuilderKinds[] = {
    {5, "Velkor::CamBuilder::ProgramOrderGroupBuilder"},
    {8, "Velkor::CamBuilder::MachineGroupBuilder"},
    {9, "Velkor::CamBuilder::MachineTurretGroupBuilder"},
};

PARAM* GroupOfTag(const OM::tag_t* tag)
{
    OM::Object* object = tag && *tag ? OM_ask_object_of_tag(*tag) : nullptr;
    return OM::registry::is_a(object, "Velkor::PARAM") ? static_cast<PARAM*>(object) : nullptr;
}

int MakeGroupBuilder(const GroupBuilderKind& kind, std::vector<JAM::Argument>& arguments)
{
    const int answer = standin::next_answer("group collection", 0);
    if (answer != 0)
        return answer;
    OM::tag_t* const* out = scribe::argument<OM::tag_t*>(arguments, 2);
    if (!out || !*out || !OM::registry::find(std::string(kind.builderClass)))
        return 1;
    auto* builder = host_create<ParamBuilder>(kind.builderClass);
    builder->SetParamObject(GroupOfTag(scribe::argument<OM::tag_t>(arguments, 1)));
    if (kind.setUp)
        kind.setUp(builder);
    **out = OM_ask_object_tag(builder);
    return 0;
}

const int groupCollectionJournal = [] {
    for (const GroupBuilderKind& kind : GroupBuilderKinds)
        scribe::set_default_handler("CAM.NCGroupCollection", kind.operation,
                                    [&kind](std::vector<JAM::Argument>& arguments) { return MakeGroupBuilder(kind, arguments); });
    for (const GroupBuilderKind& kind : InspectionGroupBuilderKinds)
        scribe::set_default_handler(
            "CAM.InspectionGroupCollection", kind.operation,
            [&kind](std::vector<JAM::Argument>& arguments) { return MakeGroupBuilder(kind, arguments); });
    return 0;
}();

} // namespace

} // namespace Velkor::CamBuilder
