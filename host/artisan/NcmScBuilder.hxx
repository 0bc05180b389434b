// Host builder of the non-cutting moves of a surface-contour operation, as
// far as its single-option panels read it; the bound widgets write its
// properties.
#pragma once

#include "artisan/NcmBuilders.hxx"

namespace Velkor::CamBuilder {

class NcmScEngRetBuilder;
class NcmTransferBuilder;

class NcmScBuilder : public NcmSubopBuilder {
public:
    bool GetOutputContactData() const;
    double GetMaxToolAxisChange() const;
    // 0 on, 1 off.
    int GetSmoothingOption() const;
    InheritableToolDepBuilder* GetTransferRegionDistanceBuilder();
    InheritableToolDepBuilder* GetSmoothingRadiusBuilder();

    // The engage and retract moves, the transfers, the common clearance and
    // the avoidance points (artisan/NcmScParts.cxx).
    NcmScEngRetBuilder* GetEngageOpenAreaBuilder();
    NcmScEngRetBuilder* GetEngageAgainstCheckBuilder();
    NcmScEngRetBuilder* GetEngageInitialBuilder();
    NcmScEngRetBuilder* GetRetractOpenAreaBuilder();
    NcmScEngRetBuilder* GetRetractAgainstCheckBuilder();
    NcmScEngRetBuilder* GetRetractFinalBuilder();
    NcmClearanceBuilder* GetTransferCommonClearanceBuilder();
    NcmTransferBuilder* GetTransferBetweenRegionsBuilder();
    NcmTransferBuilder* GetTransferWithinRegionsBuilder();
    NcmTransferBuilder* GetTransferInitialFinalBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceFromBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceStartBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceReturnBuilder();
    NcmAvoidancePointBuilder* GetTransferAvoidanceGohomeBuilder();
    // Whether the maximum tool-axis change applies (data of the builder).
    bool AppliesToolAxisChange() const { return m_toolAxisChange; }
#ifdef TESSARO_STANDIN
    void SetAppliesToolAxisChange(bool applies) { m_toolAxisChange = applies; }
#endif

protected:
    using NcmSubopBuilder::NcmSubopBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_toolAxisChange = false;
};
extern int NcmScBuilderClassId;

} // namespace Velkor::CamBuilder
