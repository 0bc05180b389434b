// The plane graphic of a cut-level range handle: the host's display plane,
// which the handle highlights while it is placed at a level.
#pragma once

#include "CamUI_RangeDisplayPlane_SchemaRegistrant.hxx"
#include "frameset/DisplayPlane.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT RangeDisplayPlane : public Velkor::UICOMP_display_plane {
    CAMUI_CLASS(RangeDisplayPlane)
public:
    // Nothing before the plane is drawn: it has no graphic yet.
    virtual void Highlight(bool on);
};

} // namespace Velkor::CamUI
