// The range selection of the tool-path editor, opened by the host as a
// dialog on its builder: the method a user chooses, the selectors it shows,
// the events each pick brings into the builder's selection, and OK.
#include "PathEditFixture.hxx"
#include "Probes.hxx"

#include <memory>
#include <vector>

#include "artisan/TpeRangeSelectionBuilder.hxx"
#include "frameset/Session.hxx"
#include "frameset/Uifw.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "pathedit/CamUI_PathSelection.hxx"
#include "pathedit/CamUI_TpeRangeSelection.hxx"

namespace Velkor::CamUI {

// Opens the range selection on a builder that the fixture makes and owns. The tests go through
// choose and pick, which set a widget the way a user does and let the dialog handle the event, and
// then read the result from the builder as places in the tool path.
class RangeSelectionTest : public pathedit_fixture::PathEditTest {
protected:
    void SetUp() override
    {
        PathEditTest::SetUp();
        m_builder = Velkor::CamBuilder::TpeRangeSelectionBuilderFactory::Create(m_container);
    }

    void TearDown() override
    {
        // The session goes first because the dialog works on m_builder and does not delete it. The
        // builder goes next, while the base fixture it was made on still stands.
        m_session.reset();
        OM_delete_object(m_builder);
        PathEditTest::TearDown();
    }

    TpeRangeSelection* open()
    {
        // The session owns the dialog, so the returned pointer is good only until m_session is
        // reset.
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::TpeRangeSelection", m_builder);
        return static_cast<TpeRangeSelection*>(m_session->dialog());
    }

    PathSelection* selector(const char* attribute) const
    {
        // The widgets are found by the name of the dialog's attribute, so renaming a member there
        // breaks these tests at run time and not when they are compiled.
        return attribute_member<PathSelection*>(m_session->dialog(), attribute);
    }

    // The user chooses a method of "Graphics Selection".
    void choose(int method)
    {
        auto* methods = attribute_member<Velkor::UICOMP_enum*>(m_session->dialog(), "m_methodEnum");
        methods->set_value(method);
        m_session->deliver(methods);
    }

    bool pick(const char* attribute, int place)
    {
        // The place is an index into m_events, and the result tells whether the selector took the
        // pick.
        return selector(attribute)->user_pick(path_tag(), m_events[static_cast<std::size_t>(place)]);
    }

    std::vector<int> builder_selection() const
    {
        // Turns the selected events back into places, so that a test can compare with plain
        // numbers such as 1, 2, 3.
        return places(m_builder->selected().data(), static_cast<int>(m_builder->selected().size()));
    }

