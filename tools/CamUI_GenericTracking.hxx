// A tracking point of a generic tool, a row of its "Tracking Points" list:
// the solid tracking row with its offsets in a collapsed group.
#pragma once

#include "CamUI_GenericTracking_SchemaRegistrant.hxx"
#include "tools/CamUI_SolidTracking.hxx"

namespace Velkor {
class TRACKPOINT;
}

namespace Velkor::CamUI {

class GenericTracking : public SolidTracking {
    CAMUI_CLASS(GenericTracking)
public:
    // The creation step on the builder "CAM.Tool" 2 makes; false when the
    // host refused it (the row then has no builder).
    bool InitCreate(Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool);

    void ClearParentBuilders() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_group* GetOffsetGroup() const { return m_offsetGroup; }
};

struct GenericTrackingFactory {
    // The row of the tool's tracking point `point` (null: a new tracking
    // point). Null when the host makes no builder for it; the user is told.
    static GenericTracking* Create(Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool);
};

} // namespace Velkor::CamUI
