// A tracking-point row of a tool's list: its name and its adjust and cutcom
// registers. The fields are bound to no builder property: every change goes
// through the journal, so that it replays.
#pragma once

#include "CamUI_Trackpoint_SchemaRegistrant.hxx"
#include "framework/CamUI_CamListItem.hxx"

namespace Velkor::CamBuilder {
class TrackpointBuilder;
}

namespace Velkor::CamUI {

class Trackpoint : public CamListItem {
    CAMUI_CLASS(Trackpoint)
public:
    void ClearParentBuilders() override;
    // Shows what the builder holds.
    virtual void DisplayTP();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_string* GetName() const { return m_name; }
    Velkor::UICOMP_integer* GetTlAdjReg() const { return m_tlAdjReg; }
    Velkor::UICOMP_integer* GetTlCutcomReg() const { return m_tlCutcomReg; }

protected:
    // The row's builder when it is a tracking-point builder (else null).
    Velkor::CamBuilder::TrackpointBuilder* GetTrackpointBuilder();
};

} // namespace Velkor::CamUI
