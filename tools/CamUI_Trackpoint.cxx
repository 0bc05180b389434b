#include "tools/CamUI_Trackpoint.hxx"

namespace Velkor::CamUI {

void Trackpoint::implement_init(Velkor::OM::MethodicObject*) {}

Velkor::CamBuilder::TrackpointBuilder* Trackpoint::GetTrackpointBuilder() { return nullptr; }

void Trackpoint::ClearParentBuilders() {}

void Trackpoint::DisplayTP() {}

Velkor::OM::UpdateResult Trackpoint::update() { return Velkor::OM::UpdateNotHandled; }

} // namespace Velkor::CamUI
