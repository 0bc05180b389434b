#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamUI {

// A customisable dialog has no preview of its own; dialogs with one override these.
void Cstd::DisplayPreview() {}

void Cstd::DeletePreview() {}

} // namespace Velkor::CamUI
