/*
 * Drives the motion output panel the way a user would, then compares the fields it shows with the
 * values its builder holds, the errors displayed and the calls journaled. SetUp prepares one
 * builder with a parameter object and tolerance limits and hands it to the operation's builder. A
 * test may change that builder further before openPanel builds the dialog, because the panel takes
 * its starting state from it. After that, input goes through user_sets, which enters the text and
 * delivers the event, so the panel has reacted by the time the next check runs.
 */
#include "framework/OperationFixture.hxx"

#include <cstdio>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "Probes.hxx"
#include "artisan/ArcOutputTypeCiBuilder.hxx"
#include "cutting/CamUI_ArcOutputTypeCi.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// The motion output panel inside the operation dialog that places it (item
// 3021), on the operation's motion output builder.
class MotionOutputTest : public OperationTest {
protected:
    // The base fixture must come first, since m_param and m_operationBuilder are used right after
    // it. The builder has to be attached before a test calls openPanel, as the panel is built on
    // the builder the operation then holds.
    void SetUp() override
    {
        OperationTest::SetUp();
        m_arcOutput = make<CamBuilder::ArcOutputTypeCiBuilder>("Velkor::CamBuilder::ArcOutputTypeCiBuilder");
        m_arcOutput->SetParamObject(m_param);
        // These limits are what the clamping test relies on: 0.001 to 0.5 for NURBS and 0.01 to
        // 0.2 for the spline value. They appear in the expected messages with six decimals, so a
        // change here must be repeated there. The percent limits, 10 to 200, are not set here.
        m_arcOutput->SetNurbsFitToleranceLimits(0.001, 0.5);
        m_arcOutput->SetSplineFitToleranceValueLimits(0.01, 0.2);
        m_operationBuilder->SetArcOutputTypeCiBuilder(m_arcOutput);
    }

    // Opens a dialog that holds just item 3021 and looks the panel up by that number. The result
    // is null unless exactly one component is found, so a test that dereferences it should assert
    // on it first.
    ArcOutputTypeCi* openPanel()
    {
        // Held in a member, not a local, so the list outlives this call while the dialog opened on
        // it is in use.
        m_items = std::make_unique<ItemList>(std::initializer_list<std::pair<int, const char*>>{{3021, ""}});
        open(*m_items);
        UICOMP** found = nullptr;
        int count = 0;
        dialog()->GetComponents(3021, 0, &found, &count);
        ArcOutputTypeCi* panel = count == 1 ? static_cast<ArcOutputTypeCi*>(found[0]) : nullptr;
        // Only the array of pointers is released here; the panel was read out of it beforehand and
        // still belongs to the open dialog.
        SM_free(found);
        return panel;
    }

    // Entering the text and delivering the event are two steps, and the panel's reaction, such as
    // clamping or a write to the builder, comes with the delivery. A failed ASSERT leaves only
    // this helper, so the calling test goes on.
    void user_sets(UICOMP* widget, const std::string& text)
    {
        std::string problem;
        ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
        m_session->deliver(widget);
    }

    // The texts the framework's error display showed with code -1.
    std::vector<std::string> clampMessages() const
    {
        std::vector<std::string> texts;
        for (const auto& call : standin::calls("UIFW::error")) {
            // A shown call reads: -1, "text", 0. The prefix with its opening quote takes 5
            // characters and the closing quote with the final argument takes 4, hence the start at
            // 5 and a length of size minus 9. Errors with other codes are passed over.
            const std::string shown = shown_error(call);
            if (shown.rfind("-1, ", 0) == 0)
                texts.push_back(shown.substr(5, shown.size() - 9));
        }
        return texts;
    }

    // Set anew by SetUp for each test; tests use it both to prepare the state and to read back
    // what the panel wrote.
    CamBuilder::ArcOutputTypeCiBuilder* m_arcOutput = nullptr;
    std::unique_ptr<ItemList> m_items;
};

