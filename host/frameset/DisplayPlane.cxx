/*
 * Holds what a plane widget shows: setters log the call and store copies, and the ask methods copy
 * them back out. The graphic is a separate object that Preview creates, and it carries only a
 * highlight flag; point, rectangle and colour stay in the widget.
 */
#include "frameset/DisplayPlane.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {
// Nothing reads this id. The variable exists for its initialiser, which registers the class at
// start-up.
const int displayPlaneClass [[maybe_unused]] =
    OM::registry::add_host_class_of<UICOMP_display_plane>("Velkor::UICOMP_display_plane", "Velkor::UICOMP");
} // namespace

void UIFW_plane_graphic::Highlight(bool on)
{
    standin::record("UIFW_plane_graphic::Highlight", standin::args(on));
    m_highlighted = on;
}

void UICOMP_display_plane::InitCreate(OM::tag_t plane)
{
    standin::record("UICOMP_display_plane::InitCreate", standin::args(this, plane));
    m_plane = plane;
    // The tag is stored before these two calls so that code they run can already ask for the
    // plane.
    init(nullptr);
    post_init();
}

void UICOMP_display_plane::set_display_data(const double point[3], const double rectangle[12])
{
    // The log gets the display point but not the rectangle's twelve numbers, which are four
    // corners of three coordinates.
    standin::record("UICOMP_display_plane::set_display_data", standin::args(this, point[0], point[1], point[2]));
    for (int i = 0; i < 3; ++i)
        m_point[i] = point[i];
    for (int i = 0; i < 12; ++i)
        m_rectangle[i] = rectangle[i];
}

void UICOMP_display_plane::AskDisplayData(double point[3], double rectangle[12]) const
{
    for (int i = 0; i < 3; ++i)
        point[i] = m_point[i];
    for (int i = 0; i < 12; ++i)
        rectangle[i] = m_rectangle[i];
}

void UICOMP_display_plane::SetHandleOrigin(const double origin[3])
{
    standin::record("UICOMP_display_plane::SetHandleOrigin", standin::args(this, origin[0], origin[1], origin[2]));
    for (int i = 0; i < 3; ++i)
        m_handleOrigin[i] = origin[i];
}

void UICOMP_display_plane::AskHandleOrigin(double origin[3]) const
{
    for (int i = 0; i < 3; ++i)
        origin[i] = m_handleOrigin[i];
}

void UICOMP_display_plane::set_color(int colour)
{
    standin::record("UICOMP_display_plane::set_color", standin::args(this, colour));
    m_colour = colour;
}

void UICOMP_display_plane::Preview()
{
    standin::record("UICOMP_display_plane::Preview", standin::args(this));
    // A repeated Preview keeps the existing graphic, so pointers from ask_plane_graphic stay valid
    // and its highlight survives. The widget owns the graphic, which dies with it.
    if (!m_graphic)
        m_graphic = std::make_unique<UIFW_plane_graphic>();
}

} // namespace Velkor
