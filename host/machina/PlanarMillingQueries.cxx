#include "machina/PlanarMillingQueries.hxx"

#include <set>

#include "kernos/OM.hxx"
#include "machina/CollectionBuilders.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace {

struct PlanarMillingQueryState {
    // Tags of the operations that answer true; an operation missing from the set answers false.
    std::set<Velkor::OM::tag_t> allowsOverlap;
    bool applyBlankOverhang = false;
};

PlanarMillingQueryState& planarMillingQueryState()
{
    static PlanarMillingQueryState state;
    return state;
}

// Registers the reset during static initialisation; afterwards the set is empty and the switch is
// off.
const int PlanarMillingQueriesResetHook = [] {
    standin::on_reset([] { planarMillingQueryState() = PlanarMillingQueryState{}; });
    return 0;
}();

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

bool PMOP_allows_overlap_distance(Velkor::PARAM* operation)
{
    // The null test comes first, so no tag is asked of a missing operation and the answer is
    // false.
    const bool allows =
        operation && planarMillingQueryState().allowsOverlap.count(OM_ask_object_tag(operation)) != 0;
    standin::record("PMOP_allows_overlap_distance", standin::args(operation), standin::arg_text(allows));
    return allows;
}

bool CAM_apply_blank_overhang()
{
    const bool apply = planarMillingQueryState().applyBlankOverhang;
    standin::record("CAM_apply_blank_overhang", {}, standin::arg_text(apply));
    return apply;
}

namespace machina {

void set_allows_overlap_distance(Velkor::PARAM* operation, bool allows)
{
    // Allowing an operation twice keeps one entry, and disallowing one that was not in the set
    // changes nothing.
    if (allows)
        planarMillingQueryState().allowsOverlap.insert(OM_ask_object_tag(operation));
    else
        planarMillingQueryState().allowsOverlap.erase(OM_ask_object_tag(operation));
}

void set_apply_blank_overhang(bool apply) { planarMillingQueryState().applyBlankOverhang = apply; }

} // namespace machina