// Walks one open panel through the types and checks which fields are visible after each choice.
// The rows run in order on the same panel, so a setting made in one row is still there in the
// next.
TEST_F(MotionOutputTest, TheOutputTypeShowsTheFieldsOfItsKind)
{
    ArcOutputTypeCi* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ask_num_dialog_items(), 9);
    EXPECT_EQ(panel->GetTypeComp()->ask_choices(),
              (std::vector<std::string>{"Line", "Arc - Perp to Tool Axis", "Arc - Perp/par to Tool Axis", "Nurbs",
                                        "Molvane Spline"}));
    // The flags stand in the order of the checks below. The angle field needs both Nurbs and
    // joined segments: the second row enters "0" and hides it, the third enters "1" and shows it.
    // For the spline type, the kind decides whether the percent or the value field is up.
    const struct {
        const char* type;
        bool join, angle, nurbsTolerance, splineKind, percent, value, lineArc;
        const char* joinSegments; // null: leave it
        const char* kind;
    } cases[] = {
        {"Line", false, false, false, false, false, false, false, nullptr, nullptr},
        {"Nurbs", true, false, true, false, false, false, false, "0", nullptr},
        {"Nurbs", true, true, true, false, false, false, false, "1", nullptr},
        {"Molvane Spline", false, false, false, true, true, false, true, nullptr, "% Tolerance"},
        {"Molvane Spline", false, false, false, true, false, true, true, nullptr, "Part Units"},
        {"Arc - Perp to Tool Axis", false, false, false, false, false, false, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.kind ? std::string(", ") + c.kind : ""));
        user_sets(panel->GetTypeComp(), c.type);
        // A null entry must not be sent: Line, for example, hides the join toggle, and no value is
        // meant to be entered there.
        if (c.joinSegments)
            user_sets(panel->GetJoinSegmentsComp(), c.joinSegments);
        if (c.kind)
            user_sets(panel->GetSplineKindComp(), c.kind);
        EXPECT_EQ(panel->GetJoinSegmentsComp()->is_visible(), c.join);
        EXPECT_EQ(panel->GetAngleToleranceComp()->is_visible(), c.angle);
        EXPECT_EQ(panel->GetNurbsToleranceComp()->is_visible(), c.nurbsTolerance);
        EXPECT_EQ(panel->GetSplineKindComp()->is_visible(), c.splineKind);
        EXPECT_EQ(panel->GetSplinePercentComp()->is_visible(), c.percent);
        EXPECT_EQ(panel->GetSplineValueComp()->is_visible(), c.value);
        EXPECT_EQ(panel->GetLineOutputComp()->is_visible(), c.lineArc);
        EXPECT_EQ(panel->GetArcOutputComp()->is_visible(), c.lineArc);
    }
    // The last row picked the arc type at position 1. The spline kind from the fifth row and the
    // joined segments from the third are still in the builder, which shows that hiding a field
    // does not reset its value.
    EXPECT_EQ(m_arcOutput->GetOutputType(), 1);
    EXPECT_EQ(m_arcOutput->GetSplineFitToleranceType(), 1);
    EXPECT_TRUE(m_arcOutput->GetNurbsJoinSegments());
}

// The builder numbers the types one below the list: a type it does not
// offer is hidden, and a builder on such a type takes the first offered one.
TEST_F(MotionOutputTest, TypesTheBuilderDoesNotOfferAreHidden)
{
    // Invalid types count from -1, so -1 and 3 hide the options at positions 0 (Line) and 4
    // (Molvane Spline). The output type itself uses the list position: 0 is Line, so the builder
    // starts on a hidden type and must move to position 1, both in the list and in the builder.
    m_arcOutput->SetInvalidTypes({-1, 3});
    m_arcOutput->SetProperty("output_type", 0);
    ArcOutputTypeCi* panel = openPanel();
    EXPECT_FALSE(panel->GetTypeComp()->ask_option_visibility(0));
    EXPECT_FALSE(panel->GetTypeComp()->ask_option_visibility(4));
    EXPECT_TRUE(panel->GetTypeComp()->ask_option_visibility(3));
    EXPECT_EQ(panel->GetTypeComp()->ask_value(), 1);
    EXPECT_EQ(m_arcOutput->GetOutputType(), 1);
}

// Without a parameter object the panel still exists and knows its builder, but its widget getters
// give null. A caller therefore has to check the widget and not just the panel.
TEST_F(MotionOutputTest, APanelWithoutTheBuildersParameterObjectHasNoWidgets)
{
    m_arcOutput->SetParamObject(nullptr);
    ArcOutputTypeCi* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetCompBuilder(), m_arcOutput);
    EXPECT_EQ(panel->GetTypeComp(), nullptr);
    ArcOutputTypeCi* none = ArcOutputTypeCiFactory::Create(nullptr);
    EXPECT_EQ(none->GetCompBuilder(), nullptr);
    EXPECT_EQ(none->GetTypeComp(), nullptr);
    // Made directly by the factory and never placed in a dialog, so the test has to delete it
    // itself.
    OM_delete_object(none);
}

