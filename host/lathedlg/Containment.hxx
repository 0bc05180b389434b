// The turning dialogs' display of containment: trim planes and trim points
// drawn with their labels, and the cut regions that a containment leaves.
#pragma once

#include "kernos/OM.hxx"

struct UI_PARAM_s;

namespace Velkor {
class PARAM;
}

// What the cut-region display takes: the operation's interface object, each
// trim plane (radial 1, radial 2, axial 1, axial 2) and trim point, and the
// cut-region selection.
struct UI_TOPR__cut_reg_data_s {
    UI_PARAM_s* uiObject;
    int planeStatus[4];
    Velkor::OM::tag_t plane[4];
    double planeValue[4];
    int pointStatus[2];
    Velkor::OM::tag_t point[2];
    int selectionMode;
    Velkor::OM::tag_t selectionPoint;
};

// `content` 0 for a radial, 1 for an axial plane.
void DisplayTrimPlane(Velkor::PARAM* param, int content, int status, Velkor::OM::tag_t plane, double value,
                      const char* label);
void DisplayTrimPoint(int status, Velkor::OM::tag_t point, const char* label);
void UI_TOPR__display_containment(UI_TOPR__cut_reg_data_s* data);

// The message callback a parameter object reports its messages through; it
// answers what the user chose ("operation messages": 0 by default, 1 or -1
// when the messages need their follow-up).
int UI_OPER_disp_message(Velkor::PARAM* param, const char* message);
// The parameter object reports its messages through `display`; the answer of the last one.
int PARAM_report_messages(Velkor::PARAM* param, int (*display)(Velkor::PARAM*, const char*));
// The parameter object's follow-up after reported messages.
void PARAM_messages_reported(Velkor::PARAM* param);
