// The spiral drive method object (code 70) of a surface-contour operation:
// the centre of its spiral, which the operation keeps, and the host's
// temporary display of a point.
#pragma once

#include "contora/DriveMethod.hxx"

namespace Velkor {

class DPMSP : public DPM {
public:
#ifdef TESSARO_STANDIN
    void AskCenter(double center[3]) const;
    void SetCenter(const double center[3]);
#endif

protected:
    DPMSP(int memoryType, void* owner) : DPM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    double m_center[3] = {0.0, 0.0, 0.0};
};
extern int DPMSPClassId;

} // namespace Velkor

void DPMSP_ask_center(Velkor::DPMSP* driveMethod, double center[3]);
// Gives the operation's spiral drive method a new centre.
void SCOPR_set_center(Velkor::SCOPR* operation, const double center[3]);
// Draws a temporary marker at the point (the host's temporary display routine).
void gt502(int colour, int kind, const double point[3], int flag);
