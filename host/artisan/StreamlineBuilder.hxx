// The builder of the streamline drive method dialog, which
// "CAM.OperationCollection" operation 35 makes for a surface-contour
// operation: the flow and cross curves (journalled lists of sections, chosen
// by hand or found automatically from the cut area), the cut direction, the
// material side, the four percentages, the tool position, the cut pattern
// and stepover, and the drive grid it previews. A new builder holds what the
// host's streamline set-up says (artisan::set_streamline_setup).
#pragma once

#include <string>
#include <vector>

#include "artisan/OperationBuilder.hxx"

namespace Velkor {
class UICOMPJA_list;
}

// A surface of the drive grid: its side code (1 to 4) and the cell it covers.
struct ITP_grid_surface_s {
    Velkor::OM::tag_t surface;
    int side;
    int row;
    int column;
};

// The drive grid: its surfaces, in order, and the range of its parameters.
struct ITP_sgrid_s {
    std::vector<ITP_grid_surface_s> surfaces;
    int count;
    double lower[2];
    double upper[2];
    int rows;
    int columns;
};

// A cut direction the user may pick: a surface and one of its directions.
struct ITP_cut_dir_s {
    int surface;
    int direction;
};

namespace Velkor::CamBuilder {

class CutPatternBuilder;
class StepoverBuilder;

// The object a streamline builder edits; the dialog's Cancel reverts it.
class ItpEdit : public OM::TaggedObject {
public:
    void Revert();
    int reverts() const { return m_reverts; }

protected:
    using OM::TaggedObject::TaggedObject;
    friend struct OM::detail::RegistryAccess;

private:
    int m_reverts = 0;
};

// Bound properties: "selection_method" (0 automatic, 1 specify),
// "tool_position" (0 on, 1 tanto, 2 contact).
class DPMItpBuilder : public OperationBuilder {
public:
    int GetSelectionMethod() const;
    int GetToolPosition() const;
    int GetMaterialSide() const { return m_materialSide; }
    void SetMaterialSide(int side);
    // 1: the first preview only rebuilds and previews the grid.
    int GetFromInit() const { return m_fromInit; }
    void SetFromInit(bool fromInit);
    // 1 no cut area, 2 no external edges in it, 0 curves found.
    int GetAutoSelectionStatus() const { return m_autoStatus; }
    void GetPercentages(double percentages[4]) const;
    void SetPercentages(const double percentages[4]);
    bool IsContactPositioning() const { return m_contact; }
    void GetCutDirection(int direction[2]) const;
    void SetCutDirection(int surface, int direction);
    // The cut directions the user may pick from; their count.
    int AskCutDirectionCandidates(const ITP_cut_dir_s** candidates);
    // The drive grid, or null while there is none.
    ITP_sgrid_s* GetSurfaceGrid();
    UICOMPJA_list* GetFlowList();
    UICOMPJA_list* GetCrossList();
    // The sections found automatically: their number, and their tags in `tags`.
    int GetAutoFlowList(const OM::tag_t** tags);
    int GetAutoCrossList(const OM::tag_t** tags);
    CutPatternBuilder* GetCutPatternBuilder();
    StepoverBuilder* GetDpmStepoverBuilder();
    ItpEdit* GetEdit();
    void SetNeedNewSgrid(bool need);
    void SetUpdated(bool updated);
    void PreviewGrid();
    void DisplayDrivePreview();

#ifdef TESSARO_STANDIN
    bool needs_new_grid() const { return m_needNewGrid; }
#endif
    bool updated() const { return m_updated; }

    void cascade_destroy() override;

protected:
    DPMItpBuilder(int memoryType, void* owner);
    friend struct OM::detail::RegistryAccess;

private:
    std::vector<OM::Object*> m_parts;
    UICOMPJA_list* m_flow = nullptr;
    UICOMPJA_list* m_cross = nullptr;
    std::vector<OM::tag_t> m_autoFlow;
    std::vector<OM::tag_t> m_autoCross;
    std::vector<ITP_cut_dir_s> m_candidates;
    ITP_sgrid_s m_grid{};
    bool m_hasGrid = false;
    CutPatternBuilder* m_cutPattern = nullptr;
    StepoverBuilder* m_stepover = nullptr;
    ItpEdit* m_edit = nullptr;
    int m_materialSide = 0;
    int m_fromInit = 1;
    int m_autoStatus = 0;
    double m_percentages[4] = {0.0, 100.0, 0.0, 100.0};
    bool m_contact = false;
    int m_cutDirection[2] = {1, 1};
    bool m_needNewGrid = false;
    bool m_updated = false;
};
extern int DPMItpBuilderClassId;

} // namespace Velkor::CamBuilder

// Shows the candidate cut directions and lets the user pick one. `count`
// (in: the directions per surface) , `out` takes the surface and direction
// picked, `status` 3 when one was picked, else 1. The pick comes from the
// script (artisan::script_cut_direction_pick), the answer from
// "UI_CAM_display_select_cut_dir" or "modal".
void UI_CAM_display_select_cut_dir(const ITP_cut_dir_s* candidates, int* count, void* reserved, int* surface,
                                   int* direction, int* status);
// The row and column of the cell at grid parameters `uv`.
void SGRID_map_grid_to_row(ITP_sgrid_s* grid, const double uv[2], int* row, int* column);
// The parameters on `surface` of the grid parameters `uv`.
void SGRID_map_grid_param_to_surface(ITP_sgrid_s* grid, const ITP_grid_surface_s* surface, const double uv[2],
                                     double surfaceUv[2]);
// The point and normal of a surface at its parameters.
void CAMGEOM_eval_surface(Velkor::OM::tag_t surface, const double uv[2], double point[3], double normal[3]);
// Draws a temporary direction marker at a point along a direction, and
// shows what was drawn.
void b601(const double point[3], const double direction[3]);
void cg009();

namespace artisan {

struct StreamlineSetup {
    int selectionMethod = 1;
    int toolPosition = 0;
    int materialSide = 0;
    int fromInit = 1;
    int autoStatus = 0;
    double percentages[4] = {0.0, 100.0, 0.0, 100.0};
    bool contact = false;
    // The sections of the flow and cross lists, each its curves.
    std::vector<std::vector<std::string>> flow;
    std::vector<std::vector<std::string>> cross;
    // The curves found automatically, one section each.
    std::vector<std::string> autoFlow;
    std::vector<std::string> autoCross;
    // The side codes of the drive grid's surfaces (none: no grid), in a grid of one row.
    std::vector<int> gridSides;
    // The number of cut directions the user may pick from.
    int candidates = 2;
};

#ifdef TESSARO_STANDIN
// Stand-in: what every streamline builder made from now on holds, until the next reset.
void set_streamline_setup(const StreamlineSetup& setup);
// The cut direction the user picks in the next UI_CAM_display_select_cut_dir.
void script_cut_direction_pick(int surface, int direction);
#endif

} // namespace artisan
