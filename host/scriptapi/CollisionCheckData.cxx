/*
 * Registers the collision-check data class with the host at program start and logs each write of
 * its flag, even one that leaves the value as it was.
 */
#include "scriptapi/CollisionCheckData.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {
const int collisionCheckDataClass = OM::registry::add_host_class_of<CollisionCheckDataObject>(
    "Velkor::CamUI::CollisionCheckDataObject", "Velkor::OM::MethodicObject");
} // namespace

void CollisionCheckDataObject::SetCheckCollision(bool on)
{
    standin::record("CollisionCheckDataObject::SetCheckCollision", standin::args(this, on));
    m_checkCollision = on;
}

} // namespace Velkor::CamUI
