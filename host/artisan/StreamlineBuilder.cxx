#include "artisan/StreamlineBuilder.hxx"

#include "artisan/CutPattern.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/Stepover.hxx"
#include "blocks/Section.hxx"
#include "kernos/Registry.hxx"
#include "machina/CollectionBuilders.hxx"
#include "machina/Geometry.hxx"
#include "standin/Standin.hxx"

namespace {

// "CAM.OperationCollection" operation that makes a streamline builder.
constexpr int StreamlineCollectionOperation = 35;

struct StreamlineState {
    artisan::StreamlineSetup setup;
    int pickSurface = 0;
    int pickDirection = 0;
};

StreamlineState& streamlineState()
{
    // A local static is built on the first call, so the state is ready even when another static
    // initialiser asks for it early.
    static StreamlineState state;
    return state;
}

const int StreamlineResetHook = [] {
    // Assigning a fresh state drops the setup and a pending pick together. Builders that already
    // exist keep what they have copied.
    standin::on_reset([] { streamlineState() = StreamlineState{}; });
    return 0;
}();

const int streamlineClasses = [] {
    Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::ItpEdit>("Velkor::CamBuilder::ItpEdit",
                                                                         "Velkor::OM::TaggedObject");
    Velkor::OM::registry::add_host_class_of<Velkor::CamBuilder::DPMItpBuilder>("Velkor::CamBuilder::DPMItpBuilder",
                                                                               "Velkor::CamBuilder::OperationBuilder");
    // Ties the collection's operation number to the class name registered just above; the two
    // strings must match for the builder to be made.
    machina::set_collection_builder(StreamlineCollectionOperation, "Velkor::CamBuilder::DPMItpBuilder");
    return 0;
}();

// A new section holding `curves` (geometry items by name); its tag.
Velkor::OM::tag_t section_of(const std::vector<std::string>& curves)
{
    Velkor::SC_section* section = Velkor::SC_sectionFactory::object(0, 0.0, 0.0, 0.0);
    std::vector<Velkor::OM::tag_t> tags;
    // The tags keep the order of the names, so the section's curves run in the order the setup
    // lists them.
    for (const std::string& curve : curves)
        tags.push_back(machina::geometry_item(curve));
    section->SetCurves(tags);
    return OM_ask_object_tag(section);
}

std::string numbers(const double* values, int count)
{
    std::string text;
    // The separator goes before each number but the first, so there is none at the end, and a
    // count of 0 gives an empty string.
    for (int i = 0; i < count; ++i)
        text += (i ? ", " : "") + standin::args(values[i]);
    return text;
}

} // namespace

