// An angular dimension: a number field in degrees that the host also draws
// as an arc between two directions about an origin.
#pragma once

#include "frameset/Widgets.hxx"

namespace Velkor {

class UICOMP_angular_dim : public UICOMP_double {
public:
#ifdef TESSARO_STANDIN
    // Stand-in state: what the dimension was made with.
    double ask_radius() const { return m_radius; }
#endif
    const double* ask_origin() const { return m_origin; }
#ifdef TESSARO_STANDIN
    const double* ask_first_direction() const { return m_first; }
    const double* ask_second_direction() const { return m_second; }
    bool ask_shown() const { return m_shown; }
#endif

protected:
    using UICOMP_double::UICOMP_double;
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_angular_dimFactory;

private:
    double m_radius = 0.0;
    double m_origin[3] = {0.0, 0.0, 0.0};
    double m_first[3] = {0.0, 0.0, 0.0};
    double m_second[3] = {0.0, 0.0, 0.0};
    bool m_shown = false;
};

struct UICOMP_angular_dimFactory {
    static UICOMP_angular_dim* Create(const char* label, double degrees, double radius, const double origin[3],
                                      const double firstDirection[3], const double secondDirection[3], bool shown);
};

} // namespace Velkor
