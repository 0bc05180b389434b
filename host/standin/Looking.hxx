// The host's check reads what the dialog's builders hold through the host's
// own functions and methods. While a Looking is held those reads leave no
// trace: record keeps and raises nothing, a scripted refusal or raise is
// neither taken nor used up, a queued answer is read, not taken. What else a
// read would do (make an object, call a journalled interface, ask the user)
// ends the process with a message: the check only looks.
#pragma once

#include "standin/Only.hxx"

#include <string>

namespace standin {

class Looking {
public:
    Looking();
    ~Looking();
    Looking(const Looking&) = delete;
    Looking& operator=(const Looking&) = delete;
};

bool looking();
// Ends the process: `what` was done while the check looked.
[[noreturn]] void looked_and_did(const std::string& what);

} // namespace standin