namespace Velkor::CamBuilder {

void ItpEdit::Revert()
{
    standin::record("ItpEdit::Revert", standin::args(this));
    ++m_reverts;
}

// Copies the setup into the builder, so a setup scripted later does not change these values. The
// flow and cross lists are the exception: they are read from the shared state when first asked
// for.
DPMItpBuilder::DPMItpBuilder(int memoryType, void* owner) : OperationBuilder(memoryType, owner)
{
    const artisan::StreamlineSetup& setup = streamlineState().setup;
    // These two are kept as properties rather than members, and the getters read them back under
    // the same names.
    SetProperty("selection_method", setup.selectionMethod);
    SetProperty("tool_position", setup.toolPosition);
    m_materialSide = setup.materialSide;
    m_fromInit = setup.fromInit;
    m_autoStatus = setup.autoStatus;
    for (int i = 0; i < 4; ++i)
        m_percentages[i] = setup.percentages[i];
    m_contact = setup.contact;
    // Each automatic curve gets a section of its own, while an entry of the flow or cross list can
    // put several curves into one section.
    for (const std::string& curve : setup.autoFlow)
        m_autoFlow.push_back(section_of({curve}));
    for (const std::string& curve : setup.autoCross)
        m_autoCross.push_back(section_of({curve}));
    // Numbers the candidates in pairs, two directions to a surface, both counted from 1. Three
    // candidates come out as (1, 1), (1, 2) and (2, 1).
    for (int i = 0; i < setup.candidates; ++i)
        m_candidates.push_back(ITP_cut_dir_s{i / 2 + 1, i % 2 + 1});
    // Without grid sides GetSurfaceGrid answers null. Otherwise the surfaces lie in a single row
    // over the unit square, one column each. The item names count from 1 and the index stored last
    // counts from 0, so the first surface is GRID_SURFACE_1 at index 0.
    m_hasGrid = !setup.gridSides.empty();
    m_grid.count = static_cast<int>(setup.gridSides.size());
    m_grid.rows = 1;
    m_grid.columns = m_grid.count;
    m_grid.lower[0] = m_grid.lower[1] = 0.0;
    m_grid.upper[0] = m_grid.upper[1] = 1.0;
    for (int i = 0; i < m_grid.count; ++i)
        m_grid.surfaces.push_back(ITP_grid_surface_s{
            machina::geometry_item("GRID_SURFACE_" + std::to_string(i + 1)), setup.gridSides[static_cast<std::size_t>(i)],
            0, i});
}

int DPMItpBuilder::GetSelectionMethod() const { return Velkor::CamBuilder::IntProperty(*this, "selection_method", 1); }

int DPMItpBuilder::GetToolPosition() const { return Velkor::CamBuilder::IntProperty(*this, "tool_position", 0); }

void DPMItpBuilder::SetMaterialSide(int side)
{
    standin::record("DPMItpBuilder::SetMaterialSide", standin::args(this, side));
    m_materialSide = side;
}

void DPMItpBuilder::SetFromInit(bool fromInit)
{
    standin::record("DPMItpBuilder::SetFromInit", standin::args(this, fromInit));
    m_fromInit = fromInit ? 1 : 0;
}

void DPMItpBuilder::GetPercentages(double percentages[4]) const
{
    for (int i = 0; i < 4; ++i)
        percentages[i] = m_percentages[i];
}

void DPMItpBuilder::SetPercentages(const double percentages[4])
{
    // The parameter is really a pointer, so the caller must provide four numbers; the compiler
    // does not check the length.
    standin::record("DPMItpBuilder::SetPercentages", standin::args(this) + ", " + numbers(percentages, 4));
    for (int i = 0; i < 4; ++i)
        m_percentages[i] = percentages[i];
}

void DPMItpBuilder::GetCutDirection(int direction[2]) const
{
    direction[0] = m_cutDirection[0];
    direction[1] = m_cutDirection[1];
}

void DPMItpBuilder::SetCutDirection(int surface, int direction)
{
    // Slot 0 holds the surface and slot 1 the direction, the order in which GetCutDirection gives
    // them back.
    standin::record("DPMItpBuilder::SetCutDirection", standin::args(this, surface, direction));
    m_cutDirection[0] = surface;
    m_cutDirection[1] = direction;
}

int DPMItpBuilder::AskCutDirectionCandidates(const ITP_cut_dir_s** candidates)
{
    const int count = static_cast<int>(m_candidates.size());
    standin::record("DPMItpBuilder::AskCutDirectionCandidates", standin::args(this), std::to_string(count));
    // The array still belongs to the builder: the caller must not free it, nor use it after the
    // builder is gone. A null argument asks for the count alone, and with no candidates the
    // pointer is set to null.
    if (candidates)
        *candidates = m_candidates.empty() ? nullptr : m_candidates.data();
    return count;
}

ITP_sgrid_s* DPMItpBuilder::GetSurfaceGrid() { return m_hasGrid ? &m_grid : nullptr; }

UICOMPJA_list* DPMItpBuilder::GetFlowList()
{
    // The list is filled once, from the setup in force at this first call, and later calls return
    // the same list with whatever the caller has changed in it. GetCrossList works the same way.
    if (!m_flow) {
        m_flow = artisan::make_object_list();
        for (const std::vector<std::string>& curves : streamlineState().setup.flow)
            m_flow->Append(section_of(curves));
    }
    return m_flow;
}

UICOMPJA_list* DPMItpBuilder::GetCrossList()
{
    if (!m_cross) {
        m_cross = artisan::make_object_list();
        for (const std::vector<std::string>& curves : streamlineState().setup.cross)
            m_cross->Append(section_of(curves));
    }
    return m_cross;
}

int DPMItpBuilder::GetAutoFlowList(const OM::tag_t** tags)
{
    // Lends out the builder's own tags, on the same terms as the cut direction candidates.
    if (tags)
        *tags = m_autoFlow.empty() ? nullptr : m_autoFlow.data();
    return static_cast<int>(m_autoFlow.size());
}

int DPMItpBuilder::GetAutoCrossList(const OM::tag_t** tags)
{
    if (tags)
        *tags = m_autoCross.empty() ? nullptr : m_autoCross.data();
    return static_cast<int>(m_autoCross.size());
}

CutPatternBuilder* DPMItpBuilder::GetCutPatternBuilder()
{
    if (!m_cutPattern) {
        m_cutPattern = host_create<CutPatternBuilder>("Velkor::CamBuilder::CutPatternBuilder");
        // Entering the new object in m_parts is what makes cascade_destroy delete it; the member
        // pointer alone would not. The stepover and edit getters below depend on this too.
        m_parts.push_back(m_cutPattern);
    }
    return m_cutPattern;
}

StepoverBuilder* DPMItpBuilder::GetDpmStepoverBuilder()
{
    if (!m_stepover) {
        m_stepover = host_create<StepoverBuilder>("Velkor::CamBuilder::StepoverBuilder");
        m_parts.push_back(m_stepover);
    }
    return m_stepover;
}

ItpEdit* DPMItpBuilder::GetEdit()
{
    if (!m_edit) {
        m_edit = host_create<ItpEdit>("Velkor::CamBuilder::ItpEdit");
        m_parts.push_back(m_edit);
    }
    return m_edit;
}

void DPMItpBuilder::SetNeedNewSgrid(bool need)
{
    standin::record("DPMItpBuilder::SetNeedNewSgrid", standin::args(this, need));
    m_needNewGrid = need;
}

void DPMItpBuilder::SetUpdated(bool updated)
{
    standin::record("DPMItpBuilder::SetUpdated", standin::args(this, updated));
    m_updated = updated;
}

void DPMItpBuilder::PreviewGrid() { standin::record("DPMItpBuilder::PreviewGrid", standin::args(this)); }

void DPMItpBuilder::DisplayDrivePreview() { standin::record("DPMItpBuilder::DisplayDrivePreview", standin::args(this)); }

void DPMItpBuilder::cascade_destroy()
{
    // Parts are taken out of the member before deletion, so nothing that runs meanwhile sees the
    // old list. The flow and cross lists are not in m_parts and need the loop of their own below.
    std::vector<OM::Object*> parts;
    parts.swap(m_parts);
    for (OM::Object* part : parts)
        if (OM::registry::is_live(part))
            OM_delete_object(part);
    for (UICOMPJA_list* list : {m_flow, m_cross})
        if (list && OM::registry::is_live(list))
            OM_delete_object(list);
    m_flow = m_cross = nullptr;
    OperationBuilder::cascade_destroy();
}

} // namespace Velkor::CamBuilder

