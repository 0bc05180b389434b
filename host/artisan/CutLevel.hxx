// The cut-level builder of a milling operation: the ranges its tool path
// cuts in, from the top level of range 1 down, each with a depth (measured
// from the top level), a depth per cut of its own and, optionally, the face
// or datum plane that defines it; the range type, the common depth per cut,
// the distance cut below the last range and where the level symbols are
// drawn. Ranges are changed through the journalled "CAM.CutLevel"
// operations (CutLevelOperation), which the builder carries out.
//
// The stand-in keeps each range's bottom as a height (ZC) along the tool
// axis, so that a range keeps its level when the top moves; its depth is the
// top's ZC minus its own.
#pragma once

#include <memory>
#include <vector>

#include "artisan/Builder.hxx"
#include "artisan/Stepover.hxx"
#include "frameset/GraphicsDisplay.hxx"
#include "machina/CutLevelData.hxx"
#include "numera/Vector.hxx"

struct CMEM_pool_s;

namespace Velkor::CamBuilder {

class CutLevel;
class InheritableToolDepBuilder;

// The journalled operations of "CAM.CutLevel", by number. The milling
// operation dialogs call two of them by their numbers (4 and 13).
enum CutLevelOperation : int {
    CutLevelSetRangeType = 1,        // builder, range type
    CutLevelAddAtDepth = 2,          // builder, depth, depth per cut, reference, preceding index -> index or -1
    CutLevelAddAtObject = 3,         // builder, object, depth per cut -> index or -1
    CutLevelApplyDepthPerCut = 4,    // builder
    CutLevelDeleteRange = 5,         // builder, index
    CutLevelSetRangeDepth = 6,       // builder, index, depth, reference
    CutLevelSetRangeDepthPerCut = 7, // builder, index, depth per cut
    CutLevelSetRangeObject = 8,      // builder, index, object
    CutLevelSetTopObject = 9,        // builder, object or 0
    CutLevelPrepareDefaults = 13,    // builder[, int* done] -> 1 done, 0 not
};

// The "Measured From" references of a depth.
enum CutLevelReference : int { FromTopLevel, FromRangeTop, FromRangeBottom, FromWcsOrigin };

// One range. A range made by its factory is not one of the builder's until
// an add operation makes a range of the builder like it.
class RangeDefinition : public JAX_BUILDER {
public:
    // The depth from the top level.
    double GetRangeDepth() const;
    double GetDepthPerCut() const { return m_depthPerCut; }
    void SetDepthPerCut(double depthPerCut);
    OM::tag_t GetSelectedObject() const { return m_object; }
    CutLevel* GetCutLevel() const { return m_cutLevel; }
    bool IsNewCreated() const { return m_newCreated; }
    void SetNewCreated(bool newCreated);

protected:
    using JAX_BUILDER::JAX_BUILDER;
    friend struct OM::detail::RegistryAccess;

private:
    friend class CutLevel;
    friend struct RangeDefinitionFactory;
    CutLevel* m_cutLevel = nullptr;
    double m_bottomZc = 0.0;
    double m_depthPerCut = 0.0;
    OM::tag_t m_object = 0;
    bool m_newCreated = false;
};
extern int RangeDefinitionClassId;

struct RangeDefinitionFactory {
    // A new range that its caller deletes.
    static RangeDefinition* Create(CutLevel* cutLevel, double depth, double depthPerCut, OM::tag_t object);
};

// The common depth per cut: a stepover builder whose "##26Constant" method
// holds a distance in part units or percent of the tool.
class DepthPerCut : public StepoverBuilder {
public:
    // Back to the method and distance last applied to the ranges.
    void Restore();
    // The depth per cut in part units; false when it depends on a tool the
    // operation does not have yet.
    bool Evaluate(double* value);
#ifdef TESSARO_STANDIN
    // The value last applied to the ranges.
    double AppliedValue() const { return m_appliedValue; }

