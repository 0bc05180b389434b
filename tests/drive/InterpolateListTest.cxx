// The data-point lists of both interpolation families inside the dialog that
// holds them, driven as the host drives them: rows added, completed,
// deleted and moved, what the builder refuses, and the numbering and data
// point indexes past deleted rows. After every step the rows show the
// builder's data points in the builder's order.
#include <ostream>
#include <string>
#include <vector>

#include "InterpolateFixture.hxx"
#include "blocks/Selectors.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

namespace {

namespace CB = Velkor::CamBuilder;

// Each test body runs once per entry of Families. The helpers and a few tests branch on `vector`
// to choose between the two builders and dialogs. The table below fills the fields by position, so
// their order here matters.
struct Family {
    const char* name;
    bool vector;
    // The first-column text of a row still waiting for its point. It stands where a completed row
    // has its number, so the numbering check takes it out first.
    const char* newText;
    int columns;
    // A field of a row besides its point, a value for it, and that value as the builder holds it.
    const char* valueField;
    const char* value;
    // Must differ from 0.0, the value fixture points start with: the tests tell an edited data
    // point from an untouched one by it. "1 0 0" is held as an X component of 1.0, "7.5" as a lead
    // of 7.5.
    double held;
};

// GoogleTest finds this through the namespace of Family and prints the name in its messages;
// without it a failure would show the raw bytes of the struct.
void PrintTo(const Family& family, std::ostream* out) { *out << family.name; }

const Family Families[] = {
    {"vector", true, "##17New", 5, "Specify Vector", "1 0 0", 1.0},
    {"angle", false, "##13New", 4, "Lead Angle", "7.5", 7.5},
};

} // namespace

// Runs each test against both lists through their common base. Row arguments of the helpers count
// live rows only, while the list's own user calls take places, so tests convert with place()
// wherever a deleted row may lie in between.
class InterpolateListTest : public InterpolateTest, public ::testing::WithParamInterface<Family> {
protected:
    // The two builder classes are different types, so one branch is cast to the base to give the
    // conditional a common type; the other then converts by itself.
    CB::ToolAxisInterpolate* builder()
    {
        return GetParam().vector ? static_cast<CB::ToolAxisInterpolate*>(vectors()) : angles();
    }

    // Two system-defined data points at X 0 and 100, two of the user's at 40 and 60.
    void open(const std::vector<DataPoint>& points = {point(0, 0, true), point(40, 0, false), point(60, 0, false),
                                                     point(100, 0, true)})
    {
        // The builder gets its data points before the dialog opens on it, so the rows under test
        // are those the dialog makes from them, not rows added later.
        hold(builder(), points);
        m_list = GetParam().vector ? static_cast<InterpolateList*>(openVector()->GetInterpolationList())
                                   : openAngle()->GetPartList();
        ASSERT_NE(m_list, nullptr);
    }

    Velkor::UICOMP_list* rows() const { return m_list->GetCamList(); }

    // The value of a row's value field, and the same value of the builder's data point.
    double rowValue(int row)
    {
        // `row` counts live rows, so it goes through place() first. The direction's X stands for
        // the whole vector, which is enough because the tests change (0, 0, 1) to (1, 0, 0).
        Velkor::UICOMP* item = rows()->place_component(place(rows(), row));
        if (auto* vector = dynamic_cast<InterpolateVector*>(item)) {
            double direction[3];
            vector->GetVectorBlock()->ask_direction(direction);
            return direction[0];
        }
        return static_cast<InterpolateAngle*>(item)->GetLeadField()->ask_value();
    }

    double heldValue(int index)
    {
        // This index is the builder's own, where deleted data points leave no gap; it equals the
        // live row number only while rows and builder agree.
        const DataPoint& data = builder()->data_points()[static_cast<std::size_t>(index)];
        return GetParam().vector ? data.vector[0] : data.lead;
    }

