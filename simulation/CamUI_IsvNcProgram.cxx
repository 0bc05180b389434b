/*
 * Shows the NC program while it is simulated: its lines, the stack of called programs, a save
 * button and a tree of watched CSE variables. The simulation side fills the block by adding,
 * removing and highlighting lines and by Push and Pop, while update carries the user's choices
 * back to the simulation manager. The run kind and the visualization type decide which parts are
 * seen and how they are laid out, and both are read from the builder each time. An inspection run
 * keeps no program stack, so the stack methods do nothing there. The variable tree works only
 * after dialog_post_constructor has made its menu application.
 */
#include "simulation/CamUI_IsvNcProgram.hxx"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "artisan/IsvControlPanelBuilder.hxx"
#include "forma/FileBox.hxx"
#include "frameset/ListBox.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/TreeMenu.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_CreationBodies.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "kernos/Error.hxx"
#include "kernos/SessionFiles.hxx"
#include "simulation/CamUI_IsvBlocks.hxx"
#include "simulo/SimPanel.hxx"
#include "simulo/Simulation.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor::CamUI {

namespace {

using ProgramStack = std::vector<std::string>;

constexpr int NcProgramFileType = 35;
constexpr int NcPathSize = 1024;
constexpr int InspectionKind = 3;
constexpr int CseMachineCode = 0;
constexpr int ToolPathSimulation = 2;
// The one answer that lets the save go on; update drops the save on any other.
constexpr int OverwriteAnswer = -2;

// The field holds an untyped pointer. It has to be cast back before it is used, and above all
// before delete, so that the strings are destroyed.
ProgramStack* StackOf(void* pointer) { return static_cast<ProgramStack*>(pointer); }

Velkor::CamBuilder::IsvControlPanelBuilder* PanelBuilderOf(const Velkor::UICOMP* block)
{
    return dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(block->GetBuilder());
}

Velkor::Sim::SimManager* ManagerOf(const Velkor::UICOMP* block)
{
    Velkor::CamBuilder::IsvControlPanelBuilder* builder = PanelBuilderOf(block);
    return builder ? builder->GetSimManager() : nullptr;
}

// The variable tree's row of a variable line, and back.
Velkor::EASYTL_node_t NodeOfLine(int line) { return static_cast<Velkor::EASYTL_node_t>(line + 1); }
int LineOfNode(Velkor::EASYTL_node_t node) { return static_cast<int>(node) - 1; }

// These are positions in the list that CseVariableMenu returns; a change of order there has to be
// made here too.
constexpr int DeleteVariableEntry = 0;
constexpr int RenameVariableEntry = 1;

std::vector<std::string> CseVariableMenu(Velkor::EASYTL_menu_app*, Velkor::EASYTL_node_t, void*)
{
    return {"Delete", "Rename"};
}

// A deleted line keeps its number: the lines after it are not renumbered, and
// the refresh passes over the rows that are gone.
void CseVariableMenuEvent(Velkor::EASYTL_menu_app* app, Velkor::EASYTL_node_t node, int entry, void*)
{
    if (entry == DeleteVariableEntry)
        app->DeleteNode(node);
    else if (entry == RenameVariableEntry)
        app->EditNode(node);
}

// Runs once the user has edited a name, after Rename or on a freshly added row. `block` is the
// IsvNcProgram handed over when the menu application was created, so the cast back is exact.
void CseVariableRenamed(Velkor::EASYTL_menu_app*, Velkor::EASYTL_node_t node, const char* name, void* block)
{
    static_cast<IsvNcProgram*>(block)->EvaluateVariable(LineOfNode(node), name);
}

} // namespace

void IsvNcProgram::InitCreate(Velkor::CamBuilder::IsvControlPanelBuilder* builder) { InitCreateOnBuilder(this, builder); }

bool IsvNcProgram::IsInspectionRun() const
{
    Velkor::CamBuilder::IsvControlPanelBuilder* builder = PanelBuilderOf(this);
    return builder && builder->GetRunKind() == InspectionKind;
}

int IsvNcProgram::VisualizationType() const
{
    Velkor::CamBuilder::IsvControlPanelBuilder* builder = PanelBuilderOf(this);
    // Without a builder the type falls back to tool path simulation, for which UpdateVisibility
    // hides the stack choice, the save button and the variables.
    return builder ? static_cast<int>(builder->GetVisualizationType()) : ToolPathSimulation;
}

