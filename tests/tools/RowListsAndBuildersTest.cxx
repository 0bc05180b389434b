// The row lists on list builders (drill steps, holder steps, form-cutter
// sections, a turning form tool's nose segments, milling and turning
// tracking points, "Multiple" stepover rows,
// stock per pass), each inside the dialog that holds it: whatever the
// builder refuses, the list shows what the builder holds, and the user's next
// edit reaches the row it was meant for.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ToolListFixture.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/DrillToolBuilders.hxx"
#include "artisan/FormToolBuilders.hxx"
#include "artisan/HolderSectionBuilder.hxx"
#include "artisan/MillingTrackpointBuilder.hxx"
#include "artisan/PlanarOperationBuilder.hxx"
#include "artisan/StepParamsBuilder.hxx"
#include "artisan/TrackingBuilder.hxx"
#include "artisan/Stepover.hxx"
#include "artisan/UdtSectionBuilder.hxx"
#include "cutting/CamUI_MultipleStepover.hxx"
#include "cutting/CamUI_MultipleStepoverList.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "cutting/CamUI_StockPerPass.hxx"
#include "cutting/CamUI_StockPerPassList.hxx"
#include "operations/CamUI_PlanarOperation.hxx"
#include "tools/CamUI_DrillStepTool.hxx"
#include "tools/CamUI_FormEdges.hxx"
#include "tools/CamUI_FormEdgesList.hxx"
#include "tools/CamUI_FormTool.hxx"
#include "tools/CamUI_HolderSection.hxx"
#include "tools/CamUI_HolderSectionList.hxx"
#include "tools/CamUI_MillFormTool.hxx"
#include "tools/CamUI_MillTool.hxx"
#include "tools/CamUI_MillingTrackpoint.hxx"
#include "tools/CamUI_MillingTrackpointList.hxx"
#include "tools/CamUI_StepParams.hxx"
#include "tools/CamUI_StepParamsList.hxx"
#include "tools/CamUI_UdtSection.hxx"
#include "testsupport/CamUI_CuttingTestDialog.hxx"
#include "tools/CamUI_UdtSectionList.hxx"
#include "machina/TurnTrackpoint.hxx"
#include "scribe/Journal.hxx"
#include "testsupport/CamUI_TrackingTestDialog.hxx"
#include "tools/CamUI_Tracking.hxx"
#include "tools/CamUI_TrackingList.hxx"

namespace Velkor::CamUI {

class RowListsAndBuildersTest : public ToolListTest {
protected:
    using Keys = std::vector<double>;

    // One list: each row has a key value, which the builder holds in its row
    // and the list shows in column `keyColumn` and in the row's field `keyField`.
    struct ListCase {
        const char* name;
        // Opens the list's dialog on one row per key.
        void (RowListsAndBuildersTest::*open)(const Keys& keys);
        const char* keyField;
        int keyColumn;
        double (*rowKey)(UICOMP* row);
        // Another field of a row and a value for it; null for a list whose rows have one.
        const char* otherField;
        const char* otherValue;
        // The builder's journalled operations that change and delete a row (0: the list has none).
        int change, remove;
        bool moves;
    };

    static const std::vector<ListCase>& lists();

    void openSteps(const Keys& keys)
    {
        auto* tool = useToolBuilder<CamBuilder::DrillStepToolBuilder>("Velkor::CamBuilder::DrillStepToolBuilder");
        CamBuilder::StepParamsBuilder* steps = tool->GetStepParamsBuilder();
        for (double key : keys)
            steps->AddRow({key, 10.0, 118.0, 0.5});
        useToolList(steps, 0);
        m_list = static_cast<DrillStepTool*>(openIn({{8052, "Drill Steps"}}, "Velkor::CamUI::DrillStepTool"))
                     ->GetStepParamsList();
    }

