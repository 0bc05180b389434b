// "Update Customization": a user picks objects of the work part, chooses where
// their customisation comes from, and applies.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/CustomizeFromBuilder.hxx"
#include "forma/PartFiles.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/SetupViews.hxx"
#include "machina/Turning.hxx"
#include "navis/DialogPreview.hxx"
#include "navis/Wizard.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {

namespace {

using Velkor::CamBuilder::CustomizeFromBuilder;
using Velkor::JAM::Argument;
using Velkor::OM::tag_t;

// Builds the expected entry of reported_errors() for a plain text, with code 0 in front and 0
// behind.
std::string Reported(const std::string& text) { return standin::args(0, text, 0); }

// These are the fixed nodes of the category rows. Object rows use the object's tag as their node
// number, so both kinds can be compared in the same vectors.
enum Row : EASYTL_node_t { Operations = 2, ProgramGroups = 3, Tools = 4, Geometry = 5, Method = 6 };
// Only the first two choices have fixed positions. Loaded parts follow them and "Browse..." comes
// last, so its position depends on how many parts there are.
enum Choice { Template = 0, WorkPart = 1 };

// Notes one call to the host's "CAM.CAMSetup": 31 updates a target from the template, 32 copies
// from a source. For 31 the source stays 0.
struct SetupCall {
    int number;
    tag_t setup;
    tag_t target;
    tag_t source;
};

// Builds a small setup with operations, groups and tools in its four views and records the update
// and copy calls the dialog makes. The operation types and classes are chosen so that some targets
// have one possible source and others several.
class CustomizeFromTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<CustomizeFromBuilder>("Velkor::CamBuilder::CustomizeFromBuilder");
        SETUP* setup = SETUP_ask_current_setup();
        m_setupTag = OM_ask_object_tag(setup);
        OM::Object* programRoot = SETUP_ask_view_root(setup, SETUP_program_view);
        m_program = Add(setup, SETUP_program_view, programRoot, "Velkor::NCTASK", "PROGRAM");
        m_face1 = Operation(setup, m_program, "FACE_1", 100);
        m_face2 = Operation(setup, m_program, "FACE_2", 100);
        m_rough = Operation(setup, m_program, "ROUGH_1", 110);
        m_control = Operation(setup, m_program, "MC_1", 220);
        // Listed twice in the view, shown once.
        machina::add_to_view(setup, SETUP_program_view, programRoot, m_face1);

        m_method = Add(setup, SETUP_method_view, SETUP_ask_view_root(setup, SETUP_method_view), "Velkor::NCMTHD",
                       "MILL_METHOD");
        machina::add_to_view(setup, SETUP_method_view, m_method, m_face1);
        m_geometry = Add(setup, SETUP_geometry_view, SETUP_ask_view_root(setup, SETUP_geometry_view),
                         "Velkor::NCGEOM", "WORKPIECE");

        OM::Object* machine = SETUP_ask_view_root(setup, SETUP_machine_view);
        m_none = Add(setup, SETUP_machine_view, machine, "Velkor::NCMCT", "NONE");
        // A null group in the machine view, there to show that the target tree leaves such groups
        // out.
        m_none->SetNullGroup(true);
        m_turret = Add(setup, SETUP_machine_view, machine, "Velkor::NCMCT_turret", "TURRET_1");
        m_tool1 = Add(setup, SETUP_machine_view, m_turret, "Velkor::CUTTER", "T1");
        m_tool2 = Add(setup, SETUP_machine_view, m_turret, "Velkor::CUTTER", "T2");
        m_retrieve = Add(setup, SETUP_machine_view, m_turret, "Velkor::CUTTER", "RETRIEVE TOOL");

