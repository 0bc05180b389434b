// A row of the angle interpolation list: the point of one data point on the
// drive ("Point"), its "Lead Angle" and "Tilt Angle", and an arrow in the
// graphics window along its tool axis. The list hands the row's changes to
// the builder; the point of a system-defined data point stays where it is.
#pragma once

#include "CamUI_InterpolateAngle_SchemaRegistrant.hxx"
#include "drive/CamUI_InterpolateList.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class InterpolateAngle : public CamCiBaseComp, public InterpolateRow {
    CAMUI_CLASS(InterpolateAngle)
public:
    // Shows the point of the tag (0: none) and the angles; the arrow moves to the point.
    virtual void SetDataPoint(Velkor::OM::tag_t point, double lead, double tilt);
    virtual void AskDataPoint(Velkor::OM::tag_t* point, double* lead, double* tilt);
    void LoadFromBuilder() override;

    bool IsNewItem() const override { return m_newItem; }
    void SetNewItem(bool isNew) override { set_m_newItem(isNew); }
    void ClearDataPoint() override { SetDataPoint(0, 0.0, 0.0); }

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    void focus_notify(Velkor::OM::Object* child, bool gained) override;
    void keyboard_focus_notify(Velkor::OM::Object* child, bool gained) override;

    // Places the arrow at the point along the direction, making it when the row has none.
    void PlaceAxis(const double point[3], const double direction[3]);

    Velkor::UICOMP_point* GetPointBlock() const { return m_interpolatePoint; }
    Velkor::UICOMP_double* GetLeadField() const { return m_leadAngle; }
    Velkor::UICOMP_double* GetTiltField() const { return m_tiltAngle; }
    Velkor::UIFW_vector_handle* GetAxisHandle() const { return m_interpolateAxis; }
    // 1 the point changed, 2 the lead angle, 3 the tilt angle, 0 nothing the list takes.
    int GetEventOfComponent() const { return m_eventOfComponent; }
    void SetEventOfComponent(int event) { set_m_eventOfComponent(event); }

private:
    Velkor::CamBuilder::InterpolateAngle* Builder() const;
    bool IsFocusPart(Velkor::OM::Object* child) const;
};

} // namespace Velkor::CamUI
