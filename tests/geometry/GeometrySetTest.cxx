// Geometry sets of the new-style geometry: a set's row with its selection,
// material side, custom data and loops to ignore, opened as the host opens
// it on a set of a geometry, events delivered as the host delivers them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.hxx"
#include "Probes.hxx"
#include "artisan/GeometrySetBuilder.hxx"
#include "framework/CamUI_InheritableFeed.hxx"
#include "blocks/ScSelection.hxx"
#include "frameset/Handles.hxx"
#include "frameset/PropertyFramework.hxx"
#include "frameset/Session.hxx"
#include "frameset/Widgets.hxx"
#include "blocks/List.hxx"
#include "geometry/CamUI_CustomData.hxx"
#include "geometry/CamUI_CustomLoopSet.hxx"
#include "geometry/CamUI_CustomLoops.hxx"
#include "geometry/CamUI_GeometrySelection.hxx"
#include "geometry/CamUI_GeometrySet.hxx"
#include "geometry/CamUI_MaterialSide.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// Each test gets one geometry with one set and opens the row itself, since most of them first
// write properties, arrows or valid words that the row is to find when it opens. Results are read
// back from the set, to see that a change made in a block really arrived there.
class GeometrySetTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        m_geometry = host_create<CB::Geometry>("Velkor::CamBuilder::Geometry");
        // Wide words are allowed on the geometry's options before its set is made; tests that need
        // a narrower choice call SetValidWords on the set.
        m_geometry->GetOptions()->validItems = 0x8000 | 0x2 | 0x8 | 0x10;
        m_geometry->GetOptions()->validStock = 0x1F;
        m_set = m_geometry->NewSet();
    }

    // Closes the row while its set still exists, then deletes the geometry that made the set, then
    // lets the host go.
    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_geometry);
        HostTest::TearDown();
    }

    // The host opens the row on the set by its class name.
    GeometrySet* openRow()
    {
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::GeometrySet", m_set);
        return static_cast<GeometrySet*>(m_session->dialog());
    }

    // Reads a property of type double or int as one number, so an int 2 compares equal to 2.0.
    // Other types, bool among them, give -1.0, a value no test expects; toggles are read with
    // std::get<bool> instead.
    double property(const char* name) const
    {
        const auto held = m_set->GetProperty(name);
        if (const double* number = std::get_if<double>(&held))
            return *number;
        if (const int* integer = std::get_if<int>(&held))
            return *integer;
        return -1.0;
    }

    CB::Geometry* m_geometry = nullptr;
    CB::GeometrySet* m_set = nullptr;
    std::unique_ptr<frameset::Session> m_session;
};

// ---- material side --------------------------------------------------------------

