// The builder of a wire-EDM geometry group: the machining parameters its
// operations inherit (WedmMachiningParts.hxx), with its cut parameters
// (`GetCutParameters`, set up when the group's builder is made) and its
// non-cutting builder.
//
// Journalled: "CAM.WedmGeomBuilder" with the options of
// WedmMachiningParts.hxx; "CAM.NCGroupCollection" 23 (setup, group, out
// builder) makes the builder.
#pragma once

#include "artisan/WedmMachiningParts.hxx"
#include "artisan/WedmOperationBuilder.hxx"

namespace Velkor::CamBuilder {

class WedmGeomBuilder : public ParamBuilder, public WedmMachiningParts {
public:
    static constexpr const char* Interface = "CAM.WedmGeomBuilder";
    static constexpr int CollectionOperation = 23;

    NcmWedmBuilder* GetNcmWedmBuilder();

    void cascade_destroy() override;

protected:
    using ParamBuilder::ParamBuilder;
    friend struct OM::detail::RegistryAccess;
    ParamBuilder* WedmOwner() override { return this; }
    const char* WedmLogName() const override { return "WedmGeomBuilder"; }
};
extern int WedmGeomBuilderClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
#ifdef TESSARO_STANDIN
// A new wire-EDM geometry group builder with its cut parameters set up and
// no owner; whoever asks deletes it.
Velkor::CamBuilder::WedmGeomBuilder* make_wedm_geom_builder();
#endif
} // namespace artisan