    // Every completed row shows the point of the data point it stands for, in the builder's order.
    void expectRowsFollowBuilder()
    {
        // Walks the places rather than the live rows. A place without a row and a new row without
        // a point are both skipped, since neither has a data point to compare with.
        std::vector<double> shown;
        for (int at = 0; at < rows()->place_count(); ++at) {
            Velkor::UICOMP* row = rows()->place_component(at);
            InterpolateRow* item = InterpolateList::RowOf(row);
            if (!item || item->IsNewItem())
                continue;
            double where[3];
            auto* vector = dynamic_cast<InterpolateVector*>(row);
            (vector ? vector->GetPointBlock() : static_cast<InterpolateAngle*>(row)->GetPointBlock())->ask_point(where);
            shown.push_back(where[0]);
        }
        // Only X is compared, so points used in one test need distinct X values for a wrong order
        // to show.
        EXPECT_EQ(shown, xs(builder()));
        std::vector<std::string> numbers;
        for (std::size_t n = 1; n <= shown.size(); ++n)
            numbers.push_back(std::to_string(n));
        std::vector<std::string> firstColumn = column(rows(), 0);
        // With four completed rows and one new row the column reads 1, 2, 3, 4 and the new text.
        // Dropping that text leaves exactly the numbers expected for the completed rows.
        std::erase(firstColumn, GetParam().newText);
        EXPECT_EQ(firstColumn, numbers) << "completed rows are numbered 1, 2, ... in order";
    }

    InterpolateList* m_list = nullptr;
};

TEST_P(InterpolateListTest, EveryDataPointIsARowNumberedAndMarkedSystemOrUser)
{
    open();
    EXPECT_EQ(static_cast<int>(rows()->column_titles().size()), GetParam().columns);
    EXPECT_EQ(column(rows(), 1), (std::vector<std::string>{"sys", "user", "user", "sys"}));
    expectRowsFollowBuilder();
    EXPECT_EQ(builder()->GetSelectedItem(), GetParam().vector ? 3 : 0)
        << "the vector list selects its last row, the angle list its first";
}

TEST_P(InterpolateListTest, AnAddedRowBecomesADataPointOnlyWhenItsPointIsPicked)
{
    open();
    // Selecting the second row first shows that the new row goes to the end and not next to the
    // selection.
    rows()->user_select(place(rows(), 1));
    ASSERT_TRUE(rows()->user_add());
    EXPECT_EQ(column(rows(), 0).back(), GetParam().newText) << "the new row comes last";
    // Add stays insensitive until the new row has its point, so a second unfinished row cannot be
    // started meanwhile.
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
    EXPECT_EQ(builder()->GetNumberOfDataPoints(), 4);

    // Row 4 is the new one, after the four rows 0 to 3. The pick at Z 2 is held at Z 0, so the
    // expected point differs from the text entered.
    ASSERT_TRUE(edit(rows(), 4, "Point", "30 5 2"));
    ASSERT_EQ(builder()->GetNumberOfDataPoints(), 5);
    const DataPoint& added = builder()->data_points().back();
    EXPECT_EQ(std::vector<double>(added.point, added.point + 3), (std::vector<double>{30, 5, 0}))
        << "the processor's corrected point";
    EXPECT_FALSE(added.system);
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    EXPECT_EQ(column(rows(), 1).back(), "user");
    expectRowsFollowBuilder();
}

TEST_P(InterpolateListTest, AValueGivenBeforeTheNewRowsPointWaitsForThePoint)
{
    open();
    ASSERT_TRUE(rows()->user_add());
    // The row has no data point yet, so the value can only be kept in the row. The pick that
    // follows must carry it along into the add.
    ASSERT_TRUE(edit(rows(), 4, GetParam().valueField, GetParam().value));
    EXPECT_EQ(builder()->GetNumberOfDataPoints(), 4) << "nothing reaches the builder before the point";
    ASSERT_TRUE(edit(rows(), 4, "Point", "30 0 0"));
    ASSERT_EQ(builder()->GetNumberOfDataPoints(), 5);
    EXPECT_DOUBLE_EQ(heldValue(4), GetParam().held) << "the data point is added with the value given first";
}

