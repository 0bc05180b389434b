// Picking segments of a tool path in graphics: single picks and several at
// once, unpicks, preselection, the sub-operation filter, append mode, the
// sub-operations of the selection, and hiding and showing the block.
#include "PathEditFixture.hxx"
#include "Probes.hxx"

#include <functional>
#include <string>
#include <vector>

#include "kernos/Error.hxx"
#include "kernos/Control.hxx"
#include "kernos/Memory.hxx"
#include "navis/PathIndex.hxx"
#include "pathedit/CamUI_PathSelection.hxx"
#include "vellum/EntityType.hxx"

namespace Velkor::CamUI {

namespace {

// A selection made without the block's own operations.
class BareSubopSelection : public Velkor::OM::MethodicObject, public ISubopSelection {
protected:
    using Velkor::OM::MethodicObject::MethodicObject;
    // The inherited constructors are not public, so the registry's access helper is made a friend;
    // host_create can then build the class from its registered name.
    friend struct Velkor::OM::detail::RegistryAccess;
};

// Registration happens as a side effect of initialising this constant, before any test body runs.
// Nothing reads the value, hence maybe_unused. The name given here must stay the same as the one
// passed to host_create and the one expected at the end of the error message below.
const int bareSubopSelectionClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<BareSubopSelection>("TessaroTest::BareSubopSelection",
                                                                "Velkor::OM::MethodicObject");

// Keeps list order and repeats: a sub-operation that stands in the list twice gives its name
// twice, which the path order test relies on.
std::vector<std::string> subop_names(Velkor::Cam::SubopList& list)
{
    std::vector<std::string> names;
    for (int i = 0; i < list.Size(); ++i)
        names.push_back(list.GetASubop(i)->GetName());
    return names;
}

} // namespace

// Derives from HostTest directly, since the interface's default operations can be called without a
// container, a path or a block.
class SubopSelectionInterfaceTest : public HostTest {};

// Calls each operation on an object that overrides none of them. Every call must raise error
// 580203 with a message that names the operation and the registered class of the object.
TEST_F(SubopSelectionInterfaceTest, EveryOperationNotOverriddenRaisesNamingItAndTheClass)
{
    struct Case {
        const char* named;
        std::function<void(ISubopSelection&)> call;
    };
    // The lambdas that take a list capture this one by reference, so it has to be declared before
    // the table and outlive the calls. It stays empty, as the calls are expected to raise.
    Velkor::Cam::SubopList list;
    const Case cases[] = {
        {"ISubopSelection::GetSelectedObjects", [&](ISubopSelection& s) { s.GetSelectedObjects(&list); }},
        {"ISubopSelection::AppendObjects", [&](ISubopSelection& s) { s.AppendObjects(&list); }},
        {"ISubopSelection::RefreshSelection", [](ISubopSelection& s) { s.RefreshSelection(); }},
        {"ISubopSelection::EmptySelection", [](ISubopSelection& s) { s.EmptySelection(); }},
    };
    auto* bare = host_create<BareSubopSelection>("TessaroTest::BareSubopSelection");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        try {
            c.call(*bare);
            // Reached when the call did not raise. ADD_FAILURE records the failure without leaving
            // the loop, so the remaining operations are still checked.
            ADD_FAILURE() << "returned";
        } catch (const Velkor::Error::Exception& error) {
            EXPECT_EQ(error.askCode(), 580203);
            const std::string message = error.what();
            // Searching backwards from position 0 can match at the very start alone, which makes
            // this a test of the prefix. The object's address follows "&0x" and differs from run
            // to run, so the message is checked by its two ends and not as a whole.
            EXPECT_EQ(message.rfind(std::string("Attempt to invoke abstract method ") + c.named + " on &0x", 0), 0u)
                << message;
            EXPECT_TRUE(message.ends_with(" of class TessaroTest::BareSubopSelection")) << message;
        }
    }
    OM_delete_object(bare);
}

class PathSelectionTest : public pathedit_fixture::PathEditTest {
protected:
    // The selection goes first, because the base TearDown deletes the container it was created
    // with and then expects that no pick attachments are left alive.
    void TearDown() override
    {
        OM_delete_object(m_selection);
        PathEditTest::TearDown();
    }

    // With withFilter the container is passed a second time, as the filter, so that SetEdited and
    // SetFilter on it decide which picks the block keeps. Each call overwrites m_selection without
    // deleting the block before it; a test that makes several has to delete them itself.
    PathSelection* make(bool many = true, bool withFilter = false)
    {
        m_selection = withFilter ? PathSelectionFactory::Create(m_container, path(), m_container, many, false)
                                 : PathSelectionFactory::Create(m_container, path(), many, false);
        return m_selection;
    }

