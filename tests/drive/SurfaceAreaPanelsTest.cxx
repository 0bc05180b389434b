/*
 * These tests cover the surface area part of the surface contour dialog: cut area, cut steps, cut
 * direction, material flip, tool position, contact points, gouge and offset. driveSurfaces sets up
 * the drive method, its processor and the drive surfaces, and must run before openAll builds the
 * panels on them. A test then scripts what the host will answer, works a widget, and compares the
 * surface builder, the journal and the log of host calls. The log runs on within a test, so many
 * checks take a count before the action and look at the difference. Script answers must be set
 * before the action that uses them up.
 */
#include "drive/SurfaceContourFixture.hxx"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "JournalLog.hxx"
#include "artisan/DmSurfBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/Stepover.hxx"
#include "contora/ProcessorRun.hxx"
#include "drive/CamUI_DmSurfCutAreaCi.hxx"
#include "drive/CamUI_DmSurfCutStepCi.hxx"
#include "drive/CamUI_DmSurfDispContactCi.hxx"
#include "drive/CamUI_DmSurfDriveGougeCi.hxx"
#include "drive/CamUI_DmSurfDriveStockCi.hxx"
#include "drive/CamUI_DmSurfSelectCutDirCi.hxx"
#include "drive/CamUI_DmSurfToolPosCi.hxx"
#include "drive/CamUI_FlipMaterialCi.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "milldlg/SurfaceArea.hxx"
#include "navis/StatusForm.hxx"
#include "pathcalc/SurfaceArea.hxx"

namespace Velkor::CamUI {

using CamBuilder::SurfacePercentages;

class SurfaceAreaPanelsTest : public SurfaceContourTest {
protected:
    // The operation drives over `surfaces` surfaces by drive method `code`
    // (30 surface area, 35 streamline); -1: its processor has no surface list.
    void driveSurfaces(int code, int surfaces)
    {
        // The type on the builder and the processor on the parameter object are set from the same
        // code, so that the two agree.
        m_contour->SetDriveMethodType(code);
        DPM* processor = contora::set_drive_method(m_param, code, true);
        // The tag of the parameter object is repeated once for each surface, since only their
        // number matters here. With -1 the builder gets an empty list.
        std::vector<OM::tag_t> tags(static_cast<std::size_t>(surfaces < 0 ? 0 : surfaces), OM_ask_object_tag(m_param));
        surface()->SetDriveSurfaces(tags);
        // The class is asked for before the cast, because not every drive method code gives a
        // processor with a surface list.
        if (surfaces >= 0 && OM::registry::is_a(processor, "Velkor::SurfaceGridProcessor"))
            static_cast<SurfaceGridProcessor*>(processor)->SetSurfaceList(SGRID_list_s{tags, 1});
    }

    // An item missing from this list leaves its panel null, as the test of item 36 shows for item
    // 35.
    SurfaceContour* openAll() { return open({35, 36, 38, 39, 41, 43, 44}); }

    CamBuilder::DmSurfBuilder* surface() const { return m_contour->GetDmSurfBuilder(); }
    DmSurfCutAreaCi* cutArea() const { return dialog()->GetSurfaceCutArea(); }

    // The user chooses `area` in "Cut Area" (again, if it is chosen).
    void chooseCutArea(const char* area) { user_sets(cutArea()->GetCutAreaComp(), area); }

    // The calls of `name` logged since `from` of them were.
    static std::vector<standin::LogEntry> callsSince(std::string_view name, std::size_t from)
    {
        std::vector<standin::LogEntry> all = standin::calls(name);
        // Without the limit, a `from` beyond the end, as after the log was cleared, would make a
        // range that runs backwards.
        return {all.begin() + static_cast<std::ptrdiff_t>(std::min(from, all.size())), all.end()};
    }

    static bool endsWith(const std::string& text, const std::string& end)
    {
        // The lengths are compared first: with a shorter text the subtraction would wrap round and
        // compare would throw.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    }

    std::vector<std::string> percentageWrites() const
    {
        std::vector<std::string> writes;
        // The six operations must stay next to each other in the enum for this loop to meet them
        // all. The result is ordered by operation and not by time, so it serves for counting. The
        // blank after the number keeps operation 1 apart from 10.
        for (int operation = CamBuilder::DmSurfSetStartFirst; operation <= CamBuilder::DmSurfSetEndStep; ++operation)
            for (const std::string& call : journal_log::journal("CAM.DmSurfBuilder " + std::to_string(operation) + " "))
                writes.push_back(call);
        return writes;
    }
};

TEST_F(SurfaceAreaPanelsTest, TheCutStepShowsTheFieldsOfItsChoice)
{
    struct Case {
        const char* step;
        int pattern;
        std::vector<bool> shown; // intol, outol, first, second, third
        const char* second;
    };
    // Only by number does the pattern matter: with pattern 4 three counts are asked for, with
    // pattern 1 only two, and the second field is then named "Last Cut".
    const Case cases[] = {
        {"Tolerances", 4, {true, true, false, false, false}, "Second Cut"},
        {"##43Number", 4, {false, false, true, true, true}, "Second Cut"},
        {"##43Number", 1, {false, false, true, true, false}, "Last Cut"},
    };
    driveSurfaces(30, 2);
    openAll();
    for (const Case& c : cases) {
        // The pattern is set on the builder before the choice is made, because making the choice
        // is what brings the fields up to date. From the second case to the third the choice is
        // the same and only the pattern differs.
        surface()->GetCutPatternBuilder()->SetCutPattern(c.pattern);
        DmSurfCutStepCi* panel = dialog()->GetSurfaceCutStep();
        user_sets(panel->GetCutStepComp(), c.step);
        const std::vector<bool> shown = {panel->GetIntol()->is_visible(), panel->GetOutol()->is_visible(),
                                         panel->GetFirstCut()->is_visible(), panel->GetSecondCut()->is_visible(),
                                         panel->GetThirdCut()->is_visible()};
        EXPECT_EQ(shown, c.shown) << c.step << " " << c.pattern;
        EXPECT_STREQ(panel->GetSecondCut()->ask_label(), c.second) << c.step << " " << c.pattern;
    }
    EXPECT_EQ(surface()->GetCutStepOption(), 1) << "the choice is bound";
    user_sets(dialog()->GetSurfaceCutStep()->GetFirstCut(), "7");
    EXPECT_EQ(surface()->GetFirstCutCount(), 7);

    // Without a processor only two counts of cuts are asked for.
    contora::set_drive_method(m_param, 30, false);
    // Pattern 4 asked for three counts above, so the missing processor alone is what hides the
    // third here.
    surface()->GetCutPatternBuilder()->SetCutPattern(4);
    // No widget is touched this time, so the refresh is called directly.
    dialog()->GetSurfaceCutStep()->SetCompSensitivity();
    EXPECT_FALSE(dialog()->GetSurfaceCutStep()->GetThirdCut()->is_visible());
    EXPECT_STREQ(dialog()->GetSurfaceCutStep()->GetSecondCut()->ask_label(), "Last Cut");
}

// OK writes the entry; an entry out of order, or with empty first and last
// ranges, is warned of and the form shows again.
TEST_F(SurfaceAreaPanelsTest, ThePercentageFormTakesOnlyAValidEntry)
{
    struct Case {
        const char* why;
        std::vector<double> entry;
        bool valid;
    };
    // The entry holds start and end of the first range, of the last range and of the step. One
    // empty range is accepted as long as the other is not empty: 50 to 50 passes beside 20 to 60,
    // but 30 to 30 beside 70 to 70 does not.
    const Case cases[] = {
        {"in order", {10, 90, 10, 80, 0, 100}, true},
        {"the first range is empty, the last is not", {50, 50, 20, 60, 0, 100}, true},
        {"the first range backwards", {60, 40, 0, 100, 0, 100}, false},
        {"the last range backwards", {0, 100, 70, 30, 0, 100}, false},
        {"the step backwards", {0, 100, 0, 100, 80, 20}, false},
        {"both ranges empty", {30, 30, 70, 70, 0, 100}, false},
    };
    driveSurfaces(30, 2);
    // With this flag the last surface has its own range and the form asks for six values; without
    // it there are only four.
    surface()->SetLastSurfaceFlag(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Goes back to the full ranges, so that a valid entry of the case before cannot pass for a
        // value kept after an invalid one.
        surface()->SetSurfacePercentages({0, 100, 0, 100, 0, 100});
        openAll();
        const std::size_t forms = standin::count("mtDialogExtended");
        const std::size_t warnings = standin::count("mtWarningDialog");
        // Taken after the builder was reset, so only what the form writes is counted.
        const std::size_t writes = percentageWrites().size();
        navis::script_form_entry(c.entry);
        chooseCutArea("Surface %");
        EXPECT_EQ(standin::count("mtDialogExtended") - forms, c.valid ? 1u : 2u)
            << "an invalid entry shows the form again";
        EXPECT_EQ(standin::count("mtWarningDialog") - warnings, c.valid ? 0u : 1u);
        const SurfacePercentages held = surface()->GetSurfacePercentages();
        const SurfacePercentages expected =
            c.valid ? SurfacePercentages{c.entry[0], c.entry[1], c.entry[2], c.entry[3], c.entry[4], c.entry[5]}
                    : SurfacePercentages{0, 100, 0, 100, 0, 100};
        EXPECT_EQ(held, expected);
        // A valid entry writes all six values, the unchanged ones too; an invalid one must not
        // leave a part of them behind.
        EXPECT_EQ(percentageWrites().size() - writes, c.valid ? 6u : 0u);
    }
}

// Cancel leaves the form and writes nothing, also after an invalid entry;
// OK writes the six percentages once.
TEST_F(SurfaceAreaPanelsTest, CancelInThePercentageFormWritesNothing)
{
    driveSurfaces(30, 2);
    surface()->SetLastSurfaceFlag(true);
    surface()->SetSurfacePercentages({0, 100, 0, 100, 0, 100});
    openAll();
    // The entry itself is valid, so nothing but the Cancel can keep it out of the builder.
    navis::script_form_entry({10, 20, 30, 40, 50, 60});
    standin::script_answer("mtDialogExtended", -3);
    chooseCutArea("Surface %");
    EXPECT_TRUE(percentageWrites().empty());
    EXPECT_TRUE(journal_log::journal("CAM.DmSurfBuilder 1 ").empty()) << "nor the cut area";
    EXPECT_EQ(surface()->GetSurfacePercentages(), (SurfacePercentages{0, 100, 0, 100, 0, 100}));
    EXPECT_EQ(standin::count("UIFW_framework::RebuildDialog"), 1u) << "the dialog is rebuilt all the same";

    // An invalid entry answered with Cancel is not shown again.
    std::size_t forms = standin::count("mtDialogExtended");
    navis::script_form_entry({60, 40, 0, 100, 0, 100});
    standin::script_answer("mtDialogExtended", -3);
    chooseCutArea("Surface %");
    EXPECT_EQ(standin::count("mtDialogExtended") - forms, 1u);
    // Cancel is looked at before the entry is checked; otherwise 60 to 40 would raise the warning.
    EXPECT_EQ(standin::count("mtWarningDialog"), 0u);
    EXPECT_TRUE(percentageWrites().empty());

    // Another look (1) shows the form again; OK then writes what it holds.
    forms = standin::count("mtDialogExtended");
    navis::script_form_entry({10, 20, 30, 40, 50, 60});
    standin::script_answer("mtDialogExtended", 1);
    // The answers are used in the order they were scripted: first the other look, then OK.
    standin::script_answer("mtDialogExtended", -2);
    chooseCutArea("Surface %");
    EXPECT_EQ(standin::count("mtDialogExtended") - forms, 2u);
    EXPECT_EQ(percentageWrites().size(), 6u);
    EXPECT_EQ(surface()->GetSurfacePercentages(), (SurfacePercentages{10, 20, 30, 40, 50, 60}));
    // The cut area was chosen three times in this test, but only the OK wrote it.
    EXPECT_EQ(journal_log::journal("CAM.DmSurfBuilder 1 ").size(), 1u);
}

TEST_F(SurfaceAreaPanelsTest, WithoutItsOwnLastSurfaceTheFormAsksFourValuesAndTheLastFollowsTheFirst)
{
    driveSurfaces(30, 3);
    // The last range starts at 5 to 95, different from the entry below, so that it can be seen to
    // follow the first.
    surface()->SetSurfacePercentages({0, 100, 5, 95, 0, 100});
    openAll();
    EXPECT_TRUE(cutArea()->GetCutAreaComp()->ask_update_always()) << "choosing Surface % again opens the form";
    // Taken after the opening, so a boundary drawn by then is not counted.
    const std::size_t shownBefore = standin::count("SGRID_display_boundary");
    navis::script_form_entry({20, 80, 10, 90});
    chooseCutArea("Surface %");
    const auto fields = standin::calls("UI_CAM_STATUS_add_real");
    ASSERT_EQ(fields.size(), 4u);
    // The third field is already the start of the step, since the two fields of the last range are
    // left out.
    EXPECT_EQ(fields[2].args, "0, \"Start Step %\", false, -1, 35");
    EXPECT_EQ(standin::calls("HELP_push_context").back().args, "\"UI_CAM_SURFPERCENT\"");
    // Every help context opened for the form must be closed again, or the host would show the
    // form's help later on.
    EXPECT_EQ(standin::count("HELP_pop_context"), standin::count("HELP_push_context"));
    // The four values entered become six: 20 and 80 are written for the first range and again for
    // the last, replacing 5 and 95.
    EXPECT_EQ(surface()->GetSurfacePercentages(), (SurfacePercentages{20, 80, 20, 80, 10, 90}));
    const auto boundary = callsSince("SGRID_display_boundary", shownBefore);
    ASSERT_EQ(boundary.size(), 2u) << "before and after the form";
    // The boundary is drawn in fractions, so 20 percent appears as 0.2, and the second drawing
    // already shows the new values.
    EXPECT_EQ(boundary.back().args, "\"3 surfaces\", 0.2, 0.8, 0.2, 0.8, 0.1, 0.9");
}

// The cut area commits the operation without validation for the host's
// forms; validation is on again when the action ends, even when the host
// raises on the way.
TEST_F(SurfaceAreaPanelsTest, TheCutAreaSwitchesValidationBackOn)
{
    driveSurfaces(30, 2);
    openAll();
    // The counts are taken after the opening, so only the calls of this one choice are looked at.
    const std::size_t skipped = standin::count("CamBuilder::SetSkipValidationOnCommit");
    const std::size_t commits = standin::count("CamBuilder::Commit");
    chooseCutArea("Surface %");
    const auto skips = callsSince("CamBuilder::SetSkipValidationOnCommit", skipped);
    // Exactly one pair is expected, off and then on again, around a single commit.
    ASSERT_EQ(skips.size(), 2u);
    EXPECT_EQ(skips[0].args, standin::describe(m_contour) + ", true");
    EXPECT_EQ(skips[1].args, standin::describe(m_contour) + ", false");
    EXPECT_EQ(standin::count("CamBuilder::Commit") - commits, 1u);
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());

