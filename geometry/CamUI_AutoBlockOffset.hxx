// One face of a bounding block: the offset that moves it, with a drag handle
// at the face's centre pointing out of the box, and the face's plane.
#pragma once

#include "CamUI_AutoBlockOffset_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "numera/Vector.hxx"

namespace Velkor {
class UICOMP_double;
}

namespace Velkor::CamUI {

class AutoBlockOffset : public Velkor::UICOMP {
    CAMUI_CLASS(AutoBlockOffset)
public:
    virtual void SetOffsetTitle(const char* label);
    virtual void SetOffsetVisibility(bool visible);
    virtual void ShowFace(const Velkor::Vector3* normal, const Velkor::Point3 corners[4]);
    virtual void AskFace(Velkor::Vector3* normal, Velkor::Point3 corners[4]);
    virtual void SetOffsetValue(double value);
    virtual Velkor::UICOMP_double* GetOffsetField();
    virtual double GetOffsetValue();

    Velkor::OM::UpdateResult update() override;

    Velkor::CamUI::OffsetWithHandle* GetOffset() const { return m_offset; }
    Velkor::CamUI::AutoBlockPlane* GetPlaneDisplay() const { return m_planeDisplay; }
    Velkor::PLANE* GetTempPlane() const { return m_tempPlane; }
    bool IsPlaneHidden() const { return m_hidePlane; }
    void SetHidePlane(bool hide) { set_m_hidePlane(hide); }
};

} // namespace Velkor::CamUI
