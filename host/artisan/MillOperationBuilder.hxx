// The builder of a milling operation.
#pragma once

#include "artisan/OperationBuilder.hxx"
#include "artisan/OwnedParts.hxx"

namespace Velkor::CamBuilder {

class InheritableToolDepBuilder;

class MillOperationBuilder : public OperationBuilder {
public:
    InheritableToolDepBuilder* GetMinCutLengthBuilder();
    // The wall cleanup of the boundary patterns (0 none, 1 at start, 2 at end, 3 automatic).
    int GetCutWallCleanupStatus() const;
    void SetCutWallCleanupStatus(int status);

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the builder takes `builder` as its non-cutting builder and deletes it with itself.
    void HoldNonCuttingBuilder(JAX_BUILDER* builder);
#endif
    void cascade_destroy() override;

protected:
    using OperationBuilder::OperationBuilder;
    friend struct OM::detail::RegistryAccess;
    // The builder it holds, or null while the operation has none.
    JAX_BUILDER* NonCuttingMoves() override;

private:
    OwnedParts m_millParts;
    OM::tag_t m_nonCutting = 0;
};
extern int MillOperationBuilderClassId;

} // namespace Velkor::CamBuilder
