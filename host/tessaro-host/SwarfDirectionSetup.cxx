// The host state of the swarf-drive direction of the variable tool axis: the
// grid of drive surfaces of the operation's surface-area or streamline drive
// object, the dialog opened on its own on the variable tool axis, and the
// user's pick of one of its arrows.
#include <optional>
#include <string>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"
#include "artisan/SurfaceContourBuilder.hxx"
#include "artisan/ToolAxisBuilders.hxx"
#include "contora/DriveMethod.hxx"
#include "frameset/Handles.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"
#include "machina/Geometry.hxx"
#include "pathcalc/SurfaceGrid.hxx"

namespace hostprogram {

namespace {

constexpr const char* SwarfContourClass = "Velkor::CamBuilder::SurfaceContourBuilder";
constexpr const char* SwarfDirectionClass = "Velkor::CamUI::ToolAxisSwarfDirection";

struct SwarfGridScenario {
    std::optional<ITP_sgrid_s> grid;
    int side = 1;
};

const ScenarioSettings swarfGridScenarioSettings = {
    {"drive-grid", "i i n n", true, SwarfContourClass,
     [](Scenario& s, Args a, int) {
         const int rows = a.integer(0);
         const int columns = a.integer(1);
         if (rows < 1 || rows > 10 || columns < 1 || columns > 10)
             return std::string("a drive grid has 1 to 10 rows and columns");
         if (a.number(2) <= 0.0 || a.number(3) <= 0.0)
             return std::string("a drive grid reaches past 0 along both its parameters");
         ITP_sgrid_s grid{{}, rows * columns, {0.0, 0.0}, {a.number(2), a.number(3)}, rows, columns};
         s.part<SwarfGridScenario>().grid = grid;
         return std::string();
     }},
    {"drive-grid-side", "i", true, SwarfContourClass,
     [](Scenario& s, Args a, int) {
         if (a.integer(0) < 1 || a.integer(0) > 4)
             return std::string("a surface's side code is 1 to 4: ") + a.text(0);
         s.part<SwarfGridScenario>().side = a.integer(0);
         return std::string();
     }},
};

// The surfaces SURFACE_1 ... lie on the cells row by row.
void lay_drive_grid(HostSetup& host, const SwarfGridScenario& scenario)
{
    Velkor::DPM* drive = contora::drive_method_object(host.param());
    if (!scenario.grid || !Velkor::OM::registry::is_a(drive, "Velkor::SurfaceGridProcessor"))
        return;
    auto* processor = static_cast<Velkor::SurfaceGridProcessor*>(drive);
    ITP_sgrid_s grid = *scenario.grid;
    SGRID_list_s list;
    for (int row = 0; row < grid.rows; ++row)
        for (int column = 0; column < grid.columns; ++column) {
            const Velkor::OM::tag_t surface =
                machina::geometry_item("SURFACE_" + std::to_string(list.surfaces.size() + 1));
            list.surfaces.push_back(surface);
            grid.surfaces.push_back(ITP_grid_surface_s{surface, scenario.side, row, column});
        }
    processor->SetSurfaceList(list);
    pathcalc::set_surface_grid(processor->surface_list(), grid);
}

const DialogFamilies swarfDirectionDialogFamilies = {
    {SwarfDirectionClass, SwarfContourClass, SwarfContourClass, false},
};

const HostSetupSteps swarfDirectionSetupSteps = {
    {SetupMoment::Host, "tool-axis-swarf",
     [](HostSetup& host, Velkor::OM::Object* builder, const Scenario& scenario) {
         lay_drive_grid(host, scenario.part<SwarfGridScenario>());
         // Opened on its own, the dialog edits the operation's variable tool axis.
         if (host.dialog_class() == SwarfDirectionClass && Velkor::OM::registry::is_a(builder, SwarfContourClass))
             host.set_init_data(static_cast<Velkor::CamBuilder::SurfaceContourBuilder*>(builder)->GetToolAxisVariable());
     }},
};

// The arrows of `object` and of what it owns that tell of a pick, in order.
void pickable_arrows(Velkor::OM::Object* object, std::vector<Velkor::UIFW_vector_handle*>& arrows)
{
    for (Velkor::OM::Object* child : Velkor::OM::registry::owned_children(object)) {
        if (Velkor::OM::registry::is_a(child, "Velkor::UIFW_vector_handle") &&
            static_cast<Velkor::UIFW_vector_handle*>(child)->notifies_focus())
            arrows.push_back(static_cast<Velkor::UIFW_vector_handle*>(child));
        pickable_arrows(child, arrows);
    }
}

// pick-arrow N: the user picks the N-th arrow (from 1) of the dialog.
std::string read_pick_arrow(const std::string& rest, Action& action)
{
    double number = 0.0;
    if (!finite_number(rest, number) || number < 1.0 || number > 100.0 || number != static_cast<int>(number))
        return "pick-arrow needs the arrow's place, 1 to 100";
    action.code = static_cast<int>(number);
    return {};
}

std::string play_pick_arrow(frameset::Session& session, const Action& action)
{
    std::vector<Velkor::UIFW_vector_handle*> arrows;
    pickable_arrows(session.dialog(), arrows);
    if (action.code > static_cast<int>(arrows.size()))
        return "the dialog shows " + std::to_string(arrows.size()) + " arrows to pick, not " +
               std::to_string(action.code);
    if (!frameset::user_picks_arrow(arrows[static_cast<std::size_t>(action.code - 1)]))
        return "arrow " + std::to_string(action.code) + " is hidden";
    session.idle();
    return {};
}

const ScriptActions swarfDirectionScriptActions = {
    {"pick-arrow", read_pick_arrow, play_pick_arrow},
};

} // namespace

} // namespace hostprogram
