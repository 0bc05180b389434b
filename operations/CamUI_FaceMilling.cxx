/*
 * Puts the face milling settings on top of the planar operation dialog. Initialization creates
 * widgets from the operation builder and its cut parameters, and item queries then find them by
 * item code, with PlanarOperation answering codes this level does not own. Events refresh
 * pictures, visibility and range checks before the base class update sees them. The cut pattern
 * decides whether the run-on, run-off and single-pass fields show. Tool path generation goes
 * through the base class, wrapped in a journal pause for one cut method, and the cutting
 * sub-dialog is written page by page into an item list.
 */
#include "operations/CamUI_FaceMilling.hxx"

#include <exception>
#include <initializer_list>
#include <new>
#include <optional>

#include "artisan/CutPattern.hxx"
#include "artisan/FaceMillingBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/PropertyReads.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "framework/CamUI_ItemListWriter.hxx"
#include "framework/CamUI_LayerComponents.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/System.hxx"
#include "machina/FeatureMillingQueries.hxx"
#include "machina/Operation.hxx"
#include "machina/PlanarQueries.hxx"
#include "navis/FaceMillingGeneration.hxx"
#include "operations/CamUI_CuttingPages.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int FaceMillingBuilderOperation = 4;
// The cut method whose generation runs with the journal paused.
constexpr int PausedGenerationCutMethod = 8;
constexpr int RunOnOutOfRangeError = 3779753;
constexpr int RunOffOutOfRangeError = 3779754;
// Slack on both ends of the range check, so a limit value that comes out a hair off through
// floating-point arithmetic is not reported.
constexpr double FaceZeroTolerance = 1e-10;
// Intent value 1 means the distance is a percentage of the tool; CheckRunDistance treats other
// intents as a length compared with the tool diameter.
constexpr int PercentOfToolUnit = 1;
// Index into RunOffTypes: 0 is "Same as Run On", 1 is "Specify". Reordering the labels would break
// the tests against this value.
constexpr int SpecifyRunOff = 1;

const char* const RunOffTypes[] = {"Same as Run On", "Specify"};

InheritableToolDep* FaceToolDep(const char* label, Velkor::CamBuilder::InheritableToolDepBuilder* builder)
{
    // Create takes a non-const char pointer, hence the cast for labels that are string literals.
    return InheritableToolDepFactory::Create(const_cast<char*>(label), builder);
}

bool FaceFired(Velkor::UICOMP* widget) { return widget && widget->ask_event(); }

int GenerateFaceMillingPath(int, void*, void* clientData)
{
    return UI_PMFC_generate_tool_path(static_cast<Velkor::PARAM*>(clientData));
}

} // namespace

Velkor::CamBuilder::FaceMillingBuilder* FaceMilling::GetFaceMillingBuilder() const
{
    return ObjectAs<Velkor::CamBuilder::FaceMillingBuilder>(GetBuilder(),
                                                            Velkor::CamBuilder::FaceMillingBuilderClassId);
}

bool FaceMilling::CreateBuilder() { return CreateBuilderFromCollection(FaceMillingBuilderOperation); }

void FaceMilling::implement_init(Velkor::OM::MethodicObject*)
{
    Velkor::CamBuilder::FaceMillingBuilder* builder = GetFaceMillingBuilder();
    Velkor::CamBuilder::MillCutParameters* cut = GetMillCutParameters();
    // Both objects are needed below. Leaving here creates none of this level's widgets and does
    // not mark the dialog initialized, which is why later methods test the widget fields for null.
    if (!builder || !cut)
        return;
    Velkor::UICOMP_toggle* extend = Velkor::UICOMP_toggleFactory::Create(
        "Extend to Part Outline", Velkor::CamBuilder::IntProperty(*cut, "extend_to_part", 0) != 0);
    extend->set_parent_builder(cut, "extend_to_part");
    set_m_extendToPart(extend);
    set_m_roundPointOutput(RoundPointFactory::Create(builder->GetRoundPointBuilder()));
    set_m_toolRunOn(FaceToolDep("Tool Run On", cut->GetToolRunOn()));
    // The count of 2 has to match RunOffTypes, since the property value is handed to the widget as
    // an index into those labels.
    Velkor::UICOMP_enum* runOffType = Velkor::UICOMP_enumFactory::Create("Tool Run Off", 2, RunOffTypes);
    runOffType->set_value(Velkor::CamBuilder::IntProperty(*cut, "tool_run_off_type", 0));
    runOffType->set_parent_builder(cut, "tool_run_off_type");
    set_m_toolRunOffType(runOffType);
    InheritableToolDep* runOff = FaceToolDep("Distance", cut->GetToolRunOff());
    runOff->set_parent_builder(cut, "tool_run_off");
    set_m_toolRunOff(runOff);
    set_m_singlePassOffset(FaceToolDep("Single Pass Offset", cut->GetSinglePassOffset()));
    if ((GetOmFlags() & 0x4) == 0)
        OM__log(this);
    // Comes last, so the dialog counts as initialized only once its widgets are in place.
    SetInitialized(true);
}

