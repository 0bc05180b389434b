// The host's plane block: a plane the user defines or picks, kept as a smart
// plane whose tag the block hands out.
#pragma once

#include "frameset/UICOMP.hxx"

namespace Velkor {

class UICOMP_plane : public UICOMP {
protected:
    UICOMP_plane(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_planeFactory;

public:
    // The block's place in the selection steps of its dialog.
    void SetStepStatus(int status);
    OM::tag_t ask_plane_tag() const { return m_tag; }

    // Stand-in: the user defines a plane; the block holds its new smart plane.
    void user_set_plane(OM::tag_t tag) { m_tag = tag; }
    int step_status() const { return m_stepStatus; }

private:
    OM::tag_t m_tag = 0;
    int m_stepStatus = 0;
};

struct UICOMP_planeFactory {
    // `tag`: the plane the block starts with (0: none).
    static UICOMP_plane* Create(const char* label, OM::tag_t tag);
};

} // namespace Velkor
