// What the tool-path editor dialogs share on Apply: the builder's journalled
// edit, with a failure shown to the user and answered, so that the dialog
// stays open and its caller does not take a failed edit as done.
#pragma once

namespace Velkor {
class JAX_BASE_BUILDER;
}

namespace Velkor::CamUI {

// Runs "CAM.ToolPathEditorBuilder" `operation` on `builder`. Answers 0 when
// it succeeded; else the failure's code, after an error box titled `title`
// with the host's text for it (a host exception is stamped with `path` and `line`).
int ApplyEditorOperation(Velkor::JAX_BASE_BUILDER* builder, int operation, const char* title, const char* path,
                         int line);

} // namespace Velkor::CamUI
