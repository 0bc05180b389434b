// The "Probing Parameters" dialog opens on a probing parameters builder
// itself; its four sub-builders hold their defaults, and the builder's
// validation fails as `validation-error` says.
#include "ScenarioRegistry.hxx"

namespace hostprogram {

namespace {

constexpr const char* ProbeParamsBuilderClass = "Velkor::CamBuilder::ProbeParamsBuilder";

const DialogFamilies probeParamsDialogFamilies = {
    {"Velkor::CamUI::ProbeParams", ProbeParamsBuilderClass, ProbeParamsBuilderClass, false},
};

} // namespace

} // namespace hostprogram
