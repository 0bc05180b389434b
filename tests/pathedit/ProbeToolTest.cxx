// The probe tool dialog opened by the host on a probe (a tool defined by a
// solid): its builder and its tracking points' builders from the machining
// or the inspection interfaces, the "Tracking Points" list with its column
// texts, additions and deletions kept in step with the row builders, and the
// items the dialog answers.
#include <string>
#include <vector>

#include "artisan/ProbeTrackingBuilder.hxx"
#include "artisan/SolidToolBuilders.hxx"
#include "blocks/CoordSystem.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "machina/Cutter.hxx"
#include "machina/Setup.hxx"
#include "pathedit/CamUI_ProbeTool.hxx"
#include "pathedit/CamUI_ProbeTracking.hxx"
#include "pathedit/CamUI_ProbeTrackpointList.hxx"
#include "scribe/Journal.hxx"
#include "simulo/Simulation.hxx"
#include "tools/ToolListFixture.hxx"

namespace Velkor::CamUI {

namespace {

// The host asks for this item as well (see m_items), but the probe dialog answers it with no
// component.
constexpr int ProbeAllOtherItem = 1014;
constexpr int ProbeJunctionItem = 8117;
constexpr int ProbeTrackpointsItem = 8118;
// Two different tags, so that a pick can be told from the junction the builder starts with.
constexpr OM::tag_t ProbeJunction = 7101;
constexpr OM::tag_t ProbePickedJunction = 7102;

} // namespace

// Fixture for a probe dialog opened over m_tool. Each test first gives the tool its points, then
// opens the dialog, then works on the live rows; the row helpers read the open dialog, so they
// can't be called before openProbe.
class ProbeToolTest : public ToolListTest {
protected:
    // The base SetUp runs first because m_tool is used right after it. The junction is set here,
    // before any dialog opens, so the dialog has a value to show.
    void SetUp() override
    {
        ToolListTest::SetUp();
        m_tool->SetName("PROBE_1");
        m_tool->SetTypeName("SOLID");
        m_tool->SetType(11);
        m_probe = useToolBuilder<CamBuilder::ProbeToolBuilder>("Velkor::CamBuilder::ProbeToolBuilder");
        m_probe->SetTLMountingJunction(ProbeJunction);
    }

    // Tracking points named `names`, adjust register i + 1.
    void givePoints(const std::vector<std::string>& names)
    {
        std::vector<OM::tag_t> tags;
        for (std::size_t i = 0; i < names.size(); ++i) {
            TRACKPOINT* point = machina::make_trackpoint(names[i].c_str(), 0.0, 0.0);
            // The register follows the position, so {"TIP", "SIDE"} gives the row texts "TIP", "1"
            // and "SIDE", "2" that the tests expect.
            point->solid().adjust = static_cast<int>(i) + 1;
            tags.push_back(OM_ask_object_tag(point));
        }
        // The whole list is written at once, so a later call replaces the points of an earlier
        // one; the case loops rely on this.
        PARAM_set_tag_list(m_tool, 1060, static_cast<int>(tags.size()), tags.data());
    }

    ProbeTool* openProbe()
    {
        open(m_items, "Velkor::CamUI::ProbeTool");
        return probe();
    }
    // As for a probe just created: the dialog makes its own builder.
    ProbeTool* openWithoutBuilder()
    {
        // Cleared before the opening, because the dialog makes a builder of its own only when it
        // is given none.
        m_data->SetBuilder(nullptr);
        return openProbe();
    }

