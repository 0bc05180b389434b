// The builders of face milling and of floor and floor-and-wall milling:
// planar operation builders with the rounding of output points; floor
// milling adds the live preview of its cut regions and floor-and-wall
// milling the wall blank thickness.
#pragma once

#include "artisan/OwnedParts.hxx"
#include "artisan/PlanarOperationBuilder.hxx"

namespace Velkor::Cam {
class IPreviewRegionDisplayFtor;
}

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class RoundPointBuilder;

// The cut parameters' "extend_to_part", "tool_run_off_type" and
// "tool_run_off", and the run-on, run-off and single-pass offset values, are
// those of its milling cut parameters.
class FaceMillingBuilder : public PlanarOperationBuilder {
public:
    RoundPointBuilder* GetRoundPointBuilder();

    void cascade_destroy() override;

protected:
    using PlanarOperationBuilder::PlanarOperationBuilder;
    friend struct OM::detail::RegistryAccess;
    OwnedParts& Parts() { return m_faceParts; }

private:
    OwnedParts m_faceParts;
};
extern int FaceMillingBuilderClassId;

// The builder only holds the preview: whoever set it deletes it.
class FloorMillingBuilder : public FaceMillingBuilder {
public:
    Cam::IPreviewRegionDisplayFtor* GetPreviewDisplayFtor() const { return m_preview; }
    void SetPreviewDisplayFtor(Cam::IPreviewRegionDisplayFtor* preview);
    // Set by the host when a parameter that changes the regions changed.
    bool GetParameterChanged() const { return m_parameterChanged; }
    void SetParameterChanged(bool changed);
    bool GetPreviewStatus() const { return m_previewStatus; }
    void SetPreviewStatus(bool on);
    // Set by the host when computing the preview took long.
    bool GetPerformanceHit() const { return m_performanceHit; }
    void SetPerformanceHit(bool hit);
    // The widget bound to "extend_walls" writes this.
    bool GetExtendWalls() const;
    // The builder's check of a floor or wall blank thickness: true when it
    // is faulty (below zero).
    bool CheckThicknessFault(InheritableDoubleBuilder* thickness) const;

protected:
    using FaceMillingBuilder::FaceMillingBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    Cam::IPreviewRegionDisplayFtor* m_preview = nullptr;
    bool m_parameterChanged = false;
    bool m_previewStatus = false;
    bool m_performanceHit = false;
};
extern int FloorMillingBuilderClassId;

class FloorWallMillingBuilder : public FloorMillingBuilder {
public:
    InheritableDoubleBuilder* GetWallBlankThickness();

protected:
    using FloorMillingBuilder::FloorMillingBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int FloorWallMillingBuilderClassId;

} // namespace Velkor::CamBuilder
