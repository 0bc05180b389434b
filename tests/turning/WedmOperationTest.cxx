#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WedmOperationFixture.hxx"
#include "artisan/FeedsWedmBuilder.hxx"
#include "artisan/Inheritable.hxx"
#include "artisan/PostEvents.hxx"
#include "artisan/Stepover.hxx"
#include "blocks/Selectors.hxx"
#include "framework/CamUI_Journalled.hxx"
#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "kernos/Registry.hxx"
#include "navis/ParamDialogs.hxx"
#include "scribe/Journal.hxx"

using Velkor::CamUI::WedmOperation;
using Velkor::UICOMP;

namespace {

// The codes and titles of a sub-dialog's items as the host shows them.
std::vector<std::string> wedm_item_texts(const Velkor::CamUI::ItemListWriter& list)
{
    // An item becomes its code, a space and its title, so an untitled one keeps the trailing
    // space, as in "4075 ". The expected lists below rely on that form.
    std::vector<std::string> texts;
    for (const CAM_item_id_s& item : list.Items())
        texts.push_back(std::to_string(item.code) + " " + item.title);
    return texts;
}

} // namespace

// Cut types 0 and 1 have an overlap and therefore four components in item 4253, while 2 and 3 keep
// the wire position alone. Type 2 is the one that shows the cut pattern and has its own set of
// stepover types, and type 0 is the one that labels the passes "Cutoff Passes".
TEST_F(WedmOperationTest, TheItemsFollowTheCutType)
{
    struct Case {
        int cutType;
        int cutItemCount;
        bool patternShown;
        int stepoverTypes;
        const char* passesLabel;
    };
    for (const Case& c : {Case{0, 4, false, 0x300042, "Cutoff Passes"}, Case{1, 4, false, 0x300042, "Backburn Passes"},
                          Case{2, 1, true, 0x100002, "Backburn Passes"}, Case{3, 1, false, 0x300042, "Backburn Passes"}}) {
        SCOPED_TRACE(c.cutType);
        WedmOperation* d = open_all(c.cutType);
        EXPECT_EQ(d->GetComponentCount(4253), c.cutItemCount);
        // GetComponents allocates the array and hands it over, so the caller releases it with
        // SM_free. The widgets it points to stay with the dialog.
        UICOMP** components = nullptr;
        int count = 0;
        d->GetComponents(4253, 0, &components, &count);
        ASSERT_EQ(count, c.cutItemCount);
        // The wire position comes last in both layouts: index 3 of four components, or index 0 of
        // one. The count is asserted first so that this index is valid.
        EXPECT_EQ(components[count - 1], d->GetWirePosition());
        if (count == 4) {
            EXPECT_EQ(components[0], d->GetCutDirection());
            EXPECT_EQ(components[1], d->GetDisplayCutDirectionButton());
            EXPECT_EQ(components[2], d->GetOverlapDistance());
        }
        SM_free(components);
        EXPECT_EQ(d->IsOverlapApplicable(), c.cutType < 2);
        // Item 4112 counts one component for every cut type, so an unsuitable pattern is hidden
        // rather than left out.
        ASSERT_EQ(d->GetComponentCount(4112), 1);
        EXPECT_EQ(d->GetCutPattern()->is_visible(), c.patternShown);
        EXPECT_EQ(d->GetWedmStepover()->GetValidTypes(), c.stepoverTypes);
        EXPECT_STREQ(d->GetBackburnPasses()->ask_label(), c.passesLabel);
        m_session.reset();
    }
}

