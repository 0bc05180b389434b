// The host builder of a real value that is either typed by the user or, while
// locked, taken from geometry.
#pragma once

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

class InferredDouble : public JAX_BUILDER {
public:
    // The geometry's value while locked, else the user's.
    double GetValue() const { return m_locked ? m_geometryValue : m_userValue; }
    bool IsLocked() const { return m_locked; }
    bool CanLock() const { return m_canLock; }
    double GetGeometryValue() const { return m_geometryValue; }
    double GetUserValue() const { return m_userValue; }

#ifdef TESSARO_STANDIN
    // Stand-in: the state a test starts from. Journal operations change it too:
    // "CAM.InferredDouble" 2 (builder tag, locked) and 4 (builder tag, user value).
    void SetLocked(bool locked) { m_locked = locked; }
    void SetCanLock(bool canLock) { m_canLock = canLock; }
    void SetGeometryValue(double value) { m_geometryValue = value; }
    void SetUserValue(double value) { m_userValue = value; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    double m_geometryValue = 0.0;
    double m_userValue = 0.0;
    bool m_locked = false;
    bool m_canLock = true;
};

} // namespace Velkor::CamBuilder
