// The "Tracking Points" list of a probe: one ProbeTracking row per tracking
// point of the tool, and always at least one.
#pragma once

#include "CamUI_ProbeTrackpointList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamList.hxx"

namespace Velkor {
class PARAM;
}

namespace Velkor::CamUI {

class ProbeTrackpointList : public CamList {
    CAMUI_CLASS(ProbeTrackpointList)
public:
    // The creation step on the tool's parameter object.
    void InitCreate(Velkor::PARAM* paramObject);
};

struct ProbeTrackpointListFactory {
    // The list of the tool `paramObject`; without one, an empty list.
    static ProbeTrackpointList* Create(Velkor::PARAM* paramObject);
};

} // namespace Velkor::CamUI
