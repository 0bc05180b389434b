// How the user-defined drive method's panels report a failed user exit.
#pragma once

namespace Velkor {
class DPMUD;
class UICOMP;
namespace Error {
class Exception;
}
} // namespace Velkor

namespace Velkor::CamUI {

// An undefined environment variable names the variable in "User Defined
// Drive Method"; any other failure is reported by its code, on the dialog
// of `panel`.
void ReportUserExitFailure(const Velkor::UICOMP* panel, const Velkor::Error::Exception& error, Velkor::DPMUD* processor);

} // namespace Velkor::CamUI
