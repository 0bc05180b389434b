// The boundary drive method of a surface-contour operation as the host's
// legacy services keep it: its drive-method object (a DPMBD, code 40) with
// custom start points, part containment mode and containment loops; the
// operation's part (valid or not, faceted or not), tolerances, feed, tool
// axis and containment; the containment loops the host builds from the
// part; and the processor parameters with which the drive method computes
// its cut regions.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "contora/DriveMethod.hxx"
#include "contora/ToolShapes.hxx"

struct CMEM_pool_s;
struct CAM_items_list_s;
struct UI_PARAM_s;

// A list of containment loops; each loop carries its data or none.
struct CNTE_list_s;
// The part geometry of an operation.
struct SCOPR_part_s;
// The tool-axis parameters of an operation.
struct TAXPS_s;
// A milling tool's shape, made in a pool.
struct CUTTER_shape_s;

// The operation's feed record (SCOPR_ask_feed).
struct SCOPR_feed_s {
    double feed;
    int unit;
};

// What the boundary drive method computes its cut regions with.
struct DPMBD_parameters_s {
    TAXPS_s* toolAxis;
    CUTTER_shape_s* toolShape;
    SCOPR_part_s* part;
    void* containmentBoundary;
    CNTE_list_s* containmentLoop;
    double tolerance;
    double contactTolerance;
    double contactAngleTolerance;
    int cutFlag;
};

namespace Velkor {

class DPMBD : public DPM {
public:
    // Custom start points, as the area-milling drive method keeps them.
    [[nodiscard]] int AddStartPoint(const double point[3]);
    void ClearStartPoints();
    [[nodiscard]] int ResumeStartPoints();
    void DisplayStartPoints();

#ifdef TESSARO_STANDIN
    // Stand-in set-up and what tests read.
    void SetStartPoints(std::optional<std::vector<DPM_point_s>> points) { m_startPoints = std::move(points); }
    const std::optional<std::vector<DPM_point_s>>& start_points() const { return m_startPoints; }
    void SetEntirePart(int mode) { m_entirePart = mode; }
    int entire_part() const { return m_entirePart; }
    // The drive method holds `count` containment loops (0: it holds no list).
    void SetContainmentLoops(int count);
    CNTE_list_s* containment_loops() const { return m_loops; }
    int containment_changed() const { return m_containmentChanged; }
    void SetContainmentChanged(int changed) { m_containmentChanged = changed; }
    int parameter_updates() const { return m_parameterUpdates; }
    void CountParameterUpdate() { ++m_parameterUpdates; }
#endif

protected:
    DPMBD(int memoryType, void* owner) : DPM(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

private:
    std::optional<std::vector<DPM_point_s>> m_startPoints;
    int m_entirePart = 0;
    CNTE_list_s* m_loops = nullptr;
    int m_containmentChanged = 0;
    int m_parameterUpdates = 0;
};
extern int DPMBDClassId;

} // namespace Velkor

// The boundary drive method's custom start points; null when it has none.
const std::vector<Velkor::DPM_point_s>* DPMBD_ask_start_list(Velkor::DPMBD* driveMethod);
// Its part containment mode (0: the part is not contained).
int DPMBD_ask_entire_part(Velkor::DPMBD* driveMethod);
// Its containment loops; null when it holds none.
CNTE_list_s* DPMBD_ask_ext_loop_list(Velkor::DPMBD* driveMethod);
void DPMBD_set_ctr_cnte_changed(Velkor::DPMBD* driveMethod, int changed);
void DPMBD_update_parameters(Velkor::DPMBD* driveMethod, DPMBD_parameters_s* parameters, SCOPR_feed_s* feed);

// Containment loops: made from a part, bound into a drive method's list,
// their use set, displayed.
CNTE_list_s* CNTE_list_create(SCOPR_part_s* part, double tolerance, const double* fixedAxis, int entirePart);
int CNTE_list_ask_count(const CNTE_list_s* loops);
// The data of loop `index`, or null.
const void* CNTE_list_ask_data(const CNTE_list_s* loops, int index);
void CNTE_list_bind(CNTE_list_s* loops, CNTE_list_s* target);
void CNTE_list_update_use(CNTE_list_s* loops, int use);
#ifdef TESSARO_STANDIN
int CNTE_list_ask_use(const CNTE_list_s* loops);
#endif
void CNTE_list_display(CNTE_list_s* loops, int mode);

// The operation's part and what the drive methods read of the operation.
bool SCOPR_is_valid_part(Velkor::SCOPR* operation);
SCOPR_part_s* SCOPR_ask_part(Velkor::SCOPR* operation);
int CAMGEOM_contains_facet_geometry(SCOPR_part_s* part);
void SCOPR_set_entire_part(Velkor::SCOPR* operation, int mode);
double SCOPR_ask_ctp_tol(Velkor::SCOPR* operation);
double SCOPR_ask_ctp_ang_tol(Velkor::SCOPR* operation);
double SCOPR_ask_part_intol(Velkor::SCOPR* operation);
double SCOPR_ask_part_outol(Velkor::SCOPR* operation);
void SCOPR_ask_feed(Velkor::SCOPR* operation, int kind, SCOPR_feed_s* feed);
// The operation's tool-axis parameters, or null.
TAXPS_s* SCOPR_ask_taxps(Velkor::SCOPR* operation);
// The fixed tool axis of tool-axis parameters, or null when the axis is not fixed.
const double* TAXPS_ask_fixed_axis(TAXPS_s* toolAxis);
// The kind of the tool-axis parameters (the surface-contour cleanup offers
// steep areas for kinds 1 and 2).
int TAXPS_ask_type(TAXPS_s* toolAxis);
void* SCOPR_ask_contain_bnd(Velkor::SCOPR* operation);
CNTE_list_s* SCOPR_ask_contain_ext_loop(Velkor::SCOPR* operation);
int SCOPR_ask_cut_flag(Velkor::SCOPR* operation);

// The graphics window: clears the highlighted objects.
void DSS_ATTN_clear_all();

// The host's legacy dialogs of part containment and cut regions: the
// part-containment editor on the operation's legacy UI object, and a new
// legacy UI object in a pool with the items and the operation of another;
// its own refresh from the operation.
[[nodiscard]] int UI_SCOP__edit_part_cont_dialog(UI_PARAM_s* ui);
UI_PARAM_s* UI_SCOP_create(CMEM_pool_s* pool, CAM_items_list_s* items, Velkor::PARAM* operation);
void UI_SCOP_refresh(UI_PARAM_s* ui);

namespace contora {

// The part of an operation: none (no valid part), a solid part or a faceted one.
enum class PartKind { None, Solid, Faceted };
#ifdef TESSARO_STANDIN
void set_part(Velkor::PARAM* operation, PartKind kind);
// The loops CNTE_list_create makes of the operation's part: `count` loops, the
// first with data unless `firstEmpty`; -1: it makes no list.
void set_part_loops(Velkor::PARAM* operation, int count, bool firstEmpty);
// The operation's tool axis is fixed along `axis`.
void set_fixed_tool_axis(Velkor::PARAM* operation, const double axis[3]);
// The kind of the operation's tool-axis parameters (they are made when missing).
void set_tool_axis_type(Velkor::PARAM* operation, int type);
// The entire-part mode the operation last set, -1 when it set none.
int entire_part_set(Velkor::PARAM* operation);
// The next call of `call` ("DPMBD::AddStartPoint", "CNTE_list_display",
// "DPMBD_update_parameters", "UI_SCOP__edit_part_cont_dialog", ...) raises
// host error `code`.
void script_boundary_error(const std::string& call, int code);
#endif

} // namespace contora
