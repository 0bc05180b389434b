// A tracking-point row whose point is picked on the tool's solid: a point,
// an arc, or a face whose form gives a point, and the X, Y and Z offsets
// from it.
#pragma once

#include "CamUI_SolidTracking_SchemaRegistrant.hxx"
#include "tools/CamUI_Trackpoint.hxx"

namespace Velkor::CamBuilder {
class SolidTrackingBuilder;
}

namespace Velkor::CamUI {

class SolidTracking : public Trackpoint {
    CAMUI_CLASS(SolidTracking)
public:
    void ClearParentBuilders() override;
    // Whether a tracking point may be picked on the entity of `entity`:
    // everything when `acceptAny` is set, points only with `allowPoints`.
    bool IsSelectionValid(Velkor::OM::tag_t entity, int acceptAny, bool allowPoints) override;
    void DisplayTP() override;
    virtual void* AskNullObject();

    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_selection* GetLocation() const { return m_location; }
    Velkor::UICOMP_double* GetTrackingXOff() const { return m_trackingXOff; }
    Velkor::UICOMP_double* GetTrackingYOff() const { return m_trackingYOff; }
    Velkor::UICOMP_double* GetTrackingZOff() const { return m_trackingZOff; }
    Velkor::UICOMP_button* GetDisTracPoint() const { return m_disTracPoint; }

protected:
    Velkor::CamBuilder::SolidTrackingBuilder* GetSolidTrackingBuilder();
};

} // namespace Velkor::CamUI
