// The builder of the host's command that splits a tool path: where it splits
// ("split_type": 0 at collisions, 1 at transfers), how the pieces are joined
// ("transfer_using_method": 0 none, 1 ramp on shape, 2 lift and plunge;
// "transfer_type": 0 direct, 1 clearance, 2 lowest safe Z) and the height
// of the transfers.
#pragma once

#include "artisan/Builder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

class InheritableToolDepBuilder;

class ToolPathSplitBuilder : public CamBuilder {
public:
    static constexpr int SplitAtCollisions = 0;
    static constexpr int SplitAtTransfers = 1;

    int GetSplitType();
    void SetSplitType(int type);
#ifdef TESSARO_STANDIN
    int GetTransferUsingMethod();
    int GetTransferType();
#endif
    // The transfer height, made on first use and deleted with the builder.
    InheritableToolDepBuilder* GetToolPathSplitHeightBuilder();

    void cascade_destroy() override;

protected:
    ToolPathSplitBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    OwnedParts m_parts;
};

} // namespace Velkor::CamBuilder
