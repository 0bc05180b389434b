// The turning tool dialog base: the insert position and orient angle, the
// reach limits (each a toggle with its distance), the X and Y mounts, the
// tracking points, the holder widgets, and the spindle group the tool is
// shown in. It keeps the tracking points and the tool display in step with
// the junctions of the tool-as-part panel.
#pragma once

#include <array>
#include <optional>

#include "CamUI_TurningTool_SchemaRegistrant.hxx"
#include "tools/CamUI_Tool.hxx"

namespace Velkor {
class SETUP;
}

namespace Velkor::CamBuilder {
class InheritableDoubleBuilder;
class TurningToolBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class TurningTool : public Tool {
    CAMUI_CLASS(TurningTool)
public:
    // Shows and hides the widgets as their switches say; each kind does its
    // own first and ends with this.
    virtual void SetVisibilities();

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    int on_apply() override;
    void on_cancel() override;

    // The spindle groups the menu offers (0 while there are none).
    int GetOrientGroupCount() const { return m_turnOrientObjects.length; }
    Velkor::TURN_orient* GetOrientGroup(int index) const;

    // The selected tracking point's radius index (0 for R1) and P number;
    // false without a list or a selection.
    bool GetSelectedTrackingPoint(int* radiusIndex, int* pNumber);
    // Hands the selected R1 point's P number to the tool part's junction.
    void SetJunctionTrackingPoint();
    // Moves the tool display's manipulator, the work coordinate system and
    // the tool's workspace to the tool part's R1 junction, shifted to the
    // selected tracking point.
    void PlaceToolAtJunction();
    // Offers to shift the tracking points by the offsets the junctions give.
    void AdjustOffsetsFromJunctions();
    void CollectSpindleGroups();
    void FillSpindleGroupMenu();
    void ApplySpindleGroup();

    Velkor::UICOMP_enum* GetInsertPosition() const { return m_insertPosition; }
    InheritableDouble* GetOrientAngle() const { return m_orientAngle; }
    InheritableDouble* GetHolderAngle() const { return m_holderAngle; }
    Velkor::UICOMP_toggle* GetUseHolder() const { return m_useHolder; }
    Velkor::UICOMP_toggle* GetLockHolder() const { return m_lockHolder; }
    Velkor::UICOMP_label* GetHolderPixmap() const { return m_holderPixmap; }
    Velkor::UICOMP_enum* GetHolderShankType() const { return m_holderShankType; }
    Velkor::UICOMP_enum* GetSpindleGroupMenu() const { return m_turnOrient; }
    TrackingList* GetTracking() const { return m_tracking; }
    double GetLockAngle() const { return m_lockAngle; }
    // The X and Y offsets last accepted from the tool part's junctions.
    double GetOffset(int axis) const { return axis == 0 || axis == 1 ? m_offsets[axis] : 0.0; }
    // The widget placed for `code` at `place`, or null (also for a code that is not this layer's).
    Velkor::UICOMP* ComponentOf(int code, int place = 0);

protected:
    Velkor::CamBuilder::TurningToolBuilder* GetTurningToolBuilder() const;
    // The subtype goes into the tool at once, outside the builder: Cancel
    // gives the tool back the one it had before this dialog first set it.
    void SetToolSubtype(int subtype);
    // The workspace goes into the tool at once too, and Cancel gives it back
    // the same way.
    void SetToolWorkspace(const double axes[9]);
    // A new insert's radius-ID count: the tracking list offers that many and
    // drops the points above it.
    void LimitRadiusIds(int maximum);
    // A converted angle, normalised, into the other angle's builder and field
    // (the orient angle's when `toOrient`), while the dialog has its holder angle.
    void ShowConvertedAngle(bool toOrient, double angle);
    // A value the dialog computes goes into `builder` as the user's own edit
    // of `field` does, through the journal (a refusal is reported); `field`
    // then shows what the builder holds.
    void WriteComputedValue(Velkor::CamBuilder::InheritableDoubleBuilder* builder, InheritableDouble* field,
                            double value);
    // The items a turning dialog places itself, before the shared ones; a
    // layer that is not `own` leaves `code` to them.
    virtual LayerComponents DialogComponents(int code);
    // The holder items of the dialogs that show a holder (the turn and groove
    // tools): use, picture, shank type, hand, the four dimensions and the lock.
    LayerComponents HolderComponents(int code);
    // The component a layer places at `place`, or null.
    static Velkor::UICOMP* PlacedAt(const LayerComponents& layer, int place);
    // A labelled inheritable field on `builder`.
    static InheritableDouble* MakeField(const char* label, Velkor::CamBuilder::InheritableDoubleBuilder* builder);
    // An enum of `count` choices with their pictures, bound to `property` of `builder`.
    static Velkor::UICOMP_enum* MakeBoundEnum(const char* label, int count, const char* const* choices,
                                              const char* const* bitmaps, Velkor::JAX_BASE_BUILDER* builder,
                                              const char* property);

private:
    LayerComponents TurningComponents(int code);
    void CreateInsertWidgets(Velkor::CamBuilder::TurningToolBuilder* builder);
    void CreateLimitWidgets(Velkor::CamBuilder::TurningToolBuilder* builder);
    void CreateHolderWidgets(Velkor::CamBuilder::TurningToolBuilder* builder);
    void CreateSpindleGroupMenu();
    void CollectSpindleGroupsUnder(Velkor::SETUP* setup, Velkor::OM::Object* parent);
    // Selects the builder's group in the menu, when the menu offers it.
    void ShowBuilderSpindleGroup();

    // The menu's choice that stands for the tool's group (the first while the
    // tool is in none of the groups offered).
    int m_shownSpindleGroup = 0;
    std::optional<int> m_subtypeBeforeEdit;
    std::optional<std::array<double, 9>> m_workspaceBeforeEdit;
};

} // namespace Velkor::CamUI
