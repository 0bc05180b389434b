// The tool-path "Divide" dialog opened as the host opens it: on a data object
// with the command's builder, over the tool path the command divides.
#include "DialogFixture.hxx"
#include "JournalLog.hxx"
#include "PathEditFixture.hxx"

#include <functional>
#include <string>
#include <vector>

#include "artisan/PostEvents.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "artisan/ToolPathDivideBuilder.hxx"
#include "blocks/Plane.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "kernos/System.hxx"
#include "navis/SubopDisplay.hxx"
#include "operations/CamUI_PostEventsCi.hxx"
#include "pathedit/CamUI_PathSelection.hxx"
#include "pathedit/CamUI_ToolPathDivide.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

namespace {

// Start of the journal lines written for the divide builder. With an operation number after it, as
// in "CAM.ToolPathDivideBuilder 14", it narrows the journal to one operation.
constexpr const char* DividePrefix = "CAM.ToolPathDivideBuilder";

// Fixture for the tests below. It keeps one divide builder and one edited path for a whole test,
// so a test that opens the dialog several times sees what earlier rounds left in the builder, such
// as its commit count. What each round needs is therefore set again in openDivide or compared with
// a count taken beforehand.
class ToolPathDivideTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // The data object and the builder held after the base set-up make way for those of the
        // divide command, because both members are assigned anew below.
        OM_delete_object(m_data);
        OM_delete_object(m_builder);
        m_container = host_create<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
        // Fills m_events so that its index is the place of the event on the path: m_events[5] is
        // the event at place 5. The tests rely on this when they turn places into picks.
        pathedit_fixture::fill_edited_path(m_container, m_subops, m_events);
        m_divide = host_create<Velkor::CamBuilder::ToolPathDivideBuilder>("Velkor::CamBuilder::ToolPathDivideBuilder");
        m_divide->SetRootContainer(m_container);
        // Both members name the same builder, m_divide with its full type. TearDown here deletes
        // the container and leaves the builder and the data object to the base.
        m_builder = m_divide;
        m_data = CstdBuilderDataObjectFactory::Create(m_divide);
        m_data->SetTitle("Divide");
    }

    void TearDown() override
    {
        // The session closes before the container is deleted, because its dialog displays the
        // container's path. The attachments are counted after that, so one still alive was left
        // behind by the closed dialog.
        m_session.reset();
        OM_delete_object(m_container);
        EXPECT_EQ(blocks::live_pick_attachments(), 0) << "attachments of picks left";
        DialogTest::TearDown();
    }

    // Writes the divide type and the dividing positions to the builder before the dialog opens,
    // since the tests check what opening makes of them. Leaving out the positions empties the
    // list, so nothing carries over from an earlier round. The returned dialog belongs to
    // m_session and is gone after m_session.reset().
    ToolPathDivide* openDivide(int type, std::vector<int> positions = {})
    {
        m_divide->SetProperty("divide_type", type);
        m_divide->SetDivideEvents(std::move(positions));
        open(m_items, "Velkor::CamUI::ToolPathDivide");
        return static_cast<ToolPathDivide*>(m_session->dialog());
    }

    ToolPathDivide* dialog() const { return static_cast<ToolPathDivide*>(m_session->dialog()); }
    Velkor::OM::tag_t pathTag() const { return OM_ask_object_tag(m_container->path()); }

    // Turns the selected events back into places on the path, in the order in which
    // SelectedEvents() gives them, so they compare directly with the expected lists.
    std::vector<int> selectedPlaces() const
    {
        std::vector<int> places;
        for (Velkor::PATH_event* event : dialog()->SelectedEvents())
            places.push_back(m_container->path()->index_of(event));
        return places;
    }

    // Counts the refreshes of this one display by comparing the logged argument with its
    // description. Refreshes of other displays are in the same log and must not count.
    int refreshes(const PathDisplay* display) const
    {
        int count = 0;
        for (const auto& call : standin::calls("PathDisplay::Refresh"))
            count += call.args == standin::describe(display) ? 1 : 0;
        return count;
    }

    // Builds the journal line expected for one call on the divide builder. The arguments are
    // passed as text, for example divideCall(18, "5") for adding position 5.
    std::string divideCall(int operation, const std::string& arguments) const
    {
        return journal_log::call(DividePrefix, operation, m_divide, arguments);
    }

    ItemList m_items{{1017, "Divide"}};
    Velkor::CamBuilder::SubopRootContainer* m_container = nullptr;
    Velkor::CamBuilder::ToolPathDivideBuilder* m_divide = nullptr;
    std::vector<Velkor::Cam::Subop*> m_subops;
    std::vector<Velkor::PATH_event*> m_events;
};

} // namespace

