/*
 * Registers two drive method builder classes and gives SurfaceContourBuilder the accessors for
 * them. Both accessors go through drive_part with the builder's own m_parts, a role number and the
 * registered class name, which must match the name used at registration.
 */
#include "artisan/UserExitBuilders.hxx"

#include "artisan/DriveGeometryBuilders.hxx"
#include "kernos/Registry.hxx"

namespace Velkor::CamBuilder {

namespace {

const int userExitBuilderClasses = [] {
    OM::registry::add_host_class_of<DmUserExitCiBuilder>("Velkor::CamBuilder::DmUserExitCiBuilder",
                                                         "Velkor::CamBuilder::DriveMethodBuilder");
    OM::registry::add_host_class_of<DmUserParmsCiBuilder>("Velkor::CamBuilder::DmUserParmsCiBuilder",
                                                          "Velkor::CamBuilder::DriveMethodBuilder");
    return 0;
}();

} // namespace

DmUserExitCiBuilder* SurfaceContourBuilder::GetDmUserExitCiBuilder()
{
    return artisan::drive_part<DmUserExitCiBuilder>(m_parts, artisan::ScUserExitPart,
                                                    "Velkor::CamBuilder::DmUserExitCiBuilder", this);
}

// Its role follows ScUserExitPart and is therefore 3802; separate numbers keep the two builders
// apart in m_parts.
DmUserParmsCiBuilder* SurfaceContourBuilder::GetDmUserParmsCiBuilder()
{
    return artisan::drive_part<DmUserParmsCiBuilder>(m_parts, artisan::ScUserParmsPart,
                                                     "Velkor::CamBuilder::DmUserParmsCiBuilder", this);
}

} // namespace Velkor::CamBuilder
