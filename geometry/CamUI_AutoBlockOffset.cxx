/*
 * Keeps a face's plane display and its offset handle at the same place. ShowFace writes both,
 * giving the corners to the display and their centre to the handle. When the offset reports an
 * event, update() measures how far the handle has moved from the displayed centre and shifts the
 * face by that distance. The display thus holds the position from which the next move is measured.
 */
#include "geometry/CamUI_AutoBlockOffset.hxx"

#include <cmath>

#include "frameset/Widgets.hxx"
#include "framework/CamUI_OffsetWithHandle.hxx"
#include "geometry/CamUI_AutoBlockPlane.hxx"
#include "machina/Geometry.hxx"
#include "numera/Tolerance.hxx"
#include "vellum/Entities.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

void AutoBlockOffset::implement_init(Velkor::OM::MethodicObject* data)
{
    const Velkor::Point3 origin{};
    const Velkor::Vector3 alongZ{0.0, 0.0, 1.0};
    // Made first, because the plane display is created from this plane's tag.
    set_m_tempPlane(Velkor::PLANEFactory::from_point_and_direction(CONTEXT_ask_work_part(), &origin, &alongZ));
    set_m_planeDisplay(AutoBlockPlaneFactory::Create(OM_ask_object_tag(m_tempPlane)));
    if (m_planeDisplay)
        m_planeDisplay->SetColor(CP_ask_blank_geom_color());
    create_tree(nullptr, data != nullptr);
}

// The plane only seeds the face's display: nothing else refers to it, so it
// goes with the face.
void AutoBlockOffset::implement_destroy()
{
    Velkor::PLANE* plane = m_tempPlane;
    // The member is cleared before the deletion, so that it does not refer to a deleted plane.
    set_m_tempPlane(nullptr);
    if (plane && OM_valid_pointer(plane))
        OM_delete_object(plane);
}

void AutoBlockOffset::SetOffsetTitle(const char* label)
{
    if (m_offset)
        m_offset->SetLabel(label);
}

void AutoBlockOffset::SetOffsetVisibility(bool visible)
{
    set_visibility(visible);
    if (m_offset)
        m_offset->SetVisibility(visible, visible);
    // The hide flag outranks `visible`. SetHidePlane only stores it, so a change shows at a later
    // call.
    if (m_planeDisplay)
        m_planeDisplay->set_visibility(visible && !m_hidePlane);
}

void AutoBlockOffset::ShowFace(const Velkor::Vector3* normal, const Velkor::Point3 corners[4])
{
    // The midpoint of a diagonal, so the corners must run in order round the rectangle: (0,0,5)
    // and (10,4,5) as corners 0 and 2 give (5,2,5).
    const Velkor::Point3 centre{(corners[0].x + corners[2].x) / 2.0, (corners[0].y + corners[2].y) / 2.0,
                                (corners[0].z + corners[2].z) / 2.0};
    if (m_planeDisplay) {
        const double point[3] = {centre.x, centre.y, centre.z};
        double rectangle[12];
        for (int corner = 0; corner < 4; ++corner) {
            rectangle[corner * 3] = corners[corner].x;
            rectangle[corner * 3 + 1] = corners[corner].y;
            rectangle[corner * 3 + 2] = corners[corner].z;
        }
        m_planeDisplay->set_display_data(point, rectangle);
        m_planeDisplay->SetHandleOrigin(point);
        if (!m_hidePlane)
            m_planeDisplay->Preview();
    }
    if (m_offset)
        m_offset->SetHandle(normal, &centre);
}

// Without a display the corners are left unwritten, and without an offset the normal is, so
// callers should set both beforehand.
void AutoBlockOffset::AskFace(Velkor::Vector3* normal, Velkor::Point3 corners[4])
{
    if (m_planeDisplay) {
        double point[3];
        double rectangle[12];
        m_planeDisplay->AskDisplayData(point, rectangle);
        for (int corner = 0; corner < 4; ++corner)
            corners[corner] = {rectangle[corner * 3], rectangle[corner * 3 + 1], rectangle[corner * 3 + 2]};
    }
    Velkor::Point3 origin;
    if (m_offset)
        m_offset->GetHandle(normal, &origin);
}

void AutoBlockOffset::SetOffsetValue(double value)
{
    if (m_offset)
        m_offset->SetValue(value);
}

Velkor::UICOMP_double* AutoBlockOffset::GetOffsetField() { return m_offset ? m_offset->GetOffsetField() : nullptr; }

double AutoBlockOffset::GetOffsetValue() { return m_offset ? m_offset->GetValue() : 0.0; }

// The offset has moved its handle by now; the face follows it.
Velkor::OM::UpdateResult AutoBlockOffset::update()
{
    if (!m_offset || !m_offset->ask_event() || !m_planeDisplay)
        return Velkor::OM::UpdateNotHandled;
    double centre[3];
    double rectangle[12];
    m_planeDisplay->AskDisplayData(centre, rectangle);
    Velkor::Vector3 direction;
    Velkor::Point3 origin;
    m_offset->GetHandle(&direction, &origin);
    // Signed distance moved along the direction, which must have unit length because d scales it
    // again below. With the centre at z 5, the handle at z 8 and direction (0,0,1), d is 3 and
    // each corner rises by 3.
    const double d = direction.x * (origin.x - centre[0]) + direction.y * (origin.y - centre[1]) +
                     direction.z * (origin.z - centre[2]);
    // A move within tolerance redraws nothing, yet the event still counts as handled.
    if (std::fabs(d) > EQ_ask_length_tolerance()) {
        Velkor::Point3 corners[4];
        for (int corner = 0; corner < 4; ++corner)
            corners[corner] = {rectangle[corner * 3] + d * direction.x, rectangle[corner * 3 + 1] + d * direction.y,
                               rectangle[corner * 3 + 2] + d * direction.z};
        ShowFace(&direction, corners);
    }
    return Velkor::OM::UpdateHandled;
}

} // namespace Velkor::CamUI