void IsvNcProgram::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = dynamic_cast<Velkor::CamBuilder::IsvControlPanelBuilder*>(data);
    // Set before the builder is tested, so that "no line" is in place even when init stops early.
    set_m_highlightedLine(-1);
    if (!builder)
        return;
    BindBlockBuilder(this, builder);
    static const char* const mainOnly[] = {"Main"};
    set_m_ncCurrent(Velkor::UICOMP_enumFactory::Create("##02Current", 1, mainOnly));
    m_ncCurrent->set_value(0);
    Velkor::UI::FW::SetLogicalProperty(m_ncCurrent, "PullDown", true);
    // The choices are program names, which must appear exactly as they are.
    m_ncCurrent->SetTranslated(false);
    set_m_ncSaveAs(Velkor::UICOMP_buttonFactory::ActionIcon("Save NC Program", "g_code_saveas"));
    m_ncSaveAs->set_option(true);
    // Stays off until SetSaveSensitivity turns it on; ResetProgram turns it off again.
    m_ncSaveAs->set_sensitivity(false);
    set_m_ncListbox(Velkor::UICOMP_list_boxFactory::Create("", 0, nullptr));
    m_ncListbox->set_list_option(1, true);
    const int rows = CCD_ask_isv_dialog_nc_program_size();
    m_ncListbox->set_visible_rows(rows);
    Velkor::UI::FW::SetIntegerProperty(m_ncListbox, "MinimumHeight", rows);
    Velkor::UI::FW::SetLogicalProperty(m_ncListbox, "StretchHeight", true);
    set_m_treeControlCseVariable(Velkor::UICOMP_tree_controlFactory::Create(""));
    m_treeControlCseVariable->SetHeight(140);
    m_treeControlCseVariable->SetMinimumHeight(rows);
    m_treeControlCseVariable->SetStretchHeight(true);
    set_m_addButtonCseVariable(Velkor::UICOMP_buttonFactory::ActionIcon("Add CSE Variable", "add_new"));
    Velkor::UICOMP* variables[] = {m_treeControlCseVariable, m_addButtonCseVariable};
    set_m_groupCseVariable(Velkor::UICOMP_groupFactory::Create("CSE Variables", 2, variables));
    m_groupCseVariable->set_expanded(false);
    Velkor::UICOMP* members[] = {m_ncCurrent, m_ncSaveAs, m_ncListbox, m_groupCseVariable};
    set_m_ncProgramGroup(
        Velkor::UICOMP_groupFactory::Create(IsInspectionRun() ? "Inspection Program" : "NC Program", 4, members));
    m_ncProgramGroup->set_expanded(true);
    // Made only for NC runs, with "Main" at the bottom. Everything that uses the stack tests for
    // null first.
    if (!IsInspectionRun())
        set_m_currentStack(new ProgramStack{"Main"});
}

void IsvNcProgram::implement_destroy()
{
    // The block owns the stack. Clearing the field afterwards makes later calls find no stack
    // instead of a deleted one.
    delete StackOf(m_currentStack);
    set_m_currentStack(nullptr);
}

void IsvNcProgram::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::EASYTL_tree_list* list = m_treeControlCseVariable ? m_treeControlCseVariable->ask_tree_list() : nullptr;
    if (!list)
        return;
    // Name edits and menu picks in the tree reach this block only through these callbacks, with
    // `this` as their client pointer.
    Velkor::EASYTL_menu_callbacks callbacks;
    callbacks.menu = CseVariableMenu;
    callbacks.menuEvent = CseVariableMenuEvent;
    callbacks.nameEdited = CseVariableRenamed;
    Velkor::EASYTL_menu_app* app =
        Velkor::EASYTL_menu_appFactory::Create(list, "Name", this, callbacks, Velkor::EASYTL_app_options{});
    // "Name" is column 0, so Value becomes 1 and Type 2, the numbers EvaluateVariable writes to.
    // Adding a column before them would shift both.
    app->AddColumn("Value", 100);
    app->AddColumn("##102Type", 0);
    app->SetColumnWidth(0, 100);
    app->SetColumnWidth(1, 100);
    set_m_treeApp(app);
    Velkor::UICOMP::dialog_post_constructor(shown);
}

