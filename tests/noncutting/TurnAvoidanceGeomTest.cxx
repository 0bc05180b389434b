// The turning avoidance geometry group opened by the host: its panels on
// the group builder's sub-builders, the labels of the preview, "Automatic"
// by the class of the group, the preview item and the legacy UI object; and
// a withdrawn motion held there and in the turning operation dialog.
#include <string>
#include <vector>

#include "../geometry/GroupFixture.hxx"
#include "Probes.hxx"
#include "artisan/PropertyReads.hxx"
#include "artisan/TurnAvoidanceBuilders.hxx"
#include "artisan/TurnAvoidanceGeomBuilder.hxx"
#include "artisan/TurnRoughBuilders.hxx"
#include "blocks/PointConstruct.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "framework/CamUI_PointVisual.hxx"
#include "framework/CamUI_PreviewBlock.hxx"
#include "kernos/Control.hxx"
#include "machina/Turning.hxx"
#include "navis/Wizard.hxx"
#include "noncutting/CamUI_TurnAvoidanceDeparture.hxx"
#include "noncutting/CamUI_TurnAvoidanceFrom.hxx"
#include "noncutting/CamUI_TurnAvoidanceGeom.hxx"
#include "noncutting/CamUI_TurnAvoidanceReturn.hxx"
#include "noncutting/CamUI_TurnAvoidanceStartOfEngage.hxx"
#include "scribe/Journal.hxx"
#include "turning/CamUI_TurningOperation.hxx"

namespace Velkor::CamUI {

namespace {

using journal_log::journal;
using GroupBuilder = CamBuilder::TurnAvoidanceGeomBuilder;

ItemList TurnAvoidanceGeomItems()
{
    return ItemList{{5000, ""}, {5001, ""}, {5002, ""}, {5003, ""}, {5004, ""},
                    {5005, ""}, {5006, ""}, {5007, ""}, {5008, ""}, {5013, ""}};
}

// The codes that must each place one component. 5008 is in the item list above but not here, so
// the two lists have to be changed together when an item is added.
constexpr int TurnAvoidanceGeomItemCodes[] = {5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5013};

class TurnAvoidanceGeomTest : public GroupDialogTest {
protected:
    // Call this before openAvoidance, and again after each m_session.reset(), since m_group is
    // only renewed here. The class name decides the kind of parameter object the group stands on,
    // and with it which motions the dialog offers.
    GroupBuilder* useAvoidanceGroup(const char* paramClass = "Velkor::TROPR")
    {
        m_group = useGroup<GroupBuilder>("Velkor::CamBuilder::TurnAvoidanceGeomBuilder", paramClass, "AVOIDANCE");
        return m_group;
    }

    TurnAvoidanceGeom* openAvoidance()
    {
        m_items = TurnAvoidanceGeomItems();
        return openGroup<TurnAvoidanceGeom>(m_items, "Velkor::CamUI::TurnAvoidanceGeom");
    }

    // Makes a point on the x axis. Callers give each point its own x and store the tag as an int,
    // which is how the point properties take it.
    static OM::tag_t pointAt(double x)
    {
        const double at[3] = {x, 0.0, 0.0};
        return blocks::make_point(at, 3, true);
    }

    // The texts of the point labels drawn so far, in order.
    static std::vector<std::string> labels()
    {
        // Keeps what follows the first ", " in the logged arguments, so the quotes around the text
        // remain. That is why the expected labels are written with quotes inside the string, as in
        // "\" FR\"". Only calls since the last standin::reset() are seen.
        std::vector<std::string> texts;
        for (const standin::LogEntry& call : standin::calls("UI_TOPR__display_smart_point"))
            texts.push_back(call.args.substr(call.args.find(", ") + 2));
        return texts;
    }

    // Acts as a user's pick: the value is set on the widget, then the session delivers the event,
    // and only that makes the dialog react.
    void choose(UICOMP_enum* choice, int value)
    {
        choice->set_value(value);
        m_session->deliver(choice);
    }

