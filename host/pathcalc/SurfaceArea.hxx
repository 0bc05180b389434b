// The processors of the surface-area (DPMSA, drive-method code 30) and
// streamline (DPMITP, 35) drive methods, so far as their panels use them:
// the grid of drive surfaces they lay over the part, the drive display, the
// processing run with its result, and the drawing of a surface boundary.
// The host makes them as the operation's drive-method object
// (contora::set_drive_method).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contora/DriveMethod.hxx"

struct UI_OPER_message_s;

// The drive surfaces of a processor and the side of them the material lies on.
struct SGRID_list_s {
    std::vector<Velkor::OM::tag_t> surfaces;
    int material_side = 1; // 1 or -1
};

namespace Velkor {

// What the two processors share in the stand-in: their surface list.
class SurfaceGridProcessor : public DPM {
public:
#ifdef TESSARO_STANDIN
    // Null while the processor has no surface list.
    SGRID_list_s* surface_list() { return m_surfaces ? &*m_surfaces : nullptr; }
    void SetSurfaceList(std::optional<SGRID_list_s> surfaces) { m_surfaces = std::move(surfaces); }
#endif

protected:
    SurfaceGridProcessor(int memoryType, void* owner) : DPM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::optional<SGRID_list_s> m_surfaces;
};

class DPMSA : public SurfaceGridProcessor {
public:
#ifdef TESSARO_STANDIN
    // The drive display (DPMSA_set_drive_display).
    void SetDriveDisplay(int mode) { m_driveDisplay = mode; }
    int drive_display() const { return m_driveDisplay; }
#endif

protected:
    DPMSA(int memoryType, void* owner) : SurfaceGridProcessor(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    int m_driveDisplay = 0;
};
extern int DPMSAClassId;

// The streamline drive method object (code 35).
class DPMITP : public SurfaceGridProcessor {
public:
    // The streamline drive's own step after its interpolated tool axis was
    // left with Cancel: it takes the operation's tool axis again.
    void ResetToolAxis(PARAM* operation);
#ifdef TESSARO_STANDIN
    int tool_axis_resets() const { return m_toolAxisResets; }
#endif

protected:
    DPMITP(int memoryType, void* owner) : SurfaceGridProcessor(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    int m_toolAxisResets = 0;
};

} // namespace Velkor

// The processor's surface list, or null when it has none.
SGRID_list_s* DPMSA_ask_surface_list(Velkor::DPMSA* processor);
SGRID_list_s* DPMITP_ask_surface_list(Velkor::DPMITP* processor);
// What the surface-area processor shows while it runs (0 nothing, 2 contact points).
void DPMSA_set_drive_display(Velkor::DPMSA* processor, int mode);
// Runs the processor, reporting through `messages`; 1 when it has a result to show.
[[nodiscard]] int DPM_run_processor(Velkor::DPM* processor, void (*messages)(int flag, const UI_OPER_message_s* list));
// Shows what the last run produced.
void DPM_display_result(Velkor::DPM* processor);
// Draws the boundary the six fractions (start and end of the first surface,
// of the last surface, of the step) cut out of the surfaces.
void SGRID_display_boundary(SGRID_list_s* surfaces, const double fractions[6]);

namespace pathcalc {
#ifdef TESSARO_STANDIN
// Stand-in: the next processor run raises host error `code` (0: an error without a code).
void script_run_error(int code);
// Stand-in: what the processor runs answer (1 by default).
void script_run_result(int result);
#endif
} // namespace pathcalc
