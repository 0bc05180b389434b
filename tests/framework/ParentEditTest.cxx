/*
 * Exercises ParentEditCi, the panel with a list, a New and an Edit button through which an
 * operation changes its method, geometry, tool, reference tool or program group. The Kinds table
 * lets one test body run for all five. A test builds the candidate groups, sets the current
 * parent, opens a dialog holding just the panel, plays the user, then reads the parent back from
 * the operation and the calls from the host log. Groups and parent must be in place before
 * opening. A change rebuilds the dialog, so the helpers look the panel up anew.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"

#include "artisan/MillOperationBuilder.hxx"
#include "artisan/OperationBuilder.hxx"
#include "framework/CamUI_Cstd.hxx"
#include "framework/CamUI_ParentEditCi.hxx"
#include "framework/CamUI_TestGroupDialog.hxx"
#include "frameset/Property.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "machina/Groups.hxx"
#include "machina/Preferences.hxx"
#include "navis/GroupEdit.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// Base of the panel's item codes: the kind is added to it, so PanelItem + 2 asks for the tool
// panel.
constexpr int PanelItem = TestGroupDialog::PanelItem;

struct Kind {
    int type;
    // Held by address, so the class id is read when a test runs and not when the table is built.
    int* groupClass;
    const char* listLabel;
    const char* newIcon;
    const char* editLabel;
    const char* editIcon;
    // What the builder's parent-change notifier hears (none for the reference tool).
    int changeCode;
};

// The rows must stay in the order of the type values, because tests pick them with
// Kinds[ParentEditTool] and the like. The change codes follow another order: method is type 0 but
// is notified as 4, program is type 4 but is notified as 2.
const Kind Kinds[] = {
    {ParentEditMethod, &NCMTHDClassId, "Method", "cam_new_method", "Edit", "edit", 4},
    {ParentEditGeometry, &NCGEOMClassId, "Geometry", "cam_new_geometry", "Edit", "edit", 1},
    {ParentEditTool, &NCMCTClassId, "##08Tool", "cam_new_tool", "Edit/Display", "edit_display", 3},
    {ParentEditReferenceTool, &NCMCTClassId, "Reference Tool", "cam_new_tool", "Edit/Display", "edit_display", -1},
    {ParentEditProgram, &NCTASKClassId, "Program", "cam_new_program", "Edit", "edit", 2},
};

// The texts the user sees. They equal the group names except in a tool list that shows
// descriptions.
std::vector<std::string> choices_of(const ParentEditCi* panel)
{
    const auto* list = panel->GetParentList();
    return list->ask_choices();
}

// The group names behind the entries, index for index with the choices.
std::vector<std::string> names_of(const ParentEditCi* panel)
{
    std::vector<std::string> names;
    for (int i = 0; i < panel->GetParentNameCount(); ++i)
        names.push_back(panel->GetParentName(i));
    return names;
}

} // namespace

// Fixture that sets up one operation with its builder and the data object a dialog is opened on.
// Everything created through make is kept in m_objects and deleted at the end; the builder and the
// data object are deleted separately.
class ParentEditTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_operation = make<PARAM>("Velkor::OPR", "PLANAR_MILL");
        m_builder = host_create<CamBuilder::MillOperationBuilder>("Velkor::CamBuilder::MillOperationBuilder");
        // The operation is given to the builder and also, below, to the data object; both must
        // refer to the same one.
        m_builder->SetParamObject(m_operation);
        m_data = CstdBuilderDataObjectFactory::Create(m_builder);
        m_data->SetParamObject(m_operation);
        m_data->SetTitle("Planar Mill");
    }

    void TearDown() override
    {
        // The session is closed first, while the data object, the builder and the list it works on
        // still exist.
        m_session.reset();
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        // Newest first, so groups go before the root made ahead of them, and the operation, made
        // in SetUp, goes last.
        for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it)
            OM_delete_object(*it);
        HostTest::TearDown();
    }

    // Creates a named host object and leaves its deletion to TearDown, so callers must not delete
    // what they get.
    template <class T>
    T* make(const char* className, const char* name)
    {
        auto* object = host_create<T>(className);
        object->SetName(name);
        m_objects.push_back(object);
        return object;
    }

    // A root of the kind's group class with these groups under it, in this order.
    std::vector<PARAM*> groups(const Kind& kind, std::vector<const char*> names)
    {
        const char* className = OM_ask_class_name(*kind.groupClass);
        PARAM* root = make<PARAM>(className, "ROOT");
        // Each call puts a new root in place of the last one, so groups from an earlier pass are
        // no longer candidates. This matters for tool and reference tool, which share a class.
        navis::set_class_root(*kind.groupClass, root);
        std::vector<PARAM*> made;
        for (const char* name : names) {
            made.push_back(make<PARAM>(className, name));
            navis::add_valid_parent(root, made.back());
        }
        // In the order the names were given, not the sorted order of the panel's list: index
        // made[] by the argument position.
        return made;
    }

    frameset::Session& open(int type)
    {
        // The data object gets only a pointer to the items, so the list is kept in a member for as
        // long as the session may read it. Reset m_session before opening again; otherwise the
        // list is replaced under the old session.
        m_list = std::make_unique<ItemList>(ItemList{{PanelItem + type, ""}});
        m_data->SetItemList(m_list->get());
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::TestGroupDialog", m_data);
        return *m_session;
    }

    ParentEditCi* panel() const
    {
        // Finds the panel by its item code, which works because open lists no other item that
        // high. The result is null if the dialog stored no panel, and the three getters below do
        // not check for that.
        auto* dialog = static_cast<Cstd*>(m_session->dialog());
        for (int i = 0; i < dialog->GetStoredComponentCount(); ++i)
            if (dialog->GetStoredCode(i) >= PanelItem)
                return static_cast<ParentEditCi*>(dialog->GetStoredComponent(i));
        return nullptr;
    }

    // These ask for the panel at each call. A pointer kept across a change would refer to a widget
    // of the closed dialog.
    UICOMP_enum* list() const { return panel()->GetParentList(); }
    UICOMP_button* newButton() const { return panel()->GetNewButton(); }
    UICOMP_button* editButton() const { return panel()->GetEditButton(); }

    // The user picks the entry that shows `text`.
    void pick(const std::string& text)
    {
        // Matches the text on show, which for tools may be a description, and uses its position as
        // the list value. If the text is missing, the assertion ends only this helper, and the
        // calling test goes on.
        const auto& shown = list()->ask_choices();
        auto found = std::find(shown.begin(), shown.end(), text);
        ASSERT_NE(found, shown.end()) << text;
        list()->set_value(static_cast<int>(found - shown.begin()));
        m_session->deliver(list());
    }

    PARAM* parent_of(int type) const
    {
        // Indexed by type, so the order must be method, geometry, tool, reference tool, program. A
        // kind without a parent gives null.
        OM::tag_t tags[] = {m_operation->AskMethodGroup(), m_operation->AskGeometryGroup(),
                            m_operation->AskToolGroup(), m_operation->AskReferenceTool(),
                            m_operation->AskProgramGroup()};
        return static_cast<PARAM*>(OM_ask_object_of_tag(tags[type]));
    }

    PARAM* m_operation = nullptr;
    CamBuilder::MillOperationBuilder* m_builder = nullptr;
    CstdBuilderDataObject* m_data = nullptr;
    std::unique_ptr<ItemList> m_list;
    std::unique_ptr<frameset::Session> m_session;
    std::vector<OM::Object*> m_objects;
};

TEST_F(ParentEditTest, EachKindListsItsValidParentsSortedWithTheCurrentOneSelected)
{
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.listLabel);
        // Given unsorted on purpose: the current parent MILL_ROUGH is made[2] but must be selected
        // as entry 1 of the sorted list.
        std::vector<PARAM*> made = groups(kind, {"MILL_SEMI", "MILL_FINISH", "MILL_ROUGH"});
        m_operation->SetParentGroup(kind.type, made[2]);
        open(kind.type);

        EXPECT_EQ(choices_of(panel()), (std::vector<std::string>{"MILL_FINISH", "MILL_ROUGH", "MILL_SEMI"}));
        EXPECT_EQ(names_of(panel()), choices_of(panel()));
        EXPECT_EQ(list()->ask_value(), 1);
        EXPECT_EQ(panel()->GetParentObject(), made[2]);
        EXPECT_EQ(panel()->GetParentType(), kind.type);
        EXPECT_STREQ(list()->ask_label(), kind.listLabel);
        EXPECT_FALSE(list()->IsTranslated());
        EXPECT_EQ(list()->ask_style_option(), 10);
        EXPECT_EQ(newButton()->ask_icon(), kind.newIcon);
        EXPECT_STREQ(editButton()->ask_label(), kind.editLabel);
        EXPECT_EQ(editButton()->ask_icon(), kind.editIcon);
        EXPECT_TRUE(newButton()->ask_option());
        EXPECT_TRUE(editButton()->ask_option());
        EXPECT_TRUE(editButton()->is_sensitive());
        EXPECT_STREQ(panel()->AskBlockName(), "Group Edit");
        EXPECT_EQ(panel()->ask_num_dialog_items(), 1);
        m_session.reset();
    }
}

TEST_F(ParentEditTest, RowHoldsListEditAndNewButtonsAttachedSideBySide)
{
    // The order of the members is not the order on the screen. The right-hand attachments chain
    // the list to the New button and that to the Edit button, whose own right side is free, so New
    // stands between the two.
    groups(Kinds[ParentEditMethod], {"MILL_ROUGH"});
    open(ParentEditMethod);
    const auto& members = panel()->GetGroup()->ask_members();
    EXPECT_EQ(members, (std::vector<UICOMP*>{list(), editButton(), newButton()}));

    const Attachment& listRight = list()->ask_dialog_layout().Ask(Side::Right);
    EXPECT_EQ(listRight.mode, Attachment::Attached);
    EXPECT_EQ(listRight.target, newButton());
    EXPECT_EQ(list()->ask_dialog_layout().Ask(Side::Left).mode, Attachment::Cleared);
    EXPECT_EQ(newButton()->ask_dialog_layout().Ask(Side::Right).target, editButton());
    EXPECT_EQ(editButton()->ask_dialog_layout().Ask(Side::Right).mode, Attachment::Cleared);
    EXPECT_EQ(editButton()->ask_dialog_layout().Ask(Side::Top).mode, Attachment::Cleared);
}

TEST_F(ParentEditTest, PickingAnEntrySetsExactlyThatParentAfterCommittingTheDialog)
{
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.listLabel);
        // Clears the log for each kind, as the counts below are meant for a single pick.
        standin::reset();
        std::vector<PARAM*> made = groups(kind, {"B_GROUP", "C_GROUP", "A_GROUP"});
        m_operation->SetParentGroup(kind.type, made[0]);
        open(kind.type);
        // Read after opening, so that only commits and validations caused by the pick are
        // compared.
        int commits = m_builder->commits();
        int validations = m_builder->validations();

        pick("C_GROUP");

        EXPECT_EQ(parent_of(kind.type), made[1]);
        for (const Kind& other : Kinds) {
            // Guards against setting the wrong slot, above all for tool and reference tool, whose
            // groups come from the same class.
            if (other.type != kind.type) {
                EXPECT_EQ(parent_of(other.type), nullptr) << other.listLabel;
            }
        }
        // Committed before the change, without validation, which is on again after.
        EXPECT_EQ(m_builder->commits(), commits + 1);
        EXPECT_EQ(m_builder->validations(), validations);
        EXPECT_FALSE(m_builder->GetSkipValidationOnCommit());
        ASSERT_EQ(standin::count("UI_OPER_group_edit_change_parent"), 1u);
        EXPECT_EQ(standin::calls("UI_OPER_group_edit_change_parent")[0].result, standin::describe(made[1]));
        EXPECT_EQ(standin::count("UI_CAM_session_refresh_all_ont"), 1u);
        EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
        // The reference tool has no change code, so for it neither the notification nor the host's
        // follow-up may appear in the log.
        if (kind.changeCode >= 0) {
            ASSERT_EQ(standin::count("ParamBuilder::NotifyParentChange"), 1u);
            EXPECT_EQ(standin::calls("ParamBuilder::NotifyParentChange")[0].args,
                      standin::args(m_builder, kind.changeCode));
            EXPECT_EQ(standin::count("ParamBuilder::NotifyChange"), 1u);
            // The host's follow-up after a parent change.
            EXPECT_EQ(standin::count("PARAM::InheritFromParents"), 1u);
            EXPECT_EQ(standin::count("PARAM::MarkPathOutOfDate"), 1u);
        } else {
            EXPECT_EQ(standin::count("ParamBuilder::NotifyParentChange"), 0u);
            EXPECT_EQ(standin::count("PARAM::AskParentsChanged"), 0u);
        }
        // The rebuilt dialog shows the new parent.
        EXPECT_EQ(choices_of(panel())[list()->ask_value()], "C_GROUP");
        EXPECT_EQ(panel()->GetParentObject(), made[1]);
        m_session.reset();
        // Takes the parent away again; the next kind expects the slots of all other kinds to be
        // null.
        m_operation->SetParentGroup(kind.type, nullptr);
    }
}

// The change commits the builder itself; the rebuilt dialog still commits
// on OK, so what is edited after the change is kept.
TEST_F(ParentEditTest, AfterAChangeTheRebuiltDialogStillCommitsOnOk)
{
    std::vector<PARAM*> made = groups(Kinds[ParentEditGeometry], {"WORKPIECE", "MCS"});
    open(ParentEditGeometry);
    const int before = m_builder->commits();
    // Entry 0 is MCS, since the list is sorted and WORKPIECE comes after it.
    list()->set_value(0);
    m_session->deliver(list());
    EXPECT_EQ(m_builder->commits(), before + 1) << "the change commits first";
    // The flag must survive the change. If it were cleared because the change had already
    // committed, later edits would be lost on OK.
    EXPECT_TRUE(m_data->GetCommitBuilderOnApply());
    m_session->idle();
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_builder->commits(), before + 2) << "the rebuilt dialog commits on OK";
}

TEST_F(ParentEditTest, ADescriptionAlwaysChoosesItsOwnTool)
{
    machina::set_show_tool_description(true);
    // Sorted by name the tools run T1, T2, T3; by description T3, T1, T2.
    std::vector<PARAM*> tools = groups(Kinds[ParentEditTool], {"T2", "T1", "T3"});
    // The indexes follow the order of creation: tools[0] is T2, tools[1] is T1, tools[2] is T3.
    navis::set_tool_description(tools[0], "Mill D20");
    navis::set_tool_description(tools[1], "Drill D8");
    navis::set_tool_description(tools[2], "Ball D6");
    m_operation->SetParentGroup(ParentEditTool, tools[1]);
    open(ParentEditTool);

    EXPECT_EQ(choices_of(panel()), (std::vector<std::string>{"Ball D6", "Drill D8", "Mill D20"}));
    // The names must follow the order of the descriptions, because an entry's position leads to
    // its group. "Ball D6" is entry 0 and so is T3; with names sorted on their own, entry 0 would
    // be T1 and the wrong tool would be chosen.
    EXPECT_EQ(names_of(panel()), (std::vector<std::string>{"T3", "T1", "T2"}));
    EXPECT_EQ(choices_of(panel())[list()->ask_value()], "Drill D8");

    // Begins with a tool that is not the current one, so that each pick is a real change; the
    // number is the index in tools.
    const struct {
        const char* description;
        int tool;
    } cases[] = {{"Ball D6", 2}, {"Mill D20", 0}, {"Drill D8", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        pick(c.description);
        EXPECT_EQ(parent_of(ParentEditTool), tools[c.tool]);
        EXPECT_EQ(choices_of(panel())[list()->ask_value()], c.description);
    }
    EXPECT_EQ(standin::count("UI_PARAM_get_valid_parents"), 0u);
}

TEST_F(ParentEditTest, WithoutDescriptionsTheToolListShowsNames)
{
    std::vector<PARAM*> tools = groups(Kinds[ParentEditTool], {"T2", "T1"});
    // A description exists but the preference is off, so it must be neither shown nor asked for.
    navis::set_tool_description(tools[0], "Mill D20");
    open(ParentEditTool);
    EXPECT_EQ(choices_of(panel()), (std::vector<std::string>{"T1", "T2"}));
    EXPECT_EQ(standin::count("UI_PARAM_get_tool_description"), 0u);
}

// Indexed by kind. Tool and reference tool get different dialogs although they share a class, so
// opening the wrong parent's dialog would be noticed.
TEST_F(ParentEditTest, EditOpensTheDialogOfTheCurrentParentsClass)
{
    const char* dialogs[] = {"Velkor::CamUI::TestDialog", "Velkor::CamUI::Cstd", "Velkor::CamUI::TestGroupDialog",
                             "Velkor::CamUI::TestDialog", "Velkor::CamUI::Cstd"};
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.listLabel);
        standin::reset();
        std::vector<PARAM*> made = groups(kind, {"FIRST", "SECOND"});
        m_operation->SetParentGroup(kind.type, made[1]);
        navis::set_group_dialog(made[1], dialogs[kind.type]);
        open(kind.type);

        m_session->deliver(editButton());

        ASSERT_EQ(standin::count("UIFW_edit_command"), 1u);
        // rfind with position 0 tests for a prefix: only the first argument, the dialog's class
        // name, is compared.
        EXPECT_EQ(standin::calls("UIFW_edit_command")[0].args.rfind(standin::arg_text(dialogs[kind.type]), 0), 0u);
        EXPECT_EQ(standin::calls("UI_OPER_edit_from_group_edit")[0].args, standin::args(made[1], false));
        const auto opened = standin::calls("UIFW_dialog::Open");
        // Other dialogs may have been opened as well, so it is enough that one of the logged
        // openings has the expected class.
        EXPECT_TRUE(std::any_of(opened.begin(), opened.end(), [&](const standin::LogEntry& e) {
            return e.args.rfind(standin::arg_text(dialogs[kind.type]), 0) == 0;
        }));
        EXPECT_EQ(standin::count("UI_CAM_session_refresh_all_ont"), 1u);
        EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
        // Editing leaves the parent as it was, yet the views are refreshed and the dialog is
        // rebuilt, since the group itself may have changed.
        EXPECT_EQ(parent_of(kind.type), made[1]);
        m_session.reset();
        m_operation->SetParentGroup(kind.type, nullptr);
    }
}

TEST_F(ParentEditTest, CancelledDialogsChangeNothing)
{
    const struct {
        const char* name;
        const char* script;
        bool edit;
    } cases[] = {{"edit", "edit command", true}, {"new", "new group dialog", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        standin::reset();
        std::vector<PARAM*> made = groups(Kinds[ParentEditMethod], {"MILL_ROUGH", "MILL_FINISH"});
        m_operation->SetParentGroup(ParentEditMethod, made[0]);
        navis::set_group_dialog(made[0], "Velkor::CamUI::TestDialog");
        open(ParentEditMethod);
        // Kept to be compared after the cancel: the same pointer shows that the panel was not
        // replaced by a rebuild.
        ParentEditCi* before = panel();
        // The answer -3 stands for a cancelled dialog. One script name serves the edit command and
        // the other the dialog for a new group.
        standin::script_answer(c.script, -3);

        m_session->deliver(c.edit ? editButton() : newButton());

        EXPECT_EQ(parent_of(ParentEditMethod), made[0]);
        EXPECT_EQ(panel(), before);
        EXPECT_EQ(standin::count("UI_CAM_session_refresh_all_ont"), 0u);
        EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 0u);
        EXPECT_EQ(standin::count("ParamBuilder::NotifyParentChange"), 0u);
        EXPECT_EQ(choices_of(panel()), (std::vector<std::string>{"MILL_FINISH", "MILL_ROUGH"}));
        // OK still commits: the dialog keeps its commit on apply.
        int commits = m_builder->commits();
        EXPECT_TRUE(m_session->ok());
        EXPECT_EQ(m_builder->commits(), commits + 1);
        m_session.reset();
        m_operation->SetParentGroup(ParentEditMethod, nullptr);
    }
}

TEST_F(ParentEditTest, NewGroupBecomesTheParentAndIsListed)
{
    std::vector<PARAM*> made = groups(Kinds[ParentEditProgram], {"PROGRAM"});
    m_operation->SetParentGroup(ParentEditProgram, made[0]);
    open(ParentEditProgram);

    m_session->deliver(newButton());

    ASSERT_EQ(standin::count("UI_OPER_group_edit_new_dialog"), 1u);
    PARAM* created = parent_of(ParentEditProgram);
    ASSERT_NE(created, nullptr);
    EXPECT_NE(created, made[0]);
    // The new group sorts ahead of PROGRAM, so it is entry 0, and that is also the one selected. A
    // program never goes to the tool library.
    EXPECT_EQ(choices_of(panel()), (std::vector<std::string>{"NEW_GROUP_1", "PROGRAM"}));
    EXPECT_EQ(list()->ask_value(), 0);
    EXPECT_EQ(standin::count("UI_OPER_library_tool"), 0u);
}

TEST_F(ParentEditTest, ToolFromTheLibraryNeedsNoNewToolDialog)
{
    groups(Kinds[ParentEditTool], {"T1"});
    machina::set_tool_query(m_operation, true);
    open(ParentEditTool);
    EXPECT_TRUE(panel()->IsToolQueryPresent());
    // With the answer 1 the library has supplied the tool, so the dialog for a new one is skipped.
    // The rebuild still takes place.
    standin::script_answer("library tool", 1);

    m_session->deliver(newButton());

    EXPECT_EQ(standin::count("UI_OPER_library_tool"), 1u);
    EXPECT_EQ(standin::count("UI_OPER_group_edit_new_dialog"), 0u);
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u);
}

TEST_F(ParentEditTest, ToolQueryOnlyForToolKindsOfAnOperationThatOffersOne)
{
    // The operation offers the query throughout, so what decides in each pass is the kind of the
    // panel alone.
    machina::set_tool_query(m_operation, true);
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.listLabel);
        groups(kind, {"G"});
        open(kind.type);
        EXPECT_EQ(panel()->IsToolQueryPresent(), kind.type == ParentEditTool || kind.type == ParentEditReferenceTool);
        m_session.reset();
    }
}

TEST_F(ParentEditTest, FeedsAreReadFromTheTablesWhenThePreferenceAsks)
{
    auto* feeds = host_create<CamBuilder::FeedsBaseBuilder>("Velkor::CamBuilder::FeedsBaseBuilder");
    // Added to m_objects by hand because it is not created through make. TearDown deletes it after
    // the builder that refers to it.
    m_objects.push_back(feeds);
    m_builder->SetFeedsBuilder(feeds);
    groups(Kinds[ParentEditMethod], {"MILL_ROUGH", "MILL_FINISH"});
    std::vector<std::string> journalled;
    // Records the first argument of each journalled call, which lets the test see both that the
    // feeds were read and for which builder.
    scribe::set_handler("CAM.FeedsBuilder", 19, [&](std::vector<JAM::Argument>& arguments) {
        journalled.push_back(scribe::argument_text(arguments.at(0)));
        return 0;
    });
    open(ParentEditMethod);
    pick("MILL_ROUGH");
    EXPECT_TRUE(journalled.empty());

    // Switched on while the dialog is open and effective with the next pick: the preference is
    // read at the change, not at opening.
    machina::set_autoset_machining_data(1);
    pick("MILL_FINISH");
    EXPECT_EQ(journalled, std::vector<std::string>{scribe::argument_text(OM_ask_object_tag(feeds))});
}

TEST_F(ParentEditTest, WithoutAReferenceToolTheNullToolGroupIsShownAndCannotBeEdited)
{
    groups(Kinds[ParentEditReferenceTool], {"T1", "NONE"});
    // A second object with the name of a listed group. The panel must report this one, the null
    // group, as the parent when the operation has no reference tool.
    PARAM* none = make<PARAM>("Velkor::NCMCT", "NONE");
    none->SetNullGroup(true);
    machina::set_mct_null(none);
    open(ParentEditReferenceTool);

    EXPECT_EQ(panel()->GetParentObject(), none);
    EXPECT_EQ(choices_of(panel())[list()->ask_value()], "NONE");
    // The null group counts as a parent for display but offers nothing to edit.
    EXPECT_FALSE(editButton()->is_sensitive());
}

TEST_F(ParentEditTest, AParentThatIsNoValidParentLeavesTheSelection)
{
    groups(Kinds[ParentEditMethod], {"MILL_ROUGH", "MILL_FINISH"});
    // Made without being added to the valid parents, so the list has no entry for it.
    PARAM* elsewhere = make<PARAM>("Velkor::NCMTHD", "DRILL_METHOD");
    m_operation->SetParentGroup(ParentEditMethod, elsewhere);
    open(ParentEditMethod);
    // The list stays on entry 0, MILL_FINISH, although that is not the parent. The Edit button
    // goes by the parent object and therefore remains usable.
    EXPECT_EQ(list()->ask_value(), 0);
    EXPECT_EQ(panel()->GetParentObject(), elsewhere);
    EXPECT_TRUE(editButton()->is_sensitive());
}

TEST_F(ParentEditTest, WithoutAParentTheEditButtonIsInsensitive)
{
    groups(Kinds[ParentEditGeometry], {"MCS"});
    open(ParentEditGeometry);
    // With no parent at all there is nothing for Edit to open, in contrast to a parent that is
    // merely not listed.
    EXPECT_EQ(panel()->GetParentObject(), nullptr);
    EXPECT_FALSE(editButton()->is_sensitive());
}

TEST_F(ParentEditTest, WithoutABuilderThePanelIgnoresEvents)
{
    groups(Kinds[ParentEditMethod], {"MILL_ROUGH", "MILL_FINISH"});
    // Made through the factory, outside a dialog, so no builder is connected to it. The event must
    // be turned down as not handled and the operation left without a parent. The test owns such a
    // panel and deletes it.
    auto* panel = ParentEditCiFactory::Create(m_operation, ParentEditMethod);
    panel->GetParentList()->set_value(1);
    EXPECT_EQ(UIFW_events::Deliver(panel->GetParentList()), OM::UpdateNotHandled);
    EXPECT_EQ(standin::count("UI_OPER_group_edit_change_parent"), 0u);
    EXPECT_EQ(parent_of(ParentEditMethod), nullptr);
    OM_delete_object(panel);
}

TEST_F(ParentEditTest, HostCreatedPanelShowsTheProgram)
{
    std::vector<PARAM*> made = groups(Kinds[ParentEditProgram], {"PROGRAM", "NC_PROGRAM"});
    m_operation->SetParentGroup(ParentEditProgram, made[0]);
    auto* panel = create<ParentEditCi>("Velkor::CamUI::ParentEditCi");
    // init takes the operation and comes before post_init. No type is given on this path, and the
    // panel must then show the program.
    panel->init(m_operation);
    panel->post_init();

    EXPECT_EQ(panel->GetParentType(), ParentEditProgram);
    EXPECT_EQ(panel->GetParamObject(), m_operation);
    EXPECT_STREQ(panel->GetParentList()->ask_label(), "Program");
    EXPECT_EQ(panel->GetNewButton()->ask_icon(), "cam_new_program");
    EXPECT_EQ(choices_of(panel), (std::vector<std::string>{"NC_PROGRAM", "PROGRAM"}));
    // NC_PROGRAM sorts first, so the current parent PROGRAM is entry 1.
    EXPECT_EQ(panel->GetParentList()->ask_value(), 1);
    OM_delete_object(panel);
}

TEST_F(ParentEditTest, TypeAboveProgramCreatesNothing)
{
    // 5 is one past ParentEditProgram. The factory still returns a panel, which has to be deleted,
    // but without a list or a group.
    auto* panel = ParentEditCiFactory::Create(m_operation, 5);
    EXPECT_EQ(panel->GetParentList(), nullptr);
    EXPECT_EQ(panel->GetGroup(), nullptr);
    OM_delete_object(panel);
}

TEST_F(ParentEditTest, TypePropertyOffersTheFiveKindsAndSwitchesTheLook)
{
    groups(Kinds[ParentEditMethod], {"MILL_ROUGH"});
    auto* panel = ParentEditCiFactory::Create(m_operation, ParentEditMethod);
    Property::List properties;
    panel->ask_properties(&properties);
    ASSERT_EQ(properties.Entries().size(), 1u);
    const auto& entry = properties.Entries()[0];
    EXPECT_EQ(entry.className, "Group Edit Options");
    EXPECT_STREQ(entry.value.GetPrivateName(), "Type");
    EXPECT_EQ(entry.value.AskInteger(), ParentEditMethod);
    EXPECT_EQ(entry.value.AskChoices(), (std::vector<std::pair<std::string, int>>{
                                            {"Method", 0}, {"Geometry", 1}, {"Tool", 2}, {"Reference Tool", 3},
                                            {"Program", 4}}));

    // The choices can stay empty here: the panel takes its new kind from the property's number.
    Property::Value tool = Property::Value::Enum("Type", ParentEditTool, {});
    panel->set_property(&tool);
    EXPECT_EQ(panel->GetParentType(), ParentEditTool);
    EXPECT_STREQ(panel->GetParentList()->ask_label(), "##08Tool");
    EXPECT_EQ(panel->GetEditButton()->ask_icon(), "edit_display");

    // A type out of range looks like a program panel.
    panel->SetParentType(9);
    // Unlike creation with such a type, which makes no widgets, a later switch keeps the existing
    // ones and only changes their look.
    EXPECT_EQ(panel->GetNewButton()->ask_icon(), "cam_new_program");
    OM_delete_object(panel);
}

TEST_F(ParentEditTest, GroupEditRecordCarriesTheChoiceAndTheCurrentParent)
{
    std::vector<PARAM*> made = groups(Kinds[ParentEditGeometry], {"WORKPIECE", "MCS"});
    m_operation->SetParentGroup(ParentEditGeometry, made[0]);
    auto* panel = ParentEditCiFactory::Create(m_operation, ParentEditGeometry);
    // Entry 0 is MCS while the current parent is WORKPIECE. The two differ so that the record's
    // selected name and its parent name cannot be confused.
    panel->GetParentList()->set_value(0);

    UI_OPER_ci_group_edit_data_s record;
    // Filled with a pattern so that a field InitGroupEditData leaves untouched shows up and does
    // not pass for zero or null.
    std::memset(&record, 0x5A, sizeof(record));
    panel->InitGroupEditData(&record);

    EXPECT_EQ(record.parentType, ParentEditGeometry);
    EXPECT_STREQ(record.selectedName, "MCS");
    for (int i = 0; i <= ParentEditProgram; ++i) {
        // Slots of the other kinds hold an empty string, not a null pointer, while their object is
        // null.
        EXPECT_STREQ(record.parentNames[i], i == ParentEditGeometry ? "WORKPIECE" : "") << i;
        EXPECT_EQ(record.objects[i], i == ParentEditGeometry ? made[0] : nullptr) << i;
    }
    // Slot 8 carries the operation itself, apart from the parents in slots 0 to 4.
    EXPECT_EQ(record.objects[8], m_operation);
    EXPECT_EQ(record.word460, 0);
    EXPECT_EQ(record.word524, 1);
    // The five names and the array that holds them are separate allocations left to the caller.
    // The names are freed first, as they are reached through the array.
    for (int i = 0; i <= ParentEditProgram; ++i)
        SM_free(record.parentNames[i]);
    SM_free(record.parentNames);
    OM_delete_object(panel);
}

} // namespace Velkor::CamUI
