/*
 * Gives access to the avoidance settings of a turning geometry group in two separate ways. The
 * sub-builders come from one NcmTurningBuilder held in m_avoidance, which Avoidance() prepares at
 * every request. The points are read as tags from named properties of the group builder itself, so
 * a point getter here does not look into the sub-builders.
 */
#include "artisan/TurnAvoidanceGeomBuilder.hxx"

#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int turnAvoidanceGeomBuilderClass = [] {
    OM::registry::add_host_class_of<TurnAvoidanceGeomBuilder>("Velkor::CamBuilder::TurnAvoidanceGeomBuilder",
                                                              "Velkor::CamBuilder::FeatureGeomBuilder");
    return 0;
}();

} // namespace

NcmTurningBuilder* TurnAvoidanceGeomBuilder::Avoidance()
{
    // The parameter object is passed on at each call, not just when the holder is made, because
    // the holder makes its sub-builders on it; it must be set before the caller asks for one.
    auto* avoidance = m_avoidance.Get<NcmTurningBuilder>(0, "Velkor::CamBuilder::NcmTurningBuilder");
    avoidance->SetParamObject(GetParamObject());
    return avoidance;
}

OM::tag_t TurnAvoidanceGeomBuilder::HeldTag(const char* property) const { return TagProperty(*this, property); }

void TurnAvoidanceGeomBuilder::cascade_destroy()
{
    // The held parts go first, while the base part of this builder is still intact.
    m_avoidance.DeleteAll();
    FeatureGeomBuilder::cascade_destroy();
}

OM::tag_t TurnAvoidanceGeomBuilder::GetFromPoint() const
{
    return standin::answered("TurnAvoidanceGeomBuilder::GetFromPoint", this, HeldTag("from_point"));
}

OM::tag_t TurnAvoidanceGeomBuilder::GetStartPoint() const
{
    return standin::answered("TurnAvoidanceGeomBuilder::GetStartPoint", this, HeldTag("start_point"));
}

OM::tag_t TurnAvoidanceGeomBuilder::GetReturnPoint() const
{
    return standin::answered("TurnAvoidanceGeomBuilder::GetReturnPoint", this, HeldTag("return_point"));
}

OM::tag_t TurnAvoidanceGeomBuilder::GetGohomePoint() const
{
    return standin::answered("TurnAvoidanceGeomBuilder::GetGohomePoint", this, HeldTag("gohome_point"));
}

OM::tag_t TurnAvoidanceGeomBuilder::GetRadialPlanePoint() const
{
    return standin::answered("TurnAvoidanceGeomBuilder::GetRadialPlanePoint", this, HeldTag("radial_plane_point"));
}

OM::tag_t TurnAvoidanceGeomBuilder::GetAxialPlanePoint() const
{
    return standin::answered("TurnAvoidanceGeomBuilder::GetAxialPlanePoint", this, HeldTag("axial_plane_point"));
}

} // namespace Velkor::CamBuilder