    ProbeTool* probe() const { return static_cast<ProbeTool*>(dialog()); }
    // Needs a dialog that has its builder; without one GetTrackpointList answers null and rows()
    // would go through a null pointer.
    ProbeTrackpointList* list() const { return static_cast<ProbeTrackpointList*>(probe()->GetTrackpointList()); }
    UICOMP_list* rows() const { return list()->GetCamList(); }
    int rowCount() const { return static_cast<int>(list_rows::liveRows(rows()).size()); }
    // The index counts live rows only. Calls that take a place in the list itself, such as
    // user_delete, get it from placeOf once rows have been added or deleted. A wrong index throws
    // from at() instead of reading past the end.
    ProbeTracking* row(int index) const
    {
        return static_cast<ProbeTracking*>(list_rows::liveRows(rows()).at(static_cast<std::size_t>(index)));
    }
    static CamBuilder::ProbeTrackingBuilder* builderOf(UICOMP* row)
    {
        return static_cast<CamBuilder::ProbeTrackingBuilder*>(row->GetBuilder());
    }
    // The tool's own list, which shows what Apply or OK has committed, not what the open rows
    // hold. The buffer takes eight tags, so a test must keep to eight points.
    std::vector<OM::tag_t> toolPoints() const
    {
        OM::tag_t tags[8] = {};
        const int count = PARAM_ask_tag_list(m_tool, 1060, 8, tags);
        return std::vector<OM::tag_t>(tags, tags + count);
    }
    // The array returned by GetComponents belongs to the caller, so it is copied and then freed;
    // the components in it stay the dialog's.
    std::vector<UICOMP*> placed(int code) const
    {
        UICOMP** components = nullptr;
        int count = 0;
        probe()->GetComponents(code, 0, &components, &count);
        std::vector<UICOMP*> found(components, components + count);
        SM_free(components);
        return found;
    }
    // The journal keeps growing, so a test compares this count before and after a step and doesn't
    // expect an absolute number.
    static std::size_t deletes() { return journal_log::journal("CAM.ProbeTrackingBuilder 5 ").size(); }

