// The builders of the turning tool dialogs: what every turning tool has
// (insert position, reach limits, mounts, holder, tracking points, spindle
// group) and the turn tool's ISO insert with its holder style and hand.
// Bound widgets write "insert_position", the five limit toggles
// ("min_facing_diameter_toggle", "max_facing_diameter_toggle",
// "max_depth_toggle", "max_tool_reach_toggle", "min_boring_diameter_toggle"),
// "holder_use", "holder_shank_type", "holder_lock", and for the turn tool
// "insert_shape", "size_option", "relief_angle_type", "thickness_type",
// "holder_style", "holder_hand".
//
// "CAM.TurningToolBuilder" 37 (tag, out tag) loads the tool's tracking points
// into the tracking builder and answers its tag; 42 (tag, group tag) assigns
// the tool to a spindle group (a TURN_orient). "CAM.NCGroupCollection" 45
// (setup, tool, out builder) makes a turn tool's builder, 48 a thread tool's, 49 a groove tool's.
#pragma once

#include "artisan/ToolBuilders.hxx"

namespace Velkor {
class TURN_orient;
}

namespace Velkor::CamBuilder {

class TrackingBuilder;

class TurningToolBuilder : public ToolBuilder {
public:
    int GetInsertPosition() const;
    bool GetMinFacingDiameterToggle() const;
    bool GetMaxFacingDiameterToggle() const;
    bool GetMaxDepthToggle() const;
    bool GetMaxToolReachToggle() const;
    bool GetMinBoringDiameterToggle() const;
    bool GetHolderUse() const;
#ifdef TESSARO_STANDIN
    int GetHolderShankType() const { return Integer("holder_shank_type"); }
#endif
    bool GetHolderLock() const;

    InheritableDoubleBuilder* GetOrientAngleBuilder();
    InheritableDoubleBuilder* GetMinFacingDiameterBuilder();
    InheritableDoubleBuilder* GetMaxFacingDiameterBuilder();
    InheritableDoubleBuilder* GetMaxDepthBuilder();
    InheritableDoubleBuilder* GetMaxToolReachBuilder();
    InheritableDoubleBuilder* GetMinBoringDiameterBuilder();
    InheritableDoubleBuilder* GetXMountBuilder();
    InheritableDoubleBuilder* GetYMountBuilder();
    InheritableDoubleBuilder* GetHolderAngleBuilder();
    InheritableDoubleBuilder* GetHolderLengthBuilder();
    InheritableDoubleBuilder* GetHolderWidthBuilder();
    InheritableDoubleBuilder* GetHolderShankWidthBuilder();
    InheritableDoubleBuilder* GetHolderShankLineBuilder();
    InheritableDoubleBuilder* GetNoseRadiusBuilder();
    InheritableDoubleBuilder* GetThicknessBuilder();
    InheritableDoubleBuilder* GetInsertLengthBuilder();
    InheritableDoubleBuilder* GetInsertWidthBuilder();
    InheritableDoubleBuilder* GetLeftAngleBuilder();
    InheritableDoubleBuilder* GetRightAngleBuilder();
    InheritableDoubleBuilder* GetNoseWidthBuilder();
    // The tracking points of the tool; its parameter object is the tool.
    TrackingBuilder* GetTrackingBuilder();
    // The spindle group the tool is assigned to, null for none.
    TURN_orient* GetTurnOrientGroup() const;

protected:
    using ToolBuilder::ToolBuilder;
    friend struct OM::detail::RegistryAccess;
    int Integer(const char* property) const;
    InheritableDoubleBuilder* Dimension(int part);
    enum TurningPart {
        OrientAnglePart = FirstDimensionPart,
        MinFacingDiameterPart,
        MaxFacingDiameterPart,
        MaxDepthPart,
        MaxToolReachPart,
        MinBoringDiameterPart,
        XMountPart,
        YMountPart,
        HolderAnglePart,
        HolderLengthPart,
        HolderWidthPart,
        HolderShankWidthPart,
        HolderShankLinePart,
        NoseRadiusPart,
        ThicknessPart,
        InsertLengthPart,
        InsertWidthPart,
        LeftAnglePart,
        RightAnglePart,
        NoseWidthPart,
        TrackingPart,
        // The first part a turning tool kind's builder numbers its own from.
        FirstKindPart
    };
};
extern int TurningToolBuilderClassId;

// The turn tool's builder: the ISO insert (shape 0 to 17, measurement, relief
// and thickness codes), its nose angle, size, button diameter, holder-control
// values and relief angle, the holder style (0 to 21) and hand (0 left, 1
// neutral, 2 right), and the standard values of the codes.
class TurnToolBuilder : public TurningToolBuilder {
public:
    int GetInsertShape() const;
#ifdef TESSARO_STANDIN
    int GetSizeOption() const { return Integer("size_option"); }
    int GetReliefAngleType() const { return Integer("relief_angle_type"); }
    int GetThicknessType() const { return Integer("thickness_type"); }
#endif
    int GetHolderStyle() const;
    int GetHolderHand() const;