void IsvNcProgram::SetStackLevel(int level)
{
    // With no stack to choose from, an inspection run stays at level 0 whatever level is asked
    // for.
    if (IsInspectionRun()) {
        set_m_stackLevelIndex(0);
        return;
    }
    set_m_stackLevelIndex(level);
    if (m_ncCurrent)
        m_ncCurrent->set_value(level);
}

void IsvNcProgram::AddLine(const char* text)
{
    // Counted even when there is no list box, since RemoveFirstLines and HighlightLine measure
    // against this number.
    set_m_numNcLines(m_numNcLines + 1);
    if (m_ncListbox)
        m_ncListbox->insert_item(m_ncListbox->ask_num_items(), text);
}

void IsvNcProgram::ClearLines()
{
    if (m_ncListbox)
        m_ncListbox->delete_items(0, -1);
    set_m_numNcLines(0);
}

// The simulation's count is taken as far as the lines go: no fewer than
// none, no more than the list holds.
void IsvNcProgram::RemoveFirstLines(int count)
{
    // With 10 lines, a count of 15 removes 10 and a count of -2 removes none, so the line count
    // cannot fall below zero.
    count = std::clamp(count, 0, m_numNcLines);
    if (count == 0)
        return;
    if (m_ncListbox)
        m_ncListbox->delete_items(0, count);
    set_m_numNcLines(m_numNcLines - count);
}

void IsvNcProgram::HighlightLine(int line)
{
    // A line at or past the count leaves the remembered line as it was: with five lines, 4 is
    // stored and 5 is not. The list box is asked to select it either way.
    if (line < m_numNcLines)
        set_m_highlightedLine(line);
    if (m_ncListbox)
        m_ncListbox->set_selected({line});
}

void IsvNcProgram::Push(const char* name)
{
    ProgramStack* stack = StackOf(m_currentStack);
    if (!stack || IsInspectionRun())
        return;
    // A null name still adds an entry, an empty one, so that each Push keeps its matching Pop.
    stack->emplace_back(name ? name : "");
    Velkor::Sim::SimManager* manager = ManagerOf(this);
    RebuildCurrentChoice(manager && manager->GetVcr()->IsStopped());
}

bool IsvNcProgram::Pop()
{
    ProgramStack* stack = StackOf(m_currentStack);
    // The bottom entry is never popped: from "Main" and one subprogram the first Pop returns true
    // and leaves "Main", the next returns false.
    if (!stack || IsInspectionRun() || stack->size() < 2)
        return false;
    stack->pop_back();
    Velkor::Sim::SimManager* manager = ManagerOf(this);
    RebuildCurrentChoice(manager && manager->GetVcr()->IsStopped());
    return true;
}

std::vector<std::string> IsvNcProgram::GetStack() const
{
    const ProgramStack* stack = StackOf(m_currentStack);
    // The caller gets a copy, which later pushes and pops do not change.
    return stack ? *stack : std::vector<std::string>{};
}

void IsvNcProgram::ResetProgram()
{
    set_m_numNcLines(0);
    set_m_highlightedLine(-1);
    // An inspection run only loses its lines, count and highlight; the level, the stack, the
    // choice and the save button belong to NC runs.
    if (!IsInspectionRun()) {
        set_m_stackLevelIndex(0);
        if (ProgramStack* stack = StackOf(m_currentStack))
            *stack = {"Main"};
        // Has to follow the reset of the stack, from which it reads the names. Passing false
        // leaves the list's sensitivity alone.
        RebuildCurrentChoice(false);
        if (m_ncCurrent)
            m_ncCurrent->set_value(0);
        SetSaveSensitivity(false);
    }
    if (m_ncListbox)
        m_ncListbox->delete_items(0, -1);
}

void IsvNcProgram::SetSaveSensitivity(bool sensitive)
{
    if (m_ncSaveAs)
        m_ncSaveAs->set_sensitivity(sensitive);
}

