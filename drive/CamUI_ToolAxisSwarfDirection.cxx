/*
 * Makes four arrows on the drive surface and turns focus on one of them into the drive method's
 * swarf direction. Creation puts the arrows at the origin along Z; for a drive on a surface grid
 * it then finds the surface cell under one grid point, evaluates that surface and lays the arrows
 * along the two grid directions, both ways. The arrow index ties this together:
 * SwarfGridDirections, GetArrow and PlaceArrowsOnGrid must agree on it, because PickArrow hands
 * over the table entry and not the drawn vector.
 */
#include "drive/CamUI_ToolAxisSwarfDirection.hxx"

#include <cmath>
#include <vector>

#include "artisan/ToolAxisBuilders.hxx"
#include "contora/DriveMethod.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "frameset/Widgets.hxx"
#include "pathcalc/SurfaceGrid.hxx"
#include "pathedit/CamUI_VectorHandle.hxx"
#include "toolbelt/Messages.hxx"
#include "vellum/Context.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* SwarfDirectionTitle = "Select Swarf Drive Direction";
constexpr const char* NoDriveGeometry = "No drive geometry";
// The drive methods on a surface grid: surface area, streamline.
constexpr int SwarfSurfaceAreaDrive = 30;
constexpr int SwarfStreamlineDrive = 35;
// The arrows' points and directions go from the display into the work part.
constexpr int SwarfDisplayContext = 3;
constexpr int SwarfWorkContext = 4;
// The grid direction each arrow stands for, in arrow order.
constexpr double SwarfGridDirections[ToolAxisSwarfDirection::ArrowCount][2] = {
    {1.0, 0.0}, {0.0, 1.0}, {-1.0, 0.0}, {0.0, -1.0}};

bool SwarfGridDrive(int code) { return code == SwarfSurfaceAreaDrive || code == SwarfStreamlineDrive; }

// The operation's drive-method object when it is a drive on a surface grid; else null.
Velkor::DPM* SwarfGridDriveMethod(Velkor::SCOPR* operation)
{
    // The type is asked only once a drive method is found, so a null operation never gets as far
    // as SCOPR_ask_dpm_type.
    Velkor::DPM* driveMethod = operation ? SCOPR_ask_dpm(operation) : nullptr;
    return driveMethod && SwarfGridDrive(SCOPR_ask_dpm_type(operation)) ? driveMethod : nullptr;
}

// a × du + b × dv, made unit (left as it is when it has no length).
Velkor::Vector3 SwarfSurfaceDirection(const double ab[2], const double du[3], const double dv[3])
{
    // With ab = (0, 1) and dv = (0, 3, 4) the sum is (0, 3, 4), its length 5 and the result (0,
    // 0.6, 0.8).
    double d[3];
    for (int i = 0; i < 3; ++i)
        d[i] = ab[0] * du[i] + ab[1] * dv[i];
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length > 0.0)
        for (double& value : d)
            value /= length;
    return Velkor::Vector3{d[0], d[1], d[2]};
}

// The sense is 1 or -1 and only flips the direction, so one surface direction serves two opposite
// arrows.
void SwarfPlaceArrow(VectorHandle* arrow, const double point[3], const Velkor::Vector3& direction, double sense)
{
    double workPoint[3];
    CONTEXT_adjust_point(SwarfDisplayContext, point, SwarfWorkContext, workPoint);
    const double along[3] = {sense * direction.x, sense * direction.y, sense * direction.z};
    double workDirection[3];
    // Point and direction are converted by separate calls, because a shift of origin applies to a
    // point but not to a direction.
    CONTEXT_adjust_direction(SwarfDisplayContext, along, SwarfWorkContext, workDirection);
    const Velkor::Point3 origin{workPoint[0], workPoint[1], workPoint[2]};
    const Velkor::Vector3 vector{workDirection[0], workDirection[1], workDirection[2]};
    arrow->SetOrigin(&origin);
    arrow->SetDirection(&vector);
}

} // namespace

VectorHandle* ToolAxisSwarfDirection::GetArrow(int index) const
{
    switch (index) {
    case 0:
        return m_swarfDirection0;
    case 1:
        return m_swarfDirection1;
    case 2:
        return m_swarfDirection2;
    case 3:
        return m_swarfDirection3;
    default:
        return nullptr;
    }
}

void ToolAxisSwarfDirection::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::ToolAxisBase*>(data);
    Velkor::PARAM* param = builder ? builder->GetParamObject() : nullptr;
    if (!param)
        return;
    SetCompBuilder(builder);
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    Velkor::DPM* driveMethod = operation ? SCOPR_ask_dpm(operation) : nullptr;

    set_m_swarfTiltAngle(Velkor::UICOMP_doubleFactory::Create("", 0.0, 0));
    m_swarfTiltAngle->set_visibility(false);
    // Starting values only: PlaceArrowsOnGrid overwrites them once it has found a cell.
    Velkor::Point3 origin{0.0, 0.0, 0.0};
    Velkor::Vector3 alongZ{0.0, 0.0, 1.0};
    set_m_swarfDirection0(VectorHandleFactory::Create(&origin, &alongZ));
    set_m_swarfDirection1(VectorHandleFactory::Create(&origin, &alongZ));
    set_m_swarfDirection2(VectorHandleFactory::Create(&origin, &alongZ));
    set_m_swarfDirection3(VectorHandleFactory::Create(&origin, &alongZ));
    for (int index = 0; index < ArrowCount; ++index)
        GetArrow(index)->set_visibility(true);
    set_cue(SwarfDirectionTitle);

    // An operation without a drive method, or with one of another type, leaves the arrows at their
    // starting values.
    if (!driveMethod || !SwarfGridDrive(SCOPR_ask_dpm_type(operation)))
        return;
    PlaceArrowsOnGrid(driveMethod);
}