    GroupBuilder* m_group = nullptr;
    ItemList m_items{};
};

} // namespace

TEST_F(TurnAvoidanceGeomTest, PanelsStandOnTheSubBuildersOfTheGroupBuilder)
{
    useAvoidanceGroup();
    TurnAvoidanceGeom* dialog = openAvoidance();
    EXPECT_TRUE(dialog->IsInitialized());
    // Exactly one component for each code: a missing panel and one placed twice both fail.
    for (int code : TurnAvoidanceGeomItemCodes)
        EXPECT_EQ(dialog->GetComponentCount(code), 1) << code;
    EXPECT_EQ(dialog->GetPixmap()->ask_image(), "avoidance_main");
    EXPECT_TRUE(dialog->GetPixmap()->ask_dialog_layout().IsCentered());
    EXPECT_FALSE(dialog->GetPixmap()->ask_hq_bitmap());
    // The pointers are compared, not the values: the panel must work on the very sub-builder of
    // the group, or edits would not reach what gets committed.
    EXPECT_EQ(dialog->GetAvoidanceFrom()->GetCompBuilder(), m_group->GetAvoidanceFromBuilder());
    EXPECT_EQ(dialog->GetAvoidanceDeparture()->GetCompBuilder(), m_group->GetAvoidanceDepartureBuilder());
    // What a user picks reaches the group's own sub-builder.
    choose(dialog->GetAvoidanceFrom()->GetPointMode(), 1);
    // The fallback is 0, so a property that was never written can't pass for the picked 1.
    EXPECT_EQ(CamBuilder::IntProperty(*m_group->GetAvoidanceFromBuilder(), "from_point_mode", 0), 1);
    EXPECT_TRUE(dialog->GetAvoidanceFrom()->GetPoint()->is_visible());
}

// Item 5008 places nothing: it shows the dialog's preview block, open, with its toggle.
TEST_F(TurnAvoidanceGeomTest, PreviewItemOnlyShowsThePreviewBlock)
{
    useAvoidanceGroup();
    TurnAvoidanceGeom* dialog = openAvoidance();
    // The item counts no component, although the block it shows is visible. A placed item can't
    // therefore be recognised by its count alone.
    EXPECT_EQ(dialog->GetComponentCount(TurnAvoidanceGeom::PreviewItem), 0);
    PreviewBlock* preview = dialog->GetCamPreviewBlock();
    EXPECT_TRUE(preview->ask_visibility());
    EXPECT_TRUE(preview->GetDynamicToggle()->ask_visibility());
    EXPECT_TRUE(preview->AskDynamicValue());
    // The first and the last place of the name are the same, so the main picture is not put into
    // the tree a second time.
    EXPECT_EQ(tree().find("avoidance_main"), tree().rfind("avoidance_main")) << tree();
}

TEST_F(TurnAvoidanceGeomTest, PointLabelsFollowTheOptions)
{
    // One row sets all the modes and lists the labels expected in order. A point that takes over
    // another one shares its label: with from mode 1, go-home motion 1 and go-home mode 1 give one
    // " FR=GH", while go-home mode 0 gives " FR" and " GH" apart. Return mode 4 gives " ST=RT"
    // only if the start point has a motion; without one there is no label at all.
    struct Case {
        int fromMode, gohomeMotion, gohomeMode, startMotion, startMode, returnMotion, returnMode;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0, 0, {}},
        {1, 0, 0, 0, 0, 0, 0, {"\" FR\""}},
        {1, 1, 1, 0, 0, 0, 0, {"\" FR=GH\""}},
        {1, 1, 0, 0, 0, 0, 0, {"\" FR\"", "\" GH\""}},
        {0, 1, 1, 0, 0, 0, 0, {}},
        {0, 0, 1, 1, 0, 0, 0, {"\" ST\""}},
        {0, 0, 0, 1, 0, 2, 4, {"\" ST=RT\""}},
        {0, 0, 0, 1, 0, 2, 0, {"\" ST\"", "\" RT\""}},
        {0, 0, 0, 0, 0, 2, 4, {}},
        {0, 0, 0, 1, 1, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.labels));
        // Each row gets a fresh session and group, so no option carries over from the row before.
        m_session.reset();
        GroupBuilder* group = useAvoidanceGroup();
        group->GetAvoidanceFromBuilder()->SetProperty("from_point_mode", c.fromMode);
        // All four points are set in every row, whatever the modes. A label that fails to appear
        // is then due to the options and not to a missing point.
        group->GetAvoidanceFromBuilder()->SetProperty("from_point", static_cast<int>(pointAt(1)));
        group->GetAvoidanceGohomeBuilder()->SetProperty("gohome_point_motion_type", c.gohomeMotion);
        group->GetAvoidanceGohomeBuilder()->SetProperty("gohome_point_mode", c.gohomeMode);
        group->GetAvoidanceGohomeBuilder()->SetProperty("gohome_point", static_cast<int>(pointAt(2)));
        group->GetAvoidanceStartBuilder()->SetProperty("start_point_motion_type", c.startMotion);
        group->GetAvoidanceStartBuilder()->SetProperty("start_point_mode", c.startMode);
        group->GetAvoidanceStartBuilder()->SetProperty("start_point", static_cast<int>(pointAt(3)));
        group->GetAvoidanceReturnBuilder()->SetProperty("return_point_motion_type", c.returnMotion);
        group->GetAvoidanceReturnBuilder()->SetProperty("return_point_mode", c.returnMode);
        group->GetAvoidanceReturnBuilder()->SetProperty("return_point", static_cast<int>(pointAt(4)));
        standin::reset();
        TurnAvoidanceGeom* dialog = openAvoidance();
        // Drops what opening the dialog has logged, labels included, so that the comparison sees
        // the single DisplayPreview below.
        standin::reset();
        dialog->DisplayPreview();
        EXPECT_EQ(labels(), c.labels);
    }
}