    // Turns the selected events into places in EditedPath, so that expectations can be read
    // against the table in the fixture. GetSelectedEvents hands over an array that the caller must
    // release with SM_free; the events in it still belong to the path.
    std::vector<int> selected() const
    {
        Velkor::PATH_event** events = nullptr;
        int count = 0;
        m_selection->GetSelectedEvents(&events, &count);
        std::vector<int> found = places(events, count);
        SM_free(events);
        return found;
    }

    // The result says whether the host took the pick, not whether the block kept it: a pick
    // refused by the sub-operation filter still returns true, so tests have to look at selected()
    // as well.
    bool pick(int place) { return m_selection->user_pick(path_tag(), m_events[static_cast<std::size_t>(place)]); }

    std::vector<std::string> selected_subops() const
    {
        Velkor::Cam::SubopList list;
        m_selection->GetSelectedObjects(&list);
        return subop_names(list);
    }

    PathSelection* m_selection = nullptr;
};

// Checks the block as the factory leaves it, before any pick: its texts, its mask and single
// filter triple, its modes, and the path display it created and bound to the path.
TEST_F(PathSelectionTest, IsSetUpToPickTheSegmentsOfOnePathWithoutConfirmation)
{
    make(true);
    EXPECT_STREQ(m_selection->ask_label(), "Select Path Segment");
    EXPECT_STREQ(m_selection->ask_cue(), "Specify Parameters or Select Path");
    EXPECT_STREQ(m_selection->ask_icon(), "path");
    EXPECT_EQ(m_selection->mask(), 4195744);
    ASSERT_EQ(m_selection->filter_triples().size(), 1u);
    EXPECT_EQ(m_selection->filter_triples()[0].type, 126);
    EXPECT_TRUE(m_selection->ask_many());
    EXPECT_FALSE(m_selection->confirms());
    EXPECT_FALSE(m_selection->IsAppendMode());
    EXPECT_EQ(standin::calls("PathDisplayFactory::Create").back().args, standin::args(path(), 500, 0, 0, 1));
    EXPECT_EQ(m_selection->GetPathDisplay()->bound_path(), path());
    // Only a tool path may be picked.
    EXPECT_FALSE(m_selection->user_pick(OM_ask_object_tag(m_subops[0]), m_events[0]));
    EXPECT_TRUE(selected().empty());
}

// Picks place 2 and then place 3. Without append mode the second pick leaves {3}, with it {2, 3}.
// The notifications are counted between the two picks, so the second must account for exactly one.
TEST_F(PathSelectionTest, APickReplacesTheSelectionUnlessInAppendModeAndIsToldAsAChange)
{
    struct Case {
        bool append;
        std::vector<int> expected;
    };
    for (const Case& c : {Case{false, {3}}, Case{true, {2, 3}}}) {
        SCOPED_TRACE(c.append);
        make();
        m_selection->SetAppendMode(c.append);
        ASSERT_TRUE(pick(2));
        const std::size_t told = standin::count("UIFW_events::Notify");
        ASSERT_TRUE(pick(3));
        EXPECT_EQ(selected(), c.expected);
        EXPECT_EQ(standin::count("UIFW_events::Notify"), told + 1);
        // The host selection holds the segments drawn for the selection, one index list a run.
        Velkor::PTHDSP* first = m_selection->GetPathDisplay()->AskFirstIndex();
        ASSERT_NE(first, nullptr);
        // Places 2 and 3 are neighbours and form one run, so a single index list is expected in
        // both cases, whether it covers one event or two.
        EXPECT_EQ(m_selection->selected_tags(), std::vector<Velkor::OM::tag_t>{OM_ask_object_tag(first)});
        EXPECT_TRUE(first->drawn());
        // The next pass makes a new block and would lose this one. Clearing the pointer also keeps
        // TearDown from deleting the same block again after the last pass.
        OM_delete_object(m_selection);
        m_selection = nullptr;
    }
}

// Append mode is off, yet events picked together do not replace one another. Places 1 and 2 join
// into one run and 6 stands alone; taking out 2 leaves {1, 6}, and taking out both leaves nothing.
TEST_F(PathSelectionTest, SeveralPicksAndUnpicksAddAndRemoveTheirEvents)
{
    make();
    ASSERT_TRUE(m_selection->user_pick_several(path_tag(), events_at({1, 2, 6})));
    EXPECT_EQ(selected(), (std::vector<int>{1, 2, 6}));
    EXPECT_EQ(m_selection->selected_tags().size(), 2u) << "two runs, two index lists";
    ASSERT_TRUE(m_selection->user_unpick(path_tag(), m_events[2]));
    EXPECT_EQ(selected(), (std::vector<int>{1, 6}));
    ASSERT_TRUE(m_selection->user_unpick_several(path_tag(), events_at({1, 6})));
    EXPECT_TRUE(selected().empty());
    // Gives the reset gesture something to clear; without this pick the selection would be empty
    // already and the check would prove nothing.
    ASSERT_TRUE(pick(5));
    ASSERT_TRUE(m_selection->user_gesture(Velkor::SEL_reason_reset));
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(m_selection->selected_tags().empty());
}

