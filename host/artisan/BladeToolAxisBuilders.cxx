/*
 * Supplies the advanced tool axis and the cut levels of the blade drive methods, together with the
 * free functions that display them and compute level heights. The surface-contour builder creates
 * both builders on demand and links each back to itself, since they reach the operation through
 * that link. A level set is used in order: create it, set its range, compute its levels, then
 * display them. Calls are logged, and the scripted display answer and the stored level sets last
 * until the reset hooks clear them.
 */
#include "artisan/BladeToolAxisBuilders.hxx"

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "contora/DriveMethod.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamBuilder {

namespace {

// The class initializer below fills this in. The journal handler reads the variable when it is
// called instead of copying it, so it sees the registered id.
int toolAxisAdvancedClass = 0;

const int bladeToolAxisClasses = [] {
    toolAxisAdvancedClass = OM::registry::add_host_class_of<ToolAxisAdvanced>("Velkor::CamBuilder::ToolAxisAdvanced",
                                                                              "Velkor::CamBuilder::ToolAxisBase");
    OM::registry::add_host_class_of<BladeCutLevels>("Velkor::CamBuilder::BladeCutLevels",
                                                    "Velkor::CamBuilder::CamBuilder");
    return 0;
}();

const int bladeToolAxisJournal = [] {
    scribe::set_default_handler(
        ToolAxisAdvanced::Interface, ToolAxisAdvanced::SetAxisTypeOperation, [](std::vector<JAM::Argument>& arguments) {
            auto* builder = scribe::object_argument<ToolAxisAdvanced>(arguments, toolAxisAdvancedClass);
            const int* code = scribe::argument<int>(arguments, 1);
            if (!builder || !code)
                return 1;
            // The status of the journalled call is whatever JournalSetAxisType returns, so that
            // method decides whether a code is accepted.
            return builder->JournalSetAxisType(*code);
        });
    return 0;
}();

// The surface-contour builder's parts of this file (numbers no other part uses).
enum BladeToolAxisPart : int { ScToolAxisAdvancedPart = 3701, ScBladeCutLevelsPart };
// Numbers may repeat between these two enums because each indexes the parts of a different
// builder. The two roles above are keys in the surface-contour builder's own parts, which other
// files also use, hence their high start.
enum AdvancedAxisPart : int { AdvancedInterpolateVectorPart };
enum CutLevelsPart : int { CutLevelsDistancePart, CutLevelsScallopPart };

// An error of 0 means that none is scripted; the defaults make the display preparation answer 1.
struct PrepareDisplayScript {
    int answer = 1;
    int error = 0;
};
PrepareDisplayScript prepareDisplay;

const int bladeDisplayReset = [] {
    // Restoring the defaults keeps a script from carrying over past a reset.
    standin::on_reset([] { prepareDisplay = PrepareDisplayScript{}; });
    return 0;
}();

} // namespace

double ToolAxisAdvanced::GetTiltAngle() const { return DoubleProperty(*this, "tilt_angle", 0.0); }
double ToolAxisAdvanced::GetLeadingAngle() const { return DoubleProperty(*this, "leading_angle", 0.0); }
double ToolAxisAdvanced::GetSplitterAngle() const { return DoubleProperty(*this, "splitter_angle", 0.0); }
double ToolAxisAdvanced::GetTrailingAngle() const { return DoubleProperty(*this, "trailing_angle", 0.0); }
int ToolAxisAdvanced::GetRotateAbout() const { return IntProperty(*this, "rotate_about", 0); }

InterpolateVector* ToolAxisAdvanced::GetInterpolateVectorBuilder()
{
    auto* builder =
        m_parts.Get<InterpolateVector>(AdvancedInterpolateVectorPart, "Velkor::CamBuilder::InterpolateVector");
    // Refreshed at every call, so an interpolation builder made earlier does not keep an outdated
    // parameter object.
    builder->SetParamObject(GetParamObject());
    return builder;
}

SurfaceContourBuilder* ToolAxisAdvanced::GetSurfaceContourBuilder() const
{
    // The dynamic cast gives null both when there is no owner and when the owner is another kind
    // of builder.
    return dynamic_cast<SurfaceContourBuilder*>(GetOwningBuilder());
}

const char* ToolAxisAdvanced::WidgetProperty(const char* attributeName) const
{
    // The null test comes first because a std::string cannot be built from a null pointer. Names
    // not handled here, null included, go to the base class.
    if (attributeName && std::string(attributeName) == "m_tiltAngle")
        return "tilt_angle";
    return ToolAxisBase::WidgetProperty(attributeName);
}

void ToolAxisAdvanced::cascade_destroy()
{
    // Parts are deleted before the base class is torn down, while this builder can still reach
    // them.
    m_parts.DeleteAll();
    ToolAxisBase::cascade_destroy();
}