// A from point without a point to label is not labelled.
TEST_F(TurnAvoidanceGeomTest, NoLabelWithoutAPoint)
{
    // The mode alone is set. With a point as well, this same mode gives " FR" in the table of the
    // test above.
    useAvoidanceGroup()->GetAvoidanceFromBuilder()->SetProperty("from_point_mode", 1);
    TurnAvoidanceGeom* dialog = openAvoidance();
    standin::reset();
    dialog->DisplayPreview();
    EXPECT_TRUE(labels().empty());
}

TEST_F(TurnAvoidanceGeomTest, AutomaticOnlyForRoughFinishAndTeachModeTurning)
{
    // Pairs the class of the group's parameter object with whether the choice must be there. The
    // last row is there for the derived class, which an exact comparison of names would turn away.
    struct Case {
        const char* paramClass;
        bool offered;
    };
    // Told apart as the turning kinds are: a class derived from one is of its kind.
    const Case cases[] = {{"Velkor::TROPR", true},   {"Velkor::TFOPR", true},  {"Velkor::TTMOPR", true},
                          {"Velkor::TTDOPR", false}, {"Velkor::PARAM", false}, {"Velkor::TTMOPR_item", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paramClass);
        m_session.reset();
        useAvoidanceGroup(c.paramClass);
        TurnAvoidanceGeom* dialog = openAvoidance();
        // The same choice has different values in the two lists: 0 for the start of engage and 1
        // for the return. The two checks after these ask for a neighbouring value, which stays
        // offered for each class, so withdrawing "Automatic" must not empty or shift the list.
        EXPECT_EQ(dialog->GetAvoidanceStartOfEngage()->GetMotionType()->offers(0), c.offered);
        EXPECT_EQ(dialog->GetAvoidanceReturn()->GetMotionType()->offers(1), c.offered);
        EXPECT_TRUE(dialog->GetAvoidanceStartOfEngage()->GetMotionType()->offers(1));
        EXPECT_TRUE(dialog->GetAvoidanceReturn()->GetMotionType()->offers(0));
        // And after an event, as on opening.
        choose(dialog->GetAvoidanceFrom()->GetPointMode(), 1);
        // An event refreshes the panels, which could bring a withdrawn choice back or take an
        // offered one away.
        EXPECT_EQ(dialog->GetAvoidanceReturn()->GetMotionType()->offers(1), c.offered);
    }
}

