/*
 * Wraps a host vector handle as a component: InitCreate makes the handle, and the other methods
 * pass origin and direction to and from it.
 */
#include "pathedit/CamUI_VectorHandle.hxx"

#include "frameset/Handles.hxx"

namespace Velkor::CamUI {

void VectorHandle::InitCreate(Velkor::Point3* origin, Velkor::Vector3* direction)
{
    set_m_handle(Velkor::UIFW_vector_handleFactory::Create(origin, direction));
    m_handle->set_focus_notification(true);
}

void VectorHandle::SetOrigin(const Velkor::Point3* origin)
{
    // A call before InitCreate, or with a null origin, changes nothing.
    if (m_handle && origin)
        m_handle->SetOrigin(origin);
}

Velkor::Point3 VectorHandle::GetOrigin()
{
    Velkor::Point3 origin;
    if (m_handle)
        m_handle->AskOrigin(&origin);
    return origin;
}

void VectorHandle::SetDirection(const Velkor::Vector3* direction)
{
    if (m_handle && direction)
        m_handle->SetDirection(direction);
}

Velkor::Vector3 VectorHandle::GetDirection()
{
    Velkor::Vector3 direction;
    // Without a handle the default-constructed vector is returned.
    if (m_handle)
        m_handle->AskDirection(&direction);
    return direction;
}

} // namespace Velkor::CamUI