void IsvNcProgram::RebuildCurrentChoice(bool stopped)
{
    const ProgramStack* stack = StackOf(m_currentStack);
    if (!stack || !m_ncCurrent)
        return;
    std::vector<const char*> names;
    for (const std::string& name : *stack)
        names.push_back(name.c_str());
    // The pointers lead into the stack's own strings, so the stack must not change until this call
    // has returned.
    m_ncCurrent->set_choices(static_cast<int>(names.size()), names.data());
    // Selects the innermost program: with three entries on the stack, choice 2.
    m_ncCurrent->set_value(static_cast<int>(names.size()) - 1);
    // In a stopped simulation, lines can be picked only while "Main" is alone on the stack. If it
    // is not stopped, the list keeps the sensitivity it had.
    if (stopped && m_ncListbox)
        m_ncListbox->set_sensitivity(stack->size() == 1);
}

void IsvNcProgram::UpdateVisibility()
{
    // CSE machine code shows the stack choice and the save button, tool path simulation neither,
    // and the remaining type only the save button. An inspection run hides both. The variables
    // depend on the type and a customer default, not on the run kind.
    const int type = VisualizationType();
    const bool inspection = IsInspectionRun();
    if (m_ncCurrent)
        m_ncCurrent->set_visibility(type == CseMachineCode && !inspection);
    if (m_ncSaveAs)
        m_ncSaveAs->set_visibility(!inspection && type != ToolPathSimulation);
    if (m_groupCseVariable)
        m_groupCseVariable->set_visibility(type == CseMachineCode && CCD_ask_isv_show_cse_variables_group());
}

void IsvNcProgram::UpdateLayout()
{
    if (!m_ncCurrent || !m_ncSaveAs || !m_ncListbox)
        return;
    const int type = VisualizationType();
    m_ncCurrent->ask_dialog_layout().set_top_attachment(nullptr);
    m_ncCurrent->ask_dialog_layout().set_left_attachment(nullptr);
    m_ncSaveAs->ask_dialog_layout().set_top_attachment(m_ncCurrent);
    m_ncSaveAs->ask_dialog_layout().set_right_attachment(nullptr);
    Velkor::UIFW_dialog_layout& list = m_ncListbox->ask_dialog_layout();
    list.set_left_attachment(nullptr);
    // Both neighbours are hidden in these cases, so the list takes the full width and the top
    // instead of being attached to them.
    if (IsInspectionRun() || type == ToolPathSimulation) {
        list.set_top_attachment(nullptr);
        list.set_right_attachment(nullptr);
        return;
    }
    list.set_right_attachment(m_ncSaveAs);
    // The stack choice is visible only for CSE machine code; for the other type the list starts at
    // the top, beside the save button.
    list.set_top_attachment(type == CseMachineCode ? m_ncCurrent : nullptr);
}

void IsvNcProgram::RefreshVariables()
{
    auto* app = static_cast<Velkor::EASYTL_menu_app*>(m_treeApp);
    if (!app)
        return;
    for (int line = 0; line < m_maxTreeNode; ++line)
        if (app->HasNode(NodeOfLine(line)))
            EvaluateVariable(line, app->AskText(NodeOfLine(line)).c_str());
}

void IsvNcProgram::EvaluateVariable(int line, const char* name)
{
    auto* app = static_cast<Velkor::EASYTL_menu_app*>(m_treeApp);
    Velkor::Sim::SimManager* manager = ManagerOf(this);
    if (!app || !manager)
        return;
    static const char* const colours[] = {"#000000", "#0000FF", "#FF00FF"};
    const char* context = manager->GetContextName();
    std::string value = "Undefined";
    std::string type = "Undefined";
    const char* colour = "#FF0000";
    // Scopes are tried in order and the first hit wins: a name found in both scope 0 and scope 2
    // shows the value of scope 0, in black. With no hit, the row keeps "Undefined" and red.
    for (int scope = 0; scope < 3; ++scope) {
        // Fresh strings for each try, so that a failed lookup cannot overwrite the defaults.
        std::string foundValue;
        std::string foundType;
        if (manager->FindCseVariable(context, name, scope, foundValue, foundType)) {
            value = foundValue;
            type = foundType;
            colour = colours[scope];
            break;
        }
    }
    app->SetColumnText(NodeOfLine(line), 1, value.c_str());
    app->SetColumnText(NodeOfLine(line), 2, type.c_str());
    Velkor::UI::FW::SetStringsProperty(m_treeControlCseVariable, ("Colour " + std::to_string(line)).c_str(), 1,
                                       &colour);
}

