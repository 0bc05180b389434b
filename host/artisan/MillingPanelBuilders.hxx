// The builders of the small milling panels: finish passes, small-area
// avoidance, Z-axis smoothing, step up, multiple side and depth passes and
// the top and bottom offsets of cylinder and thread milling, with the
// operation builders and cut parameters that hand them out. Plain values are
// named properties that bound widgets write; each inheritable value is a
// sub-builder made on first use and deleted with its owner.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "artisan/BuilderParts.hxx"
#include "artisan/PlanarOperationBuilder.hxx"

namespace Velkor::CamBuilder {

class InheritableDoubleBuilder;
class InheritableIntBuilder;
class InheritableToolDepBuilder;

// A builder with inheritable sub-builders of its own.
class PanelBuilder : public JAX_BUILDER {
public:
    void cascade_destroy() override;

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;
    InheritableDoubleBuilder* DoublePart(int role);
    InheritableIntBuilder* IntPart(int role);
    InheritableToolDepBuilder* ToolDepPart(int role);

private:
    BuilderParts m_parts;
};

// "number_of_finish_passes" and the finish stepover.
class FinishPassesBuilder : public PanelBuilder {
public:
    int GetNumberOfFinishPasses() const;
    InheritableToolDepBuilder* GetFinishStepoverBuilder();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int FinishPassesBuilderClassId;

// "small_area_status" (0 cut, 1 ignore) and the area size.
class SmallAreaBuilder : public PanelBuilder {
public:
    int GetSmallAreaStatus() const;
    InheritableToolDepBuilder* GetAreaSize();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int SmallAreaBuilderClassId;

// "option" (0 none, 1 on), the smoothing radius and the ramp angle.
class ZAxisSmoothingBuilder : public PanelBuilder {
public:
    int GetOption() const;
    InheritableToolDepBuilder* GetRadius();
    InheritableDoubleBuilder* GetRampAngle();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int ZAxisSmoothingBuilderClassId;

class StepUpBuilder : public PanelBuilder {
public:
    InheritableToolDepBuilder* GetStepUpDistanceBuilder();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int StepUpBuilderClassId;

// Multiple side passes (wall) and multiple depths (floor) and their order
// ("order": 0 side passes first, 1 depth first). Each kind of builder names
// the properties of its flags and step methods itself.
class MultiplePassesBaseBuilder : public PanelBuilder {
public:
    virtual const char* GetJaNameForSidePasses() const = 0;
    virtual const char* GetJaNameForSideStepMethod() const = 0;
    virtual const char* GetJaNameForDepthPasses() const = 0;
    virtual const char* GetJaNameForDepthStepMethod() const = 0;

