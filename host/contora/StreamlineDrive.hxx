// The streamline drive method object (code 35) of a surface-contour operation.
#pragma once

#include "contora/DriveMethod.hxx"

namespace Velkor {

class DPMITP : public DPM {
public:
    // The streamline drive's own step after its interpolated tool axis was
    // left with Cancel: it takes the operation's tool axis again.
    void ResetToolAxis(PARAM* operation);
    int tool_axis_resets() const { return m_toolAxisResets; }

protected:
    DPMITP(int memoryType, void* owner) : DPM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    int m_toolAxisResets = 0;
};

namespace Cam {
extern int DPMITPClassId;
}

} // namespace Velkor
