// The two small builders of the user-defined drive method: the user exit's
// environment variable name and its parameter entry.
#pragma once

#include <string>

#include "artisan/SurfaceContourBuilder.hxx"

namespace Velkor::CamBuilder {

class DmUserExitCiBuilder : public DriveMethodBuilder {
public:
    // The name of the user exit's environment variable, without the host's prefix.
    const char* GetDpmudEnvVarName() const { return m_envVarName.c_str(); }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetDpmudEnvVarName(const std::string& name) { m_envVarName = name; }
#endif

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_envVarName = "USER_EXIT_DRIVE";
};

class DmUserParmsCiBuilder : public DriveMethodBuilder {
protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder

namespace artisan {

// The roles under which a surface-contour builder keeps the user-defined
// drive method's builders (numbers no other part of it uses).
enum UserExitPart : int {
    ScUserExitPart = 3801,
    ScUserParmsPart,
};

} // namespace artisan
