// The sub-operation processor of a root container, as the move pages see
// it: the sub-operation it works on now, and where the tool stands along
// the container's sub-operations.
#pragma once

#include "kernos/OM.hxx"
#include "machina/MotionPath.hxx"

namespace Velkor {
namespace Cam {
class ISubop;
}
namespace CamBuilder {
class SubopRootContainer;
}
} // namespace Velkor

namespace Velkor::CamUI {

class ISubopProc {
public:
    virtual Cam::ISubop* GetCurrentSubop() = 0;
    virtual void SetCurrentSubop(Cam::ISubop* subop) = 0;
    virtual Cam::INCPos* GetPositionSource() = 0;

protected:
    ISubopProc() = default;
    ISubopProc(const ISubopProc&) = default;
    ISubopProc& operator=(const ISubopProc&) = default;
    virtual ~ISubopProc() = default;
};

// The host's processor: its current sub-operation is its container's.
class SubopProcessor : public OM::MethodicObject, public ISubopProc {
public:
    Cam::ISubop* GetCurrentSubop() override;
    void SetCurrentSubop(Cam::ISubop* subop) override;
    Cam::INCPos* GetPositionSource() override;

    // Stand-in: where the operation's motions start when none comes before.
    void SetStart(const Cam::NCPos* start) { m_positions.SetStart(start); }
    CamBuilder::SubopRootContainer* container() const { return m_container; }

protected:
    SubopProcessor(int memoryType, void* owner) : OM::MethodicObject(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct SubopProcessorFactory;

private:
    CamBuilder::SubopRootContainer* m_container = nullptr;
    Cam::SubopPositions m_positions;
};

struct SubopProcessorFactory {
    static SubopProcessor* Create(CamBuilder::SubopRootContainer* container);
};

} // namespace Velkor::CamUI
