/*
 * Runs a dialog that edits an export builder and starts the export on OK. implement_init takes the
 * caller's builder or makes one, and the widgets are loaded from it. update writes a changed
 * option to the builder at once, one widget per call. The file list works differently: its rows
 * hold the paths while the dialog is open, and on_okay rebuilds the builder's list from them
 * before validating and exporting.
 */
#include "simulation/CamUI_VmExport.hxx"

#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "artisan/VmExportBuilder.hxx"
#include "blocks/List.hxx"
#include "featscan/FileBrowsers.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "kernos/Error.hxx"
#include "kernos/OM.hxx"
#include "kernos/System.hxx"
#include "simulo/ControlPanel.hxx"

namespace Velkor::CamUI {

namespace {

constexpr int VmExportNoBuilder = 3775002;

// The order is tied to the builder's Validate codes, counted from 1: code 4 picks entry 3, the
// tolerance message. A text inserted in the middle would shift the ones after it.
const char* const VmExportRefusals[] = {
    "At least one item must be selected for export.",
    "At least one Post Processor file must be specified,\nif Post Processor output files export is selected",
    "Each Post Processor file must be specified only once.",
    "The Triangle Tolerance must be greater then zero.",
    "A Destination Directory must be specified.",
};

// Holds the texts by value, because the callers pass c_str pointers from it to the list and need
// them alive during that call.
struct VmExportFileTexts {
    std::string name;
    std::string directory;
};

// A path the host cannot split is shown whole, so that its row, and the
// builder's entry with it, outlive the next OK.
VmExportFileTexts VmExportSplitPath(const char* path)
{
    // A null path is treated as an empty one.
    const std::string whole(path ? path : "");
    // Each buffer has room for the whole path and its terminator, and is filled with zeros so that
    // it reads as empty if nothing is written.
    std::vector<char> name(whole.size() + 1, '\0');
    std::vector<char> directory(whole.size() + 1, '\0');
    // Both calls must return 0; if either fails, neither part is used.
    if (CFI_get_simple_name(whole.c_str(), static_cast<int>(whole.size()), name.data()) == 0 &&
        CFI_ask_directory(whole.c_str(), directory.data()) == 0)
        return {name.data(), directory.data()};
    return {whole, std::string()};
}

// The rows are filled before the layout: they need both columns already.
void VmExportListColumns(Velkor::UICOMP_list* list)
{
    const char* columns[] = {nat110("Filename"), nat110("Path")};
    list->set_columns(2, columns);
}

} // namespace

Velkor::CamBuilder::VmExportBuilder* VmExport::ExportBuilder() const
{
    // Null when there is no builder or it is of another kind, so each caller tests the result
    // before using it.
    return dynamic_cast<Velkor::CamBuilder::VmExportBuilder*>(GetBuilder());
}

// A builder of another kind is refused rather than taken for an export one;
// a builder the dialog makes itself goes with the dialog.
void VmExport::implement_init(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::VmExportBuilder* builder = nullptr;
    if (data) {
        builder = dynamic_cast<Velkor::CamBuilder::VmExportBuilder*>(data);
        if (!builder) {
            // The class name of the rejected object goes into the message; "none" stands in when
            // the class has no name.
            const char* given = OM_ask_class_name(data->GetClassId());
            ERROR_raise(__FILE__, __LINE__, VmExportNoBuilder, "%s class received no builder object (%s).",
                        "Velkor::CamUI::VmExport", given ? given : "none");
        }
    } else {
        builder = Velkor::CamBuilder::VmExportBuilderFactory::Create(0);
    }
    SetBuilder(builder);
    set_delete_builder_on_destroy(data == nullptr);
    create_tree(builder, data != nullptr);
    // Comes after create_tree because PopulateList returns without adding rows while the list
    // widget is missing.
    PopulateList();
    post_init();
}

Velkor::UI::Comp::NativeFileBrowser* VmExport::CreateFileRow(const char* title)
{
    auto* row =
        static_cast<Velkor::UI::Comp::NativeFileBrowser*>(OM_create_object(Velkor::UI::Comp::NativeFileBrowserClassId));
    // The browser is initialised before its label and filter are set. A null title skips both
    // settings, as for the blank "New" rows.
    row->init(nullptr);
    row->post_init();
    if (title) {
        row->set_label(title);
        row->SetTextFilter("*.*");
    }
    return row;
}

void VmExport::set_default_configuration()
{
    set_title(nat110("Norvik Virtual Machine"));
    set_cue(nat110("Specify the items to export"));
    set_properties_from_memory(true);
    Velkor::CamBuilder::VmExportBuilder* builder = ExportBuilder();
    // Title and cue are set in any case; the rest needs the builder's values and these widgets.
    if (!builder || !m_itemsGroup || !m_ncProgramSubGroup || !m_optionGroup || !m_ncProgramList)
        return;

    m_itemsGroup->set_label(nat110("Export Items"));
    const std::pair<Velkor::UICOMP_toggle*, const char*> toggles[] = {{m_tools, "Tools"},
                                                                      {m_blank, "Blank"},
                                                                      {m_part, "Part"},
                                                                      {m_fixture, "Fixture"},
                                                                      {m_ncProgram, "Post Processor output files"}};
    for (const auto& [toggle, label] : toggles)
        toggle->set_label(nat110(label));
    // From here the toggles start with what the builder holds, so a builder passed in by the
    // caller shows its own settings.
    m_tools->set_value(builder->GetExportTools());
    m_blank->set_value(builder->GetExportBlank());
    m_part->set_value(builder->GetExportPart());
    m_fixture->set_value(builder->GetExportFixture());
    m_ncProgram->set_value(builder->GetExportNcPrograms());
    Velkor::UICOMP* items[] = {m_tools, m_blank, m_part, m_fixture, m_ncProgram, m_ncProgramSubGroup};
    m_itemsGroup->set_members(static_cast<int>(std::size(items)), items);

    m_ncProgramSubGroup->set_label(nat110("Post Processor output files"));
    Velkor::UICOMP* files[] = {m_ncProgramList};
    m_ncProgramSubGroup->set_members(1, files);
    // The file list shows only while output files are exported; update applies the same rule when
    // the toggle changes.
    m_ncProgramSubGroup->set_visibility(builder->GetExportNcPrograms());

    VmExportListColumns(m_ncProgramList);
    m_ncProgramList->SetHasColumnTitles(true);
    const char* addTitle[] = {nat110("Add")};
    Velkor::UI::FW::SetStringsProperty(m_ncProgramList, "AddButtonTitle", 1, addTitle);
    m_ncProgramList->set_add_button_sensitivity(true);
    m_ncProgramList->set_list_expanded_state(true);
    // The callbacks take no object of their own, so the dialog is passed along and
    // CreateRowCallback casts it back to VmExport.
    m_ncProgramList->set_create_fn(&VmExport::CreateRowCallback, this);
    m_ncProgramList->set_delete_fn(&VmExport::DeleteRowCallback, this);
    m_ncProgramList->set_seed(CreateFileRow(nat110("File Browser")));

    m_optionGroup->set_label(nat110("Options"));
    Velkor::UICOMP* options[] = {m_toolNaming, m_zeroPointNaming, m_tolerance, m_destination};
    m_optionGroup->set_members(static_cast<int>(std::size(options)), options);
    m_toolNaming->set_label(nat110("Tool Naming"));
    const char* toolNames[] = {nat110("Tool Number"), nat110("Name"), nat110("Catalog Number"),
                               nat110("Library Reference")};
    // The chosen value goes to and from the builder as a plain number, so the order of these texts
    // must agree with the builder's numbering. The same holds for the zero point names.
    m_toolNaming->set_choices(4, toolNames);
    m_toolNaming->set_value(builder->GetToolNaming());
    m_zeroPointNaming->set_label(nat110("Zero Point Naming"));
    const char* zeroNames[] = {nat110("G-Code"), nat110("Number")};
    m_zeroPointNaming->set_choices(2, zeroNames);
    m_zeroPointNaming->set_value(builder->GetZeroPointNaming());
    m_tolerance->set_label(nat110("Triangle Tolerance"));
    m_tolerance->set_value(builder->GetTriangleTolerance());
    m_destination->set_label(nat110("Destination Folder"));
    m_destination->SetValue(builder->GetDestination());
}

void VmExport::PopulateList()
{
    Velkor::CamBuilder::VmExportBuilder* builder = ExportBuilder();
    if (!builder || !m_ncProgramList)
        return;
    VmExportListColumns(m_ncProgramList);
    const int count = builder->GetNumNcPrograms();
    // An empty builder still gets one blank row for the user to fill in. That row is a file
    // browser like the others, so on_okay counts it too.
    if (count <= 0) {
        Velkor::UICOMP* row[] = {CreateFileRow(nullptr)};
        const char* texts[] = {nat110("New"), ""};
        m_ncProgramList->append(1, texts, row);
        return;
    }
    for (int index = 0; index < count; ++index) {
        const char* path = builder->GetNcProgram(index);
        const VmExportFileTexts shown = VmExportSplitPath(path);
        Velkor::UI::Comp::NativeFileBrowser* browser = CreateFileRow(nat110("File Browser"));
        // The browser keeps the full path, which is what on_okay reads back; the two columns are
        // for display.
        browser->SetValue(path ? path : "");
        Velkor::UICOMP* row[] = {browser};
        const char* texts[] = {shown.name.c_str(), shown.directory.c_str()};
        m_ncProgramList->append(1, texts, row);
        // Called for each row in turn, so the last file is the one brought into view at the end.
        m_ncProgramList->EnsureVisible(browser);
    }
}

void VmExport::UpdateList()
{
    int updatedPlace = -1;
    Velkor::UICOMP* row = m_ncProgramList->find_updated(&updatedPlace);
    const int index = row ? m_ncProgramList->find_index(row) : -1;
    // Nothing is redrawn when no row changed, the row is not in the list, or it is not a file
    // browser.
    if (index < 0 || !IsA(row, Velkor::UI::Comp::NativeFileBrowserClassId))
        return;
    const VmExportFileTexts shown =
        VmExportSplitPath(static_cast<Velkor::UI::Comp::NativeFileBrowser*>(row)->GetValue());
    const char* texts[] = {shown.name.c_str(), shown.directory.c_str()};
    // Only the displayed texts change here; the builder learns the new path on OK.
    m_ncProgramList->set_row_texts(index, texts);
}

Velkor::UICOMP* VmExport::CreateRowCallback(void* dialog, std::vector<std::string>* texts)
{
    auto* self = static_cast<VmExport*>(dialog);
    // The same texts as the blank row PopulateList adds, so both kinds of new row look alike.
    if (texts)
        *texts = {nat110("New"), ""};
    // The seed browser is one object reused for each addition, so a path left in it is cleared
    // first.
    if (auto* seed = dynamic_cast<Velkor::UI::Comp::NativeFileBrowser*>(self->m_ncProgramList->ask_seed()))
        seed->SetValue("");
    return self->CreateFileRow(nullptr);
}

int VmExport::DeleteRowCallback(void*, Velkor::UICOMP* row, int)
{
    // The row object is deleted here, but the builder is not told: on_okay collects only the rows
    // that remain, which drops the file.
    if (row)
        OM_delete_object(row);
    return 0;
}

Velkor::OM::UpdateResult VmExport::update()
{
    Velkor::CamBuilder::VmExportBuilder* builder = ExportBuilder();
    if (!builder)
        return UICOMP::update();
    // Pairs each plain toggle with its setter. The output files toggle is handled apart because it
    // also shows or hides the list.
    const std::pair<Velkor::UICOMP_toggle*, void (Velkor::CamBuilder::VmExportBuilder::*)(bool)> toggles[] = {
        {m_tools, &Velkor::CamBuilder::VmExportBuilder::SetExportTools},
        {m_blank, &Velkor::CamBuilder::VmExportBuilder::SetExportBlank},
        {m_part, &Velkor::CamBuilder::VmExportBuilder::SetExportPart},
        {m_fixture, &Velkor::CamBuilder::VmExportBuilder::SetExportFixture}};
    for (const auto& [toggle, setter] : toggles)
        if (toggle && toggle->ask_event()) {
            (builder->*setter)(toggle->ask_value());
            return Velkor::OM::UpdateHandled;
        }
    if (m_ncProgram && m_ncProgram->ask_event()) {
        builder->SetExportNcPrograms(m_ncProgram->ask_value());
        // Visibility follows the value read back from the builder, not the toggle.
        m_ncProgramSubGroup->set_visibility(builder->GetExportNcPrograms());
        return Velkor::OM::UpdateHandled;
    }
    if (m_toolNaming && m_toolNaming->ask_event()) {
        builder->SetToolNaming(m_toolNaming->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    // The builder is read for the choice, so it keeps what the user changes.
    if (m_zeroPointNaming && m_zeroPointNaming->ask_event()) {
        builder->SetZeroPointNaming(m_zeroPointNaming->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    if (m_tolerance && m_tolerance->ask_event()) {
        builder->SetTriangleTolerance(m_tolerance->ask_value());
        return Velkor::OM::UpdateHandled;
    }
    if (m_destination && m_destination->ask_event()) {
        builder->SetDestination(m_destination->GetValue());
        return Velkor::OM::UpdateHandled;
    }
    if (m_ncProgramList && m_ncProgramList->ask_event()) {
        UpdateList();
        return Velkor::OM::UpdateHandled;
    }
    // Events of no widget handled above go to the base class.
    return UICOMP::update();
}

int VmExport::on_okay()
{
    Velkor::CamBuilder::VmExportBuilder* builder = ExportBuilder();
    if (!builder)
        return 1;
    // Emptied first, so an OK repeated after a refusal does not add the files twice and deleted
    // rows disappear.
    builder->SetNumNcPrograms(0);
    int count = 0;
    for (Velkor::UICOMP* row : m_ncProgramList ? m_ncProgramList->ask_comps() : std::vector<Velkor::UICOMP*>()) {
        if (!row || !IsA(row, Velkor::UI::Comp::NativeFileBrowserClassId))
            continue;
        // The builder's list grows before the entry is written: the third file sets the number to
        // 3 and then fills index 2.
        builder->SetNumNcPrograms(++count);
        builder->SetNcProgram(count - 1, static_cast<Velkor::UI::Comp::NativeFileBrowser*>(row)->GetValue());
    }
    const int code = builder->Validate();
    // Codes 1 to 5 have a message: it is shown, the code is returned and nothing is exported.
    // Other codes, 0 among them, go on to the export.
    if (code >= 1 && code <= static_cast<int>(std::size(VmExportRefusals))) {
        ReportOnDialog(this, -1, VmExportRefusals[code - 1], 0);
        return code;
    }
    builder->Export();
    return 0;
}

} // namespace Velkor::CamUI
