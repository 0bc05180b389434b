// Host builder of one avoidance point of the non-cutting moves (from, start,
// return, go home): whether and where the tool passes the point, and a tool
// axis there where the operation allows one. The bound widgets write its
// properties.
#pragma once

#include "artisan/NcmBuilders.hxx"

namespace Velkor::CamBuilder {

class NcmAvoidancePointBuilder : public NcmBuilder {
public:
    // 0 none, 1 same as the from point, 2 go home without a point, 3 a point.
    int GetPointStatus() const { return Integer("point_status", 0); }
    // Tags of the smart point and direction the bound blocks hand over (0: none).
    OM::tag_t GetPoint() const { return static_cast<OM::tag_t>(Integer("point", 0)); }
    // 0 none, 1 a tool axis is specified.
    int GetToolAxisUsage() const { return Integer("tool_axis_usage", 0); }
    OM::tag_t GetToolAxis() const { return static_cast<OM::tag_t>(Integer("tool_axis", 0)); }
    bool GetAllowToolAxis() const { return m_allowToolAxis; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetAllowToolAxis(bool allow) { m_allowToolAxis = allow; }
#endif

protected:
    using NcmBuilder::NcmBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_allowToolAxis = false;
};
extern int NcmAvoidancePointBuilderClassId;

} // namespace Velkor::CamBuilder
