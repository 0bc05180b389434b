// The turning avoidance object: a parameter object with start and end events.
#pragma once

#include "machina/Param.hxx"

namespace Velkor {

class TURN_avoidance : public PARAM {
protected:
    using PARAM::PARAM;
    friend struct OM::detail::RegistryAccess;
};

extern int TURN_avoidanceClassId;

} // namespace Velkor