// "Automatic" withdrawn (a threading group, a threading or centerline
// drilling operation) or a motion beyond the choices, held by the builders,
// shows and stays theirs: opening, Cancel, OK and a refreshed visibility
// write nothing, and the group's preview commits what they hold; the user's
// pick writes.
TEST_F(TurnAvoidanceGeomTest, AHeldMotionTheDialogDoesNotOfferShowsAndStaysUntilTheUserPicks)
{
    // The same panels appear in two dialogs, so each placing names the dialog to open and the
    // class that withdraws "Automatic". Four placings, two held pairs and three ways to close make
    // 24 runs.
    struct Placing {
        const char* dialog;
        const char* paramClass;
    };
    const Placing placings[] = {{"Velkor::CamUI::TurnAvoidanceGeom", "Velkor::TTDOPR"},
                                {"Velkor::CamUI::TurnAvoidanceGeom", "Velkor::PARAM"},
                                {"Velkor::CamUI::TurningOperation", "Velkor::TTDOPR"},
                                {"Velkor::CamUI::TurningOperation", "Velkor::TCDOPR"}};
    struct Held {
        int startOfEngage, motion; // "Automatic" is 0 for the start of engage, 1 for the return
    };
    // Cancel and Ok follow without a pick and must leave the builders as they were. PickThenOk is
    // the counterpart that has to write.
    enum Close { Cancel, Ok, PickThenOk };
    for (const Placing& placing : placings)
        for (const Held& held : {Held{0, 1}, Held{9, 9}})
            for (Close close : {Cancel, Ok, PickThenOk}) {
                SCOPED_TRACE(std::string(placing.dialog) + " " + placing.paramClass + " holds " +
                             std::to_string(held.startOfEngage) + ", close " + std::to_string(close));
                m_session.reset();
                const bool group = std::string(placing.dialog) == "Velkor::CamUI::TurnAvoidanceGeom";
                // Kept outside the branches, so that the checks after closing read the same two
                // sub-builders whichever dialog was opened.
                CamBuilder::TurnAvoidancePartBuilder* engageBuilder = nullptr;
                CamBuilder::TurnAvoidancePartBuilder* returnBuilder = nullptr;
                if (group) {
                    useAvoidanceGroup(placing.paramClass);
                    engageBuilder = m_group->GetAvoidanceStartOfEngageBuilder();
                    returnBuilder = m_group->GetAvoidanceReturnBuilder();
                } else {
                    auto* operation = useParameterObject<CamBuilder::TurningOperationBuilder>(
                        "Velkor::CamBuilder::TurningOperationBuilder", "TURN_1", "TURN", "Turn", placing.paramClass);
                    // The operation reaches its avoidance builders through its non-cutting
                    // builder, where the group builder hands them out directly.
                    engageBuilder = operation->GetNcmTurningBuilder()->GetAvoidanceStartOfEngageBuilder();
                    returnBuilder = operation->GetNcmTurningBuilder()->GetAvoidanceReturnBuilder();
                }
                engageBuilder->SetProperty("start_of_engage_motion_type", held.startOfEngage);
                returnBuilder->SetProperty("return_point_motion_type", held.motion);
                // Taken after the two SetProperty calls, so the test's own writes aren't counted
                // as writes by the dialog.
                const std::size_t before = standin::log().size();
                if (group) {
                    openAvoidance();
                } else {
                    m_items = ItemList{{5004, ""}, {5006, ""}};
                    open(m_items, placing.dialog);
                }
                // The two dialogs are different classes, so the panels are fetched by attribute
                // name. Both dialogs must keep these names for the lookup to work.
                UICOMP* opened = m_session->dialog();
                auto* engage = attribute_member<TurnAvoidanceStartOfEngage*>(opened, "m_avoidanceStartOfEngage");
                auto* back = attribute_member<TurnAvoidanceReturn*>(opened, "m_avoidanceReturn");
                // The value shown and the values offered are separate matters: for {0, 1} the
                // start of engage shows 0 while 0 is not among its choices, and {9, 9} does the
                // same with a value beyond the list.
                EXPECT_FALSE(engage->GetMotionType()->offers(0));
                EXPECT_FALSE(back->GetMotionType()->offers(1));
                EXPECT_EQ(engage->GetMotionType()->ask_value(), held.startOfEngage);
                EXPECT_EQ(back->GetMotionType()->ask_value(), held.motion);
                if (group) {
                    // Any event refreshes the visibilities and redraws the preview.
                    choose(static_cast<TurnAvoidanceGeom*>(m_session->dialog())->GetAvoidanceFrom()->GetPointMode(), 1);
                } else {
                    // The operation dialog is refreshed by a direct call, where the group gets
                    // there through an event.
                    static_cast<TurningOperation*>(m_session->dialog())->SetDialogSensitivity();
                }
                EXPECT_EQ(back->GetMotionType()->ask_value(), held.motion);
                if (close == PickThenOk) {
                    std::string problem;
                    // Picks by the text of the choice, as a user would. It has to be an offered
                    // one, and "Direct" is stored as 2 in the check on the return builder below.
                    ASSERT_TRUE(frameset::user_sets(back->GetMotionType(), "Direct", problem)) << problem;
                    m_session->deliver(back->GetMotionType());
                }
                if (close == Cancel)
                    m_session->cancel();
                else
                    EXPECT_TRUE(m_session->ok());
                // The fallback -1 is none of the held values, so a property that went missing
                // would fail here.
                EXPECT_EQ(CamBuilder::IntProperty(*engageBuilder, "start_of_engage_motion_type", -1),
                          held.startOfEngage);
                // With {0, 1} held, Cancel and Ok leave 1 and a pick leaves 2. Only the return
                // motion is picked, so the start of engage keeps its held value in all three
                // cases.
                EXPECT_EQ(CamBuilder::IntProperty(*returnBuilder, "return_point_motion_type", -1),
                          close == PickThenOk ? 2 : held.motion);
                // Equal values don't prove that nothing was written, since writing back the same
                // value would look alike. The journal tells them apart: no write for the start of
                // engage, and one for the return only after the pick.
                EXPECT_TRUE(journal_log::writes_since(before, "start_of_engage_motion_type", {engageBuilder}).empty());
                EXPECT_EQ(journal_log::writes_since(before, "return_point_motion_type", {returnBuilder}).empty(),
                          close != PickThenOk);
            }
}

