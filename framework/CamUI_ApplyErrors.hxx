// What OK and Apply share across dialogs: the "Input Validation" path that
// keeps a dialog open.
#pragma once

#include <functional>

namespace Velkor::CamUI {

// Runs `apply`. An input-validation error is shown as "Input Validation" with
// its failure message and its code is returned, so the dialog stays open;
// any other error passes on with the caller's position added.
int ApplyReportingInputValidation(const char* path, int line, const std::function<void()>& apply);

} // namespace Velkor::CamUI