TEST_F(WedmOperationTest, ItemsPlaceTheirComponentsInOrder)
{
    WedmOperation* d = open_all();
    struct Case {
        int code;
        std::vector<UICOMP*> expected;
    };
    // The getters are read after the opening because the widgets exist only then. The pointers are
    // good for this dialog alone, so the table cannot be shared between sessions.
    const std::vector<Case> cases = {
        {4025, {d->GetMachParamsCuttingButton(), d->GetMachParamsMoveButton()}},
        {4054, {d->GetRoughPasses(), d->GetFinishPasses()}},
        {4056, {d->GetStopPointFlag(), d->GetStopPointType(), d->GetStopPointDistance()}},
        {4063, {d->GetFromPoint()}},
        {4068, {d->GetGoHomePoint()}},
        {4069, {d->GetTabPointList()}},
        {4075, {d->GetUpperPlane(), d->GetLowerPlane()}},
        {4247, {d->GetNonTiltLeadIn(), d->GetLeadInMethod(), d->GetLeadInRadius(), d->GetLeadInCircleAngle(),
                d->GetLeadInDistance(), d->GetLeadInAngle(), d->GetLeadInCutcomAngle(), d->GetLeadInCutcomDistance()}},
        {4250, {d->GetCutcomOn(), d->GetCutcomReg(), d->GetCutcomRegFlag(), d->GetCutcomOff()}},
        {4252, {d->GetCovexCorner(), d->GetLoopRadius(), d->GetMinimumLoopAngle(), d->GetMaximumLoopAngle()}},
        {4254, {d->GetInPathEvents()}},
        {4255, {d->GetWedmArcOutputTypeCi()}},
        {4256, {d->GetWedmStatusControl()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        UICOMP** components = nullptr;
        int count = 0;
        d->GetComponents(c.code, 0, &components, &count);
        ASSERT_EQ(count, static_cast<int>(c.expected.size()));
        for (int at = 0; at < count; ++at) {
            // Without this check a widget that was never made would pass, since a null component
            // equals the null its getter returns.
            EXPECT_NE(components[at], nullptr);
            EXPECT_EQ(components[at], c.expected[static_cast<std::size_t>(at)]) << at;
        }
        SM_free(components);
    }
    // This button is not made even when all items are asked for, which is why item 4025 lists just
    // the cutting and move buttons.
    EXPECT_EQ(d->GetMachParamsCornerButton(), nullptr);
}

// Widgets are made for the items in the list, so getters of the others return null and callers
// must expect that. Asking for the count of such an item is still allowed and gives 0.
TEST_F(WedmOperationTest, AnItemListWithoutThePointsStepoverOrTabsMakesNoneOfThem)
{
    WedmOperation* d = open({4032, 4253, 4247, 4248});
    for (UICOMP* absent : std::vector<UICOMP*>{d->GetFromPoint(), d->GetGoHomePoint(), d->GetRetractPoint(),
                                               d->GetThreadHolePoint(), d->GetLeadInPoint(), d->GetLeadOutPoint(),
                                               d->GetWedmStepover(), d->GetTabPointList()})
        EXPECT_EQ(absent, nullptr);
    for (int code : {4063, 4064, 4065, 4066, 4067, 4068, 4055, 4069})
        EXPECT_EQ(d->GetComponentCount(code), 0) << code;
    // Item 4247 is in the list, so its widgets must exist. This shows that the nulls above come
    // from the list and not from a dialog that made nothing at all.
    EXPECT_NE(d->GetLeadInMethod(), nullptr);
}

TEST_F(WedmOperationTest, TheSubDialogsPassTheirItemsByCutType)
{
    // The lists are flat, and their order is part of what is checked. Each 1010 entry is matched
    // by a later 1011, and each 1017 or 1019 by a later 1018, so an added group needs both of its
    // ends.
    const std::vector<std::string> cutting = {
        "1010 Strategy", "1017 Wire Settings", "4075 ", "1018 ", "1017 Cutting", "4253 ", "1018 ",
        "1017 ##10Stepover", "4055 ", "1018 ", "1019 Tolerance", "4057 ", "1018 ", "1011 ", "1010 Corners",
        "1017 Convex Corners", "4252 ", "1018 ", "1017 Path Shape in Corners", "4251 ", "1018 ", "1011 "};
    const std::vector<std::string> corners = {"1017 Corner Shapes",     "4251 ", "1018 ",
                                              "1017 Corner Definition", "4252 ", "1018 "};
    std::vector<std::string> moves = {
        "1010 Engage", "1017 Lead In", "4247 ", "1018 ", "1011 ", "1010 Retract", "1017 Lead Out", "4248 ",
        "1018 ", "1011 ", "1010 Avoidance", "4063 ", "4068 ", "1011 ", "1010 Cutter Compensation",
        "1017 Cutter Compensation", "4250 ", "1018 ", "1011 ", "1010 Stop Point", "1017 Global Stop Point",
        "4249 ", "1018 ", "1011 "};
    ASSERT_EQ(cutting.size(), 22u);
    ASSERT_EQ(moves.size(), 24u);
    // Keeps entries 0 to 18 and drops the last five, from "1010 Stop Point" to its "1011 ". The
    // size check of 24 guards this number: an item added to `moves` fails there before the cut
    // falls in the wrong place.
    const std::vector<std::string> movesWithoutStop(moves.begin(), moves.begin() + 19);
    struct Case {
        int cutType;
        const char* button;
        const std::vector<std::string>* items;
        const char* title;
        const char* cue;
        const char* help;
    };
    // Cut type matters for the moves alone: type 2 loses the stop point group while 0, 1 and 3
    // keep it. The cutting list is the same for types 0 and 2.
    const Case cases[] = {
        {0, "Cutting Parameters", &cutting, "Cutting Parameters", "Specify Cutting Parameters", "UI_CAM_WEDM_CUTTING"},
        {2, "Cutting Parameters", &cutting, "Cutting Parameters", "Specify Cutting Parameters", "UI_CAM_WEDM_CUTTING"},
        {0, "Corner Control", &corners, "Corners", "Specify Corner Parameters", "UI_CAM_WEDM_CORNER"},
        {0, "Non Cutting Moves", &moves, "Non Cutting Moves", "Specify Move Parameters", "UI_CAM_WEDM_MOVE"},
        {1, "Non Cutting Moves", &moves, "Non Cutting Moves", "Specify Move Parameters", "UI_CAM_WEDM_MOVE"},
        {2, "Non Cutting Moves", &movesWithoutStop, "Non Cutting Moves", "Specify Move Parameters", "UI_CAM_WEDM_MOVE"},
        {3, "Non Cutting Moves", &moves, "Non Cutting Moves", "Specify Move Parameters", "UI_CAM_WEDM_MOVE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.cutType));
        // The main dialog opens with these four items only. Codes such as 4075 or 4247 in the
        // result therefore come from the sub-dialog's own list, not from the main one.
        open({4032, 4123, 4027, 4115}, c.cutType);
        std::string title, cue, help;
        bool sameBuilder = false;
        // The callback must be in place before the press, which runs the sub-dialog to its end.
        // The texts are copied out because the checks come after the press has returned.
        frameset::drive_next_dialog([&](frameset::Session& session) {
            auto* sub = static_cast<WedmOperation*>(session.dialog());
            title = sub->GetDataObject()->GetTitle();
            cue = sub->GetDataObject()->GetCue();
            help = sub->GetDataObject()->GetHelpContext();
            // Both dialogs must work on one builder object. With a copy, edits made in the
            // sub-dialog would not reach the operation.
            sameBuilder = sub->GetBuilder() == static_cast<Velkor::JAX_BUILDER*>(m_wedm);
        });
        const std::size_t before = navis::component_dialog_items().size();
        ASSERT_TRUE(press(c.button));
        ASSERT_EQ(navis::component_dialog_items().size(), before + 1);
        EXPECT_EQ(navis::component_dialog_items().back(), *c.items);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(cue, c.cue);
        EXPECT_EQ(help, c.help);
        EXPECT_TRUE(sameBuilder);
        EXPECT_FALSE(m_wedm->GetSkipValidationOnCommit());
        m_session.reset();
    }
    // The static list function is asked directly as well, so the list for cut type 2 is also
    // checked without a dialog.
    EXPECT_EQ(wedm_item_texts(WedmOperation::MoveItems(2)), movesWithoutStop);
}

// Changing a method must both write the builder and choose the fields that are shown. The flags in
// the tables follow the order of the struct members, which differs between lead-in and lead-out.
TEST_F(WedmOperationTest, LeadInAndLeadOutFieldsFollowTheMethodAfterAChange)
{
    WedmOperation* d = open_all();
    struct LeadIn {
        int method;
        bool nonTilt, distance, angle, cutcomAngle, cutcomDistance, arc;
    };
    // Method 2 is the arc: radius and circle angle appear, while distance, angle and the non-tilt
    // toggle go. The cutcom distance stays in all three. The run ends at 0, the value a fresh
    // builder holds, so the first step is a real change.
    for (const LeadIn& c : {LeadIn{2, false, false, false, true, true, true}, LeadIn{1, true, true, true, true, true, false},
                            LeadIn{0, true, true, false, false, true, false}}) {
        SCOPED_TRACE(c.method);
        user_sets(d->GetLeadInMethod(), std::to_string(c.method));
        EXPECT_EQ(ncm()->GetLeadInMethod(), c.method);
        EXPECT_EQ(d->GetNonTiltLeadIn()->is_visible(), c.nonTilt);
        EXPECT_EQ(d->GetLeadInDistance()->is_visible(), c.distance);
        EXPECT_EQ(d->GetLeadInAngle()->is_visible(), c.angle);
        EXPECT_EQ(d->GetLeadInCutcomAngle()->is_visible(), c.cutcomAngle);
        EXPECT_EQ(d->GetLeadInCutcomDistance()->is_visible(), c.cutcomDistance);
        EXPECT_EQ(d->GetLeadInRadius()->is_visible(), c.arc);
        EXPECT_EQ(d->GetLeadInCircleAngle()->is_visible(), c.arc);
    }
    struct LeadOut {
        int method;
        bool distance, cutcomDistance, angle, cutcomAngle, arc;
    };
    // Method 0 means "same as lead in" and hides every lead-out field. Coming last, it also proves
    // that fields shown by methods 3, 2 and 1 are hidden again.
    for (const LeadOut& c : {LeadOut{3, false, true, false, true, true}, LeadOut{2, true, true, true, true, false},
                             LeadOut{1, true, true, false, false, false}, LeadOut{0, false, false, false, false, false}}) {
        SCOPED_TRACE(c.method);
        user_sets(d->GetLeadOutMethod(), std::to_string(c.method));
        EXPECT_EQ(ncm()->GetLeadOutMethod(), c.method);
        // One choice in the menu leads to two values in the builder, the method and this flag. The
        // flag is 1 for method 0 and 0 for the others.
        EXPECT_EQ(ncm()->GetLeadOutSameAsLeadIn(), c.method == 0 ? 1 : 0);
        EXPECT_EQ(d->GetLeadOutDistance()->is_visible(), c.distance);
        EXPECT_EQ(d->GetLeadOutCutcomDistance()->is_visible(), c.cutcomDistance);
        EXPECT_EQ(d->GetLeadOutAngle()->is_visible(), c.angle);
        EXPECT_EQ(d->GetLeadOutCutcomAngle()->is_visible(), c.cutcomAngle);
        EXPECT_EQ(d->GetLeadOutRadius()->is_visible(), c.arc);
        EXPECT_EQ(d->GetLeadOutCircleAngle()->is_visible(), c.arc);
    }
    const std::string tag = journal_log::tag(ncm());
    // The loop ended with method 0, so the last write of the flag must carry 1.
    EXPECT_EQ(journal_log::journal("CAM.NcmWedmBuilder 30").back(), "CAM.NcmWedmBuilder 30 (" + tag + ", 1)");
}

// The methods are set on the builder before the opening, so no change event is delivered. The
// right fields can show only if the dialog applies visibility while it opens: lead-in 2 gives the
// arc fields, lead-out 1 the distance.
TEST_F(WedmOperationTest, TheStartingLeadsFollowTheBuilder)
{
    ncm()->SetOption(Velkor::CamBuilder::NcmWedmBuilder::LeadInMethodOperation, 2);
    ncm()->SetOption(Velkor::CamBuilder::NcmWedmBuilder::LeadOutMethodOperation, 1);
    WedmOperation* d = open_all();
    EXPECT_FALSE(d->GetLeadInDistance()->is_visible());
    EXPECT_TRUE(d->GetLeadInRadius()->is_visible());
    EXPECT_TRUE(d->GetLeadOutDistance()->is_visible());
    EXPECT_FALSE(d->GetLeadOutRadius()->is_visible());
}

TEST_F(WedmOperationTest, CutcomAndGlobalStopPointFieldsShowWhileTheirOptionIsOn)
{
    WedmOperation* d = open_all();
    EXPECT_FALSE(d->GetCutcomReg()->is_visible());
    EXPECT_FALSE(d->GetGlobalStopPointDistance()->is_visible());
    // Both non-zero choices must show the fields. Zero stands between them so that the fields are
    // seen to go and to come back.
    for (const int choice : {2, 0, 1}) {
        SCOPED_TRACE(choice);
        user_sets(d->GetCutcomOn(), std::to_string(choice));
        for (UICOMP* shown : std::vector<UICOMP*>{d->GetCutcomReg(), d->GetCutcomOff(), d->GetCutcomRegFlag()})
            EXPECT_EQ(shown->is_visible(), choice != 0);
        EXPECT_EQ(ncm()->GetCutcomOn(), choice);
    }
    for (const int method : {1, 0}) {
        SCOPED_TRACE(method);
        user_sets(d->GetGlobalStopPointMethod(), std::to_string(method));
        EXPECT_EQ(d->GetGlobalStopPointType()->is_visible(), method != 0);
        EXPECT_EQ(d->GetGlobalStopPointDistance()->is_visible(), method != 0);
        // These fields are switched by visibility, not by sensitivity: the distance stays
        // sensitive even while method 0 hides it. The single stop point in the next test works by
        // sensitivity.
        EXPECT_TRUE(d->GetGlobalStopPointDistance()->is_sensitive());
        EXPECT_EQ(ncm()->GetGlobalStopPointMethod(), method);
    }
}

// The type and distance start insensitive because the flag is off. Switching it on and then off
// again checks both directions and that the builder follows.
TEST_F(WedmOperationTest, TheStopPointToggleMakesTypeAndDistanceSensitive)
{
    WedmOperation* d = open_all();
    EXPECT_FALSE(d->GetStopPointType()->is_sensitive());
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        user_sets(d->GetStopPointFlag(), on ? "1" : "0");
        EXPECT_EQ(d->GetStopPointType()->is_sensitive(), on);
        EXPECT_EQ(d->GetStopPointDistance()->is_sensitive(), on);
        EXPECT_EQ(m_wedm->GetStopPointFlag(), on ? 1 : 0);
    }
}

TEST_F(WedmOperationTest, WirePositionOnForcesExtendAndTrimInTheDialogAndTheBuilder)
{
    m_wedm->SetOption(Builder::ConvexCornerOperation, 1);
    // Wire position 1 leaves the convex corner free, so the dialog opens with the builder's corner
    // 1 and its loop fields. That gives the change below something to override.
    cut()->SetOption(Velkor::CamBuilder::WedmCutParameters::WirePositionOperation, 1);
    WedmOperation* d = open_all();
    EXPECT_EQ(d->GetCovexCorner()->ask_value(), 1);
    EXPECT_TRUE(d->GetLoopRadius()->is_visible());
    // Position 0 reaches across to another builder: the corner becomes 2 in the menu and in the
    // operation builder, corners 0 and 1 are no longer offered, and the loop fields, which belong
    // to corner 1, disappear.
    user_sets(d->GetWirePosition(), "0");
    EXPECT_EQ(cut()->GetWirePosition(), 0);
    EXPECT_EQ(d->GetCovexCorner()->ask_value(), 2);
    EXPECT_EQ(m_wedm->GetConvexCorner(), 2);
    EXPECT_FALSE(d->GetCovexCorner()->offers(0));
    EXPECT_FALSE(d->GetCovexCorner()->offers(1));
    for (UICOMP* loop : std::vector<UICOMP*>{d->GetLoopRadius(), d->GetMinimumLoopAngle(), d->GetMaximumLoopAngle()})
        EXPECT_FALSE(loop->is_visible());
    const std::vector<std::string> writes = journal_log::journal("CAM.WedmOperationBuilder 21");
    ASSERT_FALSE(writes.empty());
    // The forced corner must be a journalled write of 2, not merely a value shown in the menu.
    // Just the last write is pinned, so the number of writes may vary.
    EXPECT_EQ(writes.back(), journal_log::call("CAM.WedmOperationBuilder", 21, m_wedm, "2"));
    // "Tanto" offers the other corners again; the menu shows what the builder holds.
    user_sets(d->GetWirePosition(), "1");
    EXPECT_TRUE(d->GetCovexCorner()->offers(0));
    EXPECT_TRUE(d->GetCovexCorner()->offers(1));
    // Once position 1 is back, a corner picked by the user must hold: it reaches the builder and
    // brings the loop fields with it.
    user_sets(d->GetCovexCorner(), "1");
    EXPECT_EQ(m_wedm->GetConvexCorner(), 1);
    EXPECT_TRUE(d->GetLoopRadius()->is_visible());
}

// The corner radius and both corner angles follow the smoothing option. Going to 1 and back to 0
// shows that they are hidden again and not just revealed once.
TEST_F(WedmOperationTest, SmoothingShowsTheCornerFields)
{
    WedmOperation* d = open_all();
    for (const int smoothing : {1, 0}) {
        user_sets(d->GetSmoothing(), std::to_string(smoothing));
        EXPECT_EQ(m_wedm->GetSmoothing(), smoothing);
        for (UICOMP* corner :
             std::vector<UICOMP*>{d->GetCornerRadius(), d->GetCornerMinimumAngle(), d->GetCornerMaximumAngle()})
            EXPECT_EQ(corner->is_visible(), smoothing != 0) << smoothing;
    }
}

TEST_F(WedmOperationTest, EventsWriteTheirBuildersThroughTheJournal)
{
    WedmOperation* d = open_all();
    // One row is one user action and the single write expected from it: which interface, which
    // operation number and on which object. The value serves twice, as the text typed and as the
    // argument in the journal.
    struct Case {
        UICOMP* widget;
        const char* value;
        const char* interface;
        int operation;
        const Velkor::OM::Object* owner;
    };
    const Case cases[] = {
        {d->GetBackburnPasses(), "2", "CAM.WedmOperationBuilder", 2, m_wedm},
        {d->GetStopPointType(), "1", "CAM.WedmOperationBuilder", 6, m_wedm},
        {d->GetSmoothLeadInOption(), "1", "CAM.WedmOperationBuilder", 8, m_wedm},
        {d->GetSmoothLeadOutOption(), "1", "CAM.WedmOperationBuilder", 10, m_wedm},
        {d->GetCutoffFlag(), "1", "CAM.WedmOperationBuilder", 17, m_wedm},
        {d->GetBackburnFlag(), "1", "CAM.WedmOperationBuilder", 19, m_wedm},
        {d->GetCutDirection(), "2", "CAM.WedmCutParameters", 4, cut()},
        {d->GetNonTiltLeadIn(), "1", "CAM.NcmWedmBuilder", 2, ncm()},
        {d->GetCutcomRegFlag(), "1", "CAM.NcmWedmBuilder", 19, ncm()},
        {d->GetCutcomOff(), "2", "CAM.NcmWedmBuilder", 21, ncm()},
        {d->GetGlobalStopPointType(), "1", "CAM.NcmWedmBuilder", 28, ncm()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interface) + " " + std::to_string(c.operation));
        user_sets(c.widget, c.value);
        // The trailing space separates operation 2 from 21 and 28, which would otherwise match as
        // well. The journal is not cleared after the opening, so finding one call also shows that
        // the opening writes none of these values.
        const std::vector<std::string> calls = journal_log::journal(std::string(c.interface) + " " + std::to_string(c.operation) + " ");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls.back(), journal_log::call(c.interface, c.operation, c.owner, c.value));
    }
    // What a getter of each builder reads back.
    EXPECT_EQ(m_wedm->GetBackburnPasses(), 2);
    // The cutoff flag is read through a builder of its own, unlike the plain values around it.
    EXPECT_EQ(m_wedm->GetCutoffFlagBuilder()->GetValue(), 1);
    EXPECT_EQ(cut()->GetCutDirection(), 2);
    EXPECT_EQ(ncm()->GetCutcomOff(), 2);
    // The two smooth lead options were set to 1 by the table, and each must have revealed its
    // distance field as well as written its value.
    EXPECT_TRUE(d->GetSmoothLeadInDistance()->is_visible());
    EXPECT_TRUE(d->GetSmoothLeadOutDistance()->is_visible());
}