// A tolerance outside its limits (by more than 1e-10) is clamped to the
// limit it passed, with a message; the spline values are then written
// through the builder's journal.
TEST_F(MotionOutputTest, TolerancesOutsideTheirLimitsAreClampedWithAMessage)
{
    // Rows without a message lie inside the limits or pass them by less than 1e-10. 9.99999999995
    // is only 5e-11 below 10 and stays as entered, while 9.9999 is 1e-4 below and becomes 10. The
    // kind also selects the field: a null kind means the NURBS tolerance.
    const struct {
        const char* type;
        const char* kind;
        const char* field;
        double entered;
        double taken;
        const char* message; // null: none
    } cases[] = {
        {"Molvane Spline", "% Tolerance", "Percent of Intol and Outtol", 9.99999999995, 9.99999999995, nullptr},
        {"Molvane Spline", "% Tolerance", "Percent of Intol and Outtol", 9.9999, 10,
         "Spline Fitting Tolerance Percent must be between 10 and 200.\nIt will be set to 10 automatically."},
        {"Molvane Spline", "% Tolerance", "Percent of Intol and Outtol", 250, 200,
         "Spline Fitting Tolerance Percent must be between 10 and 200.\nIt will be set to 200 automatically."},
        {"Molvane Spline", "% Tolerance", "Percent of Intol and Outtol", 200.00000000005, 200.00000000005, nullptr},
        {"Molvane Spline", "Part Units", "Tolerance Value", 0.001, 0.01,
         "Spline Fitting Tolerance Value must be between 0.010000 and 0.200000.\nIt will be set to 0.010000 "
         "automatically."},
        {"Molvane Spline", "Part Units", "Tolerance Value", 0.3, 0.2,
         "Spline Fitting Tolerance Value must be between 0.010000 and 0.200000.\nIt wiil be set to 0.200000 "
         "automatically."},
        {"Molvane Spline", "Part Units", "Tolerance Value", 0.19999999999995, 0.19999999999995, nullptr},
        {"Nurbs", nullptr, "Fitting Tolerance", 0.0001, 0.001,
         "Nurbs Fitting Tolerance must be between 0.001000 and 0.500000.\nIt will be set to 0.001000 automatically."},
        {"Nurbs", nullptr, "Fitting Tolerance", 0.7, 0.5,
         "Nurbs Fitting Tolerance must be between 0.001000 and 0.500000.\nIt will be set to 0.500000 automatically."},
        {"Nurbs", nullptr, "Fitting Tolerance", 0.0009999999999, 0.0009999999999, nullptr},
    };
    ArcOutputTypeCi* panel = openPanel();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.entered));
        user_sets(panel->GetTypeComp(), c.type);
        if (c.kind)
            user_sets(panel->GetSplineKindComp(), c.kind);
        UICOMP_double* field = std::string(c.field) == "Tolerance Value" ? panel->GetSplineValueComp()
                               : c.kind                                  ? panel->GetSplinePercentComp()
                                                                         : panel->GetNurbsToleranceComp();
        // Messages pile up over the rows, so each row compares with the count taken just before
        // its own entry.
        const std::size_t messages = clampMessages().size();
        char entered[40];
        // Seventeen significant digits bring back exactly the same double. With fewer, such as the
        // six decimals of std::to_string, 9.99999999995 would be entered as 10 and the row would
        // no longer test the 1e-10 margin.
        std::snprintf(entered, sizeof entered, "%.17g", c.entered);
        user_sets(field, entered);
        EXPECT_DOUBLE_EQ(field->ask_value(), c.taken);
        const double held = !c.kind                                        ? m_arcOutput->GetNurbsFitTolerance()
                            : std::string(c.field) == "Tolerance Value" ? m_arcOutput->GetSplineFitToleranceValue()
                                                                         : m_arcOutput->GetSplineFitTolerancePercent();
        EXPECT_DOUBLE_EQ(held, c.taken);
        // An ASSERT, because back() below needs a message to exist. It also catches a message that
        // appears for a value within the margin.
        ASSERT_EQ(clampMessages().size(), messages + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(clampMessages().back(), c.message);
        }
    }
    // Seven is the number of spline rows, four for the percent and three for the value. Entries
    // that needed no clamping are journaled too, while the three NURBS rows add nothing. Adding a
    // spline row changes this count.
    EXPECT_EQ(journal_log::journal("CAM.ArcOutputTypeCiBuilder 1").size(), 7u);
}

