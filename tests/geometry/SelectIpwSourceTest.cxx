// "IPW Source" on the blank's IPW builder: the parts it offers, the tree of
// the work part's operations and groups, and what OK hands the builder.
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/BlankBuilders.hxx"
#include "artisan/BlankIpwBuilder.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "forma/FileBox.hxx"
#include "forma/FileSpec.hxx"
#include "forma/PartFiles.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_BlankIpw.hxx"
#include "geometry/CamUI_GeometryGroup.hxx"
#include "geometry/CamUI_SelectIpwSource.hxx"
#include "kernos/Registry.hxx"
#include "machina/Preferences.hxx"
#include "machina/Setup.hxx"
#include "machina/SetupViews.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Runtime.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

class SelectIpwSourceTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<Velkor::CamBuilder::BlankIpwBuilder>("Velkor::CamBuilder::BlankIpwBuilder");
        Velkor::SETUP* setup = SETUP_ask_current_setup();
        Velkor::OM::Object* root = SETUP_ask_view_root(setup, SETUP_geometry_view);
        Velkor::PARAM* workpiece = machina::make_object("Velkor::NCGEOM", "WORKPIECE");
        machina::add_to_view(setup, SETUP_geometry_view, root, workpiece);
        for (const char* name : {"ROUGH_MILL", "FINISH_MILL"}) {
            Velkor::PARAM* operation = machina::make_object("Velkor::OPR", name);
            machina::add_to_view(setup, SETUP_geometry_view, workpiece, operation);
            m_operations.push_back(OM_ask_object_tag(operation));
        }
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_builder);
        HostTest::TearDown();
    }

    SelectIpwSource* open()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::SelectIpwSource", m_builder);
        return static_cast<SelectIpwSource*>(m_session->dialog());
    }

    std::vector<std::string> rows(SelectIpwSource* dialog) const
    {
        std::vector<std::string> texts;
        Velkor::EASYTL_app* app = dialog->GetTreeApp();
        for (Velkor::EASYTL_node_t row = app->AskFirstNode(); row; row = app->AskNextNode(row))
            texts.push_back(app->AskText(row));
        return texts;
    }

    Velkor::CamBuilder::BlankIpwBuilder* m_builder = nullptr;
    std::vector<Velkor::OM::tag_t> m_operations;
    std::unique_ptr<frameset::Session> m_session;
};

// The menu offers the work part, then the builder's parts; the tree shows
// the work part's groups with their operations below them.
TEST_F(SelectIpwSourceTest, OffersThePartsAndTheWorkPartsTree)
{
    m_builder->AddSourcePart("other.prt", 0x7E000100u);
    SelectIpwSource* dialog = open();
    EXPECT_EQ(dialog->GetSourceFrom()->ask_choices(), (std::vector<std::string>{"Work Part", "other.prt"}));
    EXPECT_EQ(dialog->GetSourceFrom()->ask_value(), 0);
    EXPECT_EQ(rows(dialog), (std::vector<std::string>{"GEOMETRY", "WORKPIECE", "ROUGH_MILL", "FINISH_MILL"}));
    EXPECT_EQ(dialog->GetSourceList()->ask_height(), 200);
    EXPECT_STREQ(dialog->GetSourceFrom()->ask_label(), "Copy IPW from");
}

// OK without a picked object is refused; with one, the builder's source is
// the work part's file and that object, set through the journal.
TEST_F(SelectIpwSourceTest, OkNeedsAPickedObjectAndSetsTheSource)
{
    SelectIpwSource* dialog = open();
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    EXPECT_TRUE(journal_log::journal("CAM.BlankIpw 1").empty());
    dialog->GetTreeApp()->user_click(m_operations[0]);
    EXPECT_TRUE(m_session->ok());
    EXPECT_FALSE(m_session->is_open());
    EXPECT_EQ(journal_log::journal("CAM.BlankIpw 1").size(), 1u);
    EXPECT_EQ(m_builder->GetSourceObjectTag(), m_operations[0]);
    EXPECT_STREQ(m_builder->GetSourcePartName(), "work.prt");
    EXPECT_STREQ(m_builder->GetSourceObjectName(), "ROUGH_MILL");
}

