// The contour-profile drive method object (code 120) of a surface-contour
// operation: its walls and wall regions, the guide direction it stores for
// the start and the end of the cut, its part list, the start and end points
// and the path preview the host runs for it, and the operation's tool.
#pragma once

#include <optional>
#include <vector>

#include "contora/DriveMethod.hxx"
#include "contora/ProcessorRun.hxx"

struct CMEM_pool_s;
struct UI_PARAM_s;

namespace Velkor {

class CUTTER;

// What the drive method keeps of each end of the cut: whether a guide vector
// is stored, and the vector.
struct DPMCM_start_end_data_s {
    char startVectorStored;
    double startVector[3];
    char endVectorStored;
    double endVector[3];
};

// The drive method's walls: the walls of each wall region.
struct DPMCM_wall_list_s {
    std::vector<std::vector<OM::tag_t>> regions;
};

class DPMCM : public DPM {
public:
#ifdef TESSARO_STANDIN
    // Stand-in set-up: the walls that building the geometry lists makes
    // (none: it makes no list), a stored guide vector, the part list (none:
    // no list), automatic wall selection, what the path preview answers.
    void SetGeometryWalls(std::optional<DPMCM_wall_list_s> walls) { m_geometryWalls = std::move(walls); }
    void SetStoredGuide(bool end, const double vector[3]);
    void SetPartList(std::optional<std::vector<OM::tag_t>> part) { m_part = std::move(part); }
    void SetAutoWalls(bool automatic) { m_autoWalls = automatic; }
#endif
    // The operation's preparation answers `prepared` (1 ready, -1 without
    // walls); the run answers `ran`; `path`: the run leaves a path to show.
    void SetPreview(int prepared, int ran, bool path);

#ifdef TESSARO_STANDIN
    // Stand-in state.
    const std::optional<DPMCM_wall_list_s>& walls() const { return m_walls; }
    const std::optional<DPMCM_wall_list_s>& geometry_walls() const { return m_geometryWalls; }
    const DPMCM_start_end_data_s& start_end_data() const { return m_data; }
    const std::optional<std::vector<OM::tag_t>>& part_list() const { return m_part; }
    bool auto_walls() const { return m_autoWalls; }
#endif
    int prepared() const { return m_prepared; }
    int ran() const { return m_ran; }
    bool path() const { return m_path; }
#ifdef TESSARO_STANDIN
    // The reference points the user picked for the start and the end.
    const std::vector<std::vector<double>>& start_references() const { return m_startReferences; }
    const std::vector<std::vector<double>>& end_references() const { return m_endReferences; }
#endif

protected:
    DPMCM(int memoryType, void* owner) : DPM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct ContourProfileAccess;

private:
    std::optional<DPMCM_wall_list_s> m_walls;
    std::optional<DPMCM_wall_list_s> m_geometryWalls;
    DPMCM_start_end_data_s m_data{0, {0.0, 0.0, 0.0}, 0, {0.0, 0.0, 0.0}};
    std::optional<std::vector<OM::tag_t>> m_part;
    bool m_autoWalls = true;
    int m_prepared = 1;
    int m_ran = 1;
    bool m_path = true;
    std::vector<std::vector<double>> m_startReferences;
    std::vector<std::vector<double>> m_endReferences;
};
extern int DPMCMClassId;

} // namespace Velkor

// The object tag the drive method keeps under a numbered parameter (0: none).
Velkor::OM::tag_t DPM_ask_tag_parameter(Velkor::DPM* driveMethod, int number);
void DPM_set_tag_parameter(Velkor::DPM* driveMethod, int number, Velkor::OM::tag_t tag);
// Gives the drive method a tool shape (0: none).
void DPM_set_tool(Velkor::DPM* driveMethod, Velkor::OM::tag_t toolShape);

// The drive method's wall list, null while it has none.
const Velkor::DPMCM_wall_list_s* DPMCM_ask_pure_wall_list(Velkor::DPMCM* driveMethod);
// Builds the drive method's geometry lists, its wall list among them.
void DPMCM_build_geom_lists(Velkor::DPMCM* driveMethod);
// The wall regions of a wall list, at most `most`.
int DPMCM_ask_wall_regions(const Velkor::DPMCM_wall_list_s* walls, int most);
void DPMCM_ask_start_end_data(Velkor::DPMCM* driveMethod, Velkor::DPMCM_start_end_data_s* data);
// The drive method's part list, null while it has none.
const std::vector<Velkor::OM::tag_t>* DPMCM_ask_part(Velkor::DPMCM* driveMethod);
// Whether the drive method selects its walls itself.
bool DPMCM_ask_auto_walls(Velkor::DPMCM* driveMethod);
// The drive method's run with a message callback: 1 when it made a path.
[[nodiscard]] int DPMCM_process(Velkor::DPMCM* driveMethod, void (*message)(const char* text));
bool DPMCM_has_path(Velkor::DPMCM* driveMethod);
void DPMCM_display_path(Velkor::DPMCM* driveMethod);

// A new smart direction of `object` at the origin along the vector.
Velkor::OM::tag_t DIRR_create_doubles(Velkor::OM::tag_t object, int updateOption, const double origin[3],
                                      const double vector[3]);

// The operation's tool (null: none); its shape is made with CUTTER_create_mill_tool_shape.
Velkor::CUTTER* SCOPR_ask_cutter(Velkor::SCOPR* operation);

// The host's own actions of the contour profile: on the operation's legacy
// UI object, its preparation and the display of the start and end points;
// on the operation, the selection of the reference point of the start and of
// the end (the user picks the next scripted point, navis::script_points;
// none: the selection ends without one).
void UI_SCOP_prepare_ui(UI_PARAM_s* ui);
void UI_SCOP_display_start_end_pts(UI_PARAM_s* ui);
void UI_SCOP_select_custom_start_pts(Velkor::SCOPR* operation);
void UI_SCOP_select_custom_end_pts(Velkor::SCOPR* operation);
// Redraws the graphics window.
void DSS_refresh_display();

namespace contora {
#ifdef TESSARO_STANDIN
// Stand-in: the operation's tool until the reset (null: none).
void set_operation_tool(Velkor::PARAM* operation, Velkor::CUTTER* tool);
#endif
} // namespace contora
