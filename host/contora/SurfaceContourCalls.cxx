/*
 * Answers the calls that a surface-contour dialog makes to the host and logs most of them. One
 * shared state, reached through scHost, holds the answers: the setters at the end write it, the
 * calls read it, and a reset puts back its defaults, so a setter must run after the reset and
 * before the call it is to affect. During static initialisation the code also registers journal
 * handlers, which find a builder among the recorded arguments and repeat a setting on it. Calls
 * that can be scripted to fail log themselves first and raise afterwards.
 */
#include "contora/SurfaceContourCalls.hxx"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

#include "artisan/Builder.hxx"
#include "artisan/MillCutParts.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/SurfaceContourCut.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "blocks/Directions.hxx"
#include "contora/DriveMethod.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "scribe/Journal.hxx"
#include "standin/Standin.hxx"

namespace {

struct SurfaceContourHost {
    std::optional<std::string> toolPathFile;
    std::optional<std::array<double, 3>> userVector;
    // Shared by the blade pattern, the drive path and DPM_has_drive_path, so one setting steers
    // all three.
    int drivePathResult = 1;
    int geometryLoadResult = 1;
    bool blankStockActive = false;
    bool partGeometryLoaded = false;
    // Keyed by the builder's address; a builder without an entry reads as the zero vector.
    std::map<const void*, std::array<double, 3>> accessVectors;
    // Counts the part list's time stamps, and its address also serves as the part list's handle.
    int partListStamp = 0;
};

SurfaceContourHost& scHost()
{
    // Built on first use, so static initialisers in other files may call in whatever order they
    // run.
    static SurfaceContourHost state;
    return state;
}

const int SurfaceContourHostResetHook = [] {
    // The assignment replaces the contents in place: access vectors are dropped and the stamp
    // returns to 0, but a part list handle given out earlier keeps its address.
    standin::on_reset([] { scHost() = SurfaceContourHost{}; });
    return 0;
}();

// The "Method" list's places and the drive-method codes the stand-in gives them
// (flow cut, 10, keeps the code it had and becomes a flow-cut operation).
constexpr int MethodCodes[] = {0, 20, 70, 40, 100, 30, 35, 50, 60, 120, -1, 110, 90, 130, 150, 140, 160, 170};
// A place in the "Method" list, not a drive-method code; MethodCodes holds -1 there.
constexpr int FlowCutPlace = 10;
constexpr int FlowCutOperationCode = 10;

Velkor::CamBuilder::SurfaceContourBuilder* contour_argument(std::vector<Velkor::JAM::Argument>& arguments)
{
    // The id is looked up when the first journal call arrives, not during static initialisation,
    // and then kept for later calls.
    static const int contourClass = OM_ask_class_id("Velkor::CamBuilder::SurfaceContourBuilder");
    return scribe::object_argument<Velkor::CamBuilder::SurfaceContourBuilder>(arguments, contourClass);
}

template <class Builder>
Builder* panel_argument(std::vector<Velkor::JAM::Argument>& arguments, const char* className)
{
    // The id is asked on each call because the name is a parameter; `className` must name the same
    // class as `Builder`.
    return scribe::object_argument<Builder>(arguments, OM_ask_class_id(className));
}

// Each handler takes the builder from the arguments and the new value from place 1. It returns 1
// without changing anything when either is missing, and 0 once the value is set.
const int surfaceContourJournal = [] {
    using Velkor::CamBuilder::SurfaceContourBuilderInterface;
    // 3: the drive method by its place in the "Method" list.
    scribe::set_default_handler(SurfaceContourBuilderInterface, 3, [](std::vector<Velkor::JAM::Argument>& arguments) {
        auto* builder = contour_argument(arguments);
        const int* place = scribe::argument<int>(arguments, 1);
        // 17 is the last index of MethodCodes, so a list that grows needs this limit raised with
        // it.
        if (!builder || !place || *place < 0 || *place > 17)
            return 1;
        builder->SetDriveMethodIndex(*place);
        // Places other than flow cut write 0, which clears the flow-cut kind when the user moves
        // on to another method.
        builder->SetToolAxisKind(*place == FlowCutPlace ? FlowCutOperationCode : 0);
        // Place 2 gives code 70 and place 0 gives code 0, which still counts as a method. Place 10
        // gives -1, so flow cut leaves the current drive method and its type alone.
        if (const int code = MethodCodes[*place]; code >= 0) {
            builder->SetDriveMethodType(code);
            // Just a surface-contour operation gets a new drive method object; for another
            // parameter object the change stays on the builder.
            if (Velkor::OM::registry::is_a(builder->GetParamObject(), "Velkor::SCOPR"))
                contora::set_drive_method(builder->GetParamObject(), code, true);
        }
        return 0;
    });
    // 29: the cleanup type.
    scribe::set_default_handler(SurfaceContourBuilderInterface, 29, [](std::vector<Velkor::JAM::Argument>& arguments) {
        auto* builder = contour_argument(arguments);
        const int* type = scribe::argument<int>(arguments, 1);
        if (!builder || !type)
            return 1;
        builder->SetCleanupType(*type);
        return 0;
    });
    // "CAM.CleanupSettings" 4 the steep-areas flag, 6 the extra-cross-drive flag, 10 the directional value.
    using Velkor::CamBuilder::CleanupSettings;
    // Pairs an operation number with its setter, so one handler body serves the three flags. The
    // lambdas capture nothing and so convert to plain function pointers; the directional flag is
    // stored as 1 or 0.
    const std::pair<int, void (*)(CleanupSettings&, bool)> cleanupFlags[] = {
        {CleanupSettings::SetSteepAreasOperation, [](CleanupSettings& s, bool on) { s.SetSteepAreas(on); }},
        {CleanupSettings::SetExtraCrossDriveOperation, [](CleanupSettings& s, bool on) { s.SetExtraCrossDrive(on); }},
        {CleanupSettings::SetDirectionalOperation, [](CleanupSettings& s, bool on) { s.SetDirectional(on ? 1 : 0); }},
    };
    for (const auto& [number, set] : cleanupFlags)
        scribe::set_default_handler(CleanupSettings::Interface, number,
                                    [set](std::vector<Velkor::JAM::Argument>& arguments) {
                                        // `set` is captured by value because the table is local to
                                        // this initialiser, while the handler runs long after it.
                                        auto* settings = panel_argument<CleanupSettings>(
                                            arguments, "Velkor::CamBuilder::CleanupSettings");
                                        const bool* on = scribe::argument<bool>(arguments, 1);
                                        if (!settings || !on)
                                            return 1;
                                        set(*settings, *on);
                                        return 0;
                                    });
    // "CAM.CleanupOutput" 6: the output type.
    scribe::set_default_handler("CAM.CleanupOutput", 6, [](std::vector<Velkor::JAM::Argument>& arguments) {
        auto* output = panel_argument<Velkor::CamBuilder::CleanupOutput>(arguments, "Velkor::CamBuilder::CleanupOutput");
        const int* type = scribe::argument<int>(arguments, 1);
        if (!output || !type)
            return 1;
        output->SetType(*type);
        return 0;
    });
    return 0;
}();

} // namespace

