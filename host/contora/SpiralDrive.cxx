/*
 * Keeps the centre of a spiral drive method, read from the object directly and written by way of
 * the operation that owns it, and logs the temporary point marker.
 */
#include "contora/SpiralDrive.hxx"

#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

namespace {

const int spiralDriveClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<Velkor::DPMSP>("Velkor::DPMSP", "Velkor::DPM");

} // namespace

namespace Velkor {

void DPMSP::AskCenter(double center[3]) const
{
    for (int i = 0; i < 3; ++i)
        center[i] = m_center[i];
}

void DPMSP::SetCenter(const double center[3])
{
    for (int i = 0; i < 3; ++i)
        m_center[i] = center[i];
}

} // namespace Velkor

void DPMSP_ask_center(Velkor::DPMSP* driveMethod, double center[3])
{
    // A null drive method leaves `center` as the caller had it and is logged as "null".
    if (driveMethod)
        driveMethod->AskCenter(center);
    standin::record("DPMSP_ask_center", standin::args(driveMethod),
                    driveMethod ? standin::args(center[0], center[1], center[2]) : std::string("null"));
    // Raised last, so the centre is already copied out and the call logged when a scripted error
    // leaves here.
    contora::raise_if_scripted("DPMSP_ask_center");
}

void SCOPR_set_center(Velkor::SCOPR* operation, const double center[3])
{
    standin::record("SCOPR_set_center", standin::args(operation, center[0], center[1], center[2]));
    Velkor::DPM* driveMethod = contora::drive_method_object(operation);
    // The class test makes the static_cast valid; an operation with another drive method is logged
    // but not changed.
    if (Velkor::OM::registry::is_a(driveMethod, "Velkor::DPMSP"))
        static_cast<Velkor::DPMSP*>(driveMethod)->SetCenter(center);
}

void gt502(int colour, int kind, const double point[3], int flag)
{
    standin::record("gt502", standin::args(colour, kind, point[0], point[1], point[2], flag));
}
