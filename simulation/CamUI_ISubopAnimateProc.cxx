/*
 * Bridges the two builds' different reset signatures behind one function; the 64-bit side also
 * defaults to having no navigator to report to.
 */
#include "simulation/CamUI_ISubopAnimateProc.hxx"

#include "CamUI_Flavour.hxx"

namespace Velkor::CamUI {

#if !TESSARO_BUILD32
ISubopNavigation* ISubopAnimateProc::GetSubopNavigation() { return nullptr; }
#endif

void ResetAnimateProc(ISubopAnimateProc& proc, bool erase)
{
#if TESSARO_BUILD32
    (void)erase;
    proc.DoReset();
#else
    proc.DoReset(erase);
#endif
}

ISubopAnimateProc::~ISubopAnimateProc() = default;

} // namespace Velkor::CamUI
