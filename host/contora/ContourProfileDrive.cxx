/*
 * Answers the host's contour-profile calls from values set beforehand on the drive method, and
 * records the calls through standin::record. State lives in two places: walls, guide vectors,
 * picks and preview answers sit in the DPMCM object, while tag parameters and operation tools sit
 * in file-level maps keyed by object tag. Calls that take an operation reach its DPMCM through
 * contora::drive_method_object, so set_drive_method with code 120 has to come first. A wall list
 * can be read once DPMCM_build_geom_lists has copied the geometry walls. Calls that can fail on
 * request record themselves before they raise, so a failed call still shows in the log.
 */
#include "contora/ContourProfileDrive.hxx"

#include <map>
#include <string>

#include "blocks/Directions.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "machina/Turning.hxx"
#include "navis/ScopDialogs.hxx"
#include "standin/Standin.hxx"

namespace {

// The constant exists for its initializer, which registers DPMCM under DPM while static objects
// are set up. The name given here is the one the is_a checks below ask for, so the strings must
// stay identical.
const int contourProfileDriveClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<Velkor::DPMCM>("Velkor::DPMCM", "Velkor::DPM");

// Both maps are keyed by tag rather than by pointer. The CUTTER pointers are borrowed: dropping an
// entry deletes no tool.
struct ContourProfileState {
    // Drive method tag -> parameter number -> object tag.
    std::map<Velkor::OM::tag_t, std::map<int, Velkor::OM::tag_t>> tagParameters;
    // Operation tag -> its tool.
    std::map<Velkor::OM::tag_t, Velkor::CUTTER*> tools;
};

ContourProfileState& contourProfileState()
{
    // Built on first use, so code that runs during static initialization can reach it whatever the
    // order of the source files.
    static ContourProfileState state;
    return state;
}

const int ContourProfileResetHook = [] {
    // Assigning a fresh state empties both maps in one step, so a field added to the struct later
    // is reset as well.
    standin::on_reset([] { contourProfileState() = ContourProfileState{}; });
    return 0;
}();

// The contour-profile drive method of the operation, or null.
Velkor::DPMCM* contour_profile_of(Velkor::SCOPR* operation)
{
    Velkor::DPM* driveMethod = operation ? contora::drive_method_object(operation) : nullptr;
    // The class check has to precede the static_cast, which checks nothing itself. With a null
    // drive method both branches give null.
    return Velkor::OM::registry::is_a(driveMethod, "Velkor::DPMCM") ? static_cast<Velkor::DPMCM*>(driveMethod)
                                                                      : nullptr;
}

// Logs whether a UI object was passed, not its address, which keeps the text the same from run to
// run.
std::string ui_text(UI_PARAM_s* ui) { return standin::args(ui != nullptr); }

} // namespace

namespace Velkor {

// DPMCM names this struct as a friend, which lets the free functions of this file change its
// private walls and picks without public setters.
struct ContourProfileAccess {
    // Copies the optional as a whole: with no geometry walls set, a wall list from an earlier
    // build is removed, not kept. The source stays in place, so a build can be repeated.
    static void BuildWalls(DPMCM* driveMethod) { driveMethod->m_walls = driveMethod->m_geometryWalls; }
    // Appends to the list of the chosen end, so repeated picks pile up in the order they were
    // made.
    static void Pick(DPMCM* driveMethod, bool end, const double point[3])
    {
        (end ? driveMethod->m_endReferences : driveMethod->m_startReferences)
            .push_back(std::vector<double>{point[0], point[1], point[2]});
    }
};

// Changes one end and leaves the other as it was. The flag is what tells a stored zero vector from
// no vector, since both have the components 0, 0, 0.
void DPMCM::SetStoredGuide(bool end, const double vector[3])
{
    (end ? m_data.endVectorStored : m_data.startVectorStored) = 1;
    double* stored = end ? m_data.endVector : m_data.startVector;
    for (int i = 0; i < 3; ++i)
        stored[i] = vector[i];
}

// Keeps three independent answers for later: `prepared` for SCOPR_prepare_processing, `ran` for
// DPMCM_process and `path` for DPMCM_has_path. Nothing ties them together, so a run can answer 1
// with no path to show.
void DPMCM::SetPreview(int prepared, int ran, bool path)
{
    m_prepared = prepared;
    m_ran = ran;
    m_path = path;
}

} // namespace Velkor

