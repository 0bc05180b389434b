// The rows of a geometry collection dialog, as a script reaches them.
#pragma once

#include <string>

namespace frameset {
class Session;
}
namespace Velkor {
class UICOMP;
}

namespace hostprogram {

// Row `index` (counting the rows shown) of the dialog's list of rows; null,
// with why in `problem`, when there is none.
Velkor::UICOMP* collection_row(frameset::Session& session, int index, std::string& problem);

} // namespace hostprogram
