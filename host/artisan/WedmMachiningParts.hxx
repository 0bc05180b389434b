// What the builders of a wire-EDM operation and of a wire-EDM geometry group
// share: the machining parameters the group holds and its operations
// inherit. The options of the journalled operations below (by number), the
// cut parameters, the non-cutting builder and the builders of the panels,
// each made on first use and deleted with the owning builder.
//
// Journalled, with the owner's tag first and the value second (an int; a
// toggle's state as 0 or 1), on the owner's own interface
// ("CAM.WedmOperationBuilder", "CAM.WedmGeomBuilder"): 2 backburn passes,
// 4 stop-point flag, 6 stop-point type, 8 smooth lead-in, 10 smooth
// lead-out, 17 cutoff flag (the value of GetCutoffFlagBuilder), 19 backburn
// flag, 21 convex corner, 23 smoothing.
#pragma once

#include <initializer_list>
#include <map>

#include "artisan/BuilderParts.hxx"
#include "artisan/NcmBuilders.hxx"
#include "artisan/OperationBuilder.hxx"

namespace Velkor::CamBuilder {

class CutPatternBuilder;
class FeedsWedmBuilder;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class LayoutCiBuilder;
class NcmWedmBuilder;
class PostEventsCiBuilder;
class StepoverBuilder;
class WedmArcOutputTypeCiBuilder;
class WedmCustomBoundaryDataList;
class WedmCutParameters;
class WedmPointDefinitionBuilder;
class WedmStatusControlCiBuilder;

// Option values kept by journalled operation number (0 until written).
class WedmOptions {
public:
    int Get(int operation) const;
    void Set(int operation, int value) { m_values[operation] = value; }

private:
    std::map<int, int> m_values;
};

class WedmMachiningParts {
public:
    enum Operation : int {
        BackburnPassesOperation = 2,
        StopPointFlagOperation = 4,
        StopPointTypeOperation = 6,
        SmoothLeadInOperation = 8,
        SmoothLeadOutOperation = 10,
        CutoffFlagOperation = 17,
        BackburnFlagOperation = 19,
        ConvexCornerOperation = 21,
        SmoothingOperation = 23,
    };

    int GetOption(int operation) const;
    void SetOption(int operation, int value);
    int GetBackburnPasses() const { return GetOption(BackburnPassesOperation); }
    int GetStopPointFlag() const { return GetOption(StopPointFlagOperation); }
    int GetStopPointType() const { return GetOption(StopPointTypeOperation); }
    int GetSmoothLeadInOption() const { return GetOption(SmoothLeadInOperation); }
    int GetSmoothLeadOutOption() const { return GetOption(SmoothLeadOutOperation); }
    int GetBackburnFlag() const { return GetOption(BackburnFlagOperation); }
    int GetConvexCorner() const { return GetOption(ConvexCornerOperation); }
    int GetSmoothing() const { return GetOption(SmoothingOperation); }

#ifdef TESSARO_STANDIN
    // The cut parameters; made on first use and handed out as the owner's
    // cut parameters too, unless the host set others up.
    WedmCutParameters* GetWedmCutParameters();
#endif

    InheritableIntBuilder* GetRoughPassesBuilder();
    InheritableIntBuilder* GetFinishPassesBuilder();
    InheritableIntBuilder* GetCutoffFlagBuilder();
    InheritableDoubleBuilder* GetStopPointDistanceBuilder();
    InheritableDoubleBuilder* GetCutoffStockBuilder();
    InheritableDoubleBuilder* GetCutoffDistanceBuilder();
    InheritableDoubleBuilder* GetBackburnDistanceBuilder();
    InheritableDoubleBuilder* GetNocoreStockBuilder();
    InheritableDoubleBuilder* GetCornerRadiusBuilder();
    InheritableDoubleBuilder* GetCornerMinimumAngleBuilder();
    InheritableDoubleBuilder* GetCornerMaximumAngleBuilder();
    InheritableDoubleBuilder* GetLoopRadius();
    InheritableDoubleBuilder* GetMinimumLoopAngle();
    InheritableDoubleBuilder* GetMaximumLoopAngle();
    InheritableDoubleBuilder* GetSmoothLeadInDistanceBuilder();
    InheritableDoubleBuilder* GetSmoothLeadOutDistanceBuilder();
    InheritableDoubleBuilder* GetLeadInRadiusBuilder();
    InheritableDoubleBuilder* GetLeadInCircleAngleBuilder();
    InheritableDoubleBuilder* GetLeadOutRadiusBuilder();
    InheritableDoubleBuilder* GetLeadOutCircleAngleBuilder();
    LayoutCiBuilder* GetLayoutCiBuilder();
    PostEventsCiBuilder* GetInPathEventsBuilder();
    CutPatternBuilder* GetCutPatternBuilder();
    FeedsWedmBuilder* GetFeedsWedmBuilder();
    WedmPointDefinitionBuilder* GetRetractPointBuilder();
    WedmPointDefinitionBuilder* GetThreadHolePointBuilder();
    WedmPointDefinitionBuilder* GetLeadInPointBuilder();
    WedmPointDefinitionBuilder* GetLeadOutPointBuilder();
    WedmArcOutputTypeCiBuilder* GetWedmArcOutputTypeCiBuilder();
    WedmStatusControlCiBuilder* GetWedmStatusControlCiBuilder();
    // The member data of the custom boundaries; one boundary without tabs
    // unless the host set a list up.
    WedmCustomBoundaryDataList* GetCustomBoundaryData();
#ifdef TESSARO_STANDIN
    // Stand-in set-up: the builder takes `list` (and deletes the one it held).
    void SetCustomBoundaryData(WedmCustomBoundaryDataList* list);
#endif

protected:
    WedmMachiningParts() = default;
    ~WedmMachiningParts() = default;
    WedmMachiningParts(const WedmMachiningParts&) = delete;
    WedmMachiningParts& operator=(const WedmMachiningParts&) = delete;

    // The builder these parts belong to, and its name in the host log.
    virtual ParamBuilder* WedmOwner() = 0;
    virtual const char* WedmLogName() const = 0;
    NcmWedmBuilder* WedmNonCutting();
#ifdef TESSARO_STANDIN
    // The owner's cascade_destroy: every part goes.
    void DeleteWedmParts();
#endif

private:
    InheritableDoubleBuilder* Value(int role);
    InheritableIntBuilder* Count(int role);
    BuilderParts m_parts;
    WedmCustomBoundaryDataList* m_customBoundaryData = nullptr;
    WedmOptions m_options;
};

#ifdef TESSARO_STANDIN
// The panel builder of `role` in `parts`, belonging to `param`.
template <class T>
T* wedm_panel_part(BuilderParts& parts, int role, const char* className, PARAM* param)
{
    auto* panel = parts.Get<T>(role, className);
    panel->SetParamObject(param);
    return panel;
}

// Installs the stand-in handlers of `operations` of `interface`: each
// stores its value as the option of that number of a `T` (a builder with
// SetOption) given by tag; any other object or value is refused (1).
void install_wedm_option_handlers(const char* interface, const char* className, std::initializer_list<int> operations,
                                  void (*set)(OM::Object* builder, int operation, int value));
#endif

} // namespace Velkor::CamBuilder