TEST_P(InterpolateListTest, ANewRowDeletedBeforeItsPointNeverReachesTheBuilder)
{
    open();
    ASSERT_TRUE(rows()->user_add());
    // Counted after the add, so only a call made by the delete itself could change the number.
    const std::size_t deletes = standin::count("JAM:CAM.Interpolate");
    ASSERT_TRUE(rows()->user_delete(place(rows(), 4)));
    EXPECT_EQ(builder()->GetNumberOfDataPoints(), 4);
    EXPECT_EQ(standin::count("JAM:CAM.Interpolate"), deletes);
    EXPECT_TRUE(rows()->ask_add_button_sensitivity());
    expectRowsFollowBuilder();
}

TEST_P(InterpolateListTest, SystemDefinedRowsStayAndTheUsersGo)
{
    open();
    // A true result means only that the request was handled: the system-defined row is still there
    // afterwards. The error dialog and the unchanged X values show the refusal.
    ASSERT_TRUE(rows()->user_delete(place(rows(), 0)));
    EXPECT_TRUE(shown("mtErrorDialog", "\"Interpolated Tool Axis Error \", \"Default data point cannot be removed\""));
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 40, 60, 100}));

    ASSERT_TRUE(rows()->user_delete(place(rows(), 1)));
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 60, 100}));
    expectRowsFollowBuilder();
}

TEST_P(InterpolateListTest, WithoutDriveGeometryNoRowIsDeleted)
{
    open();
    builder()->SetDriveGeometry(false);
    ASSERT_TRUE(rows()->user_delete(place(rows(), 1)));
    EXPECT_TRUE(shown("mtErrorDialog", "\" \", \"No drive geometry\""));
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 40, 60, 100}));
    expectRowsFollowBuilder();
}

TEST_P(InterpolateListTest, AMovedRowMovesItsDataPoint)
{
    open();
    // No row has been deleted, so places and row numbers agree here. Moving place 1 to 2 turns 0,
    // 40, 60, 100 into 0, 60, 40, 100, and the second move restores it.
    ASSERT_TRUE(rows()->user_move(1, 2));
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 60, 40, 100}));
    expectRowsFollowBuilder();
    ASSERT_TRUE(rows()->user_move(2, 1));
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 40, 60, 100}));
    expectRowsFollowBuilder();
}

TEST_P(InterpolateListTest, AMoveTheBuilderRefusesIsUndoneWhateverItsCode)
{
    for (int code : {3775803, 1020}) {
        SCOPED_TRACE(code);
        if (!m_list)
            open();
        // The refusal is set anew for each code. The dialog is opened only once, so the second
        // pass also relies on the first having put rows and builder back in order.
        builder()->RefuseOperation(CB::InterpolateMoveDown, code, 1);
        ASSERT_TRUE(rows()->user_move(1, 2));
        EXPECT_EQ(reported(code), 1u);
        EXPECT_EQ(xs(builder()), (std::vector<double>{0, 40, 60, 100}));
        expectRowsFollowBuilder();
    }
}

TEST_P(InterpolateListTest, RowsDeletedEarlierCountNeitherInNumbersNorInIndexes)
{
    open({point(0, 0, true), point(20, 0, false), point(40, 0, false), point(60, 0, false), point(100, 0, true)});
    ASSERT_TRUE(rows()->user_delete(place(rows(), 1)));
    // With X 20 gone the builder holds 0, 40, 60, 100, and live row 2 is X 60 at index 2. Counting
    // the deleted row would give index 3 and change X 100 instead.
    ASSERT_TRUE(edit(rows(), 2, GetParam().valueField, GetParam().value));
    EXPECT_DOUBLE_EQ(heldValue(2), GetParam().held) << "the row after the deleted one edits data point 2";
    EXPECT_DOUBLE_EQ(heldValue(1), 0.0);
    ASSERT_TRUE(rows()->user_move(place(rows(), 2), place(rows(), 1)));
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 60, 40, 100}));
    expectRowsFollowBuilder();
}

