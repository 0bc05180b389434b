// The builder "CAM.OperationCollection" makes for a variable-axis Z-level
// milling operation: the planar operation's, whose milling cut parameters
// hold the tool tilt.
#include "machina/CollectionBuilders.hxx"

namespace {

const int vazlMillingCollectionBuilder = [] {
    machina::set_collection_builder(21, "Velkor::CamBuilder::PlanarOperationBuilder");
    return 0;
}();

} // namespace