// The current source is picked when the dialog opens; OK on it changes nothing.
TEST_F(SelectIpwSourceTest, TheCurrentSourceIsPickedAndKeptAsItIs)
{
    ASSERT_EQ(m_builder->SetSourceObject("work.prt", m_operations[1], true), 0);
    SelectIpwSource* dialog = open();
    EXPECT_EQ(dialog->GetTreeApp()->AskSelectedNodes(), (std::vector<Velkor::EASYTL_node_t>{m_operations[1]}));
    const std::size_t before = journal_log::journal("CAM.BlankIpw 1").size();
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(journal_log::journal("CAM.BlankIpw 1").size(), before);
}

// A source the builder refuses is reported and keeps the dialog open on the
// choice; the builder keeps its source.
TEST_F(SelectIpwSourceTest, ARefusedSourceIsReportedAndKeepsTheDialogOpen)
{
    SelectIpwSource* dialog = open();
    dialog->GetTreeApp()->user_click(m_operations[0]);
    standin::script_answer("ipw source", 7);
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error")[0]).rfind("7,", 0), 0u)
        << shown_error(standin::calls("UIFW::error")[0]);
    EXPECT_EQ(m_builder->GetSourceObjectTag(), 0u);
    // Picked again, the source is taken.
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_builder->GetSourceObjectTag(), m_operations[0]);
}

// Another part whose setup is not loaded shows no tree.
TEST_F(SelectIpwSourceTest, APartWithoutASetupShowsNoTree)
{
    m_builder->AddSourcePart("other.prt", 0x7E000100u);
    SelectIpwSource* dialog = open();
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(dialog->GetSourceFrom(), "other.prt", problem)) << problem;
    m_session->deliver(dialog->GetSourceFrom());
    EXPECT_TRUE(rows(dialog).empty());
    EXPECT_FALSE(m_session->ok());
}

// "Browse..." loads the part file chosen; a good part joins the menu, is
// chosen and its objects can be picked and OKed.
TEST_F(SelectIpwSourceTest, BrowseLoadsAGoodPartAndOffersIt)
{
    m_builder->SetAllowsBrowse(true);
    const Velkor::OM::tag_t part = forma::add_part_file("good.prt", true);
    Velkor::SETUP* setup = machina::part_setup("good.prt");
    Velkor::PARAM* operation = machina::make_object("Velkor::OPR", "GOOD_MILL");
    machina::add_to_view(setup, SETUP_geometry_view, SETUP_ask_view_root(setup, SETUP_geometry_view), operation);
    forma::script_part_file_dialog(2, "good.prt");
    SelectIpwSource* dialog = open();
    EXPECT_EQ(dialog->GetSourceFrom()->ask_choices(), (std::vector<std::string>{"Work Part", "Browse..."}));
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(dialog->GetSourceFrom(), "Browse...", problem)) << problem;
    m_session->deliver(dialog->GetSourceFrom());
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
    EXPECT_EQ(BASE_ask_loaded_parts(), (std::vector<std::string>{"good.prt"}));
    EXPECT_EQ(dialog->GetSourceFrom()->ask_choices(),
              (std::vector<std::string>{"Work Part", "good.prt", "Browse..."}));
    EXPECT_EQ(dialog->GetSourceFrom()->ask_value(), 1);
    // The tree is the browsed part's.
    EXPECT_EQ(rows(dialog), (std::vector<std::string>{"GEOMETRY", "GOOD_MILL"}));
    dialog->GetTreeApp()->user_click(OM_ask_object_tag(operation));
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_builder->GetSourceObjectTag(), OM_ask_object_tag(operation));
    EXPECT_STREQ(m_builder->GetSourcePartName(), "good.prt");
    EXPECT_EQ(m_builder->GetSourcePartTag(), part);
}