Velkor::OM::tag_t DPM_ask_tag_parameter(Velkor::DPM* driveMethod, int number)
{
    Velkor::OM::tag_t tag = 0;
    // Looks up with find at both levels, so that asking adds no empty entries. After parameter 3
    // is set to tag 57, asking for 3 gives 57 and asking for 4 gives 0.
    auto& parameters = contourProfileState().tagParameters;
    if (auto found = parameters.find(OM_ask_object_tag(driveMethod)); driveMethod && found != parameters.end())
        if (auto value = found->second.find(number); value != found->second.end())
            tag = value->second;
    standin::record("DPM_ask_tag_parameter", standin::args(driveMethod, number), std::to_string(tag));
    return tag;
}

void DPM_set_tag_parameter(Velkor::DPM* driveMethod, int number, Velkor::OM::tag_t tag)
{
    standin::record("DPM_set_tag_parameter", standin::args(driveMethod, number, tag));
    // Raises before the map is touched, so a failed call leaves the earlier value in place.
    contora::raise_if_scripted("DPM_set_tag_parameter");
    if (driveMethod)
        contourProfileState().tagParameters[OM_ask_object_tag(driveMethod)][number] = tag;
}

void DPM_set_tool(Velkor::DPM* driveMethod, Velkor::OM::tag_t toolShape)
{
    standin::record("DPM_set_tool", standin::args(driveMethod, toolShape));
    if (driveMethod)
        driveMethod->SetTool(toolShape);
}

const Velkor::DPMCM_wall_list_s* DPMCM_ask_pure_wall_list(Velkor::DPMCM* driveMethod)
{
    // The pointer leads into the drive method's own optional. It must not be kept across
    // DPMCM_build_geom_lists, which overwrites or empties that optional, nor beyond the life of
    // the object.
    const Velkor::DPMCM_wall_list_s* walls = driveMethod && driveMethod->walls() ? &*driveMethod->walls() : nullptr;
    standin::record("DPMCM_ask_pure_wall_list", standin::args(driveMethod),
                    walls ? std::to_string(walls->regions.size()) + " regions" : "null");
    return walls;
}

void DPMCM_build_geom_lists(Velkor::DPMCM* driveMethod)
{
    standin::record("DPMCM_build_geom_lists", standin::args(driveMethod));
    contora::raise_if_scripted("DPMCM_build_geom_lists");
    if (driveMethod)
        Velkor::ContourProfileAccess::BuildWalls(driveMethod);
}

int DPMCM_ask_wall_regions(const Velkor::DPMCM_wall_list_s* walls, int most)
{
    int regions = 0;
    // Counts up to the smaller of the list size and `most`: 5 regions with a limit of 3 give 3,
    // and 2 regions give 2. A null list or a limit of zero or less gives 0.
    for (std::size_t i = 0; walls && i < walls->regions.size() && regions < most; ++i)
        ++regions;
    standin::record("DPMCM_ask_wall_regions", standin::args(walls != nullptr, most), std::to_string(regions));
    return regions;
}

void DPMCM_ask_start_end_data(Velkor::DPMCM* driveMethod, Velkor::DPMCM_start_end_data_s* data)
{
    standin::record("DPMCM_ask_start_end_data", standin::args(driveMethod));
    // Copies both ends at once. If either pointer is null, the caller's struct is left untouched,
    // so it should be initialized beforehand.
    if (driveMethod && data)
        *data = driveMethod->start_end_data();
}

const std::vector<Velkor::OM::tag_t>* DPMCM_ask_part(Velkor::DPMCM* driveMethod)
{
    const std::vector<Velkor::OM::tag_t>* part =
        driveMethod && driveMethod->part_list() ? &*driveMethod->part_list() : nullptr;
    standin::record("DPMCM_ask_part", standin::args(driveMethod), part ? std::to_string(part->size()) : "null");
    return part;
}

bool DPMCM_ask_auto_walls(Velkor::DPMCM* driveMethod)
{
    const bool automatic = driveMethod && driveMethod->auto_walls();
    standin::record("DPMCM_ask_auto_walls", standin::args(driveMethod), automatic ? "true" : "false");
    return automatic;
}

