// The builder of a feature milling operation: hole and predrill diameters,
// depth of cut, automatic engage and retract, clearances and ramps as
// inheritable values made when first asked for; its enums and doubles are
// plain properties ("engret_auto_type", "transfer_method",
// "eng_auto_ramp_method", "cutter_compensation_type",
// "cutter_compensation_dist", "cutter_compensation_angle").
#pragma once

#include "artisan/OwnedParts.hxx"
#include "artisan/PlanarOperationBuilder.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;

class FeatureMillingBuilder : public PlanarOperationBuilder {
public:
    InheritableDoubleBuilder* GetHoleDiamBuilder();
    InheritableDoubleBuilder* GetPredrillHoleDiamBuilder();
    InheritableDoubleBuilder* GetMaxDepthBuilder();
    InheritableDoubleBuilder* GetEngretAutoRadiusBuilder();
    InheritableDoubleBuilder* GetEngretAutoActiveRangeBuilder();
    InheritableDoubleBuilder* GetEngretAutoOverlapBuilder();
    InheritableDoubleBuilder* GetRetAutoDistBuilder();
    InheritableDoubleBuilder* GetClrHorizBuilder();
    InheritableDoubleBuilder* GetClrVertBuilder();
    InheritableDoubleBuilder* GetClrMinBuilder();
    InheritableDoubleBuilder* GetEngAutoRampAngleBuilder();
    InheritableDoubleBuilder* GetEngAutoMinRampLengthBuilder();
    InheritableDoubleBuilder* GetEngAutoHelicalDiameterBuilder();

    int GetEngretAutoType() const;
    int GetEngAutoRampMethod() const;
    int GetCutterCompensationType() const;

    void cascade_destroy() override;

protected:
    using PlanarOperationBuilder::PlanarOperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    InheritableDoubleBuilder* Value(int part);

    OwnedParts m_values;
};
extern int FeatureMillingBuilderClassId;

} // namespace Velkor::CamBuilder
