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
    // Where a page generates the motions of the current sub-operation.
    virtual Cam::IMotionPath* GetMotionPath() = 0;
    // The processor's temporary graphics (its path, the tool, the labels),
    // which a refresh of the display wipes.
    virtual void DisplayPath() = 0;
    virtual void DisplayTool() = 0;
    virtual void DisplayLabels() = 0;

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
    // The container's current sub-operation; null without one.
    Cam::IMotionPath* GetMotionPath() override;
    void DisplayPath() override;
    void DisplayTool() override;
    void DisplayLabels() override;

#ifdef TESSARO_STANDIN
    // Stand-in: where the operation's motions start when none comes before.
    void SetStart(const Cam::NCPos* start) { m_positions.SetStart(start); }
#endif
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