        // With the work part as source, selecting a target fills the source tree; the template
        // choice would leave it empty.
        m_builder->SetOptions(WorkPart, WorkPart);
        scribe::set_handler("CAM.CAMSetup", 31, [this](std::vector<Argument>& a) {
            // The targets arrive as an array of tags, of which the first is noted. The handler
            // answers 1 for m_failing alone, so with the default 0 the updates succeed.
            const tag_t target = std::get<tag_t*>(a[2])[0];
            m_calls.push_back({31, std::get<tag_t>(a[0]), target, 0});
            return target == m_failing ? 1 : 0;
        });
        scribe::set_handler("CAM.CAMSetup", 32, [this](std::vector<Argument>& a) {
            m_calls.push_back({32, std::get<tag_t>(a[0]), std::get<tag_t>(a[1]), std::get<tag_t>(a[2])});
            return 0;
        });
    }

    void TearDown() override
    {
        // The dialog uses the builder, so it closes before the builder is deleted.
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    // Makes an object and hangs it under a parent in one view. The setup is a parameter so that a
    // test can also fill the setup of another part.
    static PARAM* Add(SETUP* setup, int view, OM::Object* parent, const char* className, const char* name)
    {
        PARAM* object = machina::make_object(className, name);
        machina::add_to_view(setup, view, parent, object);
        return object;
    }

    static PARAM* Operation(SETUP* setup, OM::Object* parent, const char* name, int type)
    {
        PARAM* operation = Add(setup, SETUP_program_view, parent, "Velkor::PMOP", name);
        machina::set_operation_type(operation, type);
        return operation;
    }

    void Open()
    {
        // Reset an earlier session before calling this again: the new dialog is built before the
        // assignment would end the old one.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CustomizeFrom", m_builder);
    }

    UICOMP* Dialog() const { return m_session->dialog(); }
    EASYTL_app* Targets() const { return attribute_member<EASYTL_app*>(Dialog(), "m_treeAppTarget"); }
    EASYTL_app* Sources() const { return attribute_member<EASYTL_app*>(Dialog(), "m_treeAppSource"); }
    UICOMP_enum* Choices() const { return attribute_member<UICOMP_enum*>(Dialog(), "m_objType"); }
    UICOMP_button* PreviewButton() const { return attribute_member<UICOMP_button*>(Dialog(), "m_btnPreview"); }

    // Gives what the dialog takes as the common kind of the selected targets: class id, operation
    // type and drive-method subtype. {1, 1, 0} is what it holds when they have none in common.
    std::vector<int> StoredKind() const
    {
        return {attribute_member<int>(Dialog(), "m_paramType"), attribute_member<int>(Dialog(), "m_paramSubtype"),
                attribute_member<int>(Dialog(), "m_dpmSubtype")};
    }

    void Choose(int choice)
    {
        Choices()->set_value(choice);
        m_session->deliver(Choices());
    }

    static tag_t Tag(const PARAM* object) { return OM_ask_object_tag(object); }
    // Tags serve as node numbers, so the result compares directly with children or selected nodes.
    // The order counts.
    static std::vector<EASYTL_node_t> Tags(std::initializer_list<const PARAM*> objects)
    {
        std::vector<EASYTL_node_t> tags;
        for (const PARAM* object : objects)
            tags.push_back(Tag(object));
        return tags;
    }

    CustomizeFromBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
    tag_t m_setupTag = 0;
    PARAM *m_program = nullptr, *m_face1 = nullptr, *m_face2 = nullptr, *m_rough = nullptr, *m_control = nullptr;
    PARAM *m_method = nullptr, *m_geometry = nullptr, *m_none = nullptr, *m_turret = nullptr;
    PARAM *m_tool1 = nullptr, *m_tool2 = nullptr, *m_retrieve = nullptr;
    // Calls in the order in which the host received them.
    std::vector<SetupCall> m_calls;
    tag_t m_failing = 0;
};

TEST_F(CustomizeFromTest, AnyOtherDataObjectIsNoBuilder)
{
    auto* other = host_create<CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    try {
        frameset::Session session("Velkor::CamUI::CustomizeFrom", other);
        ADD_FAILURE() << "opened without its builder";
    } catch (const Error::InternalFault& fault) {
        EXPECT_STREQ(fault.what(), "No Builder");
    }
    OM_delete_object(other);
}

