// The rounding of a move's end point or of an operation's output points: on
// or off, and the decimals (an index of the rounding choices).
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

// "CAM.RoundPointBuilder": 2 sets rounding on or off (bool), 4 the decimals
// (int); each after the builder's tag.
class RoundPointBuilder : public JAX_BUILDER {
public:
    bool GetRounding() const { return m_rounding; }
    int GetDecimals() const { return m_decimals; }
#ifdef TESSARO_STANDIN
    void SetRounding(bool rounding) { m_rounding = rounding; }
    void SetDecimals(int decimals) { m_decimals = decimals; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_rounding = false;
    int m_decimals = 0;
};

} // namespace Velkor::CamBuilder
