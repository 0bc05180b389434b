// The script's steps in a row list: `row "LIST" STEP`, where LIST is the
// label of a row list or the title of a group that holds it (the first a
// user can reach) and STEP one of
//   add            presses the list's Add button
//   select N       clicks row N (rows counted from 0 as the list shows them)
//   delete N       deletes row N
//   up N, down N   moves row N up or down
//   point X Y Z    picks the point X Y Z into the selected row
#pragma once

#include <string>

namespace frameset {
class Session;
}

namespace hostprogram {

// Why `step` is no row step, or "" when it is one.
std::string check_row_step(const std::string& step);
// Plays the step in the list; the answer says why it could not be done, or is empty.
std::string play_row_step(frameset::Session& session, const std::string& list, const std::string& step);

} // namespace hostprogram
