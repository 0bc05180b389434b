/*
 * Lets the user pick a part from a menu and then an object from a tree of that part's setup, and
 * stores the pair as the blank's source. A menu change runs SourceOptionChanged, which finds or
 * browses for the part, refills the tree through FillTree and selects the stored source if it is
 * there. m_previousOption remembers the last option that was carried through; a cancelled browse
 * returns to it, and on_apply derives the part from it. The tree must exist before the first fill,
 * so dialog_post_constructor creates it first.
 */
#include "geometry/CamUI_SelectIpwSource.hxx"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "artisan/BlankIpwBuilder.hxx"
#include "forma/FileBox.hxx"
#include "forma/FileSpec.hxx"
#include "forma/PartFiles.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_ErrorReport.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/NameString.hxx"
#include "kernos/System.hxx"
#include "machina/GroupNodes.hxx"
#include "machina/Operation.hxx"
#include "machina/Param.hxx"
#include "machina/Preferences.hxx"
#include "machina/Setup.hxx"
#include "machina/SetupViews.hxx"
#include "navis/NavigatorIcons.hxx"
#include "toolbelt/Runtime.hxx"

namespace Velkor::CamUI {

namespace {

constexpr const char* WorkPartOption = "Work Part";
constexpr const char* BrowseOption = "Browse...";
constexpr int SetSourceOperation = 1;
constexpr int AskSourceOperation = 2;
constexpr int BrowseMessageCode = -1;
constexpr int BrowseCancelled = -3;
constexpr int BrowseChosen = -2;
constexpr int PartFileBoxType = 64;
constexpr std::size_t LoadMessageSize = 133;

// The part file the user chooses for "Browse...": -2 with its name, -3 Cancel.
int AskIpwPartFile(std::string& name)
{
    char buffer[PART_file_name_size] = {};
    const int answer = REPLACE_open_part_file_dialog("Choose IPW part", buffer, 1);
    // Answer 4 passes the choice on to the plain file box, which is given the same buffer; a
    // return of 0 there counts as chosen and other results as cancelled.
    if (answer == 4)
        return BUI_create_filebox(PartFileBoxType, "Choose IPW part", "IPW part", buffer) == 0
                   ? (name = buffer, BrowseChosen)
                   : BrowseCancelled;
    if (answer == 2 || answer == 3) {
        name = buffer;
        return name.empty() ? BrowseCancelled : BrowseChosen;
    }
    return BrowseCancelled;
}

void ReportBrowseError(const Velkor::UICOMP* dialog, const char* message)
{
    ReportOnDialog(dialog, BrowseMessageCode, message, 0);
}

char* SourceOptionCopy(const std::string& text)
{
    auto* copy = static_cast<char*>(SM_alloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// The builder's current source: its part and object (0: none).
void AskCurrentIpwSource(Velkor::CamBuilder::BlankIpwBuilder* builder, Velkor::OM::tag_t* part,
                         Velkor::OM::tag_t* object)
{
    *part = 0;
    *object = 0;
    // A query: unanswered, no part and no object.
    static_cast<void>(Velkor::JAM::ClassInitializer::GetUnjournalledInterface("CAM.BlankIpw")
                          ->Call(AskSourceOperation, {OM_ask_object_tag(builder), part, object}));
}

// The part an option of the menu names (0: none, or "Browse...").
Velkor::OM::tag_t OptionPart(Velkor::CamBuilder::BlankIpwBuilder* builder, const Velkor::UICOMP_enum* menu, int option)
{
    // Options are told apart by text, since their places vary: the part names lie between the two
    // fixed options. An index outside the menu, such as -1, gives 0.
    const std::vector<std::string>& choices = menu->ask_choices();
    if (option < 0 || option >= static_cast<int>(choices.size()))
        return 0;
    if (choices[option] == nat110(WorkPartOption))
        return builder->GetWorkPart();
    return choices[option] == nat110(BrowseOption) ? 0 : builder->FindPart(choices[option]);
}

// The tree list's node callback: a row whose object cannot be a source is
// marked, and a click on a marked row is ignored.
void IpwSourceNodeQuery(Velkor::EASYTL_app* tree, int kind, Velkor::EASYTL_node_t node, int* value,
                        void* clientData)
{
    auto* self = static_cast<SelectIpwSource*>(clientData);
    if (MACH__checking_level > 0) {
        if (!tree)
            ERROR_assertion_failed(__FILE__, __LINE__, "tree != NULL");
        if (!self)
            ERROR_assertion_failed(__FILE__, __LINE__, "self != NULL");
    }
    if (!tree || !self)
        return;
    if (kind == Velkor::EASYTL_query_marking && !self->IsValidSource(node))
        *value = Velkor::EASYTL_marked_unusable;
    else if (kind == Velkor::EASYTL_query_marked_click)
        *value = Velkor::EASYTL_marked_click_ignored;
}

// A part's full path (the builder's name for it where the session knows none).
std::string PartFilePath(Velkor::CamBuilder::BlankIpwBuilder* builder, Velkor::OM::tag_t part)
{
    std::string path = PART_get_part_file_spec(part);
    return path.empty() ? builder->GetPartFileName(part) : path;
}

// The name the builder stores for a source part: a part in the work part's
// directory by its file name alone, so that both can move together.
std::string SourcePartName(Velkor::CamBuilder::BlankIpwBuilder* builder, Velkor::OM::tag_t part)
{
    // With /jobs/a/blank.prt as source and /jobs/a/work.prt as work part the directories match and
    // the result is blank.prt; a source in /jobs/b keeps its full path. So does a path that cannot
    // be split. While RTENV_ask_vqmanager_active holds, the converted name is returned before
    // directories are compared.
    const std::string path = PartFilePath(builder, part);
    if (RTENV_ask_vqmanager_active())
        return VQMGR_cam_convert_name_to_cli(path.c_str());
    const std::string workPath = PartFilePath(builder, builder->GetWorkPart());
    char directory[PART_file_name_size] = {};
    char name[PART_file_name_size] = {};
    char workDirectory[PART_file_name_size] = {};
    char workName[PART_file_name_size] = {};
    if (CFI_split_filespec(path.c_str(), directory, name) != 0 ||
        CFI_split_filespec(workPath.c_str(), workDirectory, workName) != 0)
        return path;
    return std::strcmp(directory, workDirectory) == 0 ? name : path;
}

} // namespace

void SelectIpwSource::implement_init(Velkor::OM::MethodicObject* data)
{
    if (IsA(data, Velkor::CamBuilder::BlankIpwBuilderClassId)) {
        // The builder is the blank's, which outlives this dialog.
        set_delete_builder_on_destroy(false);
        SetBuilder(static_cast<Velkor::CamBuilder::BlankIpwBuilder*>(data));
    }
    create_tree(data, data != nullptr);
    set_m_invalidNodeColor(COLOR_ask_hex_color_code(CP_ask_in_unused_group_color()).c_str());
}

Velkor::CamBuilder::BlankIpwBuilder* SelectIpwSource::IpwBuilder() const
{
    Velkor::JAX_BUILDER* builder = GetBuilder();
    return IsA(builder, Velkor::CamBuilder::BlankIpwBuilderClassId)
               ? static_cast<Velkor::CamBuilder::BlankIpwBuilder*>(builder)
               : nullptr;
}

void SelectIpwSource::set_default_configuration()
{
    UICOMP::set_default_configuration();
    set_title("IPW Source");
    if (m_sourceFrom) {
        m_sourceFrom->set_label(nat110("Copy IPW from"));
        // Part names are no texts to translate, and the two fixed options were translated at load.
        m_sourceFrom->SetTranslated(false);
        FillSourceOptions();
    }
    if (m_ipwGroup) {
        m_ipwGroup->set_label("IPW");
        UICOMP* members[] = {m_sourceFrom, m_sourceList};
        m_ipwGroup->set_members(2, members);
    }
    if (m_sourceList)
        m_sourceList->SetHeight(200);
}

// The work part comes first and "Browse..." last, if the builder allows it, so two source names
// give four options with indices 0 to 3. Without a builder the work part is the sole option.
void SelectIpwSource::AskSourceOptions(int* count, char*** texts)
{
    std::vector<std::string> options = {nat110(WorkPartOption)};
    if (Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder()) {
        for (const std::string& name : builder->GetSourcePartNames())
            options.push_back(name);
        if (builder->AllowsBrowse())
            options.push_back(nat110(BrowseOption));
    }
    *count = static_cast<int>(options.size());
    *texts = static_cast<char**>(SM_alloc(options.size() * sizeof(char*)));
    for (std::size_t i = 0; i < options.size(); ++i)
        (*texts)[i] = SourceOptionCopy(options[i]);
}

void SelectIpwSource::FillSourceOptions()
{
    int count = 0;
    char** texts = nullptr;
    AskSourceOptions(&count, &texts);
    m_sourceFrom->set_choices(count, texts);
    for (int i = 0; i < count; ++i)
        SM_free(texts[i]);
    SM_free(texts);
}

// Sets the menu to the option whose text names the part; with no match the menu stays as it was
// and the result is false. The match is exact, so the name must have the same form as the menu's,
// converted where RTENV_ask_vqmanager_active holds.
bool SelectIpwSource::SelectSourceOption(Velkor::OM::tag_t part)
{
    Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder();
    if (!builder || !m_sourceFrom)
        return false;
    // The builder lists the other parts as the session names part files.
    std::string text = nat110(WorkPartOption);
    if (part != builder->GetWorkPart()) {
        text = PartFilePath(builder, part);
        if (RTENV_ask_vqmanager_active())
            text = VQMGR_cam_convert_name_to_cli(text.c_str());
    }
    const std::vector<std::string>& choices = m_sourceFrom->ask_choices();
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == text) {
            m_sourceFrom->set_value(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// Carries the menu's present option through to the tree. It is also called once at opening,
// without a menu event, to fill the tree for the first time.
void SelectIpwSource::SourceOptionChanged()
{
    Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder();
    if (!builder || !m_sourceFrom)
        return;
    const int option = m_sourceFrom->ask_value();
    const std::vector<std::string>& choices = m_sourceFrom->ask_choices();
    Velkor::OM::tag_t part = 0;
    if (option >= 0 && option < static_cast<int>(choices.size()) && choices[option] == nat110(BrowseOption)) {
        part = BrowsePart(builder);
        if (part == 0) {
            // Cancelled or refused: the menu goes back, the tree stays.
            m_sourceFrom->set_value(m_previousOption);
            return;
        }
        // The loaded part may add a name to the builder's list, so the menu is refilled before the
        // part's option is looked up in it.
        FillSourceOptions();
        SelectSourceOption(part);
    } else {
        part = OptionPart(builder, m_sourceFrom, option);
    }
    // Read back from the menu and not taken from option, since the refill and the selection above
    // may have changed the index.
    set_m_previousOption(m_sourceFrom->ask_value());
    if (part != 0) {
        FillTree(builder->GetSetupRoot(part));
        SelectCurrentSource(part);
    }
}

// Returns a part only after it has passed each check: it loads, the builder finds it, its units
// match the work part's and it has a setup root. The order matters, since the later questions are
// asked about a part that must exist. Refusals are reported here, so the caller just restores the
// menu.
Velkor::OM::tag_t SelectIpwSource::BrowsePart(Velkor::CamBuilder::BlankIpwBuilder* builder)
{
    std::string file;
    if (AskIpwPartFile(file) != BrowseChosen)
        return 0;
    if (BASE_open_part_quietly(file.c_str()) != 0) {
        // Room for 133 characters and the closing null. The fixed words take 48, so a file name
        // above 85 characters pushes out the end of the sentence, and snprintf cuts it there
        // without overrunning.
        char message[LoadMessageSize + 1];
        std::snprintf(message, sizeof message, "Error loading Part. Part file %s cannot be loaded.", file.c_str());
        ReportBrowseError(this, message);
        return 0;
    }
    const Velkor::OM::tag_t part = builder->FindPart(file);
    const char* problem = nullptr;
    if (part == 0)
        problem = "The specified part does not have a Manufacturing environment.";
    else if (!builder->HasWorkPartUnits(part))
        problem = "Source IPW must have the same part units as the work part.";
    else if (!builder->GetSetupRoot(part))
        problem = "The specified part does not have a Manufacturing environment.";
    if (!problem)
        return part;
    ReportBrowseError(this, problem);
    // A rejected part does not stay loaded.
    if (part != 0)
        // The rejection was told; a part the host keeps loaded changes nothing the dialog shows.
        static_cast<void>(PART_unload_single_part(part, PART_delete_part_reason));
    return 0;
}

// No object and no builder both count as valid, so nothing is marked unusable where there is
// nothing to ask.
bool SelectIpwSource::IsValidSource(Velkor::OM::tag_t object)
{
    Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder();
    return object == 0 || !builder || builder->IsValidSource(object);
}

// Shows either a tree with at least one valid source or none at all. The rows are added before
// their validity is known, so a tree without a valid one is cleared again at the end. A null root
// also leaves the tree empty.
void SelectIpwSource::FillTree(Velkor::OM::Object* root)
{
    if (!m_treeApp)
        return;
    m_treeApp->Clear();
    if (!root)
        return;
    bool hasValid = false;
    AddTreeNode(root, 0, &hasValid);
    if (!hasValid)
        m_treeApp->Clear();
}

// Adds the object and, for a group, its members depth first, and reports through hasValid whether
// a source lies anywhere in the branch. An object that is neither an operation nor a group adds no
// row and counts as not valid.
void SelectIpwSource::AddTreeNode(Velkor::OM::Object* object, Velkor::EASYTL_node_t parent, bool* hasValid)
{
    *hasValid = false;
    if (IsA(object, Velkor::OPRClassId)) {
        AddParamNode(object, parent, hasValid);
    } else if (IsA(object, Velkor::NCGEOMClassId)) {
        const Velkor::OM::tag_t group = OM_ask_object_tag(object);
        // A group the host shows without a row leaves its members to its parent.
        const bool ownNode = !NCGEOM_ask_omit_node(group);
        Velkor::EASYTL_node_t node = parent;
        if (ownNode) {
            AddParamNode(object, parent, hasValid);
            node = group;
        }
        for (Velkor::OM::Object* member :
             SETUP_ask_view_children(SETUP_ask_current_setup(), SETUP_geometry_view, object)) {
            // Each member reports into its own variable, because AddTreeNode starts by setting its
            // result to false and would wipe out what an earlier member found.
            bool memberValid = false;
            AddTreeNode(member, node, &memberValid);
            *hasValid = *hasValid || memberValid;
        }
        // Reached after the members, when the whole branch is known: a group that is no source
        // itself but holds a valid operation is left unmarked.
        if (ownNode && !*hasValid)
            m_treeApp->SetNodeMarking(group, Velkor::EASYTL_marked_nothing_to_choose);
    }
}

void SelectIpwSource::AddParamNode(Velkor::OM::Object* object, Velkor::EASYTL_node_t parent, bool* valid)
{
    const Velkor::OM::tag_t tag = OM_ask_object_tag(object);
    const std::string name = Velkor::TemporaryNameString(static_cast<Velkor::PARAM*>(object)->AskName()).GetText();
    m_treeApp->AddNode(parent, tag, name.c_str(), UI_CAM_session_ask_default_icon(object));
    *valid = IsValidSource(tag);
    if (!*valid && m_invalidNodeColor)
        m_treeApp->SetNodeColor(tag, m_invalidNodeColor);
}

// Highlights the stored source if the tree shows its part. A node already selected wins, so the
// user's choice is kept.
void SelectIpwSource::SelectCurrentSource(Velkor::OM::tag_t part)
{
    Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder();
    if (!builder || !m_treeApp || !m_treeApp->AskSelectedNodes().empty())
        return;
    Velkor::OM::tag_t sourcePart = 0;
    Velkor::OM::tag_t sourceObject = 0;
    AskCurrentIpwSource(builder, &sourcePart, &sourceObject);
    if (sourcePart == part && sourceObject != 0 && m_treeApp->HasNode(sourceObject)) {
        m_treeApp->SelectNodes({sourceObject});
        m_treeApp->ScrollIntoView(sourceObject);
    }
}

void SelectIpwSource::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::EASYTL_app_options options;
    options.multipleSelection = false;
    set_m_treeApp(
        Velkor::EASYTL_appFactory::Create(m_sourceList->ask_tree_list(), "IPW Source", nullptr, this, options));
    if (m_treeApp)
        m_treeApp->SetNodeQuery(&IpwSourceNodeQuery);
    // The menu is set to the stored source's part before SourceOptionChanged runs, so the first
    // tree is that part's and the source can be found in it. Without a stored part the menu's own
    // value decides.
    if (Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder()) {
        Velkor::OM::tag_t part = 0;
        Velkor::OM::tag_t object = 0;
        AskCurrentIpwSource(builder, &part, &object);
        if (part != 0)
            SelectSourceOption(part);
    }
    SourceOptionChanged();
    UICOMP::dialog_post_constructor(shown);
}

Velkor::OM::UpdateResult SelectIpwSource::update()
{
    if (m_sourceFrom && m_sourceFrom->ask_event()) {
        SourceOptionChanged();
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

bool SelectIpwSource::okay()
{
    return UICOMP::okay() && m_treeApp && !m_treeApp->AskSelectedNodes().empty();
}

int SelectIpwSource::on_apply()
{
    // Nothing to store counts as success: 0 is returned without a builder, a tree or a selection.
    Velkor::CamBuilder::BlankIpwBuilder* builder = IpwBuilder();
    if (!builder || !m_treeApp || m_treeApp->AskSelectedNodes().empty())
        return 0;
    const Velkor::OM::tag_t object = m_treeApp->AskSelectedNodes().front();
    // The tree shows the part of the option chosen last.
    const Velkor::OM::tag_t objectPart = m_sourceFrom ? OptionPart(builder, m_sourceFrom, m_previousOption) : 0;
    Velkor::OM::tag_t sourcePart = 0;
    Velkor::OM::tag_t sourceObject = 0;
    AskCurrentIpwSource(builder, &sourcePart, &sourceObject);
    // The same part and object are already stored, so an apply without a change makes no
    // journalled call.
    if (sourcePart == objectPart && sourceObject == object)
        return 0;
    const std::string name = SourcePartName(builder, objectPart);
    const bool flag = IsValidSource(object);
    // Journalled, unlike the query above, because this call changes the builder; name must live
    // until the call has returned, as its text is passed by pointer.
    const int error = Journalled("CAM.BlankIpw")
                          ->Call(SetSourceOperation, {OM_ask_object_tag(builder), name.c_str(), flag, object});
    // A refused source keeps the dialog open on the choice, and says why.
    if (error != 0)
        ReportOnDialog(this, error, nullptr, 0);
    return error;
}

} // namespace Velkor::CamUI
