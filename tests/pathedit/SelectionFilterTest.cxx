// The "Selection Filter" block of the tool-path editor's navigator in an
// operation dialog: the filter it sets on the root container, and the range
// selection whose sub-operations the navigator's path selection takes while
// its own picking rests.
#include "PathEditFixture.hxx"
#include "Probes.hxx"
#include "framework/OperationFixture.hxx"

#include <string>
#include <vector>

#include "artisan/TpeRangeSelectionBuilder.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Memory.hxx"
#include "pathedit/CamUI_PathSelection.hxx"
#include "pathedit/CamUI_SubopNav.hxx"
#include "pathedit/CamUI_ToolPathEditDialogData.hxx"
#include "pathedit/CamUI_ToolPathEditorSelectionFilter.hxx"
#include "pathedit/CamUI_TpeRangeSelection.hxx"

namespace Velkor::CamUI {

// Each test first opens the operation dialog through open_on or open_on_editor. The helpers then
// find the navigator and its blocks from that dialog on every call, so they work only while it is
// open.
class SelectionFilterTest : public OperationTest {
protected:
    // The class name decides whether the container can filter. Returns the navigator of the opened
    // dialog.
    SubopNav* open_on(const char* containerClass)
    {
        auto* container = make<Velkor::CamBuilder::SubopRootContainer>(containerClass);
        pathedit_fixture::fill_edited_path(container, m_subops, m_events);
        // The container, with its path already filled, is set on the operation builder before the
        // dialog opens, so the navigator is built over the finished path.
        m_operationBuilder->SetRootContainer(container);
        m_path = container->path();
        ItemList list{{2033, "Tool Path Editor"}};
        OperationTest::open(list);
        return shown();
    }

    SubopNav* open_on_editor() { return open_on("Velkor::CamBuilder::ToolPathEditorRootContainer"); }

    SubopNav* shown() const { return attribute_member<SubopNav*>(dialog(), "m_toolPathEditorNav"); }
    ToolPathEditorSelectionFilter* filter_block() const
    {
        return dynamic_cast<ToolPathEditorSelectionFilter*>(shown()->GetSelectionExtension());
    }
    PathSelection* path_selection_block() const { return dynamic_cast<PathSelection*>(shown()->GetSelectComp()); }
    // Goes through filter_block(), whose cast gives null if the navigator's extension is of
    // another type, so the extension must be the filter block.
    TpeRangeSelection* range() const { return filter_block()->GetRangeSelection(); }

    // Setting the value changes the widget only; delivering it to the session makes it count as
    // the user's choice, so both steps are needed in this order.
    void choose(Velkor::UICOMP* owner, const char* attribute, int value)
    {
        auto* choices = attribute_member<Velkor::UICOMP_enum*>(owner, attribute);
        choices->set_value(value);
        m_session->deliver(choices);
    }
    void choose_method(int method) { choose(range(), "m_methodEnum", method); }
    void choose_filter(int filter) { choose(filter_block(), "m_selectionType", filter); }

    // True does not mean the event was selected: under the "Edited" filter, picking place 2
    // returns true and the selection stays empty. Check path_selection() for the outcome. The
    // place is an index into m_events and must be in range.
    bool pick(PathSelection* selection, int place)
    {
        return selection->user_pick(OM_ask_object_tag(m_path), m_events[static_cast<std::size_t>(place)]);
    }

    // What the navigator's path selection holds, by place.
    std::vector<int> path_selection() const
    {
        Velkor::PATH_event** events = nullptr;
        int count = 0;
        // The call hands over an array that is freed here; the events it points to stay with the
        // path. The places keep the order of the array, which the comparisons in the tests depend
        // on.
        path_selection_block()->GetSelectedEvents(&events, &count);
        std::vector<int> found;
        for (int i = 0; i < count; ++i)
            found.push_back(m_path->index_of(events[i]));
        SM_free(events);
        return found;
    }