    bool GetSidePasses() const;
    // 0 increment, 1 passes.
    int GetSideStepMethod() const;
    bool GetDepthPasses() const;
#ifdef TESSARO_STANDIN
    int GetOrder() const;
#endif
    InheritableDoubleBuilder* GetTotalThicknessBuilder();
    InheritableDoubleBuilder* GetSideIncrementBuilder();
    InheritableIntBuilder* GetNumSidePassesBuilder();
    InheritableDoubleBuilder* GetTotalDepthBuilder();
    InheritableDoubleBuilder* GetDepthIncrementBuilder();
    InheritableIntBuilder* GetNumDepthPassesBuilder();
    // The builder that holds the depth step method.
    JAX_BUILDER* GetDepthStepMethodBuilder() { return this; }

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};
extern int MultiplePassesBaseBuilderClassId;

// Of planar milling.
class MultiplePassesBuilder : public MultiplePassesBaseBuilder {
public:
    const char* GetJaNameForSidePasses() const override { return "side_passes"; }
    const char* GetJaNameForSideStepMethod() const override { return "side_step_method"; }
    const char* GetJaNameForDepthPasses() const override { return "depth_passes"; }
    const char* GetJaNameForDepthStepMethod() const override { return "depth_step_method"; }

protected:
    using MultiplePassesBaseBuilder::MultiplePassesBaseBuilder;
    friend struct OM::detail::RegistryAccess;
};

// Of the contour-profile drive: also an auxiliary floor ("aux_floor"), which
// two linking flags of the drive may tie to the multiple depths.
class DmCmMultiplePassesCiBuilder : public MultiplePassesBaseBuilder {
public:
    const char* GetJaNameForSidePasses() const override { return "wall_passes"; }
    const char* GetJaNameForSideStepMethod() const override { return "wall_step_method"; }
    const char* GetJaNameForDepthPasses() const override { return "floor_passes"; }
    const char* GetJaNameForDepthStepMethod() const override { return "floor_step_method"; }
    bool GetAuxFloor() const;
    bool GetFirstLinkingFlag() const { return m_firstLink; }
    bool GetSecondLinkingFlag() const { return m_secondLink; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetLinkingFlags(bool first, bool second)
    {
        m_firstLink = first;
        m_secondLink = second;
    }
#endif

protected:
    using MultiplePassesBaseBuilder::MultiplePassesBaseBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_firstLink = false;
    bool m_secondLink = false;
};
extern int DmCmMultiplePassesCiBuilderClassId;

// A top or bottom offset: "offset_type" (0 distance, 1 number of teeth),
// "teeth_number" and "distance".
class VerticalPosition : public JAX_BUILDER {
public:
    bool IsTopOffset() const;
#ifdef TESSARO_STANDIN
    void SetTopOffset(bool top) { m_top = top; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    bool m_top = true;
};
extern int VerticalPositionClassId;

// Cut parameters with a top and a bottom offset.
class OffsetCutParameters : public MillCutParameters {
public:
    VerticalPosition* GetTopOffset();
    VerticalPosition* GetBottomOffset();
    void cascade_destroy() override;

protected:
    using MillCutParameters::MillCutParameters;
    friend struct OM::detail::RegistryAccess;

private:
    VerticalPosition* Offset(int role, bool top);
    BuilderParts m_offsets;
};

class CylinderMillingCutParameters : public OffsetCutParameters {
protected:
    using OffsetCutParameters::OffsetCutParameters;
    friend struct OM::detail::RegistryAccess;
};
extern int CylinderMillingCutParametersClassId;

class ThreadMillingCutParameters : public OffsetCutParameters {
protected:
    using OffsetCutParameters::OffsetCutParameters;
    friend struct OM::detail::RegistryAccess;
};
extern int ThreadMillingCutParametersClassId;

class CutLevelPlanar;

class PlanarMillingBuilder : public PlanarOperationBuilder {
public:
    MultiplePassesBuilder* GetMultiplePassesBuilder();
    void cascade_destroy() override;
    // Planar milling's own values (artisan/PlanarMillingParts.cxx): the drive
    // points, the single-profile type, "zdepth_offset" and the cut levels.
    int GetDrivePointCount() const { return static_cast<int>(m_drivePoints.size()); }
    const char* GetDrivePointName(int index) const;
    int GetDrivePoint() const { return m_drivePoint; }
#ifdef TESSARO_STANDIN
    void SetDrivePoint(int index) { m_drivePoint = index; }
#endif
    int GetSingleProfileType() const { return m_singleProfileType; }
    double GetZdepthOffset() const;
    CutLevelPlanar* GetCutLevelPlanar();
    // Whether the boundary patterns end with a finish pass ("bnd_profile_pass").
    bool GetFinishPassFlag() const;
#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetDrivePoints(std::vector<std::string> names) { m_drivePoints = std::move(names); }
    void SetSingleProfileType(int type) { m_singleProfileType = type; }
#endif

protected:
    using PlanarOperationBuilder::PlanarOperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_own;
    std::vector<std::string> m_drivePoints;
    int m_drivePoint = 0;
    int m_singleProfileType = 0;
};
extern int PlanarMillingBuilderClassId;

class PlungeMillingBuilder : public PlanarOperationBuilder {
public:
    StepUpBuilder* GetStepUpBuilder();
    void cascade_destroy() override;
    // Plunge milling's own values (artisan/PlanarMillingParts.cxx):
    // "transfer_method" and the inheritable distances and angle.
    int GetTransferMethod() const;
    InheritableToolDepBuilder* GetMaxCutWidthBuilder();
    InheritableToolDepBuilder* GetStepAheadBuilder();
    InheritableDoubleBuilder* GetAutoRetractAngleBuilder();
    InheritableDoubleBuilder* GetClrVertBuilder();

protected:
    using PlanarOperationBuilder::PlanarOperationBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    BuilderParts m_own;
};
extern int PlungeMillingBuilderClassId;

} // namespace Velkor::CamBuilder
