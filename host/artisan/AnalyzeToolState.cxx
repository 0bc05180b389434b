// The analysis state of the analyze-tool builder: features, levels or
// regions, the shapes of each display kind, debug settings and redisplay.
#include <algorithm>
#include <string>

#include "artisan/AnalyzeTool.hxx"
#include "artisan/OperationBuilder.hxx"
#include "machina/Operation.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// What the processor's region tree and shape lists are to the stand-in: places.
int analyzeRegionTree = 0;
// Only the addresses of these variables matter. They are shared by every builder, give callers a
// non-null pointer to pass on or compare, and hold no shape data to read.
int analyzeShapeList = 0;
int analyzeShape = 0;

// Lets a getter log its answer and return it in one expression. T is deduced from the field, so a
// bool is recorded as a bool and an int as an int, and the value passes through unchanged.
template <class T>
T RecordAnalyzeQuery(const AnalyzeToolBuilder* builder, const char* name, T value)
{
    standin::record(std::string("AnalyzeToolBuilder::") + name, standin::args(builder), standin::arg_text(value));
    return value;
}

} // namespace

int AnalyzeToolBuilder::GetMode() const { return RecordAnalyzeQuery(this, "GetMode", m_analysis.mode); }
// Derived from the feature count rather than stored, so the two cannot disagree.
bool AnalyzeToolBuilder::HasMachiningFeatures() const
{
    return RecordAnalyzeQuery(this, "HasMachiningFeatures", m_analysis.features > 0);
}
int AnalyzeToolBuilder::GetNumberOfFeatures() const
{
    return RecordAnalyzeQuery(this, "GetNumberOfFeatures", m_analysis.features);
}
// Numbered from 1. While there are no features it keeps its earlier value, so ask
// HasMachiningFeatures before relying on it.
int AnalyzeToolBuilder::GetCurrentFeature() const
{
    return RecordAnalyzeQuery(this, "GetCurrentFeature", m_analysis.currentFeature);
}
int AnalyzeToolBuilder::GetLevelOrRegion() const
{
    return RecordAnalyzeQuery(this, "GetLevelOrRegion", m_analysis.levelOrRegion);
}
int AnalyzeToolBuilder::GetDisplayType() const
{
    return RecordAnalyzeQuery(this, "GetDisplayType", m_analysis.displayType);
}
int AnalyzeToolBuilder::GetCycleType() const { return RecordAnalyzeQuery(this, "GetCycleType", m_analysis.cycleType); }
int AnalyzeToolBuilder::GetCurrentLevel() const
{
    return RecordAnalyzeQuery(this, "GetCurrentLevel", m_analysis.currentLevel);
}
int AnalyzeToolBuilder::GetNumberOfLevels() const
{
    return RecordAnalyzeQuery(this, "GetNumberOfLevels", m_analysis.levels);
}
// Reading does not clear the message; it stands until the next level move, which MoveToLevel
// starts by setting it to 0.
int AnalyzeToolBuilder::GetLevelMessageState() const
{
    return RecordAnalyzeQuery(this, "GetLevelMessageState", m_levelMessage);
}
bool AnalyzeToolBuilder::IsDebugMode() const { return RecordAnalyzeQuery(this, "IsDebugMode", m_analysis.debug); }
bool AnalyzeToolBuilder::GetOmitCuttingRegion() const
{
    return RecordAnalyzeQuery(this, "GetOmitCuttingRegion", m_analysis.omitCutting);
}
bool AnalyzeToolBuilder::GetRefreshDisplay() const
{
    return RecordAnalyzeQuery(this, "GetRefreshDisplay", m_analysis.refreshDisplay);
}
bool AnalyzeToolBuilder::GetIncludeInfoListing() const
{
    return RecordAnalyzeQuery(this, "GetIncludeInfoListing", m_analysis.includeInfoListing);
}
bool AnalyzeToolBuilder::IsRedisplaySuspended() const
{
    return RecordAnalyzeQuery(this, "IsRedisplaySuspended", m_analysis.redisplaySuspended);
}

// The operation is held as a tag and looked up at each call. A zero tag answers null, and so does
// an object that is not a PARAM, through the dynamic_cast.
PARAM* AnalyzeToolBuilder::GetOperation() const
{
    auto* operation = m_operation ? dynamic_cast<PARAM*>(OM_ask_object_of_tag(m_operation)) : nullptr;
    standin::record("AnalyzeToolBuilder::GetOperation", standin::args(this), standin::describe(operation));
    return operation;
}

// Resolves the tag itself instead of calling GetOperation, so asking for the processor adds no
// GetOperation entry to the record. PMOP_ask_processor is reached only with a real operation.
PM_processor_s* AnalyzeToolBuilder::GetProcessor() const
{
    PARAM* operation = m_operation ? dynamic_cast<PARAM*>(OM_ask_object_of_tag(m_operation)) : nullptr;
    return operation ? PMOP_ask_processor(operation) : nullptr;
}