    std::vector<Velkor::Cam::Subop*> m_subops;
    std::vector<Velkor::PATH_event*> m_events;
    Velkor::PATH_entity* m_path = nullptr;
};

TEST_F(SelectionFilterTest, ShowsTheFilterAndTheRangeSelectionInOneGroup)
{
    open_on_editor();
    ToolPathEditorSelectionFilter* filter = filter_block();
    auto* group = attribute_member<Velkor::UICOMP_group*>(filter, "m_filterGroup");
    auto* type = attribute_member<Velkor::UICOMP_enum*>(filter, "m_selectionType");
    EXPECT_STREQ(group->ask_label(), "");
    // The order counts: the filter choice stands above the range selection.
    EXPECT_EQ(group->ask_members(), (std::vector<Velkor::UICOMP*>{type, filter->GetRangeSelection()}));
    EXPECT_STREQ(type->ask_label(), "Selection Filter");
    EXPECT_EQ(type->ask_choices(),
              (std::vector<std::string>{"All", "First Cut/Last Cut", "Edited", "Spikes/Plunge Motions"}));
    EXPECT_NE(reachable("Selection Filter"), nullptr);
    EXPECT_NE(reachable("Graphics Selection"), nullptr);
    EXPECT_NE(reachable("Select Path Segments"), nullptr);
}

TEST_F(SelectionFilterTest, TheChosenFilterDecidesWhatThePathSelectionTakes)
{
    open_on_editor();
    // The static cast is valid because open_on_editor() created the container under this very
    // class name.
    auto* container = static_cast<Velkor::CamBuilder::ToolPathEditorRootContainer*>(m_operationBuilder->GetRootContainer());
    container->SetEdited(pathedit_fixture::subop_named(m_subops, "CUT2"));
    // Choices count from 0, so 2 is "Edited". Only CUT2 was marked, so place 2 is refused and
    // place 6, inside CUT2, is taken.
    choose_filter(2);
    EXPECT_EQ(container->filter(), 2);
    ASSERT_TRUE(pick(path_selection_block(), 2));
    EXPECT_TRUE(path_selection().empty()) << "CUT1 was not edited";
    ASSERT_TRUE(pick(path_selection_block(), 6));
    EXPECT_EQ(path_selection(), std::vector<int>{6});
    choose_filter(0);
    ASSERT_TRUE(pick(path_selection_block(), 2));
    // Place 6 from the earlier pick must be gone as well, not joined by place 2.
    EXPECT_EQ(path_selection(), std::vector<int>{2});
}

TEST_F(SelectionFilterTest, AContainerThatDoesNotFilterIgnoresTheChoice)
{
    open_on("Velkor::CamBuilder::SubopRootContainer");
    choose_filter(3);
    EXPECT_EQ(standin::count("ToolPathEditorRootContainer::SetFilter"), 0u);
    // The pick at place 2 succeeds as it would with no filter chosen.
    ASSERT_TRUE(pick(path_selection_block(), 2));
    EXPECT_EQ(path_selection(), std::vector<int>{2});
}

TEST_F(SelectionFilterTest, ARangeMethodHandsItsSubOperationsToTheNavigatorAndSingleGivesItsPickingBack)
{
    open_on_editor();
    PathSelection* selection = path_selection_block();
    choose_method(TpeRangeSelection::BetweenRapids);
    EXPECT_FALSE(selection->is_visible()) << "the navigator's own picking rests";
    auto* events = attribute_member<PathSelection*>(range(), "m_eventSelector");
    ASSERT_TRUE(pick(events, 6));
    // The range's result is read after the return to Single, which brings the navigator's own
    // block back with the sub-operations found.
    choose_method(TpeRangeSelection::Single);
    EXPECT_TRUE(selection->is_visible());
    // Events 5 to 7 lie between the rapids, all of CUT2.
    EXPECT_EQ(path_selection(), (std::vector<int>{5, 6, 7}));
    // The navigator's tree shows the sub-operation they belong to.
    Velkor::Cam::SubopList* subops = shown()->GetSelectedSubops();
    // A plain expectation lets the test go on to free the list after a failure; the size check in
    // the next line then keeps an empty list from being read.
    EXPECT_EQ(subops->Size(), 1);
    EXPECT_STREQ(subops->Size() > 0 ? subops->GetASubop(0)->GetName() : "", "CUT2");
    subops->Clear();
    delete subops;
}

TEST_F(SelectionFilterTest, ARangeSpanningSubOperationsSelectsEachOfThemWhole)
{
    open_on_editor();
    choose_method(TpeRangeSelection::Range);
    ASSERT_TRUE(pick(attribute_member<PathSelection*>(range(), "m_startSelector"), 3));
    ASSERT_TRUE(pick(attribute_member<PathSelection*>(range(), "m_endSelector"), 5));
    choose_method(TpeRangeSelection::Single);
    // The picks at 3 and 5 fall inside their sub-operations. The result grows outwards to 2, where
    // CUT1 starts, and to 7, where CUT2 ends, with place 4 between them included.
    EXPECT_EQ(path_selection(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST_F(SelectionFilterTest, HiddenTwiceByTheFilterThePathSelectionKeepsItsPicks)
{
    open_on_editor();
    ASSERT_TRUE(pick(path_selection_block(), 2));
    choose_method(TpeRangeSelection::BetweenRapids);
    // This second method arrives while the block is already hidden, and must not replace the kept
    // picks with an empty selection. Nothing is picked in the range, so place 2 is the only source
    // of the result.
    choose_method(TpeRangeSelection::CutLevel);
    choose_method(TpeRangeSelection::Single);
    // The navigator shows the whole sub-operation of the picked segment, as its tree does.
    EXPECT_EQ(path_selection(), (std::vector<int>{2, 3}));
}

TEST_F(SelectionFilterTest, EmptyingTheNavigatorsSelectionResetsTheRangeSelection)
{
    open_on_editor();
    choose_method(TpeRangeSelection::CutLevel);
    ASSERT_TRUE(pick(attribute_member<PathSelection*>(range(), "m_eventSelector"), 2));
    // The same builder is read before and after the emptying, so it has to be reset in place.
    // CutLevel is still the chosen method at that point.
    Velkor::CamBuilder::TpeRangeSelectionBuilder* builder = range()->GetRangeBuilder();
    EXPECT_EQ(builder->selected().size(), 3u);
    shown()->EmptySelection();
    EXPECT_TRUE(builder->selected().empty());
    EXPECT_TRUE(builder->start_events().empty());
    EXPECT_TRUE(path_selection().empty());
}

class ToolPathEditDialogDataTest : public HostTest {};

TEST_F(ToolPathEditDialogDataTest, CarriesTheEditorBuilderAndTheNavigatorWithoutOwningThem)
{
    auto* builder = host_create<Velkor::CamBuilder::ToolPathEditorBuilder>("Velkor::CamBuilder::ToolPathEditorBuilder");
    // This object lives on the stack, so the data object must never delete it.
    struct DataNavigation : ISubopNavigation {
    } navigation;
    ToolPathEditDialogData* data = ToolPathEditDialogDataFactory::Create(builder, &navigation);
    // Looks at the latest creation logged, so no other object may be created between the factory
    // call and this check.
    EXPECT_EQ(standin::calls("ObjectFactory::CreateObject").back().args,
              standin::args(OM_ask_class_name(data->GetClassId()), 1, nullptr));
    EXPECT_EQ(data->GetBuilder(), builder);
    EXPECT_EQ(data->GetSubopNavigation(), &navigation);
    OM_delete_object(data);
    // Deleting the data object must leave the builder registered as live; the test then deletes
    // the builder itself.
    EXPECT_TRUE(Velkor::OM::registry::is_live(builder));
    OM_delete_object(builder);
}

} // namespace Velkor::CamUI