// ---- items ------------------------------------------------------------------------------------------------------

LayerComponents FaceMilling::FaceComponents(int code) const
{
    // The empty result of the default case has own unset, which is how GetComponentCount and
    // GetComponents know to ask PlanarOperation instead.
    switch (code) {
    case RoundPointItem:
        return LayerComponents::Of({m_roundPointOutput});
    case ExtendToPartItem:
        return LayerComponents::Of({m_extendToPart});
    case ToolRunOnItem:
        return LayerComponents::Of({m_toolRunOn});
    case ToolRunOffItem:
        // The type list comes before its distance. Both belong to one item, so code 4289 answers
        // with two components.
        return LayerComponents::Of({m_toolRunOffType, m_toolRunOff});
    case SinglePassOffsetItem:
        return LayerComponents::Of({m_singlePassOffset});
    default:
        return {};
    }
}

int FaceMilling::GetComponentCount(int code)
{
    const LayerComponents layer = FaceComponents(code);
    return layer.own ? layer.Count() : PlanarOperation::GetComponentCount(code);
}

void FaceMilling::GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count)
{
    if (!AnswerLayer(FaceComponents(code), components, count))
        PlanarOperation::GetComponents(code, itemIndex, components, count);
}

// ---- sensitivity ------------------------------------------------------------------------------------------------

bool FaceMilling::PatternTakesRunOn() const
{
    Velkor::CamBuilder::PlanarOperationBuilder* builder = GetPlanarOperationBuilder();
    // With no planar operation builder the answer is false, which hides the run-on, run-off and
    // single-pass fields rather than leaving them in an unknown state.
    return builder && builder->AskQuery(Velkor::CamBuilder::PlanarOperationBuilder::QueryA, CutPatternCode());
}

void FaceMilling::SetDialogSensitivity()
{
    // The run-on, run-off and single-pass codes are resolved by this class's SetItemSensitivity;
    // the other four pass through it to PlanarOperation. The base class pass over the dialog
    // follows afterwards.
    const int codes[] = {GougeCheckItem, CutDirectionItem, CutWallsOnlyItem, CollisionCheckingItem,
                         ToolRunOffItem,  ToolRunOnItem,    SinglePassOffsetItem};
    for (int code : codes)
        SetItemSensitivity(code);
    PlanarOperation::SetDialogSensitivity();
}

void FaceMilling::SetItemSensitivity(int code)
{
    if (!IsItemPresent(code))
        return;
    switch (code) {
    case AcrossVoidsItem:
        // Across voids does not go through PlanarOperation::SetItemSensitivity: it is updated with
        // a fixed false, whatever the cut pattern is.
        UpdateItemSensitivity(AcrossVoidsItem, false);
        return;
    case ToolRunOnItem:
        if (m_toolRunOn)
            m_toolRunOn->set_visibility(PatternTakesRunOn());
        return;
    case ToolRunOffItem:
        if (m_toolRunOffType && m_toolRunOff) {
            const bool takes = PatternTakesRunOn();
            m_toolRunOffType->set_visibility(takes);
            // The distance needs both conditions. A pattern that takes run-off with type 0 shows
            // the type list alone; with type 1 it shows both; a pattern that does not take it
            // hides both.
            m_toolRunOff->set_visibility(takes && m_toolRunOffType->ask_value() == SpecifyRunOff);
        }
        return;
    case SinglePassOffsetItem:
        if (m_singlePassOffset)
            m_singlePassOffset->set_visibility(PatternTakesRunOn());
        return;
    default:
        PlanarOperation::SetItemSensitivity(code);
    }
}