// A cancelled or refused browse tells why (a refusal), unloads a part it
// loaded, and returns the menu to the work part with its tree as it was.
TEST_F(SelectIpwSourceTest, ARefusedBrowseReturnsTheMenuAndUnloadsThePart)
{
    struct Case {
        const char* name;
        int answer;
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"cancel", 1, "", nullptr},
        {"not loadable", 2, "gone.prt", "Error loading Part. Part file gone.prt cannot be loaded."},
        {"inch", 3, "inch.prt", "Source IPW must have the same part units as the work part."},
        {"no setup", 2, "bare.prt", "The specified part does not have a Manufacturing environment."},
        {"file box cancelled", 4, "", nullptr},
    };
    m_builder->SetAllowsBrowse(true);
    vellum::set_part_units(forma::add_part_file("inch.prt", true), vellum::Inch);
    forma::add_part_file("bare.prt", false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t reportsBefore = standin::count("UIFW::error");
        forma::script_part_file_dialog(c.answer, c.file);
        SelectIpwSource* dialog = open();
        const std::vector<std::string> before = rows(dialog);
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(dialog->GetSourceFrom(), "Browse...", problem)) << problem;
        m_session->deliver(dialog->GetSourceFrom());
        EXPECT_EQ(dialog->GetSourceFrom()->ask_value(), 0);
        EXPECT_EQ(rows(dialog), before);
        EXPECT_TRUE(BASE_ask_loaded_parts().empty());
        EXPECT_EQ(dialog->GetSourceFrom()->ask_choices(), (std::vector<std::string>{"Work Part", "Browse..."}));
        if (c.message) {
            ASSERT_EQ(standin::count("UIFW::error"), reportsBefore + 1);
            const std::string reported = shown_error(standin::calls("UIFW::error").back());
            EXPECT_NE(reported.find(c.message), std::string::npos) << reported;
            EXPECT_EQ(reported.rfind("-1,", 0), 0u) << reported;
        } else {
            EXPECT_EQ(standin::count("UIFW::error"), reportsBefore);
        }
        m_session.reset();
    }
    EXPECT_EQ(standin::count("PART_unload_single_part"), 2u);
}

// An operation that cannot be a source is marked in the tree, and the
// user's click on it leaves the pick as it was, so OK stays refused.
TEST_F(SelectIpwSourceTest, AnInvalidSourceIsMarkedAndCannotBePicked)
{
    m_builder->SetInvalidSource(m_operations[1]);
    machina::set_in_unused_group_color(0x40);
    SelectIpwSource* dialog = open();
    Velkor::EASYTL_app* tree = dialog->GetTreeApp();
    // Drawn in the colour of groups not in use; a valid source keeps the default.
    EXPECT_EQ(tree->AskNodeColor(m_operations[1]), "#404040");
    EXPECT_EQ(tree->AskNodeColor(m_operations[0]), "");
    EXPECT_EQ(tree->QueryNode(Velkor::EASYTL_query_marking, m_operations[1]), Velkor::EASYTL_marked_unusable);
    EXPECT_EQ(tree->QueryNode(Velkor::EASYTL_query_marking, m_operations[0]), 0);
    EXPECT_EQ(tree->QueryNode(Velkor::EASYTL_query_marked_click, m_operations[1]),
              Velkor::EASYTL_marked_click_ignored);
    tree->user_click(m_operations[1]);
    EXPECT_TRUE(tree->AskSelectedNodes().empty());
    EXPECT_FALSE(m_session->ok());
    tree->user_click(m_operations[0]);
    tree->user_ctrl_click(m_operations[1]);
    EXPECT_EQ(tree->AskSelectedNodes(), (std::vector<Velkor::EASYTL_node_t>{m_operations[0]}));
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_builder->GetSourceObjectTag(), m_operations[0]);
}

