#include "machina/PlanarMillingQueries.hxx"

#include <map>
#include <set>

#include "kernos/OM.hxx"
#include "machina/CollectionBuilders.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

struct PlanarMillingQueryState {
    std::map<Velkor::OM::tag_t, int> profileKinds;
    std::set<int> finishPassCutMethods{0, 1, 4};
    std::set<Velkor::OM::tag_t> allowsOverlap;
    bool applyBlankOverhang = false;
};

PlanarMillingQueryState& planarMillingQueryState()
{
    static PlanarMillingQueryState state;
    return state;
}

const int PlanarMillingQueriesResetHook = [] {
    standin::on_reset([] { planarMillingQueryState() = PlanarMillingQueryState{}; });
    return 0;
}();

int profile_kind_of(Velkor::PARAM* operation)
{
    auto found = planarMillingQueryState().profileKinds.find(operation ? OM_ask_object_tag(operation) : 0);
    return found == planarMillingQueryState().profileKinds.end() ? 0 : found->second;
}

bool recorded_query(const char* name, Velkor::PARAM* operation, bool answer)
{
    standin::record(name, standin::args(operation), standin::arg_text(answer));
    return answer;
}

} // namespace

bool PMOP_is_profile_drive_point(Velkor::PARAM* operation)
{
    return recorded_query("PMOP_is_profile_drive_point", operation, profile_kind_of(operation) == 1);
}

bool PMOP_is_2d_single_profile(Velkor::PARAM* operation)
{
    return recorded_query("PMOP_is_2d_single_profile", operation, profile_kind_of(operation) == 2);
}

bool PMOP_has_cut_method_valid_for_mult_finish_passes(int cutMethod)
{
    const bool valid = planarMillingQueryState().finishPassCutMethods.count(cutMethod) != 0;
    standin::record("PMOP_has_cut_method_valid_for_mult_finish_passes", standin::args(cutMethod),
                    standin::arg_text(valid));
    return valid;
}

bool PMOP_allows_overlap_distance(Velkor::PARAM* operation)
{
    const bool allows =
        operation && planarMillingQueryState().allowsOverlap.count(OM_ask_object_tag(operation)) != 0;
    return recorded_query("PMOP_allows_overlap_distance", operation, allows);
}

bool CAM_apply_blank_overhang()
{
    const bool apply = planarMillingQueryState().applyBlankOverhang;
    standin::record("CAM_apply_blank_overhang", {}, standin::arg_text(apply));
    return apply;
}

namespace machina {

void set_planar_profile(Velkor::PARAM* operation, int kind)
{
    planarMillingQueryState().profileKinds[OM_ask_object_tag(operation)] = kind;
}

void set_finish_pass_cut_methods(const int* methods, int count)
{
    planarMillingQueryState().finishPassCutMethods = std::set<int>(methods, methods + count);
}

void set_allows_overlap_distance(Velkor::PARAM* operation, bool allows)
{
    if (allows)
        planarMillingQueryState().allowsOverlap.insert(OM_ask_object_tag(operation));
    else
        planarMillingQueryState().allowsOverlap.erase(OM_ask_object_tag(operation));
}

void set_apply_blank_overhang(bool apply) { planarMillingQueryState().applyBlankOverhang = apply; }

} // namespace machina

namespace {

// The builders "CAM.OperationCollection" makes for these operations.
const int planarMillingCollectionBuilders = [] {
    machina::set_collection_builder(5, "Velkor::CamBuilder::PlanarOperationBuilder");
    machina::set_collection_builder(6, "Velkor::CamBuilder::PlanarMillingBuilder");
    machina::set_collection_builder(7, "Velkor::CamBuilder::PlanarMillingBuilder");
    machina::set_collection_builder(8, "Velkor::CamBuilder::PlanarOperationBuilder");
    machina::set_collection_builder(10, "Velkor::CamBuilder::PlungeMillingBuilder");
    return 0;
}();

} // namespace