void SCOPR_set_method(Velkor::SCOPR* operation, int method)
{
    standin::record("SCOPR_set_method", standin::args(operation, method));
}

void SCOPR_change_dpm(Velkor::SCOPR* operation, int code)
{
    standin::record("SCOPR_change_dpm", standin::args(operation, code));
    // Raised before the change, so a scripted failure leaves the operation with its old drive
    // method.
    contora::raise_if_scripted("SCOPR_change_dpm");
    contora::set_drive_method(reinterpret_cast<Velkor::PARAM*>(operation), code, true);
}

void DPM_set_fixed_axis_subtype(Velkor::DPM* driveMethod, bool fixed)
{
    standin::record("DPM_set_fixed_axis_subtype", standin::args(driveMethod, fixed));
}

int SCOPR_load_geometry(Velkor::SCOPR* operation, CMEM_pool_s* pool)
{
    const int result = scHost().geometryLoadResult;
    standin::record("SCOPR_load_geometry", standin::args(operation, pool != nullptr), std::to_string(result));
    // A scripted error takes the place of the answer, although the log already shows the result.
    contora::raise_if_scripted("SCOPR_load_geometry");
    return result;
}

void SCOPR_update(Velkor::SCOPR* operation, int kind) { standin::record("SCOPR_update", standin::args(operation, kind)); }

void SCOPR_post_streamline(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_post_streamline", standin::args(operation));
}