TEST_F(CustomizeFromTest, TargetTreeListsTheSetupOnceByCategoryAllCollapsed)
{
    Open();
    EASYTL_app* targets = Targets();
    ASSERT_TRUE(targets);
    EXPECT_EQ(targets->AskChildren(0), (std::vector<EASYTL_node_t>{Operations, ProgramGroups, Tools, Geometry, Method}));
    EXPECT_EQ(targets->AskText(ProgramGroups), "Program Groups");
    // Type 220 is left out; FACE_1, hung twice and also in the method view, is there once.
    EXPECT_EQ(targets->AskChildren(Operations), Tags({m_face1, m_face2, m_rough}));
    EXPECT_EQ(targets->AskText(Tag(m_face1)), "FACE_1");
    EXPECT_EQ(targets->AskIcon(Tag(m_face1)), "operation");
    // Objects of exactly a group base class show their view's name; the null group is never listed.
    EXPECT_EQ(targets->AskChildren(ProgramGroups), Tags({m_program}));
    EXPECT_EQ(targets->AskText(Tag(m_program)), "Program Groups");
    EXPECT_EQ(targets->AskText(Tag(m_method)), "Method");
    EXPECT_EQ(targets->AskText(Tag(m_geometry)), "Geometry");
    // The tools hang under the turret in the machine view but stand beside it here, since a
    // category lists its objects flat.
    EXPECT_EQ(targets->AskChildren(Tools), Tags({m_turret, m_tool1, m_tool2, m_retrieve}));
    EXPECT_EQ(targets->AskText(Tag(m_turret)), "TURRET_1");
    EXPECT_EQ(targets->AskIcon(Tag(m_turret)), "turret");
    for (EASYTL_node_t row = targets->AskFirstNode(); row; row = targets->AskNextNode(row))
        EXPECT_FALSE(targets->IsExpanded(row)) << targets->AskText(row);
    EXPECT_TRUE(targets->AskSelectedNodes().empty());
    EXPECT_EQ(Sources()->AskNodeCount(), 0);
    EXPECT_EQ(Sources()->ask_options().multipleSelection, false);
}

TEST_F(CustomizeFromTest, EveryOperationTypeWithoutItsOwnDialogIsLeftOut)
{
    SETUP* setup = SETUP_ask_current_setup();
    std::vector<EASYTL_node_t> listed = Tags({m_face1, m_face2, m_rough});
    // An operation is made for each number, but only 221 is expected in the tree. It lies right
    // beside the excluded 220, so leaving out a range of types would fail here.
    for (int type : {240, 300, 310, 320, 330, 340, 350, 360, 460, 461, 221})
        if (PARAM* operation = Operation(setup, m_program, "OP", type); type == 221)
            listed.push_back(Tag(operation));
    Open();
    EXPECT_EQ(Targets()->AskChildren(Operations), listed);
}

TEST_F(CustomizeFromTest, PreselectedObjectsAreSelectedAndShown)
{
    // The second object is of type 220 and has no row, so it drops out. The others keep their
    // given order, their categories open, and the tree scrolls to the last of them.
    m_builder->SetPreselectedObjects({Tag(m_tool2), Tag(m_control), Tag(m_face2)});
    Open();
    EASYTL_app* targets = Targets();
    EXPECT_EQ(targets->AskSelectedNodes(), Tags({m_tool2, m_face2}));
    EXPECT_TRUE(targets->IsExpanded(Tools));
    EXPECT_TRUE(targets->IsExpanded(Operations));
    EXPECT_FALSE(targets->IsExpanded(Method));
    EXPECT_EQ(targets->AskScrolledTo(), Tag(m_face2));
}

TEST_F(CustomizeFromTest, ACategoryRowIsNeverATarget)
{
    Open();
    EASYTL_app* targets = Targets();
    targets->user_click(Operations);
    EXPECT_TRUE(targets->AskSelectedNodes().empty());
    // A click on a category leaves no target, and without one there is nothing to update from the
    // template. The first object row makes the choice available.
    EXPECT_FALSE(Choices()->ask_option_sensitivity(Template));
    targets->user_ctrl_click(Tag(m_face1));
    EXPECT_TRUE(Choices()->ask_option_sensitivity(Template));
    const std::vector<int> kind = StoredKind();
    targets->user_ctrl_click(Tools);
    // The category is dropped from the selection again, while the object chosen earlier and its
    // kind stay.
    EXPECT_EQ(targets->AskSelectedNodes(), Tags({m_face1}));
    EXPECT_EQ(StoredKind(), kind);
}

