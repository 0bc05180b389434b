// The turning dwell, spring passes and stop position panels in the test
// dialog that places them at the finish turning items: the fields each mode
// shows, what the builders hold (the spring passes that open or turn to
// "None" included), the titles, the events handled and the pictures of
// focus gained and lost.
#include "cutting/TurnTestCutFixture.hxx"

#include "JournalLog.hxx"
#include "OracleProbe.hxx"

#include <string>

#include "cutting/CamUI_TurnRoughFinishDwell.hxx"
#include "cutting/CamUI_TurnRoughFinishSpringPasses.hxx"
#include "cutting/CamUI_TurnRoughFinishStopAt.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "turning/CamUI_RoughFinishTurning.hxx"

namespace Velkor::CamUI {

namespace TAB = Velkor::CamBuilder;

// The accessors keep no pointer of their own: builders are reached through m_cut and panels
// through panels() at each call. A test can therefore reopen the dialog, or hand m_cut to another
// operation, and go on using the same names.
class TurnDwellStopTest : public TurnTestCutTest {
protected:
    TAB::TurnRoughFinishDwellBuilder* dwellBuilder() const { return m_cut->GetTurnRoughFinishDwellBuilder(); }
    TAB::TurnRoughFinishSpringPassesBuilder* springBuilder() const
    {
        return m_cut->GetTurnRoughFinishSpringPassesBuilder();
    }
    TAB::TurnRoughFinishStopAtBuilder* stopAtBuilder() const { return m_cut->GetTurnRoughFinishStopAtBuilder(); }