bool SCOPR_ask_geom_is_loaded(Velkor::SCOPR* operation, int type)
{
    // The part is the one type that can be loaded; other types answer false whatever the setting.
    const bool loaded = type == 3000 && scHost().partGeometryLoaded;
    standin::record("SCOPR_ask_geom_is_loaded", standin::args(operation, type), standin::arg_text(loaded));
    return loaded;
}

void* SCOPR_ask_part_ptr(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_ask_part_ptr", standin::args(operation));
    // The handle is the address of the stamp itself, by which CAMGEOM_new_list_time_stamp knows
    // the part list again. It stays valid for the whole run of the program.
    return &scHost().partListStamp;
}

void CAMGEOM_new_list_time_stamp(void* list)
{
    standin::record("CAMGEOM_new_list_time_stamp", standin::args(list != nullptr));
    // Another list, or null, is logged but moves no stamp.
    if (list == &scHost().partListStamp)
        ++scHost().partListStamp;
}

bool SCOPR__isBsfActive(Velkor::SCOPR* operation)
{
    standin::record("SCOPR__isBsfActive", standin::args(operation), standin::arg_text(scHost().blankStockActive));
    return scHost().blankStockActive;
}

void TAXPS_prepare_cleanup(TAXPS_s* toolAxis)
{
    standin::record("TAXPS_prepare_cleanup", standin::args(toolAxis != nullptr));
}

void SCOPR__create_scpts(Velkor::SCOPR* operation)
{
    standin::record("SCOPR__create_scpts", standin::args(operation));
    contora::raise_if_scripted("SCOPR__create_scpts");
}

void SCOPR_save_cleanup(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_save_cleanup", standin::args(operation));
    contora::raise_if_scripted("SCOPR_save_cleanup");
}

int SCOPR_compute_blade_pattern(Velkor::SCOPR* operation, void (*message)(const char*))
{
    standin::record("SCOPR_compute_blade_pattern", standin::args(operation, message != nullptr),
                    std::to_string(scHost().drivePathResult));
    // The pattern fails in two ways: a scripted error leaves by exception, while a result other
    // than 1 goes back to the caller, who has to test it.
    contora::raise_if_scripted("SCOPR_compute_blade_pattern");
    return scHost().drivePathResult;
}

void SCOPR__displayBladePattern(Velkor::SCOPR* operation)
{
    standin::record("SCOPR__displayBladePattern", standin::args(operation));
}

int DPM_compute_drive_path(Velkor::DPM* driveMethod, void (*message)(const char*))
{
    standin::record("DPM_compute_drive_path", standin::args(driveMethod, message != nullptr),
                    std::to_string(scHost().drivePathResult));
    contora::raise_if_scripted("DPM_compute_drive_path");
    return scHost().drivePathResult;
}

bool DPM_has_drive_path(Velkor::DPM* driveMethod)
{
    // Follows the set result and not an earlier computation: with 1 a drive method has a path at
    // once, with -1 it has none. A null drive method has none in either case.
    const bool has = driveMethod && scHost().drivePathResult == 1;
    standin::record("DPM_has_drive_path", standin::args(driveMethod), standin::arg_text(has));
    return has;
}

// The three debug states take their next scripted answer and are off without one; they add no
// record of their own here.
bool PMRP_ask_pmrp_debug_status() { return standin::next_answer("PMRP_ask_pmrp_debug_status", 0) != 0; }
bool CHAIN_ask_chain_debug_status() { return standin::next_answer("CHAIN_ask_chain_debug_status", 0) != 0; }
bool MF_ask_debug_status() { return standin::next_answer("MF_ask_debug_status", 0) != 0; }

int UI_SCOP__generate_tool_path(void* uiObject)
{
    standin::record("UI_SCOP__generate_tool_path", standin::args(uiObject != nullptr), "0");
    return 0;
}

bool UI_CLSF_open_existing(char* fileName, int size)
{
    const std::optional<std::string>& file = scHost().toolPathFile;
    // A long name is cut to fit with its terminator: a `size` of 8 keeps seven characters. When
    // the box is cancelled the buffer is left untouched.
    if (file && size > 0)
        std::snprintf(fileName, static_cast<std::size_t>(size), "%s", file->c_str());
    standin::record("UI_CLSF_open_existing", {}, file ? standin::arg_text(*file) : "Cancel");
    return file.has_value();
}

