// The plane drawn on one face of a bounding block, in the blank's colour.
#pragma once

#include "CamUI_AutoBlockPlane_SchemaRegistrant.hxx"
#include "frameset/DisplayPlane.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT AutoBlockPlane : public Velkor::UICOMP_display_plane {
    CAMUI_CLASS(AutoBlockPlane)
public:
    virtual void SetColor(int colour);
};

} // namespace Velkor::CamUI
