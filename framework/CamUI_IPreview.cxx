/*
 * Makes the static preview draw the ordinary one unless a subclass overrides it.
 */
#include "framework/CamUI_IPreview.hxx"

namespace Velkor::CamUI {

void IPreview::StaticPreview() { DisplayPreview(); }

IPreview::~IPreview() = default;

} // namespace Velkor::CamUI
