// A plane shown in the graphics window at a level: a rectangle about a
// display point, with a handle origin, that the host draws once previewed.
#pragma once

#include <memory>

#include "frameset/UICOMP.hxx"

namespace Velkor {

// What the host draws for a previewed display plane.
class UIFW_plane_graphic {
public:
    void Highlight(bool on);
#ifdef TESSARO_STANDIN
    bool IsHighlighted() const { return m_highlighted; }
#endif

private:
    bool m_highlighted = false;
};

class UICOMP_display_plane : public UICOMP {
protected:
    UICOMP_display_plane(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

public:
    // The host's set-up of a display plane of `plane`, a plane object's tag.
    void InitCreate(OM::tag_t plane);
#ifdef TESSARO_STANDIN
    OM::tag_t ask_plane() const { return m_plane; }
#endif
    // The point the plane is drawn about and its rectangle's four corners.
    void set_display_data(const double point[3], const double rectangle[12]);
    void AskDisplayData(double point[3], double rectangle[12]) const;
    void SetHandleOrigin(const double origin[3]);
    void AskHandleOrigin(double origin[3]) const;
    // Draws the plane; from then on it has its graphic.
    void Preview();
    // The colour the plane is drawn in (-1: the host's).
    void set_color(int colour);
#ifdef TESSARO_STANDIN
    int ask_color() const { return m_colour; }
#endif
    // The plane's graphic, null until it is previewed.
    UIFW_plane_graphic* ask_plane_graphic() const { return m_graphic.get(); }

private:
    OM::tag_t m_plane = 0;
    double m_point[3] = {0.0, 0.0, 0.0};
    double m_rectangle[12] = {};
    double m_handleOrigin[3] = {0.0, 0.0, 0.0};
    int m_colour = -1;
    std::unique_ptr<UIFW_plane_graphic> m_graphic;
};

} // namespace Velkor