TEST_F(TurnAvoidanceGeomTest, PreviewIsRedrawnAtEachEventWhileOn)
{
    GroupBuilder* group = useAvoidanceGroup();
    // The point is there from the start but the mode is not set, so the events below decide alone
    // whether a label is due.
    group->GetAvoidanceFromBuilder()->SetProperty("from_point", static_cast<int>(pointAt(1)));
    TurnAvoidanceGeom* dialog = openAvoidance();
    UICOMP_enum* fromMode = dialog->GetAvoidanceFrom()->GetPointMode();
    for (int event = 0; event < 3; ++event) {
        // Cleared for each event, so the counts below belong to that event. The modes picked are
        // 1, 0 and 1, which must give " FR", nothing and " FR" again.
        standin::reset();
        choose(fromMode, event % 2 == 0 ? 1 : 0);
        // Exactly one such entry for each event while the preview is on; once it is off, the last
        // part of the test expects none.
        EXPECT_EQ(journal("Builder 1 ").size(), 1u);
        EXPECT_GE(standin::count("DSS_REFRSH_refresh_display"), 1u);
        EXPECT_EQ(labels(), event % 2 == 0 ? std::vector<std::string>{"\" FR\""} : std::vector<std::string>{});
        // The labels come after the last refresh, which would remove them.
        const std::vector<standin::LogEntry>& log = standin::log();
        // firstLabel starts at the size of the log, a position no entry has, to mean that no label
        // was found. It is set only once, whereas lastRefresh moves on with each refresh.
        std::size_t lastRefresh = 0, firstLabel = log.size();
        for (std::size_t i = 0; i < log.size(); ++i) {
            if (log[i].call == "DSS_REFRSH_refresh_display")
                lastRefresh = i;
            if (log[i].call == "UI_TOPR__display_smart_point" && firstLabel == log.size())
                firstLabel = i;
        }
        // The first half lets the middle event pass, which draws no label. In the other two the
        // label must stand behind the last refresh.
        EXPECT_TRUE(firstLabel == log.size() || firstLabel > lastRefresh);
        // The flag may not stay set once the preview is done, or a later commit of the group would
        // skip its validation.
        EXPECT_FALSE(group->GetSkipValidationOnCommit());
    }
    // Switched off by the user, the preview takes its labels away at once.
    standin::reset();
    // user_sets changes the toggle as a user would and explains a refusal in `problem`. The dialog
    // learns of it only through the delivery on the line after.
    std::string problem;
    ASSERT_TRUE(frameset::user_sets(dialog->GetCamPreviewBlock()->GetDynamicToggle(), "0", problem)) << problem;
    m_session->deliver(dialog->GetCamPreviewBlock()->GetDynamicToggle());
    // One refresh and no label: the refresh wipes what was drawn, and nothing may be drawn again
    // after it.
    EXPECT_EQ(standin::count("DSS_REFRSH_refresh_display"), 1u);
    EXPECT_TRUE(labels().empty());
    standin::reset();
    // The same pick gave a journal entry, a refresh and " FR" while the preview was on. Now it
    // must cause none of them.
    choose(fromMode, 1);
    EXPECT_TRUE(journal("Builder 1 ").empty());
    EXPECT_TRUE(labels().empty());
    EXPECT_EQ(standin::count("DSS_REFRSH_refresh_display"), 0u);
}