    CamBuilder::ProbeToolBuilder* m_probe = nullptr;
    ItemList m_items{{8002, ""}, {ProbeAllOtherItem, ""}, {ProbeJunctionItem, ""}, {ProbeTrackpointsItem, ""}};
};

TEST_F(ProbeToolTest, TheToolAndItsRowsComeFromTheInterfacesOfTheApplication)
{
    // The two cases mirror each other: what one application must call, the other must leave alone.
    const struct {
        bool inspection;
        const char* collection;
        const char* otherCollection;
        const char* rowMaker;
        const char* otherRowMaker;
    } cases[] = {{false, "CAM.NCGroupCollection 65 ", "CAM.InspectionGroupCollection 7 ", "CAM.Tool 3 ",
                  "CAM.InspectionTool 1 "},
                 {true, "CAM.InspectionGroupCollection 7 ", "CAM.NCGroupCollection 65 ", "CAM.InspectionTool 1 ",
                  "CAM.Tool 3 "}};
    givePoints({"TIP", "SIDE"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inspection);
        // The dialog of the previous case is closed before its builder is replaced and the
        // application is switched.
        m_session.reset();
        useToolBuilder<CamBuilder::ProbeToolBuilder>("Velkor::CamBuilder::ProbeToolBuilder");
        simulo::set_inspection_application(c.inspection);
        // The four counts are taken just before the opening, so the differences below come from
        // the opening alone.
        const std::size_t made = journal_log::journal(c.collection).size();
        const std::size_t rowsMade = journal_log::journal(c.rowMaker).size();
        const std::size_t others = journal_log::journal(c.otherCollection).size();
        const std::size_t otherRows = journal_log::journal(c.otherRowMaker).size();
        ProbeTool* dialog = openWithoutBuilder();
        ASSERT_TRUE(OM::registry::is_a(dialog->GetBuilder(), "Velkor::CamBuilder::ProbeToolBuilder"));
        const std::vector<std::string> calls = journal_log::journal(c.collection);
        ASSERT_EQ(calls.size(), made + 1);
        // rfind from position 0 answers 0 only when the call starts with this text. It pins the
        // setup and the tool as the first two arguments and leaves the later ones open.
        EXPECT_EQ(calls.back().rfind(std::string(c.collection) + "(" + journal_log::tag(SETUP_ask_current_setup()) +
                                         ", " + journal_log::tag(m_tool) + ", ",
                                     0),
                  0u)
            << calls.back();
        EXPECT_EQ(journal_log::journal(c.rowMaker).size(), rowsMade + 3) << "the seed row and two rows";
        EXPECT_EQ(journal_log::journal(c.otherCollection).size(), others);
        EXPECT_EQ(journal_log::journal(c.otherRowMaker).size(), otherRows);
        ASSERT_EQ(rowCount(), 2);
        EXPECT_EQ(rows()->row_texts(0), (std::vector<std::string>{"TIP", "1"}));
        EXPECT_EQ(rows()->row_texts(1), (std::vector<std::string>{"SIDE", "2"}));
        // Rows keep the order of the tool's list: row 1 edits the second point itself, not a copy.
        EXPECT_EQ(builderOf(row(1))->GetTrackpoint(), OM_ask_object_of_tag(toolPoints()[1]));
    }
}

TEST_F(ProbeToolTest, ARefusedCollectionOpensNoDialog)
{
    // Without a builder the dialog has to call the collection, and the next line has that one call
    // refused.
    m_data->SetBuilder(nullptr);
    scribe::refuse("CAM.NCGroupCollection", 65, 12, 1);
    try {
        open(m_items, "Velkor::CamUI::ProbeTool");
        ADD_FAILURE() << "opened without a builder";
    } catch (const Error::Exception& error) {
        // The refusal's error must come out of the opening unchanged in type, since only an
        // Error::Exception is caught here.
        EXPECT_EQ(error.askCode(), 3775001);
    }
}

TEST_F(ProbeToolTest, TheItemsPlaceTheJunctionAndTheListButNoAllOtherParameters)
{
    ProbeTool* dialog = openProbe();
    // Both the count and the component array are checked, as the host can ask for either.
    EXPECT_EQ(dialog->GetComponentCount(ProbeAllOtherItem), 0);
    EXPECT_TRUE(placed(ProbeAllOtherItem).empty());
    EXPECT_EQ(dialog->GetComponentCount(ProbeJunctionItem), 1);
    EXPECT_EQ(placed(ProbeJunctionItem), std::vector<UICOMP*>{dialog->GetMountingJunction()});
    EXPECT_EQ(dialog->GetComponentCount(ProbeTrackpointsItem), 1);
    EXPECT_EQ(placed(ProbeTrackpointsItem), std::vector<UICOMP*>{list()});
    EXPECT_NE(tree().find("Velkor::UICOMP_group \"Tracking Point\""), std::string::npos) << tree();
    EXPECT_EQ(tree().find("All other Parameters"), std::string::npos) << tree();

    // The junction is the builder's, and a pick goes to the builder.
    EXPECT_EQ(dialog->GetMountingJunction()->ask_csys_tag(), ProbeJunction);
    ASSERT_TRUE(dialog->GetMountingJunction()->user_picks(ProbePickedJunction));
    // The pick reaches the builder at once, before OK is pressed; the check after OK shows that
    // closing doesn't put ProbeJunction back.
    EXPECT_EQ(m_probe->GetTLMountingJunction(), ProbePickedJunction);
    ASSERT_TRUE(m_session->ok());
    EXPECT_EQ(m_probe->GetTLMountingJunction(), ProbePickedJunction) << "OK keeps it";
}

// A probe dialog that never got a builder has no list to place.
TEST_F(ProbeToolTest, WithoutABuilderThereIsNoListToPlace)
{
    // Made straight from the factory instead of through open, so no builder is ever set. The test
    // owns this dialog and deletes it itself.
    auto* bare = static_cast<ProbeTool*>(OM::ObjectFactory::CreateObject(ProbeToolClassId, 1, nullptr));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetTrackpointList(), nullptr);
    EXPECT_EQ(bare->GetComponentCount(ProbeTrackpointsItem), 0);
    OM_delete_object(bare);
}

TEST_F(ProbeToolTest, EditsOfARowShowInItsColumns)
{
    givePoints({"TIP", "SIDE"});
    openProbe();
    // Taken before the edits, to show that they land in the row's existing builder and don't
    // replace it.
    CamBuilder::ProbeTrackingBuilder* builder = builderOf(row(1));
    edit(rows(), 1, "Name", "NOSE");
    edit(rows(), 1, "Adjust Register", "7");
    EXPECT_STREQ(builder->GetTrackingName(), "NOSE");
    EXPECT_EQ(builder->GetAdjustRegister(), 7);
    EXPECT_EQ(rows()->row_texts(1), (std::vector<std::string>{"NOSE", "7"}));
    EXPECT_EQ(rows()->row_texts(0), (std::vector<std::string>{"TIP", "1"})) << "the other row as it was";
    ASSERT_TRUE(m_session->ok());
    // Up to here only the builder is known to have changed; after OK the tool's second point must
    // hold the new name, and 7 instead of 2.
    auto* point = static_cast<TRACKPOINT*>(OM_ask_object_of_tag(toolPoints().at(1)));
    EXPECT_STREQ(point->AskName(), "NOSE");
    EXPECT_EQ(point->solid().adjust, 7);
}

