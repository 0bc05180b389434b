#include "contora/StreamlineDrive.hxx"

#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

// Set where the class registers, with the surface-grid processors.
namespace Cam {
int DPMITPClassId = 0;
}

void DPMITP::ResetToolAxis(PARAM* operation)
{
    standin::record("DPMITP::ResetToolAxis", standin::args(this, operation));
    ++m_toolAxisResets;
}

} // namespace Velkor