TEST_F(CustomizeFromTest, SourceTreeOffersOnlyTheKindOfTheTargets)
{
    // Gives FACE_2 the same operation type as FACE_1 but another subtype, so that it must vanish
    // from the sources.
    machina::set_dpm_subtype(m_face2, 7);
    PARAM* face3 = Operation(SETUP_ask_current_setup(), m_program, "FACE_3", 100);
    Open();
    EASYTL_app* targets = Targets();
    targets->user_click(Tag(m_face1));
    EXPECT_EQ(StoredKind(), (std::vector<int>{OM_ask_class_id("Velkor::PMOP"), 100, 0}));
    // Another drive-method subtype or another operation type is another kind.
    EXPECT_EQ(Sources()->AskChildren(0), Tags({m_face1, face3}));
    // Two candidates remain, so the choice is left to the user.
    EXPECT_TRUE(Sources()->AskSelectedNodes().empty());

    // An operation with a tool has no common kind.
    targets->user_ctrl_click(Tag(m_tool1));
    EXPECT_EQ(StoredKind(), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(Sources()->AskNodeCount(), 0);
}

TEST_F(CustomizeFromTest, AViewsRootGroupIsASourceThoughNoTarget)
{
    Open();
    SETUP* setup = SETUP_ask_current_setup();
    const auto* root = static_cast<const PARAM*>(SETUP_ask_view_root(setup, SETUP_method_view));
    // The root is of the same class as the method group, which makes it a fitting source, though
    // the target tree does not list it.
    EXPECT_FALSE(Targets()->HasNode(Tag(root)));
    Targets()->user_click(Tag(m_method));
    EXPECT_EQ(Sources()->AskChildren(0), Tags({root, m_method}));
}

TEST_F(CustomizeFromTest, RetrieveToolIsNeverASource)
{
    Open();
    Targets()->user_click(Tag(m_tool1));
    // The turret is missing because its class differs from that of T1; "RETRIEVE TOOL" shares the
    // class and is left out all the same.
    EXPECT_EQ(Sources()->AskChildren(0), Tags({m_tool1, m_tool2}));
}

TEST_F(CustomizeFromTest, ALoneSourceIsSelectedAndAChosenSourceComesBack)
{
    Open();
    EASYTL_app* targets = Targets();
    targets->user_click(Tag(m_rough));
    // ROUGH_1 is the one operation of type 110, so it is itself the single source and is selected
    // without a click.
    EXPECT_EQ(Sources()->AskSelectedNodes(), Tags({m_rough}));
    EXPECT_TRUE(PreviewButton()->is_sensitive());

    targets->user_click(Tag(m_face1));
    EXPECT_FALSE(PreviewButton()->is_sensitive());
    Sources()->user_click(Tag(m_face2));
    EXPECT_TRUE(PreviewButton()->is_sensitive());
    // The count of one belongs to the user's click on FACE_2. The automatic selection of ROUGH_1
    // before it was not saved.
    EXPECT_EQ(standin::count("CustomizeFromBuilder::SaveSelectedSourceNodes"), 1u);

    targets->user_click(Tag(m_rough));
    targets->user_click(Tag(m_face1));
    // Back at the earlier kind the saved source is selected again, although two candidates would
    // otherwise leave the selection empty.
    EXPECT_EQ(Sources()->AskSelectedNodes(), Tags({m_face2}));
}

TEST_F(CustomizeFromTest, SelectAllSelectsEveryObjectRow)
{
    Open();
    m_session->deliver(attribute_member<UICOMP_button*>(Dialog(), "m_btnSelectAll"));
    const auto& selected = Targets()->AskSelectedNodes();
    // Three operations, one program group, four tools, one geometry and one method group make ten;
    // the five categories stay out.
    EXPECT_EQ(selected.size(), 10u);
    for (EASYTL_node_t category : {Operations, ProgramGroups, Tools, Geometry, Method})
        EXPECT_FALSE(Targets()->IsSelected(category));
    EXPECT_EQ(StoredKind(), (std::vector<int>{1, 1, 0}));
    EXPECT_TRUE(attribute_member<bool>(Dialog(), "m_typeChanged"));
    EXPECT_TRUE(attribute_member<bool>(Dialog(), "m_autoUpdate"));
}

TEST_F(CustomizeFromTest, ANextRunComesBackAsTheLastApplyLeftIt)
{
    Open();
    Targets()->user_expand(Tools, true);
    Targets()->user_click(Tag(m_face1));
    Targets()->user_ctrl_click(Tag(m_face2));
    // Applying stores selection and expansion in the builder. The builder outlives the session, so
    // the next dialog finds them there.
    m_session->apply();
    m_session.reset();

    Open();
    EXPECT_EQ(Targets()->AskSelectedNodes(), Tags({m_face1, m_face2}));
    EXPECT_TRUE(Targets()->IsExpanded(Tools));
    m_session.reset();

    // Objects picked for this run win over the remembered ones.
    m_builder->SetPreselectedObjects({Tag(m_rough)});
    Open();
    EXPECT_EQ(Targets()->AskSelectedNodes(), Tags({m_rough}));
}

TEST_F(CustomizeFromTest, ARememberedOptionThatIsNoSourceAnyMoreFallsBackToTemplate)
{
    struct Case {
        int remembered;
        int shown;
    };
    // Without other parts the choices are "Template", "Work Part", "Browse...".
    for (const Case& c : {Case{WorkPart, WorkPart}, Case{2, Template}, Case{5, Template}, Case{-1, Template}}) {
        m_builder->SetOptions(c.remembered, c.remembered);
        Open();
        EXPECT_EQ(Choices()->ask_value(), c.shown) << c.remembered;
        // The builder's option is corrected along with the widget, so that the two agree from the
        // start.
        EXPECT_EQ(m_builder->selected_option(), c.shown) << c.remembered;
        m_session.reset();
    }
}

TEST_F(CustomizeFromTest, CancelledBrowseKeepsTheSource)
{
    Open();
    Targets()->user_click(Tag(m_face1));
    // "Browse..." is the last entry. No file is scripted for the box, which therefore counts as
    // cancelled.
    const int browse = static_cast<int>(Choices()->ask_choices().size()) - 1;
    Choose(browse);
    EXPECT_EQ(m_builder->selected_option(), WorkPart);
    // The widget stood on "Browse..." for a moment and has to be put back to the source still in
    // use.
    EXPECT_EQ(Choices()->ask_value(), WorkPart);
    EXPECT_EQ(Sources()->AskChildren(0), Tags({m_face1, m_face2}));
    EXPECT_EQ(standin::count("BASE_open_part_quietly"), 0u);
}

TEST_F(CustomizeFromTest, PartThatDoesNotLoadKeepsThePreviousChoice)
{
    Open();
    const std::string name = "/parts/" + std::string(200, 'x') + ".prt";
    forma::script_file_box(0, name);
    Choose(static_cast<int>(Choices()->ask_choices().size()) - 1);
    EXPECT_EQ(m_builder->selected_option(), WorkPart);
    EXPECT_EQ(Choices()->ask_value(), WorkPart);
    // The message is limited to 132 characters. The text before the name takes 32, which leaves
    // 100 for a name of 211, so the words after it are cut off entirely.
    const std::string text = ("Error loading Part:\n Part-File: " + name + " can not be loaded.").substr(0, 132);
    EXPECT_EQ(reported_errors(), std::vector<std::string>{Reported(text)});
}

TEST_F(CustomizeFromTest, LoadedPartBecomesTheSourceAndALoadChangingNothingFallsBackToTemplate)
{
    const std::string part = "/parts/other.prt";
    SETUP* other = machina::part_setup(part);
    PARAM* otherFace = Add(other, SETUP_program_view, other, "Velkor::PMOP", "OTHER_FACE");
    machina::set_operation_type(otherFace, 100);
    // No operation type is set for this one, so it is not of the kind of FACE_1 and must not
    // appear among the sources.
    Add(other, SETUP_program_view, other, "Velkor::PMOP", "OTHER_DRILL");
    forma::set_loadable(part, true);
    Open();
    Targets()->user_click(Tag(m_face1));

    forma::script_file_box(0, part);
    Choose(2);
    // The part takes place 2, where "Browse..." stood before, and pushes that to 3. This is why
    // the next call chooses 3.
    EXPECT_EQ(Choices()->ask_choices(), (std::vector<std::string>{"Template", "Work Part", part, "Browse..."}));
    EXPECT_EQ(Choices()->ask_value(), 2);
    EXPECT_EQ(m_builder->selected_option(), 2);
    EXPECT_EQ(m_builder->prev_selected_option(), 2);
    EXPECT_EQ(Sources()->AskChildren(0), Tags({otherFace}));

    forma::script_file_box(0, part);
    Choose(3);
    EXPECT_EQ(Choices()->ask_choices().size(), 4u);
    // Loading the same part again adds no entry. The choice then falls back to the template, which
    // has no sources to show.
    EXPECT_EQ(Choices()->ask_value(), Template);
    EXPECT_EQ(m_builder->selected_option(), Template);
    EXPECT_EQ(m_builder->prev_selected_option(), Template);
    EXPECT_EQ(Sources()->AskNodeCount(), 0);
}

TEST_F(CustomizeFromTest, TemplateClearsTheSources)
{
    Open();
    Targets()->user_click(Tag(m_face1));
    ASSERT_GT(Sources()->AskNodeCount(), 0);
    Choose(Template);
    EXPECT_EQ(Sources()->AskNodeCount(), 0);
    EXPECT_EQ(m_builder->selected_option(), Template);
    EXPECT_EQ(m_builder->prev_selected_option(), Template);
}

TEST_F(CustomizeFromTest, ApplyWithTemplateUpdatesEveryTargetAndListsFailures)
{
    m_builder->SetOptions(Template, Template);
    m_failing = Tag(m_rough);
    Open();
    Targets()->user_click(Tag(m_rough));
    Targets()->user_ctrl_click(Tag(m_tool1));
    Targets()->user_ctrl_click(Tag(m_face2));
    // Apply still returns 0 when single objects fail. The first target fails and the other two are
    // updated all the same; the failure is named in the report below.
    EXPECT_EQ(m_session->apply(), 0);
    ASSERT_EQ(m_calls.size(), 3u);
    // Targets are handled in the order in which they were clicked, not in the order of the tree.
    const std::vector<EASYTL_node_t> order = Tags({m_rough, m_tool1, m_face2});
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(m_calls[i].number, 31);
        EXPECT_EQ(m_calls[i].setup, m_setupTag);
        EXPECT_EQ(m_calls[i].target, order[i]);
    }
    EXPECT_EQ(reported_errors(), std::vector<std::string>{Reported("The following objects could not be updated from\n the "
                                                           "template part files:\n\nROUGH_1\n\nIf required update "
                                                           "the object(s) manually.")});
    EXPECT_EQ(m_builder->saved_targets(), order);
}