TEST_F(WedmOperationTest, ARefusedChoiceShowsWhatTheBuilderHolds)
{
    WedmOperation* d = open_all();
    // The builder refuses the write and stays at 0. The menu, which the user has already moved to
    // 2, must go back to 0, and the visible fields must match method 0 and not the refused choice.
    scribe::refuse("CAM.NcmWedmBuilder", 4, 7, 1);
    user_sets(d->GetLeadInMethod(), "2");
    EXPECT_EQ(ncm()->GetLeadInMethod(), 0);
    EXPECT_EQ(d->GetLeadInMethod()->ask_value(), 0);
    EXPECT_TRUE(d->GetLeadInDistance()->is_visible());
    // A refused "same as lead in" flag keeps the method the builder took.
    scribe::refuse("CAM.NcmWedmBuilder", 30, 7, 1);
    // Choosing a lead-out method makes two writes, and just the second is refused here. The first
    // has succeeded, so the builder, the menu and the arc fields all stay at method 3. Going back
    // would make the menu disagree with the builder.
    user_sets(d->GetLeadOutMethod(), "3");
    EXPECT_EQ(ncm()->GetLeadOutMethod(), 3);
    EXPECT_EQ(d->GetLeadOutMethod()->ask_value(), 3);
    EXPECT_TRUE(d->GetLeadOutRadius()->is_visible());
    scribe::refuse("CAM.WedmOperationBuilder", 4, 7, 1);
    // The toggle returns to off after the refusal, and its dependent field must stay insensitive
    // because it follows the builder's value.
    user_sets(d->GetStopPointFlag(), "1");
    EXPECT_FALSE(d->GetStopPointFlag()->ask_value());
    EXPECT_FALSE(d->GetStopPointType()->is_sensitive());
}

