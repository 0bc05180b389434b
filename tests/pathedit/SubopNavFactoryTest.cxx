// The navigator factory functions: the tree roots with the moves they offer,
// the path selections, the path display and the selection filter.
#include "PathEditFixture.hxx"
#include "Probes.hxx"

#include <string>
#include <utility>
#include <vector>

#include "kernos/Error.hxx"
#include "machina/Operation.hxx"
#include "machina/SubopTypes.hxx"
#include "navis/ItemList.hxx"
#include "navis/SubopTree.hxx"
#include "pathedit/CamUI_ISubopNavigation.hxx"
#include "pathedit/CamUI_PathSelection.hxx"
#include "pathedit/CamUI_SubopNavFactory.hxx"
#include "pathedit/CamUI_ToolPathEditorSelectionFilter.hxx"

namespace Velkor::CamUI {

namespace {

class FactoryNavigation : public ISubopNavigation {};

using RootFactory = ISubopTreeItem* (*)(Velkor::CamBuilder::SubopRootContainer*);

// Crosses from the interface the factories return to the concrete root, which the tests need for
// its move list, its kinds and its deletion. The cast gives null when the item is of another
// class.
SubopTreeRoot* as_root(ISubopTreeItem* item) { return dynamic_cast<SubopTreeRoot*>(item); }

// Flattens the root's list into code and title pairs, in list order, so that a test compares it in
// one go. The list is read and not freed. A null list and an empty one both give an empty vector,
// so a test that cares about the difference has to ask the root itself.
std::vector<std::pair<int, std::string>> offered(ISubopTreeItem* item)
{
    std::vector<std::pair<int, std::string>> items;
    CAM_items_list_s* list = as_root(item)->GetAvailableSubopList();
    for (int i = 0; list && i < list->count; ++i)
        items.emplace_back(list->items[i].code, list->items[i].title);
    return items;
}

} // namespace

class SubopNavFactoryTest : public pathedit_fixture::PathEditTest {
protected:
    void SetUp() override
    {
        PathEditTest::SetUp();
        // The base set-up has to run before this, because the operation is put into the container
        // straight away.
        m_operation = host_create<Velkor::OPR>("Velkor::OPR");
        m_container->SetOperation(m_operation);
    }

    void TearDown() override
    {
        // The operation was made by this class, so it goes here, before the base class takes down
        // the rest.
        OM_delete_object(m_operation);
        PathEditTest::TearDown();
    }