TEST_F(CustomizeFromTest, CopiesFromTheChosenSourceOnApplyAndOnDoubleClick)
{
    Open();
    Targets()->user_click(Tag(m_face1));
    Sources()->user_click(Tag(m_face2));
    m_session->apply();
    // A double click on a source copies at once, without Apply, and makes the same call with the
    // same target and source.
    Sources()->user_activate(Tag(m_face2));
    ASSERT_EQ(m_calls.size(), 2u);
    for (const SetupCall& call : m_calls) {
        EXPECT_EQ(call.number, 32);
        EXPECT_EQ(call.setup, m_setupTag);
        EXPECT_EQ(call.target, Tag(m_face1));
        EXPECT_EQ(call.source, Tag(m_face2));
    }
    EXPECT_EQ(m_builder->saved_sources(), Tags({m_face2}));
}

TEST_F(CustomizeFromTest, OkWithoutTargetOrSourceChangesNothing)
{
    struct Case {
        const char* name;
        int option;
        bool selectTarget;
    };
    // In the second case FACE_1 has two possible sources, so none is selected automatically and
    // the copy has nothing to work from. OK closes the dialog in both cases and saves nothing.
    for (const Case& c : {Case{"no target", Template, false}, Case{"no source", WorkPart, true}}) {
        m_builder->SetOptions(c.option, c.option);
        Open();
        if (c.selectTarget)
            Targets()->user_click(Tag(m_face1));
        ASSERT_EQ(Sources()->AskNodeCount(), c.selectTarget ? 2 : 0) << c.name;
        EXPECT_TRUE(m_session->ok()) << c.name;
        EXPECT_TRUE(m_calls.empty()) << c.name;
        EXPECT_TRUE(reported_errors().empty()) << c.name;
        EXPECT_EQ(standin::count("CustomizeFromBuilder::SaveTreeStatus"), 0u) << c.name;
        m_session.reset();
    }
}

