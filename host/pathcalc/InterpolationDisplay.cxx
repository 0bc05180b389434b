/*
 * Answers the drive display calls from one shared state: a map from drive pointer to tool-axis
 * data and display mode, plus a scripted error and answer for the processor run. The ask functions
 * hand out pointers into that map, so what a caller writes through them is what
 * DPM_display_tool_axes later reads. The pathcalc functions fill or inspect the same state, and a
 * reset replaces it whole. Drawing calls leave nothing but a record of their arguments.
 */
#include "pathcalc/InterpolationDisplay.hxx"

#include <map>

#include "contora/DriveMethod.hxx"
#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

namespace {

struct DriveDisplay {
    TAXDS_data_s data{nullptr, 0, 0};
    int mode = 0;
    // Makes the ask functions answer null although `data` still exists in the entry;
    // tool_axis_display returns the data regardless.
    bool holdsNone = false;
};

struct DriveDisplayState {
    // A std::map keeps its elements in place while others are inserted, which the pointers given
    // out by tool_axis_data rely on.
    std::map<const Velkor::DPM*, DriveDisplay> drives;
    int error = 0;
    int generated = 1;
};

DriveDisplayState& drive_display_state()
{
    static DriveDisplayState state;
    return state;
}

// Initialised for its side effect, the registration of the hook. The assignment empties the map,
// so tool-axis pointers obtained before a reset must not be used after it.
const int driveDisplayReset = [] {
    standin::on_reset([] { drive_display_state() = DriveDisplayState{}; });
    return 0;
}();

TAXDS_data_s* tool_axis_data(const char* call, Velkor::DPM* drive)
{
    // Indexing creates the entry on first ask, so a drive not seen before answers data with a null
    // interpolation and type 0 rather than null. A null drive gets no entry.
    DriveDisplay* display = drive ? &drive_display_state().drives[drive] : nullptr;
    TAXDS_data_s* data = display && !display->holdsNone ? &display->data : nullptr;
    standin::record(call, standin::args(drive), data ? std::to_string(data->type) : "null");
    return data;
}

void set_drive_display_mode(const char* call, Velkor::DPM* drive, int mode)
{
    standin::record(call, standin::args(drive, mode));
    if (drive)
        drive_display_state().drives[drive].mode = mode;
}

} // namespace

TAXDS_data_s* DPMCV_ask_taxds(Velkor::DPM* drive) { return tool_axis_data("DPMCV_ask_taxds", drive); }

TAXDS_data_s* DPMSA_ask_taxds(Velkor::DPM* drive) { return tool_axis_data("DPMSA_ask_taxds", drive); }

void DPMCV_set_drive_display(Velkor::DPM* drive, int mode) { set_drive_display_mode("DPMCV_set_drive_display", drive, mode); }

void DPMSA_set_drive_display(Velkor::DPM* drive, int mode) { set_drive_display_mode("DPMSA_set_drive_display", drive, mode); }

int DPM_generate_drive(Velkor::DPM* drive, DPM_message_fn messages)
{
    DriveDisplayState& state = drive_display_state();
    // A scripted error serves one run and is cleared before the raise, since control may leave
    // there. With code 5 set, the first run raises 5 and the next returns `generated`, which the
    // error leaves unchanged.
    if (int code = state.error) {
        state.error = 0;
        standin::record("DPM_generate_drive", standin::args(drive, messages != nullptr), "raised");
        ERROR_raise(__FILE__, __LINE__, code, "the drive processor failed");
    }
    standin::record("DPM_generate_drive", standin::args(drive, messages != nullptr), std::to_string(state.generated));
    return state.generated;
}

void DPM_display_drive_path(Velkor::DPM* drive) { standin::record("DPM_display_drive_path", standin::args(drive)); }

void DPM_display_tool_axes(Velkor::DPM* drive)
{
    // Reads the entry directly, past `holdsNone`; the text depends on whether an interpolation
    // record was attached, for example "interpolated, value 2" for a displayValue of 2.
    const TAXDS_data_s* data = drive ? &drive_display_state().drives[drive].data : nullptr;
    standin::record("DPM_display_tool_axes", standin::args(drive),
                    data && data->interpolation ? "interpolated, value " + std::to_string(data->displayValue) : "none");
}

void SCOPR_set_work_pool(Velkor::SCOPR* operation, CMEM_pool_s* pool)
{
    standin::record("SCOPR_set_work_pool", standin::args(operation, pool != nullptr));
}

// `position` and `axis` are read without a null test, so both must point to three doubles.
void DSS_TEMP_display_coneheads(int label, int colour, int count, int style, double length, double scale,
                                double radius, int context, int flag, const double position[3], const double axis[3],
                                bool filled)
{
    standin::record("DSS_TEMP_display_coneheads",
                    standin::args(label, colour, count, style, length, scale, radius, context, flag) + ", (" +
                        standin::args(position[0], position[1], position[2]) + "), (" +
                        standin::args(axis[0], axis[1], axis[2]) + "), " + standin::arg_text(filled));
}

Velkor::OM::tag_t DSS_VIEW_ask_work_view() { return pathcalc::WorkViewTag; }

void SCOPR__unload_Geometry_OnCancel(Velkor::SCOPR* operation)
{
    standin::record("SCOPR__unload_Geometry_OnCancel", standin::args(operation));
}

void SCOPR_unload_Geometry_OnCancel(Velkor::SCOPR* operation)
{
    standin::record("SCOPR_unload_Geometry_OnCancel", standin::args(operation));
}

namespace pathcalc {

void script_drive_display_error(int code) { drive_display_state().error = code; }

void script_drive_generated(int answer) { drive_display_state().generated = answer; }

int drive_display_mode(Velkor::DPM* drive)
{
    // Uses find so that looking does not create an entry; an unknown drive gives 0, the same as
    // the initial mode.
    auto found = drive_display_state().drives.find(drive);
    return found == drive_display_state().drives.end() ? 0 : found->second.mode;
}

const TAXDS_data_s* tool_axis_display(Velkor::DPM* drive)
{
    auto found = drive_display_state().drives.find(drive);
    return found == drive_display_state().drives.end() ? nullptr : &found->second.data;
}

void set_tool_axis_data(Velkor::DPM* drive, std::optional<int> type)
{
    // Changes only the type and the none flag, so an attached interpolation and display value
    // survive. A type of 30 makes the ask functions answer data again; nullopt hides it and sets
    // the type to 0.
    DriveDisplay& display = drive_display_state().drives[drive];
    display.holdsNone = !type;
    display.data.type = type.value_or(0);
}

} // namespace pathcalc
