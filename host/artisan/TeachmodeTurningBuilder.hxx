// The teach-mode turning operation's builder ("CAM.OperationCollection"
// 27): a turning operation builder whose sub-operation root container, the
// teach-mode root, is made on first use on the builder's operation and
// deleted with the builder. Unless the operation offers move types already,
// the root has it offer the teach-mode moves: engage settings (904), linear
// move (201), profile move (1000) and retract settings (905).
#pragma once

#include "artisan/SubopRootContainer.hxx"
#include "artisan/TurnRoughBuilders.hxx"

namespace Velkor::CamBuilder {

// Its tool is the operation's unless the host set one up for it.
class TeachmodeRoot : public SubopRootContainer {
public:
    CUTTER* GetTool() override;

protected:
    using SubopRootContainer::SubopRootContainer;
    friend struct OM::detail::RegistryAccess;
};

class TeachmodeTurning : public TurningOperationBuilder {
public:
    static constexpr int CollectionOperation = 27;

    TeachmodeRoot* GetTeachmodeRoot();
    void cascade_destroy() override;
#ifdef TESSARO_STANDIN
    // Stand-in state: the root, or null while none was made.
    TeachmodeRoot* root() const { return m_root; }
#endif

protected:
    using TurningOperationBuilder::TurningOperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    TeachmodeRoot* m_root = nullptr;
};
extern int TeachmodeTurningClassId;

} // namespace Velkor::CamBuilder
