/*
 * Registers the geometry group builder and its journalled options, which a handler passes to
 * SetOption; the parts themselves come from WedmMachiningParts and are deleted with the builder.
 */
#include "artisan/WedmGeomBuilder.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

constexpr const char* WedmGeomBuilderClass = "Velkor::CamBuilder::WedmGeomBuilder";

const int wedmGeomBuilderClass [[maybe_unused]] = [] {
    OM::registry::add_host_class_of<WedmGeomBuilder>(WedmGeomBuilderClass, "Velkor::CamBuilder::ParamBuilder");
    install_wedm_option_handlers(WedmGeomBuilder::Interface, WedmGeomBuilderClass, {2, 4, 6, 8, 10, 17, 19, 21, 23},
                                 [](OM::Object* builder, int operation, int value) {
                                     static_cast<WedmGeomBuilder*>(builder)->SetOption(operation, value);
                                 });
    return 0;
}();

} // namespace

void WedmGeomBuilder::cascade_destroy()
{
    // The parts go before the base class, since deleting them still reads and clears the cut
    // parameters held by this builder.
    DeleteWedmParts();
    ParamBuilder::cascade_destroy();
}

NcmWedmBuilder* WedmGeomBuilder::GetNcmWedmBuilder()
{
    return standin::answered("WedmGeomBuilder::GetNcmWedmBuilder", this, WedmNonCutting());
}

} // namespace Velkor::CamBuilder

namespace artisan {

Velkor::CamBuilder::WedmGeomBuilder* make_wedm_geom_builder()
{
    auto* builder = host_create<Velkor::CamBuilder::WedmGeomBuilder>("Velkor::CamBuilder::WedmGeomBuilder");
    // Called for its effect: it makes the cut parameters and sets them on the builder if it has
    // none.
    static_cast<void>(builder->GetWedmCutParameters());
    return builder;
}

} // namespace artisan
