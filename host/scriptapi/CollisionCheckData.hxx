// A data object of the older build, in the flavour's host only: its one
// logical, the collision-check flag, which a caller's panel switches, is
// written only through its setter, which the host logs.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor::CamUI {

class CollisionCheckDataObject : public OM::MethodicObject {
public:
    bool GetCheckCollision() const { return m_checkCollision; }
    void SetCheckCollision(bool on);

protected:
    using OM::MethodicObject::MethodicObject;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_checkCollision = false;
};
extern int CollisionCheckDataObjectClassId;

} // namespace Velkor::CamUI