// With CUT2 edited and filter 2 set, place 5 is accepted and place 2, which lies in CUT1, is
// refused. The refusal must keep {5}, send no notification and take the refused object out of the
// host selection once.
TEST_F(PathSelectionTest, APickTheFilterRefusesLeavesTheSelectionAsItWas)
{
    make(true, true);
    m_container->SetEdited(subop("CUT2"));
    m_container->SetFilter(2);
    ASSERT_TRUE(pick(5));
    const std::size_t told = standin::count("UIFW_events::Notify");
    EXPECT_TRUE(pick(2)) << "the host takes the pick; the block gives it back";
    EXPECT_EQ(selected(), std::vector<int>{5});
    EXPECT_EQ(standin::count("UIFW_events::Notify"), told);
    EXPECT_EQ(standin::calls("UICOMP_selection::remove").size(), 1u);
    // Several at once keep only the events of accepted sub-operations.
    m_selection->SetAppendMode(true);
    // Places 2 and 3 belong to CUT1 and drop out, while 6 belongs to CUT2 and joins the 5 already
    // held, giving {5, 6}.
    ASSERT_TRUE(m_selection->user_pick_several(path_tag(), events_at({2, 3, 6})));
    EXPECT_EQ(selected(), (std::vector<int>{5, 6}));
}

TEST_F(PathSelectionTest, APreselectedEventIsDrawnAsItsOwnSegmentUntilTheNextGesture)
{
    make(true, true);
    ASSERT_TRUE(m_selection->user_preselect(path_tag(), m_events[3]));
    // The index list drawn for the preselection is read from the block's member by name. It has to
    // be the same object that graphics and the host report as preselected.
    auto* index = attribute_member<Velkor::PTHDSP*>(m_selection, "m_preselectHeadIndex");
    ASSERT_NE(index, nullptr);
    EXPECT_TRUE(index->holds(m_events[3]));
    EXPECT_TRUE(index->drawn());
    EXPECT_EQ(blocks::preselected_in_graphics(), OM_ask_object_tag(index));
    EXPECT_EQ(m_selection->ask_preselected().tag, OM_ask_object_tag(index));
    // The segment drawn for the preselection is no pick of its own.
    bool accept = true;
    // accept starts as true, so a false afterwards must have been written by the filter.
    m_selection->filter(OM_ask_object_tag(index), &accept);
    EXPECT_FALSE(accept);
    ASSERT_TRUE(m_selection->user_gesture(Velkor::SEL_reason_cursor_moved));
    EXPECT_EQ(attribute_member<Velkor::PTHDSP*>(m_selection, "m_preselectHeadIndex"), nullptr);
    EXPECT_EQ(blocks::preselected_in_graphics(), 0u);
    // An event the filter refuses is not preselected.
    m_container->SetFilter(2);
    ASSERT_TRUE(m_selection->user_preselect(path_tag(), m_events[3]));
    EXPECT_EQ(attribute_member<Velkor::PTHDSP*>(m_selection, "m_preselectHeadIndex"), nullptr);
    EXPECT_EQ(m_selection->ask_preselected().tag, 0u);
}

TEST_F(PathSelectionTest, TheSelectedSubOperationsAreThoseOfTheSelectedEventsInPathOrder)
{
    make();
    // Picked as 6, 2, 3 but listed by place: 2 and 3 give CUT1 twice and 6 gives CUT2. There is
    // one entry for each event, not one for each sub-operation.
    ASSERT_TRUE(m_selection->user_pick_several(path_tag(), events_at({6, 2, 3})));
    EXPECT_EQ(selected_subops(), (std::vector<std::string>{"CUT1", "CUT1", "CUT2"}));
    // Appending sub-operations selects all their events.
    Velkor::Cam::SubopList subops;
    subops.PushBack(subop("APPROACH"));
    subops.PushBack(subop("LIFT"));
    // Append mode is off, so the earlier {2, 3, 6} is replaced. APPROACH brings places 0 and 1 and
    // LIFT brings place 4.
    m_selection->AppendObjects(&subops);
    EXPECT_EQ(selected(), (std::vector<int>{0, 1, 4}));
    subops.Clear();
}

