// Apply of the tool-path command dialogs (divide, split, tilt): the command's
// builder is committed with its validation switched on, and the commit's
// answer decides. A refused or failed commit is shown to the user and its
// code answered, so the dialog stays open on what the builder holds.
#pragma once

namespace Velkor {
class JAX_BASE_BUILDER;
class JAX_BUILDER;
class UICOMP;
namespace OM {
class MethodicObject;
}
} // namespace Velkor

namespace Velkor::CamUI {

class Cstd;

// What the three dialogs take from the data object the host opens them
// with: the command's builder becomes the dialog's, which never deletes it,
// and the data object's title the dialog's. Answers the builder: null when
// the data is no builder data object (nothing is taken) or holds none.
Velkor::JAX_BUILDER* TakeToolPathCommandBuilder(Cstd* dialog, Velkor::OM::MethodicObject* data);

enum class ToolPathCommit {
    // The builder's own commit (a CAM builder's `Commit`).
    Own,
    // The journalled "Builder" operation 1 on the builder's tag.
    Journalled,
};

// Switches validation on commit on, then commits `builder` as `commit` says.
// Answers 0 when the commit was taken; else the refusal's code, after it was
// shown on `dialog` (a raised host error gets `path` and `line` as its
// position). No builder answers 0 and commits nothing.
[[nodiscard]] int ApplyToolPathCommand(const Velkor::UICOMP* dialog, Velkor::JAX_BASE_BUILDER* builder,
                                       ToolPathCommit commit, const char* path, int line);

} // namespace Velkor::CamUI