    void openHolderSteps(const Keys& keys)
    {
        auto* tool = useToolBuilder<CamBuilder::MillToolBuilder>("Velkor::CamBuilder::MillToolBuilder");
        CamBuilder::HolderSectionBuilder* steps = tool->GetHolderSectionBuilder();
        for (double key : keys)
            steps->AddSection(20, 10, 0, key);
        useToolList(steps, 3);
        m_list = static_cast<MillTool*>(openIn({{8002, ""}, {8092, "Holder"}, {8093, ""}}, "Velkor::CamUI::MillTool"))
                     ->GetHolderSection();
    }

    void openSections(const Keys& keys)
    {
        auto* tool = useToolBuilder<CamBuilder::MillFormToolBuilder>("Velkor::CamBuilder::MillFormToolBuilder");
        CamBuilder::UdtSectionBuilder* sections = tool->GetUdtSectionBuilder();
        for (double key : keys)
            sections->AddSection(key, 0, 0, 0);
        sections->SetMaximumNumberOfRows(10);
        useToolList(sections, 0);
        m_list = static_cast<MillFormTool*>(openIn({{8002, ""}, {8116, ""}}, "Velkor::CamUI::MillFormTool"))
                     ->GetSectionList();
    }

    // A turning form tool's nose segments, keyed by their nose radii.
    void openFormEdges(const Keys& keys)
    {
        m_tool->SetType(9);
        auto* tool = useToolBuilder<CamBuilder::FormToolBuilder>("Velkor::CamBuilder::FormToolBuilder");
        CamBuilder::FormEdgesBuilder* edges = tool->GetFormEdgesBuilder();
        for (double key : keys)
            edges->AddSegment(key, 90, 2);
        useToolList(edges, 0);
        m_list = static_cast<FormTool*>(openIn({{8002, ""}, {8085, ""}}, "Velkor::CamUI::FormTool"))->GetFormEdges();
    }

    void openTrackpoints(const Keys& keys)
    {
        auto* points = make<CamBuilder::MillingTrackpointBuilder>("Velkor::CamBuilder::MillingTrackpointBuilder");
        for (double key : keys)
            points->AddTrackpoint({"P" + std::to_string(int(key)), key, 0, 0, 0, 0, 0, 0, 0});
        m_held = [points] {
            Keys held;
            for (const auto& point : points->trackpoints())
                held.push_back(point.diameter);
            return held;
        };
        m_refuse = [points](int operation, int code) { points->RefuseOperation(operation, code); };
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::MillingTrackpointList", points);
        m_list = static_cast<MillingTrackpointList*>(m_session->dialog());
    }

    // A standard turning tool's tracking points, keyed by their X offsets;
    // the builder refuses through the journal.
    void openTurnTracking(const Keys& keys)
    {
        m_tool->SetType(3);
        auto* points = make<CamBuilder::TrackingBuilder>("Velkor::CamBuilder::TrackingBuilder");
        points->SetParamObject(m_tool);
        for (double key : keys) {
            TurnTrackpointValues values;
            values.name = "T" + std::to_string(int(key));
            values.xOffset = key;
            points->MakeTrackpoint(values);
        }
        m_held = [points] {
            Keys held;
            for (OM::tag_t tag : points->GetTrackpoints())
                held.push_back(static_cast<TURN_TRACKPOINT*>(OM_ask_object_of_tag(tag))->values().xOffset);
            return held;
        };
        m_refuse = [](int operation, int code) {
            if (code != 0)
                scribe::refuse("CAM.TrackingBuilder", operation, code, 1);
        };
        m_session = std::make_unique<frameset::Session>("Velkor::CamUI::TrackingTestDialog", points);
        m_list = static_cast<TrackingTestDialog*>(m_session->dialog())->GetTrackingList();
    }

    void openMultiple(const Keys& keys)
    {
        CamBuilder::StepoverBuilder* stepover = useStepover(4);
        CamBuilder::MultipleStepoverBuilder* rows = stepover->GetMultipleBuilder();
        for (double key : keys)
            rows->AddRow(int(key), 1.0, 0);
        m_held = [rows] {
            Keys held;
            for (int row = 0; row < rows->GetNumberOfItems(); ++row)
                held.push_back(rows->GetNumberOfPasses(row));
            return held;
        };
        m_refuse = [rows](int operation, int code) { rows->RefuseOperation(operation, code); };
        m_list = openPlanarStepover()->GetMultipleList();
    }

