/*
 * Registers the drill surface data class with the object registry and stores its two creation
 * values together, leaving the builder pointer untouched.
 */
#include "navis/DrillSurfaceData.hxx"

#include "kernos/Registry.hxx"

namespace Velkor::CamUI {

namespace {
const int drillSurfaceDataClass = OM::registry::add_host_class_of<DrillSurfaceDataObject>(
    "Velkor::CamUI::DrillSurfaceDataObject", "Velkor::OM::MethodicObject");
} // namespace

void DrillSurfaceDataObject::SetCreationValues(PARAM* param, int surfaceType)
{
    m_param = param;
    m_surfaceType = surfaceType;
}

} // namespace Velkor::CamUI
