// A tracking point of a probe, a row of its "Tracking Points" list: the
// solid tracking row with the stylus axis and the top face of the stem,
// and its offsets in a collapsed group.
#pragma once

#include "CamUI_ProbeTracking_SchemaRegistrant.hxx"
#include "tools/CamUI_SolidTracking.hxx"

namespace Velkor {
class TRACKPOINT;
}

namespace Velkor::CamBuilder {
class ProbeTrackingBuilder;
}

namespace Velkor::CamUI {

class ProbeTracking : public SolidTracking {
    CAMUI_CLASS(ProbeTracking)
public:
    // The creation step on the builder the host makes for the tool's
    // tracking point `point` (null: a new one); false when the host refused
    // it (reported; the row then has no builder and no widgets).
    bool InitCreate(Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool);

    void ClearParentBuilders() override;
    bool IsSelectionValid(Velkor::OM::tag_t entity, int acceptAny, bool allowPoints) override;
    void DisplayTP() override;

    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_vector* GetAxis() const { return m_axis; }
    Velkor::UICOMP_selection* GetStemTop() const { return m_stemTop; }
    Velkor::UICOMP_group* GetStemGroup() const { return m_stemGroup; }
    Velkor::UICOMP_group* GetOffsetGroup() const { return m_offsetGroup; }

protected:
    // The row's builder when it is a probe's (else null).
    Velkor::CamBuilder::ProbeTrackingBuilder* GetProbeTrackingBuilder();
};

struct ProbeTrackingFactory {
    // The row of the tool's tracking point `point` (null: a new tracking
    // point), from "CAM.InspectionTool" 1 in the inspection application,
    // else "CAM.Tool" 3. Null when the host makes no builder for it; the
    // user is told.
    static ProbeTracking* Create(Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool);
};

} // namespace Velkor::CamUI
