/*
 * Answers questions about an operation's profile kind and about cut methods, and records each
 * query with its arguments and answer. The answers come from one shared state that the two setters
 * in namespace machina fill. Set-up must come after a reset, because the reset puts the defaults
 * back.
 */
#include "machina/FeatureMillingQueries.hxx"

#include <map>
#include <set>

#include "kernos/OM.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

struct FeatureMillingQueryState {
    std::map<Velkor::OM::tag_t, int> profileKinds;
    std::set<int> finishPassCutMethods{0, 1, 4};
};

FeatureMillingQueryState& featureMillingQueryState()
{
    static FeatureMillingQueryState state;
    return state;
}

const int FeatureMillingQueriesResetHook = [] {
    standin::on_reset([] { featureMillingQueryState() = FeatureMillingQueryState{}; });
    return 0;
}();

int profileKindOf(Velkor::PARAM* operation)
{
    auto& kinds = featureMillingQueryState().profileKinds;
    // A null operation is looked up under tag 0. An operation that nobody set has kind 0, so both
    // profile queries answer false. Kind 2 makes only the 2D single profile query true.
    auto found = kinds.find(operation ? OM_ask_object_tag(operation) : 0);
    return found == kinds.end() ? 0 : found->second;
}

bool recordedProfileQuery(const char* name, Velkor::PARAM* operation, bool answer)
{
    standin::record(name, standin::args(operation), standin::arg_text(answer));
    return answer;
}

} // namespace

bool PMOP_is_profile_drive_point(Velkor::PARAM* operation)
{
    return recordedProfileQuery("PMOP_is_profile_drive_point", operation, profileKindOf(operation) == 1);
}

bool PMOP_is_2d_single_profile(Velkor::PARAM* operation)
{
    return recordedProfileQuery("PMOP_is_2d_single_profile", operation, profileKindOf(operation) == 2);
}

bool PMOP_has_cut_method_valid_for_mult_finish_passes(int cutMethod)
{
    const bool valid = featureMillingQueryState().finishPassCutMethods.count(cutMethod) != 0;
    standin::record("PMOP_has_cut_method_valid_for_mult_finish_passes", standin::args(cutMethod),
                    standin::arg_text(valid));
    return valid;
}

namespace machina {

void set_planar_profile(Velkor::PARAM* operation, int kind)
{
    featureMillingQueryState().profileKinds[OM_ask_object_tag(operation)] = kind;
}

void set_finish_pass_cut_methods(const int* methods, int count)
{
    // The new set replaces the old one, defaults included. Methods {2, 4} make 0 and 1 invalid,
    // and a count of 0 leaves no valid method.
    featureMillingQueryState().finishPassCutMethods = std::set<int>(methods, methods + count);
}

} // namespace machina