    TurnRoughFinishDwell* dwell() const { return panels()->GetFinishDwell(); }
    TurnRoughFinishSpringPasses* springPasses() const { return panels()->GetSpringPasses(); }
    TurnRoughFinishStopAt* stopAt() const { return panels()->GetStopAt(); }
};

TEST_F(TurnDwellStopTest, TheDwellIsTitledForItsDialogAndShowsItsValueTitledByTheMode)
{
    // The order of the rows matters. "None" hides the value field without retitling it, so its row
    // expects "Revolutions", the title left by the row before. "Time" comes a second time to show
    // that the field returns and is titled anew, and it leaves the field shown for the value
    // entered after the loops.
    const struct {
        const char* mode;
        bool shown;
        const char* title;
        int type;
        const char* picture;
    } cases[] = {
        {"Time", true, "Seconds", 1, "turn_finish_dwell_time"},
        {"Revolutions", true, "Revolutions", 2, "turn_finish_dwell_revolutions"},
        {"None", false, "Revolutions", 0, "turn_finish_dwell_none"},
        {"Time", true, "Seconds", 1, "turn_finish_dwell_time"},
    };
    for (const auto& [item, title] : {std::pair{TurnTestCutTestDialog::FinishDwellItem, "Dwell after Finish Cut"},
                                      std::pair{TurnTestCutTestDialog::ProfileDwellItem, "Dwell after Profile Cut"}}) {
        // The first pass ends on "Time", type 1, so the type goes back to 0 before each opening.
        // Without that the second panel would open with its value field shown.
        dwellBuilder()->SetProperty("type", 0);
        openPanels({item});
        EXPECT_STREQ(dwell()->GetModeComp()->ask_label(), title);
        EXPECT_FALSE(dwell()->GetValueComp()->is_visible()) << title;
        for (const auto& c : cases) {
            user_sets(dwell()->GetModeComp(), c.mode);
            EXPECT_EQ(dwell()->GetValueComp()->is_visible(), c.shown) << c.mode;
            EXPECT_STREQ(dwell()->GetValueComp()->ask_label(), c.title) << c.mode;
            EXPECT_EQ(dwellBuilder()->GetType(), c.type) << c.mode;
            EXPECT_EQ(picture(), c.picture) << c.mode;
        }
    }
    user_sets(dwell()->GetValueComp(), "2.5");
    EXPECT_DOUBLE_EQ(dwellBuilder()->GetValue(), 2.5);
    // The panel now open is the one at the profile item, so passing false has to change its title
    // from "Dwell after Profile Cut" to the finish wording.
    dwell()->SetDwellLabel(false);
    EXPECT_STREQ(dwell()->GetModeComp()->ask_label(), "Dwell after Finish Cut");
}

TEST_F(TurnDwellStopTest, TheDwellOpensOnTheBuilderAndAnyEventKindCounts)
{
    dwellBuilder()->SetProperty("type", 2);
    dwellBuilder()->SetProperty("value", 4.0);
    openPanels({TurnTestCutTestDialog::FinishDwellItem});
    EXPECT_EQ(dwell()->GetModeComp()->ask_value(), 2);
    EXPECT_DOUBLE_EQ(dwell()->GetValueComp()->ask_value(), 4.0);
    EXPECT_STREQ(dwell()->GetValueComp()->ask_label(), "Revolutions");
    std::string problem;
    // frameset::user_sets changes the widget alone. The event is then sent by hand with 1 as its
    // kind, and the panel must handle it like any other change of mode: hide the value and show
    // the picture of "None".
    ASSERT_TRUE(frameset::user_sets(dwell()->GetModeComp(), "None", problem)) << problem;
    EXPECT_EQ(UIFW_events::Notify(dwell()->GetModeComp(), 1), OM::UpdateHandled);
    EXPECT_FALSE(dwell()->GetValueComp()->is_visible());
    EXPECT_EQ(picture(), "turn_finish_dwell_none");
}

TEST_F(TurnDwellStopTest, FocusOnEitherDwellWidgetShowsThePictureOfTheModeGainedOrLostAndIsPassedOn)
{
    dwellBuilder()->SetProperty("type", 1);
    // The spring passes panel is opened as well so that the focus has another widget to go to;
    // focusing its type list below is what takes the focus from the dwell.
    openPanels({TurnTestCutTestDialog::FinishDwellItem, TurnTestCutTestDialog::SpringPassesItem});
    user_focuses(dwell()->GetValueComp());
    EXPECT_STREQ(dwell()->GetActiveImage(), "turn_finish_dwell_time");
    EXPECT_EQ(picture(), "turn_finish_dwell_time");
    ASSERT_FALSE(panels()->GetFocusNotices().empty());
    EXPECT_EQ(panels()->GetFocusNotices().back(), (std::pair<OM::Object*, bool>(dwell(), true)));
    // The mode changes behind the panel's back; the loss shows its picture and is passed on.
    dwell()->GetModeComp()->set_value(2);
    // Moving the focus gives two more notices, and the dwell's loss must be the first. With the
    // size taken beforehand that loss is found by index, where back() would give the later notice.
    const std::size_t notices = panels()->GetFocusNotices().size();
    user_focuses(springPasses()->GetTypeComp());
    EXPECT_STREQ(dwell()->GetActiveImage(), "turn_finish_dwell_revolutions");
    ASSERT_EQ(panels()->GetFocusNotices().size(), notices + 2);
    EXPECT_EQ(panels()->GetFocusNotices()[notices], (std::pair<OM::Object*, bool>(dwell(), false)));
}

// Spring passes held with a type but no count open on "None" with the count
// hidden; a type beyond the choices with a count shows as held. Opening,
// Cancel and OK leave the builder as it was; the user's pick of a type shows
// the count, and the count entered then is the builder's with the type.
TEST_F(TurnDwellStopTest, SpringPassesWithoutACountOpenOnNoneAndStayTheBuildersUntilTheUserPicks)
{
    // type and number are what the builder holds before opening. A count of 0 turns types 1, 2 and
    // 3 into a shown 0 with the field hidden, while type 2 with 3 passes is shown as it is. The
    // row {0, 4} opens on "None" too, yet its count of 4 stays in the builder and in the hidden
    // field.
    const struct {
        int type, number;
        int shownType;
        bool countShown;
    } cases[] = {
        {1, 0, 0, false}, {2, 0, 0, false}, {3, 0, 0, false}, {2, 3, 2, true}, {0, 4, 0, false}, {5, 2, 5, true},
    };
    const struct {
        const char* dialog;
        const char* builder; // null: the test dialog on the rough turning operation
    } placings[] = {
        {"Velkor::CamUI::TurnTestCutTestDialog", nullptr},
        {"Velkor::CamUI::FinishTurning", "Velkor::CamBuilder::FinishTurningBuilder"},
    };
    enum Close { Cancel, Ok, PickThenOk };
    for (const auto& placing : placings)
        for (const auto& c : cases)
            for (Close close : {Cancel, Ok, PickThenOk}) {
                SCOPED_TRACE(::testing::Message()
                             << placing.dialog << " holds " << c.type << "/" << c.number << ", close " << close);
                m_session.reset();
                if (placing.builder) {
                    auto* builder = useParameterObject<TAB::RoughFinishTurningBuilder>(
                        placing.builder, "FINISH_TURN_OD_1", "FINISH_TURN_OD", "Finish Turn OD", "Velkor::TFOPR");
                    // The cut parameters under test move over to the finish turning operation, so
                    // springBuilder(), which goes through m_cut, still gives the builder the panel
                    // will edit. m_rough is cleared because the operation in use is no longer a
                    // rough turning one.
                    builder->SetCutParameters(m_cut);
                    m_cut->SetParamObject(m_param);
                    m_rough = nullptr;
                }
                springBuilder()->SetProperty("type", c.type);
                springBuilder()->SetProperty("number", c.number);
                // Taken after the two SetProperty calls, so that the journal checks at the end
                // count just the writes made by opening, picking and closing.
                const std::size_t before = standin::log().size();
                TurnRoughFinishSpringPasses* panel = nullptr;
                if (placing.builder) {
                    open({RoughFinishTurning::SpringPassesItem}, placing.dialog);
                    panel = static_cast<RoughFinishTurning*>(m_session->dialog())->GetSpringPasses();
                } else {
                    panel = openPanels({TurnTestCutTestDialog::SpringPassesItem})->GetSpringPasses();
                }
                ASSERT_NE(panel, nullptr);
                EXPECT_EQ(panel->GetTypeComp()->ask_bitmaps(),
                          (std::vector<std::string>{"none", "passes_maintain_cut", "passes_alternate_cut"}));
                EXPECT_FALSE(panel->GetTypeComp()->ask_hq_bitmap());
                EXPECT_EQ(panel->GetTypeComp()->ask_value(), c.shownType);
                EXPECT_EQ(panel->GetNumberComp()->is_visible(), c.countShown);
                EXPECT_EQ(panel->GetNumberComp()->ask_value(), c.number);
                // The expected end state is the builder's own values, and the pick below is what
                // replaces them. For {2, 0} closed with Cancel or OK this means 2/0 must remain
                // although the list showed 0.
                int type = c.type;
                int number = c.number;
                if (close == PickThenOk) {
                    user_sets(panel->GetTypeComp(), "Maintain Cut Direction");
                    EXPECT_TRUE(panel->GetNumberComp()->is_visible());
                    EXPECT_EQ(springBuilder()->GetType(), 1);
                    EXPECT_EQ(springBuilder()->GetNumber(), c.number);
                    user_sets(panel->GetNumberComp(), "2");
                    type = 1;
                    number = 2;
                }
                if (close == Cancel)
                    m_session->cancel();
                else
                    EXPECT_TRUE(m_session->ok());
                EXPECT_EQ(springBuilder()->GetType(), type);
                EXPECT_EQ(springBuilder()->GetNumber(), number);
                // The list of writes must be empty after Cancel or OK and hold at least one after
                // a pick. A write is expected even where the value stays equal, as for type 1 in
                // {1, 0} and count 2 in {5, 2}.
                EXPECT_EQ(journal_log::writes_since(before, "type", {}).empty(), close != PickThenOk);
                EXPECT_EQ(journal_log::writes_since(before, "number", {}).empty(), close != PickThenOk);
            }
}

// The host's check takes "None" for spring passes without a count only as
// the panel opens: shown anew, the list shows the type the builder holds,
// and "None" then is found. Nor is a count the builder holds in a form it
// cannot read a count of 0.
TEST_F(TurnDwellStopTest, TheHostsCheckTakesNoneForSpringPassesWithoutACountOnlyAsThePanelOpens)
{
    springBuilder()->SetProperty("type", 2);
    springBuilder()->SetProperty("number", 0);
    openPanels({TurnTestCutTestDialog::SpringPassesItem});
    Velkor::UICOMP_enum* type = springPasses()->GetTypeComp();
    EXPECT_EQ(type->ask_value(), 0);
    // The opening showed 0 for a builder holding 2/0; the refresh reads the type again and shows
    // 2. From then on a shown 0 disagrees with the builder, which is why show_unwritten, setting
    // the list but not the builder, yields one finding.
    springPasses()->refresh_dialog();
    EXPECT_EQ(type->ask_value(), 2);
    show_unwritten(type, 0);
    EXPECT_EQ(found_now(springPasses()).size(), 1u);

    m_session.reset();
    springBuilder()->SetProperty("number", 2.5);
    // This opening is meant to produce a finding, so the reporter is unset for it and the findings
    // are read by hand, starting from the size noted before.
    oracle::set_reporter(nullptr);
    const std::size_t before = oracle::findings().size();
    openPanels({TurnTestCutTestDialog::SpringPassesItem});
    ReportOracleFindings();
    std::vector<std::string> typeFindings;
    // Counting the findings on the type list alone keeps out any on the count field. The quotes
    // are part of the widget name compared.
    for (std::size_t at = before; at < oracle::findings().size(); ++at)
        if (oracle::findings()[at].widget == "\"Spring Passes\"")
            typeFindings.push_back(oracle::findings()[at].text());
    EXPECT_EQ(typeFindings.size(), 1u);
}

TEST_F(TurnDwellStopTest, ChoosingNoSpringPassesSetsTheCountToZeroInTheBuilder)
{
    springBuilder()->SetProperty("type", 1);
    springBuilder()->SetProperty("number", 3);
    openPanels({TurnTestCutTestDialog::SpringPassesItem});
    EXPECT_TRUE(springPasses()->GetNumberComp()->is_visible());
    user_sets(springPasses()->GetNumberComp(), "5");
    EXPECT_EQ(springBuilder()->GetNumber(), 5);
    EXPECT_EQ(picture(), "turn_spring_passes_number");
    user_sets(springPasses()->GetTypeComp(), "Alternate Cut Direction");
    EXPECT_EQ(springBuilder()->GetNumber(), 5) << "another kind keeps the count";
    EXPECT_EQ(picture(), "turn_spring_passes_alternate");
    // Picking "None" clears the count of 5 in the builder and in the field, unlike opening on
    // "None", which writes nothing.
    user_sets(springPasses()->GetTypeComp(), "##248None");
    EXPECT_EQ(springBuilder()->GetType(), 0);
    EXPECT_EQ(springBuilder()->GetNumber(), 0);
    EXPECT_EQ(springPasses()->GetNumberComp()->ask_value(), 0);
    EXPECT_FALSE(springPasses()->GetNumberComp()->is_visible());
    EXPECT_EQ(picture(), "turn_spring_passes_none");
    // The count is 0 by now, yet the field is shown again: a type picked by the user is not turned
    // back to "None" as it would be at opening.
    user_sets(springPasses()->GetTypeComp(), "Maintain Cut Direction");
    EXPECT_TRUE(springPasses()->GetNumberComp()->is_visible());
    EXPECT_EQ(picture(), "turn_spring_passes_maintain");
}

TEST_F(TurnDwellStopTest, TheStopPositionShowsTheOneFieldOfItsModeWithItsPicture)
{
    const struct {
        const char* mode;
        bool distance, percentage, point;
        int type;
        const char* picture;
    } cases[] = {
        {"Distance", true, false, false, 1, "turn_stop_at_distance"},
        {"Percent of Cut", false, true, false, 2, "turn_stop_at_percentage"},
        {"##53Point", false, false, true, 3, "turn_stop_at_point"},
        {"##249None", false, false, false, 0, "turn_stop_at_none"},
    };
    openPanels({TurnTestCutTestDialog::StopAtItem});
    EXPECT_FALSE(stopAt()->GetDistanceComp()->is_visible());
    for (const auto& c : cases) {
        user_sets(stopAt()->GetModeComp(), c.mode);
        EXPECT_TRUE(stopAt()->GetModeComp()->is_visible()) << c.mode;
        EXPECT_EQ(stopAt()->GetDistanceComp()->is_visible(), c.distance) << c.mode;
        EXPECT_EQ(stopAt()->GetPercentageComp()->is_visible(), c.percentage) << c.mode;
        EXPECT_EQ(stopAt()->GetPointComp()->is_visible(), c.point) << c.mode;
        EXPECT_EQ(stopAtBuilder()->GetType(), c.type) << c.mode;
        EXPECT_EQ(picture(), c.picture) << c.mode;
    }
    // The loop ended on "None", with all three fields hidden, so the pictures here must follow the
    // field focused and not the mode.
    const std::pair<UICOMP*, const char*> fields[] = {
        {stopAt()->GetDistanceComp(), "turn_stop_at_distance"},
        {stopAt()->GetPercentageComp(), "turn_stop_at_percentage"},
        {stopAt()->GetPointComp(), "turn_stop_at_point"},
    };
    for (const auto& [field, key] : fields) {
        user_focuses(field);
        EXPECT_EQ(picture(), key);
    }
    // The mode is still "None"; choosing the percentage first brings its field back before a value
    // is entered. The 35 reaches the builder as 35.0, not as a fraction.
    user_sets(stopAt()->GetModeComp(), "Percent of Cut");
    user_sets(stopAt()->GetPercentageComp(), "35");
    EXPECT_DOUBLE_EQ(stopAtBuilder()->GetPercentage(), 35.0);
    EXPECT_EQ(picture(), "turn_stop_at_percentage");
    EXPECT_STREQ(stopAt()->GetPointComp()->ask_title(), "Stop At Point");
    EXPECT_EQ(stopAt()->GetPointComp()->bound_property(), "point");
}

} // namespace Velkor::CamUI