// The group's preview draws the clearance limits in the spindle system of the
// group's own parameter object, a geometry group, not an operation; the
// label stands raised on the screen, not moved along a model axis.
TEST_F(TurnAvoidanceGeomTest, ClearanceLimitsAreDrawnOnTheGroupsParameterObjectWithTheLabelRaisedOnScreen)
{
    GroupBuilder* group = useAvoidanceGroup("Velkor::NCGEOM");
    // The first row is the direction the radial limit runs along, here z, and the second is the
    // direction it is measured in, here x. The axes are permuted on purpose to differ from the
    // model's, so limits drawn without the spindle system would come out elsewhere.
    const double spindle[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0};
    const double origin[3] = {0, 0, 0};
    machina::set_spindle(m_param, spindle, origin);
    // The mode goes with the value: the limit below is drawn at the 5.0 set here.
    group->GetAvoidanceClearanceBuilder()->SetProperty("radial_plane_mode", 2);
    group->GetAvoidanceClearanceBuilder()->SetProperty("radial_plane_value", 5.0);
    TurnAvoidanceGeom* dialog = openAvoidance();
    ASSERT_NE(dialog->GetAvoidanceClearance(), nullptr);
    // Marks the place in the log instead of clearing it; `since` then returns only the arguments
    // of calls made by this DisplayPreview.
    const std::size_t from = standin::log().size();
    dialog->DisplayPreview();
    const auto since = [from](const std::string& name) {
        std::vector<std::string> calls;
        for (std::size_t at = from; at < standin::log().size(); ++at)
            if (standin::log()[at].call == name)
                calls.push_back(standin::log()[at].args);
        return calls;
    };
    // One question, and about the group's own parameter object. Asking about any other object
    // would give a different description.
    EXPECT_EQ(since("TURN_ask_spindleCS_matrix"), std::vector<std::string>{standin::describe(m_param)});
    const std::vector<std::string> lines = since("DSS_TEMP_display_polyline");
    ASSERT_EQ(lines.size(), 1u);
    // A radius of 5 along x gives (5, 0, 0), and 10000 each way along z gives the two ends (5, 0,
    // -10000) and (5, 0, 10000).
    EXPECT_NE(lines[0].find("\"5 0 -10000 5 0 10000\""), std::string::npos) << lines[0];
    const std::vector<std::string> texts = since("DisplayTemporaryStandardText");
    ASSERT_EQ(texts.size(), 1u);
    // The label is anchored at (5, 0, 0), the middle of that line. The raise is passed beside the
    // point and does not alter its coordinates.
    EXPECT_NE(texts[0].find("\"5 0 0 offset 0, 0.0694444\""), std::string::npos) << texts[0];
}

TEST_F(TurnAvoidanceGeomTest, ARefusedOrRaisingCommitRestoresTheValidationFlag)
{
    GroupBuilder* group = useAvoidanceGroup();
    group->GetAvoidanceFromBuilder()->SetProperty("from_point_mode", 1);
    group->GetAvoidanceFromBuilder()->SetProperty("from_point", static_cast<int>(pointAt(1)));
    TurnAvoidanceGeom* dialog = openAvoidance();
    standin::reset();
    // A plain refusal does not leave DisplayPreview as an exception. It is reported once, and the
    // labels are still drawn from the values in the builder.
    scribe::refuse(BuilderInterface, CommitBuilderOperation, 1990001, 1);
    dialog->DisplayPreview();
    EXPECT_FALSE(group->GetSkipValidationOnCommit());
    EXPECT_EQ(standin::count("UIFW::error"), 1u) << "reported";
    EXPECT_EQ(labels(), std::vector<std::string>{"\" FR\""}) << "what the builder holds";

    // This time the commit throws, and the exception reaches the caller. The flag has to be back
    // to false on this way out as well, so it can't be reset merely by a line that follows the
    // commit.
    scribe::refuse(BuilderInterface, CommitBuilderOperation, 1990002, 1, scribe::Refusal::Raise);
    EXPECT_THROW(dialog->DisplayPreview(), Error::Exception);
    EXPECT_FALSE(group->GetSkipValidationOnCommit());
}

