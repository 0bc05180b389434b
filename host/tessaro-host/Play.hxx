// Plays a script's actions on an open dialog as a user would, reaching only
// what the dialog shows (Reach.hxx).
#pragma once

#include <string>

#include "ItemFile.hxx"

namespace frameset {
class Session;
}

namespace hostprogram {

// Plays one action; the answer says why it could not be done, or is empty.
std::string play(frameset::Session& session, const Action& action);

} // namespace hostprogram