void* AnalyzeToolBuilder::GetRegionTree() const { return &analyzeRegionTree; }
void* AnalyzeToolBuilder::GetCurrentShape() const { return &analyzeShape; }
void* AnalyzeToolBuilder::GetCurrentListOfShapes() const { return &analyzeShapeList; }

DisplayOptionBuilder* AnalyzeToolBuilder::GetDisplayOptionsBuilder() const
{
    // The null object of a zero tag may go straight into the dynamic_cast, which answers null for
    // it.
    OM::Object* object = m_displayOptions ? OM_ask_object_of_tag(m_displayOptions) : nullptr;
    auto* builder = dynamic_cast<DisplayOptionBuilder*>(object);
    standin::record("AnalyzeToolBuilder::GetDisplayOptionsBuilder", standin::args(this), standin::describe(builder));
    return builder;
}

// A kind is empty unless it is listed in shapeKinds. With the default set of 0, 11 and 21, kind 11
// answers false and kind 12 answers true. The kind is not checked against DisplayKindCount, and
// the query is not recorded.
bool AnalyzeToolBuilder::IsShapeListEmpty(int kind) const
{
    return m_analysis.shapeKinds.count(kind) == 0;
}

// The pointer leads to the builder's own region, not to a copy. It must not outlive the builder,
// and a later SetCurrentRegion with another region overwrites what it points to.
PMP_region_def_s* AnalyzeToolBuilder::GetCurrentRegion()
{
    PMP_region_def_s* region = m_analysis.hasRegion ? &m_analysis.region : nullptr;
    standin::record("AnalyzeToolBuilder::GetCurrentRegion", standin::args(this), region ? "region" : "null");
    return region;
}

// Leaves two entries in the record, this one and then that of SetCurrentFeature, which also does
// the range check. Code that compares the record depends on this order.
void AnalyzeToolBuilder::PreviousFeature()
{
    standin::record("AnalyzeToolBuilder::PreviousFeature", standin::args(this));
    SetCurrentFeature(m_analysis.currentFeature - 1);
}

void AnalyzeToolBuilder::NextFeature()
{
    standin::record("AnalyzeToolBuilder::NextFeature", standin::args(this));
    SetCurrentFeature(m_analysis.currentFeature + 1);
}

void AnalyzeToolBuilder::SetCurrentFeature(int feature)
{
    standin::record("AnalyzeToolBuilder::SetCurrentFeature", standin::args(this, feature));
    // The guard is needed because std::clamp requires its lower bound not to exceed its upper one,
    // which 1 and 0 would break. With 2 features, stepping on from feature 2 asks for 3 and stays
    // at 2. Unlike a level move, hitting an end sets no message.
    if (m_analysis.features > 0)
        m_analysis.currentFeature = std::clamp(feature, 1, m_analysis.features);
}

// Changes the choice alone. The current level and its message stay, and the previous and next
// steps move the same number under either choice.
void AnalyzeToolBuilder::SetLevelOrRegion(int levelOrRegion)
{
    standin::record("AnalyzeToolBuilder::SetLevelOrRegion", standin::args(this, levelOrRegion));
    m_analysis.levelOrRegion = levelOrRegion;
}

void AnalyzeToolBuilder::SetDisplayType(int type)
{
    standin::record("AnalyzeToolBuilder::SetDisplayType", standin::args(this, type));
    m_analysis.displayType = type;
}

void AnalyzeToolBuilder::SetCycleType(int type)
{
    standin::record("AnalyzeToolBuilder::SetCycleType", standin::args(this, type));
    m_analysis.cycleType = type;
}

// The one place where the current level changes, shared by the two step methods and
// SetCurrentLevel. It writes no record entry of its own, so each of those leaves exactly one. The
// level always ends at 1 or above, and the message tells how the request was met.
void AnalyzeToolBuilder::MoveToLevel(int level)
{
    // Cleared first, so that a move that succeeds does not keep the message of an earlier one.
    m_levelMessage = 0;
    if (level < 1) {
        level = 1;
        m_levelMessage = 1;
    } else if (level > m_analysis.levels) {
        // With 3 levels, a request for 4 lands on 3 with message 2. The max keeps the level at 1
        // when there are no levels: a request for 1 then exceeds 0, lands on 1 and still reports
        // message 2.
        level = std::max(m_analysis.levels, 1);
        m_levelMessage = 2;
    }
    m_analysis.currentLevel = level;
    // Only an in-range request can report missing shapes. If level 3 of 3 has none, asking for 3
    // gives message 3, while asking for 4 also lands on 3 but keeps message 2. The level is
    // current either way.
    if (m_levelMessage == 0 && m_analysis.levelsWithoutShapes.count(level))
        m_levelMessage = 3;
}