TEST_F(GeometrySetTest, MaterialSideKeepsHiddenArrowsAndReusesThem)
{
    GeometrySet* row = openRow();
    MaterialSide* side = row->GetMaterialSide();
    ASSERT_NE(side, nullptr);
    // Before any vectors are set there is already one arrow, hidden and with setting 0.
    EXPECT_EQ(side->GetHandleCount(), 1);
    EXPECT_FALSE(side->GetHandle(0)->is_shown());
    EXPECT_EQ(side->GetHandle(0)->handle_setting(), 0);
    const Point3 origins[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    const Vector3 directions[3] = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    side->SetVectors(3, origins, directions);
    ASSERT_EQ(side->GetHandleCount(), 3);
    // Kept to compare the pointer after the count has gone from three to one and back to three.
    UIFW_vector_handle* third = side->GetHandle(2);
    side->SetVectors(1, origins, directions);
    EXPECT_EQ(side->GetVectorCount(), 1);
    EXPECT_EQ(side->GetHandleCount(), 3) << "the array never shrinks";
    EXPECT_TRUE(side->GetHandle(0)->is_shown());
    EXPECT_FALSE(side->GetHandle(1)->is_shown());
    EXPECT_FALSE(side->GetHandle(2)->is_shown());
    // Growing again shows the hidden arrows instead of making new ones: handle 2 is the same
    // object, is visible again and stands at the third origin, x = 2.
    side->SetVectors(3, origins, directions);
    EXPECT_EQ(side->GetHandle(2), third) << "a hidden arrow is used again";
    EXPECT_TRUE(third->is_shown());
    Point3 at;
    third->AskOrigin(&at);
    EXPECT_DOUBLE_EQ(at.x, 2.0);
    // A negative count is taken as no arrows at all: all three are hidden and none is removed.
    side->SetVectors(-4, origins, directions);
    for (int index = 0; index < 3; ++index)
        EXPECT_FALSE(side->GetHandle(index)->is_shown()) << index;
}

TEST_F(GeometrySetTest, ReversingTheMaterialSideWritesTheOtherSide)
{
    struct Case {
        int side;
        int written;
    };
    // Sides 1 and 2 change places; any other value is written back as it was, shown by 0 and 5.
    // The row reports MaterialReversed in all four cases, so the update type does not tell whether
    // the value differs.
    for (const Case& c : {Case{1, 2}, Case{2, 1}, Case{0, 0}, Case{5, 5}}) {
        m_set->SetProperty("material_side", c.side);
        m_set->SetMaterialSideArrows({{0, 0, 0}}, {{0, 1, 0}});
        GeometrySet* row = openRow();
        m_session->deliver(row->GetMaterialSide()->GetReverseButton());
        EXPECT_EQ(property("material_side"), c.written) << c.side;
        EXPECT_EQ(row->GetUpdateType(), GeometrySet::MaterialReversed) << c.side;
        m_session.reset();
    }
}

TEST_F(GeometrySetTest, ARefusedMaterialSideIsShownAndTheRowKeepsItsState)
{
    m_set->SetProperty("material_side", 1);
    GeometrySet* row = openRow();
    // Scripted once the row is open, so that the refusal meets the write caused by the reverse
    // button. The property keeps its 1, and the row must not report a reversal that did not take
    // place.
    standin::script_answer("property material_side", 3779001);
    m_session->deliver(row->GetMaterialSide()->GetReverseButton());
    EXPECT_EQ(property("material_side"), 1.0);
    EXPECT_EQ(row->GetUpdateType(), GeometrySet::NothingPending);
    ASSERT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), "3779001, null, 0");
    EXPECT_EQ(shown_on(standin::calls("UIFW::error").back()), standin::describe(row->GetMaterialSide()))
        << "shown on the material-side block";
}

TEST_F(GeometrySetTest, DoubleClickingAnArrowReversesOnlyWhileReversible)
{
    m_set->SetProperty("material_side", 1);
    m_set->SetMaterialSideArrows({{0, 0, 0}, {5, 0, 0}}, {{0, 1, 0}, {0, 1, 0}});
    GeometrySet* row = openRow();
    // The arrows were changed on the set; the block learns of them through this call, which is why
    // it is repeated after the second change below.
    row->UpdateMaterialSide(true);
    MaterialSide* side = row->GetMaterialSide();
    EXPECT_FALSE(side->IsReversable()) << "two arrows cannot be flipped one by one";
    EXPECT_FALSE(frameset::user_flips_arrow(side->GetHandle(0)));
    // The double click is answered with true here and also when the side does reverse, so the
    // return value does not separate the two cases. The property does: it stays 1 with two arrows
    // and becomes 2 with one.
    EXPECT_TRUE(frameset::user_double_clicks_arrow(side, side->GetHandle(0)));
    EXPECT_EQ(property("material_side"), 1.0) << "nothing happens";
    m_set->SetMaterialSideArrows({{0, 0, 0}}, {{0, 1, 0}});
    row->UpdateMaterialSide(true);
    EXPECT_TRUE(side->IsReversable());
    EXPECT_TRUE(frameset::user_double_clicks_arrow(side, side->GetHandle(0)));
    EXPECT_EQ(property("material_side"), 2.0);
    EXPECT_EQ(row->GetUpdateType(), GeometrySet::MaterialReversed);
}

// ---- custom data ------------------------------------------------------------------