void ToolAxisSwarfDirection::PlaceArrowsOnGrid(Velkor::DPM* driveMethod)
{
    SGRID_list_s* list = DPMSA_ask_surface_list(driveMethod);
    if (!list || list->surfaces.empty()) {
        const char* line = NoDriveGeometry;
        mtErrorDialog(NoDriveGeometry, &line, 1, 0, nullptr);
        return;
    }
    auto* grid = static_cast<ITP_sgrid_s*>(SGRID_ask_list_app_data(list, SGRID_grid_data));
    if (!grid)
        return;
    const double uv[2] = {(grid->upper[0] - grid->lower[0]) * 0.5, (grid->upper[1] - grid->lower[1]) * 0.5};
    int row = 0;
    int column = 0;
    // The same grid point serves twice: here to find its row and column, and further down to find
    // the surface's own parameters.
    SGRID_map_grid_to_row(grid, uv, &row, &column);

    // Each surface's cell is asked for once.
    std::vector<const ITP_grid_surface_s*> cells(list->surfaces.size(), nullptr);
    const ITP_grid_surface_s* cell = nullptr;
    Velkor::OM::tag_t surface = 0;
    // The search ends at the first surface whose cell has that row and column. Cell and surface
    // are set together, since the mapping needs the one and the evaluation the other.
    for (std::size_t i = 0; i < list->surfaces.size() && !cell; ++i) {
        if (!cells[i])
            cells[i] = static_cast<const ITP_grid_surface_s*>(
                SGRID_ask_surface_app_data(list->surfaces[i], SGRID_surface_cell));
        if (cells[i] && cells[i]->row == row && cells[i]->column == column) {
            cell = cells[i];
            surface = list->surfaces[i];
        }
    }
    if (!cell)
        return;

    double surfaceUv[2];
    // Grid parameters are not the surface's own, so the point is mapped through the cell before
    // the surface is evaluated.
    SGRID_map_grid_param_to_surface(grid, cell, uv, surfaceUv);
    double point[3];
    double du[3];
    double dv[3];
    CAMGEOM_eval_surface(surface, surfaceUv, point, du, dv);
    double first[2];
    double second[2];
    // Only (1, 0) and (0, 1) are mapped. Table entries 2 and 3 are their negatives, which the
    // sense of -1.0 below supplies.
    SGRID_map_grid_dir_to_surface(grid, cell, SwarfGridDirections[0], first);
    SGRID_map_grid_dir_to_surface(grid, cell, SwarfGridDirections[1], second);
    const Velkor::Vector3 d1 = SwarfSurfaceDirection(first, du, dv);
    const Velkor::Vector3 d2 = SwarfSurfaceDirection(second, du, dv);
    SwarfPlaceArrow(m_swarfDirection0, point, d1, 1.0);
    SwarfPlaceArrow(m_swarfDirection1, point, d2, 1.0);
    SwarfPlaceArrow(m_swarfDirection2, point, d1, -1.0);
    SwarfPlaceArrow(m_swarfDirection3, point, d2, -1.0);
    // Reached only when the arrows were placed; the early returns above leave the title alone.
    set_title(SwarfDirectionTitle);
}

void ToolAxisSwarfDirection::PickArrow(const Velkor::OM::Object* child)
{
    // The drive method is looked up again at each pick, so a pick does nothing once the operation
    // has no drive on a surface grid.
    auto* builder = dynamic_cast<Velkor::CamBuilder::ToolAxisBase*>(GetCompBuilder());
    Velkor::DPM* driveMethod =
        builder ? SwarfGridDriveMethod(SurfaceContourOperation(builder->GetParamObject())) : nullptr;
    if (!driveMethod)
        return;
    for (int index = 0; index < ArrowCount; ++index) {
        // A null child is ruled out first, as GetArrow can answer null too and the two would
        // compare equal.
        if (!child || child != GetArrow(index))
            continue;
        // Arrow 2, for example, hands over (-1, 0), which is a direction in the grid's two
        // parameters and not in space.
        if (TAXDS_data_s* axisData = DPMSA_ask_taxds(driveMethod))
            TAXDS_set_swarf_direction(axisData, SwarfGridDirections[index]);
        return;
    }
}

// Losing the focus changes nothing. Both kinds of focus end in PickArrow, and picking the same
// arrow twice only sets the same direction again.
void ToolAxisSwarfDirection::implement_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (gained)
        PickArrow(child);
}

void ToolAxisSwarfDirection::implement_keyboard_focus_notify(Velkor::OM::Object* child, bool gained)
{
    if (gained)
        PickArrow(child);
}

} // namespace Velkor::CamUI