TEST_P(InterpolateListTest, ARefusedEditShowsWhatTheBuilderHolds)
{
    open();
    // This refusal outlasts one edit: the point edit further down meets it too, which is why X
    // stays 40 and does not become 45.
    builder()->RefuseOperation(CB::InterpolateEdit, 1021);
    ASSERT_TRUE(edit(rows(), 1, GetParam().valueField, GetParam().value));
    EXPECT_EQ(reported(1021), 1u);
    EXPECT_DOUBLE_EQ(heldValue(1), 0.0);
    EXPECT_DOUBLE_EQ(rowValue(1), 0.0) << "the row shows the builder's value, not the refused one";

    ASSERT_TRUE(edit(rows(), 1, "Point", "45 0 0"));
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 40, 60, 100}));
    expectRowsFollowBuilder();
}

TEST_P(InterpolateListTest, ARefusedAddLeavesTheNewRowWithoutAPoint)
{
    open();
    builder()->RefuseOperation(CB::InterpolateAdd, 1022);
    ASSERT_TRUE(rows()->user_add());
    ASSERT_TRUE(edit(rows(), 4, "Point", "30 0 0"));
    EXPECT_EQ(reported(1022), 1u);
    EXPECT_EQ(builder()->GetNumberOfDataPoints(), 4);
    // The row survives the refused add but remains a new item, and its point block must be emptied
    // again: tag 0 means that it holds no point.
    Velkor::UICOMP* added = rows()->place_component(place(rows(), 4));
    EXPECT_TRUE(InterpolateList::RowOf(added)->IsNewItem());
    auto* vector = dynamic_cast<InterpolateVector*>(added);
    UICOMP_point* block = vector ? vector->GetPointBlock() : static_cast<InterpolateAngle*>(added)->GetPointBlock();
    EXPECT_EQ(block->ask_point_tag(), 0u);
}

TEST_P(InterpolateListTest, ThePointOfASystemDefinedDataPointStays)
{
    open();
    std::string problem;
    if (GetParam().vector) {
        // Calls user_edit directly because edit() expects success. The vector list rejects the
        // input itself, whereas the angle list accepts it, warns and puts the old point back.
        EXPECT_FALSE(rows()->user_edit(place(rows(), 0), "Point", "5 0 0", problem))
            << "the vector list makes the point insensitive";
    } else {
        ASSERT_TRUE(edit(rows(), 0, "Point", "5 0 0"));
        EXPECT_TRUE(shown("mtWarningDialog", "System-defined vectors cannot be moved or reordered."));
    }
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 40, 60, 100}));
    expectRowsFollowBuilder();
}

TEST_P(InterpolateListTest, APointOnAnotherDataPointIsRefused)
{
    open();
    ASSERT_TRUE(rows()->user_add());
    // Differs from the data point at X 60 only in Z. Since a picked Z ends up as 0, both come to
    // (60, 0, 0) and the new row gets no data point.
    ASSERT_TRUE(edit(rows(), 4, "Point", "60 0 3"));
    EXPECT_TRUE(shown("mtWarningDialog", "The selected point converges with an existing vector location."));
    EXPECT_EQ(builder()->GetNumberOfDataPoints(), 4);
}

TEST_P(InterpolateListTest, ResetToDefaultAsksFirstAndKeepsOnlyTheSystemDefinedDataPoints)
{
    open();
    // The scripted answer serves the first confirmation only. The second click has none scripted
    // and the reset goes ahead.
    standin::script_answer("modal", -3);
    Velkor::UIFW_events::Deliver(m_list->GetResetButton());
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 40, 60, 100})) << "Cancel changes nothing";
    // The list reports an event only for a reset that took place: 0 after Cancel, 6 after the
    // reset below.
    EXPECT_EQ(m_list->GetEventOfComponent(), 0);

    Velkor::UIFW_events::Deliver(m_list->GetResetButton());
    EXPECT_TRUE(shown("mtWarningDialog", "\"Reset Confirmation\""));
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 100}));
    EXPECT_EQ(column(rows(), 1), (std::vector<std::string>{"sys", "sys"}));
    EXPECT_EQ(m_list->GetEventOfComponent(), 6);
    expectRowsFollowBuilder();
}

