// The host state of the virtual-machine export dialog that a scenario
// declares: what the export builder holds when the dialog opens; and the
// script's choice of a file in a row of the program file list.
#include <string>
#include <vector>

#include "HostSetup.hxx"
#include "ItemFile.hxx"
#include "Reach.hxx"
#include "Scenario.hxx"
#include "ScenarioRegistry.hxx"

#include "artisan/VmExportBuilder.hxx"
#include "blocks/List.hxx"
#include "featscan/FileBrowsers.hxx"
#include "frameset/Session.hxx"
#include "kernos/Registry.hxx"

namespace hostprogram {

namespace {

// Scenario lines collect the export choices in a VmExportScenario, and a builder step writes them
// to the export builder before the dialog works with it. Naming, tolerance and destination are
// written only if a line gave them, while the program count is always written. The vm-file script
// action works on the open dialog instead: it parses a row and a file, finds the list and hands
// the file to that row's browser. Both ways of giving a path share one length check.
constexpr const char* VmExportBuilderClass = "Velkor::CamBuilder::VmExportBuilder";
constexpr std::size_t VmExportLongestPath = 1024;
// Exclusive limit, so 999 is the highest row a script can name.
constexpr int VmExportMostRows = 1000;

struct VmExportScenario {
    std::vector<int> items; // 0 tools, 1 blank, 2 part, 3 fixture, 4 programs
    std::vector<std::string> programs;
    // -1 means no vm-export-naming line. That line sets both namings together, so testing this one
    // is enough for the two.
    int toolNaming = -1;
    int zeroPointNaming = -1;
    // A separate flag because no tolerance value is set aside to mean "not given"; a 0 from the
    // scenario is still passed on.
    bool toleranceGiven = false;
    double tolerance = 0.0;
    bool destinationGiven = false;
    std::string destination;
};

// Returns an empty string when the path is acceptable. Exactly 1024 characters pass and 1025 do
// not; size() counts char units, so a character encoded in several bytes counts more than once.
std::string VmExportPathProblem(const std::string& path)
{
    if (path.size() > VmExportLongestPath)
        return "a path has at most " + std::to_string(VmExportLongestPath) + " characters";
    return std::string();
}

const ScenarioSettings vmExportScenarioSettings = {
    {"vm-export-items", "W", true, VmExportBuilderClass,
     [](Scenario& s, Args a, int) {
         // The position in the word list is the number stored, and the builder step branches on
         // it: "part" becomes 2 and leads to SetExportPart. The list and those branches have to
         // change together.
         for (std::size_t at = 0; at < a.size(); ++at) {
             const int item = word_index(a.text(at), {"tools", "blank", "part", "fixture", "programs"});
             if (item < 0)
                 return not_one_of("export item (tools, blank, part, fixture, programs)", a.text(at));
             s.part<VmExportScenario>().items.push_back(item);
         }
         return std::string();
     }},
    {"vm-export-program", "w", false, VmExportBuilderClass,
     [](Scenario& s, Args a, int) {
         if (std::string problem = VmExportPathProblem(a.text(0)); !problem.empty())
             return problem;
         s.part<VmExportScenario>().programs.push_back(a.text(0));
         return std::string();
     }},
    {"vm-export-naming", "i i", true, VmExportBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<VmExportScenario>().toolNaming = a.integer(0, 0, 3);
         s.part<VmExportScenario>().zeroPointNaming = a.integer(1, 0, 1);
         return std::string();
     }},
    {"vm-export-tolerance", "n", true, VmExportBuilderClass,
     [](Scenario& s, Args a, int) {
         s.part<VmExportScenario>().toleranceGiven = true;
         s.part<VmExportScenario>().tolerance = a.number(0);
         return std::string();
     }},
    {"vm-export-destination", "w", true, VmExportBuilderClass,
     [](Scenario& s, Args a, int) {
         if (std::string problem = VmExportPathProblem(a.text(0)); !problem.empty())
             return problem;
         s.part<VmExportScenario>().destinationGiven = true;
         s.part<VmExportScenario>().destination = a.text(0);
         return std::string();
     }},
};

const DialogFamilies vmExportDialogFamilies = {
    {"Velkor::CamUI::VmExport", VmExportBuilderClass, VmExportBuilderClass, false},
};

const HostSetupSteps vmExportSetupSteps = {
    {SetupMoment::Builder, "virtual machine export",
     [](HostSetup&, Velkor::OM::Object* object, const Scenario& scenario) {
         // The cast below is valid only for this class; other builders are left alone.
         if (!Velkor::OM::registry::is_a(object, VmExportBuilderClass))
             return;
         auto* builder = static_cast<Velkor::CamBuilder::VmExportBuilder*>(object);
         const VmExportScenario& state = scenario.part<VmExportScenario>();
         // Items are only switched on. One the scenario does not name keeps the builder's own
         // setting, and naming an item twice changes nothing. The final branch takes 4, the one
         // number left.
         for (int item : state.items) {
             if (item == 0)
                 builder->SetExportTools(true);
             else if (item == 1)
                 builder->SetExportBlank(true);
             else if (item == 2)
                 builder->SetExportPart(true);
             else if (item == 3)
                 builder->SetExportFixture(true);
             else
                 builder->SetExportNcPrograms(true);
         }
         // The count goes first so that each index written below lies within it: two programs set
         // a count of 2, then entries 0 and 1. With no programs the count is set to 0.
         builder->SetNumNcPrograms(static_cast<int>(state.programs.size()));
         for (std::size_t at = 0; at < state.programs.size(); ++at)
             builder->SetNcProgram(static_cast<int>(at), state.programs[at].c_str());
         if (state.toolNaming >= 0) {
             builder->SetToolNaming(state.toolNaming);
             builder->SetZeroPointNaming(state.zeroPointNaming);
         }
         if (state.toleranceGiven)
             builder->SetTriangleTolerance(state.tolerance);
         if (state.destinationGiven)
             builder->SetDestination(state.destination.c_str());
     }},
};

// vm-file N "FILE": the user browses FILE in row N of the program file list.
const ScriptActions vmExportScriptActions = {
    {"vm-file",
     [](const std::string& rest, Action& action) {
         // Without a space, find returns npos and substr takes the entire text as the row; the
         // missing file is then caught further down.
         const std::size_t space = rest.find(' ');
         const std::string row = rest.substr(0, space);
         // Digits only, so no sign gets through, and at most four of them, which keeps std::stoi
         // from overflowing or throwing. "0007" is accepted as row 7; "1000" passes here and is
         // refused by the limit below.
         if (row.empty() || row.size() > 4 || row.find_first_not_of("0123456789") != std::string::npos)
             return std::string("vm-file takes a row (0 to 999) and a file");
         action.code = std::stoi(row);
         if (action.code >= VmExportMostRows)
             return std::string("vm-file takes a row (0 to 999) and a file");
         // Two cases lead to an empty file. With no space, start is rest.size(), from which substr
         // gives an empty string; with nothing but spaces after the row, start is npos, which
         // substr would throw on, hence the test in the next statement. For `12  a.nc` start is 4,
         // past both spaces.
         const std::size_t start = space == std::string::npos ? rest.size() : rest.find_first_not_of(' ', space);
         action.text = unquoted(start == std::string::npos ? std::string() : rest.substr(start));
         if (action.text.empty())
             return std::string("vm-file needs a file after the row");
         return VmExportPathProblem(action.text);
     },
     [](frameset::Session& session, const Action& action) {
         std::string why;
         const frameset::Node* node = reachable_match(
             session.tree().tree(),
             [](const frameset::Node& candidate) {
                 return Velkor::OM::registry::is_a(candidate.component, "Velkor::UICOMP_list");
             },
             why);
         // `why` is handed to the search so that it can say what stood in the way; the general
         // message serves when it is left empty.
         if (!node)
             return why.empty() ? std::string("the dialog shows no file list") : why;
         auto* list = static_cast<Velkor::UICOMP_list*>(node->component);
         // Only the upper end needs a test, since the parser lets no negative row through. The row
         // count is known only now, with the dialog open, so a row the parser accepted can still
         // be refused here.
         if (action.code >= list->ask_row_count())
             return "the file list has no row " + std::to_string(action.code);
         Velkor::UICOMP* row = list->ask_row(action.code);
         // A row can hold some other component, so its class is confirmed before the cast to the
         // file browser base.
         if (!row || !Velkor::OM::registry::is_a(row, "Velkor::UI::Comp::NativeFileBrowser"))
             return "row " + std::to_string(action.code) + " of the file list is no file browser";
         featscan::user_chooses_file(static_cast<Velkor::UI::Comp::FileBrowserBase*>(row), action.text);
         session.idle();
         return std::string();
     }},
};

} // namespace

} // namespace hostprogram
