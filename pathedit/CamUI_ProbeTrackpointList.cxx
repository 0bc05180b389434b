#include "pathedit/CamUI_ProbeTrackpointList.hxx"

#include "kernos/Registry.hxx"

namespace Velkor::CamUI {

void ProbeTrackpointList::InitCreate(Velkor::PARAM*) {}

ProbeTrackpointList* ProbeTrackpointListFactory::Create(Velkor::PARAM* paramObject)
{
    auto* list = static_cast<ProbeTrackpointList*>(
        Velkor::OM::ObjectFactory::CreateObject(ProbeTrackpointListClassId, 1, nullptr));
    if (list)
        list->InitCreate(paramObject);
    return list;
}

} // namespace Velkor::CamUI
