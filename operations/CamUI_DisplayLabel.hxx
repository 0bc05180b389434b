// A text label drawn in the graphics window at a 3-D point.
#pragma once

#include "CamUI_DisplayLabel_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class DisplayLabel : public Velkor::UICOMP {
    CAMUI_CLASS(DisplayLabel)
public:
    void InitCreate(const char* text, double x, double y, double z);
    // Moves and retitles the label and leaves it switched off: the caller
    // switches it on when its own display option is on.
    virtual void SetText(const char* text, const double* point);
    // The graphics-window dialog through which the owner shows or hides the label.
    Velkor::UIFW_gwif_dialog* GetLabelDialog() const { return m_label; }
};

} // namespace Velkor::CamUI