TEST_F(ProbeToolTest, ASelectedRowShowsWhatItsBuilderHolds)
{
    givePoints({"TIP", "SIDE"});
    openProbe();
    // The seed is a separate row that liveRows leaves out, so rowCount stays 2 although three rows
    // were made.
    auto* seed = static_cast<ProbeTracking*>(rows()->ask_seed());
    ASSERT_NE(seed, nullptr);
    EXPECT_STREQ(seed->GetName()->ask_value(), "TIP") << "the seed shows the tool's first point";
    EXPECT_EQ(list()->GetCurrentSelection(), row(0)) << "the first row is current";
    CamBuilder::ProbeTrackingBuilder* side = builderOf(row(1));
    // Changed behind the dialog's back: the builder now holds 9, and the row has to read it again
    // to show it.
    side->SetAdjustRegister(9);
    // The builder's tag in the prefix keeps calls on the other rows' builders out of the count.
    const std::size_t shown = journal_log::journal("CAM.ProbeTrackingBuilder 1 (" + journal_log::tag(side)).size();
    select(rows(), 1);
    EXPECT_EQ(journal_log::journal("CAM.ProbeTrackingBuilder 1 (" + journal_log::tag(side)).size(), shown + 1);
    EXPECT_EQ(row(1)->GetTlAdjReg()->ask_value(), 9);
}

TEST_F(ProbeToolTest, AddedAndDeletedRowsGoToTheToolOnApply)
{
    givePoints({"TIP", "SIDE"});
    openProbe();
    // Both are noted before the list changes, since row(0) means another row once TIP is deleted.
    const OM::tag_t kept = toolPoints()[1];
    const std::string first = journal_log::tag(builderOf(row(0)));
    ASSERT_TRUE(rows()->user_add());
    ASSERT_EQ(rowCount(), 3);
    EXPECT_TRUE(rows()->shows_move_buttons());
    // The new row goes after the selected one, TIP.
    ProbeTracking* added = row(1);
    ASSERT_EQ(rows()->ask_selected_comp(), added);
    // The default name is taken from the builder, not spelled out here; the register of a new
    // point is 0.
    EXPECT_EQ(rows()->row_texts(placeOf(rows(), 1)),
              (std::vector<std::string>{builderOf(added)->GetTrackingName(), "0"}));
    const OM::tag_t addedPoint = OM_ask_object_tag(builderOf(added)->GetTrackpoint());

    const std::size_t before = deletes();
    // The rows go from TIP, SIDE to TIP, added, SIDE, and now to added, SIDE, which is the order
    // Apply must write.
    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 0)));
    ASSERT_EQ(deletes(), before + 1);
    EXPECT_EQ(journal_log::journal("CAM.ProbeTrackingBuilder 5 ").back(), "CAM.ProbeTrackingBuilder 5 (" + first + ")");
    EXPECT_EQ(rowCount(), 2);
    // Deleting the selected row leaves nothing selected while other rows remain; only a list that
    // runs empty selects its fresh row.
    EXPECT_EQ(list()->GetCurrentSelection(), nullptr);

    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(toolPoints(), (std::vector<OM::tag_t>{addedPoint, kept}));
}

TEST_F(ProbeToolTest, DeletingTheLastRowPutsAFreshDefaultRowInItsPlace)
{
    openProbe();
    ASSERT_EQ(rowCount(), 1) << "a probe without tracking points shows one new row";
    ProbeTracking* only = row(0);
    EXPECT_EQ(list()->GetCurrentSelection(), only);
    // The very first on_apply must be for this row, so the default row is applied during the
    // opening, without the user doing anything.
    EXPECT_EQ(standin::calls("UICOMP::on_apply").front().args, standin::args(only)) << "applied at once";
    EXPECT_EQ(rows()->column_titles(), (std::vector<std::string>{"Name", "Adjust Register"}));
    EXPECT_EQ(rows()->first_column_width(), 50);
    EXPECT_EQ(rows()->default_column_width(), 100);
    const std::size_t applied = standin::count("UICOMP::on_apply");

    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 0)));
    ASSERT_EQ(rowCount(), 1);
    ProbeTracking* fresh = row(0);
    EXPECT_NE(fresh, only);
    EXPECT_EQ(list()->GetCurrentSelection(), fresh);
    EXPECT_GT(standin::count("UICOMP::on_apply"), applied) << "the fresh row is applied";
    EXPECT_EQ(rows()->row_texts(placeOf(rows(), 0)),
              (std::vector<std::string>{builderOf(fresh)->GetTrackingName(), "0"}));
    // The fresh row's point exists before Apply; its tag is noted here to prove that Apply gives
    // the tool this same point.
    const OM::tag_t point = OM_ask_object_tag(builderOf(fresh)->GetTrackpoint());
    EXPECT_EQ(m_session->apply(), 0);
    EXPECT_EQ(toolPoints(), std::vector<OM::tag_t>{point});
}