void UI_CAM_display_select_cut_dir(const ITP_cut_dir_s* candidates, int* count, void* reserved, int* surface,
                                   int* direction, int* status)
{
    const int answer = standin::next_modal_answer("UI_CAM_display_select_cut_dir", -2);
    int picked = 1;
    // Only the answer -2 makes a pick; another answer gives status 1 and leaves surface and
    // direction unwritten. A scripted 0 means not set and falls back to the first candidate,
    // separately for each number: a scripted (2, 0) with (1, 1) as first candidate picks (2, 1).
    // The array must hold at least one entry, as the count is not consulted.
    if (answer == -2 && candidates && surface && direction) {
        *surface = streamlineState().pickSurface ? streamlineState().pickSurface : candidates[0].surface;
        *direction = streamlineState().pickDirection ? streamlineState().pickDirection : candidates[0].direction;
        picked = 3;
    }
    // Cleared whatever the answer was, so a scripted pick serves one dialog call and can't leak
    // into the next.
    streamlineState().pickSurface = streamlineState().pickDirection = 0;
    if (status)
        *status = picked;
    // The pointers are read only when picked is 3, which is reached only with both of them
    // non-null.
    standin::record("UI_CAM_display_select_cut_dir",
                    standin::args(candidates != nullptr, count ? *count : 0, reserved != nullptr),
                    picked == 3 ? standin::args(3, *surface, *direction) : std::string("1"));
}

