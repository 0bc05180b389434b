// One row of "CAM Faceting": the triangle tolerance and tool axis of a
// faceted representation (the seed row: of the next one).
#pragma once

#include "CamUI_PreprocessGeometrySeed_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class PreprocessGeometrySeed : public Velkor::UICOMP {
    CAMUI_CLASS(PreprocessGeometrySeed)
public:
    void InitCreate(Velkor::CamBuilder::PreprocessGeometryBuilder* builder);

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;

    // What the row shows; a tolerance set here is the one a refused entry goes back to.
    double GetTolerance() const;
    void SetTolerance(double tolerance);
    Velkor::OM::tag_t GetVectorTag() const;
    void SetVectorTag(Velkor::OM::tag_t vector);
    void SetVectorSensitivity(bool sensitive);
    // The builder's defaults for new representations.
    void ShowDefaults();
    Velkor::UICOMP_double* GetToleranceField() const { return m_triangleTolerance; }
    Velkor::UICOMP_vector* GetVector() const { return m_vector; }
    // Whether the row refused the change its last event brought.
    bool ChangeRefused() const { return m_changeRefused; }

private:
    // The last tolerance the row took: an entry that is refused is not kept.
    double m_acceptedTolerance = 0.0;
    bool m_changeRefused = false;
};

} // namespace Velkor::CamUI
