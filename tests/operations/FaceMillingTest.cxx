/*
 * Exercises the face milling dialog through simulated user input and compares what it shows with
 * what its builder holds. The fixture supplies an operation, a builder and a data object, and each
 * test opens the dialog on just the item codes it needs. Run-on and run-off fields depend on the
 * cut pattern and on the run-off type, so tests set these on the builder before opening, or change
 * them through a widget and look again. Journal handlers, environment settings and scripted
 * machine answers stand in for the host, and the call log shows which errors and generators were
 * reached.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "FaceFamilyFixture.hxx"

#include "Probes.hxx"
#include "artisan/CutPattern.hxx"
#include "artisan/FaceMillingBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/RoundPointBuilder.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "frameset/Session.hxx"
#include "kernos/Control.hxx"
#include "kernos/Error.hxx"
#include "machina/PlanarQueries.hxx"
#include "machina/Setup.hxx"
#include "navis/ItemList.hxx"
#include "operations/CamUI_FaceMilling.hxx"
#include "pathedit/CamUI_RoundPoint.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

using Velkor::CamBuilder::FaceMillingBuilder;

namespace {
// A number as a user types it, to the last digit.
std::string typed(double value)
{
    // Fifteen significant digits keep 49.99999999995 distinct from 50, where a plain %g would
    // round it to 50 and defeat the tolerance cases.
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The codes of the item list a sub-dialog opens on, run by `run`.
template <class Run>
std::vector<int> sub_dialog_codes(Run run)
{
    // The callback fills this local by reference, so it has to be registered before run is called,
    // and run must open and finish the dialog before it returns. If no dialog opens, the result is
    // empty.
    std::vector<int> codes;
    frameset::drive_next_dialog([&codes](frameset::Session& session) {
        CAM_items_list_s* list = static_cast<Cstd*>(session.dialog())->GetItemList();
        for (int i = 0; i < list->count; ++i)
            codes.push_back(list->items[i].code);
    });
    run();
    return codes;
}
} // namespace

class FaceMillingTest : public FaceFamilyTest {
protected:
    static constexpr int RunOnPattern = 1;

    void SetUp() override
    {
        FaceFamilyTest::SetUp();
        builder = useOperation<FaceMillingBuilder>("Velkor::PMOP_fc", "Velkor::CamBuilder::FaceMillingBuilder",
                                                   "FACE_MILLING");
        // Pattern 1 is the single entry in this list, which is why the tests use pattern 0 for a
        // pattern without run-on fields.
        builder->SetQueryAPatterns({RunOnPattern});
    }

    // Hides the base open to fix the class name, which is what makes the downcast valid.
    FaceMilling* open(std::initializer_list<int> codes)
    {
        return static_cast<FaceMilling*>(FaceFamilyTest::open("Velkor::CamUI::FaceMilling", codes));
    }

    // Points at the builder the base fixture holds. Another useOperation call deletes that
    // builder, so this pointer has to be assigned again from its result.
    FaceMillingBuilder* builder = nullptr;
};

TEST_F(FaceMillingTest, PlacesItsOwnItemsInOrder)
{
    // Labels are compared in placement order. Item 4289 places two components, the run-off choice
    // and its distance, so it expects two labels.
    const struct {
        int code;
        std::vector<std::string> labels;
    } items[] = {
        {4186, {"Rounding"}},
        {4235, {"Extend to Part Outline"}},
        {4288, {"Tool Run On"}},
        {4289, {"Tool Run Off", "Distance"}},
        {4290, {"Single Pass Offset"}},
    };
    open({4186, 4235, 4288, 4289, 4290});
    for (const auto& item : items)
        EXPECT_EQ(placed(item.code), item.labels) << "item " << item.code;
}

TEST_F(FaceMillingTest, OffersNoCutLevelsDialog)
{
    EXPECT_EQ(open({16})->CutLevelsDialog(), -3);
}

TEST_F(FaceMillingTest, RunOnAndRunOffShowOnlyForPatternsThatTakeThem)
{
    const struct {
        int pattern;
        const char* runOff;
        bool runOn;
        bool distance;
    } cases[] = {{0, "Specify", false, false}, {RunOnPattern, "Same as Run On", true, false},
                 {RunOnPattern, "Specify", true, true}};
    // Pattern and run-off type are written before the dialog opens, so this checks the initial
    // visibility. With pattern 1 and type 0 the run-on, run-off and offset fields show but the
    // distance does not; type 1 adds the distance. The session is closed at the end of each row so
    // the next one starts from a fresh dialog.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.pattern) + " " + c.runOff);
        builder->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        builder->GetMillCutParameters()->SetProperty("tool_run_off_type", std::string(c.runOff) == "Specify" ? 1 : 0);
        open({4288, 4289, 4290});
        EXPECT_EQ(reachable("Tool Run On") != nullptr, c.runOn);
        EXPECT_EQ(reachable("Tool Run Off") != nullptr, c.runOn);
        EXPECT_EQ(reachable("Single Pass Offset") != nullptr, c.runOn);
        EXPECT_EQ(reachable("Distance") != nullptr, c.distance);
        m_session.reset();
    }
}

TEST_F(FaceMillingTest, ChoosingSpecifyShowsTheRunOffDistance)
{
    builder->GetCutPatternBuilder()->SetCutPattern(RunOnPattern);
    open({4289});
    EXPECT_EQ(reachable("Distance"), nullptr);
    // Delivering the choice has to do two things: reveal the distance in the open dialog and write
    // type 1 to the cut parameters.
    user_sets(reachable("Tool Run Off"), "Specify");
    EXPECT_NE(reachable("Distance"), nullptr);
    EXPECT_EQ(builder->GetMillCutParameters()->GetProperty("tool_run_off_type"),
              JAX_BASE_BUILDER::PropertyValue(1));
}

// Values out of range are reported and kept.
TEST_F(FaceMillingTest, RunOnAndRunOffOutsideTheirRangesAreReported)
{
    // Run-on must lie between 50 and 100 percent of the tool diameter, so with a diameter of 10
    // the limits in mm are 5 and 10. The run-off distance starts at 0 and may reach 10 mm for that
    // tool. A value 5e-11 outside a limit still passes, as 49.99999999995 does, while 49.9 is
    // reported. Without a tool there is no diameter to measure against, and 1000 mm goes
    // unreported.
    const struct {
        const char* field;
        const char* unit;
        double diameter; // below 0: no tool
        double value;
        bool reported;
    } cases[] = {
        {"Tool Run On", "%Tool", 10.0, 49.99999999995, false},
        {"Tool Run On", "%Tool", 10.0, 49.9, true},
        {"Tool Run On", "%Tool", 10.0, 100.1, true},
        {"Tool Run On", "mm", 10.0, 5.0, false},
        {"Tool Run On", "mm", 10.0, 10.0, false},
        {"Tool Run On", "mm", 10.0, 4.9, true},
        {"Tool Run On", "mm", 10.0, 10.1, true},
        {"Tool Run On", "mm", -1.0, 1000.0, false},
        {"Distance", "%Tool", 10.0, 0.0, false},
        {"Distance", "%Tool", 10.0, -0.1, true},
        {"Distance", "mm", 10.0, 10.1, true},
        {"Distance", "mm", 10.0, 0.0, false},
        {"Distance", "mm", 10.0, 10.00000000005, false},
    };
    builder->GetCutPatternBuilder()->SetCutPattern(RunOnPattern);
    // The distance field is shown only for type 1, so the type is set before the dialog opens.
    builder->GetMillCutParameters()->SetProperty("tool_run_off_type", 1);
    FaceMilling* dialog = open({4288, 4289});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.unit + " " + typed(c.value));
        machina::set_tool_diameter(c.diameter);
        InheritableToolDep* field = std::string(c.field) == "Distance" ? dialog->GetToolRunOff() : dialog->GetToolRunOn();
        // The unit is chosen before the number because it decides which limits apply.
        user_sets(field->GetIntent(), c.unit);
        ASSERT_EQ(static_cast<Velkor::CamBuilder::InheritableToolDepBuilder*>(field->GetCompBuilder())->GetUnit(),
                  std::string(c.unit) == "%Tool" ? 1 : 0);
        // Counted after the unit change, so an error raised by the old number in the new unit is
        // not charged to this value.
        const std::size_t before = standin::count("UIFW::ShowError");
        user_sets(field->GetDoubleValue(), typed(c.value));
        EXPECT_EQ(standin::count("UIFW::ShowError") - before, c.reported ? 1u : 0u);
        EXPECT_DOUBLE_EQ(field->GetDoubleValue()->ask_value(), c.value);
    }
}

TEST_F(FaceMillingTest, TheRoundingMenuWritesRoundingAndDecimalsThroughTheJournal)
{
    open({4186});
    user_sets(reachable("Rounding"), ".001");
    EXPECT_TRUE(builder->GetRoundPointBuilder()->GetRounding());
    EXPECT_EQ(builder->GetRoundPointBuilder()->GetDecimals(), 7);

    // Choosing None switches rounding off but leaves the decimals at 7, the value the earlier
    // choice wrote.
    user_sets(reachable("Rounding"), "None");
    EXPECT_FALSE(builder->GetRoundPointBuilder()->GetRounding());
    EXPECT_EQ(builder->GetRoundPointBuilder()->GetDecimals(), 7);
}

TEST_F(FaceMillingTest, ARefusedRoundingIsToldOnceAndTheMenuShowsTheBuilders)
{
    open({4186});
    // This choice goes through and gives the state to fall back to: rounding on, with 7 as both
    // the decimals and the menu value.
    user_sets(reachable("Rounding"), ".001");
    for (int operation : {2, 4}) {
        SCOPED_TRACE(operation);
        const std::size_t reported = standin::calls("UIFW::error").size();
        // A nonzero return makes the journal call fail. Operations 2 and 4 are refused in turn, so
        // a failure at either one must give a single error carrying code 8 and leave builder and
        // menu at 7.
        scribe::set_handler("CAM.RoundPointBuilder", operation, [](std::vector<JAM::Argument>&) { return 8; });
        user_sets(reachable("Rounding"), ".01");
        ASSERT_EQ(standin::calls("UIFW::error").size(), reported + 1);
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), "8, \"\", 0");
        EXPECT_TRUE(builder->GetRoundPointBuilder()->GetRounding());
        EXPECT_EQ(builder->GetRoundPointBuilder()->GetDecimals(), 7);
        EXPECT_EQ(static_cast<UICOMP_enum*>(reachable("Rounding"))->ask_value(), 7);
    }
}

// Cut method 8 generates with the journal paused, and leaves it running
// afterwards, also when generation fails.
TEST_F(FaceMillingTest, GenerationOfCutMethodEightPausesTheJournalOnlyWhileItRuns)
{
    const struct {
        int cutMethod;
        bool fails;
        int pausedWhileGenerating;
    } cases[] = {{8, false, 1}, {8, true, 1}, {0, false, 0}};
    FaceMilling* dialog = open({16});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.cutMethod) + (c.fails ? " failing" : ""));
        builder->GetCutPatternBuilder()->SetCutMethod(c.cutMethod);
        // Starting at -1 tells a handler that never ran from one that ran with the journal
        // unpaused, which gives 0.
        int paused = -1;
        scribe::set_handler("CAM.CAMSetup", 5, [&paused, &c](std::vector<JAM::Argument>&) {
            paused = scribe::pause_depth();
            // The exception leaves through GenerateToolPath itself, so the pause has to be undone
            // on that path too; the depth check after the call covers both ways out.
            if (c.fails)
                throw Error::Exception(975001, "generation failed");
            return 0;
        });
        if (c.fails)
            EXPECT_THROW(dialog->GenerateToolPath(), Error::Exception);
        else
            dialog->GenerateToolPath();
        EXPECT_EQ(paused, c.pausedWhileGenerating);
        EXPECT_EQ(scribe::pause_depth(), 0);
    }
}

TEST_F(FaceMillingTest, GeneratesThroughTheFaceMillingGenerator)
{
    FaceMilling* dialog = open({16});
    GenerateCallback callback{nullptr, nullptr};
    EXPECT_EQ(dialog->GetGenerateCallback(&callback), m_param);
    ASSERT_NE(callback.function, nullptr);
    // The callback is called with the client data it was handed out with, and the log then shows
    // which generator it reaches.
    callback.function(0, nullptr, callback.clientData);
    EXPECT_EQ(standin::count("UI_PMFC_generate_tool_path"), 1u);
}

TEST_F(FaceMillingTest, TheMorePageHoldsOnlyWhatIsOfferedNow)
{
    // The second row differs from the first by two insertions: 4175, 1018, 1017 before 3030, and
    // 3032, 3033 after it. That takes the list from 13 codes to 18.
    const struct {
        bool zigzagVariable;
        bool shankNeck;
        std::vector<int> more;
    } cases[] = {
        {false, false, {1010, 1020, 1017, 3030, 1018, 1019, 3010, 1018, 1017, 4021, 1018, 1015, 1011}},
        {true, true, {1010, 1020, 1017, 4175, 1018, 1017, 3030, 3032, 3033, 1018, 1019, 3010, 1018, 1017, 4021, 1018,
                      1015, 1011}},
    };
    FaceMilling* dialog = open({16});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zigzagVariable);
        // Both settings change while the same dialog stays open, so CuttingDialog has to consult
        // them at each call rather than keep an earlier answer.
        if (c.zigzagVariable)
            kernos::set_env("VQII_CAM_ZIGZAG_OPTIMIZE_STEPOVER", "1");
        else
            kernos::unset_env("VQII_CAM_ZIGZAG_OPTIMIZE_STEPOVER");
        machina::set_planar_answer("CAM_env_shank_neck_clearance", c.shankNeck);
        const std::vector<int> codes = sub_dialog_codes([dialog] { dialog->CuttingDialog(); });
        // The More page comes last, so it is compared as the tail of the list. The start is
        // counted back from the end, so the list must hold at least as many codes as expected.
        const std::vector<int> more(codes.end() - static_cast<long>(c.more.size()), codes.end());
        EXPECT_EQ(more, c.more);
        EXPECT_TRUE(dialog->GetAllowAcrossVoids());
    }
    // Environment variables belong to the process and would otherwise carry over into later tests.
    kernos::unset_env("VQII_CAM_ZIGZAG_OPTIMIZE_STEPOVER");
}

// The picture beside the items follows the focused widget and its value.
TEST_F(FaceMillingTest, TheFocusedWidgetPicksThePicture)
{
    builder->GetCutPatternBuilder()->SetCutPattern(RunOnPattern);
    FaceMilling* dialog = open({22, 4235, 4288, 4289, 4290});
    // The widget pointers are collected once, before any value changes, and the rows run in order
    // on the same dialog. A row with a value sets it first, because the picture name can depend on
    // it: extend to part gives a name ending in 1 or 0.
    const struct {
        OM::Object* widget;
        const char* value; // null: as it is
        const char* picture;
    } cases[] = {
        {dialog->GetExtendToPart(), "1", "cd_extend_to_part_1"},
        {dialog->GetExtendToPart(), "0", "cd_extend_to_part_0"},
        {dialog->GetToolRunOn(), nullptr, "cd_tool_run_on_percent"},
        {dialog->GetToolRunOff(), nullptr, "cd_tool_run_off_distance"},
        {reachable("Tool Run Off"), "Specify", "cd_tool_run_off_specify"},
        {reachable("Tool Run Off"), "Same as Run On", "cd_tool_run_off_same_as"},
        {dialog->GetSinglePassOffset(), nullptr, "cd_single_pass_offset_percent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        if (c.value)
            user_sets(static_cast<Velkor::UICOMP*>(c.widget), c.value);
        EXPECT_STREQ(dialog->AskImageForActiveChild(c.widget), c.picture);
    }
}

} // namespace Velkor::CamUI