    Velkor::CamBuilder::TpeRangeSelectionBuilder* m_builder = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

TEST_F(RangeSelectionTest, EachMethodShowsItsSelectors)
{
    TpeRangeSelection* dialog = open();
    EXPECT_STREQ(dialog->ask_title(), "Range Selection");
    EXPECT_STREQ(dialog->ask_cue(), "Select Alternative Method for Path Selection");
    EXPECT_STREQ(dialog->ask_help_context(), "UI_CAM_EDITPATHSEL");
    EXPECT_FALSE(dialog->deletes_builder());
    auto* methods = attribute_member<Velkor::UICOMP_enum*>(dialog, "m_methodEnum");
    EXPECT_STREQ(methods->ask_label(), "Graphics Selection");
    EXPECT_EQ(methods->ask_choices(), (std::vector<std::string>{"Single", "##04Range", "Between Rapids", "Cut Level"}));
    EXPECT_STREQ(selector("m_eventSelector")->ask_title(), "Tool Path Event");
    EXPECT_STREQ(selector("m_eventSelector")->ask_label(), "Selections");
    EXPECT_STREQ(selector("m_startSelector")->ask_cue(), "Select Start event of Range");
    EXPECT_STREQ(selector("m_endSelector")->ask_label(), "End Event");
    EXPECT_FALSE(selector("m_eventSelector")->ask_many());
    struct Case {
        int method;
        bool event;
        bool start;
        bool end;
    };
    // Method 1 works with a start and an end, 2 and 3 with one event, and 0 shows no selector. In
    // this order the event selector is shown, hidden, shown and hidden again, so both directions
    // of the change are tested.
    const Case cases[] = {{2, true, false, false}, {1, false, true, true}, {3, true, false, false},
                          {0, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        choose(c.method);
        EXPECT_EQ(m_builder->GetSelectionMethod(), c.method);
        EXPECT_EQ(selector("m_eventSelector")->is_visible(), c.event);
        EXPECT_EQ(selector("m_startSelector")->is_visible(), c.start);
        EXPECT_EQ(selector("m_endSelector")->is_visible(), c.end);
    }
}

TEST_F(RangeSelectionTest, AnotherMethodStartsAfreshWhileTheSameOneKeepsTheSelection)
{
    open();
    choose(TpeRangeSelection::BetweenRapids);
    ASSERT_TRUE(pick("m_eventSelector", 2));
    // A single pick at place 2 brings in its whole range, here the places 1 to 3.
    EXPECT_EQ(builder_selection(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(UIFW_ask_uifw()->focused(), selector("m_eventSelector"));
    // The same method is delivered a second time. Clearing on any event of the method list,
    // instead of on a real change, would lose the selection here.
    choose(TpeRangeSelection::BetweenRapids);
    EXPECT_EQ(builder_selection(), (std::vector<int>{1, 2, 3}));
    choose(TpeRangeSelection::CutLevel);
    EXPECT_TRUE(builder_selection().empty());
    EXPECT_TRUE(m_builder->start_events().empty());
    Velkor::PATH_event** held = nullptr;
    // Starts at -1, so that a count of 0 proves the selector wrote its answer.
    int count = -1;
    selector("m_eventSelector")->GetSelectedEvents(&held, &count);
    EXPECT_EQ(count, 0) << "the selectors start afresh too";
}

TEST_F(RangeSelectionTest, AnEndPickedFirstWaitsForTheStartThenTheWholeRangeIsSelected)
{
    open();
    choose(TpeRangeSelection::Range);
    ASSERT_TRUE(pick("m_endSelector", 6));
    // An end alone selects nothing; the dialog keeps it and moves the focus to the start, which is
    // still missing.
    EXPECT_TRUE(builder_selection().empty());
    EXPECT_EQ(UIFW_ask_uifw()->focused(), selector("m_startSelector"));
    ASSERT_TRUE(pick("m_startSelector", 2));
    // Both ends belong to the range: an end at 6 and a start at 2 give five events.
    EXPECT_EQ(builder_selection(), (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ(selector("m_startSelector")->advances(), 1);
    // Another start, the same end.
    ASSERT_TRUE(pick("m_startSelector", 5));
    // The end at 6 is still held, and the new range replaces the old one instead of being added to
    // it.
    EXPECT_EQ(builder_selection(), (std::vector<int>{5, 6}));
}

TEST_F(RangeSelectionTest, EventsPickedTogetherBringEachRangeOnce)
{
    struct Case {
        int method;
        const char* range;
    };
    const Case cases[] = {{TpeRangeSelection::BetweenRapids, "TpeRangeSelectionBuilder::SelectRangeBetweenRapids"},
                          {TpeRangeSelection::CutLevel, "TpeRangeSelectionBuilder::SelectRangeCutLevel"}};
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        // The second method differs from the first, so choosing it clears what the first pass
        // selected.
        choose(c.method);
        const std::size_t asked = standin::count(c.range);
        PathSelection* events = selector("m_eventSelector");
        // The selector takes one event at a time by default, so several picks together need this
        // switch.
        events->set_many(true);
        ASSERT_TRUE(events->user_pick_several(path_tag(), events_at({2, 3, 6})));
        // Event 2 brings 1 to 3, event 3 already lies in that range, and event 6 brings 5 to 7.
        EXPECT_EQ(builder_selection(), (std::vector<int>{1, 2, 3, 5, 6, 7}));
        EXPECT_EQ(standin::count(c.range), asked + 2) << "event 3 lies in the range of event 2";
        // The skipped event 3 still counts as a start event, though no range was asked for it.
        EXPECT_EQ(m_builder->start_events().size(), 3u);
    }
}

TEST_F(RangeSelectionTest, OkWaitsForBothEndsOfARangeAndCommitsTheBuilder)
{
    open();
    EXPECT_FALSE(m_session->ok()) << "nothing selected";
    choose(TpeRangeSelection::Range);
    ASSERT_TRUE(pick("m_startSelector", 1));
    EXPECT_FALSE(m_session->ok()) << "no end";
    ASSERT_TRUE(pick("m_endSelector", 3));
    // Counted after the two refused attempts, so the check below speaks of the accepted OK alone.
    const std::size_t commits = standin::count("CamBuilder::Commit");
    EXPECT_TRUE(m_session->ok());
    EXPECT_EQ(standin::count("CamBuilder::Commit"), commits + 1);
    EXPECT_EQ(builder_selection(), (std::vector<int>{1, 2, 3}));
}

TEST_F(RangeSelectionTest, CancelLeavesTheBuilderUncommitted)
{
    open();
    choose(TpeRangeSelection::CutLevel);
    ASSERT_TRUE(pick("m_eventSelector", 6));
    m_session->cancel();
    EXPECT_EQ(standin::count("CamBuilder::Commit"), 0u);
    // Picks reach the builder at once. Cancel holds back the commit but does not take the
    // selection out again, so the builder's owner must not read a selection as a confirmed one.
    EXPECT_EQ(builder_selection(), (std::vector<int>{5, 6, 7}));
}

TEST_F(RangeSelectionTest, OnAnotherBuilderItIsAnInternalFault)
{
    auto* other = host_create<Velkor::CamBuilder::CamBuilder>("Velkor::CamBuilder::CamBuilder");
    // The fault comes out of the session's constructor, so no dialog is left behind and m_session
    // stays empty.
    EXPECT_THROW(frameset::Session("Velkor::CamUI::TpeRangeSelection", other), Velkor::Error::InternalFault);
    EXPECT_EQ(standin::calls("ERROR_internal").back().result, "Bad Builder");
    OM_delete_object(other);
}

} // namespace Velkor::CamUI
