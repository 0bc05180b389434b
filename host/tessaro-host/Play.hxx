// Plays a script's actions on an open dialog as a user would, reaching only
// what the dialog shows (Reach.hxx).
#pragma once

#include <string>
#include <vector>

#include "ItemFile.hxx"

namespace frameset {
class Session;
}

namespace hostprogram {

// Plays one action; the answer says why it could not be done, or is empty.
std::string play(frameset::Session& session, const Action& action);
// Presses the button labelled `button` and plays `inside` in the dialog it
// opens, which then takes the next answer (`answer N`, else OK); why it
// could not be done, or "".
std::string press_and_play_inside(frameset::Session& session, const std::string& button,
                                  const std::vector<Action>& inside, int line);

} // namespace hostprogram
