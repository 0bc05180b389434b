// Where a dialog shows a host error code: on the block it belongs to, or on
// the dialog the reporting component sits in.
#pragma once

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamUI {

// The dialog `component` sits in: the outermost component that holds it
// (the component itself when nothing holds it); null for null.
Velkor::UICOMP* DialogOf(const Velkor::UICOMP* component);

// The code (with the host's text for it, unless `text` says otherwise) shown
// on `block` itself.
void ReportOnBlock(Velkor::UICOMP* block, int code, const char* text = "", int flag = 0);

// The same on the dialog `component` sits in, for an error that belongs to
// no block of its own.
void ReportOnDialog(const Velkor::UICOMP* component, int code, const char* text = "", int flag = 0);

} // namespace Velkor::CamUI