int DPMCM_process(Velkor::DPMCM* driveMethod, void (*message)(const char* text))
{
    standin::record("DPMCM_process", standin::args(driveMethod, message != nullptr));
    contora::raise_if_scripted("DPMCM_process");
    // The message goes out once, before the answer, and also when the drive method is null; the
    // callback itself is optional.
    if (message)
        message("Processing contour profile");
    return driveMethod ? driveMethod->ran() : 0;
}

bool DPMCM_has_path(Velkor::DPMCM* driveMethod)
{
    const bool path = driveMethod && driveMethod->path();
    standin::record("DPMCM_has_path", standin::args(driveMethod), path ? "true" : "false");
    return path;
}

void DPMCM_display_path(Velkor::DPMCM* driveMethod) { standin::record("DPMCM_display_path", standin::args(driveMethod)); }

Velkor::OM::tag_t DIRR_create_doubles(Velkor::OM::tag_t object, int updateOption, const double origin[3],
                                      const double vector[3])
{
    // The direction depends on origin and vector alone; the object and the update option go no
    // further than the log.
    const Velkor::OM::tag_t direction = DIRECTION_create(origin, vector);
    standin::record("DIRR_create_doubles", standin::args(object, updateOption), std::to_string(direction));
    return direction;
}

Velkor::CUTTER* SCOPR_ask_cutter(Velkor::SCOPR* operation)
{
    auto& tools = contourProfileState().tools;
    // A null operation is turned into the end iterator, so it takes the same path as an operation
    // without a tool.
    auto found = operation ? tools.find(OM_ask_object_tag(operation)) : tools.end();
    Velkor::CUTTER* tool = found == tools.end() ? nullptr : found->second;
    standin::record("SCOPR_ask_cutter", standin::args(operation), tool ? "tool" : "null");
    return tool;
}

int SCOPR_prepare_processing(Velkor::SCOPR* operation, CMEM_pool_s* pool)
{
    Velkor::DPM* driveMethod = contora::drive_method_object(operation);
    // An operation whose drive method is not a contour profile answers 1, ready. The answer is
    // logged before a scripted error is raised, so the log can show a result the caller did not
    // receive.
    const int prepared = Velkor::OM::registry::is_a(driveMethod, "Velkor::DPMCM")
                             ? static_cast<Velkor::DPMCM*>(driveMethod)->prepared()
                             : 1;
    standin::record("SCOPR_prepare_processing", standin::args(operation, pool != nullptr), std::to_string(prepared));
    contora::raise_if_scripted("SCOPR_prepare_processing");
    return prepared;
}

void UI_SCOP_prepare_ui(UI_PARAM_s* ui) { standin::record("UI_SCOP_prepare_ui", ui_text(ui)); }

void UI_SCOP_display_start_end_pts(UI_PARAM_s* ui)
{
    standin::record("UI_SCOP_display_start_end_pts", ui_text(ui));
    contora::raise_if_scripted("UI_SCOP_display_start_end_pts");
}

namespace {

void select_reference_point(const char* call, Velkor::SCOPR* operation, bool end)
{
    double point[3] = {0.0, 0.0, 0.0};
    // Takes the point before the error check, so a call that then fails has used up its point. The
    // same holds when the operation has no contour-profile drive method: the point is logged but
    // stored nowhere.
    const bool picked = navis::take_scripted_point(point);
    standin::record(call, standin::args(operation),
                    picked ? standin::args(point[0], point[1], point[2]) : std::string("nothing picked"));
    contora::raise_if_scripted(call);
    if (Velkor::DPMCM* driveMethod = contour_profile_of(operation); driveMethod && picked)
        Velkor::ContourProfileAccess::Pick(driveMethod, end, point);
}

} // namespace

void UI_SCOP_select_custom_start_pts(Velkor::SCOPR* operation)
{
    select_reference_point("UI_SCOP_select_custom_start_pts", operation, false);
}

void UI_SCOP_select_custom_end_pts(Velkor::SCOPR* operation)
{
    select_reference_point("UI_SCOP_select_custom_end_pts", operation, true);
}

void DSS_refresh_display() { standin::record("DSS_refresh_display"); }

namespace contora {

void set_operation_tool(Velkor::PARAM* operation, Velkor::CUTTER* tool)
{
    // Replaces any earlier tool. Storing null has the same effect for SCOPR_ask_cutter as having
    // no entry. The caller keeps ownership and must keep the tool alive while it can be asked for.
    if (operation)
        contourProfileState().tools[OM_ask_object_tag(operation)] = tool;
}

} // namespace contora