    void openStocks(const Keys& keys)
    {
        CamBuilder::StockPerPassBuilder* stocks = useStepover(13)->GetStockPerPassBuilder();
        for (double key : keys)
            stocks->AddStock(key);
        m_held = [stocks] {
            Keys held;
            for (int pass = 0; pass < stocks->GetNumberOfPasses(); ++pass)
                held.push_back(stocks->GetStock(pass));
            return held;
        };
        m_refuse = [stocks](int, int code) { stocks->RefuseStock(code); };
        m_list = openTestStepover()->GetStockPerPassList();
    }

    // What the builder holds: the key of each row.
    Keys held() const { return m_held(); }
    // The builder answers `code` to `operation` from now on (0: carries it out again).
    void refuse(int operation, int code) { m_refuse(operation, code); }
    UICOMP_list* rows() const { return m_list->GetCamList(); }

    // The keys the list shows in column `column`.
    Keys shown(int column) const
    {
        Keys keys;
        for (const std::string& text : ToolListTest::column(rows(), column))
            keys.push_back(std::stod(text));
        return keys;
    }

    CamDataList* m_list = nullptr;

private:
    void useToolList(CamBuilder::ToolListBuilder* builder, std::size_t keyAt)
    {
        m_held = [builder, keyAt] {
            Keys held;
            for (const std::vector<double>& row : builder->rows())
                held.push_back(row[keyAt]);
            return held;
        };
        m_refuse = [builder](int operation, int code) { builder->RefuseOperation(operation, code); };
    }

    Tool* openIn(std::initializer_list<std::pair<int, const char*>> items, const char* className)
    {
        m_items = std::make_unique<ItemList>(items);
        return ToolTest::open(*m_items, className);
    }

    // A planar milling operation cutting Follow Periphery, for which the
    // planar operation dialog offers the "Multiple" stepover rows.
    CamBuilder::StepoverBuilder* useStepover(int method)
    {
        auto* planar = useParameterObject<CamBuilder::PlanarOperationBuilder>(
            "Velkor::CamBuilder::PlanarOperationBuilder", "PLANAR_MILL_1", "PLANAR_MILL", "Planar Milling",
            "Velkor::PMOP_pm");
        planar->GetCutPatternBuilder()->SetCutPattern(2);
        CamBuilder::StepoverBuilder* stepover = planar->GetBndStepoverBuilder();
        stepover->SetProperty("stepover_type", method);
        return stepover;
    }

    Stepover* openPlanarStepover()
    {
        m_items = std::make_unique<ItemList>(
            std::initializer_list<std::pair<int, const char*>>{{PlanarOperation::BoundaryStepoverItem, ""}});
        return static_cast<PlanarOperation*>(DialogTest::open(*m_items, "Velkor::CamUI::PlanarOperation").dialog())
            ->GetBoundaryStepover();
    }

    // No dialog of the library offers "Stock per Pass" yet: the cutting test dialog does.
    Stepover* openTestStepover()
    {
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{{3006, ""}});
        return static_cast<CuttingTestDialog*>(DialogTest::open(*m_items, "Velkor::CamUI::CuttingTestDialog").dialog())
            ->GetStepover();
    }

    std::unique_ptr<ItemList> m_items;
    std::function<Keys()> m_held;
    std::function<void(int, int)> m_refuse;
};

