#include "tools/CamUI_SolidTracking.hxx"

namespace Velkor::CamUI {

void SolidTracking::implement_init(Velkor::OM::MethodicObject*) {}

Velkor::CamBuilder::SolidTrackingBuilder* SolidTracking::GetSolidTrackingBuilder() { return nullptr; }

void SolidTracking::ClearParentBuilders() { Trackpoint::ClearParentBuilders(); }

bool SolidTracking::IsSelectionValid(Velkor::OM::tag_t entity, int, bool) { return entity != 0; }

void SolidTracking::DisplayTP() { Trackpoint::DisplayTP(); }

void* SolidTracking::AskNullObject() { return nullptr; }

bool SolidTracking::filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate)
{
    return Trackpoint::filter(field, candidate);
}

Velkor::OM::UpdateResult SolidTracking::update() { return Trackpoint::update(); }

} // namespace Velkor::CamUI
