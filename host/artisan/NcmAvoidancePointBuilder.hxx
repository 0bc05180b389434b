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
    int GetPointStatus() const;
    // Tags of the smart point and direction the bound blocks hand over (0: none).
    OM::tag_t GetPoint() const;
    // 0 none, 1 a tool axis is specified.
    int GetToolAxisUsage() const;
    OM::tag_t GetToolAxis() const;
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
