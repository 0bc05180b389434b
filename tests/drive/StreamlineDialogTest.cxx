/*
 * These tests open the streamline drive dialog in a scripted host session and act on it as a user
 * would. A StreamlineSetup describes what the operation holds and what automatic selection will
 * find; it must be in place before the session starts, because the dialog asks for its builder
 * while it opens. After that a test sets a widget or presses a button, and the session delivers
 * the event to the dialog. The results are read from three places: the widgets, the streamline
 * builder and the log of host calls. Dialog and builder pointers hold for one session only, so
 * they are fetched anew through dialog() and builder().
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "artisan/ObjectList.hxx"
#include "artisan/StreamlineBuilder.hxx"
#include "blocks/Section.hxx"
#include "contora/DriveMethod.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "drive/CamUI_DPMItp.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "kernos/Error.hxx"
#include "machina/Geometry.hxx"
#include "navis/DataObject.hxx"

namespace Velkor::CamUI {

namespace SCB = Velkor::CamBuilder;

// "Streamline Drive Method" opened as the surface-contour dialog opens it: on
// the operation, with its twenty items, asking the host for its builder.
class StreamlineDialogTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The parameter object is the operation; it outlives every session a test opens on it.
        m_param = host_create<Velkor::PARAM>("Velkor::SCOPR");
        m_param->SetName("STREAMLINE_1");
        m_param->SetTypeName("STREAMLINE");
        // Each code below 1000 equals the position of its row counted from 0: code 4 is the fifth
        // row, code 19 the twentieth. A row put in between would break this match for all the rows
        // after it.
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{
            {1017, "Drive Curve Selection"}, {1, ""},   {1018, ""}, {3, ""},  {4, ""},
            {1017, "Cut Direction"},         {6, ""},   {1018, ""}, {1019, "Material Side"},
            {9, ""},                         {1018, ""}, {1019, "Trim and Extend"},
            {12, ""},                        {1018, ""}, {1017, "Drive Settings"},
            {15, ""},                        {16, ""},  {17, ""},  {1018, ""}, {19, ""}});
        m_data = CstdDataObjectFactory::Create(m_param, m_items->get(), "Streamline Drive Method");
    }

    void TearDown() override
    {
        // The order runs against the order of making: the session uses the data object, and the
        // data object was made from the parameter object. The item list is a member and goes last,
        // with the fixture.
        m_session.reset();
        OM_delete_object(m_data);
        OM_delete_object(m_param);
        HostTest::TearDown();
    }

    DPMItp* open(const artisan::StreamlineSetup& setup = {})
    {
        // A test may open twice. The old dialog must be gone before the setup it was opened on is
        // replaced, and the new setup must be there before the next session asks for a builder.
        m_session.reset();
        artisan::set_streamline_setup(setup);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::DPMItp", m_data);
        return dialog();
    }
    // The cast rests on open() asking for the class DPMItp; there must be an open session, since
    // the pointer is not checked.
    DPMItp* dialog() const { return static_cast<DPMItp*>(m_session->dialog()); }
    SCB::DPMItpBuilder* builder() const { return dialog()->GetStreamlineBuilder(); }

    void user_sets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        // A refused entry is not delivered. The ASSERT leaves only this helper, so the calling
        // test goes on and fails further on as well.
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The names a curve list shows, row by row.
    static std::vector<std::string> names(Velkor::UI::Comp::SectionList* list)
    {
        std::vector<std::string> labels;
        for (Velkor::UICOMP_section* section : list->AskSections())
            labels.push_back(section->ask_label());
        return labels;
    }

    Velkor::PARAM* m_param = nullptr;
    std::unique_ptr<ItemList> m_items;
    CstdDataObject* m_data = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(StreamlineDialogTest, TheDialogAsksTheCollectionForItsBuilderAndPlacesItsItems)
{
    open();
    ASSERT_NE(builder(), nullptr);
    // The builder comes from the operation collection, and one opening asks for it exactly once.
    EXPECT_EQ(standin::count("JAM:CAM.OperationCollection 35"), 1u);
    EXPECT_EQ(std::string(dialog()->ask_title()), "Streamline Drive Method");
    EXPECT_EQ(std::string(dialog()->ask_cue()), "Select Flow and Cross");
    // The number of components the dialog places for each item code. Item 12 takes four, while
    // item 19 is in the list and still places none.
    const struct {
        int code;
        int count;
    } items[] = {{1, 1}, {3, 1}, {4, 1}, {6, 1}, {9, 1}, {12, 4}, {15, 1}, {16, 1}, {17, 1}, {19, 0}};
    for (const auto& item : items)
        EXPECT_EQ(dialog()->GetComponentCount(item.code), item.count) << item.code;
    EXPECT_TRUE(dialog()->GetCamPreviewBlock()->is_visible());
    EXPECT_EQ(dialog()->GetSelectionMethod()->bound_property(), "selection_method");
    EXPECT_EQ(dialog()->GetStepover()->GetValidTypes(), 522);
    EXPECT_EQ(std::string(dialog()->GetFlowCurves()->ask_label()), "Flow Curves");
    EXPECT_EQ(dialog()->GetFlowCurves()->GetTable()->column_titles(), (std::vector<std::string>{"Selected Flow Curves"}));
    EXPECT_EQ(dialog()->GetFlowCurves()->settings(), (std::vector<int>{8, 1, 4, 4}));
}

TEST_F(StreamlineDialogTest, WithoutABuilderTheDialogDoesNotStart)
{
    // The scripted answer makes the host fail to give a builder. The error leaves open() itself,
    // so no session is left behind.
    standin::script_answer("operation collection", 1);
    EXPECT_THROW(open(), Velkor::Error::Exception);
}

TEST_F(StreamlineDialogTest, ContactPositioningOffersThreeToolPositionsAndHidesTheMaterialSide)
{
    artisan::StreamlineSetup setup;
    setup.toolPosition = 2;
    // With contact on, the stored tool position 2 is one of the three choices and shows unchanged.
    setup.contact = true;
    open(setup);
    EXPECT_EQ(dialog()->GetToolPosition()->ask_choices().size(), 3u);
    EXPECT_EQ(dialog()->GetToolPosition()->ask_value(), 2);
    EXPECT_FALSE(dialog()->GetFlipButton()->is_visible());
    // The title above the flip button must hide along with it, or an empty "Material Side" group
    // would stay. The whole tree is printed on failure.
    EXPECT_NE(m_session->tree().text().find("Material Side\" [hidden]"), std::string::npos) << m_session->tree().text();

    // The same stored position 2 without contact: only two choices are left, so the widget falls
    // back to 1.
    setup.contact = false;
    open(setup);
    EXPECT_EQ(dialog()->GetToolPosition()->ask_choices().size(), 2u);
    EXPECT_EQ(dialog()->GetToolPosition()->ask_value(), 1) << "a stored Contact shows as Tanto";
    EXPECT_TRUE(dialog()->GetFlipButton()->is_visible());
}

TEST_F(StreamlineDialogTest, AutomaticSelectionWithoutACutAreaKeepsTheCurvesAndSaysWhy)
{
    // Each status of the automatic search has its own message.
    const struct {
        int status;
        const char* text;
    } cases[] = {
        {1, "No Cut Area has been selected. \nSelect cut area or select flow and cross curves manually."},
        {2, "No external edges were found in the given cut area. \nSelect flow and cross curves manually."},
    };
    for (const auto& c : cases) {
        artisan::StreamlineSetup setup;
        setup.autoStatus = c.status;
        setup.flow = {{"FLOW_A"}};
        // A curve is ready to be found although the status reports a failure. If the dialog
        // ignored the status, AUTO_FLOW would replace the list and the names below would differ.
        setup.autoFlow = {"AUTO_FLOW"};
        open(setup);
        user_sets(dialog()->GetSelectionMethod(), "Automatic");
        EXPECT_EQ(standin::calls("mtErrorDialog").back().args,
                  std::string("\"Automatic Selection\", \"") + c.text + "\", 1, 1");
        // One stored curve gives two rows: its section and an empty one for the next pick.
        EXPECT_EQ(names(dialog()->GetFlowCurves()), (std::vector<std::string>{"##01Flow 1", "##01Flow 2"}));
        // The failed search must not touch the builder either.
        EXPECT_FALSE(builder()->updated()) << c.status;
    }
}

TEST_F(StreamlineDialogTest, AutomaticSelectionReplacesTheCurvesWithTheOnesFound)
{
    artisan::StreamlineSetup setup;
    // The dialog starts on Specify, so that choosing Automatic below is a real change.
    setup.selectionMethod = 1;
    setup.flow = {{"FLOW_A"}, {"FLOW_B"}};
    setup.cross = {{"CROSS_A"}};
    setup.autoFlow = {"AUTO_FLOW_1", "AUTO_FLOW_2"};
    setup.autoCross = {"AUTO_CROSS_1"};
    open(setup);
    // Two stored curves and the empty row make three.
    EXPECT_EQ(names(dialog()->GetFlowCurves()), (std::vector<std::string>{"##01Flow 1", "##01Flow 2", "##01Flow 3"}));
    user_sets(dialog()->GetSelectionMethod(), "Automatic");
    // Named by "%s %d" from their prefixes, which end in a blank.
    EXPECT_EQ(names(dialog()->GetFlowCurves()), (std::vector<std::string>{"##02Flow  1", "##02Flow  2"}));
    // A list found automatically has no empty row at its end: two flow curves give two rows and
    // one cross curve gives one.
    EXPECT_EQ(names(dialog()->GetCrossCurves()), (std::vector<std::string>{"##04Cross  1"}));
    // The second row must hold the second curve found, which shows that the order is kept and not
    // just the number.
    EXPECT_EQ(blocks::section_curve_names(dialog()->GetFlowCurves()->AskSections()[1]), "AUTO_FLOW_2");
    EXPECT_EQ(builder()->GetFlowList()->Size(), 2) << "the builder's list holds the sections found";
    EXPECT_TRUE(builder()->updated());
    EXPECT_EQ(dialog()->GetFlowCurves()->AskSections()[0]->handles_created(), 1);
}

// A flow row that gains the focus shows the flow list's status text, which
// the host keeps in the list's status attribute, in the cue line.
TEST_F(StreamlineDialogTest, AFlowRowTakingTheFocusShowsTheListsStatusText)
{
    open();
    Velkor::UI::Comp::SectionList* flow = dialog()->GetFlowCurves();
    flow->SetStatusText("Selected Flow Curves");
    const std::vector<Velkor::UICOMP_section*> rows = flow->AskSections();
    // Row 0 is used next, so an empty list has to end the test here.
    ASSERT_FALSE(rows.empty());
    frameset::user_focuses(rows[0]);
    // The focus is moved in the host first, then the dialog is told of it directly.
    dialog()->focus_notify(rows[0], true);
    EXPECT_STREQ(dialog()->ask_cue(), "Selected Flow Curves");
    ASSERT_FALSE(standin::calls("OM_ask_string").empty());
    // The last string asked for must be the status attribute of the flow list, which shows that
    // the cue comes from there and not from a text of the dialog's own.
    EXPECT_EQ(standin::calls("OM_ask_string").back().args, standin::describe(flow) + ", \"status\"");
}

TEST_F(StreamlineDialogTest, ChangingACurveListSwitchesToSpecify)
{
    artisan::StreamlineSetup setup;
    // Start on Automatic, so that the switch to Specify can be seen.
    setup.selectionMethod = 0;
    open(setup);
    Velkor::UICOMP_list* table = dialog()->GetCrossCurves()->GetTable();
    std::string problem;
    // This edit goes through the table of the list, not through user_sets: a curve is put into the
    // first row, as a pick would do.
    ASSERT_TRUE(table->user_edit(0, "Cross 1", "CROSS_X", problem)) << problem;
    // The widget and the builder are checked apart, since a switch of the widget alone would leave
    // the builder on Automatic.
    EXPECT_EQ(dialog()->GetSelectionMethod()->ask_value(), 1);
    EXPECT_EQ(builder()->GetSelectionMethod(), 1);
    EXPECT_TRUE(builder()->updated());
    EXPECT_EQ(builder()->GetCrossList()->Size(), 2) << "the section picked and a new empty one";
}

TEST_F(StreamlineDialogTest, FlippingTheMaterialSideTwiceRestoresEverySurface)
{
    artisan::StreamlineSetup setup;
    // One surface of each side code, so every branch of the turning over is passed.
    setup.gridSides = {1, 2, 3, 4};
    open(setup);
    // With the dynamic preview off the dialog draws the material side itself.
    user_sets(find_reachable(m_session->tree().tree(), "Preview"), "0");
    // Reads the grid from the builder at each call, so it shows the sides as they are at that
    // moment.
    auto sides = [this] {
        std::vector<int> codes;
        for (const ITP_grid_surface_s& surface : builder()->GetSurfaceGrid()->surfaces)
            codes.push_back(surface.side);
        return codes;
    };
    m_session->deliver(dialog()->GetFlipButton());
    // Flipping swaps 1 with 2 and 3 with 4, which is why a second flip restores the first state.
    EXPECT_EQ(sides(), (std::vector<int>{2, 1, 4, 3}));
    EXPECT_EQ(builder()->GetMaterialSide(), 1);
    ASSERT_EQ(standin::count("b601"), 1u);
    const std::string marker = standin::calls("b601").back().args;
    // The last argument is cut out after the last comma and blank. The middle surface of the four
    // is the one at index 2: its side was 3 and is 4 after the flip.
    EXPECT_EQ(marker.substr(marker.rfind(", ") + 2), "-1") << "the middle surface, of side 4 now, points down";
    m_session->deliver(dialog()->GetFlipButton());
    EXPECT_EQ(sides(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(builder()->GetMaterialSide(), 0);
}

TEST_F(StreamlineDialogTest, EditingOnePercentageWritesAllFour)
{
    artisan::StreamlineSetup setup;
    // The fourth percentage holds 80 beforehand, to show that an edit of another one does not lose
    // it.
    setup.percentages[3] = 80.0;
    open(setup);
    user_sets(dialog()->GetPercentage(1), "90");
    const auto written = standin::calls("DPMItpBuilder::SetPercentages");
    // One edit makes one call, and that call carries all four values: 90 is the new one at index
    // 1, 80 is the one held, the other two are 0.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].args, standin::describe(builder()) + ", 0, 90, 0, 80");
}

TEST_F(StreamlineDialogTest, ALeftCutDirectionPickKeepsTheDirectionHeld)
{
    open();
    // The answer of -3 leaves the pick; the direction of 1 and 1 must then stay in the builder.
    standin::script_answer("UI_CAM_display_select_cut_dir", -3);
    m_session->deliver(dialog()->GetCutDirectionButton());
    int direction[2];
    builder()->GetCutDirection(direction);
    EXPECT_EQ(direction[0], 1);
    EXPECT_EQ(direction[1], 1);
    // The same button once more, this time with a pick, shows that leaving the first one did not
    // block the next.
    artisan::script_cut_direction_pick(2, 2);
    m_session->deliver(dialog()->GetCutDirectionButton());
    builder()->GetCutDirection(direction);
    EXPECT_EQ(direction[0], 2);
    EXPECT_EQ(direction[1], 2);
}

// Every change of a percentage, the cut direction or the material side asks
// the builder for a new drive grid and previews it, each time again.
TEST_F(StreamlineDialogTest, EachChangeOfPercentagesDirectionOrSideAsksForANewGrid)
{
    open();
    // Each kind of change comes twice in a row, so that a grid asked for only the first time would
    // be noticed. The lambdas fetch the widgets when they run.
    const struct {
        const char* name;
        std::function<void()> change;
    } cases[] = {
        {"percentage", [this] { user_sets(dialog()->GetPercentage(2), "10"); }},
        {"percentage again", [this] { user_sets(dialog()->GetPercentage(0), "20"); }},
        {"cut direction",
         [this] {
             // Both picks differ from the direction held before them: 1 and 1 becomes 1 and 2,
             // then 2 and 1.
             artisan::script_cut_direction_pick(1, 2);
             m_session->deliver(dialog()->GetCutDirectionButton());
         }},
        {"cut direction again",
         [this] {
             artisan::script_cut_direction_pick(2, 1);
             m_session->deliver(dialog()->GetCutDirectionButton());
         }},
        {"material side", [this] { m_session->deliver(dialog()->GetFlipButton()); }},
        {"material side again", [this] { m_session->deliver(dialog()->GetFlipButton()); }},
    };
    for (const auto& c : cases) {
        // The flag is still set from the change before, or from the opening, and has to be cleared
        // for the check below to mean anything.
        builder()->SetNeedNewSgrid(false);
        // The log runs on over all cases, so the count is compared with the one just before the
        // change.
        const std::size_t previews = standin::count("DPMItpBuilder::PreviewGrid");
        c.change();
        EXPECT_TRUE(builder()->needs_new_grid()) << c.name;
        EXPECT_EQ(standin::count("DPMItpBuilder::PreviewGrid"), previews + 1) << c.name;
    }
}

// The dialog's first preview, as it opens with the dynamic preview on, only
// rebuilds and previews the drive grid; a preview then needs a tool and curves.
TEST_F(StreamlineDialogTest, TheFirstPreviewOnlyRebuildsTheGridAndLaterOnesNeedAToolAndCurves)
{
    artisan::StreamlineSetup setup;
    // Automatic selection with a failing status and no tool: everything a full preview would
    // complain about is in place, yet opening must stay silent.
    setup.selectionMethod = 0;
    setup.autoStatus = 1;
    open(setup);
    // The first preview clears the mark of the opening, so the next one is a full preview.
    EXPECT_EQ(builder()->GetFromInit(), 0);
    EXPECT_TRUE(builder()->needs_new_grid());
    EXPECT_EQ(standin::count("DPMItpBuilder::PreviewGrid"), 1u);
    EXPECT_EQ(standin::count("mtErrorDialog"), 0u);
    // The button is looked up in the tree at each press, as a user would reach it.
    auto press = [this] { m_session->deliver(find_reachable(m_session->tree().tree(), "Display")); };
    // The tool is checked before the curves, so the missing cut area is not mentioned yet.
    press();
    EXPECT_EQ(standin::calls("mtErrorDialog").back().args,
              "\"Operation Parameter Error\", \"No tool has been selected\", 1, 1");
    // With a tool tag in the drive method the preview passes the first check and stops at the
    // automatic selection.
    contora::set_drive_method(m_param, 35, true)->SetTool(OM_ask_object_tag(m_param));
    press();
    // The preview joins the two parts of the message with a bar and passes 2, where choosing
    // Automatic uses a line break and passes 1.
    EXPECT_EQ(standin::calls("mtErrorDialog").back().args,
              "\"Automatic Selection\", \"No Cut Area has been selected. | "
              "Select cut area or select flow and cross curves manually.\", 2, 1");
    // Neither of the two refused presses may have drawn anything.
    EXPECT_EQ(standin::count("DPMItpBuilder::DisplayDrivePreview"), 0u);
    // On Specify the status of the automatic search no longer counts, so the third press draws.
    user_sets(dialog()->GetSelectionMethod(), "Specify");
    press();
    EXPECT_EQ(standin::count("DPMItpBuilder::DisplayDrivePreview"), 1u);
    // Still the two errors from before: the switch to Specify and the last press added none.
    EXPECT_EQ(standin::count("mtErrorDialog"), 2u);
}

TEST_F(StreamlineDialogTest, CancelRevertsWhatTheBuilderEdits)
{
    open();
    // Cancel has to undo the edit through the host, and once only.
    m_session->cancel();
    EXPECT_EQ(standin::count("ItpEdit::Revert"), 1u);
}

} // namespace Velkor::CamUI
