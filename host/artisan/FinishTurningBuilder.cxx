/*
 * Registers the finish turning builder class and ties it to the operation collection while statics
 * are initialised. The two inherited-geometry functions only log whether they were given a
 * parameter block.
 */
#include "artisan/FinishTurningBuilder.hxx"

#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// One lambda keeps both steps in order: the class is registered before the collection is given its
// name. The 0 merely initialises the constant.
const int finishTurningBuilderClass = [] {
    OM::registry::add_host_class_of<FinishTurningBuilder>("Velkor::CamBuilder::FinishTurningBuilder",
                                                          "Velkor::CamBuilder::RoughFinishTurningBuilder");
    // The finish turning dialog asks the operation collection for its builder.
    machina::set_collection_builder(23, "Velkor::CamBuilder::FinishTurningBuilder");
    return 0;
}();

} // namespace

} // namespace Velkor::CamBuilder

void UI_TFOPR__edit_inherited_geom(UI_PARAM_s* ui)
{
    standin::record("UI_TFOPR__edit_inherited_geom", standin::args(ui != nullptr));
}

void UI_TFOPR__display_inherited_geom(UI_PARAM_s* ui)
{
    standin::record("UI_TFOPR__display_inherited_geom", standin::args(ui != nullptr));
}
