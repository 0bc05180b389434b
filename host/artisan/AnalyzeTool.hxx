// The analysis tools builder of an operation.
#pragma once

#include <set>

#include "artisan/Builder.hxx"
#include "machina/PlanarDebug.hxx"

struct PM_processor_s;

namespace Velkor::CamBuilder {

class DisplayOptionBuilder;

class AnalyzeToolBuilder : public CamBuilder {
public:
    // Whether the operation has data the analysis tools can show.
    static bool IsAnaylzeDataAvailable(PARAM* operation);
    // Host operation 145: the builder's state check; 0 when it may be edited.
    int CheckState();
    // Host operation 159, run before the analysis dialog opens.
    void PrepareEdit();

#ifdef TESSARO_STANDIN
    // Stand-in: what CheckState answers (0 by default).
    void ScriptState(int state) { m_state = state; }
#endif
    int prepared() const { return m_prepared; }

    // The analysis the dialog steps through (AnalyzeToolState.cxx): the mode
    // (1 analyze cut shapes, 2 cycle through levels), the machining
    // features, the levels or regions and the shapes of each display kind.
    static constexpr int DisplayKindCount = 39;
    int GetMode() const;
    bool HasMachiningFeatures() const;
    int GetNumberOfFeatures() const;
    int GetCurrentFeature() const;
    // 0 region, 1 level.
    int GetLevelOrRegion() const;
    int GetDisplayType() const;
    // 0 all, 1 shape, 2 segment.
    int GetCycleType() const;
    int GetCurrentLevel() const;
    int GetNumberOfLevels() const;
    // What the last level change met: 0 nothing, 1 a level too small, 2 too
    // big, 3 no shapes at the level.
    int GetLevelMessageState() const;
    bool IsDebugMode() const;
    bool GetOmitCuttingRegion() const;
    bool GetRefreshDisplay() const;
    bool GetIncludeInfoListing() const;
    bool IsRedisplaySuspended() const;
    PARAM* GetOperation() const;
    PM_processor_s* GetProcessor() const;
    void* GetRegionTree() const;
    void* GetCurrentShape() const;
    void* GetCurrentListOfShapes() const;
    DisplayOptionBuilder* GetDisplayOptionsBuilder() const;
    bool IsShapeListEmpty(int kind) const;
    // The current region's definition; null without one.
    PMP_region_def_s* GetCurrentRegion();

    void PreviousFeature();
    void NextFeature();
    void SetCurrentFeature(int feature);
    void SetLevelOrRegion(int levelOrRegion);
    void SetDisplayType(int type);
    void SetCycleType(int type);
    void PreviousLevelOrRegion();
    void NextLevelOrRegion();
    // Out of range: the nearest level, with the level message state saying so.
    void SetCurrentLevel(int level);
    void SetOmitCutting(bool omit);
    void SaveAsBoundary();
    void ShowCut();
    void CutRegion();
    void RedisplayAnalyze(int argument);
    void RedisplayCycle();
    void SetEngageRetractDebugStatus(int status);

    void SetRefreshDisplay(bool refresh);
    void SetAlwaysShowCut(bool always);
    void SetPmrpDebug(int value);
    void SetPmrpEngageRetractDebug(bool on);
    void SetMfDebug(bool on);
    void SetDisplayRegionWithKey(int value);
    void SetIncludeInfoListing(bool include);
    void SetSavedRegionTreeNode(void* node);

    // The analysis state as the host's debug record holds it, and its setters.
    void AskDebugRecord(PMOP_debug_record_s* record) const;
    void SetCurrentCutLevelNode(void* node);
    void SetCurrentRegion(PMP_region_def_s* region);
    void SetCurrentListOfShapes(void* shapes);
    void SetCurrentShape(void* shape);
    void SetCurrentShapeNode(void* node);
    void SetCurrentSegment(void* segment);
    void SetCutLevels(void* levels);
    void SetCutLevelTree(void* tree);
    void SetCurrentListOfRegions(void* regions);
    void SetCurrentRegionNode(void* node);
    void SetOmitCuttingRegion(bool omit);
    void SetNumberOfLevels(int levels);
    void SetDebugDispInRegion(int value);
    void SetDebugDisplayThOption(int value);

    // Stand-in set-up.
    struct Analysis {
        int mode = 1;
        int features = 0;
        int currentFeature = 1;
        int levelOrRegion = 1;
        int displayType = 0;
        int cycleType = 0;
        int levels = 3;
        int currentLevel = 1;
        bool debug = false;
        bool omitCutting = false;
        bool refreshDisplay = true;
        bool alwaysShowCut = false;
        bool includeInfoListing = false;
        bool redisplaySuspended = false;
        int pmrpDebug = 0;
        bool pmrpEngageRetractDebug = false;
        bool mfDebug = false;
        int displayRegionWithKey = 0;
        int engageRetractStatus = 0;
        // The display kinds whose shape list holds shapes.
        std::set<int> shapeKinds = {0, 11, 21};
        // Levels without analysis shapes.
        std::set<int> levelsWithoutShapes;
        bool hasRegion = false;
        PMP_region_def_s region;
    };
#ifdef TESSARO_STANDIN
    Analysis& analysis() { return m_analysis; }
    const Analysis& analysis() const { return m_analysis; }
    void SetOperationObject(PARAM* operation);
    void SetDisplayOptionsBuilderObject(DisplayOptionBuilder* builder);
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    void MoveToLevel(int level);

    int m_state = 0;
    int m_prepared = 0;
    Analysis m_analysis;
    int m_levelMessage = 0;
    OM::tag_t m_operation = 0;
    OM::tag_t m_displayOptions = 0;
    void* m_savedNode = nullptr;
    // What the debug record holds beyond the analysis above.
    PMOP_debug_record_s m_record;
};

struct AnalyzeToolBuilderFactory {
    // A new builder on the display options of an operation, or null when the
    // script answers 0 for "analyze tool builder"; the caller deletes it.
    static AnalyzeToolBuilder* Create(DisplayOptionBuilder* displayOptions);
};

} // namespace Velkor::CamBuilder

// The display-options builder hears that the dialog editing it ended with OK.
void DisplayOptionBuilder_AcceptEdit(Velkor::CamBuilder::DisplayOptionBuilder* builder);

namespace artisan {
#ifdef TESSARO_STANDIN
// Stand-in: whether IsAnaylzeDataAvailable answers true for the operation.
void set_analyze_data_available(Velkor::PARAM* operation, bool available);
#endif
} // namespace artisan
