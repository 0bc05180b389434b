// The surface-area drive method's builder (drive-method code 30; the
// streamline method, 35, hands out the same one) and the two small builders
// it hands to the cut-direction and flip-material buttons. Bound properties:
// "dm_surf_cut_step" (0 tolerances, 1 number), "dm_surf_cut_step_first_cut",
// "dm_surf_cut_step_second_cut", "dm_surf_cut_step_third_cut",
// "dm_surf_tool_pos" (0 on, 1 tanto), "dm_surf_gouge" (0 none to 3 retract).
// The cut-area option, the six surface percentages, the cut direction and
// the material side change through the journalled "CAM.DmSurfBuilder".
#pragma once

#include <array>
#include <vector>

#include "artisan/SurfaceContourBuilder.hxx"

namespace Velkor::CamBuilder {

class DmSurfBuilder;
class InheritableDoubleBuilder;
class StepoverBuilder;

// The journalled "CAM.DmSurfBuilder" operations: (builder tag, value) each,
// the flip (builder tag) alone; each answers 0 (1 for a builder or value
// that is not one).
enum DmSurfOperation : int {
    DmSurfSetCutArea = 1,      // 0 surface %, 1 diagonal points
    DmSurfSetStartFirst = 2,   // the six percentages, in their order:
    DmSurfSetEndFirst = 3,     // start and end of the first surface,
    DmSurfSetStartLast = 4,    // of the last surface,
    DmSurfSetEndLast = 5,      // and of the step
    DmSurfSetStartStep = 6,
    DmSurfSetEndStep = 7,
    DmSurfSetToolPosition = 8, // 0 on, 1 tanto
    DmSurfSetCutDirection = 9, // the direction the user picked
    DmSurfFlipMaterial = 10,
};

// The percentages in the order the builder exchanges them.
using SurfacePercentages = std::array<double, 6>;

// What the cut-direction and flip-material buttons are bound to: the
// surface builder that handed them out and the operation's parameter object.
class DmSurfPartBuilder : public JAX_BUILDER {
public:
    DmSurfBuilder* GetSurfBuilder() const { return m_surf; }
    PARAM* GetParamObject() const;

#ifdef TESSARO_STANDIN
    void SetSurfBuilder(DmSurfBuilder* surf) { m_surf = surf; }
#endif

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    DmSurfBuilder* m_surf = nullptr;
};
extern int DmSurfPartBuilderClassId;

class SurfCutDirCiBuilder : public DmSurfPartBuilder {
protected:
    using DmSurfPartBuilder::DmSurfPartBuilder;
    friend struct OM::detail::RegistryAccess;
};

class FlipMaterialCiBuilder : public DmSurfPartBuilder {
protected:
    using DmSurfPartBuilder::DmSurfPartBuilder;
    friend struct OM::detail::RegistryAccess;
};

class DmSurfBuilder : public DriveMethodBuilder {
public:
    int GetCutAreaOption() const { return m_cutArea; }
    SurfacePercentages GetSurfacePercentages() const { return m_percentages; }
    void SetSurfacePercentages(const SurfacePercentages& values);
    // Whether the last surface has percentages of its own.
    bool GetLastSurfaceFlag() const { return m_lastSurface; }
    void SetDmSurfCutAreaSingleFace(bool single);
#ifdef TESSARO_STANDIN
    // Unset until the cut-area panel sets it.
    int single_face() const { return m_singleFace; }
#endif
    int GetCutStepOption() const;
    int GetFirstCutCount() const;
    int GetSecondCutCount() const;
    int GetThirdCutCount() const;
    int GetToolPositionOption() const;
    int GetGougeOption() const;
    // The code of its cut-pattern builder's pattern.
    int GetCutPattern();
    CutPatternBuilder* GetCutPatternBuilder();
    StepoverBuilder* GetStepoverBuilder();
    InheritableDoubleBuilder* GetStepIntolBuilder();
    InheritableDoubleBuilder* GetStepOuttolBuilder();
    InheritableDoubleBuilder* GetStockDriveBuilder();
    SurfCutDirCiBuilder* GetSurfCutDirCiBuilder();
    FlipMaterialCiBuilder* GetFlipMaterialCiBuilder();
    // The drive surfaces, as the builder's surface interface knows them.
    const std::vector<OM::tag_t>& GetDriveSurfaces() const { return m_surfaces; }
    int cut_direction() const { return m_cutDirection; }
    // The surface interface takes up a cut direction written through the journal.
    void ApplyCutDirection();
    int flips() const { return m_flips; }

#ifdef TESSARO_STANDIN
    // Stand-in set-up.
    void SetLastSurfaceFlag(bool flag) { m_lastSurface = flag; }
    void SetDriveSurfaces(std::vector<OM::tag_t> surfaces) { m_surfaces = std::move(surfaces); }
#endif

protected:
    using DriveMethodBuilder::DriveMethodBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    friend struct DmSurfJournal;
    int m_cutArea = 0;
    SurfacePercentages m_percentages{0.0, 100.0, 0.0, 100.0, 0.0, 100.0};
    bool m_lastSurface = false;
    int m_singleFace = -1;
    int m_cutDirection = 0;
    int m_flips = 0;
    std::vector<OM::tag_t> m_surfaces;
};
extern int DmSurfBuilderClassId;

} // namespace Velkor::CamBuilder
