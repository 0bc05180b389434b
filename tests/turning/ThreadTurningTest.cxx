/*
 * Checks the thread turning dialog against the operation builder, its cutting parameters and their
 * pitch setting. A test puts values into the builders, opens the dialog on the item codes it
 * needs, acts through the widgets, then compares builders, widgets and recorded calls. The values
 * have to be in place before opening, unless the test is about re-entry, which makes the dialog
 * read them again. Recorded calls add up during a test, so many checks take a count first and
 * compare the difference. Refused writes are armed in advance, to show that the dialog falls back
 * to what the builder holds.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "artisan/CutAngle.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/ThreadTurningBuilder.hxx"
#include "artisan/TurnThreadFinishPassesBuilder.hxx"
#include "blocks/Selection.hxx"
#include "blocks/Selectors.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "frameset/Widgets.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "lathedlg/ThreadTurningCalls.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_ThreadTurning.hxx"
#include "turning/CamUI_TurnThreadFinishPassesList.hxx"
#include "vellum/Entities.hxx"
#include "vellum/Part.hxx"

namespace Velkor::CamUI {

namespace {
namespace TTT = Velkor::CamBuilder;
using ThreadDialog = ThreadTurning;
}

class ThreadTurningTest : public DialogTest {
protected:
    // The cutting parameters are made here and attached to the operation before a dialog opens, as
    // the pitch setting and the finish passes are reached through them.
    void SetUp() override
    {
        DialogTest::SetUp();
        m_thread = useParameterObject<TTT::ThreadTurningBuilder>("Velkor::CamBuilder::ThreadTurningBuilder",
                                                                 "THREAD_OD_1", "THREAD_OD", "Thread OD",
                                                                 "Velkor::TTDOPR");
        m_cut = host_create<TTT::ThreadCutParameters>("Velkor::CamBuilder::ThreadCutParameters");
        m_cut->SetParamObject(m_param);
        m_thread->SetCutParameters(m_cut);
        // The crest runs along Y 20 from X 0 to X -40. END_CROSS stands at X -30 from Y 25 to Y 15
        // and so crosses it at (-30, 20). END_FAR stands at X 10 and stops at Y 25, so it misses
        // the crest in both directions.
        m_crest = line("CREST", {0, 20, 0}, {-40, 20, 0});
        m_otherCrest = line("CREST_2", {0, 18, 0}, {-30, 18, 0});
        m_endCross = line("END_CROSS", {-30, 25, 0}, {-30, 15, 0});
        m_endFar = line("END_FAR", {10, 30, 0}, {10, 25, 0});
    }

    // The session closes while the builders still exist. The cutting parameters are then detached
    // and deleted, in that order, so that m_thread does not point to a deleted object.
    void TearDown() override
    {
        m_session.reset();
        m_thread->SetCutParameters(nullptr);
        OM_delete_object(m_cut);
        DialogTest::TearDown();
    }

    // The entity itself has no ends here; they are registered beside it, and pick() asks for them
    // again to place the cursor. Type 3 is one the dialog's line selections accept.
    static Velkor::OM::tag_t line(const char* name, std::array<double, 3> start, std::array<double, 3> end)
    {
        const Velkor::OM::tag_t tag = vellum::make_entity(name, 3, 0);
        lathedlg::set_thread_line(tag, start.data(), end.data());
        return tag;
    }

    // Hides the base's open, hence the qualified call. The old session closes before its item list
    // is replaced, and with it go the dialog and widget pointers a test took from an earlier call.
    ThreadDialog* open(std::initializer_list<int> codes)
    {
        m_session.reset();
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{});
        for (int code : codes)
            m_items->add(code);
        DialogTest::open(*m_items, "Velkor::CamUI::ThreadTurning");
        return dialog();
    }

    // The cast holds because open() names this dialog class; it needs an open session.
    ThreadDialog* dialog() const { return static_cast<ThreadDialog*>(m_session->dialog()); }

    // Two steps: the widget takes the text, then the session delivers the event that lets the
    // dialog react. A text the widget rejects fails the test with the widget's own reason.
    void user_sets(Velkor::UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The user picks `line` near its start or its end.
    void pick(Velkor::UICOMP_selection* selection, Velkor::OM::tag_t picked, bool atEnd = false)
    {
        double start[3];
        double end[3];
        // The position is set from the ends only when they were found, so the arrays are not read
        // unfilled. Tag 0 empties the selection and has no position.
        if (picked && lathedlg::thread_line_ends(picked, start, end))
            lathedlg::set_thread_pick_position(atEnd ? end : start);
        std::string why;
        ASSERT_TRUE(selection->user_select(picked, why)) << why;
        m_session->idle();
    }

    TTT::PitchSetting* pitch() const { return m_cut->GetPitchSetting(); }
    // A widget that does not exist counts as not shown, so null and hidden look the same to the
    // checks.
    static bool shown(const Velkor::UICOMP* widget) { return widget && widget->is_visible(); }
    static std::string label(const InheritableDouble* field) { return field->GetDoubleValue()->ask_label(); }

    TTT::ThreadTurningBuilder* m_thread = nullptr;
    TTT::ThreadCutParameters* m_cut = nullptr;
    // Tags of the lines made in SetUp; 0 means no line, as in the builder's own line tags.
    Velkor::OM::tag_t m_crest = 0;
    Velkor::OM::tag_t m_otherCrest = 0;
    Velkor::OM::tag_t m_endCross = 0;
    Velkor::OM::tag_t m_endFar = 0;
    std::unique_ptr<ItemList> m_items;
};

TEST_F(ThreadTurningTest, APitchOptionConvertsTheShownValuesAndTheLabelsFollowOptionVarianceAndUnits)
{
    // The cases start from option 0, a pitch held as a distance. Threads are the reciprocal, so 4
    // mm gives 0.25 and an end value of 0.5 gives 2. A zero end value stays 0 and is not divided
    // by. Variance 0 hides the end field and labels the first one by the option; the others label
    // it "Start".
    const struct {
        bool inches;
        int variance, starts;
        double start, end;
        const char* option;
        double converted, convertedEnd;
        const char* startLabel;
        const char* endLabel; // null: End hidden
    } cases[] = {
        // 2 mm pitch, one start: 0.5 threads per mm.
        {false, 0, 1, 2.0, 0.0, "Threads per mm", 0.5, 0.0, "Threads per mm", nullptr},
        // Lead of two starts doubles the pitch; start and end both convert.
        {false, 1, 2, 1.5, 2.5, "##04Lead", 3.0, 5.0, "Start", "End"},
        {false, 2, 1, 4.0, 0.5, "Threads per mm", 0.25, 2.0, "Start", "Increment"},
        // An inch part: 1/8 inch pitch is 8 threads per inch.
        {true, 0, 1, 0.125, 0.0, "Threads per inch", 8.0, 0.0, "Threads per inch", nullptr},
    };
    for (const auto& c : cases) {
        const std::string at = std::string(c.option) + " variance " + std::to_string(c.variance);
        // Units are set before opening, as the menu texts and labels depend on them.
        vellum::set_part_units(CONTEXT_ask_work_part(), c.inches ? vellum::Inch : vellum::Metric);
        pitch()->SetProperty("option", 0);
        pitch()->SetProperty("variance", c.variance);
        pitch()->GetDistanceBuilder()->SetValue(c.start);
        // Cleared so that a value found here afterwards can only come from the conversion.
        pitch()->GetThreadBuilder()->SetValue(0.0);
        pitch()->GetEndIncrementBuilder()->SetValue(c.end);
        m_cut->SetProperty("number_of_starts", c.starts);
        ThreadDialog* d = open({2, 1});
        user_sets(d->GetPitchOption(), c.option);
        // The option is chosen by its text and its number read back from the menu, which gives the
        // number expected in the builder and the journal.
        const int option = d->GetPitchOption()->ask_value();
        EXPECT_EQ(pitch()->GetOption(), option) << at;
        EXPECT_EQ(journal_log::journal("CAM.PitchSetting 2").back(),
                  journal_log::call("CAM.PitchSetting", 2, pitch(), std::to_string(option)))
            << at;
        // Option 2 has a builder and a field of its own. Pitch and lead share the distance, so
        // converting between them overwrites the value in place, as with 1.5 becoming 3.0 for two
        // starts.
        TTT::InheritableDoubleBuilder* value = option == 2 ? pitch()->GetThreadBuilder() : pitch()->GetDistanceBuilder();
        InheritableDouble* field = option == 2 ? d->GetThread() : d->GetDistance();
        EXPECT_DOUBLE_EQ(value->GetValue(), c.converted) << at;
        EXPECT_DOUBLE_EQ(field->GetDoubleValue()->ask_value(), c.converted) << at;
        // The end value stays in the same builder whichever option is chosen; just its number is
        // converted.
        EXPECT_DOUBLE_EQ(pitch()->GetEndIncrementBuilder()->GetValue(), c.convertedEnd) << at;
        EXPECT_TRUE(shown(field)) << at;
        EXPECT_EQ(label(field), c.startLabel) << at;
        EXPECT_EQ(shown(d->GetEndIncrement()), c.endLabel != nullptr) << at;
        if (c.endLabel) {
            EXPECT_EQ(label(d->GetEndIncrement()), c.endLabel) << at;
        }
        // Of the two value fields, the one that does not belong to the option must be hidden.
        EXPECT_FALSE(shown(option == 2 ? d->GetDistance() : d->GetThread())) << at;
    }
}

TEST_F(ThreadTurningTest, AnInchPartTitlesThePitchMenusInInches)
{
    // Units and option are set before opening, so the test covers the texts the menus start with,
    // not a later change. The index of a choice is its option number: 0 for pitch, 2 for threads.
    vellum::set_part_units(CONTEXT_ask_work_part(), vellum::Inch);
    pitch()->SetProperty("option", 2);
    ThreadDialog* d = open({2});
    EXPECT_EQ(d->GetPitchOption()->ask_value(), 2);
    EXPECT_STREQ(d->GetPitchOption()->ask_choices().at(2).c_str(), "Threads per inch");
    EXPECT_STREQ(d->GetPitchOption()->ask_choices().at(0).c_str(), "##06Pitch");
    EXPECT_STREQ(d->GetOutputUnit()->ask_choices().at(1).c_str(), "##08Pitch");
    // The unlinked values journal through the pitch setting only.
    EXPECT_FALSE(d->GetThread()->IsLinkedToJA());
}

TEST_F(ThreadTurningTest, AConversionThatChangesNothingWritesNothingAndTypedValuesGoByVariance)
{
    pitch()->GetDistanceBuilder()->SetValue(2.0);
    ThreadDialog* d = open({2, 1});
    // One start: pitch and lead are the same value.
    user_sets(d->GetPitchOption(), "##04Lead");
    EXPECT_EQ(pitch()->GetOption(), 1);
    EXPECT_DOUBLE_EQ(pitch()->GetDistanceBuilder()->GetValue(), 2.0);
    EXPECT_DOUBLE_EQ(d->GetDistance()->GetDoubleValue()->ask_value(), 2.0);
    // The same option again: no write at all.
    const std::size_t writes = standin::count("JAM:CAM.PitchSetting 2");
    // Choosing the current option again still delivers an event, so the dialog itself has to
    // notice that nothing changed.
    user_sets(d->GetPitchOption(), "##04Lead");
    EXPECT_EQ(standin::count("JAM:CAM.PitchSetting 2"), writes);

    // The user chooses the option and the variance, then types into the field they show.
    const struct {
        const char* option;
        const char* variance;
        InheritableDouble* field;
        // The journalled operation depends on the variance as well as on the field. With a
        // constant pitch a distance goes out as 14 and threads as 6. With a varying one the start
        // goes out as 8 from either field, an end value as 10 and an increment as 12.
        int operation;
    } typed[] = {{"##04Lead", "##31Constant", d->GetDistance(), 14},
                 {"##04Lead", "Start and End", d->GetDistance(), 8},
                 {"##04Lead", "Start and End", d->GetEndIncrement(), 10},
                 {"##04Lead", "Start and Increment", d->GetEndIncrement(), 12},
                 {"Threads per mm", "##31Constant", d->GetThread(), 6},
                 {"Threads per mm", "Start and Increment", d->GetThread(), 8}};
    // One value for each row of the table, so a new row needs a new value here. They differ
    // because operation 8 occurs twice: its records are told apart by 1.75 and 3.75.
    const char* const values[] = {"1.25", "1.75", "2.25", "2.75", "3.25", "3.75"};
    int at = 0;
    for (const auto& t : typed) {
        SCOPED_TRACE(t.operation);
        user_sets(d->GetPitchOption(), t.option);
        user_sets(d->GetPitchVariance(), t.variance);
        // The choice of option and variance must have made the field visible, or a user could not
        // type into it.
        ASSERT_TRUE(shown(t.field));
        const char* value = values[at++];
        user_sets(t.field->GetDoubleValue(), value);
        const std::vector<std::string> written = journal_log::journal("CAM.PitchSetting " + std::to_string(t.operation));
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.back(), journal_log::call("CAM.PitchSetting", t.operation, pitch(), value));
    }
}

TEST_F(ThreadTurningTest, ACrestPickAtEitherEndSetsTheLineAndItsDirection)
{
    // Both rounds begin without lines and with the direction false, so they differ only in the end
    // that is picked.
    for (const bool atEnd : {false, true}) {
        m_thread->SetLines(0, 0, 0);
        m_thread->SetCrestLineDirection(false);
        ThreadDialog* d = open({3, 11});
        const std::size_t directions = standin::count("JAM:CAM.ThreadTurningBuilder 4");
        const std::size_t drawn = standin::count("UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line");
        const std::size_t seen = standin::count("UIPOS_in_current_view");
        pick(d->GetCrestLine(), m_crest, atEnd);
        // The selection takes one line: full with it, so the pick is seen in the current view.
        EXPECT_EQ(standin::count("UIPOS_in_current_view"), seen + 1);
        EXPECT_EQ(standin::count("UIPOS_in_view"), 0u);
        EXPECT_EQ(m_thread->GetCrestLineTag(), m_crest) << atEnd;
        EXPECT_EQ(m_thread->GetCrestLineDirection(), atEnd);
        // The direction is written when it changes: a pick at the start leaves it false and writes
        // nothing, a pick at the end writes once.
        EXPECT_EQ(standin::count("JAM:CAM.ThreadTurningBuilder 4"), directions + (atEnd ? 1u : 0u));
        EXPECT_EQ(standin::count("JAM:CAM.ThreadTurningBuilder 18"), 0u) << "no end line to clear";
        // Asserted before the last call is read, which needs at least one recorded call.
        ASSERT_EQ(standin::count("UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line"), drawn + 1);
        EXPECT_EQ(standin::calls("UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line").back().args,
                  standin::args(m_crest, atEnd, true, true));
        // Drawing skips validation for its commit, so the flag has to be down again afterwards.
        EXPECT_FALSE(m_thread->GetSkipValidationOnCommit());
    }
}

TEST_F(ThreadTurningTest, WithDepthAndAngleACrestPickSetsTheThreadAngleOfTheLine)
{
    // Depth option 1 works with a depth and an angle in place of a root line, and the angle is
    // then taken from the crest line.
    m_thread->SetProperty("depth_option", 1);
    ThreadDialog* d = open({3, 5});
    pick(d->GetCrestLine(), m_crest);
    // From Z 0 to Z -40 along the diameter: 180 degrees.
    EXPECT_DOUBLE_EQ(m_thread->GetThreadAngleBuilder()->GetAngle(), 180.0);
    EXPECT_EQ(standin::count("JAM:CAM.CutAngle 4"), 1u);
    // The same angle again writes nothing.
    pick(d->GetCrestLine(), m_crest);
    EXPECT_EQ(standin::count("JAM:CAM.CutAngle 4"), 1u);
}

// The end line belongs to the crest line it crosses: picking that crest line
// again, at either end, keeps it; another crest line clears it.
TEST_F(ThreadTurningTest, OnlyAnotherCrestLineClearsTheEndLine)
{
    // SetLines takes crest, root and end line in that order and leaves no journal record, so the
    // counts below belong to the picks.
    m_thread->SetLines(m_crest, 0, m_endCross);
    ThreadDialog* d = open({3, 11});
    // The selection must hold the end line at the outset, or the checks that it is kept would
    // prove nothing.
    ASSERT_EQ(d->GetEndLine()->flatten(), std::vector<Velkor::OM::tag_t>{m_endCross});
    pick(d->GetCrestLine(), m_crest, true);
    EXPECT_EQ(m_thread->GetEndLineTag(), m_endCross);
    EXPECT_EQ(d->GetEndLine()->flatten(), std::vector<Velkor::OM::tag_t>{m_endCross});
    EXPECT_EQ(standin::count("JAM:CAM.ThreadTurningBuilder 18"), 0u);
    EXPECT_TRUE(m_thread->GetCrestLineDirection());

    // END_CROSS also touches CREST_2, at its end point (-30, 18), and is cleared all the same.
    // What counts is that the crest line changed, not whether the two lines meet.
    pick(d->GetCrestLine(), m_otherCrest);
    EXPECT_EQ(m_thread->GetCrestLineTag(), m_otherCrest);
    EXPECT_EQ(m_thread->GetEndLineTag(), 0u);
    EXPECT_TRUE(d->GetEndLine()->flatten().empty());
    // Clearing is a write of tag 0 and happens once.
    EXPECT_EQ(journal_log::journal("CAM.ThreadTurningBuilder 18"),
              (std::vector<std::string>{journal_log::call("CAM.ThreadTurningBuilder", 18, m_thread, "0")}));
    // The highlight is taken off the old end line, so its tag is needed after the builder has
    // dropped it.
    EXPECT_EQ(standin::calls("UI_TOPR__unset_line").back().args, standin::args(m_endCross));
}

TEST_F(ThreadTurningTest, AnEndLineMustCrossTheCrestLine)
{
    m_thread->SetLines(m_crest, 0, 0);
    ThreadDialog* d = open({3, 11});
    // The line misses the crest, so the user gets an error dialog, the builder is not written and
    // the selection is emptied again.
    pick(d->GetEndLine(), m_endFar);
    EXPECT_EQ(standin::count("mtErrorDialog"), 1u);
    EXPECT_EQ(m_thread->GetEndLineTag(), 0u);
    EXPECT_EQ(standin::count("JAM:CAM.ThreadTurningBuilder 18"), 0u);
    EXPECT_TRUE(d->GetEndLine()->flatten().empty());

    pick(d->GetEndLine(), m_endCross);
    EXPECT_EQ(m_thread->GetEndLineTag(), m_endCross);
    EXPECT_EQ(standin::calls("UI_TOPR__set_line").back().args, standin::args(m_endCross));
    // An emptied selection writes nothing.
    pick(d->GetEndLine(), 0);
    // The builder keeps its end line although the selection is empty. The single write counted
    // next is that of the crossing line.
    EXPECT_EQ(m_thread->GetEndLineTag(), m_endCross);
    EXPECT_EQ(standin::count("JAM:CAM.ThreadTurningBuilder 18"), 1u);
}

TEST_F(ThreadTurningTest, DrawingAndTheEndOffsetCommitSkippingValidationAndPutTheFlagBack)
{
    m_thread->SetLines(m_crest, 0, m_endCross);
    // The end offset is to be 5.0 for the tool plus 0.5 for the crest and 0.25 for the root, 5.75
    // in all. The start offset of 7.0 is set to show that it is left out; with it the sum would be
    // 12.75.
    lathedlg::set_thread_tool_length(5.0);
    m_thread->GetCrestOffsetBuilder()->SetValue(0.5);
    m_thread->GetRootOffsetBuilder()->SetValue(0.25);
    m_thread->GetStartOffsetBuilder()->SetValue(7.0);
    ThreadDialog* d = open({10, 4});
    // Counted after opening, so that just the objects made by the button events are compared.
    const std::size_t legacyObjects = standin::count("UI_CAM_create_ui_obj");
    for (const bool before : {false, true}) {
        // Tried with both values, as code that simply cleared the flag afterwards would pass with
        // false alone.
        m_thread->SetSkipValidationOnCommit(before);
        m_session->deliver(d->GetDisplayStartEnd());
        EXPECT_EQ(m_thread->GetSkipValidationOnCommit(), before);
        m_session->deliver(d->GetSetEnd());
        EXPECT_EQ(m_thread->GetSkipValidationOnCommit(), before);
    }
    EXPECT_EQ(standin::count("UI_TOPR__set_line"), 2u);
    // The record holds the crest and root offsets and nothing else.
    EXPECT_DOUBLE_EQ(m_thread->GetEndOffsetBuilder()->GetValue(), 5.75);
    EXPECT_DOUBLE_EQ(d->GetEndOffset()->GetDoubleValue()->ask_value(), 5.75);
    // Each of the four events drew or computed on a legacy object made for it.
    EXPECT_EQ(standin::count("UI_CAM_create_ui_obj"), legacyObjects + 4);
}

TEST_F(ThreadTurningTest, TheSubDialogsRunTheirListsWithValidationSkippedAndPutBack)
{
    // Compared in order, so moving an item fails too. In both lists a run opened by 1010, 1020
    // closes with 1015, 1011, and 1017 closes with 1018 inside it. A code added here has to keep
    // that nesting.
    const std::vector<int> cutting = {1010, 1020, 1017, 1, 13, 17, 1018, 1015, 1011, 1010, 1020, 2, 1015, 1011,
                                      1010, 1020, 1017, 6, 1018, 1017, 7, 1018, 1015, 1011};
    EXPECT_EQ(ThreadDialog::CuttingItems().Codes(), cutting);
    const std::vector<int> nonCutting = {
        1010, 1020, 12,   1015, 1011, 1010, 1020, 16,   1015, 1011, 1010, 1020, 1017, 5013, 1018,
        1017, 0,    1018, 1015, 1011, 1010, 1020, 1017, 5001, 1018, 1017, 5002, 1018, 1017, 5003,
        1018, 1017, 5004, 1018, 1015, 1011, 1010, 1020, 1017, 5005, 1018, 1017, 5006, 1018, 1017,
        5007, 1018, 1015, 1011, 1010, 1020, 1017, 15,   14,   1018, 1015, 1011};
    EXPECT_EQ(ThreadDialog::NonCuttingItems().Codes(), nonCutting);
    // These two items carry the buttons that open the sub-dialogs.
    ThreadDialog* d = open({6026, 6027});
    // The casts give both buttons one type, which the braced list needs to be looped over.
    for (Velkor::UICOMP* button : {static_cast<Velkor::UICOMP*>(d->GetCuttingButton()),
                                   static_cast<Velkor::UICOMP*>(d->GetNonCuttingButton())}) {
        const std::size_t runs = standin::count("UI_CAM_run_component_dialog");
        m_session->deliver(button);
        EXPECT_EQ(standin::count("UI_CAM_run_component_dialog"), runs + 1);
        EXPECT_FALSE(m_thread->GetSkipValidationOnCommit());
    }
}

TEST_F(ThreadTurningTest, DepthLocalReturnAndChasePassesShowTheirWidgets)
{
    // Depth option 0 shows the root line selection, 1 the depth and the angle in its place. Among
    // the local return moves tried, 1 and 9 show the point. The opstops appear when the chase
    // passes are not 0.
    const struct {
        int depthOption, localReturn, chasePasses;
        bool rootLine, point, opstops;
    } cases[] = {{0, 0, 0, true, false, false},
                 {1, 1, 2, false, true, true},
                 {1, 6, 1, false, false, true},
                 {0, 7, 0, true, false, false},
                 {0, 10, 0, true, false, false},
                 {0, 9, 0, true, true, false}};
    for (const auto& c : cases) {
        // All three settings are in place before the dialog is opened anew for the case, so the
        // check covers the widgets' first state.
        m_thread->SetProperty("depth_option", c.depthOption);
        m_thread->GetNcmTurnThreadBuilder()->SetProperty("local_return_move", c.localReturn);
        m_cut->SetProperty("chase_passes", c.chasePasses);
        ThreadDialog* d = open({5, 14, 15, 7});
        const std::string at = "local return " + std::to_string(c.localReturn);
        EXPECT_EQ(shown(d->GetSelectRootLine()), c.rootLine) << at;
        EXPECT_EQ(shown(d->GetDepth()), !c.rootLine) << at;
        EXPECT_EQ(shown(d->GetThreadAngle()->GetAngleComp()), !c.rootLine) << at;
        EXPECT_EQ(shown(d->GetLocalReturnPoint()), c.point) << at;
        EXPECT_EQ(shown(d->GetOpstops()), c.opstops) << at;
    }
    // "Direct" moves the focus to the point; "Root Line" to its selection.
    ThreadDialog* d = open({5, 14});
    user_sets(d->GetLocalReturnEnum(), "Direct");
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::args(d->GetLocalReturnPoint()));
    // The last case left the depth option on the root line, so this choice repeats it, and the
    // focus moves nevertheless.
    user_sets(d->GetDepthOption(), "Root Line");
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::args(d->GetSelectRootLine()));
}

TEST_F(ThreadTurningTest, ItemsPlaceTheirWidgetsAndTheFinishPassesListEditsItsBuilder)
{
    // Item 14 carries two widgets, the menu and its point, while item 6 carries the finish passes
    // list alone.
    ThreadDialog* d = open({14, 6, 2, 3, 5, 8});
    EXPECT_EQ(d->GetComponentCount(14), 2);
    EXPECT_EQ(d->GetComponentCount(2), 1);
    Velkor::UICOMP** components = nullptr;
    int count = 0;
    // The array is allocated for the caller and released with SM_free; the widgets in it stay with
    // the dialog. It is freed before the pointer is used for the next item.
    d->GetComponents(14, 0, &components, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(components[0], d->GetLocalReturnEnum());
    EXPECT_EQ(components[1], d->GetLocalReturnPoint());
    SM_free(components);
    d->GetComponents(6, 0, &components, &count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(components[0], d->GetFinishPasses());
    SM_free(components);
    ASSERT_NE(d->GetFinishPasses(), nullptr);
    // The list must work on the cutting parameters' own builder, not on a copy, or its edits would
    // not reach the operation.
    EXPECT_EQ(d->GetFinishPasses()->GetCompBuilder(), m_cut->GetTurnThreadFinishPassesBuilder());
    // Ids 8 and 9 are the base's.
    EXPECT_EQ(d->GetComponentCount(8), 0);
    EXPECT_EQ(d->GetComponentCount(9), 0);
    // The lines are picked from wires, edges and lines.
    EXPECT_TRUE(d->GetCrestLine()->ask_filter()->allWires);
    // Type 3 is the type line() gives its entities, so the picks in these tests pass the filter.
    EXPECT_EQ(d->GetCrestLine()->ask_filter()->types.count(3), 1u);
}

// Re-entered after the builder changed behind it (an undo), the dialog shows
// the builder's pitch option and local return point again.
TEST_F(ThreadTurningTest, ReEnteredTheDialogShowsThePitchOptionAndReturnPointTheBuilderHolds)
{
    ThreadDialog* d = open({2, 14});
    // Set behind the open dialog, whose menu still shows the former option until it is re-entered.
    pitch()->SetProperty("option", 1);
    const Velkor::OM::tag_t point = vellum::make_entity("RETURN", 2, 0);
    // The property takes an int, so the point's tag is cast for it.
    m_thread->GetNcmTurnThreadBuilder()->SetProperty("local_return_point", static_cast<int>(point));
    d->on_hijack();
    EXPECT_EQ(d->GetPitchOption()->ask_value(), 1);
    EXPECT_EQ(d->GetLocalReturnPoint()->ask_point_tag(), point);
}

TEST_F(ThreadTurningTest, WithoutABuilderTheDialogAsksTheOperationCollectionForOne)
{
    // The data object is replaced by one made with a null builder. The parameter object and the
    // title are set again, as the dialog opens from this object.
    OM_delete_object(m_data);
    m_data = CstdBuilderDataObjectFactory::Create(nullptr);
    m_data->SetParamObject(m_param);
    m_data->SetTitle("Thread OD");
    ThreadDialog* d = open({3});
    ASSERT_EQ(standin::count("JAM:CAM.OperationCollection 24"), 1u);
    // The dialog must end up with a builder of the right class, obtained by exactly one request to
    // the operation collection.
    EXPECT_TRUE(IsA(d->GetBuilder(), Velkor::CamBuilder::ThreadTurningBuilderClassId));
}

// A user clicks into a pitch or clearance value: the inheritable field hands
// on its value widget's focus and the dialog shows the field's picture.
TEST_F(ThreadTurningTest, AClickIntoAPitchOrClearanceValueShowsItsPicture)
{
    // Both fields are opened in one dialog, so the second case also shows that one picture gives
    // way to another.
    ThreadDialog* d = open({1010, 1020, ThreadDialog::MinClearanceItem, ThreadDialog::PitchItem, 1015, 1011});
    const struct {
        const char* picture;
        InheritableDouble* field;
    } cases[] = {
        {"turn_minimum_clearance", d->GetMinClear()},
        {"turn_pitch_distance", d->GetDistance()},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.field, nullptr) << c.picture;
        frameset::user_focuses(c.field->GetDoubleValue());
        EXPECT_EQ(shown_picture(m_session->tree().tree()), c.picture);
    }
}

} // namespace Velkor::CamUI

namespace Velkor::CamUI {

// A line write the builder refuses changes nothing else: the selections show
// the lines the builder holds, nothing is drawn or highlighted for the
// refused line, and the end line a refused crest line would clear stays.
TEST_F(ThreadTurningTest, ARefusedLineLeavesTheLinesAndTheirSelectionsAsTheBuilderHoldsThem)
{
    // In the first case a refused crest line must not go on to clear the end line. In the second
    // the picked line does cross the crest, so that the pick gets past the dialog's own check and
    // it is the builder that refuses.
    const struct {
        const char* what;
        int operation;
        Velkor::OM::tag_t crest, end;
        int selection; // 3 crest, 5 root, 11 end
        Velkor::OM::tag_t picked;
    } cases[] = {
        {"crest line", 2, m_crest, m_endCross, 3, m_otherCrest},
        {"end line", 18, m_crest, 0, 11, m_endCross},
        {"root line", 12, m_crest, 0, 5, m_otherCrest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_thread->SetLines(c.crest, 0, c.end);
        ThreadDialog* d = open({3, 5, 11});
        // In the order crest, root, end, the same as the held tags further down, as both arrays
        // are read with one index.
        Velkor::UICOMP_selection* selections[] = {d->GetCrestLine(), d->GetSelectRootLine(), d->GetEndLine()};
        // Taken after opening, since showing the builder's lines may draw or highlight as well.
        const std::size_t drawn = standin::count("UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line");
        const std::size_t highlighted = standin::count("UI_TOPR__set_line");
        const std::size_t unhighlighted = standin::count("UI_TOPR__unset_line");
        const std::size_t endWrites = standin::count("JAM:CAM.ThreadTurningBuilder 18");
        const std::size_t reported = standin::count("UIFW::error");
        // Armed for one call, so a second attempt by the dialog would get through and show in the
        // tags.
        scribe::refuse("CAM.ThreadTurningBuilder", c.operation, 31, 1);
        pick(c.selection == 3 ? d->GetCrestLine() : c.selection == 5 ? d->GetSelectRootLine() : d->GetEndLine(),
             c.picked);
        EXPECT_EQ(standin::count("UIFW::error"), reported + 1);
        EXPECT_EQ(m_thread->GetCrestLineTag(), c.crest);
        EXPECT_EQ(m_thread->GetRootLineTag(), 0u);
        EXPECT_EQ(m_thread->GetEndLineTag(), c.end);
        const Velkor::OM::tag_t held[] = {c.crest, 0, c.end};
        for (int i = 0; i < 3; ++i) {
            // Tag 0 stands for no line, so the selection is expected to be empty, not to hold a 0.
            const std::vector<Velkor::OM::tag_t> expected =
                held[i] ? std::vector<Velkor::OM::tag_t>{held[i]} : std::vector<Velkor::OM::tag_t>{};
            EXPECT_EQ(selections[i]->flatten(), expected) << i;
        }
        EXPECT_EQ(standin::count("UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line"), drawn);
        EXPECT_EQ(standin::count("UI_TOPR__set_line"), highlighted);
        EXPECT_EQ(standin::count("UI_TOPR__unset_line"), unhighlighted);
        // A refused write still counts as a call, hence one more when the end line itself is
        // picked. For the crest line the count must not move.
        EXPECT_EQ(standin::count("JAM:CAM.ThreadTurningBuilder 18"), endWrites + (c.operation == 18 ? 1u : 0u));
    }
}

// A refused direction leaves the builder's direction, and the thread is
// drawn with it.
TEST_F(ThreadTurningTest, ARefusedCrestDirectionDrawsTheDirectionTheBuilderHolds)
{
    m_thread->SetLines(0, 0, 0);
    m_thread->SetCrestLineDirection(false);
    ThreadDialog* d = open({3});
    // Only the direction is refused: the crest line itself is written by operation 2 and stays.
    scribe::refuse("CAM.ThreadTurningBuilder", 4, 31, 1);
    pick(d->GetCrestLine(), m_crest, true);
    EXPECT_EQ(m_thread->GetCrestLineTag(), m_crest);
    EXPECT_FALSE(m_thread->GetCrestLineDirection());
    // The line was picked at its end, which asks for true, yet the drawing gets the false that the
    // builder kept.
    EXPECT_EQ(standin::calls("UI_TTDOPR__geometry_ci_display_start_end_pt_of_crest_line").back().args,
              standin::args(m_crest, false, true, true));
}

// A refused option leaves the menu on the builder's option, beside its fields.
// Raised, the same, and the error goes on to the host.
TEST_F(ThreadTurningTest, ARefusedOrRaisedPitchOptionKeepsTheMenuOnTheBuildersChoice)
{
    // A builder can refuse by its answer or by throwing, and the menu has to return to the
    // builder's option either way.
    for (const scribe::Refusal how : {scribe::Refusal::Answer, scribe::Refusal::Raise}) {
        SCOPED_TRACE(how == scribe::Refusal::Raise ? "raised" : "refused");
        pitch()->SetProperty("option", 0);
        pitch()->GetDistanceBuilder()->SetValue(2.0);
        pitch()->GetThreadBuilder()->SetValue(0.0);
        ThreadDialog* d = open({2, 1});
        scribe::refuse("CAM.PitchSetting", 2, 31, 1, how);
        std::string problem;
        // The fixture's own user_sets is not used, because it would deliver the event at once, and
        // here the delivery has to sit inside the check for the exception.
        ASSERT_TRUE(frameset::user_sets(d->GetPitchOption(), "Threads per mm", problem)) << problem;
        if (how == scribe::Refusal::Raise)
            EXPECT_THROW(m_session->deliver(d->GetPitchOption()), Velkor::Error::Exception);
        else
            m_session->deliver(d->GetPitchOption());
        EXPECT_EQ(pitch()->GetOption(), 0);
        EXPECT_EQ(d->GetPitchOption()->ask_value(), 0);
        EXPECT_TRUE(shown(d->GetDistance()));
        EXPECT_FALSE(shown(d->GetThread()));
        // A conversion of the 2.0 pitch would have left 0.5 here.
        EXPECT_DOUBLE_EQ(pitch()->GetThreadBuilder()->GetValue(), 0.0) << "nothing converted";
    }
}

// What the dialog computes goes into the builder through the journal, as the
// user's own edits do, so that a replay writes it again.
TEST_F(ThreadTurningTest, TheConvertedPitchAndTheEndOffsetFromTheToolGoThroughTheJournal)
{
    // A pitch that varies from 2 to 4 mm converts to 0.5 and 0.25 threads per mm.
    pitch()->SetProperty("option", 0);
    pitch()->SetProperty("variance", 1);
    pitch()->GetDistanceBuilder()->SetValue(2.0);
    pitch()->GetThreadBuilder()->SetValue(0.0);
    pitch()->GetEndIncrementBuilder()->SetValue(4.0);
    m_thread->SetLines(m_crest, 0, 0);
    lathedlg::set_thread_tool_length(5.0);
    ThreadDialog* d = open({2, 1, 4});
    user_sets(d->GetPitchOption(), "Threads per mm");
    // A varying pitch starts with the converted value, as a typed start does.
    const std::vector<std::string> threads = journal_log::journal("CAM.PitchSetting 8 ");
    // One record, so the converted start was written once and not again when its field was
    // refreshed.
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads.back(), journal_log::call("CAM.PitchSetting", 8, pitch(), "0.5"));
    // With a start and an end value the end goes out as operation 10, as when it is typed.
    const std::vector<std::string> ends = journal_log::journal("CAM.PitchSetting 10 ");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends.back(), journal_log::call("CAM.PitchSetting", 10, pitch(), "0.25"));
    EXPECT_DOUBLE_EQ(pitch()->GetThreadBuilder()->GetValue(), 0.5);
    EXPECT_DOUBLE_EQ(pitch()->GetEndIncrementBuilder()->GetValue(), 0.25);

    // The crest and root offsets are left alone in this test, so the result is the tool's length
    // of 5 by itself.
    m_session->deliver(d->GetSetEnd());
    // Inheritable doubles share one journal name, so the builder's tag is part of the text
    // searched for and picks out the end offset.
    const std::string endOffset = "CAM.InheritableDoubleBuilder 2 (" + journal_log::tag(m_thread->GetEndOffsetBuilder());
    const std::vector<std::string> offsets = journal_log::journal(endOffset);
    ASSERT_EQ(offsets.size(), 1u);
    EXPECT_EQ(offsets.back(), endOffset + ", 5)");
    EXPECT_DOUBLE_EQ(m_thread->GetEndOffsetBuilder()->GetValue(), 5.0);
    EXPECT_DOUBLE_EQ(d->GetEndOffset()->GetDoubleValue()->ask_value(), 5.0);
}

} // namespace Velkor::CamUI
