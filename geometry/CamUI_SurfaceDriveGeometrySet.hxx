// One row of "Drive Geometry": a drive surface and its custom machining
// data, with the place where the graphics window shows that data.
#pragma once

#include "CamUI_SurfaceDriveGeometrySet_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class SurfaceDriveGeometrySet;
}

namespace Velkor::CamUI {

class SurfaceDriveGeometrySet : public Velkor::UICOMP {
    CAMUI_CLASS(SurfaceDriveGeometrySet)
public:
    virtual bool HasCustomData();
    virtual void UpdateCustomDataVisibility();
    virtual Velkor::OM::tag_t GetSurface();

    void focus(bool on) override;
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::CamBuilder::SurfaceDriveGeometrySet* GetSetBuilder() const;
    Velkor::CamUI::CustomData* GetCustomData() const { return m_customData; }
    const double* GetGwifPosition() const { return m_gwifPosition; }
    void SetGwifPosition(const double (&position)[3]) { set_m_gwifPosition(position); }
};

} // namespace Velkor::CamUI