const std::vector<RowListsAndBuildersTest::ListCase>& RowListsAndBuildersTest::lists()
{
    using T = RowListsAndBuildersTest;
    static const std::vector<ListCase> cases = {
        {"drill steps", &T::openSteps, "(SD) Diameter", 1,
         [](UICOMP* row) { return static_cast<StepParams*>(row)->GetValues().diameter; }, "(SL) Length", "33", 2, 3, true},
        {"holder steps", &T::openHolderSteps, "(R1) Corner Radius", 5,
         [](UICOMP* row) {
             double lower = 0, upper = 0, length = 0, taper = 0, corner = 0;
             static_cast<HolderSection*>(row)->GetValues(&lower, &upper, &length, &taper, &corner);
             return corner;
         },
         "(L) Length", "12", 3, 5, true},
        {"form cutter sections", &T::openSections, "(LL) Line Length", 1,
         [](UICOMP* row) {
             double length = 0, angle = 0, radius = 0, sweep = 0;
             static_cast<UdtSection*>(row)->GetSectionValues(&length, &angle, &radius, &sweep);
             return length;
         },
         "(AS) Arc Sweep", "15", 7, 3, false},
        {"form edges", &T::openFormEdges, "(NR) Nose Radius", 1,
         [](UICOMP* row) { return static_cast<FormEdges*>(row)->EdgeValues()[0]; }, "(EL) Edge Length", "4", 6, 7,
         false},
        {"tracking points", &T::openTrackpoints, "Diameter", 1,
         [](UICOMP* row) { return static_cast<MillingTrackpoint*>(row)->GetValues().diameter; }, "Distance", "4", 2, 3, true},
        {"turning tracking points", &T::openTurnTracking, "X Offset", 5,
         [](UICOMP* row) { return static_cast<Tracking*>(row)->GetTrackingValues().xOffset; }, "Y Offset", "4", 2, 3,
         false},
        {"multiple stepover", &T::openMultiple, "Number of Passes", 0,
         [](UICOMP* row) {
             int passes = 0, units = 0;
             double distance = 0;
             static_cast<MultipleStepover*>(row)->AskData(&passes, &distance, &units);
             return double(passes);
         },
         "Distance", "0.75", 2, 3, true},
        {"stock per pass", &T::openStocks, "Stock", 1,
         [](UICOMP* row) {
             double stock = 0;
             static_cast<StockPerPass*>(row)->AskData(&stock);
             return stock;
         },
         nullptr, nullptr, 1, 0, false},
    };
    return cases;
}

// The edit the builder refused is not left in the row: a later edit of
// another field of the row would send it along.
TEST_F(RowListsAndBuildersTest, ARefusedEditLeavesTheRowAsTheBuilderHoldsIt)
{
    for (const ListCase& list : lists()) {
        SCOPED_TRACE(list.name);
        (this->*list.open)({1, 2, 3});
        standin::reset();
        refuse(list.change, 41);
        edit(rows(), 1, list.keyField, "9");
        EXPECT_EQ(reportedErrors(), std::vector<std::string>{"41, \"\", 0"});
        EXPECT_EQ(held(), (Keys{1, 2, 3}));
        EXPECT_EQ(shown(list.keyColumn), (Keys{1, 2, 3}));
        EXPECT_EQ(list.rowKey(m_list->GetItem(1)), 2) << "the row's field shows the builder's value";
        if (!list.otherField)
            continue;
        refuse(list.change, 0);
        edit(rows(), 1, list.otherField, list.otherValue);
        EXPECT_EQ(held(), (Keys{1, 2, 3})) << "the next edit of the row does not carry the refused value";
    }
}

// An edit the host raised on is not left in the row either: the row shows
// what the builder holds and the host reports what it raised.
TEST_F(RowListsAndBuildersTest, ARaisedEditLeavesTheRowAsTheBuilderHoldsIt)
{
    const std::map<std::string, const char*> interfaces = {
        {"drill steps", "CAM.StepParamsBuilder"},
        {"holder steps", "CAM.HolderSectionBuilder"},
        {"form cutter sections", "CAM.UdtSectionBuilder"},
        {"form edges", "CAM.FormEdgesBuilder"},
        {"tracking points", "CAM.MillingTrackpointBuilder"},
        {"turning tracking points", "CAM.TrackingBuilder"},
    };
    for (const ListCase& list : lists()) {
        const auto journalled = interfaces.find(list.name);
        if (journalled == interfaces.end())
            continue;
        SCOPED_TRACE(list.name);
        (this->*list.open)({1, 2, 3});
        standin::reset();
        scribe::refuse(journalled->second, list.change, 43, 1, scribe::Refusal::Raise);
        std::string problem;
        EXPECT_ANY_THROW(rows()->user_edit(placeOf(rows(), 1), list.keyField, "9", problem));
        EXPECT_TRUE(reportedErrors().empty());
        EXPECT_EQ(held(), (Keys{1, 2, 3}));
        EXPECT_EQ(shown(list.keyColumn), (Keys{1, 2, 3}));
        EXPECT_EQ(list.rowKey(m_list->GetItem(1)), 2) << "the row's field shows the builder's value";
        edit(rows(), 1, list.otherField, list.otherValue);
        EXPECT_EQ(held(), (Keys{1, 2, 3})) << "the next edit of the row does not carry the raised value";
    }
}