void AnalyzeToolBuilder::PreviousLevelOrRegion()
{
    standin::record("AnalyzeToolBuilder::PreviousLevelOrRegion", standin::args(this));
    MoveToLevel(m_analysis.currentLevel - 1);
}

void AnalyzeToolBuilder::NextLevelOrRegion()
{
    standin::record("AnalyzeToolBuilder::NextLevelOrRegion", standin::args(this));
    MoveToLevel(m_analysis.currentLevel + 1);
}

void AnalyzeToolBuilder::SetCurrentLevel(int level)
{
    standin::record("AnalyzeToolBuilder::SetCurrentLevel", standin::args(this, level));
    MoveToLevel(level);
}

// Writes the same field as SetOmitCuttingRegion; the two differ only in the name they record.
void AnalyzeToolBuilder::SetOmitCutting(bool omit)
{
    standin::record("AnalyzeToolBuilder::SetOmitCutting", standin::args(this, omit));
    m_analysis.omitCutting = omit;
}

// These actions, like the two redisplay calls below, leave a record entry and change no analysis
// state.
void AnalyzeToolBuilder::SaveAsBoundary() { standin::record("AnalyzeToolBuilder::SaveAsBoundary", standin::args(this)); }
void AnalyzeToolBuilder::ShowCut() { standin::record("AnalyzeToolBuilder::ShowCut", standin::args(this)); }
void AnalyzeToolBuilder::CutRegion() { standin::record("AnalyzeToolBuilder::CutRegion", standin::args(this)); }

void AnalyzeToolBuilder::RedisplayAnalyze(int argument)
{
    standin::record("AnalyzeToolBuilder::RedisplayAnalyze", standin::args(this, argument));
}

void AnalyzeToolBuilder::RedisplayCycle() { standin::record("AnalyzeToolBuilder::RedisplayCycle", standin::args(this)); }

void AnalyzeToolBuilder::SetEngageRetractDebugStatus(int status)
{
    standin::record("AnalyzeToolBuilder::SetEngageRetractDebugStatus", standin::args(this, status));
    m_analysis.engageRetractStatus = status;
}

void AnalyzeToolBuilder::SetRefreshDisplay(bool refresh)
{
    standin::record("AnalyzeToolBuilder::SetRefreshDisplay", standin::args(this, refresh));
    m_analysis.refreshDisplay = refresh;
}

void AnalyzeToolBuilder::SetAlwaysShowCut(bool always)
{
    standin::record("AnalyzeToolBuilder::SetAlwaysShowCut", standin::args(this, always));
    m_analysis.alwaysShowCut = always;
}

void AnalyzeToolBuilder::SetPmrpDebug(int value)
{
    standin::record("AnalyzeToolBuilder::SetPmrpDebug", standin::args(this, value));
    m_analysis.pmrpDebug = value;
}

void AnalyzeToolBuilder::SetPmrpEngageRetractDebug(bool on)
{
    standin::record("AnalyzeToolBuilder::SetPmrpEngageRetractDebug", standin::args(this, on));
    m_analysis.pmrpEngageRetractDebug = on;
}

void AnalyzeToolBuilder::SetMfDebug(bool on)
{
    standin::record("AnalyzeToolBuilder::SetMfDebug", standin::args(this, on));
    m_analysis.mfDebug = on;
}

void AnalyzeToolBuilder::SetDisplayRegionWithKey(int value)
{
    standin::record("AnalyzeToolBuilder::SetDisplayRegionWithKey", standin::args(this, value));
    m_analysis.displayRegionWithKey = value;
}

void AnalyzeToolBuilder::SetIncludeInfoListing(bool include)
{
    standin::record("AnalyzeToolBuilder::SetIncludeInfoListing", standin::args(this, include));
    m_analysis.includeInfoListing = include;
}

void AnalyzeToolBuilder::SetSavedRegionTreeNode(void* node)
{
    standin::record("AnalyzeToolBuilder::SetSavedRegionTreeNode", standin::args(this, node));
    m_savedNode = node;
}

