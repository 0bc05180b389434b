#include "artisan/TurnAvoidanceGeomBuilder.hxx"

#include "artisan/PropertyReads.hxx"
#include "kernos/Registry.hxx"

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
    auto* avoidance = m_avoidance.Get<NcmTurningBuilder>(0, "Velkor::CamBuilder::NcmTurningBuilder");
    avoidance->SetParamObject(GetParamObject());
    return avoidance;
}

OM::tag_t TurnAvoidanceGeomBuilder::HeldTag(const char* property) const { return TagProperty(*this, property); }

void TurnAvoidanceGeomBuilder::cascade_destroy()
{
    m_avoidance.DeleteAll();
    FeatureGeomBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder
