/*
 * Exercises the dialog base shared by rough and finish turning: which fields an option shows,
 * which builder properties a choice writes, which pictures go with the values, and how the
 * cut-region preview behaves. Values are put into the builders before opening, or widgets are
 * changed as a user would, and the outcome is read from builder, widgets or recorded calls. The
 * preview tests script the computation's result, messages and errors, often clearing the recorded
 * calls after opening so that its own preview is not counted. Collected region messages belong to
 * the class, not to one dialog, so a preview must leave them empty.
 */
#include "turning/TurningFixture.hxx"

#include "JournalLog.hxx"

#include <string>
#include <vector>

#include "artisan/CutAngle.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnEngageRetractBuilders.hxx"
#include "artisan/TurnRegionBuilders.hxx"
#include "artisan/TurnRoughFinishNcmBuilders.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "frameset/Uifw.hxx"
#include "kernos/Error.hxx"
#include "lathedlg/TurnCutRegions.hxx"
#include "navis/ParamDialogs.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_RoughFinishTurning.hxx"
#include "cutting/CamUI_CutAngle.hxx"
#include "cutting/CamUI_Stepover.hxx"
#include "framework/CamUI_InheritableDouble.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "noncutting/CamUI_TurnEngageRetract.hxx"

namespace Velkor::CamUI {

// The shared base opened on its own over a finish-kind operation, with every
// item it places.
class RoughFinishTurningTest : public TurningTest {
protected:
    // The order matters: useParameterObject comes before m_cut is tied to m_param, so that the
    // finish builder and the cut parameters work on the same operation. The region sequence test
    // repeats these steps for its own builders.
    void SetUp() override
    {
        TurningTest::SetUp();
        m_finish = useParameterObject<Velkor::CamBuilder::RoughFinishTurningBuilder>(
            "Velkor::CamBuilder::RoughFinishTurningBuilder", "FINISH_TURN_OD_1", "FINISH_TURN_OD", "Finish Turn OD",
            "Velkor::TFOPR");
        m_finish->SetCutParameters(m_cut);
        m_cut->SetParamObject(m_param);
    }

    // May be called again within a test: the loops do so to get a dialog built from the values the
    // builders hold at that moment.
    void openBase()
    {
        open({1010, 1020, 100, 101, 103, 106, 107, 108, 110, 111, 112, 113, 117, 118, 121, 122, 123, 127, 128, 131,
              132, 134, 137, 141, 143, 146, 4037, 5020, 102, 109, 126, 133, 135, 136, 144, 145, 116, 1015, 1011},
             "Velkor::CamUI::RoughFinishTurning");
    }
    // The session owns the dialog. After another openBase, fetch this pointer and the widgets
    // again instead of keeping old ones. The cast is unchecked and relies on the session having
    // opened a dialog of this class or one derived from it.
    RoughFinishTurning* base() const { return static_cast<RoughFinishTurning*>(m_session->dialog()); }
    // Passes -1 as the last argument, a value that none of the comparisons in these tests expects.
    int property(Velkor::JAX_BASE_BUILDER* builder, const char* name) const
    {
        return Velkor::CamBuilder::IntProperty(*builder, name, -1);
    }

