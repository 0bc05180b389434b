// How the user-defined drive method's panels report a failed user exit.
#pragma once

namespace Velkor {
class DPM;
namespace Error {
class Exception;
}
} // namespace Velkor

namespace Velkor::CamUI {

// An undefined environment variable names the variable in "User Defined
// Drive Method"; any other failure is reported by its code.
void ReportUserExitFailure(const Velkor::Error::Exception& error, Velkor::DPM* processor);

} // namespace Velkor::CamUI
