/*
 * Passes the highlight on to the plane's graphic when there is one.
 */
#include "cutting/CamUI_RangeDisplayPlane.hxx"

namespace Velkor::CamUI {

void RangeDisplayPlane::Highlight(bool on)
{
    if (Velkor::UIFW_plane_graphic* graphic = ask_plane_graphic())
        graphic->Highlight(on);
}

} // namespace Velkor::CamUI