    // The first percentage written now fails, which is in the middle of the action, after
    // validation was switched off. The handler needs no return, since ERROR_raise leaves it by an
    // exception.
    scribe::set_handler("CAM.DmSurfBuilder", CamBuilder::DmSurfSetStartFirst, [](std::vector<JAM::Argument>&) -> int {
        ERROR_raise(__FILE__, __LINE__, 3520001, "refused");
    });
    // The error must still reach the caller; switching validation back on may not swallow it.
    EXPECT_THROW(chooseCutArea("Surface %"), Error::Exception);
    EXPECT_FALSE(m_contour->GetSkipValidationOnCommit());
    EXPECT_TRUE(okRefusedByValidation(m_contour)) << "OK validates again";
}

TEST_F(SurfaceAreaPanelsTest, DiagonalPointsWriteWhatThePointsCutOut)
{
    driveSurfaces(30, 2);
    surface()->SetLastSurfaceFlag(true);
    openAll();
    milldlg::script_diagonal_pick({10, 40, 20, 50, 0, 100});
    chooseCutArea("Diagonal Points");
    // The six values picked are written as they are, and the cut area option changes along with
    // them.
    EXPECT_EQ(surface()->GetSurfacePercentages(), (SurfacePercentages{10, 40, 20, 50, 0, 100}));
    EXPECT_EQ(surface()->GetCutAreaOption(), DiagonalPointsCutArea);

    // Backed out of (answer 1), or under streamline, nothing is written.
    for (int code : {30, 35}) {
        driveSurfaces(code, 2);
        openAll();
        milldlg::script_diagonal_pick({30, 60, 30, 60, 0, 100});
        if (code == 30)
            standin::script_answer("UI_SCOP_get_diagonal_pt_boundary", 1);
        chooseCutArea("Diagonal Points");
        EXPECT_EQ(surface()->GetSurfacePercentages(), (SurfacePercentages{10, 40, 20, 50, 0, 100})) << code;
    }
    // One call for the pick taken and one for the pick backed out of; streamline added none.
    EXPECT_EQ(standin::count("UI_SCOP_get_diagonal_pt_boundary"), 2u) << "streamline offers no diagonal points";
}

TEST_F(SurfaceAreaPanelsTest, WithoutDriveSurfacesTheSurfaceButtonsHide)
{
    struct Case {
        int code;
        int surfaces;
        bool shown;
        int singleFace; // -1 never set; without a surface list it stays as it was
    };
    // The case without a surface list has to come first: -1 can only be seen while no other case
    // has set the value. The last case has three surfaces and hides the buttons all the same,
    // because of its drive method.
    for (const Case& c : {Case{30, -1, false, -1}, Case{30, 0, false, 1}, Case{30, 1, true, 1},
                          Case{35, 3, true, 0}, Case{40, 3, false, 1}}) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.surfaces));
        driveSurfaces(c.code, c.surfaces);
        openAll();
        EXPECT_EQ(cutArea()->GetCutAreaComp()->is_visible(), c.shown);
        // The three widgets belong to different panels and must appear and hide together.
        EXPECT_EQ(dialog()->GetSurfaceCutDirection()->GetButton()->is_visible(), c.shown);
        EXPECT_EQ(dialog()->GetFlipMaterial()->GetButton()->is_visible(), c.shown);
        EXPECT_EQ(surface()->single_face(), c.singleFace);
    }
}

TEST_F(SurfaceAreaPanelsTest, ItemThirtySixPlacesTheCutDirectionAndTheFlip)
{
    driveSurfaces(30, 2);
    // Opened with item 36 alone, so what is found below can come from no other item.
    SurfaceContour* contour = open({36});
    EXPECT_EQ(contour->GetComponentCount(36), 2);
    UICOMP** components = nullptr;
    int count = 0;
    contour->GetComponents(36, 0, &components, &count);
    ASSERT_EQ(count, 2);
    // The order in the array is the order on the screen: direction first, then flip.
    EXPECT_EQ(components[0], contour->GetSurfaceCutDirection());
    EXPECT_EQ(components[1], contour->GetFlipMaterial());
    // The array was allocated for the caller and is freed here; the panels in it still belong to
    // the dialog.
    SM_free(components);
    const std::string shown = tree();
    EXPECT_NE(shown.find("Velkor::UICOMP_button \"Cut Direction\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("Velkor::UICOMP_button \"Flip Material\""), std::string::npos) << shown;
    EXPECT_EQ(contour->GetSurfaceCutArea(), nullptr) << "item 35 is not in the list";
    EXPECT_EQ(contour->GetComponentCount(35), 0);
}

TEST_F(SurfaceAreaPanelsTest, APickedCutDirectionReachesTheBuilder)
{
    driveSurfaces(30, 2);
    openAll();
    // Sets the direction the pick will bring, and it must be set before the click.
    milldlg::script_cut_direction(5);
    click(dialog()->GetSurfaceCutDirection()->GetButton());
    EXPECT_EQ(surface()->cut_direction(), 5);
    EXPECT_EQ(standin::count("DmSurfBuilder::ApplyCutDirection"), 1u);
    EXPECT_EQ(standin::calls("UI_CAM_select_cut_dir").back().args, "true, 2, 2, false, 5");

    milldlg::script_cut_direction(7);
    // Any direction could be left over from the script, but with an answer of 2 the 7 must not
    // reach the builder, which keeps 5 and gets no second apply.
    standin::script_answer("UI_CAM_select_cut_dir", 2);
    click(dialog()->GetSurfaceCutDirection()->GetButton());
    EXPECT_EQ(surface()->cut_direction(), 5) << "nothing picked";
    EXPECT_EQ(standin::count("DmSurfBuilder::ApplyCutDirection"), 1u);
}

TEST_F(SurfaceAreaPanelsTest, TheCutDirectionPanelRefusesAMissingBuilder)
{
    // Taken before the attempt, to see afterwards that the refused panel was deleted again.
    const std::size_t live = OM::registry::live_objects();
    // Code and text of the error are both checked, so it is caught by hand instead of by
    // EXPECT_THROW.
    try {
        DmSurfSelectCutDirCiFactory::Create(nullptr);
        FAIL() << "no error";
    } catch (const Error::Exception& error) {
        EXPECT_EQ(error.askCode(), 3775002);
        EXPECT_STREQ(error.what(), "DmSurfSelectCutDirCi class received no object.");
    }
    EXPECT_EQ(OM::registry::live_objects(), live) << "no half-made panel stays";
}

TEST_F(SurfaceAreaPanelsTest, FlippingTurnsTheSurfacesOverWhereThereAreAny)
{
    struct Case {
        int code;
        int flips; // of the drawn material side
    };
    // Codes 30 and 35 have surfaces to turn over. With 40 the builder still counts the flip, but
    // no surface is turned and no side is drawn.
    for (const Case& c : {Case{30, 1}, Case{35, 1}, Case{40, 0}}) {
        SCOPED_TRACE(c.code);
        driveSurfaces(c.code, 2);
        openAll();
        const int flipped = surface()->flips();
        const std::size_t turned = standin::count("UI_SCOP_dm_surf_flip_mside");
        const std::size_t drawn = standin::count("UI_SCOP_draw_mat_side_vector");
        click(dialog()->GetFlipMaterial()->GetButton());
        EXPECT_EQ(surface()->flips() - flipped, 1) << "the flip is journalled";
        EXPECT_EQ(standin::count("UI_SCOP_dm_surf_flip_mside") - turned, static_cast<std::size_t>(c.flips));
        EXPECT_EQ(standin::count("UI_SCOP_draw_mat_side_vector") - drawn, static_cast<std::size_t>(c.flips));
    }
    EXPECT_EQ(journal_log::journal("CAM.DmSurfBuilder 10 ").size(), 3u);
    // Without a processor the button does nothing.
    contora::set_drive_method(m_param, 30, false);
    // The dialog of the last case is still open while its processor is gone; the count of three
    // below shows that not even the journal gets an entry.
    click(dialog()->GetFlipMaterial()->GetButton());
    EXPECT_EQ(journal_log::journal("CAM.DmSurfBuilder 10 ").size(), 3u);
}

TEST_F(SurfaceAreaPanelsTest, AScallopStepoverKeepsTheToolTanto)
{
    driveSurfaces(30, 2);
    // Type 2 is the scallop height, which allows only the Tanto position.
    surface()->GetStepoverBuilder()->SetProperty("stepover_type", 2);
    openAll();
    DmSurfToolPosCi* panel = dialog()->GetSurfaceToolPosition();
    user_sets(panel->GetToolPositionComp(), "##13On");
    EXPECT_EQ(standin::calls("UIFW::ShowWarning").back().args,
              "\"Tool Position must be TANTO in order to use Scallop Height as Stepover method.\"");
    EXPECT_EQ(surface()->GetToolPositionOption(), ToolPositionTanto);
    // The widget had already taken the user's choice, so it has to be set back, or it would show
    // On while the builder holds Tanto.
    EXPECT_EQ(panel->GetToolPositionComp()->ask_value(), ToolPositionTanto) << "the choice shows the builder's";

    // The stepover changes while the dialog is open. The same choice is then accepted, so the
    // panel must read the stepover at each choice and not once at the opening.
    surface()->GetStepoverBuilder()->SetProperty("stepover_type", 1);
    user_sets(panel->GetToolPositionComp(), "##13On");
    EXPECT_EQ(surface()->GetToolPositionOption(), ToolPositionOn);
    EXPECT_EQ(standin::count("UIFW::ShowWarning"), 1u);
}

TEST_F(SurfaceAreaPanelsTest, ContactPointsRunTheSurfaceAreaProcessorOnly)
{
    driveSurfaces(35, 2);
    openAll();
    click(dialog()->GetSurfaceContactPoints()->GetButton());
    EXPECT_EQ(standin::count("DPM_run_processor"), 0u) << "streamline shows no contact points";

    driveSurfaces(30, 2);
    openAll();
    click(dialog()->GetSurfaceContactPoints()->GetButton());
    // The display mode is switched to 2 for the run and back to 0 after it, so that a later run
    // draws nothing extra.
    const auto displays = standin::calls("DPMSA_set_drive_display");
    ASSERT_EQ(displays.size(), 2u);
    EXPECT_TRUE(endsWith(displays[0].args, ", 2"));
    EXPECT_TRUE(endsWith(displays[1].args, ", 0"));
    EXPECT_TRUE(endsWith(standin::calls("DPM_run_processor").back().args, ", true")) << "with the host's messages";
    EXPECT_EQ(standin::count("SCOPR_prepare_processing"), 1u);
    EXPECT_EQ(standin::count("DPM_display_result"), 1u);
}

