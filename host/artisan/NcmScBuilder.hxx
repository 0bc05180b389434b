// Host builder of the non-cutting moves of a surface-contour operation, as
// far as its single-option panels read it; the bound widgets write its
// properties.
#pragma once

#include "artisan/NcmBuilders.hxx"

namespace Velkor::CamBuilder {

class NcmScBuilder : public NcmSubopBuilder {
public:
    bool GetOutputContactData() const { return Logical("output_contact_data"); }
    double GetMaxToolAxisChange() const { return Real("max_tool_axis_change", 0.0); }
    // 0 on, 1 off.
    int GetSmoothingOption() const { return Integer("smoothing_option", 0); }
    InheritableToolDepBuilder* GetTransferRegionDistanceBuilder();
    InheritableToolDepBuilder* GetSmoothingRadiusBuilder();

protected:
    using NcmSubopBuilder::NcmSubopBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