// The stored name of a browsed part: its file name alone in the work part's
// directory, its full path elsewhere, the command-line form under
// data management.
TEST_F(SelectIpwSourceTest, TheStoredSourceNameByDirectory)
{
    struct Case {
        const char* file;
        bool dataManagement;
        const char* stored;
        bool found;
    };
    const Case cases[] = {
        {"/parts/near.prt", false, "near.prt", true},
        {"/elsewhere/far.prt", false, "/elsewhere/far.prt", true},
        {"/parts/managed.prt", true, "@DB/managed.prt", true},
    };
    forma::set_part_file_spec(CONTEXT_ask_work_part(), "/parts/work.prt");
    m_builder->SetAllowsBrowse(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        toolbelt::set_vqmanager_active(c.dataManagement);
        const Velkor::OM::tag_t part = forma::add_part_file(c.file, true);
        Velkor::SETUP* setup = machina::part_setup(c.file);
        Velkor::PARAM* operation = machina::make_object("Velkor::OPR", "SOURCE_MILL");
        machina::add_to_view(setup, SETUP_geometry_view, SETUP_ask_view_root(setup, SETUP_geometry_view), operation);
        forma::script_part_file_dialog(2, c.file);
        SelectIpwSource* dialog = open();
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(dialog->GetSourceFrom(), "Browse...", problem)) << problem;
        m_session->deliver(dialog->GetSourceFrom());
        dialog->GetTreeApp()->user_click(OM_ask_object_tag(operation));
        EXPECT_TRUE(m_session->ok());
        EXPECT_STREQ(m_builder->GetSourcePartName(), c.stored);
        if (c.found) {
            EXPECT_EQ(m_builder->GetSourcePartTag(), part);
        }
        m_session.reset();
    }
}

// Answer 4 hands over to the host's file box, whose choice is loaded.
TEST_F(SelectIpwSourceTest, BrowseThroughTheFileBox)
{
    m_builder->SetAllowsBrowse(true);
    forma::add_part_file("boxed.prt", true);
    forma::script_part_file_dialog(4, "");
    forma::script_filebox(true, "boxed.prt");
    SelectIpwSource* dialog = open();
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(dialog->GetSourceFrom(), "Browse...", problem)) << problem;
    m_session->deliver(dialog->GetSourceFrom());
    EXPECT_EQ(BASE_ask_loaded_parts(), (std::vector<std::string>{"boxed.prt"}));
    EXPECT_EQ(dialog->GetSourceFrom()->ask_choices()[static_cast<std::size_t>(dialog->GetSourceFrom()->ask_value())],
              "boxed.prt");
}

// "Select Source for IPW" in the geometry group dialog runs "IPW Source" on
// the group's IPW builder; its OK shows the new source in the panel.
TEST_F(SelectIpwSourceTest, TheBlankPanelShowsTheSourceChosen)
{
    auto* group = host_create<Velkor::CamBuilder::GeometryGroup>("Velkor::CamBuilder::GeometryGroup");
    group->GetOptions()->blankTypes = true;
    group->HoldType(3);
    {
        frameset::Session session("Velkor::CamUI::GeometryGroup", group);
        auto* dialog = static_cast<GeometryGroup*>(session.dialog());
        const Velkor::OM::tag_t operation = m_operations[1];
        frameset::drive_next_dialog([operation](frameset::Session& source) {
            static_cast<SelectIpwSource*>(source.dialog())->GetTreeApp()->user_click(operation);
        });
        session.deliver(dialog->GetBlankIpw()->GetSourceSelect());
        EXPECT_EQ(group->GetBlankIpw()->GetSourceObjectTag(), operation);
        EXPECT_STREQ(dialog->GetBlankIpw()->GetIpwSource()->ask_label(), "Geometry Group: FINISH_MILL");
        EXPECT_STREQ(dialog->GetBlankIpw()->GetSourcePart()->ask_label(), "Source Part: work.prt");
    }
    OM_delete_object(group);
}

} // namespace

} // namespace Velkor::CamUI
