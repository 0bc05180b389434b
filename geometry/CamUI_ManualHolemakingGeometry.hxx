// "Manual Hole": every point, arc or edge the user selects becomes a manual
// hole of the feature-based machining geometry the host opens it on, every
// one deselected is removed again. The geometry changes at each gesture, so
// closing the dialog, by OK or Cancel, keeps what was done.
#pragma once

#include "CamUI_ManualHolemakingGeometry_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class ManualHolemakingGeometry : public Velkor::UICOMP {
    CAMUI_CLASS(ManualHolemakingGeometry)
public:
    void set_default_configuration() override;
    void gesture(int code) override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    int on_apply() override;
    bool okay() override { return true; }

    Velkor::UICOMP_selection* GetHoleGeometry() const { return m_holeGeometry; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }

private:
    bool implement_filter(Velkor::OM::tag_t candidate);
    void SetDefaultSelection();
    void InitializeSelectionList();
    // The geometry the host opened the dialog on (0: not a feature-based
    // machining geometry).
    Velkor::OM::tag_t Geometry();
};

} // namespace Velkor::CamUI