// The NURBS field is bound: a clamped tolerance reaches the builder through
// the binding, not through the builder's journal.
TEST_F(MotionOutputTest, AClampedNurbsToleranceReachesTheBuilderThroughItsBinding)
{
    // Position 3 is Nurbs, set before opening so that the tolerance field is up without a choice
    // of type by the user.
    m_arcOutput->SetProperty("output_type", 3);
    ArcOutputTypeCi* panel = openPanel();
    user_sets(panel->GetNurbsToleranceComp(), "0.0001");
    EXPECT_DOUBLE_EQ(m_arcOutput->GetNurbsFitTolerance(), 0.001);
    EXPECT_TRUE(journal_log::journal("CAM.ArcOutputTypeCiBuilder").empty());
}

// A tolerance the builder refuses is reported, and the field shows the
// builder's value again.
TEST_F(MotionOutputTest, ARefusedToleranceIsReportedAndTheFieldShowsTheBuilders)
{
    m_arcOutput->SetProperty("output_type", 4);
    m_arcOutput->SetSplineTolerances(100, 0.05);
    // Comes after the starting tolerances of 100 and 0.05 are in place, so the refusal meets only
    // what the panel tries to write.
    m_arcOutput->RefuseWrites(3520011);
    ArcOutputTypeCi* panel = openPanel();
    // 250 is over the limit of 200 as well, so a clamping message can come first; the check
    // therefore looks at the last error. The field ends at 100, neither the entered nor the
    // clamped value.
    user_sets(panel->GetSplinePercentComp(), "250");
    EXPECT_EQ(shown_error(standin::calls("UIFW::error").back()), "3520011, \"\", 0");
    EXPECT_DOUBLE_EQ(panel->GetSplinePercentComp()->ask_value(), 100);
    EXPECT_DOUBLE_EQ(m_arcOutput->GetSplineFitTolerancePercent(), 100);
    user_sets(panel->GetSplineKindComp(), "Part Units");
    // 0.1 lies within 0.01 to 0.2, so only the refusal can bring the field back to 0.05.
    user_sets(panel->GetSplineValueComp(), "0.1");
    EXPECT_DOUBLE_EQ(panel->GetSplineValueComp()->ask_value(), 0.05);
}

// Raised, the tolerance stays the builder's: the field shows it again and the
// error goes on to the host.
TEST_F(MotionOutputTest, ARaisedToleranceShowsTheBuilders)
{
    m_arcOutput->SetProperty("output_type", 4);
    m_arcOutput->SetSplineTolerances(100, 0.05);
    ArcOutputTypeCi* panel = openPanel();
    // Call 1 is the one the clamping test counts in the journal, the write of the spline
    // tolerances. Here it raises an exception instead of returning an error code.
    scribe::refuse("CAM.ArcOutputTypeCiBuilder", 1, 77, 1, scribe::Refusal::Raise);
    std::string problem;
    // Enters the text without the fixture's helper, because that would deliver the event too, and
    // the delivery has to stand alone inside EXPECT_THROW.
    ASSERT_TRUE(frameset::user_sets(panel->GetSplinePercentComp(), "150", problem)) << problem;
    EXPECT_THROW(m_session->deliver(panel->GetSplinePercentComp()), Velkor::Error::Exception);
    EXPECT_DOUBLE_EQ(panel->GetSplinePercentComp()->ask_value(), 100);
    EXPECT_DOUBLE_EQ(m_arcOutput->GetSplineFitTolerancePercent(), 100);
    // 150 is within the limits, so no clamping message is due, and the exception must reach the
    // caller without being displayed on the way.
    EXPECT_EQ(standin::count("UIFW::error"), 0u);
}

// The spline fields do not follow the builder by themselves. The builder is changed behind the
// open panel, and on_hijack has to read both values again; without it the fields would keep what
// they showed at opening.
TEST_F(MotionOutputTest, TheUnboundTolerancesShowTheBuilderAgainWhenTheDialogComesBack)
{
    m_arcOutput->SetProperty("output_type", 4);
    ArcOutputTypeCi* panel = openPanel();
    m_arcOutput->SetSplineTolerances(150, 0.07);
    panel->on_hijack();
    EXPECT_DOUBLE_EQ(panel->GetSplinePercentComp()->ask_value(), 150);
    EXPECT_DOUBLE_EQ(panel->GetSplineValueComp()->ask_value(), 0.07);
}

} // namespace Velkor::CamUI
