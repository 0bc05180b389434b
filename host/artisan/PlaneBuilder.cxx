/*
 * Registers the plane builder class under the CAM builder base and defines its two setters, which
 * record each call before changing a member; storing a plane leaves the modified flag alone.
 */
#include "artisan/PlaneBuilder.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {
const int planeBuilderClass [[maybe_unused]] =
    OM::registry::add_host_class_of<CamPlane>("Velkor::CamBuilder::CamPlane", "Velkor::CamBuilder::CamBuilder");
}

void CamPlane::SetPlane(OM::tag_t plane)
{
    standin::record("CamPlane::SetPlane", standin::args(this, plane));
    m_plane = plane;
}

void CamPlane::MarkAsModified()
{
    standin::record("CamPlane::MarkAsModified", standin::args(this));
    m_modified = true;
}

} // namespace Velkor::CamBuilder