void SGRID_map_grid_to_row(ITP_sgrid_s* grid, const double uv[2], int* row, int* column)
{
    int r = 0;
    int c = 0;
    // A null grid, or one with no extent in u or v, answers row 0 and column 0; the test also
    // keeps the divisions below from dividing by zero.
    if (grid && grid->upper[0] > grid->lower[0] && grid->upper[1] > grid->lower[1]) {
        // The position within the bounds is scaled to the number of columns and cut to a whole
        // number: with 4 columns over 0 to 1, a u of 0.6 gives 2.4 and so column 2.
        c = static_cast<int>((uv[0] - grid->lower[0]) / (grid->upper[0] - grid->lower[0]) * grid->columns);
        r = static_cast<int>((uv[1] - grid->lower[1]) / (grid->upper[1] - grid->lower[1]) * grid->rows);
        // The upper edge would land one past the end, as a u of 1.0 gives 4 of 4 columns, and is
        // pulled back to 3. The inner max keeps the upper limit at 0 for a grid without columns,
        // since std::clamp needs limits in order.
        c = std::clamp(c, 0, std::max(grid->columns - 1, 0));
        r = std::clamp(r, 0, std::max(grid->rows - 1, 0));
    }
    *row = r;
    *column = c;
    standin::record("SGRID_map_grid_to_row", numbers(uv, 2), standin::args(r, c));
}

void SGRID_map_grid_param_to_surface(ITP_sgrid_s* grid, const ITP_grid_surface_s* surface, const double uv[2],
                                     double surfaceUv[2])
{
    // The parameters pass through unchanged; grid and surface only show in the record, as present
    // or null.
    surfaceUv[0] = uv[0];
    surfaceUv[1] = uv[1];
    standin::record("SGRID_map_grid_param_to_surface", standin::args(grid != nullptr, surface != nullptr));
}

void CAMGEOM_eval_surface(Velkor::OM::tag_t surface, const double uv[2], double point[3], double normal[3])
{
    // Every surface is treated as the plane z = 0 with x = u, y = v and the normal along +z. The
    // tag serves only to name the surface in the record.
    point[0] = uv[0];
    point[1] = uv[1];
    point[2] = 0.0;
    normal[0] = normal[1] = 0.0;
    normal[2] = 1.0;
    standin::record("CAMGEOM_eval_surface", machina::geometry_item_name(surface) + ", " + numbers(uv, 2));
}

void b601(const double point[3], const double direction[3])
{
    standin::record("b601", numbers(point, 3) + ", " + numbers(direction, 3));
}

void cg009() { standin::record("cg009"); }

namespace artisan {

// Replaces the setup as a whole but leaves a pending direction pick in place.
void set_streamline_setup(const StreamlineSetup& setup) { streamlineState().setup = setup; }

void script_cut_direction_pick(int surface, int direction)
{
    streamlineState().pickSurface = surface;
    streamlineState().pickDirection = direction;
}

} // namespace artisan