TEST_F(CustomizeFromTest, OkWithTemplateUpdates)
{
    m_builder->SetOptions(Template, Template);
    Open();
    Targets()->user_click(Tag(m_face1));
    EXPECT_TRUE(m_session->ok());
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].number, 31);
}

// Adds an item list to FACE_2, so that a preview of it has something to show.
class CustomizeFromPreviewTest : public CustomizeFromTest {
protected:
    void SetUp() override
    {
        CustomizeFromTest::SetUp();
        CAM_item_id_s item{};
        item.code = 1001;
        // The item was zeroed above, so copying at most one character less than the size leaves
        // the title terminated.
        std::strncpy(item.title, "Note", sizeof item.title - 1);
        m_items = {item};
        m_list = CAM_items_list_s{m_items.data(), 1};
        // The list is passed by address and itself points into m_items. Both are members so that
        // they last as long as the test, and m_items must not be resized after this.
        navis::set_ui_item_list(m_face2, &m_list);
    }

    // The host calls of the preview, by name.
    std::vector<standin::LogEntry> PreviewFace2()
    {
        Open();
        Targets()->user_click(Tag(m_face1));
        Sources()->user_click(Tag(m_face2));
        // Marks the end of the log before the button is pressed, so that the calls made while
        // opening and selecting stay out of the result.
        const std::size_t mark = standin::log().size();
        m_session->deliver(PreviewButton());
        return {standin::log().begin() + static_cast<std::ptrdiff_t>(mark), standin::log().end()};
    }

