#include "machina/TurningTools.hxx"

#include <cmath>

#include "machina/Cutter.hxx"
#include "standin/Standin.hxx"

void CUTTER_set_subtype(Velkor::CUTTER* tool, int subtype)
{
    standin::record("CUTTER_set_subtype", standin::args(tool, subtype));
    if (tool)
        machina::set_tool_subtype(tool, subtype);
}

double TURN_g2d_normalize_angle(double angle, double period, double tolerance)
{
    double normal = period > 0.0 ? std::fmod(angle, period) : angle;
    // fmod keeps the sign of the angle: -90 with period 360 stays -90 and becomes 270 here.
    if (normal < 0.0)
        normal += period;
    if (std::fabs(normal - period) <= tolerance || std::fabs(normal) <= tolerance)
        normal = 0.0;
    standin::record("TURN_g2d_normalize_angle", standin::args(angle, period, tolerance), standin::args(normal));
    return normal;
}