void IsvNcProgram::SaveProgramTo(const char* path)
{
    Velkor::Sim::SimManager* manager = ManagerOf(this);
    if (!manager)
        return;
    // With no old file to protect, the program is written straight to its final name.
    if (!CFI_file_exists(path)) {
        if (const int failed = manager->SaveNcProgram(path))
            ReportOnDialog(this, failed);
        return;
    }
    // The program goes beside the old file first, which stays until the new one is saved.
    const std::string saved = std::string(path) + ".tmp";
    // Returning here, before the delete, is what keeps the old program when the save fails.
    if (const int failed = manager->SaveNcProgram(saved.c_str())) {
        ERROR_lprintf("*** The NC program could not be saved to %s.\n", path);
        ReportOnDialog(this, failed);
        return;
    }
    // A failed delete is only logged; the rename is still tried, and its result decides whether
    // the user gets an error.
    if (const int error = CFI_delete_file(path)) {
        ERROR_lprintf("*** CFI_delete_file was unable to delete file %s.\n", path);
        ERROR_lprintf("    Error code was %d\n", error);
    }
    // Saved but left beside the file: the user learns the program is not under its name.
    if (const int failed = CFI_rename_file(saved.c_str(), path)) {
        ERROR_lprintf("*** The NC program saved to %s could not be renamed to %s.\n", saved.c_str(), path);
        ReportOnDialog(this, failed);
    }
}

Velkor::OM::UpdateResult IsvNcProgram::update()
{
    // May be null, so each branch that needs the manager tests it; the events count as handled
    // without one.
    Velkor::Sim::SimManager* manager = ManagerOf(this);
    if (m_ncCurrent && m_ncCurrent->ask_event()) {
        set_m_stackLevelIndex(m_ncCurrent->ask_value());
        if (manager)
            manager->ChangeStackLevel(m_stackLevelIndex);
        return Velkor::OM::UpdateHandled;
    }
    if (m_ncSaveAs && m_ncSaveAs->ask_event()) {
        char path[NcPathSize] = "";
        // A nonzero result from the file box ends the command with nothing saved.
        if (BUI_create_filebox(NcProgramFileType, "Program File name", "Save NC Program File", path))
            return Velkor::OM::UpdateHandled;
        // SaveProgramTo replaces an existing file without asking, so the question has to come
        // before it.
        if (CFI_file_exists(path)) {
            static constexpr char yesNo[4] = {1, 1, 0, 0};
            const char* const line = "Do you want to overwrite the existing file?";
            if (mtWarningDialog("Save NC Program File", &line, 1, 0, yesNo) != OverwriteAnswer)
                return Velkor::OM::UpdateNotHandled;
        }
        SaveProgramTo(path);
        return Velkor::OM::UpdateHandled;
    }
    if (m_ncListbox && m_ncListbox->ask_event()) {
        // A line number means something only within one program, so the chosen stack level goes
        // with it; 0 stands in when there is no stack choice.
        if (manager && !m_ncListbox->ask_selected().empty())
            manager->GoToNcLine(m_ncCurrent ? m_ncCurrent->ask_value() : 0, m_ncListbox->ask_selected().front());
        return Velkor::OM::UpdateHandled;
    }
    if (m_addButtonCseVariable && m_addButtonCseVariable->ask_event()) {
        if (auto* app = static_cast<Velkor::EASYTL_menu_app*>(m_treeApp)) {
            // The new row takes the next free line number and opens for editing at once; the name
            // typed in comes back through CseVariableRenamed.
            app->AddNode(0, NodeOfLine(m_maxTreeNode), "NEW_VARIABLE", "");
            app->EditNode(NodeOfLine(m_maxTreeNode));
        }
        // Raised before the refresh, whose loop stops short of this number and would otherwise
        // miss the new row.
        set_m_maxTreeNode(m_maxTreeNode + 1);
        RefreshVariables();
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

int IsvNcProgram::ask_num_dialog_items() { return OneDialogItem(); }

void IsvNcProgram::ask_dialog_items(MT_item_s* items)
{
    // Worked out again whenever the dialog asks for its items, so a changed visualization type
    // takes effect then. UpdateLayout relies on the same conditions, and the two must be kept in
    // agreement.
    UpdateVisibility();
    UpdateLayout();
    FillSingleChildItem(items, m_ncProgramGroup);
}

} // namespace Velkor::CamUI