// Fills the caller's record from two sources: m_record for the nodes, lists and debug options kept
// only there, and m_analysis for the state the dialog steps through. The call is recorded even
// when the record pointer is null, and nothing is written then.
void AnalyzeToolBuilder::AskDebugRecord(PMOP_debug_record_s* record) const
{
    standin::record("AnalyzeToolBuilder::AskDebugRecord", standin::args(this));
    if (!record)
        return;
    *record = m_record;
    // These assignments must follow the copy of m_record, because the live analysis values take
    // precedence over what that copy brought along. A field added to both places needs a line here
    // to stay current.
    record->currentLevel = m_analysis.currentLevel;
    // The cast is needed because this method is const while the record holds a plain pointer. The
    // caller gets the builder's own region, so writing through it changes the builder; without a
    // region the field is null.
    record->region = m_analysis.hasRegion ? const_cast<PMP_region_def_s*>(&m_analysis.region) : nullptr;
    record->listOfShapes = &analyzeShapeList;
    record->shape = &analyzeShape;
    record->omitCuttingRegion = m_analysis.omitCutting;
    record->numberOfLevels = m_analysis.levels;
    record->levelOrRegion = m_analysis.levelOrRegion;
    record->displayType = m_analysis.displayType;
    record->cycleType = m_analysis.cycleType;
    record->refreshDisplay = m_analysis.refreshDisplay;
    record->mfDebug = m_analysis.mfDebug;
    record->pmrpDebug = m_analysis.pmrpDebug;
    record->pmrpEngageRetractDebug = m_analysis.pmrpEngageRetractDebug;
    record->displayRegionWithKey = m_analysis.displayRegionWithKey;
    record->includeInfoListing = m_analysis.includeInfoListing;
}

// Generates a setter that records the call under its full name and stores the value in m_record,
// where AskDebugRecord picks it up. Name must match a Set method declared in the class, since it
// forms both the definition and the recorded text.
#define ANALYZE_RECORD_SETTER(Name, Type, field)                                                                    \
    void AnalyzeToolBuilder::Set##Name(Type value)                                                                  \
    {                                                                                                               \
        standin::record("AnalyzeToolBuilder::Set" #Name, standin::args(this, value));                               \
        m_record.field = value;                                                                                     \
    }

// The pointers are stored as given; the builder neither copies nor frees what they lead to.
ANALYZE_RECORD_SETTER(CurrentCutLevelNode, void*, cutLevelNode)
ANALYZE_RECORD_SETTER(CurrentListOfShapes, void*, listOfShapes)
ANALYZE_RECORD_SETTER(CurrentShape, void*, shape)
ANALYZE_RECORD_SETTER(CurrentShapeNode, void*, shapeNode)
ANALYZE_RECORD_SETTER(CurrentSegment, void*, segment)
ANALYZE_RECORD_SETTER(CutLevels, void*, cutLevels)
ANALYZE_RECORD_SETTER(CutLevelTree, void*, cutLevelTree)
ANALYZE_RECORD_SETTER(CurrentListOfRegions, void*, listOfRegions)
ANALYZE_RECORD_SETTER(CurrentRegionNode, void*, regionNode)
ANALYZE_RECORD_SETTER(DebugDispInRegion, int, debugDispInRegion)
ANALYZE_RECORD_SETTER(DebugDisplayThOption, int, debugDisplayThOption)

#undef ANALYZE_RECORD_SETTER

void AnalyzeToolBuilder::SetCurrentRegion(PMP_region_def_s* region)
{
    // Only whether there is a region is recorded, not its address, so the entry reads the same
    // from run to run.
    standin::record("AnalyzeToolBuilder::SetCurrentRegion", standin::args(this), region ? "region" : "null");
    // A null region only lowers the flag. The old contents stay in place, but GetCurrentRegion and
    // AskDebugRecord answer null from then on.
    m_analysis.hasRegion = region != nullptr;
    // The region is copied, so the caller may discard its own afterwards. The second test skips
    // copying onto itself when the caller passes back the pointer it got from GetCurrentRegion.
    if (region && region != &m_analysis.region)
        m_analysis.region = *region;
}

void AnalyzeToolBuilder::SetOmitCuttingRegion(bool omit)
{
    standin::record("AnalyzeToolBuilder::SetOmitCuttingRegion", standin::args(this, omit));
    m_analysis.omitCutting = omit;
}

// Sets the upper bound that MoveToLevel reads at its next move. The current level and its message
// are not touched here.
void AnalyzeToolBuilder::SetNumberOfLevels(int levels)
{
    standin::record("AnalyzeToolBuilder::SetNumberOfLevels", standin::args(this, levels));
    m_analysis.levels = levels;
}

void AnalyzeToolBuilder::SetOperationObject(PARAM* operation) { m_operation = operation ? OM_ask_object_tag(operation) : 0; }

// Kept as a tag, like the operation, and resolved again in GetDisplayOptionsBuilder; null stores
// 0, which reads back as no builder. AnalyzeToolBuilderFactory::Create calls this on each builder
// it makes.
void AnalyzeToolBuilder::SetDisplayOptionsBuilderObject(DisplayOptionBuilder* builder)
{
    m_displayOptions = builder ? OM_ask_object_tag(builder) : 0;
}

} // namespace Velkor::CamBuilder

void DisplayOptionBuilder_AcceptEdit(Velkor::CamBuilder::DisplayOptionBuilder* builder)
{
    standin::record("DisplayOptionBuilder::AcceptEdit", standin::args(builder));
}