    Velkor::CamBuilder::RoughFinishTurningBuilder* m_finish = nullptr;
};

// Strategy 6 is the only one of the three tried that shows the overlap mode. With it, mode 1 adds
// the distance, mode 2 the percentage and mode 0 neither. With strategy 7 and mode 1 all three
// fields are hidden, yet the mode widget still holds 1: hiding does not reset the value.
TEST_F(RoughFinishTurningTest, OverlapShowsForDownOnlyWithTheFieldOfItsMode)
{
    const struct {
        int strategy;
        int mode;
        bool overlap, distance, percentage;
    } cases[] = {
        {6, 0, true, false, false}, {6, 1, true, true, false},  {6, 2, true, false, true},
        {7, 1, false, false, false}, {0, 2, false, false, false},
    };
    for (const auto& c : cases) {
        // Both values go into the builders before the dialog opens, so the visibility checked here
        // comes from opening alone, without a change by the user.
        m_cut->GetTrfoperCutMethodBuilder()->SetValue(c.strategy);
        m_cut->GetTurnOverlap()->SetProperty("type", c.mode);
        openBase();
        EXPECT_EQ(base()->GetOverlapMode()->ask_value(), c.mode);
        EXPECT_EQ(base()->GetOverlapMode()->is_visible(), c.overlap) << c.strategy << "/" << c.mode;
        EXPECT_EQ(base()->GetOverlapDistance()->is_visible(), c.distance) << c.strategy << "/" << c.mode;
        EXPECT_EQ(base()->GetOverlapPercentage()->is_visible(), c.percentage) << c.strategy << "/" << c.mode;
    }
}

// The cases run in order on one dialog, and for most options the choice that shows the field comes
// before the one that hides it, so the hidden state is the result of a change and not just the
// state at opening. Minimum area shows its size for two choices, values 1 and 2, and hides it for
// 0.
TEST_F(RoughFinishTurningTest, AChosenOptionShowsTheFieldsItNeedsAndTheBuilderHoldsIt)
{
    openBase();
    RoughFinishTurning* d = base();
    // The table stores widget pointers, so it can be built only after openBase and holds only as
    // long as this dialog.
    const struct {
        UICOMP_enum* option;
        const char* choice;
        Velkor::JAX_BASE_BUILDER* builder;
        const char* property;
        int value;
        // Null leaves out the visibility check. The extend mode acts on a whole group instead of
        // one field, and the next test covers that.
        UICOMP* field;
        bool shown;
    } cases[] = {
        {d->GetSurfaceSensitivity(), "Within Distance", m_finish, "custom_member_data", 1,
         d->GetSurfaceSensitivityDistance(), true},
        {d->GetSurfaceSensitivity(), "Within Region", m_finish, "custom_member_data", 0,
         d->GetSurfaceSensitivityDistance(), false},
        {d->GetRegionSelection(), "Specify", m_finish, "region_selection", 1, d->GetRegionSelectionPoint(), true},
        {d->GetRegionSelection(), "Default", m_finish, "region_selection", 0, d->GetRegionSelectionPoint(), false},
        {d->GetMinimumArea(), "Part Unit", m_finish, "minimum_area", 1, d->GetMinimumAreaSize(), true},
        {d->GetMinimumArea(), "Tool", m_finish, "minimum_area", 2, d->GetMinimumAreaSize(), true},
        {d->GetMinimumArea(), "None", m_finish, "minimum_area", 0, d->GetMinimumAreaSize(), false},
        {d->GetMaximumArea(), "Part Unit", m_finish, "maximum_area_mode", 1, d->GetMaximumAreaSize(), true},
        {d->GetMaximumArea(), "None", m_finish, "maximum_area_mode", 0, d->GetMaximumAreaSize(), false},
        {d->GetRegionMachining(), "Multiple", m_finish, "region_machining", 1, d->GetRegionSequence(), true},
        {d->GetRegionMachining(), "Single", m_finish, "region_machining", 0, d->GetRegionSequence(), false},
        {d->GetMinCutDepth(), "Specify", m_cut->GetMinCutDepth(), "status", 1, d->GetMinCutDepthDistance(), true},
        {d->GetMinCutDepth(), "None", m_cut->GetMinCutDepth(), "status", 0, d->GetMinCutDepthDistance(), false},
        {d->GetMinCutLength(), "Specify", m_cut->GetMinCutLength(), "status", 1, d->GetMinCutLengthDistance(), true},
        {d->GetExtendMode(), "Tangential", m_finish, "extend_mode", 1, nullptr, false},
    };
    for (const auto& c : cases) {
        // A missing widget ends the test here, before user_sets would be given a null pointer.
        ASSERT_NE(c.option, nullptr) << c.property;
        user_sets(c.option, c.choice);
        EXPECT_EQ(property(c.builder, c.property), c.value) << c.property << " " << c.choice;
        if (c.field) {
            EXPECT_EQ(c.field->is_visible(), c.shown) << c.property << " " << c.choice;
        }
    }
}

// Choosing "Specify" moves the focus to the point, so the user can pick it at once. "Tangential"
// hides the members of the open boundaries group except the extend mode itself, which has to stay
// visible as the way back.
TEST_F(RoughFinishTurningTest, SpecifyingTheRegionSelectionFocusesItsPointAndTangentialExtendHidesTheOpenBoundaries)
{
    openBase();
    EXPECT_TRUE(base()->GetRegionSelectionPoint()->allows_apparent_intersection());
    user_sets(base()->GetRegionSelection(), "Specify");
    EXPECT_EQ(UIFW_ask_uifw()->focused(), base()->GetRegionSelectionPoint());
    user_sets(base()->GetExtendMode(), "Tangential");
    EXPECT_FALSE(base()->GetOpenBoundaries()->ask_expanded()) << "created collapsed";
    // The right side is true for the extend mode alone, so one comparison checks both that it
    // stays and that the others go.
    for (UICOMP* member : base()->GetOpenBoundaries()->ask_members())
        EXPECT_EQ(member->is_visible(), member == base()->GetExtendMode()) << member->ask_label();
    // Going back must show every member again, not only those that were visible before.
    user_sets(base()->GetExtendMode(), "Specify");
    for (UICOMP* member : base()->GetOpenBoundaries()->ask_members())
        EXPECT_TRUE(member->is_visible()) << member->ask_label();
}

// The stored values combine like bits: 1 shows the axial field, 2 the radial one, and 3, being 1 +
// 2, shows both. "None" comes last, after both fields were visible, so it must hide them again.
TEST_F(RoughFinishTurningTest, TheSizeLimitsShowTheFieldsOfTheirOption)
{
    openBase();
    const struct {
        const char* choice;
        int value;
        bool axial, radial;
    } cases[] = {{"Axial", 1, true, false}, {"Radial", 2, false, true}, {"Axial and Radial", 3, true, true},
                 {"None", 0, false, false}};
    for (const auto& c : cases) {
        // Minimum and maximum get the same choice in one pass but write separate properties, so a
        // mix-up between the two groups' widgets would leave one of them at its old value.
        user_sets(base()->GetMinimumSize(), c.choice);
        user_sets(base()->GetMaximumSize(), c.choice);
        EXPECT_EQ(property(m_finish, "minimum_size_mode"), c.value);
        EXPECT_EQ(property(m_finish, "maximum_size_mode"), c.value);
        EXPECT_EQ(base()->GetMinimumSizeAxial()->is_visible(), c.axial) << c.choice;
        EXPECT_EQ(base()->GetMinimumSizeRadial()->is_visible(), c.radial) << c.choice;
        EXPECT_EQ(base()->GetMaximumSizeAxial()->is_visible(), c.axial) << c.choice;
        EXPECT_EQ(base()->GetMaximumSizeRadial()->is_visible(), c.radial) << c.choice;
    }
}

// Each stock item places three fields in the order constant, face, radial, and the getters take
// that position as index 0 to 2. The pointer comparisons check that a widget edits the builder the
// operation really uses, not another one of the same type.
TEST_F(RoughFinishTurningTest, TheStocksTheProfilesAndTheCutDepthArePlacedOnTheirBuilders)
{
    openBase();
    RoughFinishTurning* d = base();
    EXPECT_EQ(d->GetComponentCount(RoughFinishTurning::PartStockItem), 3);
    EXPECT_EQ(d->GetComponentCount(RoughFinishTurning::MinimumSizeItem), 3);
    const char* const part[] = {"turn_stock_constant", "turn_stock_face", "turn_stock_radial"};
    const char* const blank[] = {"turn_blank_constant", "turn_blank_face", "turn_blank_radial"};
    for (int at = 0; at < 3; ++at) {
        EXPECT_STREQ(d->AskImageForActiveChild(d->GetPartStock(at)), part[at]);
        EXPECT_STREQ(d->AskImageForActiveChild(d->GetBlankStock(at)), blank[at]);
    }
    // Index 1 is the face stock. The cast brings the builder to the base type, so that both sides
    // are compared as the same kind of pointer.
    EXPECT_EQ(d->GetPartStock(1)->GetCompBuilder(), static_cast<Velkor::OM::Object*>(m_cut->GetTurnPartStock()->GetFaceStock()));
    // The cast is unchecked: it relies on this builder's non-cutting builder being of the rough
    // and finish kind.
    auto* ncm = static_cast<Velkor::CamBuilder::NcmTurnRoughFinishBuilder*>(m_finish->GetNonCuttingBuilder());
    ASSERT_NE(d->GetEngageProfile(), nullptr);
    EXPECT_EQ(d->GetEngageProfile()->GetCompBuilder(), static_cast<Velkor::JAX_BASE_BUILDER*>(ncm->GetEngageProfileBuilder()));
    EXPECT_EQ(d->GetRetractProfile()->GetCompBuilder(), static_cast<Velkor::JAX_BASE_BUILDER*>(ncm->GetRetractProfileBuilder()));
    ASSERT_NE(d->GetCutDepth(), nullptr);
    EXPECT_EQ(d->GetCutDepth()->GetAvailableTypes(), 579);
    EXPECT_EQ(d->GetLevelAngle()->GetCompBuilder(), static_cast<Velkor::JAX_BASE_BUILDER*>(m_finish->GetLevelOrStepAngleBuilder()));
}

// Method 0 hides the finish passes and the other methods tried show them. Method 2 has no picture
// of its own here and gives "cd_no_picture".
TEST_F(RoughFinishTurningTest, TheCutDepthMethodDecidesItsPictureAndWhetherFinishPassesShow)
{
    openBase();
    UICOMP_enum* method = base()->GetCutDepth()->GetStepoverTypeComp();
    ASSERT_NE(method, nullptr);
    const struct {
        int value;
        const char* picture;
    } cases[] = {{0, "turn_stepover_types_none"}, {1, "turn_stepover_types_constant"},
                 {4, "turn_stepover_types_multiple"}, {5, "turn_stepover_types_number"}, {2, "cd_no_picture"}};
    // set_value is followed by an explicit SetItemSensitivity call, so the test itself triggers
    // the visibility update it checks.
    method->set_value(0);
    base()->SetItemSensitivity(RoughFinishTurning::CutDepthItem);
    EXPECT_FALSE(base()->GetFinishPasses()->is_visible()) << "no passes: nothing to alternate";
    for (const auto& c : cases) {
        method->set_value(c.value);
        EXPECT_STREQ(base()->AskImageForActiveChild(base()->GetCutDepth()), c.picture);
        base()->SetItemSensitivity(RoughFinishTurning::CutDepthItem);
        // The expectation follows the value the widget holds after set_value, not the one in the
        // table, so visibility is judged by what the dialog can see.
        EXPECT_EQ(base()->GetFinishPasses()->is_visible(), method->ask_value() != 0) << c.value;
    }
}

// "Region Sequence" never offers "Single Region": an operation that holds it,
// or a sequence beyond the choices, shows it and keeps it. Opening, Cancel,
// OK and changing "Region Machining" write nothing; the user's pick does.
TEST_F(RoughFinishTurningTest, AHeldRegionSequenceNeverOfferedShowsAndStaysUntilTheUserPicks)
{
    // The same checks run on the base and on both derived dialogs, which makes 3 dialogs times 2
    // held values times 3 ways of closing, or 18 passes.
    struct Placing {
        const char* dialog;
        const char* builder;
        const char* paramClass;
    };
    const Placing placings[] = {
        {"Velkor::CamUI::RoughFinishTurning", "Velkor::CamBuilder::RoughFinishTurningBuilder", "Velkor::TFOPR"},
        {"Velkor::CamUI::FinishTurning", "Velkor::CamBuilder::FinishTurningBuilder", "Velkor::TFOPR"},
        {"Velkor::CamUI::RoughTurning", "Velkor::CamBuilder::RoughTurningBuilder", "Velkor::TROPR"},
    };
    enum Close { Cancel, Ok, PickThenOk };
    for (const Placing& placing : placings)
        for (int held : {0, 9})
            for (Close close : {Cancel, Ok, PickThenOk}) {
                SCOPED_TRACE(std::string(placing.dialog) + " holds " + std::to_string(held) + ", close " +
                             std::to_string(close));
                // Closes the last pass's dialog before a new builder and parameter object are set
                // up.
                m_session.reset();
                // The three builder classes are all handled through the shared base type, which is
                // enough for the properties used here.
                auto* builder = useParameterObject<Velkor::CamBuilder::RoughFinishTurningBuilder>(
                    placing.builder, "TURN_OD_1", "TURN_OD", "Turn OD", placing.paramClass);
                builder->SetCutParameters(m_cut);
                m_cut->SetParamObject(m_param);
                // With this set, OK commits the builder, so the OK passes also show that a commit
                // does not write the held sequence.
                m_data->SetCommitBuilderOnApply(true);
                // Value 1 is "Multiple", the choice under which the sequence field is shown.
                builder->SetProperty("region_machining", 1);
                builder->SetProperty("cut_regions", held);
                // Taken after the two properties above are written, so that this setup does not
                // count as a write by the dialog.
                const std::size_t before = standin::log().size();
                open({108}, placing.dialog);
                auto* dialog = static_cast<RoughFinishTurning*>(m_session->dialog());
                Velkor::UICOMP_enum* sequence = dialog->GetRegionSequence();
                // Value 0 is not among the choices, yet in the passes that hold 0 the widget still
                // shows it, and likewise for 9. Falling back to the first choice offered would
                // change the operation without the user asking.
                EXPECT_FALSE(sequence->offers(0));
                EXPECT_TRUE(sequence->offers(1));
                EXPECT_EQ(sequence->ask_value(), held);
                // Hides the field and shows it again, then runs the whole sensitivity update; none
                // of these steps may replace the held value.
                user_sets(dialog->GetRegionMachining(), "Single");
                EXPECT_FALSE(sequence->is_visible());
                user_sets(dialog->GetRegionMachining(), "Multiple");
                dialog->SetDialogSensitivity();
                EXPECT_EQ(sequence->ask_value(), held);
                if (close == PickThenOk)
                    user_sets(sequence, "Bi-directional");
                if (close == Cancel)
                    m_session->cancel();
                else
                    EXPECT_TRUE(m_session->ok());
                // The pick "Bi-directional" is stored as 3; in the other passes the property still
                // reads 0 or 9.
                EXPECT_EQ(property(builder, "cut_regions"), close == PickThenOk ? 3 : held);
                // Looks at the writes themselves, because writing the same value back would pass
                // the check above. Only "cut_regions" counts, since switching the region machining
                // writes its own property.
                EXPECT_EQ(journal_log::writes_since(before, "cut_regions", {}).empty(), close != PickThenOk);
            }
}

// The engage field is checked as well, so that the clearance field is known to be hidden by itself
// and not along with its neighbours.
TEST_F(RoughFinishTurningTest, MinimumClearanceIsForRoughTurningOnly)
{
    openBase();
    EXPECT_FALSE(base()->GetAvoidanceForMinimumClearance()->is_visible());
    EXPECT_TRUE(base()->GetAvoidanceForEngage()->is_visible());
}

// For each value the picture is read in two ways, through the fixture's picture() and by asking
// the dialog for the widget, and the two must agree. A few widgets take "1" and "0" as toggles,
// the others the text of a choice.
TEST_F(RoughFinishTurningTest, EachWidgetShowsThePictureOfItsValue)
{
    openBase();
    RoughFinishTurning* d = base();
    // Strategy 6 is the one under which the overlap test finds the mode field visible; the overlap
    // cases come at the end of the table.
    m_cut->GetTrfoperCutMethodBuilder()->SetValue(6);
    const struct {
        UICOMP* widget;
        const char* value;
        const char* picture;
    } cases[] = {
        {d->GetUndercut(), "1", "turn_undercut_on"},
        {d->GetUndercut(), "0", "turn_undercut_off"},
        {d->GetMinCutDepth(), "Specify", "turn_minimum_cut_depth_specify"},
        {d->GetMinCutDepth(), "None", "turn_minimum_cut_depth_none"},
        {d->GetMinCutLength(), "Specify", "turn_minimum_cut_length_specify"},
        {d->GetMinCutLength(), "None", "turn_minimum_cut_length_none"},
        {d->GetCutFillets(), "With Faces", "turn_fillets_modes_add_into_faces"},
        {d->GetCutFillets(), "With Diameters", "turn_fillets_modes_add_into_diameters"},
        {d->GetCutFillets(), "Split", "turn_fillets_modes_split"},
        {d->GetCutFillets(), "None", "turn_fillets_modes_omit"},
        {d->GetFinishPasses(), "Alternate Cut Direction", "turn_cut_depth_alternate_on"},
        {d->GetFinishPasses(), "Maintain Cut Direction", "turn_cut_depth_alternate_off"},
        {d->GetAvoidanceForEngage(), "1", "turn_avoidance_for_automatic_engage_on"},
        {d->GetAvoidanceForEngage(), "0", "turn_avoidance_for_automatic_engage_off"},
        {d->GetAvoidanceForRetract(), "1", "turn_avoidance_for_automatic_retract_on"},
        {d->GetOverlapMode(), "Distance", "turn_overlap_modes_distance"},
        {d->GetOverlapMode(), "% Tool", "turn_overlap_modes_percentage"},
        {d->GetOverlapMode(), "None", "turn_overlap_modes_none"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.picture;
        user_sets(c.widget, c.value);
        EXPECT_EQ(picture(), c.picture) << c.value;
        EXPECT_STREQ(d->AskImageForActiveChild(c.widget), c.picture);
    }
    // Plain number fields have one fixed picture. It is given even now, when the last choices,
    // "None" for both options, have left these fields without use.
    EXPECT_STREQ(d->AskImageForActiveChild(d->GetOverlapDistance()), "turn_overlap_distance");
    EXPECT_STREQ(d->AskImageForActiveChild(d->GetMinCutDepthDistance()), "turn_mimimun_cut_depth_distance");
    EXPECT_EQ(m_cut->GetTurnOverlap()->GetIntValue("type"), 0) << "the builder holds the last choice";
    // "None" was the last fillet choice and is stored as 3, so for this property it is not the
    // zero value.
    EXPECT_EQ(property(m_cut, "cut_fillets"), 3);
}

// The overlap item counts three components, its mode, distance and percentage; the cut regions
// item counts one.
TEST_F(RoughFinishTurningTest, ThePreviewItemOpensThePreviewBlockAndPlacesNothing)
{
    openBase();
    ASSERT_NE(base()->GetCamPreviewBlock(), nullptr);
    EXPECT_TRUE(base()->GetCamPreviewBlock()->is_visible());
    EXPECT_EQ(base()->GetComponentCount(RoughFinishTurning::OverlapItem), 3);
    EXPECT_EQ(base()->GetComponentCount(RoughFinishTurning::CutRegionsItem), 1);
}

// ---- the cut-region preview ----------------------------------------------------------------

class RoughFinishPreviewTest : public RoughFinishTurningTest {
protected:
    // Returns the arguments as recorded, so a text argument keeps its quotes. That is why the
    // expected strings below contain escaped quotes.
    std::vector<std::string> shown(const char* call) const
    {
        std::vector<std::string> texts;
        for (const auto& entry : standin::calls(call))
            texts.push_back(entry.args);
        return texts;
    }
};

// Result 0 shows the collected messages and skips the follow-up; 1 and -1 run the follow-up and
// show no message; 2 does neither. The message list must be empty afterwards in all four cases,
// also where nothing was shown.
TEST_F(RoughFinishPreviewTest, TheResultDecidesBetweenShowingTheMessagesAndTheFollowUp)
{
    const struct {
        int result;
        std::size_t warnings;
        std::size_t followUps;
    } cases[] = {{0, 3, 0}, {1, 0, 1}, {-1, 0, 1}, {2, 0, 0}};
    for (const auto& c : cases) {
        openBase();
        // Gives the flag a known value before the preview, so that the later check can tell
        // whether it came back.
        m_finish->SetSkipValidationOnCommit(false);
        // Clears what opening recorded, so the counts belong to the one preview below. The
        // scripted messages and the result are set after it.
        standin::reset();
        // A text with nothing after its prefix shows no empty warning.
        PARAM_script_region_messages({{"ERR:first", "ERR:", "ERR:second"}, {"ERR:third", "ERR"}});
        standin::script_answer("cut regions", c.result);
        base()->DisplayPreview();
        EXPECT_FALSE(m_finish->GetSkipValidationOnCommit()) << "the flag is back";
        // Each preview commits the builder once, whatever result the computation gives.
        EXPECT_EQ(standin::count("JAM:Builder 1"), 1u) << c.result;
        EXPECT_EQ(standin::count("UIFW::ShowWarning"), c.warnings) << c.result;
        EXPECT_EQ(standin::count("PARAM_cut_regions_computed"), c.followUps) << c.result;
        if (c.result == 0) {
            // Five texts were scripted and three are shown: "ERR:" is empty once its four
            // characters are cut, and "ERR" is too short to hold any text. The order runs through
            // both batches.
            EXPECT_EQ(shown("UIFW::ShowWarning"),
                      (std::vector<std::string>{"\"first\"", "\"second\"", "\"third\""}))
                << "every batch is kept";
        }
        EXPECT_TRUE(RoughFinishTurning::CollectedRegionMessages().empty());
    }
}

// Four planes are drawn, radial before axial, then two trim points and at last the region
// selection point. The leading blank is part of each label.
TEST_F(RoughFinishPreviewTest, TheTrimGeometryIsDrawnWithLabelsThatStartWithABlank)
{
    // Set before opening, so that the preview passes this option on with the third point.
    m_finish->SetProperty("region_selection", 1);
    openBase();
    standin::reset();
    base()->DisplayPreview();
    const std::vector<std::string> planes = shown("DisplayTrimPlane");
    const char* const labels[] = {"\" Radial 1\"", "\" Radial 2\"", "\" Axial 1\"", "\" Axial 2\""};
    ASSERT_EQ(planes.size(), 4u);
    for (int at = 0; at < 4; ++at)
        EXPECT_NE(planes[at].find(labels[at]), std::string::npos) << planes[at];
    const std::vector<std::string> points = shown("DisplayTrimPoint");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_NE(points[0].find("\" TP 1\""), std::string::npos);
    EXPECT_NE(points[1].find("\" TP 2\""), std::string::npos);
    // rfind with position 0 matches only at the very start, so this tests that the first argument
    // is 1, the value set above.
    EXPECT_EQ(points[2].rfind("1, ", 0), 0u) << "the builder's region selection option: " << points[2];
    EXPECT_NE(points[2].find("\" RSP\""), std::string::npos);
}

// The first four characters of a text are cut: "ABCDhello" gives "hello" and "ABCDE" gives "E",
// while "AB" and "ABCD" have nothing left and are dropped. A null pointer ends the batch even when
// the count goes further, so "ignored" is not kept. Later batches are added to earlier ones.
TEST_F(RoughFinishPreviewTest, TheCollectorKeepsEveryBatchAndStripsOnlyWhatIsThere)
{
    const struct {
        std::vector<std::vector<const char*>> batches;
        std::vector<std::string> kept;
    } cases[] = {
        {{{"ABCDhello", nullptr}}, {"hello"}},
        {{{"AB", "ABCD", "ABCDE", nullptr}}, {"E"}},
        {{{"1234one", nullptr}, {"1234two", "1234three", nullptr}}, {"one", "two", "three"}},
        {{{nullptr}}, {}},
        {{{nullptr, "ignored"}}, {}},
    };
    for (const auto& c : cases) {
        // The count passed includes the closing null, so the collector has to stop at the null by
        // itself. Its answer is -2 even when it kept nothing.
        for (const auto& batch : c.batches)
            EXPECT_EQ(RoughFinishTurning::CollectRegionMessages(static_cast<int>(batch.size()), batch.data()), -2);
        // Compared before a dialog is opened, because a preview would empty the list. Emptying it
        // is also what lets the next case start from nothing.
        EXPECT_EQ(RoughFinishTurning::CollectedRegionMessages(), c.kept);
        // The preview empties the list when it has shown it.
        openBase();
        base()->DisplayPreview();
        EXPECT_TRUE(RoughFinishTurning::CollectedRegionMessages().empty());
    }
}

// Every region error is shown and the preview goes on; one the parameter
// object does not take as a region error also switches the Preview off, so
// that a lasting one is not reported again at every change.
TEST_F(RoughFinishPreviewTest, ARegionErrorIsShownAndThePreviewGoesOn)
{
    const struct {
        int accepted;
        bool previewStaysOn;
    } cases[] = {{1, true}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.accepted);
        openBase();
        // Switched on explicitly, so that a switched-off Preview at the end can only come from the
        // error.
        base()->GetCamPreviewBlock()->SetDynamicValue(true);
        standin::reset();
        // A message is waiting as well, to show that after an error it is neither shown as a
        // warning nor left in the list for the next preview.
        PARAM_script_region_messages({{"ERR:lost"}});
        standin::script_answer("cut region error", 7);
        standin::script_answer("region error accepted", c.accepted);
        EXPECT_NO_THROW(base()->DisplayPreview());
        // The expected text comes from ERROR_decode itself, so the test does not depend on the
        // wording for code 7.
        EXPECT_EQ(shown("UIFW::ShowError"), std::vector<std::string>{"\"" + std::string(ERROR_decode(7)) + "\""});
        EXPECT_EQ(standin::count("UIFW::ShowWarning"), 0u);
        EXPECT_EQ(standin::count("PARAM_cut_regions_computed"), 0u);
        EXPECT_TRUE(RoughFinishTurning::CollectedRegionMessages().empty());
        // The error path must put the validation flag back too; otherwise a later commit would go
        // through unchecked.
        EXPECT_FALSE(m_finish->GetSkipValidationOnCommit());
        EXPECT_EQ(base()->GetCamPreviewBlock()->AskDynamicValue(), c.previewStaysOn);
    }
}

// The preview starts on and runs while the dialog is built: an error the
// parameter object does not take is reported once, and the dialog opens
// and takes changes.
TEST_F(RoughFinishPreviewTest, ALastingRegionErrorLetsTheDialogOpenAndTakeChanges)
{
    // Three errors are scripted although one computation is expected, so a preview that ran again
    // would meet the error again and raise both counts.
    for (int times = 0; times < 3; ++times)
        standin::script_answer("cut region error", 1234);
    ASSERT_NO_THROW(openBase());
    EXPECT_EQ(standin::count("PARAM_compute_cut_regions"), 1u);
    EXPECT_EQ(standin::count("UIFW::ShowError"), 1u);
    EXPECT_FALSE(base()->GetCamPreviewBlock()->AskDynamicValue());
    // With the Preview off a change still reaches the builder; only the computation is left out.
    EXPECT_NO_THROW(user_sets(base()->GetOmitReversals(), "1"));
    EXPECT_EQ(property(m_finish, "omit_reversals"), 1);
    EXPECT_EQ(standin::count("PARAM_compute_cut_regions"), 1u) << "the Preview is off";
    EXPECT_EQ(standin::count("UIFW::ShowError"), 1u);
}

// The regions are computed from the parameter object: a refused commit
// leaves the dialog's values out of it, so nothing is computed, and the
// refusal is reported once, not again at every change.
TEST_F(RoughFinishPreviewTest, ARefusedCommitComputesNoRegionsAndIsReportedOnce)
{
    openBase();
    // Done before the calls are cleared, so that a preview started by switching it on is not
    // counted.
    base()->GetCamPreviewBlock()->SetDynamicValue(true);
    standin::reset();
    scribe::refuse("Builder", 1, 1576033);
    user_sets(base()->GetOmitReversals(), "1");
    // The refused attempt is recorded as well, so 1 means the dialog tried once and did not repeat
    // it.
    EXPECT_EQ(standin::count("JAM:Builder 1"), 1u);
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    EXPECT_EQ(standin::count("PARAM_compute_cut_regions"), 0u);
    EXPECT_EQ(standin::count("DisplayTrimPlane"), 0u);
    EXPECT_FALSE(base()->GetCamPreviewBlock()->AskDynamicValue());
    // A second change with the Preview off: the error count stays at 1 and there is still no
    // computation.
    user_sets(base()->GetOmitReversals(), "0");
    EXPECT_EQ(standin::count("UIFW::error"), 1u) << "the Preview is off";
    EXPECT_EQ(standin::count("PARAM_compute_cut_regions"), 0u);
}

// An undo puts other values into the builder behind the dialog: after the
// host's hijack the selection point shows them and the next preview draws them.
TEST_F(RoughFinishPreviewTest, AfterAnUndoThePreviewDrawsWhatTheBuilderHoldsAgain)
{
    openBase();
    // Runs once with the old values, so that anything the preview kept from them would show up in
    // the second drawing.
    base()->DisplayPreview();
    // Written straight to the builder, as an undo would do, so the widgets do not know of it until
    // on_hijack makes them read the builder again.
    m_finish->SetProperty("region_selection", 1);
    m_finish->SetProperty("region_selection_point", 77);
    base()->on_hijack();
    EXPECT_EQ(base()->GetRegionSelectionPoint()->ask_point_tag(), 77u);
    standin::reset();
    PARAM_script_region_messages({{"ERR:again"}});
    base()->DisplayPreview();
    const std::vector<std::string> points = shown("DisplayTrimPoint");
    ASSERT_EQ(points.size(), 3u);
    // The arguments are the option 1, the point 77 and the label, all taken from the new values.
    EXPECT_EQ(points[2], "1, 77, \" RSP\"");
    EXPECT_EQ(shown("UIFW::ShowWarning"), std::vector<std::string>{"\"again\""});
}

// The display button computes the regions whatever the Preview toggle says, while a change of a
// field does so only with the toggle on. The count goes from 1 for the button, past the change
// with the toggle off, to 2 for the change with it on.
TEST_F(RoughFinishPreviewTest, DisplayOfTheCutRegionsRunsThePreviewAndEditRunsTheSubDialog)
{
    openBase();
    base()->GetCamPreviewBlock()->SetDynamicValue(false);
    standin::reset();
    m_session->deliver(base()->GetCutRegionsDisplay());
    EXPECT_EQ(standin::count("PARAM_compute_cut_regions"), 1u);
    user_sets(base()->GetOmitReversals(), "1");
    EXPECT_EQ(standin::count("PARAM_compute_cut_regions"), 1u) << "the Preview toggle is off";
    EXPECT_EQ(property(m_finish, "omit_reversals"), 1);
    base()->GetCamPreviewBlock()->SetDynamicValue(true);
    user_sets(base()->GetOmitReversals(), "0");
    EXPECT_EQ(standin::count("PARAM_compute_cut_regions"), 2u) << "with Preview on any change redraws the regions";
    // Has to be set before the press, because the sub-dialog runs and ends within deliver.
    standin::script_answer("modal", -3);
    const std::size_t dialogs = navis::component_dialog_items().size();
    m_session->deliver(base()->GetCutRegionsEdit());
    ASSERT_EQ(navis::component_dialog_items().size(), dialogs + 1);
    // Each text is an item code, a blank and a label, so an item without a label ends in a blank.
    // Entries 1017 and 1019 carry a title and begin a group, and 1018 ends it; ten groups begin
    // and ten end. The order counts, as the whole list is compared.
    const std::vector<std::string> expected = {
        "1017 Radial Trim Plane 1", "119 ", "1018 ", "1017 Radial Trim Plane 2", "120 ", "1018 ",
        "1017 Axial Trim Plane 1", "114 ", "1018 ", "1017 Axial Trim Plane 2", "115 ", "1018 ",
        "1017 Trim Point 1", "124 ", "1018 ", "1017 Trim Point 2", "125 ", "1018 ",
        "1017 Region Selection", "121 ", "108 ", "1018 ", "1019 Custom Member Settings", "123 ", "118 ", "1018 ",
        "1019 Automatic Detection", "117 ", "143 ", "144 ", "145 ", "122 ", "1018 ", "1017 Preview", "116 ", "1018 "};
    EXPECT_EQ(navis::component_dialog_items().back(), expected);
}

} // namespace Velkor::CamUI