// A row whose deletion the builder refused stays where it was: the rows
// after it keep their builder rows.
TEST_F(RowListsAndBuildersTest, ARefusedDeletionKeepsTheRowAndTheNextEditFindsItsBuilderRow)
{
    for (const ListCase& list : lists()) {
        if (!list.remove)
            continue;
        SCOPED_TRACE(list.name);
        (this->*list.open)({1, 2, 3});
        refuse(list.remove, 42);
        ASSERT_TRUE(rows()->user_delete(placeOf(rows(), 1)));
        EXPECT_EQ(held(), (Keys{1, 2, 3}));
        EXPECT_EQ(shown(list.keyColumn), (Keys{1, 2, 3}));
        EXPECT_EQ(m_list->GetItemCount(), 3);
        refuse(list.remove, 0);
        // A list that shows the refusal at its next event shows it now.
        select(rows(), 1);
        edit(rows(), 2, list.keyField, "7");
        EXPECT_EQ(held(), (Keys{1, 2, 7}));
        EXPECT_EQ(shown(list.keyColumn), (Keys{1, 2, 7}));
    }
}

// A moved row becomes the selected row of the list as of the builder, so
// that Add copies it.
TEST_F(RowListsAndBuildersTest, AMovedRowIsSelectedAndAddCopiesIt)
{
    for (const ListCase& list : lists()) {
        if (!list.moves)
            continue;
        SCOPED_TRACE(list.name);
        (this->*list.open)({1, 2, 3});
        select(rows(), 0);
        ASSERT_TRUE(rows()->user_move(placeOf(rows(), 2), placeOf(rows(), 1)));
        EXPECT_EQ(held(), (Keys{1, 3, 2}));
        EXPECT_EQ(rows()->selected_index(), placeOf(rows(), 1));
        ASSERT_TRUE(rows()->user_add());
        EXPECT_EQ(held(), (Keys{1, 3, 3, 2}));
        EXPECT_EQ(shown(list.keyColumn), (Keys{1, 3, 3, 2}));
    }
}

// A list bound to its builder again lists each row once and keeps its selection.
TEST_F(RowListsAndBuildersTest, AListBoundAgainListsTheBuildersRowsOnce)
{
    for (const ListCase& list : lists())
        for (int selected : {0, 1}) {
            SCOPED_TRACE(std::string(list.name) + " row " + std::to_string(selected));
            (this->*list.open)({1, 2, 3});
            select(rows(), selected);
            m_list->SetListBuilder(m_list->GetCompBuilder());
            EXPECT_EQ(shown(list.keyColumn), (Keys{1, 2, 3}));
            EXPECT_EQ(rows()->selected_index(), placeOf(rows(), selected));
            edit(rows(), 2, list.keyField, "7");
            EXPECT_EQ(held(), (Keys{1, 2, 7}));
        }
}

// The passes of the stock list are the builder's: the user neither moves nor deletes them.
TEST_F(RowListsAndBuildersTest, TheStockRowsStayOnePerPassInTheBuildersOrder)
{
    openStocks({1, 2, 3});
    EXPECT_FALSE(rows()->user_move(0, 1));
    EXPECT_FALSE(rows()->user_delete(1));
    EXPECT_EQ(shown(1), (Keys{1, 2, 3}));
    EXPECT_EQ(held(), (Keys{1, 2, 3}));
}

} // namespace Velkor::CamUI
