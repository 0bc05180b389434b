// The builder of the direction parallel cut patterns run in: a method
// (0 automatic, 1 specified angle, 2 longest edge, 3 vector, 4 two-way
// vector), an angle in degrees from the work coordinate system's X axis and
// a direction. Changed through "CAM.CutAngle".
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class CutAngle : public JAX_BUILDER {
public:
    int GetMethod() const { return m_method; }
    double GetAngle() const { return m_angle; }
    // The direction's tag (blocks/Directions.hxx); 0 while none is set.
    OM::tag_t GetDirection() const { return m_direction; }
    // The builder's two checks of a direction; false for no direction.
    bool IsParallelToToolAxis(OM::tag_t direction) const;
    bool IsPerpendicularToLatheWorkPlane(OM::tag_t direction) const;

    void SetMethod(int method) { m_method = method; }
    void SetAngle(double angle) { m_angle = angle; }
    void SetDirection(OM::tag_t direction) { m_direction = direction; }
#ifdef TESSARO_STANDIN
    // Stand-in set-up: the operation's tool axis, and the lathe work plane's
    // normal (a milling operation has no lathe work plane).
    void SetToolAxis(const double axis[3]);
    void SetLatheWorkPlaneNormal(const double normal[3]);
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    int m_method = 0;
    double m_angle = 0.0;
    OM::tag_t m_direction = 0;
    double m_toolAxis[3] = {0.0, 0.0, 1.0};
    double m_latheNormal[3] = {0.0, 0.0, 0.0};
    bool m_hasLathePlane = false;
};

} // namespace Velkor::CamBuilder
