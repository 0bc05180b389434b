// "IPW Source": the menu's option of a part as the builder names the parts
// it lists, with and without data management, and the tree of a part's
// geometry groups (groups without a row, branches with nothing to choose).
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "artisan/BlankIpwBuilder.hxx"
#include "forma/FileSpec.hxx"
#include "forma/PartFiles.hxx"
#include "frameset/Session.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/Widgets.hxx"
#include "geometry/CamUI_SelectIpwSource.hxx"
#include "machina/GroupNodes.hxx"
#include "machina/Setup.hxx"
#include "machina/SetupViews.hxx"
#include "standin/Standin.hxx"
#include "toolbelt/Runtime.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {

class IpwSourceChoiceTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_builder = host_create<Velkor::CamBuilder::BlankIpwBuilder>("Velkor::CamBuilder::BlankIpwBuilder");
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

    // An object of a view, under `parent` (null: the view's root).
    static Velkor::OM::tag_t add(Velkor::SETUP* setup, const char* className, const char* name,
                                 Velkor::OM::tag_t parent = 0)
    {
        Velkor::OM::Object* under =
            parent ? OM_ask_object_of_tag(parent) : SETUP_ask_view_root(setup, SETUP_geometry_view);
        Velkor::PARAM* object = machina::make_object(className, name);
        machina::add_to_view(setup, SETUP_geometry_view, under, object);
        return OM_ask_object_tag(object);
    }

    static std::string chosen(SelectIpwSource* dialog)
    {
        const int value = dialog->GetSourceFrom()->ask_value();
        const std::vector<std::string>& choices = dialog->GetSourceFrom()->ask_choices();
        return value >= 0 && value < static_cast<int>(choices.size()) ? choices[static_cast<std::size_t>(value)] : "";
    }

    // The tree's rows, indented by level, with the marking set on them.
    static std::vector<std::string> rows(SelectIpwSource* dialog)
    {
        std::vector<std::string> texts;
        Velkor::EASYTL_app* app = dialog->GetTreeApp();
        for (Velkor::EASYTL_node_t row = app->AskFirstNode(); row; row = app->AskNextNode(row)) {
            std::string text = app->AskText(row);
            for (Velkor::EASYTL_node_t up = app->AskParent(row); up; up = app->AskParent(up))
                text = "  " + text;
            if (app->AskNodeMarking(row) != Velkor::EASYTL_unmarked)
                text += " {" + std::to_string(app->AskNodeMarking(row)) + "}";
            texts.push_back(text);
        }
        return texts;
    }

    Velkor::CamBuilder::BlankIpwBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// The option of a part is "Work Part" for the work part, else the name the
// builder lists it by: its full path, or its command-line name under data
// management. The current source's option is chosen when the dialog opens,
// a browsed part's once it is loaded, and either's tree is shown with the
// source picked; the builder finds the part again by the option on OK.
TEST_F(IpwSourceChoiceTest, ThePartsOptionByEnvironment)
{
    enum Kind { Work, Listed, Loaded, Browsed };
    struct Case {
        const char* name;
        bool managed;
        Kind kind;
        const char* option;
    };
    const Case cases[] = {
        {"work part", false, Work, "Work Part"},
        {"work part, managed", true, Work, "Work Part"},
        {"listed", false, Listed, "/library/listed.prt"},
        {"listed, managed", true, Listed, "@DB/listed.prt"},
        {"loaded", false, Loaded, "/parts/loaded.prt"},
        {"loaded, managed", true, Loaded, "@DB/loaded.prt"},
        {"browsed", false, Browsed, "/elsewhere/browsed.prt"},
        {"browsed, managed", true, Browsed, "@DB/browsed.prt"},
    };
    forma::set_part_file_spec(CONTEXT_ask_work_part(), "/parts/work.prt");
    m_builder->SetAllowsBrowse(true);
    const Velkor::OM::tag_t workOperation = add(SETUP_ask_current_setup(), "Velkor::OPR", "WORK_MILL");
    const Velkor::OM::tag_t listed = 0x7E000100u;
    m_builder->AddSourcePart("/library/listed.prt", listed);
    const Velkor::OM::tag_t loaded = forma::add_part_file("/parts/loaded.prt", true);
    ASSERT_EQ(BASE_open_part_quietly("/parts/loaded.prt"), 0);
    const Velkor::OM::tag_t loadedOperation = add(machina::part_setup("/parts/loaded.prt"), "Velkor::OPR", "LOADED_MILL");
    const Velkor::OM::tag_t browsed = forma::add_part_file("/elsewhere/browsed.prt", true);
    const Velkor::OM::tag_t browsedOperation =
        add(machina::part_setup("/elsewhere/browsed.prt"), "Velkor::OPR", "BROWSED_MILL");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        toolbelt::set_vqmanager_active(c.managed);
        Velkor::OM::tag_t part = 0;
        Velkor::OM::tag_t source = 0;
        SelectIpwSource* dialog = nullptr;
        if (c.kind == Browsed) {
            part = browsed;
            source = browsedOperation;
            forma::script_part_file_dialog(2, "/elsewhere/browsed.prt");
            dialog = open();
            std::string problem;
            ASSERT_TRUE(frameset::user_sets(dialog->GetSourceFrom(), "Browse...", problem)) << problem;
            m_session->deliver(dialog->GetSourceFrom());
            EXPECT_EQ(rows(dialog), (std::vector<std::string>{"GEOMETRY", "  BROWSED_MILL"}));
            dialog->GetTreeApp()->user_click(browsedOperation);
        } else {
            part = c.kind == Work ? CONTEXT_ask_work_part() : c.kind == Listed ? listed : loaded;
            source = c.kind == Work ? workOperation : c.kind == Listed ? 0 : loadedOperation;
            ASSERT_EQ(m_builder->SetSourceObject(c.option == std::string("Work Part") ? "work.prt" : c.option, source, true), 0);
            ASSERT_EQ(m_builder->GetSourcePartTag(), part);
            dialog = open();
            const std::vector<Velkor::EASYTL_node_t> picked =
                source ? std::vector<Velkor::EASYTL_node_t>{source} : std::vector<Velkor::EASYTL_node_t>{};
            EXPECT_EQ(dialog->GetTreeApp()->AskSelectedNodes(), picked);
        }
        EXPECT_EQ(chosen(dialog), c.option);
        EXPECT_TRUE(dialog->SelectSourceOption(part));
        EXPECT_EQ(chosen(dialog), c.option);
        if (c.kind == Browsed) {
            EXPECT_TRUE(m_session->ok());
            EXPECT_EQ(m_builder->GetSourcePartTag(), browsed);
            EXPECT_EQ(m_builder->GetSourceObjectTag(), browsedOperation);
        }
        m_session.reset();
    }
}