    // Stand-in: the operation's tool (diameter 0: none yet); the distance
    // now becomes the one applied.
    void SetToolDiameter(double diameter) { m_toolDiameter = diameter; }
    void KeepApplied();
#endif

protected:
    using StepoverBuilder::StepoverBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    double Value(double distance, int unit) const;
    int m_appliedMethod = 1;
    double m_appliedDistance = 0.0;
    int m_appliedUnit = 0;
    double m_appliedValue = 0.0;
    double m_toolDiameter = 0.0;
};

class CutLevel : public ParamBuilder {
public:
    static constexpr int Automatic = 0;
    static constexpr int UserDefined = 1;
    static constexpr int Single = 2;

    int GetRangeType() const { return m_rangeType; }
    // The properties "cut_level_type" (0 constant, 1 optimized, 2 only at
    // range bottom) and "top_off_critical_depths".
    int GetCutLevelType() const;
#ifdef TESSARO_STANDIN
    bool GetTopOffCriticalDepths() const;
#endif
    DepthPerCut* GetDepthPerCutBuilder();
    InheritableToolDepBuilder* GetDistBelow();
    Point3 GetDisplayOrigin() const { return m_displayOrigin; }
    void SetDisplayOrigin(const Point3& origin);
    // Rows: the X and Y directions of the level display and the normal.
    void GetOrientation(double matrix[9]) const;
    Vector3 GetNormal() const;
    // The levels as the ranges stand now.
    CLV_data_s* GetCutLevelData();
#ifdef TESSARO_STANDIN
    // GetCutLevelData lists at most this many levels; for more it raises
    // kernos::BeyondListingBound, as a host that cannot list them.
    static constexpr int MostCutLevels = 100000;
#endif
    DSS_view_spec_s* GetTempDisplayView() { return &m_view; }
    CMEM_pool_s* GetMemoryPool();

    int GetNumberOfRanges() const { return static_cast<int>(m_ranges.size()); }
    RangeDefinition* GetRange(int index) const;
    // -1 for a range that is not one of the builder's.
    int IndexOfRange(const RangeDefinition* range) const;

    // The current element: the top of range 1, one range, or nothing. A range
    // that is not one of the builder's cannot become current.
    bool IsTopCurrent() const { return m_topCurrent; }
    RangeDefinition* GetCurrentRange() const;
    void SetCurrentRange(RangeDefinition* range);
    void SetTopCurrent();
    void ClearCurrent();

    // The top level: the object that defines it (0: none, or one that no
    // longer lies at the top's ZC), its ZC (the property "top_zc", else the
    // part's top), its point on the axis.
    OM::tag_t GetTopLevelObject() const;
    double GetTopZc() const;
    void AskTopPoint(double point[3]) const;
    // Whether the top's ZC and its handle's input box are offered.
    bool IsTopDisplayed() const { return m_topDisplayed; }
    bool IsTopLineSolid() const { return GetTopLevelObject() != 0; }
    // The change of ZC of a move by `distance` along the normal.
    double ConvertDistanceToZc(double distance) const;

