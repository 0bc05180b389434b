// The surface-contour values of the milling cut parameters: multiple depths,
// tool-axis change, ramping and cleanup. Plain values are named properties
// that bound widgets write; each inheritable value is a sub-builder made on
// first use. The cut parameters make these builders (their getters are
// declared in artisan/PlanarOperationBuilder.hxx and defined in
// artisan/SurfaceContourCut.cxx).
#pragma once

#include "artisan/MillingPanelBuilders.hxx"

namespace Velkor::CamBuilder {

// "toggle", "step_method" (0 increment, 1 passes; unjournalled
// "CAM.MultiDepthCut" operation 3 reads it), the increment and the passes.
class MultiDepthCut : public PanelBuilder {
public:
    static constexpr const char* Interface = "CAM.MultiDepthCut";
    static constexpr int AskStepMethodOperation = 3;
    bool GetToggle() const;
#ifdef TESSARO_STANDIN
    int GetStepMethod() const;
#endif
    InheritableDoubleBuilder* GetCutMultiDepthIncrBuilder();
    InheritableIntBuilder* GetCutMultiDepthPassesBuilder();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

// "extend_at_convex_corner", "method" (0 per step, 1 per minute; unjournalled
// "CAM.ToolAxisChange" operation 5 reads it), "lift_at_convex_corner" and
// the four angles.
class ToolAxisChange : public PanelBuilder {
public:
    static constexpr const char* Interface = "CAM.ToolAxisChange";
    static constexpr int AskMethodOperation = 5;
    int GetMethod() const;
    InheritableDoubleBuilder* GetMaxCornerAngle();
    InheritableDoubleBuilder* GetMaxToolAxisChange();
    InheritableDoubleBuilder* GetMinToolAxisChange();
    InheritableDoubleBuilder* GetTiltAngle();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

// "apply_at_stepover", "optimize_path", "extend_to_boundary" and the two ramp angles.
class UpDownCutting : public PanelBuilder {
public:
    InheritableDoubleBuilder* GetRampUpAngle();
    InheritableDoubleBuilder* GetRampDownAngle();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

// "valleys", "steep_areas", "auto_save", the extra-cross-drive flag and the
// directional value, which the dialog writes itself, and the steep angle.
// Journalled "CAM.CleanupSettings": 4 the steep-areas flag, 6 the
// extra-cross-drive flag, 10 the directional value (settings' tag, flag).
class CleanupSettings : public PanelBuilder {
public:
    static constexpr const char* Interface = "CAM.CleanupSettings";
    static constexpr int SetSteepAreasOperation = 4;
    static constexpr int SetExtraCrossDriveOperation = 6;
    static constexpr int SetDirectionalOperation = 10;
    bool GetValleys() const;
    bool GetSteepAreas() const;
#ifdef TESSARO_STANDIN
    void SetSteepAreas(bool steep);
#endif
    bool GetExtraCrossDrive() const;
#ifdef TESSARO_STANDIN
    void SetExtraCrossDrive(bool extra);
#endif
    int GetDirectional() const;
#ifdef TESSARO_STANDIN
    void SetDirectional(int directional);
#endif
    InheritableDoubleBuilder* GetValleySteepAngleBuilder();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

// The output type (0 points, 1 boundaries; unjournalled "CAM.CleanupOutput"
// operation 5 reads it, journalled operation 6 writes it) and the four distances.
class CleanupOutput : public PanelBuilder {
public:
    static constexpr const char* Interface = "CAM.CleanupOutput";
    static constexpr int AskTypeOperation = 5;
    static constexpr int SetTypeOperation = 6;
    int GetType() const;
    void SetType(int type);
    InheritableDoubleBuilder* GetValleyOverlapDistBuilder();
    InheritableDoubleBuilder* GetValleyMergeDistBuilder();
    InheritableDoubleBuilder* GetSteepOverlapDistBuilder();
    InheritableDoubleBuilder* GetSteepMergeDistBuilder();

protected:
    using PanelBuilder::PanelBuilder;
    friend struct OM::detail::RegistryAccess;
};

} // namespace Velkor::CamBuilder