const char* FaceMilling::AskImageForActiveChild(Velkor::OM::Object* child)
{
    // These widgets have one picture whatever their value. The toggle and the run-off type are
    // handled after the table because their picture depends on the current value.
    const struct {
        const Velkor::UICOMP* widget;
        const char* picture;
    } pictures[] = {
        {m_blankDistance, "cd_blank_distance_fm"},
        {m_singlePassOffset, "cd_single_pass_offset_percent"},
        {m_toolRunOn, "cd_tool_run_on_percent"},
        {m_toolRunOff, "cd_tool_run_off_distance"},
    };
    for (const auto& entry : pictures)
        if (entry.widget && child == entry.widget)
            return entry.picture;
    if (m_extendToPart && child == m_extendToPart)
        return m_extendToPart->ask_value() ? "cd_extend_to_part_1" : "cd_extend_to_part_0";
    if (m_toolRunOffType && child == m_toolRunOffType)
        return m_toolRunOffType->ask_value() == SpecifyRunOff ? "cd_tool_run_off_specify" : "cd_tool_run_off_same_as";
    return PlanarOperation::AskImageForActiveChild(child);
}

// ---- events -----------------------------------------------------------------------------------------------------

// A value out of range is reported and stays as the user typed it; the
// event is not this layer's to call handled.
void FaceMilling::CheckRunDistance(InheritableToolDep* field, double lowestFraction, int errorCode)
{
    // The check needs both the number and its unit; without either it ends silently.
    if (!field || !field->GetDoubleValue() || !field->GetIntent())
        return;
    const double value = field->GetDoubleValue()->ask_value();
    double low = 0.0;
    double high = 0.0;
    // With a lowest fraction of 0.5, a percentage has to lie from 50 to 100, so 45 is reported. As
    // a length on a tool of diameter 20 the range is 10 to 20. A fraction of 0.0 starts both
    // ranges at 0.
    if (field->GetIntent()->ask_value() == PercentOfToolUnit) {
        low = 100.0 * lowestFraction;
        high = 100.0;
    } else {
        double diameter = 0.0;
        // Without a tool diameter a length has no limits to be compared with, so nothing is
        // reported.
        if (!PMOP_ask_tool_diameter(m_paramObject, &diameter))
            return;
        low = lowestFraction * diameter;
        high = diameter;
    }
    if (value < low - FaceZeroTolerance || value > high + FaceZeroTolerance)
        UIFW_ask_uifw()->ShowError(ERROR_decode(errorCode));
}

Velkor::OM::UpdateResult FaceMilling::update()
{
    if (FaceFired(m_blankDistance))
        UpdateImage(m_blankDistance);
    if (FaceFired(m_extendToPart))
        UpdateImage(m_extendToPart);
    if (FaceFired(m_toolRunOffType)) {
        // A new type decides whether the distance field shows, so visibility is refreshed before
        // the picture.
        SetItemSensitivity(ToolRunOffItem);
        UpdateImage(m_toolRunOffType);
    }
    if (FaceFired(m_toolRunOn))
        CheckRunDistance(m_toolRunOn, 0.5, RunOnOutOfRangeError);
    if (FaceFired(m_toolRunOff))
        CheckRunDistance(m_toolRunOff, 0.0, RunOffOutOfRangeError);
    // The base class update runs whichever of the events above fired, and its result is the one
    // returned.
    return PlanarOperation::update();
}

// ---- generation -------------------------------------------------------------------------------------------------

void* FaceMilling::GetGenerateCallback(GenerateCallback* out)
{
    // A null out is accepted: the parameter object is still returned, only the callback is not
    // filled in.
    if (out) {
        out->function = GenerateFaceMillingPath;
        out->clientData = m_paramObject;
    }
    return m_paramObject;
}

// For the paused cut method the journal pauses for the whole generation,
// and is running again afterwards however generation ends.
void FaceMilling::GenerateToolPath()
{
    if (CutMethod() != PausedGenerationCutMethod) {
        PlanarOperation::GenerateToolPath();
        return;
    }
    // The pauser already held, if there is one, is set aside here and put back after generation,
    // so a pause set up by a caller is not lost.
    Velkor::JAM::JournalPauser* kept = GetJournalPauser();
    // Memory from CppMemory with placement new means the object must be ended by an explicit
    // destructor call and CppMemory::free, as done below; a plain delete would not match.
    void* memory = Velkor::Memory::CppMemory::allocate(sizeof(Velkor::JAM::JournalPauser));
    SetJournalPauser(new (memory) Velkor::JAM::JournalPauser());
    EnableJournalling(false);
    // Holds a caught error until journalling has been restored. Throwing straight from the
    // handlers would skip the cleanup below.
    std::optional<Velkor::Error::Exception> failure;
    try {
        PlanarOperation::GenerateToolPath();
    } catch (Velkor::Error::Exception& error) {
        error.AddLocation(__FILE__, __LINE__);
        failure = error;
    } catch (std::exception& error) {
        failure = Velkor::Error::Severe::Convert(error);
        failure->AddLocation(__FILE__, __LINE__);
    }
    EnableJournalling(true);
    Velkor::JAM::JournalPauser* pauser = GetJournalPauser();
    // The pause may already have been lifted during generation, so it is removed only while still
    // marked as paused.
    if (pauser && pauser->paused)
        pauser->RemovePause();
    // The earlier pauser goes back before this one is destroyed, so the dialog does not keep a
    // pointer to freed memory.
    SetJournalPauser(kept);
    if (pauser) {
        pauser->~JournalPauser();
        Velkor::Memory::CppMemory::free(pauser);
    }
    if (failure)
        throw *failure;
}

