#include "artisan/TrackingBuilder.hxx"

#include <cstring>

#include "kernos/Registry.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

const int trackingBuilderClass [[maybe_unused]] =
    OM::registry::add_host_class_of<TrackingBuilder>("Velkor::CamBuilder::TrackingBuilder",
                                                     "Velkor::CamBuilder::CamBuilder");

} // namespace

int TrackingBuilder::GetNumberOfTrackpoints() const
{
    standin::record("TrackingBuilder::GetNumberOfTrackpoints", standin::args(this));
    return static_cast<int>(m_points.size());
}

std::vector<OM::tag_t> TrackingBuilder::GetTrackpoints() const
{
    standin::record("TrackingBuilder::GetTrackpoints", standin::args(this));
    return m_points;
}

void TrackingBuilder::SetSelectedTrackpoint(int index)
{
    standin::record("TrackingBuilder::SetSelectedTrackpoint", standin::args(this, index));
    m_selectedIndex = index;
}

void TrackingBuilder::SetMaximumRadiusIDNumber(int maximum)
{
    standin::record("TrackingBuilder::SetMaximumRadiusIDNumber", standin::args(this, maximum));
    m_maximumRadiusId = maximum;
}

bool TrackingBuilder::IsNameUsedByOther(const char* name, OM::tag_t except) const
{
    standin::record("TrackingBuilder::IsNameUsedByOther", standin::args(this, name, except));
    for (OM::tag_t tag : m_points) {
        const auto* point = dynamic_cast<const TURN_TRACKPOINT*>(OM_ask_object_of_tag(tag));
        if (point && tag != except && name && point->values().name == name)
            return true;
    }
    return false;
}

int TrackingBuilder::MapPNumberToOption(int pNumber, const double workspace[9]) const
{
    standin::record("TrackingBuilder::MapPNumberToOption", standin::args(this, pNumber));
    (void)workspace;
    for (int option = 0; option < 9; ++option)
        if (UI_TOOL__TP_map_UIF2PNumber(option) == pNumber)
            return option;
    return 4;
}

} // namespace Velkor::CamBuilder