// Emptying the rows hands each to the delete callback, which then only tidies
// up: the builder hears of nothing, and Add turns sensitive only for a new row.
TEST_P(InterpolateListTest, EmptyingTheRowsOnlyTidiesUp)
{
    open();
    const std::size_t journalled = standin::count("JAM:CAM.");
    for (const bool withNewRow : {true, false}) {
        SCOPED_TRACE(withNewRow ? "a new row and data rows" : "data rows only");
        // A new row makes Add insensitive by itself. With data rows only it has to be switched off
        // by hand, so that the check after the reset can tell whether deleting data rows turned it
        // on.
        if (withNewRow)
            ASSERT_TRUE(rows()->user_add());
        else
            rows()->set_add_button_sensitivity(false);
        ASSERT_FALSE(rows()->ask_add_button_sensitivity());
        // The qualified name runs the base class's version even if the list's own class overrides
        // it. The rows are filled again from the builder, so the second pass starts with four data
        // rows and no new one.
        m_list->InterpolateList::ResetList();
        EXPECT_EQ(rows()->ask_add_button_sensitivity(), withNewRow);
        EXPECT_EQ(standin::count("JAM:CAM."), journalled) << "nothing reaches the builder";
        EXPECT_EQ(xs(builder()), (std::vector<double>{0, 40, 60, 100}));
        expectRowsFollowBuilder();
    }
}

TEST_P(InterpolateListTest, OnACurveDriveTheRowsFollowTheBuildersOrder)
{
    drive(20);
    open();
    ASSERT_TRUE(rows()->user_add());
    // The row was added last, but its data point goes between 40 and 60, so row 4 becomes row 2.
    // Later row numbers in this test refer to the new order.
    ASSERT_TRUE(edit(rows(), 4, "Point", "50 0 0"));
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 40, 50, 60, 100}));
    expectRowsFollowBuilder();
    // Row 1 is X 40. At 70 it passes 50 and 60, so editing a point can reorder the rows as well as
    // adding one can.
    ASSERT_TRUE(edit(rows(), 1, "Point", "70 0 0"));
    EXPECT_EQ(xs(builder()), (std::vector<double>{0, 50, 60, 70, 100}));
    expectRowsFollowBuilder();
}

// A drive with the blade tool axis keeps its vectors in the order of the
// blade (its angles as they were entered): the rows follow the builder.
TEST_P(InterpolateListTest, OnABladeDriveTheRowsFollowTheBuildersOrder)
{
    drive(140);
    open();
    ASSERT_TRUE(rows()->user_add());
    ASSERT_TRUE(edit(rows(), 4, "Point", "50 0 0"));
    // Only the vectors have a fixed order to check here. For the angles it is enough that the rows
    // match whatever order the builder holds.
    if (GetParam().vector) {
        EXPECT_EQ(xs(builder()), (std::vector<double>{0, 40, 50, 60, 100}));
    }
    expectRowsFollowBuilder();
    ASSERT_TRUE(edit(rows(), 1, "Point", "70 0 0"));
    if (GetParam().vector) {
        EXPECT_EQ(xs(builder()), (std::vector<double>{0, 50, 60, 70, 100}));
    }
    expectRowsFollowBuilder();
}

TEST_P(InterpolateListTest, AnEmptyListGetsANewRowWithTheFocus)
{
    open({});
    // The new row is expected only once the list has the focus. Its text is the same for both
    // families and is not the newText of either.
    m_list->focus(true);
    EXPECT_EQ(column(rows(), 0), (std::vector<std::string>{"##10New"}));
    EXPECT_FALSE(rows()->ask_add_button_sensitivity());
}

// The generator ends each test name with "vector" or "angle" in place of an index. GoogleTest
// requires these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Families, InterpolateListTest, ::testing::ValuesIn(Families),
                         [](const ::testing::TestParamInfo<Family>& family) { return std::string(family.param.name); });

} // namespace Velkor::CamUI