    static std::vector<standin::LogEntry> Named(const std::vector<standin::LogEntry>& calls, const char* name)
    {
        std::vector<standin::LogEntry> found;
        for (const auto& call : calls)
            if (call.call == name)
                found.push_back(call);
        return found;
    }

    std::vector<CAM_item_id_s> m_items;
    CAM_items_list_s m_list{};
};

TEST_F(CustomizeFromPreviewTest, NeedsASource)
{
    Open();
    m_session->deliver(PreviewButton());
    EXPECT_EQ(reported_errors(), std::vector<std::string>{Reported("Select a node in source tree first.")});
    EXPECT_EQ(standin::count("UI_CAM_create_ui_obj"), 0u);
}

TEST_F(CustomizeFromPreviewTest, ComponentDialogOpensInPreviewMode)
{
    navis::set_component_dialog_class(m_face2, "Velkor::CamUI::TestDialog");
    const auto calls = PreviewFace2();
    const auto runs = Named(calls, "UI_CAM_run_component_dialog");
    ASSERT_EQ(runs.size(), 1u);
    // rfind from position 0 asks whether the arguments begin with the class name.
    EXPECT_EQ(runs[0].args.rfind("\"Velkor::CamUI::TestDialog\"", 0), 0u);
    // at() throws if the call was not made, which fails the test where an index would read past
    // the end.
    EXPECT_EQ(Named(calls, "UIFW_options::SetPreviewMode").at(0).args, "true");
    EXPECT_EQ(Named(calls, "nat110").at(0).args, "\"Preview Dialog\"");
    EXPECT_EQ(Named(calls, "nat110").at(1).args, "\"Choose Cancel to close preview\"");
    EXPECT_TRUE(Named(calls, "UI_CAM_preview_item_dialog").empty());
}

TEST_F(CustomizeFromPreviewTest, LegacyDialogOrNothing)
{
    auto calls = PreviewFace2();
    EXPECT_EQ(Named(calls, "UI_CAM_preview_item_dialog").size(), 1u);
    EXPECT_TRUE(Named(calls, "UI_CAM_run_component_dialog").empty());

    m_session.reset();
    // The preview sees the change because the object refers to this very list. With no items its
    // user interface object is still created, but no dialog runs.
    m_list.count = 0;
    calls = PreviewFace2();
    EXPECT_EQ(Named(calls, "UI_CAM_create_ui_obj").size(), 1u);
    EXPECT_TRUE(Named(calls, "UI_CAM_preview_item_dialog").empty());
    EXPECT_TRUE(Named(calls, "UI_CAM_run_component_dialog").empty());
}

TEST_F(CustomizeFromTest, PoolLivesWithTheDialog)
{
    // Measured before opening, so that pools the host already has do not disturb the comparison.
    const std::size_t pools = kernos::live_pools();
    Open();
    EXPECT_EQ(kernos::live_pools(), pools + 1);
    EXPECT_TRUE(attribute_member<CMEM_pool_s*>(Dialog(), "m_memoryPool"));
    m_session->cancel();
    // Cancelling alone must release the pool; the session object still exists at this point.
    EXPECT_EQ(kernos::live_pools(), pools);
}

} // namespace

} // namespace Velkor
