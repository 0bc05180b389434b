#include "contora/StreamlineDrive.hxx"

#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace Cam {
int DPMITPClassId = 0;
}

namespace {
const int streamlineDriveClass [[maybe_unused]] =
    (Cam::DPMITPClassId = OM::registry::add_host_class_of<DPMITP>("Velkor::DPMITP", "Velkor::DPM"));
}

void DPMITP::ResetToolAxis(PARAM* operation)
{
    standin::record("DPMITP::ResetToolAxis", standin::args(this, operation));
    ++m_toolAxisResets;
}

} // namespace Velkor