// Each event renews the legacy UI object (twice with the preview on); one lives at a time.
TEST_F(TurnAvoidanceGeomTest, OneLegacyUiObjectLivesAcrossEvents)
{
    useAvoidanceGroup();
    TurnAvoidanceGeom* dialog = openAvoidance();
    // The count is taken with the dialog open and its first UI object alive. It is the level the
    // pool must return to after each renewal.
    const std::size_t blocks = kernos::pool_blocks(dialog->GetMemoryPool());
    ASSERT_NE(dialog->GetUiObject(), nullptr);
    for (int event = 0; event < 20; ++event)
        choose(dialog->GetAvoidanceFrom()->GetPointMode(), event % 2);
    // The same number of blocks after 20 events means each new object replaced the one before it;
    // keeping the old ones would make the pool grow.
    EXPECT_EQ(kernos::pool_blocks(dialog->GetMemoryPool()), blocks);
    // Shows that the steady pool comes from renewing and not from reusing one object: at least one
    // creation for each of the 20 events.
    EXPECT_GE(standin::count("UI_CAM_create_ui_obj"), 20u);
    EXPECT_EQ(dialog->GetUiObject()->param, m_param);
}

TEST_F(TurnAvoidanceGeomTest, WithoutBuilderTheGroupAsksOperation37)
{
    useAvoidanceGroup();
    // The group exists but the dialog is handed no builder, so it has to ask the group collection
    // for one while opening.
    withoutBuilder();
    TurnAvoidanceGeom* dialog = openAvoidance();
    const std::vector<std::string> asked = journal("CAM.NCGroupCollection");
    ASSERT_EQ(asked.size(), 1u);
    // rfind from position 0 tests the beginning of the entry. The space after 37 keeps a longer
    // number that starts with the same digits from matching.
    EXPECT_EQ(asked[0].rfind("CAM.NCGroupCollection 37 ", 0), 0u) << asked[0];
    // The builder obtained this way must be of the group's own class, since the panels are made on
    // its sub-builders; the count below shows that they were.
    ASSERT_TRUE(OM::registry::is_a(dialog->GetBuilder(), "Velkor::CamBuilder::TurnAvoidanceGeomBuilder"));
    EXPECT_EQ(dialog->GetComponentCount(TurnAvoidanceGeom::FromItem), 1);
}

TEST_F(TurnAvoidanceGeomTest, ARefusedCollectionLeavesTheGroupUnopened)
{
    useAvoidanceGroup();
    withoutBuilder();
    // The scripted answer makes the collection fail. Opening then ends with error 3775001 and does
    // not go on with a dialog that has no builder.
    standin::script_answer("group collection", 5);
    m_items = TurnAvoidanceGeomItems();
    EXPECT_EQ(openingError(m_items, "Velkor::CamUI::TurnAvoidanceGeom"), 3775001);
}

// A dialog without a builder has no panels: its items place nothing and
// refreshing the visibilities does nothing.
TEST_F(TurnAvoidanceGeomTest, WithoutBuilderNothingIsPlaced)
{
    // Created directly and not opened through a session, so it never gets a builder and the test
    // has to delete it itself.
    auto* dialog = host_create<TurnAvoidanceGeom>("Velkor::CamUI::TurnAvoidanceGeom");
    for (int code : TurnAvoidanceGeomItemCodes)
        EXPECT_EQ(dialog->GetComponentCount(code), 0) << code;
    // All panel pointers may be null at this point, so the refresh has to check them before use;
    // reaching the next line is the test.
    dialog->SetVisibilities();
    EXPECT_EQ(dialog->GetAvoidanceFrom(), nullptr);
    OM_delete_object(dialog);
}

} // namespace Velkor::CamUI