    InheritableDoubleBuilder* GetNoseAngleBuilder();
    InheritableDoubleBuilder* GetSizeBuilder();
    InheritableDoubleBuilder* GetButtonDiameterBuilder();
    InheritableDoubleBuilder* GetHolderControlWidthBuilder();
    InheritableDoubleBuilder* GetHolderControlAngleBuilder();
    InheritableDoubleBuilder* GetReliefAngleBuilder();

    // The standard nose angle of an insert shape in degrees (0 for the round
    // and the user-defined shape, and for a shape out of range).
    double GetNoseAngleOfShape(int shape) const;
    // The relief angle of a relief code in degrees (0 for "other" and out of range).
    double GetReliefAngleOfType(int type) const;
    // The thickness of a thickness code in millimetres (0 for "user defined" and out of range).
    double GetThicknessOfType(int type) const;

protected:
    using TurningToolBuilder::TurningToolBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    enum TurnPart {
        NoseAnglePart = FirstKindPart,
        SizePart,
        ButtonDiameterPart,
        HolderControlWidthPart,
        HolderControlAnglePart,
        ReliefAnglePart
    };
};
extern int TurnToolBuilderClassId;

// The thread tool's builder: the insert shape (0 standard, 1 trapezoidal)
// and the tip offset.
class ThreadToolBuilder : public TurningToolBuilder {
public:
    int GetInsertShape() const { return Integer("insert_shape"); }
    InheritableDoubleBuilder* GetTipOffsetBuilder();

protected:
    using TurningToolBuilder::TurningToolBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    enum ThreadPart { TipOffsetPart = FirstKindPart };
};
extern int ThreadToolBuilderClassId;

// The groove tool's builder: the insert shape (0 standard, 1 full nose
// radius, 2 ring type joint, 3 user defined), the holder style (0, 45, 90
// degrees, 3 user defined) and hand ("holder_groove_hand": 0 left, 1
// right), and the groove insert's radii, angles and extension.
class GrooveToolBuilder : public TurningToolBuilder {
public:
    int GetInsertShape() const { return Integer("insert_shape"); }
    int GetHolderStyle() const;
    int GetHolderHand() const;
    InheritableDoubleBuilder* GetRadiusBuilder();
    InheritableDoubleBuilder* GetLeftRadiusBuilder();
    InheritableDoubleBuilder* GetRightRadiusBuilder();
    InheritableDoubleBuilder* GetSideAngleBuilder();
    InheritableDoubleBuilder* GetTipAngleBuilder();
    InheritableDoubleBuilder* GetHolderInsertExtensionBuilder();

protected:
    using TurningToolBuilder::TurningToolBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    enum GroovePart {
        RadiusPart = FirstKindPart,
        LeftRadiusPart,
        RightRadiusPart,
        SideAnglePart,
        TipAnglePart,
        InsertExtensionPart
    };
};
extern int GrooveToolBuilderClassId;

} // namespace Velkor::CamBuilder