    Velkor::OPR* m_operation = nullptr;
};

TEST_F(SubopNavFactoryTest, TheToolPathEditorRootOffersItsFiveMovesWhateverTheOperation)
{
    // Neither 201 nor 1801 is among the five expected codes, so a root that read the operation's
    // types would show it in the comparison below.
    machina::set_subop_types(m_operation, {{201, ""}, {1801, "Probe"}});
    ISubopTreeItem* root = SUBOP_NAV_FACTORY_create_toolpath_root(m_container);
    EXPECT_EQ(offered(root), (std::vector<std::pair<int, std::string>>{{131, ""}, {113, ""}, {110, ""}, {814, ""},
                                                                        {901, ""}}));
    auto* tree = dynamic_cast<ISubopTree*>(root);
    EXPECT_EQ(tree->GetRootObject(), m_container);
    EXPECT_EQ(tree->AskSelectionKind(), 2);
    EXPECT_EQ(tree->AskExtensionKind(), 1);
    OM_delete_object(as_root(root));
}

// Names are kept for the codes 1801, 1997 and 1998 and dropped for 201, 1800 and 1999, so 1800 and
// 1999 test both edges of the user-defined range from outside. A kept name is cut to at most 131
// bytes.
TEST_F(SubopNavFactoryTest, TheOperationsRootsOfferItsMovesWithTheNamesOfUserDefinedOnes)
{
    const std::string tooLong(200, 'x');
    // A name whose 131st byte starts a three-byte character keeps the bytes before it.
    const std::string split = std::string(130, 'y') + "\xe2\x82\xac";
    // The 200-byte name is cut to 131 bytes. The other one has 130 + 3 = 133 bytes; a cut at 131
    // would leave one byte of the last character, so it ends at 130.
    machina::set_subop_types(m_operation, {{1800, "Before"}, {1801, "First"}, {201, "Linear"}, {1998, tooLong},
                                           {1999, "After"}, {1997, split}});
    for (RootFactory make : {&SUBOP_NAV_FACTORY_create_gmc_root_subop, &SUBOP_NAV_FACTORY_create_teachmode_root}) {
        ISubopTreeItem* root = make(m_container);
        EXPECT_EQ(offered(root), (std::vector<std::pair<int, std::string>>{
                                     {1800, ""}, {1801, "First"}, {201, ""}, {1998, tooLong.substr(0, 131)}, {1999, ""},
                                     {1997, split.substr(0, 130)}}));
        OM_delete_object(as_root(root));
    }
}

TEST_F(SubopNavFactoryTest, AnOperationWithoutMovesGivesAnEmptyListAndNoOperationIsAnInternalFault)
{
    ISubopTreeItem* root = SUBOP_NAV_FACTORY_create_gmc_root_subop(m_container);
    // The helper turns null into an empty vector, so the list is asked for directly: it has to
    // exist and have a count of 0.
    ASSERT_NE(as_root(root)->GetAvailableSubopList(), nullptr);
    EXPECT_EQ(as_root(root)->GetAvailableSubopList()->count, 0);
    OM_delete_object(as_root(root));
    m_container->SetOperation(nullptr);
    // The factory throws before it returns a root, so there is nothing to delete afterwards.
    EXPECT_THROW(SUBOP_NAV_FACTORY_create_teachmode_root(m_container), Velkor::Error::InternalFault);
    const standin::LogEntry fault = standin::calls("ERROR_internal").back();
    EXPECT_EQ(fault.result, "Bad OPR Object");
    // The recorded arguments hold the source position. The check stops at the colon, so moving
    // code within that source does not break it.
    EXPECT_NE(fault.args.find("/subop_nav_factory.cxx:"), std::string::npos) << fault.args;
}

TEST_F(SubopNavFactoryTest, PathSelectionsPickSeveralSegmentsInTheTreesAppendModeFilteredOnlyByAFilteringContainer)
{
    auto* plain = host_create<Velkor::CamBuilder::SubopRootContainer>("Velkor::CamBuilder::SubopRootContainer");
    struct Case {
        Velkor::CamBuilder::SubopRootContainer* container;
        bool appendMode;
        bool withFilter;
        bool filtered;
    };
    // A filter needs both the factory function that asks for one and a container that filters: the
    // second case has both, the first lacks the request and the third the container.
    const Case cases[] = {
        {m_container, false, false, false}, {m_container, true, true, true}, {plain, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.withFilter ? "with" : "without") + " filter");
        auto* root = as_root(SUBOP_NAV_FACTORY_create_toolpath_root(c.container));
        // The last argument is the append mode, which the selection has to report as its own
        // further down.
        root->SetKinds(2, 1, 1, c.appendMode);
        Velkor::UICOMP_selection* made = c.withFilter ? SUBOP_NAV_FACTORY_make_path_selection_with_filter(root)
                                                      : SUBOP_NAV_FACTORY_make_path_selection(root);
        auto* selection = dynamic_cast<PathSelection*>(made);
        ASSERT_NE(selection, nullptr);
        EXPECT_STREQ(selection->ask_label(), "Select Path Segments");
        EXPECT_STREQ(selection->ask_cue(), "Select Suboperation");
        EXPECT_STREQ(selection->ask_icon(), "path");
        EXPECT_TRUE(selection->ask_many());
        EXPECT_FALSE(selection->confirms());
        EXPECT_EQ(selection->GetToolPath(), nullptr);
        EXPECT_EQ(selection->IsAppendMode(), c.appendMode);
        EXPECT_EQ(attribute_member<void*>(selection, "m_subopSelectFilter") != nullptr, c.filtered);
        // The selection was made from the root, so it goes first.
        OM_delete_object(selection);
        OM_delete_object(root);
    }
    OM_delete_object(plain);
}

TEST_F(SubopNavFactoryTest, ThePathDisplayAndTheSelectionFilterStandOnTheContainer)
{
    auto* display = SUBOP_NAV_FACTORY_make_path_display(m_container);
    EXPECT_TRUE(Velkor::OM::registry::is_a(display, "Velkor::CamUI::PathDisplay"));
    EXPECT_EQ(standin::calls("PathDisplayFactory::Create").back().args, standin::args(nullptr, 500, 0, 0, 0));
    OM_delete_object(display);
    // The filter keeps the address of this local, as the check of its member shows, so it has to
    // be deleted before the test returns.
    FactoryNavigation navigation;
    auto* filter = dynamic_cast<ToolPathEditorSelectionFilter*>(
        SUBOP_NAV_FACTORY_make_tpe_selection_extension(m_container, &navigation));
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(attribute_member<void*>(filter, "m_rootContainer"), static_cast<void*>(m_container));
    EXPECT_EQ(attribute_member<void*>(filter, "m_subopNavigation"), static_cast<void*>(&navigation));
    EXPECT_EQ(standin::calls("TpeRangeSelectionBuilderFactory::Create").size(), 1u);
    OM_delete_object(filter);
}

} // namespace Velkor::CamUI