// The two cutting methods empty the path display once and never refresh it, while selected motions
// refreshes it once and leaves it filled. The fields follow the same split: tolerance belongs to
// both cutting methods, the selection to selected motions alone.
TEST_F(ToolPathDivideTest, EachDivideMethodShowsItsFieldsAndEmptiesOrRedrawsThePath)
{
    struct Case {
        int type;
        bool time, distance, tolerance, selection, redrawn;
    };
    const Case cases[] = {
        {ToolPathDivide::CuttingTime, true, false, true, false, false},
        {ToolPathDivide::CuttingDistance, false, true, true, false, false},
        {ToolPathDivide::SelectedMotions, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ToolPathDivide* divide = openDivide(c.type);
        ASSERT_TRUE(divide);
        EXPECT_EQ(reachable("Minutes") != nullptr, c.time);
        EXPECT_EQ(reachable("Distance") != nullptr, c.distance);
        EXPECT_EQ(reachable("Tolerance Percent") != nullptr, c.tolerance);
        EXPECT_EQ(divide->GetPathSelection()->is_visible(), c.selection);
        PathDisplay* display = divide->GetPathDisplay();
        ASSERT_TRUE(display);
        EXPECT_EQ(display->bound_path(), m_container->path());
        EXPECT_EQ(display->emptied(), c.redrawn ? 0 : 1);
        EXPECT_EQ(refreshes(display), c.redrawn ? 1 : 0);
        // Closes the dialog so that the next method is seen on opening, not as a change within an
        // open dialog.
        m_session.reset();
    }
}

TEST_F(ToolPathDivideTest, ChangingTheMethodToSelectedMotionsShowsTheSelectionAndFocusesIt)
{
    ToolPathDivide* divide = openDivide(ToolPathDivide::CuttingTime);
    Velkor::UICOMP_enum* method = choice_labelled(m_session->tree().tree(), "Divide Method");
    ASSERT_TRUE(method);
    // Setting the value changes the list itself. The dialog reacts when the change is delivered on
    // the next line.
    method->set_value(ToolPathDivide::SelectedMotions);
    m_session->deliver(method);
    EXPECT_TRUE(divide->GetPathSelection()->is_visible());
    EXPECT_EQ(reachable("Minutes"), nullptr);
    // Opening with cutting time causes no refresh, as the test above shows, so this one comes from
    // the change of method.
    EXPECT_EQ(refreshes(divide->GetPathDisplay()), 1);
    ASSERT_FALSE(standin::calls("UIFW::SetFocus").empty());
    // Looks at the last focus call, so a focus set earlier, during opening, does not matter.
    EXPECT_EQ(standin::calls("UIFW::SetFocus").back().args, standin::describe(divide->GetPathSelection()));
    EXPECT_EQ(std::get<int>(m_divide->GetProperty("divide_type")), ToolPathDivide::SelectedMotions)
        << "the bound list writes the builder";
}

// The entry must vanish as soon as the path holds a motion of class 7, whatever else is on it.
TEST_F(ToolPathDivideTest, AMotionOfClass7HidesSelectedMotions)
{
    // The order matters: both motions go onto the same path and stay there. In the first round
    // only the class 0 motion has been added, in the second both are present and the one of class
    // 7 is enough to hide the entry. With 7 first, the round for 0 would find it too.
    for (int motionClass : {0, 7}) {
        SCOPED_TRACE(motionClass);
        Velkor::CEVENT_motion_s motion{};
        motion.kind = motionClass;
        m_container->AddMotion(motion);
        openDivide(ToolPathDivide::CuttingTime);
        Velkor::UICOMP_enum* method = choice_labelled(m_session->tree().tree(), "Divide Method");
        ASSERT_TRUE(method);
        EXPECT_EQ(method->ask_option_visibility(ToolPathDivide::SelectedMotions), motionClass != 7);
        m_session.reset();
    }
}

TEST_F(ToolPathDivideTest, DividingPositionsSelectTheirMotionsAndPositionsPastTheEndAreSkipped)
{
    // Place 7 is no motion; place 9, added here, is none either and ends the path.
    m_container->AddEvent(700);
    // A position need not be the place of a motion. It stands for the motion there, else for the
    // next one, else for the previous one. Position 7 gives 8 because 8 is the next motion, and 9
    // also gives 8 because nothing follows it.
    struct Case {
        std::vector<int> positions;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {{2}, {2}},             // the motion at the position
        {{7}, {8}},             // the next motion
        {{9}, {8}},             // the previous motion
        {{42}, {}},             // past the end
        {{5, 4200, 2}, {2, 5}}, // only the one past the end is skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.positions));
        ToolPathDivide* divide = openDivide(ToolPathDivide::SelectedMotions, c.positions);
        // The selection comes in path order, not in the order of the positions: {5, 4200, 2} gives
        // {2, 5}.
        EXPECT_EQ(selectedPlaces(), c.selected);
        EXPECT_EQ(divide->GetPathSelection()->GetPathDisplay()->held_places(), c.selected);
        // The builder keeps its list as it was given, with its order and with positions such as
        // 4200 that select nothing.
        EXPECT_EQ(m_divide->divide_events(), c.positions) << "opening changes nothing of the builder";
        m_session.reset();
    }
}

// Each case opens with the positions in before, changes the selection, and then checks both the
// journal lines the change caused and the list the builder ends with. The lines show that the
// difference is sent and not the whole selection.
TEST_F(ToolPathDivideTest, SelectionChangesPassTheirDifferenceToTheBuilder)
{
    struct Case {
        const char* name;
        std::vector<int> before;
        std::function<void()> change;
        std::vector<std::string> calls;
        std::vector<int> positions;
    };
    // Returns the change as a function because the cases are built before a dialog is open;
    // dialog() is looked up when the function runs. The places are captured by value, since the
    // argument is gone by then. One event goes through the single pick call, several through the
    // one that reports them together.
    auto user = [this](bool pick, std::vector<int> places) {
        return [this, pick, places] {
            std::vector<Velkor::PATH_event*> events;
            for (int place : places)
                events.push_back(m_events[static_cast<std::size_t>(place)]);
            PathSelection* selection = dialog()->GetPathSelection();
            if (pick)
                ASSERT_TRUE(events.size() == 1 ? selection->user_pick(pathTag(), events[0])
                                               : selection->user_pick_several(pathTag(), events));
            else
                ASSERT_TRUE(events.size() == 1 ? selection->user_unpick(pathTag(), events[0])
                                               : selection->user_unpick_several(pathTag(), events));
        };
    };
    // What the host selection holds changes under the block, keeping the number of events.
    auto swap = [this](int from, int to) {
        // Swapping 2 for 6 leaves one event selected before and after, so a comparison of counts
        // would miss the change. The display is altered directly, and the delivery at the end
        // makes the dialog compare.
        return [this, from, to] {
            PathSelection* selection = dialog()->GetPathSelection();
            Velkor::PATH_event* gone = m_events[static_cast<std::size_t>(from)];
            Velkor::PATH_event* come = m_events[static_cast<std::size_t>(to)];
            selection->GetPathDisplay()->RemoveEvents(&gone, 1);
            selection->GetPathDisplay()->AddEvents(&come, 1);
            m_session->deliver(selection);
        };
    };
    // Operation 16 carries nothing but the builder's tag, so its line is put together here. It
    // stands for emptying the whole list, and is expected in place of single removals when no
    // event stays selected.
    const std::string clear = std::string(DividePrefix) + " 16 (" + journal_log::tag(m_divide) + ")";
    auto unchanged = [this] { m_session->deliver(dialog()->GetPathSelection()); };
    // Operation 18 adds and takes a position on the path, while 20 removes and takes an index into
    // the builder's list. Unpicking motion 2 from {2, 5} therefore sends 20 with 0. Several
    // removals run from the highest index down: in {7, 8, 2} index 1 goes before index 0. The
    // other way round, removing index 0 would leave {8, 2}, and index 1 would then hit position 2.
    // Removals come before additions.
    const Case cases[] = {
        {"add", {2}, user(true, {5}), {divideCall(18, "5")}, {2, 5}},
        {"add several", {}, user(true, {2, 6}), {divideCall(18, "2"), divideCall(18, "6")}, {2, 6}},
        {"remove", {2, 5}, user(false, {2}), {divideCall(20, "0")}, {5}},
        {"clear", {2, 5}, user(false, {2, 5}), {clear}, {}},
        {"clear by the last one", {3}, user(false, {3}), {clear}, {}},
        {"same count", {2}, swap(2, 6), {divideCall(20, "0"), divideCall(18, "6")}, {6}},
        {"same events", {2}, unchanged, {}, {2}},
        // Position 7 is no motion: it stands for motion 8, and leaves with it.
        {"remove off a motion", {7, 2}, user(false, {8}), {divideCall(20, "0")}, {2}},
        // Positions 7 and 8 both stand for motion 8: neither stays when it goes.
        {"remove every position of a motion", {7, 8, 2}, user(false, {8}), {divideCall(20, "1"), divideCall(20, "0")},
         {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openDivide(ToolPathDivide::SelectedMotions, c.before);
        // Marks the end of the journal before the change, so that lines from opening or from
        // earlier cases are left out of the comparison.
        const std::size_t earlier = journal_log::journal(DividePrefix).size();
        c.change();
        const std::vector<std::string> all = journal_log::journal(DividePrefix);
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(earlier), all.end()), c.calls);
        EXPECT_EQ(m_divide->divide_events(), c.positions);
        m_session.reset();
    }
}

// After a refused addition the builder still holds {2}, and the dialog must not go on showing the
// picked motion 5. The selected events and the places held by the display are both checked against
// the builder's list.
TEST_F(ToolPathDivideTest, AChangeTheBuilderRefusesIsReportedAndTheSelectionFollowsTheBuilder)
{
    openDivide(ToolPathDivide::SelectedMotions, {2});
    // Makes the journal refuse operation 18, the addition of a position, which the pick below sets
    // off.
    scribe::refuse(DividePrefix, 18, 3775010, 1);
    // The pick itself succeeds. The refusal comes afterwards, when the dialog passes the addition
    // on, and shows as one reported error.
    ASSERT_TRUE(dialog()->GetPathSelection()->user_pick(pathTag(), m_events[5]));
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(m_divide->divide_events(), std::vector<int>{2});
    EXPECT_EQ(selectedPlaces(), std::vector<int>{2});
    EXPECT_EQ(dialog()->GetPathSelection()->GetPathDisplay()->held_places(), std::vector<int>{2});
}

// An empty list of positions blocks OK for selected motions only; cutting time and cutting
// distance do not need one.
TEST_F(ToolPathDivideTest, OkWithSelectedMotionsWantsADividingPosition)
{
    struct Case {
        int type;
        std::vector<int> positions;
        bool accepted;
    };
    const Case cases[] = {
        {ToolPathDivide::SelectedMotions, {}, false},
        {ToolPathDivide::SelectedMotions, {3}, true},
        {ToolPathDivide::CuttingTime, {}, true},
        {ToolPathDivide::CuttingDistance, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The builder lives through all four rounds and keeps counting, so each round compares
        // with the count from before it opened.
        const int commits = m_divide->commits();
        openDivide(c.type, c.positions);
        EXPECT_EQ(m_session->ok(), c.accepted);
        EXPECT_EQ(m_session->is_open(), !c.accepted);
        EXPECT_EQ(m_divide->commits(), commits + (c.accepted ? 1 : 0));
        m_session.reset();
    }
}

TEST_F(ToolPathDivideTest, WithoutTheCommandsBuilderOkIsRefused)
{
    // The builder is taken off the data object before opening, so the dialog finds none. It still
    // opens, but OK neither succeeds nor closes it.
    m_data->SetBuilder(nullptr);
    open(m_items, "Velkor::CamUI::ToolPathDivide");
    EXPECT_EQ(dialog()->GetBuilder(), nullptr);
    EXPECT_FALSE(m_session->ok());
    EXPECT_TRUE(m_session->is_open());
}

// The same plane is delivered twice and must be written once: the first delivery passes tag 4711
// on, the second finds the builder already holding it.
TEST_F(ToolPathDivideTest, ClearancePlaneGoesToTheBuilderOnlyWhenItDiffers)
{
    openDivide(ToolPathDivide::CuttingTime);
    auto* plane = dynamic_cast<Velkor::UICOMP_plane*>(reachable("Specify Plane"));
    ASSERT_TRUE(plane);
    EXPECT_EQ(plane->ask_step_status(), 1);
    plane->user_picks(4711);
    m_session->deliver(plane);
    m_session->deliver(plane);
    // The operation number is part of the filter, so other calls on the builder cannot disturb the
    // comparison.
    EXPECT_EQ(journal_log::journal("CAM.ToolPathDivideBuilder 14"), std::vector<std::string>{divideCall(14, "4711")});
    EXPECT_EQ(m_divide->clearance_plane(), 4711);
}

TEST_F(ToolPathDivideTest, ApplyValidatesTheCommitAndARefusedCommitKeepsTheDialogOpen)
{
    // Switched on beforehand so that the check after the refused OK proves the dialog switched it
    // off. Without this line the check could pass with the dialog doing nothing.
    m_divide->SetSkipValidationOnCommit(true);
    openDivide(ToolPathDivide::CuttingTime);
    EXPECT_TRUE(okRefusedByValidation(m_divide));
    EXPECT_FALSE(m_divide->GetSkipValidationOnCommit()) << "Apply commits with validation";
    EXPECT_EQ(m_divide->commits(), 0);
    // The refused attempt leaves the dialog usable: the same session accepts the next OK, and that
    // makes the first commit.
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(m_divide->commits(), 1);
}

// The message needs both conditions. With checking on and the flag off nothing is printed; with
// both on, opening prints exactly one line.
TEST_F(ToolPathDivideTest, WithCheckingAndTheDebugFlagThePlaneTagIsLogged)
{
    m_divide->SetClearancePlane(4711);
    const int saved = MACH__checking_level;
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        kernos::set_debug_flag("SO", flag);
        MACH__checking_level = 1;
        const std::size_t before = standin::count("ERROR_lprintf");
        openDivide(ToolPathDivide::CuttingTime);
        // The checking level is global, so it is put back right after opening. It comes before the
        // assertion below, which would leave the test at once on failure.
        MACH__checking_level = saved;
        const std::vector<standin::LogEntry> printed = standin::calls("ERROR_lprintf");
        ASSERT_EQ(printed.size(), before + (flag ? 1 : 0));
        if (flag) {
            EXPECT_NE(printed.back().result.find("is 4711"), std::string::npos) << printed.back().result;
        }
        m_session.reset();
    }
    // The last round leaves the flag on, and it is not tied to the session, so it is cleared here.
    kernos::set_debug_flag("SO", false);
}

TEST_F(ToolPathDivideTest, OpensOnItsDataObjectWithTheTitleAndEventRows)
{
    openDivide(ToolPathDivide::CuttingDistance);
    Velkor::UICOMP_enum* method = choice_labelled(m_session->tree().tree(), "Divide Method");
    ASSERT_TRUE(method);
    EXPECT_EQ(method->ask_value(), ToolPathDivide::CuttingDistance);
    // Opening may read the builder but not write to it, so no logged property write may name it.
    for (const standin::LogEntry& write : standin::calls("UIFW_binding::SetProperty"))
        EXPECT_EQ(write.args.find(standin::describe(m_divide)), std::string::npos) << "opening writes " << write.args;
    EXPECT_STREQ(dialog()->ask_title(), "Divide");
    EXPECT_EQ(dialog()->GetBuilder(), m_divide);
    const std::string shown = tree();
    for (const char* text : {"Clearance", "Parameters", "Output Between Paths", "End of Path Events"})
        EXPECT_NE(shown.find(text), std::string::npos) << text;
    // Collects the builders behind the two event rows. A row is recognised by its component type
    // and by the label of its first child. The outer loop runs over the labels, so the result is
    // start before end whatever the order in the tree.
    std::vector<Velkor::CamBuilder::PostEventsCiBuilder*> rows;
    for (const char* label : {"Start of Path Events", "End of Path Events"})
        for (const frameset::Node& group : m_session->tree().tree())
            for (const frameset::Node& node : group.children)
                if (auto* row = dynamic_cast<PostEventsCi*>(node.component))
                    if (!node.children.empty() && std::string(node.children[0].component->ask_label()) == label)
                        rows.push_back(row->GetCompBuilder());
    EXPECT_EQ(rows, (std::vector<Velkor::CamBuilder::PostEventsCiBuilder*>{m_divide->GetStartOfPathBuilder(),
                                                                           m_divide->GetEndOfPathBuilder()}));
    // The dialog is closed first, so the checks below show what outlives it: both event builders
    // and the divide builder itself, with nothing committed.
    m_session.reset();
    EXPECT_TRUE(Velkor::OM::registry::is_live(m_divide->GetStartOfPathBuilder()))
        << "the rows leave them to the builder";
    EXPECT_TRUE(Velkor::OM::registry::is_live(m_divide->GetEndOfPathBuilder()));
    EXPECT_EQ(m_divide->commits(), 0);
    EXPECT_NE(OM_ask_object_of_tag(OM_ask_object_tag(m_divide)), nullptr) << "the builder stays the host's";
}

} // namespace Velkor::CamUI
