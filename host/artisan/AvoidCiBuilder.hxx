// Host builder of one avoidance point of the older avoidance panels: the tag
// of the smart point the user picked (0: none). Reads and writes are logged.
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class AvoidCiBuilder : public JAX_BUILDER {
public:
    OM::tag_t GetPointTag() const;
    void SetPointTag(OM::tag_t tag);

#ifdef TESSARO_STANDIN
    // Stand-in set-up: the point the builder holds, not logged.
    void SeedPointTag(OM::tag_t tag) { m_pointTag = tag; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    OM::tag_t m_pointTag = 0;
};

} // namespace Velkor::CamBuilder
