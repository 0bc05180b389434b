// What OK and Apply share across dialogs: the builder's skip-validation flag
// and the "Input Validation" path that keeps a dialog open.
#pragma once

#include <functional>

namespace Velkor {
class JAX_BASE_BUILDER;
}

namespace Velkor::CamUI {

// True when the builder is a CAM builder whose next commit skips validation.
bool SkipsValidationOnCommit(Velkor::JAX_BASE_BUILDER* builder);

// Runs `apply`. An input-validation error is shown as "Input Validation" with
// its failure message and its code is returned, so the dialog stays open;
// any other error passes on with the caller's position added.
int ApplyReportingInputValidation(const char* path, int line, const std::function<void()>& apply);

} // namespace Velkor::CamUI
