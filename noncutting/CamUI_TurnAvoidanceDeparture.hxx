// The turning avoidance departure path: the path option and, in a collapsed
// group shown while the option uses the panel's own points, the list of
// path points.
#pragma once

#include "CamUI_TurnAvoidanceDeparture_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class TurnAvoidanceDeparture : public CamCiBaseComp {
    CAMUI_CLASS(TurnAvoidanceDeparture)
public:
    virtual void SetCompSensitivity();
    virtual void UpdateDisplay();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetPathMode() const { return m_departurePathMode; }
    Velkor::UICOMP_group* GetPathGroup() const { return m_departurePathGroup; }
    TurnAvoidancePathPointsList* GetPathPointsList() const { return m_departurePathPointsList; }
};

} // namespace Velkor::CamUI