    double GetChangeTolerance() const { return m_changeTolerance; }
    bool IsRestricted() const { return m_restricted; }
    bool AllowsOptimizedLevels() const { return m_optimizedAllowed; }
    // Every range cuts at the common depth per cut last applied.
    bool UsesCommonDepthPerCut();
    bool RangesChangedByUser() const { return m_changedByUser; }
    // A range's depth as seen from a reference; false for no range or reference.
    bool AskDepthFrom(const RangeDefinition* range, int reference, double* value) const;
    // A range's number (from 1), how many levels it cuts and the number of its last level.
    bool AskLevelNumbers(const RangeDefinition* range, int* number, int* count, int* last);
    bool AskLevelPoint(const RangeDefinition* range, double point[3]) const;
    // Where a point is shown beside the levels: on the display axis through
    // the display origin, with the rectangle of a level plane round it.
    bool AskDisplayPosition(const double point[3], double display[3], double rectangle[12]) const;
    bool IsRangeLineSolid(const RangeDefinition* range) const { return range && range->GetSelectedObject() != 0; }
    bool IsNormalToToolAxis(OM::tag_t datumPlane) const;
    // What a new range below `level` starts with: the level's depth, its
    // range's depth per cut and object.
    void AskNewRangeValues(const CLV_level_s* level, double* depth, double* depthPerCut, OM::tag_t* object) const;
    double GetDefaultDepthPerCut();

#ifdef TESSARO_STANDIN
    // What the journalled operations do.
    void SetRangeType(int type);
    void ApplyCommonDepthPerCut();
    bool PrepareDefaultLevels();
    [[nodiscard]] int AddRangeAtDepth(double depth, double depthPerCut, int reference, int preceding);
    [[nodiscard]] int AddRangeAtObject(OM::tag_t object, double depthPerCut);
    void DeleteRange(int index);
    void SetRangeDepth(int index, double depth, int reference);
    void SetRangeDepthPerCut(int index, double depthPerCut);
    void SetRangeObject(int index, OM::tag_t object);
    void SetTopObject(OM::tag_t object);
#endif

#ifdef TESSARO_STANDIN
    // Stand-in set-up: a range at `depth` below the part's top, which the
    // automatic range type gives back; the part's top; the flags of the queries.
    void AddRange(double depth, double depthPerCut, OM::tag_t object = 0);
    // Also the top's ZC; set it before the ranges.
    void SetPartTopZc(double zc);
    void SetRangeTypeDirectly(int type) { m_rangeType = type; }
    void SetRestricted(bool restricted) { m_restricted = restricted; }
    void SetOptimizedAllowed(bool allowed) { m_optimizedAllowed = allowed; }
#endif
    // Set when the levels must be recomputed from the common depth per cut.
    bool GetResetFlag() const { return m_resetFlag; }
#ifdef TESSARO_STANDIN
    void SetResetFlag(bool reset) { m_resetFlag = reset; }
    void SetRangesChangedByUser(bool changed) { m_changedByUser = changed; }
    void SetTopDisplayed(bool displayed) { m_topDisplayed = displayed; }
    void SetPrepareSucceeds(bool succeeds) { m_prepareSucceeds = succeeds; }
#endif

    // The host binds the ZC field of the top block it creates on the builder to "top_zc".
    const char* WidgetProperty(const char* attributeName) const override;
    void cascade_destroy() override;

protected:
    CutLevel(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    struct Saved {
        double bottomZc;
        double depthPerCut;
        OM::tag_t object;
    };
    double DepthOf(int index) const;
    double BaseOf(int index, int reference, int preceding) const;
    // Puts a range of the builder at `depth`, ordered by depth; -1 when it
    // would lie at or above the top level or on another range's level.
    int PlaceRange(RangeDefinition* range, double depth);
    bool IsFreeDepth(double depth, const RangeDefinition* except) const;
    RangeDefinition* NewRange(double bottomZc, double depthPerCut, OM::tag_t object);
    void ReplaceRanges(const std::vector<Saved>& ranges);
    void RangesEdited();
    // How many levels range `index` cuts, however many that is.
    double LevelsOf(int index) const;
    void ComputeLevels();

    std::vector<RangeDefinition*> m_ranges;
    // Ranges taken out live on until the builder goes, as the host keeps
    // deleted objects for undo: a dialog may still refer to them.
    std::vector<RangeDefinition*> m_dropped;
    std::vector<Saved> m_automatic;
    int m_rangeType = Automatic;
    RangeDefinition* m_current = nullptr;
    bool m_topCurrent = false;
    OM::tag_t m_topObject = 0;
    double m_partTopZc = 0.0;
    Point3 m_displayOrigin;
    DSS_view_spec_s m_view;
    CLV_data_s m_levels;
    CMEM_pool_s* m_pool = nullptr;
    DepthPerCut* m_depthPerCut = nullptr;
    InheritableToolDepBuilder* m_distBelow = nullptr;
    double m_changeTolerance = 0.001;
    bool m_restricted = false;
    bool m_optimizedAllowed = true;
    bool m_resetFlag = false;
    bool m_changedByUser = false;
    bool m_topDisplayed = true;
    bool m_prepareSucceeds = true;
};
extern int CutLevelClassId;

} // namespace Velkor::CamBuilder

namespace artisan {
// The error whose failure message the Cut Levels dialog shows for a
// negative distance below the last range, and that message.
constexpr int NegativeDistanceBelowError = 3776536;
constexpr const char* NegativeDistanceBelowMessage = "The distance below the last range cannot be negative.";
} // namespace artisan