void CLSF_close() { standin::record("CLSF_close"); }

bool UI_CAM_get_smart_vector(Velkor::OM::tag_t start, Velkor::OM::tag_t* direction)
{
    // -2 is OK and also the default, so the dialog counts as accepted unless the script says
    // otherwise.
    const int answer = standin::next_modal_answer("UI_CAM_get_smart_vector", -2);
    const bool accepted = answer == -2;
    if (accepted) {
        double origin[3] = {0.0, 0.0, 0.0};
        double vector[3] = {0.0, 0.0, 1.0};
        DIRECTION_ask_data(start, origin, vector);
        // A set user vector replaces the direction alone; the origin still comes from `start`.
        // Without one, the new direction repeats the old.
        if (const auto& user = scHost().userVector)
            for (int i = 0; i < 3; ++i)
                vector[i] = (*user)[static_cast<std::size_t>(i)];
        *direction = DIRECTION_create(origin, vector);
    }
    // `*direction` is read just after acceptance, since a cancel does not write it and the caller
    // may have left it uninitialised.
    standin::record("UI_CAM_get_smart_vector", standin::args(start), accepted ? std::to_string(*direction) : "Cancel");
    return accepted;
}

void* DSS_TEMP_get_view_spec_from_arg(int argument, int kind)
{
    // A static whose address gives a non-null view that outlives its callers; its value means
    // nothing, and the same view answers each request.
    static int view = 0;
    standin::record("DSS_TEMP_get_view_spec_from_arg", standin::args(argument, kind));
    return &view;
}

void DSS_TEMP_display_simple_conehead(void* view, const double origin[3], const double vector[3], int size)
{
    standin::record("DSS_TEMP_display_simple_conehead",
                    standin::args(view != nullptr, origin[0], origin[1], origin[2], vector[0], vector[1], vector[2],
                                  size));
}

namespace Velkor::CamBuilder {

void PostDriveMethodDialog(SurfaceContourBuilder* builder)
{
    standin::record("SurfaceContourBuilder::PostDriveMethodDialog", standin::args(builder));
}

void PostDriveDisplay(SurfaceContourBuilder* builder)
{
    standin::record("SurfaceContourBuilder::PostDriveDisplay", standin::args(builder));
}

void GetAccessVector(SurfaceContourBuilder* builder, double vector[3])
{
    // The caller's three numbers are written in either case, as zeros when the builder has no
    // vector yet. The lookup uses find so that reading adds no entry.
    auto found = scHost().accessVectors.find(builder);
    for (int i = 0; i < 3; ++i)
        vector[i] = found == scHost().accessVectors.end() ? 0.0 : found->second[static_cast<std::size_t>(i)];
}

void SetAccessVector(SurfaceContourBuilder* builder, const double vector[3])
{
    standin::record("SurfaceContourBuilder::SetAccessVector", standin::args(builder, vector[0], vector[1], vector[2]));
    // The first call adds the builder's entry and later calls overwrite it; it stays until the
    // next reset.
    scHost().accessVectors[builder] = {vector[0], vector[1], vector[2]};
}

void SetAccessVectorMethod(SurfaceContourBuilder* builder, int method)
{
    standin::record("SurfaceContourBuilder::SetAccessVectorMethod", standin::args(builder, method));
    // Kept as a property of the builder, unlike the vector, so resetting the shared state does not
    // reach it.
    builder->SetProperty("access_vector_method", method);
}

void DmAmBuilder::SetOffsetDirType(int type)
{
    standin::record("DmAmBuilder::SetOffsetDirType", standin::args(this, type));
    SetProperty("offset_direction", type);
}

} // namespace Velkor::CamBuilder

namespace contora {

void set_tool_path_file(std::optional<std::string> file) { scHost().toolPathFile = std::move(file); }
void set_user_vector(std::optional<std::array<double, 3>> vector) { scHost().userVector = vector; }
void set_drive_path_result(int result) { scHost().drivePathResult = result; }
void set_geometry_load_result(int result) { scHost().geometryLoadResult = result; }
void set_blank_stock_active(bool active) { scHost().blankStockActive = active; }
void set_part_geometry_loaded(bool loaded) { scHost().partGeometryLoaded = loaded; }

} // namespace contora