TEST_F(SurfaceAreaPanelsTest, AFailingContactRunIsShownAndAbsorbedOrPassedOn)
{
    driveSurfaces(30, 2);
    openAll();
    // The cast holds because drive method 30 gives the surface area processor. The pointer is
    // taken once, as both rounds use the same processor.
    auto* processor = static_cast<DPMSA*>(SCOPR_ask_dpm(static_cast<SCOPR*>(m_param)));
    for (bool absorbed : {true, false}) {
        SCOPED_TRACE(absorbed);
        const std::size_t shown = standin::count("mtErrorDialog");
        // Whether the host absorbs the error or passes it on, the user sees exactly one message;
        // only the exception reaching the caller differs.
        contora::absorb_processor_errors(absorbed);
        pathcalc::script_run_error(3520007);
        if (absorbed)
            EXPECT_NO_THROW(click(dialog()->GetSurfaceContactPoints()->GetButton()));
        else
            EXPECT_THROW(click(dialog()->GetSurfaceContactPoints()->GetButton()), Error::Exception);
        const auto errors = callsSince("mtErrorDialog", shown);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].args.rfind("\"Processor Error\", ", 0), 0u);
        // The reset must also happen when the run fails, on both ways out.
        EXPECT_EQ(processor->drive_display(), 0) << "the drive display is off again";
        EXPECT_EQ(standin::count("DPM_display_result"), 0u);
    }
}

TEST_F(SurfaceAreaPanelsTest, TheBoundValuesReachTheBuilder)
{
    driveSurfaces(30, 2);
    openAll();
    user_sets(dialog()->GetSurfaceGouge()->GetGougeComp(), "Retract");
    EXPECT_EQ(surface()->GetGougeOption(), 3);
    // The offset sits in a panel that can inherit its value, so the number field is reached one
    // level further in.
    user_sets(dialog()->GetSurfaceOffset()->GetSurfaceOffset()->GetDoubleValue(), "0.25");
    EXPECT_DOUBLE_EQ(surface()->GetStockDriveBuilder()->GetValue(), 0.25);
}

TEST_F(SurfaceAreaPanelsTest, PanelsWithoutAParameterObjectStayEmpty)
{
    // The factories return different classes; the std::function type turns each result into the
    // common base, so that one loop can check them all.
    const std::vector<std::function<UICOMP*()>> factories = {
        [this] { return DmSurfCutAreaCiFactory::Create(nullptr, surface()); },
        [this] { return DmSurfCutStepCiFactory::Create(nullptr, surface()); },
        [this] { return DmSurfDriveGougeCiFactory::Create(nullptr, surface()); },
        [this] { return DmSurfDriveStockCiFactory::Create(nullptr, surface()); },
        [this] { return DmSurfToolPosCiFactory::Create(nullptr, surface()); },
        [this] { return DmSurfDispContactCiFactory::Create(nullptr, surface()); },
    };
    for (const auto& create : factories) {
        UICOMP* panel = create();
        ASSERT_NE(panel, nullptr);
        // The panel itself exists, but nothing was made inside it, so code that uses such a panel
        // must expect its widgets to be null.
        EXPECT_TRUE(OM::registry::owned_children(panel).empty()) << OM_ask_class_name(panel->GetClassId());
        OM_delete_object(panel);
    }
    // The flip keeps its builder and makes its button all the same.
    auto* flip = FlipMaterialCiFactory::Create(surface()->GetFlipMaterialCiBuilder());
    EXPECT_NE(flip->GetButton(), nullptr);
    EXPECT_EQ(flip->GetCompBuilder(), surface()->GetFlipMaterialCiBuilder());
    OM_delete_object(flip);
    useOperation("Velkor::SCOPR");
    // Cutting the link to the surface builder takes away that way to the parameter object.
    m_contour->GetDmSurfBuilder()->GetFlipMaterialCiBuilder()->SetSurfBuilder(nullptr);
    flip = FlipMaterialCiFactory::Create(m_contour->GetDmSurfBuilder()->GetFlipMaterialCiBuilder());
    EXPECT_EQ(flip->GetButton(), nullptr) << "without a parameter object the flip is not initialised";
    // The builder is kept before the panel looks for its parameter object, so it is there even
    // though the button is not.
    EXPECT_NE(flip->GetCompBuilder(), nullptr);
    OM_delete_object(flip);
}

} // namespace Velkor::CamUI