int BladeCutLevels::GetDepthMode() const { return IntProperty(*this, "depth_mode", 0); }
int BladeCutLevels::GetDepthPerCut() const { return IntProperty(*this, "depth_per_cut", 0); }
int BladeCutLevels::GetRangeDepth() const { return IntProperty(*this, "range_depth", 0); }
int BladeCutLevels::GetNumberOfCuts() const { return IntProperty(*this, "number_of_cuts", 0); }
double BladeCutLevels::GetStartPercent() const { return DoubleProperty(*this, "start_percent", 0.0); }
// With nothing set, the fallbacks of 0 for the start and 100 for the end span the whole percentage
// range.
double BladeCutLevels::GetEndPercent() const { return DoubleProperty(*this, "end_percent", 100.0); }
int BladeCutLevels::GetGeometryToFinish() const { return IntProperty(*this, "geometry_to_finish", 0); }

InheritableToolDepBuilder* BladeCutLevels::GetDistance()
{
    return m_parts.Get<InheritableToolDepBuilder>(CutLevelsDistancePart,
                                                  "Velkor::CamBuilder::InheritableToolDepBuilder");
}

InheritableDoubleBuilder* BladeCutLevels::GetScallopDistance()
{
    return m_parts.Get<InheritableDoubleBuilder>(CutLevelsScallopPart, "Velkor::CamBuilder::InheritableDoubleBuilder");
}

SurfaceContourBuilder* BladeCutLevels::GetSurfaceContourBuilder() const
{
    // The owner is held as a tag and resolved at each call; tag 0 means no owner and gives null.
    // The static cast does no type check, so the tag must come from SetSurfaceContourBuilder.
    OM::Object* owner = m_owner ? OM_ask_object_of_tag(m_owner) : nullptr;
    return static_cast<SurfaceContourBuilder*>(owner);
}

PARAM* BladeCutLevels::GetParamObject() const
{
    SurfaceContourBuilder* owner = GetSurfaceContourBuilder();
    // The cut levels keep no parameter object of their own, so without an owner there is none to
    // return.
    return owner ? owner->GetParamObject() : nullptr;
}

void BladeCutLevels::SetSurfaceContourBuilder(SurfaceContourBuilder* owner)
{
    m_owner = owner ? OM_ask_object_tag(owner) : 0;
}

void BladeCutLevels::cascade_destroy()
{
    m_parts.DeleteAll();
    CamBuilder::cascade_destroy();
}

ToolAxisAdvanced* SurfaceContourBuilder::GetToolAxisAdvanced()
{
    // This has to be asked before Get, which creates a missing part; the owner is then linked only
    // on creation.
    const bool made = m_parts.Find<ToolAxisAdvanced>(ScToolAxisAdvancedPart) != nullptr;
    auto* axis = m_parts.Get<ToolAxisAdvanced>(ScToolAxisAdvancedPart, "Velkor::CamBuilder::ToolAxisAdvanced");
    if (!made)
        axis->SetOwningBuilder(this);
    return axis;
}

BladeCutLevels* SurfaceContourBuilder::GetCutLevels()
{
    // Same order as for the tool axis, but the link made here is the tag that
    // GetSurfaceContourBuilder resolves.
    const bool made = m_parts.Find<BladeCutLevels>(ScBladeCutLevelsPart) != nullptr;
    auto* levels = m_parts.Get<BladeCutLevels>(ScBladeCutLevelsPart, "Velkor::CamBuilder::BladeCutLevels");
    if (!made)
        levels->SetSurfaceContourBuilder(this);
    return levels;
}

// The interpolate-vector builder's interpolation for the blade tool axis.

void InterpolateVector::AskInterpolationData()
{
    standin::record("InterpolateVector::AskInterpolationData", standin::args(this), m_unreachable ? "unreachable" : "");
    m_interpolationData = true;
}

void InterpolateVector::SetInterpolationActive(bool active)
{
    standin::record("InterpolateVector::SetInterpolationActive", standin::args(this, active));
    m_interpolationActive = active;
}

} // namespace Velkor::CamBuilder

bool SCOPR_uses_blade_tool_axis(Velkor::SCOPR* operation)
{
    // A null operation counts as code 0 and so falls outside the range, without being queried.
    const int code = operation ? SCOPR_ask_dpm_type(operation) : 0;
    // The range includes both ends and covers the four blade methods 130, 140, 150 and 160, as
    // well as 170 and any code in between.
    const bool uses = code >= 130 && code <= 170;
    standin::record("SCOPR_uses_blade_tool_axis", standin::args(operation), uses ? "true" : "false");
    return uses;
}

int SCOPR_prepare_display(Velkor::SCOPR* operation, void (*messages)(int flag, const UI_OPER_message_s* messages))
{
    // Logged before the error is raised, since the raise may not return; a call about to fail is
    // logged as 0. The message callback is only noted as present or absent, not called.
    standin::record(
        "SCOPR_prepare_display", standin::args(operation, messages != nullptr),
        std::to_string(Velkor::CamBuilder::prepareDisplay.error ? 0 : Velkor::CamBuilder::prepareDisplay.answer));
    if (const int error = Velkor::CamBuilder::prepareDisplay.error) {
        // Cleared before raising, so a scripted error strikes once. After
        // script_prepare_display(1, 5), the first call raises 5 and the next returns 1.
        Velkor::CamBuilder::prepareDisplay.error = 0;
        ERROR_raise(__FILE__, __LINE__, error, "preparing the operation's display");
    }
    return Velkor::CamBuilder::prepareDisplay.answer;
}

