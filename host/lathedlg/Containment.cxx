/*
 * Logs the display of trim planes, trim points and cut regions, and carries a parameter object's
 * messages to a callback. PARAM_report_messages calls the display function it is given and returns
 * its answer; with UI_OPER_disp_message that answer is the next one set for "operation messages".
 */
#include "lathedlg/Containment.hxx"

#include "machina/Param.hxx"
#include "standin/Standin.hxx"

void DisplayTrimPlane(Velkor::PARAM* param, int content, int status, Velkor::OM::tag_t plane, double value,
                      const char* label)
{
    standin::record("DisplayTrimPlane", standin::args(param, content, status, plane, value, label));
}

void DisplayTrimPoint(int status, Velkor::OM::tag_t point, const char* label)
{
    standin::record("DisplayTrimPoint", standin::args(status, point, label));
}

void UI_TOPR__display_containment(UI_TOPR__cut_reg_data_s* data)
{
    // Must come before the record below, which reads the members.
    if (!data) {
        standin::record("UI_TOPR__display_containment", "null");
        return;
    }
    // Of the four planes this takes indexes 0 and 2, the first radial and the first axial one, and
    // of the points index 0.
    standin::record("UI_TOPR__display_containment",
                    standin::args(data->uiObject ? "ui" : "null", data->planeStatus[0], data->plane[0],
                                  data->planeValue[0], data->planeStatus[2], data->plane[2], data->planeValue[2],
                                  data->pointStatus[0], data->point[0], data->selectionMode, data->selectionPoint));
}

int UI_OPER_disp_message(Velkor::PARAM* param, const char* message)
{
    const int answer = standin::next_answer("operation messages", 0);
    standin::record("UI_OPER_disp_message", standin::args(param, message), std::to_string(answer));
    return answer;
}

int PARAM_report_messages(Velkor::PARAM* param, int (*display)(Velkor::PARAM*, const char*))
{
    // Without a callback the answer is 0. The callback runs first, so its own record precedes this
    // one.
    const int answer = display ? display(param, "Cut regions displayed.") : 0;
    standin::record("PARAM_report_messages", standin::args(param), std::to_string(answer));
    return answer;
}

void PARAM_messages_reported(Velkor::PARAM* param) { standin::record("PARAM_messages_reported", standin::args(param)); }