// A sub-operation added after the path was filled has no events. Appending it must leave {2}
// selected, and the unchanged count of display calls shows that the block did not redraw either.
TEST_F(PathSelectionTest, AppendingSubOperationsWithoutEventsChangesNothingAndDrawsNothing)
{
    make();
    auto* empty = m_container->AddSubop("EMPTY");
    m_selection->SetAppendMode(true);
    ASSERT_TRUE(pick(2));
    const std::size_t drawn = standin::count("PTHDSP_display_range_perm");
    Velkor::Cam::SubopList subops;
    subops.PushBack(empty);
    m_selection->AppendObjects(&subops);
    EXPECT_EQ(selected(), std::vector<int>{2});
    EXPECT_EQ(standin::count("PTHDSP_display_range_perm"), drawn);
    subops.Clear();
}

TEST_F(PathSelectionTest, RefreshingTakesTheContainersPathAndStartsWithNothingSelected)
{
    // Created with a null path, so the block has no path until RefreshSelection takes the one the
    // container holds.
    m_selection = PathSelectionFactory::Create(m_container, nullptr, true, false);
    pick(2);
    EXPECT_TRUE(selected().empty()) << "no path yet, nothing to hold the pick";
    m_selection->RefreshSelection();
    EXPECT_EQ(m_selection->GetToolPath(), path());
    ASSERT_TRUE(pick(2));
    // The second refresh finds the path already set and place 2 selected; it must still drop the
    // selection.
    m_selection->RefreshSelection();
    EXPECT_TRUE(selected().empty());
}

TEST_F(PathSelectionTest, WithoutAPathDisplayThereAreNoSelectedEvents)
{
    make();
    ASSERT_TRUE(pick(2));
    // Removes the display from under the block and clears its head index, so that neither is left
    // to give events. The count starts at -1, so the 0 expected below must have been written by
    // the call.
    OM_delete_object(m_selection->GetPathDisplay());
    m_selection->set_m_selectHeadIndex(nullptr);
    Velkor::PATH_event** events = nullptr;
    int count = -1;
    m_selection->GetSelectedEvents(&events, &count);
    EXPECT_EQ(events, nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(PathSelectionTest, HidingAndShowingKeepsTheSelectedSegmentsAndShowingTwiceRestoresThemOnce)
{
    make();
    ASSERT_TRUE(m_selection->user_pick_several(path_tag(), events_at({2, 3, 6})));
    m_selection->set_visibility(false);
    EXPECT_TRUE(selected().empty()) << "a hidden block shows nothing";
    m_selection->set_visibility(true);
    EXPECT_EQ(selected(), (std::vector<int>{2, 3, 6}));
    // Counted after the first show has restored the two runs. Showing a block that is already
    // visible must add no range, or the saved segments would be put back twice.
    const std::size_t added = standin::count("PathDisplay::AddRange");
    m_selection->set_visibility(true);
    EXPECT_EQ(standin::count("PathDisplay::AddRange"), added);
    EXPECT_EQ(selected(), (std::vector<int>{2, 3, 6}));
}

// The second hide finds nothing selected, so saving again would replace {2, 6} with an empty list.
// The allocation count is taken before the picks and must come back to the same number, which it
// would not if a saved array had been overwritten without being freed.
TEST_F(PathSelectionTest, HidingTwiceKeepsWhatTheFirstHideSaved)
{
    make();
    const std::size_t allocations = kernos::live_allocations();
    ASSERT_TRUE(m_selection->user_pick_several(path_tag(), events_at({2, 6})));
    m_selection->set_visibility(false);
    m_selection->set_visibility(false);
    m_selection->set_visibility(true);
    EXPECT_EQ(selected(), (std::vector<int>{2, 6}));
    EXPECT_EQ(kernos::live_allocations(), allocations) << "a save was lost";
    // Given sub-operations while hidden, the block keeps the newer selection.
    m_selection->set_visibility(false);
    Velkor::Cam::SubopList subops;
    subops.PushBack(subop("LIFT"));
    // Place 4 is selected while the block is hidden with {2, 6} saved. The next hide therefore has
    // something newer to save, and showing gives {4}, not the older places or both together.
    m_selection->AppendObjects(&subops);
    subops.Clear();
    m_selection->set_visibility(false);
    m_selection->set_visibility(true);
    EXPECT_EQ(selected(), std::vector<int>{4});
    // A block that goes while hidden takes its saved events with it.
    m_selection->set_visibility(false);
}

} // namespace Velkor::CamUI
