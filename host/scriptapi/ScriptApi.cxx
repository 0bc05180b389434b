/*
 * Makes group builders for the creation calls, which share one helper and differ in the builder
 * class and the name they log. The helper asks for a scripted answer first and makes a builder
 * only when that is 0, then ties it to the group's parameter object and hands out its tag. The
 * turning avoidance call goes on to empty the new builder's offsets. A separate function lists the
 * dialog items of an NC-feature group.
 */
#include "scriptapi/ScriptApi.hxx"

#include <cstring>
#include <string>

#include "artisan/GeometryBuilders.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

// Both group classes are registered with Velkor::PARAM as their type and base, which the cast to
// PARAM in CreateGroupBuilder relies on.
const int ncFeatureUdaGroupClass =
    Velkor::OM::registry::add_host_class_of<Velkor::PARAM>(scriptapi::NcFeatureUdaGroupClass, "Velkor::PARAM");
const int ncFeatureUdfGroupClass =
    Velkor::OM::registry::add_host_class_of<Velkor::PARAM>(scriptapi::NcFeatureUdfGroupClass, "Velkor::PARAM");

// What every creation call does: a builder of `builderClass` for the group;
// `call` names the log line and the scripted answer.
int CreateGroupBuilder(const char* call, const char* builderClass, Velkor::OM::tag_t setup, Velkor::OM::tag_t group,
                       Velkor::OM::tag_t* builder)
{
    const std::string logged = std::string("JAM:") + call;
    // `setup` is used for the log only; the builder does not depend on it.
    const std::string args = std::to_string(setup) + ", " + std::to_string(group) + ", out";
    int answer = standin::next_answer(call, 0);
    // A scripted failure code wins over the 1 for a missing output pointer.
    if (answer == 0 && !builder)
        answer = 1;
    // Leaves before `*builder` is written, so on failure the caller's variable keeps its old
    // value.
    if (answer != 0) {
        standin::record(logged, args, std::to_string(answer));
        return answer;
    }
    Velkor::OM::Object* object = group ? OM_ask_object_of_tag(group) : nullptr;
    // The class is chosen by name but handled as a FeatureGeomBuilder, so `builderClass` must name
    // that class or one derived from it.
    auto* made = host_create<Velkor::CamBuilder::FeatureGeomBuilder>(builderClass);
    // A group that is no parameter object is not an error: the builder is still made and 0
    // answered, only without a parameter object.
    if (Velkor::OM::registry::is_a(object, "Velkor::PARAM"))
        made->SetParamObject(static_cast<Velkor::PARAM*>(object));
    *builder = OM_ask_object_tag(made);
    standin::record(logged, args, "0");
    return 0;
}

} // namespace

int JA_CAM_GROUP_create_ncfeature_uda_geom_builder(Velkor::OM::tag_t setup, Velkor::OM::tag_t group,
                                                   Velkor::OM::tag_t* builder)
{
    return CreateGroupBuilder("JA_CAM_GROUP_create_ncfeature_uda_geom_builder",
                              "Velkor::CamBuilder::FeatureGeomBuilder", setup, group, builder);
}

int JA_CAM_GROUP_create_ncfeature_udf_geom_builder(Velkor::OM::tag_t setup, Velkor::OM::tag_t group,
                                                   Velkor::OM::tag_t* builder)
{
    return CreateGroupBuilder("JA_CAM_GROUP_create_ncfeature_udf_geom_builder",
                              "Velkor::CamBuilder::FeatureGeomBuilder", setup, group, builder);
}

int JA_CAM_GROUP_create_turn_avoidance_geom_builder(Velkor::OM::tag_t setup, Velkor::OM::tag_t group,
                                                    Velkor::OM::tag_t* builder)
{
    // Answer 0 also means that `builder` is not null and holds the new builder's tag, so it may be
    // read back only then.
    const int answer = CreateGroupBuilder("JA_CAM_GROUP_create_turn_avoidance_geom_builder",
                                          "Velkor::CamBuilder::TurnAvoidanceGeomBuilder", setup, group, builder);
    // The avoidance group has no geometry offsets.
    if (answer == 0)
        static_cast<Velkor::CamBuilder::FeatureGeomBuilder*>(OM_ask_object_of_tag(*builder))->HoldOffsets({});
    return answer;
}

namespace scriptapi {

std::vector<CAM_item_id_s> ncfeature_group_items()
{
    const std::pair<int, const char*> entries[] = {{4114, "Material"}, {-4711, "Features"}, {4088, "Geometry"},
                                                   {4090, ""},         {4089, ""},          {4085, "Offsets"},
                                                   {4071, "Layout"}};
    std::vector<CAM_item_id_s> items;
    // Keeps the order of the table; the entries with an empty title become items too.
    for (const auto& [code, title] : entries) {
        CAM_item_id_s item{};
        item.code = code;
        // Copies at most one character less than the field holds; the item was zeroed above, so
        // the title always ends in a null, and a longer one would be cut.
        std::strncpy(item.title, title, sizeof(item.title) - 1);
        items.push_back(item);
    }
    return items;
}

} // namespace scriptapi