// A host error raised by a write leaves the widget showing what the builder
// holds, and goes on to the host.
TEST_F(WedmOperationTest, ARaisedWriteShowsWhatTheBuilderHolds)
{
    WedmOperation* d = open_all();
    // `shown` and `held` are functions because they must be read after the failed write. They also
    // turn the toggle's bool into 0 or 1, so menus and toggles are checked alike.
    struct Case {
        UICOMP* widget;
        const char* value;
        const char* interface;
        int operation;
        std::function<int()> shown;
        std::function<int()> held;
    };
    const Case cases[] = {
        {d->GetLeadInMethod(), "2", "CAM.NcmWedmBuilder", 4, [d] { return d->GetLeadInMethod()->ask_value(); },
         [this] { return ncm()->GetLeadInMethod(); }},
        {d->GetCutDirection(), "1", "CAM.WedmCutParameters", 4, [d] { return d->GetCutDirection()->ask_value(); },
         [this] { return cut()->GetCutDirection(); }},
        {d->GetStopPointFlag(), "1", "CAM.WedmOperationBuilder", 4,
         [d] { return d->GetStopPointFlag()->ask_value() ? 1 : 0; }, [this] { return m_wedm->GetStopPointFlag(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.interface) + " " + std::to_string(c.operation));
        // Refusal::Raise makes the write throw instead of returning an error, so code placed after
        // the write is not reached. Restoring the widget has to happen on the exception path too.
        scribe::refuse(c.interface, c.operation, 7, 1, scribe::Refusal::Raise);
        std::string problem;
        // The fixture's user_sets does both steps at once. Here they are apart, so that setting
        // the widget must succeed and the exception is expected from the delivery alone.
        ASSERT_TRUE(frameset::user_sets(c.widget, c.value, problem)) << problem;
        EXPECT_THROW(m_session->deliver(c.widget), Velkor::Error::Exception);
        // Both must be 0, the value from before the change. The widget had already been moved to 1
        // or 2, so a 0 there proves that it was restored before the exception left the dialog.
        EXPECT_EQ(c.held(), 0);
        EXPECT_EQ(c.shown(), 0);
    }
}

TEST_F(WedmOperationTest, PassesAndWireDiameterSizeTheStockPerPassOnlyWhenChanged)
{
    WedmOperation* d = open_all();
    Velkor::CamBuilder::StockPerPassBuilder* stock = cut()->GetWedmStepoverBuilder()->GetStockPerPassBuilder();
    // An event is delivered without a changed value, as when a field is merely confirmed. It must
    // not size the stock again.
    m_session->deliver(d->GetRoughPasses());
    EXPECT_TRUE(journal_log::journal("CAM.StockPerPassBuilder 6").empty());
    // The user edits the integer field inside the inheritable component, so that inner widget is
    // the one set and delivered.
    user_sets(d->GetRoughPasses()->GetIntValue(), "3");
    user_sets(d->GetFinishPasses()->GetIntValue(), "2");
    const std::vector<std::string> passes = journal_log::journal("CAM.StockPerPassBuilder 6");
    ASSERT_FALSE(passes.empty());
    // One write carries both counts, rough first and then finish, so changing either sends the
    // pair. The last write is compared because the change to 3 rough passes may have written once
    // before the finish count became 2.
    EXPECT_EQ(passes.back(), journal_log::call("CAM.StockPerPassBuilder", 6, stock, "3, 2"));
    // Changing the passes must leave the wire diameter write, operation 8, alone. That one comes
    // from the diameter field below, exactly once.
    EXPECT_TRUE(journal_log::journal("CAM.StockPerPassBuilder 8").empty());
    user_sets(d->GetWireDiameter()->GetDoubleValue(), "0.25");
    ASSERT_EQ(journal_log::journal("CAM.StockPerPassBuilder 8").size(), 1u);
    // std::get requires the property to hold a double. A value stored as another type would throw
    // here instead of being converted.
    EXPECT_EQ(std::get<double>(stock->GetProperty("wedm_wire_diameter")), 0.25);
}

TEST_F(WedmOperationTest, FeedRatesCommitTheFeedsOnlyWhenAccepted)
{
    // The edit command answers -2 when the user accepts and -3 when not. Just the first may commit
    // the feeds.
    for (const int answer : {-2, -3}) {
        SCOPED_TRACE(answer);
        open_all();
        Velkor::CamBuilder::FeedsWedmBuilder* feeds = m_wedm->GetFeedsWedmBuilder();
        const std::string commit = "Builder 1 (" + journal_log::tag(feeds);
        // Counts the commits of the feeds builder alone. The journal filter returns the "Builder
        // 1" calls of every object, and the prefix with the tag picks out this one whatever
        // arguments follow.
        auto commits = [&] {
            std::size_t n = 0;
            for (const std::string& call : journal_log::journal("Builder 1 "))
                n += call.rfind(commit, 0) == 0 ? 1 : 0;
            return n;
        };
        // Opening the dialog may already have left calls in the journal, so the counts are taken
        // just before the press and compared as differences.
        const std::size_t before = commits();
        const std::size_t edits = standin::count("UIFW_edit_command");
        // The answer has to be scripted before the press, because the command runs and returns
        // within it.
        standin::script_answer("edit command", answer);
        ASSERT_TRUE(press("Feed Rates"));
        EXPECT_EQ(standin::count("UIFW_edit_command"), edits + 1);
        EXPECT_NE(standin::calls("UIFW_edit_command").back().args.find("Velkor::CamUI::FeedsWedm"), std::string::npos);
        EXPECT_EQ(commits(), before + (answer == -2 ? 1u : 0u));
        m_session.reset();
    }
}

TEST_F(WedmOperationTest, WithoutBuilderOrParameterObjectTheDialogMakesNothing)
{
    // A builder of another kind is no wire-EDM builder.
    auto* other = host_create<Velkor::CamBuilder::OperationBuilder>("Velkor::CamBuilder::OperationBuilder");
    // The first case has a parameter object but the wrong kind of builder. The second has the
    // right builder and no parameter object. Either lack alone must be enough for the dialog to
    // make nothing.
    other->SetParamObject(m_param);
    for (const bool wedmBuilder : {false, true}) {
        SCOPED_TRACE(wedmBuilder);
        // The data object from the set-up is exchanged for one made on the builder of this case.
        // m_data must name the new one, since the opening works from it.
        OM_delete_object(m_data);
        m_data = Velkor::CamUI::CstdBuilderDataObjectFactory::Create(wedmBuilder ? m_wedm : other);
        m_data->SetParamObject(wedmBuilder ? nullptr : m_param);
        // The parameter object is taken from the builder as well as from the data object, so the
        // dialog cannot find it by either way.
        if (wedmBuilder)
            m_wedm->SetParamObject(nullptr);
        WedmOperation* d = open_all();
        for (int code : all_items())
            EXPECT_EQ(d->GetComponentCount(code), 0) << code;
        EXPECT_EQ(d->GetLeadInMethod(), nullptr);
        EXPECT_EQ(d->GetTolInOut(), nullptr);
        // update() has no widget to recognise and reports the event as not handled. The two calls
        // after it have no expectation of their own: they need only return although there is
        // nothing to show or read.
        EXPECT_EQ(d->update(), Velkor::OM::UpdateNotHandled);
        d->UpdateVisibilities();
        d->ReadGeometry();
        m_session.reset();
    }
    // `other` was made by this test. It is deleted after the sessions are closed and m_data has
    // moved on to the wire-EDM builder, so nothing shown here works on it any more.
    OM_delete_object(other);
}

TEST_F(WedmOperationTest, ClosingTheDialogDeletesTheTolerancesAndKeepsTheEventsBuilder)
{
    WedmOperation* d = open_all();
    Velkor::CamUI::InOutTolerance* tolerances = d->GetTolInOut();
    ASSERT_NE(tolerances, nullptr);
    Velkor::CamUI::PostEventsCi* events = d->GetInPathEvents();
    ASSERT_NE(events, nullptr);
    // The events component works directly on a builder that belongs to the operation builder. That
    // is why closing the dialog may delete the component but not this object.
    Velkor::CamBuilder::PostEventsCiBuilder* eventsBuilder = m_wedm->GetInPathEventsBuilder();
    EXPECT_EQ(events->GetCompBuilder(), eventsBuilder);
    m_session.reset();
    // The old pointers are only looked up in the registry, never followed, so the check works
    // after the objects are deleted.
    EXPECT_FALSE(Velkor::OM::registry::is_live(tolerances));
    EXPECT_FALSE(Velkor::OM::registry::is_live(events));
    EXPECT_TRUE(Velkor::OM::registry::is_live(eventsBuilder));
    // The geometry features made for the dialog must be gone with it as well. One left alive would
    // show here as a count above 0.
    EXPECT_EQ(machina::live_wedm_features(), 0);
}

TEST_F(WedmOperationTest, TheOperationCollectionMakesTheBuilder)
{
    Velkor::OM::tag_t made = 0;
    // Operation 26 takes a null tag, the tag of the parameter object and the address that receives
    // the new builder's tag. The answer is asserted to be 0 before that tag is used.
    const int answer = Velkor::CamUI::Journalled("CAM.OperationCollection")
                           ->Call(26, {Velkor::OM::tag_t(0), Velkor::OM::tag_t(OM_ask_object_tag(m_param)), &made});
    ASSERT_EQ(answer, 0);
    Velkor::OM::Object* builder = OM_ask_object_of_tag(made);
    EXPECT_TRUE(Velkor::OM::registry::is_a(builder, "Velkor::CamBuilder::WedmOperationBuilder"));
    // The new builder is not held by the fixture, so the test deletes it.
    OM_delete_object(builder);
}

TEST_F(WedmOperationTest, LeadInLeadOutChangesNothing)
{
    WedmOperation* d = open({4026, 4025, 4247});
    // Both counts are taken after the opening, so what follows measures the two buttons alone.
    // Neither may write to a builder or open a sub-dialog.
    const std::size_t journalled = journal_log::journal("").size();
    const std::size_t dialogs = navis::component_dialog_items().size();
    for (UICOMP* button : std::vector<UICOMP*>{d->GetLeadInOutButton(), d->GetMachParamsLeadButton()}) {
        ASSERT_NE(button, nullptr);
        m_session->deliver(button);
    }
    EXPECT_EQ(journal_log::journal("").size(), journalled);
    EXPECT_EQ(navis::component_dialog_items().size(), dialogs);
}

// ---- after a sub-dialog ---------------------------------------------------------------------

namespace {

// What the user does in a sub-dialog, on its own widgets of the same builder.
using WedmSubDialogUser = std::function<void(WedmOperation& sub, frameset::Session& session)>;

// Works like the fixture's user_sets but delivers to the session it is given. Inside a sub-dialog
// that must be the sub-dialog's own session, since the fixture's version would deliver to the main
// one. A failed assertion leaves this helper only, and its caller goes on.
void wedm_user_sets(frameset::Session& session, UICOMP* widget, const char* text)
{
    std::string problem;
    ASSERT_NE(widget, nullptr);
    ASSERT_TRUE(frameset::user_sets(widget, text, problem)) << problem;
    session.deliver(widget);
}

} // namespace

// A sub-dialog edits the builders through widgets of its own: afterwards the
// main dialog's menus, toggles and what follows them show what it left.
TEST_F(WedmOperationTest, AfterASubDialogTheDialogShowsWhatTheBuildersHold)
{
    // `user` runs while the sub-dialog is open and gets its widgets. `check` runs after it has
    // closed and gets the main dialog, whose widgets are different objects over the same builders.
    struct Case {
        const char* button;
        WedmSubDialogUser user;
        std::function<void(WedmOperation& d)> check;
    };
    const Case cases[] = {
        {"Cutting Parameters",
         [](WedmOperation& sub, frameset::Session& session) {
             wedm_user_sets(session, sub.GetCutDirection(), "2");
             // Wire position 0 forces the convex corner to 2 inside the sub-dialog. The main
             // dialog must show the forced corner too, although no event for it reached its own
             // menu.
             wedm_user_sets(session, sub.GetWirePosition(), "0");
         },
         [this](WedmOperation& d) {
             EXPECT_EQ(d.GetCutDirection()->ask_value(), 2);
             EXPECT_EQ(d.GetWirePosition()->ask_value(), 0);
             EXPECT_EQ(cut()->GetWirePosition(), 0);
             EXPECT_EQ(d.GetCovexCorner()->ask_value(), 2);
             EXPECT_EQ(m_wedm->GetConvexCorner(), 2);
             EXPECT_FALSE(d.GetCovexCorner()->offers(1));
             EXPECT_FALSE(d.GetLoopRadius()->is_visible());
             // The display draws the direction the builder holds: counter-clockwise alone.
             standin::reset();
             // The calls were cleared just before, so the single display call comes from this
             // press.
             ASSERT_TRUE(press("Display Cut Direction"));
             ASSERT_EQ(standin::count("b601"), 1u);
             EXPECT_EQ(standin::calls("b601").at(0).args.find("-1"), std::string::npos)
                 << standin::calls("b601").at(0).args;
         }},
        {"Non Cutting Moves",
         [](WedmOperation& sub, frameset::Session& session) {
             wedm_user_sets(session, sub.GetLeadInMethod(), "2");
             wedm_user_sets(session, sub.GetLeadOutMethod(), "3");
             // The point option sits inside the point component. Afterwards the main dialog must
             // show both the option and the point field that it reveals.
             wedm_user_sets(session, sub.GetFromPoint()->GetPointOptionComp(), "1");
             wedm_user_sets(session, sub.GetCutcomOn(), "1");
             wedm_user_sets(session, sub.GetCutcomRegFlag(), "1");
             wedm_user_sets(session, sub.GetGlobalStopPointMethod(), "1");
         },
         [this](WedmOperation& d) {
             EXPECT_EQ(d.GetLeadInMethod()->ask_value(), 2);
             EXPECT_EQ(ncm()->GetLeadInMethod(), 2);
             EXPECT_TRUE(d.GetLeadInRadius()->is_visible());
             EXPECT_FALSE(d.GetLeadInDistance()->is_visible());
             EXPECT_EQ(d.GetLeadOutMethod()->ask_value(), 3);
             EXPECT_TRUE(d.GetLeadOutRadius()->is_visible());
             EXPECT_EQ(d.GetFromPoint()->GetPointOptionComp()->ask_value(), 1);
             EXPECT_TRUE(d.GetFromPoint()->GetPointComp()->is_visible());
             EXPECT_EQ(d.GetCutcomOn()->ask_value(), 1);
             EXPECT_TRUE(d.GetCutcomReg()->is_visible());
             EXPECT_TRUE(d.GetCutcomRegFlag()->ask_value());
             EXPECT_EQ(d.GetGlobalStopPointMethod()->ask_value(), 1);
             EXPECT_TRUE(d.GetGlobalStopPointType()->is_visible());
         }},
        {"Corner Control",
         [](WedmOperation& sub, frameset::Session& session) {
             wedm_user_sets(session, sub.GetSmoothing(), "1");
             // Corner 0 has no loop. The loop fields, visible in the main dialog before the press,
             // must be hidden once the sub-dialog has closed.
             wedm_user_sets(session, sub.GetCovexCorner(), "0");
         },
         [this](WedmOperation& d) {
             EXPECT_EQ(d.GetSmoothing()->ask_value(), 1);
             EXPECT_EQ(m_wedm->GetSmoothing(), 1);
             EXPECT_TRUE(d.GetCornerRadius()->is_visible());
             EXPECT_EQ(d.GetCovexCorner()->ask_value(), 0);
             EXPECT_EQ(m_wedm->GetConvexCorner(), 0);
             EXPECT_FALSE(d.GetLoopRadius()->is_visible());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Tanto with loops: every convex corner is offered.
        m_wedm->SetOption(Builder::ConvexCornerOperation, 1);
        // Set anew for every case because the builder outlives the session: the cutting case
        // leaves corner 2 and wire position 0 behind, and the later cases would then open with the
        // loop fields hidden.
        cut()->SetOption(Velkor::CamBuilder::WedmCutParameters::WirePositionOperation, 1);
        WedmOperation* d = open_all();
        // Makes sure that the loop fields start out visible, so the checks that find them hidden
        // see a real change.
        ASSERT_TRUE(d->GetLoopRadius()->is_visible());
        frameset::drive_next_dialog([&c](frameset::Session& session) {
            // A failed assertion here leaves the callback only. The press then goes on, and the
            // checks after it run without the user's edits.
            auto* sub = dynamic_cast<WedmOperation*>(session.dialog());
            ASSERT_NE(sub, nullptr);
            c.user(*sub, session);
        });
        ASSERT_TRUE(press(c.button));
        c.check(*d);
        m_session.reset();
    }
}

// The sub-dialog commits nothing, so its OK validates as any sub-dialog's:
// an invalid builder keeps it open (and it closes as cancelled); no flag
// that skips validation is left on afterwards.
TEST_F(WedmOperationTest, ASubDialogsOkValidatesTheBuilder)
{
    for (const bool valid : {true, false}) {
        SCOPED_TRACE(valid);
        open_all();
        frameset::drive_next_dialog([&](frameset::Session&) {
            // The error is scripted from inside the sub-dialog, so it is in force when OK
            // validates and not while the main dialog opens.
            if (!valid)
                m_wedm->ScriptValidationError(1990001, "Not valid.");
        });
        const std::size_t shown = standin::count("mtErrorDialog");
        const int validations = m_wedm->validations();
        ASSERT_TRUE(press("Cutting Parameters"));
        // The scripted error is cleared after the press, so it does not stay on the builder that
        // the fixture still has to tear down.
        m_wedm->ScriptValidationError(0, "");
        // OK validates exactly once whether the builder is valid or not. The error dialog then
        // appears once for the invalid builder and not at all for the valid one.
        EXPECT_EQ(m_wedm->validations(), validations + 1);
        EXPECT_EQ(standin::count("mtErrorDialog"), shown + (valid ? 0u : 1u));
        EXPECT_FALSE(m_wedm->GetSkipValidationOnCommit());
        m_session.reset();
    }
}

// With the wire on the contour a builder that refuses "Extend and Trim"
// keeps its corner: the menu shows it, offered, with its loop fields, and the
// opening reports the refusal once.
TEST_F(WedmOperationTest, ARefusedForcedConvexCornerLeavesMenuAndBuilderAgreeing)
{
    m_wedm->SetOption(Builder::ConvexCornerOperation, 1);
    // With position 0 already in the builder, the corner is forced while the dialog opens and not
    // by a user's change. The refusal therefore has to be set up before open_all().
    cut()->SetOption(Velkor::CamBuilder::WedmCutParameters::WirePositionOperation, 0);
    scribe::refuse("CAM.WedmOperationBuilder", 21, 7);
    WedmOperation* d = open_all();
    EXPECT_EQ(m_wedm->GetConvexCorner(), 1);
    EXPECT_EQ(d->GetCovexCorner()->ask_value(), 1);
    // Wire position 0 normally withdraws corner 1. After the refusal it must still be offered, or
    // the menu could not show the corner that the builder keeps.
    EXPECT_TRUE(d->GetCovexCorner()->offers(1));
    EXPECT_TRUE(d->GetLoopRadius()->is_visible());
    EXPECT_EQ(standin::count("UIFW::error"), 1u);
    // One journalled write means the refused corner is not tried again during the opening,
    // although several steps of it may look at the wire position.
    EXPECT_EQ(journal_log::journal("CAM.WedmOperationBuilder 21").size(), 1u);
}