// The dialog stays open after Apply: deleting the last row still puts a
// fresh one in its place, and the next Apply commits it.
TEST_F(ProbeToolTest, TheListGoesOnWorkingAfterASuccessfulApply)
{
    givePoints({"TIP"});
    openProbe();
    ASSERT_EQ(m_session->apply(), 0);
    const std::size_t reported = reportedErrors().size();
    ASSERT_TRUE(rows()->user_add());
    ASSERT_EQ(rowCount(), 2);
    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 0)));
    // The first deletion takes TIP and leaves the added row; this one empties the list, which
    // brings in the fresh row.
    ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 0)));
    ASSERT_EQ(rowCount(), 1) << "a fresh default row";
    EXPECT_EQ(reportedErrors().size(), reported);
    const OM::tag_t fresh = OM_ask_object_tag(builderOf(row(0))->GetTrackpoint());
    // A null tag on both sides would let the last comparison pass without proving anything.
    ASSERT_NE(fresh, 0u);
    ASSERT_EQ(m_session->apply(), 0);
    EXPECT_EQ(toolPoints(), std::vector<OM::tag_t>{fresh});
}

TEST_F(ProbeToolTest, RowsTheHostRefusesAreNotAddedAndRefusedDeletionsKeepTheRow)
{
    const struct {
        const char* what;
        std::vector<std::string> points;
        int rowRefusals; // "CAM.Tool" 3 refused at opening
        bool add;        // then the user adds, refused
        bool remove;     // then the user deletes the first row, refused
        int rows;
        int toolPoints; // after Apply: a point left out at opening stays the tool's
    } cases[] = {
        {"the empty list's default row", {}, 2, false, false, 0, 0},
        {"a tool point", {"TIP", "SIDE"}, 2, false, false, 1, 2},
        {"an addition", {"TIP"}, 0, true, false, 1, 1},
        {"a deletion", {"TIP", "SIDE"}, 0, false, true, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_session.reset();
        useToolBuilder<CamBuilder::ProbeToolBuilder>("Velkor::CamBuilder::ProbeToolBuilder");
        givePoints(c.points);
        if (c.rowRefusals)
            scribe::refuse("CAM.Tool", 3, 23, c.rowRefusals);
        // Counted before the opening, because in the first two cases the errors are reported
        // there.
        const std::size_t reported = reportedErrors().size();
        openProbe();
        if (c.add) {
            // Set only after the opening, or the rows made while opening would use up the refusal.
            // The last argument is the number of calls refused.
            scribe::refuse("CAM.Tool", 3, 23, 1);
            // user_add answers true even though the row is refused, so the outcome has to be read
            // from the row count.
            ASSERT_TRUE(rows()->user_add());
        }
        CamBuilder::ProbeTrackingBuilder* first = rowCount() ? builderOf(row(0)) : nullptr;
        if (c.remove) {
            scribe::refuse("CAM.ProbeTrackingBuilder", 5, 31, 1);
            ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 0)));
            EXPECT_EQ(builderOf(row(0)), first) << "the row stays with its builder";
            EXPECT_NE(first->GetTrackpoint(), nullptr);
        }
        EXPECT_EQ(rowCount(), c.rows);
        for (int i = 0; i < rowCount(); ++i)
            EXPECT_NE(builderOf(row(i)), nullptr) << "every row has its builder";
        EXPECT_GT(reportedErrors().size(), reported) << "the user is told";
        // A refused row doesn't block the dialog: Apply still succeeds with the rows that are
        // there.
        EXPECT_EQ(m_session->apply(), 0);
        EXPECT_EQ(static_cast<int>(toolPoints().size()), c.toolPoints);
    }
}

} // namespace Velkor::CamUI