// ---- sub-dialogs ------------------------------------------------------------------------------------------------

int FaceMilling::CutLevelsDialog() { return -3; }

void FaceMilling::WriteStockPage(CuttingPages& pages)
{
    pages.OpenPage("Stock");
    pages.Group("##60Stock", {PartStockItem, WallStockItem, FloorStockItem, BlankStockItem, CheckStockItem});
    pages.Group("Tolerance", {TolerancesItem});
    pages.ClosePage();
}

void FaceMilling::WriteCornersPage(CuttingPages& pages)
{
    pages.OpenPage("Corners");
    pages.OpenUntranslatedGroup("Path Shape in Corners");
    pages.Add({ConvexCornerItem, FilletingItem});
    pages.CloseGroup();
    pages.ClosePage();
}

// The pages object must write into this same list, as it does in CuttingDialog. Ids that
// AppendCuttingItemIds adds directly to the list then fall between the opening and closing of the
// page.
void FaceMilling::WriteConnectionsPage(ItemListWriter& list, CuttingPages& pages, int cutMethod,
                                       Cutting_item_status_s status)
{
    pages.OpenPage("Connections");
    pages.Group("Cut Order", {RegionSequencingItem});
    AppendCuttingItemIds(list, cutMethod, ConnectionsPage, status);
    pages.ClosePage();
}

void FaceMilling::WriteClearanceGroup(CuttingPages& pages, const char* title)
{
    pages.OpenGroup(title);
    pages.Add(HolderClearanceItem);
    if (CAM_env_shank_neck_clearance())
        pages.Add({ShankClearanceItem, NeckClearanceItem});
    pages.CloseGroup();
}

void FaceMilling::WriteOptimizeStepoverGroup(CuttingPages& pages)
{
    // Only whether the lookup yields something is tested; the text of the variable is not
    // examined.
    if (ENV_translate_variable("VQII_CAM_ZIGZAG_OPTIMIZE_STEPOVER"))
        pages.Group("Optimize Stepover", {OptimizeStepoverItem});
}

int FaceMilling::CuttingDialog()
{
    // Read once, so that the strategy page, the finish pass test and the connections page work
    // from the same cut method.
    const int cutMethod = CutMethod();
    const Cutting_item_status_s status{1, 1, 1, 0, 1};
    SetAllowAcrossVoids(true);
    ItemListWriter list;
    CuttingPages pages(list);

    pages.OpenPage("Strategy");
    pages.OpenGroup("Cutting");
    pages.Add(CutDirectionItem);
    AppendCuttingItemIds(list, cutMethod, StrategyPage, status);
    pages.CloseGroup();
    // Added after the Cutting group has closed, so finish passes sit directly on the Strategy
    // page, and only for cut methods that support several of them.
    if (PMOP_has_cut_method_valid_for_mult_finish_passes(cutMethod))
        pages.Add(FinishPassesItem);
    pages.Group("Cut Regions", {BlankDistanceItem, ExtendToPartItem, MergeDistanceItem, SimplifyShapesItem,
                                BlankOverhangItem});
    pages.Group("Undercuts", {UndercutItem});
    pages.ClosePage();

    WriteStockPage(pages);
    WriteCornersPage(pages);
    WriteConnectionsPage(list, pages, cutMethod, status);

    pages.OpenPage("Containment");
    pages.Group("Collision Checking", {CollisionCheckingItem});
    pages.ClosePage();

    pages.OpenPage("More");
    WriteOptimizeStepoverGroup(pages);
    WriteClearanceGroup(pages, "##06Clearance");
    pages.OpenCollapsedGroup("Legacy");
    pages.Add(RegionConnectionItem);
    pages.CloseGroup();
    pages.Group("Lower Limit Plane", {LowerLimitItem});
    pages.ClosePage();
    return list.RunSubDialog(*this, "FaceMilling Cutting dialog pool", "Cutting Parameters",
                             "Specify Cutting Parameters", "UI_CAM_PMFC_CUTTING");
}

} // namespace Velkor::CamUI