TEST_F(GeometrySetTest, CustomDataOffersTheGroupsAndStocksTheWordsAllow)
{
    struct Case {
        int items;
        int stock;
        bool forGwif;
        bool block, offset, tolerances, stockToggle, feed;
        std::vector<bool> stocks;
    };
    // The item word opens the groups and the stock word the single fields: bit n stands for stock
    // field n, so 0x1C shows fields 2, 3 and 4. In the third row item 0x8 is absent and no stock
    // appears. With an item word of 0 the whole block is hidden, even though the stock word is
    // 0x1F.
    const Case cases[] = {
        {0, 0x1F, false, false, false, false, false, false, {false, false, false, false, false}},
        {0x8, 0x3, false, true, false, false, true, false, {true, true, false, false, false}},
        {0x8000 | 0x2 | 0x10, 0, false, true, true, true, false, true, {false, false, false, false, false}},
        {0x8000 | 0x2 | 0x8 | 0x10, 0x1C, false, true, true, true, true, true, {false, false, true, true, true}},
        // In the graphics window no toggle shows; the values follow their groups.
        {0x8000 | 0x2 | 0x8 | 0x10, 0x1F, true, true, false, false, false, false, {true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        m_set->SetValidWords(c.items, c.stock);
        // A value field shows while its toggle is on, so without this the stock fields would stay
        // hidden whatever the stock word allows.
        m_set->SetProperty("custom_stock", true);
        CustomData* data = CustomDataFactory::Create(m_set, c.forGwif);
        // The graphics-window block gets its state by copying from an ordinary block made on the
        // same set. That source is deleted straight after the copy, so the checks below look at
        // what the copy itself took over.
        if (c.forGwif) {
            CustomData* bound = CustomDataFactory::Create(m_set, false);
            data->CopyFrom(bound, false);
            OM_delete_object(bound);
        }
        const std::string label = std::to_string(c.items) + "/" + std::to_string(c.stock) + (c.forGwif ? " gwif" : "");
        EXPECT_EQ(data->is_visible(), c.block) << label;
        // In a hidden block the state of the parts is of no interest, so they are not checked. The
        // block still has to be deleted here, because continue skips the deletion at the end of
        // the pass.
        if (!c.block) {
            OM_delete_object(data);
            continue;
        }
        EXPECT_EQ(data->GetOffsetToggle()->is_visible(), c.offset) << label;
        EXPECT_EQ(data->GetToleranceToggle()->is_visible(), c.tolerances) << label;
        EXPECT_EQ(data->GetStockToggle()->is_visible(), c.stockToggle) << label;
        EXPECT_EQ(data->GetFeedToggle()->is_visible(), c.feed) << label;
        for (int index = 0; index < 5; ++index)
            EXPECT_EQ(data->GetStockField(index)->is_visible(), c.stocks[static_cast<std::size_t>(index)])
                << label << " stock " << index;
        OM_delete_object(data);
    }
}

TEST_F(GeometrySetTest, CustomDataValuesShowWhileTheirToggleIsOn)
{
    // Allows the part offset and the tolerances, two groups side by side, so that turning one on
    // can be seen to leave the other hidden.
    m_set->SetValidWords(0x8000 | 0x2, 0);
    GeometrySet* row = openRow();
    CustomData* data = row->GetCustomData();
    EXPECT_FALSE(data->GetPartOffsetField()->is_visible());
    // Setting the value does not run the row's handling; the delivered event does, as it would
    // after a click of the user.
    data->GetOffsetToggle()->set_value(true);
    m_session->deliver(data->GetOffsetToggle());
    EXPECT_TRUE(std::get<bool>(m_set->GetProperty("custom_part_offset"))) << "the toggle is bound";
    EXPECT_TRUE(data->GetPartOffsetField()->is_visible());
    EXPECT_FALSE(data->GetInnerTolerance()->is_visible());
    EXPECT_EQ(data->GetUpdateType(), CustomData::ToggleChanged);
    // The event reaches the custom data first, which notes ToggleChanged, and then the row, which
    // turns it into its own OptionsChanged.
    EXPECT_EQ(row->GetUpdateType(), GeometrySet::OptionsChanged) << "the row hears its custom data";
    EXPECT_TRUE(row->HasCustomData());
}

TEST_F(GeometrySetTest, ChangingOnlyTheFeedUnitWritesTheUnitAlone)
{
    m_set->SetValidWords(0x10, 0);
    m_set->SetProperty("custom_feed", true);
    m_set->SetProperty("feed_value", 250.0);
    GeometrySet* row = openRow();
    CustomData* data = row->GetCustomData();
    // Empties the log after the row is open, so that the writes examined below are those that
    // follow the change of unit.
    standin::reset();
    data->GetFeedrate()->GetFeedUnit()->set_value(2);
    m_session->deliver(data->GetFeedrate()->GetFeedUnit());
    EXPECT_EQ(property("feed_unit"), 2.0);
    EXPECT_EQ(property("feed_value"), 250.0);
    // The block writes what its fields hold: the value it wrote is the one it had.
    for (const standin::LogEntry& call : standin::calls("Property::Framework::SetDouble"))
        EXPECT_NE(call.args.find("250"), std::string::npos) << call.args;
}

// The graphics-window block: a value typed there reaches the set even when it
// lies within the length tolerance of the old one (fine tolerances, small stocks).
TEST_F(GeometrySetTest, ATypedSmallChangeInTheGraphicsWindowReachesTheSet)
{
    struct Case {
        const char* property;
        double before;
        const char* typed;
        double after;
    };
    // Each step is tiny: 0.00003 for the tolerance and 0.00005 for the stock and the feed.
    // Comparing old and new value with a length tolerance would take them as equal and drop the
    // typed value.
    for (const Case& c : {Case{"intol", 0.00005, "0.00008", 0.00008}, Case{"final_stock", 0.0, "0.00005", 0.00005},
                          Case{"feed_value", 250.0, "250.00005", 250.00005}}) {
        m_set->SetValidWords(0x8000 | 0x2 | 0x8 | 0x10, 0x1F);
        for (const char* toggle : {"custom_tolerance", "custom_stock", "custom_feed"})
            m_set->SetProperty(toggle, true);
        m_set->SetProperty(c.property, c.before);
        GeometrySet* row = openRow();
        // Made without a set, so it cannot take its valid words from one; they are given by hand,
        // with the same values as on the set, before the values are copied in.
        CustomData* gwif = CustomDataFactory::Create(nullptr, true);
        gwif->SetValidStock(0x1F);
        gwif->SetValidItems(0x8000 | 0x2 | 0x8 | 0x10);
        // The value travels in a circle: from the row's custom data into this block with false,
        // then typed and committed here, then back into the row's custom data with true. The last
        // step is the one that writes to the set, as this block has no set of its own.
        gwif->CopyFrom(row->GetCustomData(), false);
        // Chooses the field that shows the property of the case; final_stock is stock field 1, and
        // what is neither of the two named is the feed value.
        UICOMP_double* field = std::string(c.property) == "intol" ? gwif->GetInnerTolerance()
                               : std::string(c.property) == "final_stock" ? gwif->GetStockField(1)
                                                                           : gwif->GetFeedrate()->GetDoubleValue();
        frameset::user_types(field, c.typed);
        // True means that the block took the typed text for a change; for a step this small that
        // is the point of the test, so it is checked apart from the value that arrives.
        EXPECT_TRUE(gwif->CommitChangedValue()) << c.property;
        row->GetCustomData()->CopyFrom(gwif, true);
        EXPECT_DOUBLE_EQ(property(c.property), c.after) << c.property;
        OM_delete_object(gwif);
        m_session.reset();
    }
}

// ---- loops to ignore ----------------------------------------------------------------

TEST_F(GeometrySetTest, IgnoreLoopsShowsSpecifyOnlyForSpecifyAndOpensTheDialogAtOnce)
{
    m_set->SetSettings({0, 0x80, false, false, false});
    m_set->SetLoopsOffered(true);
    GeometrySet* row = openRow();
    row->UpdateOptionVisibility();
    EXPECT_TRUE(row->GetIgnoreLoopsStatus()->is_visible());
    EXPECT_FALSE(row->GetIgnoreSpecifyButton()->is_visible());
    // Neither status 1 nor 0 shows the button. The update type is put back to 0 after each pass,
    // so that the next OptionsChanged must come from its own event.
    for (int status : {1, 0}) {
        row->GetIgnoreLoopsStatus()->set_value(status);
        m_session->deliver(row->GetIgnoreLoopsStatus());
        EXPECT_FALSE(row->GetIgnoreSpecifyButton()->is_visible()) << status;
        EXPECT_EQ(row->GetUpdateType(), GeometrySet::OptionsChanged);
        row->SetUpdateType(0);
    }
    // The dialog opens while the status event is being delivered, so both the dialog and the
    // answer that cancels it have to be ready beforehand.
    frameset::offer_dialog("Velkor::CamUI::CustomLoops");
    standin::script_answer("modal", -3);
    // Counted before the event; the check asks for more openings than this and not for a fixed
    // number.
    const std::size_t opened = standin::count("UIFW_dialog::Open");
    row->GetIgnoreLoopsStatus()->set_value(2);
    m_session->deliver(row->GetIgnoreLoopsStatus());
    EXPECT_TRUE(row->GetIgnoreSpecifyButton()->is_visible());
    EXPECT_GT(standin::count("UIFW_dialog::Open"), opened) << "the loops dialog opens at once";
    EXPECT_EQ(row->GetUpdateType(), GeometrySet::OptionsChanged) << "cancelling still leaves the status change";
}


// ---- "Specify Loops to Ignore" -----------------------------------------------------------

class CustomLoopsTest : public HostTest {
protected:
    // Builds two loops, boss and pocket, of three edges each, and opens the dialog on them. The
    // edges are also kept in m_edges in the order of the loops, so that index 0 there, in
    // GetLoopSets and in the list's rows means the same loop.
    void SetUp() override
    {
        HostTest::SetUp();
        m_loops = host_create<CB::CustomLoops>("Velkor::CamBuilder::CustomLoops");
        for (const char* name : {"boss", "pocket"}) {
            std::vector<OM::tag_t> edges;
            for (int index = 1; index <= 3; ++index)
                edges.push_back(blocks::make_edge(std::string(name) + std::to_string(index)));
            m_edges.push_back(edges);
            m_loops->AddLoop(blocks::make_edge(std::string(name) + "-face"), edges, name);
        }
        // Marked before the dialog opens, so that the list has one row with a status and one
        // without from the start.
        m_loops->GetLoopSets()[1]->SetProperty("ignore", true);
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::CustomLoops", m_loops);
        m_dialog = static_cast<CustomLoops*>(m_session->dialog());
    }

    void TearDown() override
    {
        m_session.reset();
        OM_delete_object(m_loops);
        HostTest::TearDown();
    }

    // True when all edges of the loop are highlighted. It is not the opposite of loopDark: a loop
    // with one of its three edges lit fails both, so a half-finished highlight is caught whichever
    // of them a test asks for.
    bool loopHighlighted(int loop) const
    {
        const std::vector<OM::tag_t>& edges = m_edges[static_cast<std::size_t>(loop)];
        return std::all_of(edges.begin(), edges.end(), [](OM::tag_t edge) { return blocks::is_highlighted(edge); });
    }
    bool loopDark(int loop) const
    {
        const std::vector<OM::tag_t>& edges = m_edges[static_cast<std::size_t>(loop)];
        return std::none_of(edges.begin(), edges.end(), [](OM::tag_t edge) { return blocks::is_highlighted(edge); });
    }

    CB::CustomLoops* m_loops = nullptr;
    std::vector<std::vector<OM::tag_t>> m_edges;
    std::unique_ptr<frameset::Session> m_session;
    CustomLoops* m_dialog = nullptr;
};

TEST_F(CustomLoopsTest, ListsEveryLoopNumberedWithItsNameAndStatus)
{
    UICOMP_list* list = m_dialog->GetLoops();
    ASSERT_EQ(list->ask_row_count(), 2);
    EXPECT_EQ(list->column_titles(), (std::vector<std::string>{"Set", "Loop", "Status"}));
    // The number in the first column counts from 1, while the row index counts from 0.
    EXPECT_EQ(list->row_texts(0), (std::vector<std::string>{"1", "boss", ""}));
    EXPECT_EQ(list->row_texts(1), (std::vector<std::string>{"2", "pocket", "Ignore"}));
    EXPECT_FALSE(list->add_button_visible());
    EXPECT_EQ(list->application_id(), "CustomLoops::loopList");
    EXPECT_EQ(list->column_width(0), 50);
}

TEST_F(CustomLoopsTest, TickingIgnoreOnTheSelectedRowShowsItsStatusAtOnce)
{
    UICOMP_list* list = m_dialog->GetLoops();
    ASSERT_TRUE(list->user_select(0));
    std::string problem;
    // The last argument receives the reason if the edit is refused, and the assertion prints it.
    // No event is delivered by hand here: the edit alone has to change the loop and the status
    // cell, in both directions.
    ASSERT_TRUE(list->user_edit(0, "Ignore", "true", problem)) << problem;
    EXPECT_TRUE(m_loops->GetLoopSets()[0]->IsIgnored()) << "the toggle is bound to the loop";
    EXPECT_EQ(list->row_texts(0)[2], "Ignore");
    ASSERT_TRUE(list->user_edit(0, "Ignore", "false", problem)) << problem;
    EXPECT_EQ(list->row_texts(0)[2], "");
}

TEST_F(CustomLoopsTest, SelectedRowsHaveTheirLoopsHighlightedAndClosingLeavesNone)
{
    UICOMP_list* list = m_dialog->GetLoops();
    ASSERT_TRUE(list->user_select(0));
    // The user's click gives the row the focus, and the dialog hears of it.
    m_session->focus(list->ask_row(0));
    EXPECT_TRUE(loopHighlighted(0));
    // Unlike the first row, this one is given no focus by hand; the change of selection is enough
    // to darken the loop that was left and light the new one.
    ASSERT_TRUE(list->user_select(1));
    EXPECT_TRUE(loopDark(0)) << "the row left the selection";
    EXPECT_TRUE(loopHighlighted(1));
    // Closes the dialog in the middle of the test. What follows looks at the edges alone, since
    // the dialog and its list came from the session.
    m_session.reset();
    EXPECT_TRUE(loopDark(1)) << "nothing stays highlighted";
}

TEST_F(CustomLoopsTest, AFailedListOfHoleLoopsGoesToTheHostsErrorHandlerAndHighlightsNothing)
{
    UICOMP_list* list = m_dialog->GetLoops();
    // Scripted before the row is selected, because the edges are listed in answer to the selection
    // and the focus.
    CB::script_hole_loops_failure(650011);
    ASSERT_TRUE(list->user_select(0));
    m_session->focus(list->ask_row(0));
    const auto handled = standin::calls("pxerr");
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].args, "650011");
    EXPECT_TRUE(loopDark(0));
    // The next listing succeeds again.
    ASSERT_TRUE(list->user_select(1));
    EXPECT_TRUE(loopHighlighted(1));
    // The count is still one: the scripted failure was used up by the first listing, and the
    // second loop was lit without another error.
    EXPECT_EQ(standin::count("pxerr"), 1u);
}

TEST_F(CustomLoopsTest, PickingAnEdgeSelectsItsLoopsRowOrIsRefused)
{
    ASSERT_TRUE(blocks::user_picks_in_graphics(m_dialog, m_edges[1][0]));
    EXPECT_EQ(m_dialog->GetLoops()->selected_index(), 1);
    const OM::tag_t stray = blocks::make_edge("stray");
    // The pick is answered with true for a stray edge as well, so the refusal shows elsewhere: row
    // 1 stays selected, the edge is not lit, and one error is shown.
    ASSERT_TRUE(blocks::user_picks_in_graphics(m_dialog, stray));
    EXPECT_EQ(m_dialog->GetLoops()->selected_index(), 1) << "the selection stays";
    EXPECT_FALSE(blocks::is_highlighted(stray));
    ASSERT_EQ(standin::count("UIFW::ShowError"), 1u);
    EXPECT_NE(standin::calls("UIFW::ShowError").back().args.find("Not a valid loop in face!"), std::string::npos);
}

} // namespace

} // namespace Velkor::CamUI