void SCOPR__displayToolAxis(Velkor::SCOPR* operation)
{
    standin::record("SCOPR__displayToolAxis", standin::args(operation));
}

void SCOPR__displayBladeDepth(Velkor::SCOPR* operation)
{
    standin::record("SCOPR__displayBladeDepth", standin::args(operation));
}

// The heights in levels are derived from depth, top and bottom, and go stale when the range
// changes until they are computed again.
struct CLV_level_set_s {
    CMEM_pool_s* pool = nullptr;
    double depth = 0.0;
    double axis[3] = {0.0, 0.0, 1.0};
    double top = 0.0;
    double bottom = 0.0;
    std::vector<double> levels;
};

namespace {

// The sets live until their pool's user is done with them; the stand-in keeps them to the reset.
std::vector<std::unique_ptr<CLV_level_set_s>> bladeLevelSets;

const int bladeLevelSetsReset = [] {
    // Clearing destroys the sets, so pointers obtained from CLV_create must not be used after a
    // reset.
    standin::on_reset([] { bladeLevelSets.clear(); });
    return 0;
}();

std::string heights_text(const std::vector<double>& heights)
{
    std::ostringstream text;
    // The separator goes before every height but the first, so 10 and 7.5 give "10 7.5" and an
    // empty list gives an empty string.
    for (std::size_t i = 0; i < heights.size(); ++i)
        text << (i ? " " : "") << heights[i];
    return text.str();
}

} // namespace

CLV_level_set_s* CLV_create(CMEM_pool_s* pool, const double* flats, int rangeType, int topOff, int subdivision,
                            double depth, const double axis[3])
{
    standin::record("CLV_create",
                    standin::args(flats != nullptr, rangeType, topOff, subdivision, depth, axis[0], axis[1], axis[2]));
    // The vector holds owning pointers, so when it grows the sets stay where they are and pointers
    // returned earlier remain valid. Only the pool, depth and axis are stored; the other arguments
    // are just logged.
    auto set = std::make_unique<CLV_level_set_s>();
    set->pool = pool;
    set->depth = depth;
    for (int i = 0; i < 3; ++i)
        set->axis[i] = axis[i];
    bladeLevelSets.push_back(std::move(set));
    return bladeLevelSets.back().get();
}

// The pointer leads into the set itself and lives no longer than the set does.
const double* CLV_ask_axis(const CLV_level_set_s* set) { return set->axis; }

void CLV_set_range(CLV_level_set_s* set, double top, double bottom)
{
    standin::record("CLV_set_range", standin::args(top, bottom));
    // Only the limits change here; CLV_compute_levels must run afterwards for the heights to
    // follow.
    set->top = top;
    set->bottom = bottom;
}

// From the top down, one level a depth, and the bottom.
void CLV_compute_levels(CLV_level_set_s* set)
{
    set->levels.clear();
    // A depth of zero or less would never move down, so it yields the bottom alone. Top 10, bottom
    // 0 and depth 4 give 10, 6, 2 and then 0. The 1e-9 margin stops a level that lands on the
    // bottom from being listed twice: depth 5 gives 10, 5, 0. The loop adds at most 1000 levels.
    if (set->depth > 1e-10)
        for (double height = set->top; height > set->bottom + 1e-9 && set->levels.size() < 1000; height -= set->depth)
            set->levels.push_back(height);
    // Added whatever the loop did, so the list is never empty, even when the top is not above the
    // bottom.
    set->levels.push_back(set->bottom);
    standin::record("CLV_compute_levels", {}, std::to_string(set->levels.size()));
}

void UI_CLV_display_all_levels(CLV_level_set_s* set, CMEM_pool_s*, int mode, const double top[3])
{
    // Shows the heights last computed; the mode and top point are only logged.
    standin::record("UI_CLV_display_all_levels", standin::args(mode, top[0], top[1], top[2]),
                    heights_text(set->levels));
}

double TOOL_get_stepover_on_plane(CUTTER_shape_s* shape, const double axis[3], const double matrix[9],
                                  const double origin[3], bool flag, const double* vectors, int count, double base,
                                  double scallop)
{
    (void)axis;
    (void)origin;
    (void)vectors;
    // The result depends on the scallop alone: 0.25 gives a stepover of 1.0, whatever the cutter
    // or plane.
    const double stepover = 4.0 * scallop;
    standin::record("TOOL_get_stepover_on_plane",
                    standin::args(shape != nullptr, matrix[6], matrix[7], matrix[8], flag, count, base, scallop),
                    standin::args(stepover));
    return stepover;
}

void TOOL_delete(CUTTER_shape_s* shape) { standin::record("TOOL_delete", standin::args(shape != nullptr)); }

namespace artisan {
void script_prepare_display(int answer, int error)
{
    // The answer holds until the next script or reset, whereas the error is used up by the next
    // call.
    Velkor::CamBuilder::prepareDisplay.answer = answer;
    Velkor::CamBuilder::prepareDisplay.error = error;
}
} // namespace artisan