// A part the menu does not hold is not chosen: the menu stays as it was.
TEST_F(IpwSourceChoiceTest, APartTheMenuDoesNotHoldIsNotChosen)
{
    m_builder->AddSourcePart("/library/listed.prt", 0x7E000100u);
    const Velkor::OM::tag_t unloaded = forma::add_part_file("/parts/unloaded.prt", true);
    for (const bool managed : {false, true}) {
        SCOPED_TRACE(managed ? "managed" : "plain");
        toolbelt::set_vqmanager_active(managed);
        SelectIpwSource* dialog = open();
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(dialog->GetSourceFrom(), managed ? "@DB/listed.prt" : "/library/listed.prt",
                                        problem))
            << problem;
        const std::vector<std::string> choices = dialog->GetSourceFrom()->ask_choices();
        EXPECT_FALSE(dialog->GetSourceFrom()->IsTranslated());
        EXPECT_FALSE(dialog->SelectSourceOption(unloaded));
        EXPECT_EQ(dialog->GetSourceFrom()->ask_value(), 1);
        EXPECT_EQ(dialog->GetSourceFrom()->ask_choices(), choices);
        m_session.reset();
    }
}

// A group the host shows without a row leaves its members to its parent;
// a group with a row and nothing in its branch that can be a source is
// marked 0 (drawn in the colour of groups not in use as well, being one).
TEST_F(IpwSourceChoiceTest, GroupsWithoutARowAndBranchesWithNothingToChoose)
{
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    const Velkor::OM::tag_t machine = add(setup, "Velkor::NCGEOM", "MCS_MILL");
    const Velkor::OM::tag_t workpiece = add(setup, "Velkor::NCGEOM", "WORKPIECE", machine);
    const Velkor::OM::tag_t rough = add(setup, "Velkor::OPR", "ROUGH_MILL", workpiece);
    const Velkor::OM::tag_t fixture = add(setup, "Velkor::NCGEOM", "FIXTURE", machine);
    const Velkor::OM::tag_t fixtureMill = add(setup, "Velkor::OPR", "FIXTURE_MILL", fixture);
    const Velkor::OM::tag_t spare = add(setup, "Velkor::NCGEOM", "SPARE");
    machina::set_omit_node(machine, true);
    m_builder->SetInvalidSource(fixture);
    m_builder->SetInvalidSource(fixtureMill);
    SelectIpwSource* dialog = open();
    EXPECT_EQ(rows(dialog), (std::vector<std::string>{"GEOMETRY", "  WORKPIECE", "    ROUGH_MILL", "  FIXTURE {0}",
                                                      "    FIXTURE_MILL", "  SPARE"}));
    Velkor::EASYTL_app* tree = dialog->GetTreeApp();
    EXPECT_FALSE(tree->HasNode(machine));
    EXPECT_EQ(tree->AskParent(workpiece), tree->AskParent(spare));
    // The marked branch's group cannot be picked; the source beside it can.
    tree->user_click(fixture);
    EXPECT_TRUE(tree->AskSelectedNodes().empty());
    tree->user_click(rough);
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_builder->GetSourceObjectTag(), rough);
}

// When nothing below the root can be a source the tree is empty, also when
// the root itself goes without a row, and OK stays refused.
TEST_F(IpwSourceChoiceTest, NothingToChooseLeavesTheTreeEmpty)
{
    Velkor::SETUP* setup = SETUP_ask_current_setup();
    Velkor::OM::Object* root = SETUP_ask_view_root(setup, SETUP_geometry_view);
    const Velkor::OM::tag_t group = add(setup, "Velkor::NCGEOM", "WORKPIECE");
    const Velkor::OM::tag_t operation = add(setup, "Velkor::OPR", "ROUGH_MILL", group);
    m_builder->SetInvalidSource(group);
    m_builder->SetInvalidSource(operation);
    for (const bool rootRow : {true, false}) {
        SCOPED_TRACE(rootRow ? "root with its row" : "root without a row");
        machina::set_omit_node(OM_ask_object_tag(root), !rootRow);
        m_builder->SetInvalidSource(OM_ask_object_tag(root));
        SelectIpwSource* dialog = open();
        EXPECT_EQ(dialog->GetTreeApp()->AskNodeCount(), 0);
        EXPECT_FALSE(m_session->ok());
        m_session.reset();
    }
}

} // namespace

} // namespace Velkor::CamUI
