// The planar transfer panels on the "Transfer/Rapid" page: the types each
// offers, the code each writes, when the safe clearance distance shows, how
// the builder's codes read back and the pictures they name; and the
// transfer between levels, which only its factory makes.
#include <algorithm>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "NcmFixture.hxx"
#include "framework/CamUI_InheritableToolDep.hxx"
#include "noncutting/CamUI_NcmPlanarTransferBetweenLevels.hxx"
#include "noncutting/CamUI_NcmPlanarTransferBetweenRegions.hxx"
#include "noncutting/CamUI_NcmPlanarTransferTypes.hxx"
#include "noncutting/CamUI_NcmPlanarTransferWithinLevels.hxx"

namespace Velkor::CamUI {

namespace {

// The four transfers of the page.
enum Transfer { BetweenRegions, WithinLevels, Initial, Final };

} // namespace

// Adds to the planar dialog fixture a way to open the dialog on the transfer page and to look up a
// transfer's type list or safe distance by its Transfer value. The lookups ask the open dialog
// afresh at each call, so they stay right after a test ends one session and opens another, but
// they need a session to be open.
class NcmPlanarTransferTest : public NcmDialogTest {
protected:
    // Builder settings that decide what the panels offer or show have to be made before this call.
    // A test that opens the dialog a second time resets m_session first. A page that can't be
    // turned to is recorded as a failure without stopping the test.
    void openTransfers()
    {
        open();
        EXPECT_TRUE(turnTo(TransferPage));
    }

    // The array follows the order of the Transfer enum, which is used as its index, so a transfer
    // added or moved there has to be added or moved here too. Building the array asks the four
    // panels whichever one is wanted, so none of them may be null.
    UICOMP_enum* typeOf(Transfer transfer) const
    {
        NcmPlanar* ncm = dialog();
        UICOMP_enum* const types[] = {ncm->GetTransferBetweenRegions()->GetTransferType(),
                                      ncm->GetTransferWithinLevels()->GetTransferType(),
                                      ncm->GetTransferInitial()->GetTransferType(),
                                      ncm->GetTransferFinal()->GetTransferType()};
        return types[transfer];
    }

    // Indexed like typeOf, with the same need for the order to match the enum. It returns the
    // widget whether or not it is visible, as the tests read its visibility themselves.
    InheritableToolDep* distanceOf(Transfer transfer) const
    {
        NcmPlanar* ncm = dialog();
        InheritableToolDep* const distances[] = {
            ncm->GetTransferBetweenRegions()->GetSafeDistance(), ncm->GetTransferWithinLevels()->GetSafeDistance(),
            ncm->GetTransferInitial()->GetSafeDistance(), ncm->GetTransferFinal()->GetSafeDistance()};
        return distances[transfer];
    }
};

// Picks each choice as a user would and compares the whole journal of the planar builder with the
// one call expected, so a missing, repeated or additional call fails as well as a wrong code. For
// example, choice 3 of the between-regions list has to journal operation 35 with code 1 and leave
// the distance visible.
TEST_F(NcmPlanarTransferTest, EachTypeWritesItsCodeAndShowsTheDistanceItNeeds)
{
    struct Case {
        Transfer transfer;
        // The position in the full list, counting choices that are not offered: the final
        // transfer's "None" stays 5 although the blank plane before it, 4, is not offered and so
        // has no row here.
        int choice;
        // The journal number of the setter, one for each transfer: 35 between regions, 29 within
        // levels, 38 initial and 41 final.
        int operation;
        // The code the builder gets, which is not the choice's position: between regions, choice 1
        // writes 5 and choice 5 writes 3.
        int code;
        bool distance;
    };
    // The last row of each transfer decides what the builder holds when the loop ends, and the
    // checks after the loop rely on that. Adding or reordering rows may change those values.
    const Case cases[] = {
        {BetweenRegions, 0, 35, 0, false}, {BetweenRegions, 1, 35, 5, false}, {BetweenRegions, 2, 35, 6, false},
        {BetweenRegions, 3, 35, 1, true},  {BetweenRegions, 4, 35, 2, false}, {BetweenRegions, 5, 35, 3, true},
        {BetweenRegions, 6, 35, 4, true},  {WithinLevels, 0, 29, 0, true},    {WithinLevels, 1, 29, 1, true},
        {WithinLevels, 2, 29, 2, false},   {WithinLevels, 3, 29, 3, false},   {WithinLevels, 4, 29, 5, false},
        {WithinLevels, 5, 29, 6, false},   {WithinLevels, 6, 29, 4, true},    {Initial, 0, 38, 0, false},
        {Initial, 1, 38, 4, false},        {Initial, 2, 38, 5, false},        {Initial, 3, 38, 1, true},
        {Initial, 4, 38, 3, true},         {Initial, 5, 38, 2, false},        {Final, 1, 41, 3, false},
        {Final, 2, 41, 4, false},          {Final, 3, 41, 1, true},           {Final, 5, 41, 2, false},
        {Final, 0, 41, 0, false},
    };
    // Has to come before the dialog opens. The rows include the cut plane choices, such as choice
    // 2 between regions, and a choice that is not offered can't be picked.
    m_builder->SetOffersCutPlane(true);
    openTransfers();
    const std::string tag = journal_log::tag(m_builder);
    for (const Case& c : cases) {
        // Clears what earlier rows recorded, so the journal read below can be compared with a
        // single call.
        standin::reset();
        ASSERT_TRUE(userSets(typeOf(c.transfer), std::to_string(c.choice))) << c.transfer << " " << c.choice;
        const std::string prefix = "CAM.NcmPlanarBuilder " + std::to_string(c.operation);
        EXPECT_EQ(journal_log::journal("CAM.NcmPlanarBuilder"),
                  std::vector<std::string>{prefix + " (" + tag + ", " + std::to_string(c.code) + ")"})
            << c.transfer << " " << c.choice;
        EXPECT_EQ(distanceOf(c.transfer)->is_visible(), c.distance) << c.transfer << " " << c.choice;
    }
    // The codes of each transfer's last row: choice 6 wrote 4 between regions and within levels,
    // choice 5 wrote 2 for the initial transfer and choice 0 wrote 0 for the final one. They show
    // that the journalled values also reached the builder.
    EXPECT_EQ(m_builder->GetTransferBetweenRegionsType(), 4);
    EXPECT_EQ(m_builder->GetTransferWithinLevelsType(), 4);
    EXPECT_EQ(m_builder->GetInitialType(), 2);
    EXPECT_EQ(m_builder->GetFinalType(), 0);
}

// Opens the dialog once without the builder's flag and once with it, since the offered choices are
// checked against the flag as it stood at opening. The two full lists check order as well as
// content; the loops then look for single labels in the four transfers.
TEST_F(NcmPlanarTransferTest, CutPlaneTypesNeedTheBuildersFlagAndTheFinalTransferHasNoBlankPlane)
{
    // Without the flag the cut plane is left out between the shortest distance and the previous
    // plane; the other labels keep their order.
    const std::vector<std::string> betweenRegions = {"Clearance - Tool Axis", "Clearance - Shortest Distance",
                                                     "Previous Plane",        "Direct",
                                                     "Lowest Safe Z",         "Blank Plane"};
    const std::vector<std::string> final = {"Clearance - Tool Axis", "Clearance - Shortest Distance", "Relative Plane",
                                            "##170None"};
    openTransfers();
    EXPECT_EQ(offered_choices(typeOf(BetweenRegions)), betweenRegions);
    EXPECT_EQ(offered_choices(typeOf(Final)), final);
    for (Transfer transfer : {BetweenRegions, WithinLevels, Initial, Final}) {
        const auto offered = offered_choices(typeOf(transfer));
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "Clearance - Cut Plane"), 0) << transfer;
    }
    // Ends the first session before the flag changes, so the second opening builds its panels from
    // the new setting.
    m_session.reset();

    m_builder->SetOffersCutPlane(true);
    openTransfers();
    for (Transfer transfer : {BetweenRegions, WithinLevels, Initial, Final}) {
        const auto offered = offered_choices(typeOf(transfer));
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "Clearance - Cut Plane"), 1) << transfer;
        // The flag brings in the cut plane for the final transfer too, but not the blank plane, so
        // the expected count depends on the transfer here and not in the line above.
        EXPECT_EQ(std::count(offered.begin(), offered.end(), "Blank Plane"), transfer == Final ? 0 : 1) << transfer;
    }
    EXPECT_STREQ(typeOf(Initial)->ask_label(), "Approach Type");
    EXPECT_STREQ(typeOf(Final)->ask_label(), "Departure Type");
    EXPECT_STREQ(typeOf(Final)->ask_cue(), "Departure Type");
}

// The reverse of the writing test: codes are put in the builder first and the choices read after
// opening. In the first row, code 3 between regions shows as choice 5, the choice that writes 3.
TEST_F(NcmPlanarTransferTest, TheBuildersCodesShowAsTheirChoices)
{
    struct Case {
        int betweenRegions, withinLevels, initial, final;
        // Indexed by Transfer, so the four numbers stand in the order between regions, within
        // levels, initial, final.
        int shown[4];
    };
    // Code 9 shows a different fallback in each list: choice 0 between regions, 3 within levels
    // and 5 for the initial transfer. A final code of 2 shows as 5, the choice that writes 2 in
    // the writing test.
    const Case cases[] = {
        {3, 0, 1, 1, {5, 0, 3, 3}},
        {6, 6, 5, 4, {2, 5, 2, 2}},
        {4, 4, 3, 3, {6, 6, 4, 1}},
        // Codes the tables do not list, and the final transfer's blank plane, read as their defaults.
        {9, 9, 9, 2, {0, 3, 5, 5}},
    };
    for (const Case& c : cases) {
        m_builder->SetTransferBetweenRegionsType(c.betweenRegions);
        m_builder->SetTransferWithinLevelsType(c.withinLevels);
        m_builder->SetInitialType(c.initial);
        m_builder->SetFinalType(c.final);
        openTransfers();
        for (Transfer transfer : {BetweenRegions, WithinLevels, Initial, Final})
            EXPECT_EQ(typeOf(transfer)->ask_value(), c.shown[transfer]) << c.betweenRegions << " " << transfer;
        // This shortcut holds for the choices these rows show, which are 5, 2, 6 and 0. Choice 3
        // needs the distance as well, so a row that shows 3 between regions would need a different
        // condition.
        EXPECT_EQ(distanceOf(BetweenRegions)->is_visible(), c.shown[BetweenRegions] >= 5);
        // Each row needs a new dialog, as its codes are set in the builder before opening. The old
        // session is ended here so that no dialog is open while they change.
        m_session.reset();
    }
}

// Covers the second list of the within-levels panel. Its choice numbers go to the builder
// unchanged, through a bound property, so there is no code table to check and the journal has to
// stay empty.
TEST_F(NcmPlanarTransferTest, TransferUsingShowsTheDistanceItNeeds)
{
    // Code 1 stands for following the boundary, which the list does not offer. It is set before
    // opening to see which choice takes its place.
    m_builder->SetProperty("transfer_within_levels_with", 1);
    openTransfers();
    NcmPlanarTransferWithinLevels* within = dialog()->GetTransferWithinLevels();
    EXPECT_EQ(within->GetTransferWith()->ask_value(), 0) << "following the boundary shows as engage/retract";
    // Three labels are offered out of four positions. Position 1 is the one left out, so "Lift and
    // Plunge" is still picked as 2 and "None" as 3.
    EXPECT_EQ(offered_choices(within->GetTransferWith()),
              (std::vector<std::string>{"Engage/Retract", "Lift and Plunge", "##171None"}));
    EXPECT_STREQ(within->GetGroup()->ask_label(), "Within Regions");
    struct Case {
        const char* choice;
        bool height;
    };
    // The list shows 0 at the start, so the order 2, 3, 0 makes each pick a change, including the
    // return to 0.
    for (const Case& c : {Case{"2", true}, Case{"3", false}, Case{"0", false}}) {
        ASSERT_TRUE(userSets(within->GetTransferWith(), c.choice));
        EXPECT_EQ(within->GetHeight()->is_visible(), c.height) << c.choice;
        // The follow distance stays hidden for the three choices a user can pick, unlike the
        // height, which comes with choice 2.
        EXPECT_FALSE(within->GetMaxFollowDistance()->is_visible()) << c.choice;
        EXPECT_EQ(m_builder->GetTransferWithinLevelsWith(), std::stoi(c.choice));
    }
    EXPECT_TRUE(journal_log::journal("CAM.NcmPlanarBuilder").empty()) << "the choice is bound, not journalled";
}

// Sets the values directly instead of picking them, so the rows can also hold choices a user could
// not reach: the cut plane without the builder's flag, the final transfer's blank plane, and
// position 7, past the end of the lists.
TEST_F(NcmPlanarTransferTest, EachTypeNamesItsPicture)
{
    struct Case {
        Transfer transfer;
        int choice;
        const char* type;
        const char* distance;
    };
    // An unknown position is not treated alike everywhere: 7 gives the plain type key between
    // regions but no picture within levels. The initial transfer's distance has a key of its own
    // while the blank plane, choice 4, is set, and returns to the common one at choice 5.
    const Case cases[] = {
        {BetweenRegions, 0, "ncm_planar_between_regions_type_clear", "ncm_planar_between_regions_safe_dist"},
        {BetweenRegions, 2, "ncm_planar_between_regions_type_cut_plane", "ncm_planar_between_regions_safe_dist"},
        {BetweenRegions, 6, "ncm_planar_between_regions_type_blank_plane", "ncm_planar_between_regions_safe_dist"},
        {BetweenRegions, 7, "ncm_planar_between_regions_type", "ncm_planar_between_regions_safe_dist"},
        {WithinLevels, 0, "ncm_planar_within_levels_type_safe_z", "ncm_planar_within_levels_safe_dist"},
        {WithinLevels, 4, "ncm_planar_within_levels_type_short_dist", "ncm_planar_within_levels_safe_dist"},
        {WithinLevels, 7, "ncm_no_picture", "ncm_planar_within_levels_safe_dist"},
        {Initial, 3, "ncm_planar_transfer_initial_type_dist", "ncm_planar_transfer_initial_safe_dist"},
        {Initial, 4, "ncm_planar_transfer_initial_type_blank_plane", "ncm_planar_transfer_initial_blank_safe_dist"},
        {Initial, 5, "ncm_planar_transfer_initial_type_none", "ncm_planar_transfer_initial_safe_dist"},
        {Final, 1, "ncm_planar_transfer_final_type_short_dist", "ncm_planar_transfer_final_safe_dist"},
        {Final, 4, "ncm_no_picture", "ncm_planar_transfer_final_safe_dist"},
        {Final, 5, "ncm_planar_transfer_final_type_none", "ncm_planar_transfer_final_safe_dist"},
    };
    openTransfers();
    // In the order of the Transfer enum, which indexes it below. The base type is enough, as the
    // picture is asked for through NcmComp.
    NcmComp* const panels[] = {dialog()->GetTransferBetweenRegions(), dialog()->GetTransferWithinLevels(),
                               dialog()->GetTransferInitial(), dialog()->GetTransferFinal()};
    for (const Case& c : cases) {
        typeOf(c.transfer)->set_value(c.choice);
        NcmComp* panel = panels[c.transfer];
        EXPECT_STREQ(panel->AskImageForActiveChild(typeOf(c.transfer)), c.type) << c.transfer << " " << c.choice;
        EXPECT_STREQ(panel->AskImageForActiveChild(distanceOf(c.transfer)), c.distance);
        // Asking a panel for the picture of itself, not of one of its widgets, is the case that
        // has no key.
        EXPECT_STREQ(panel->AskImageForActiveChild(panel), "ncm_no_picture");
    }
    NcmPlanarTransferWithinLevels* within = dialog()->GetTransferWithinLevels();
    // Indexed by the value of the list, so it includes position 1, following the boundary, which
    // has a picture even though it is not offered.
    const char* const usingKeys[] = {"ncm_planar_within_levels_with_use_engret",
                                     "ncm_planar_within_levels_with_follow_bnd", "ncm_planar_within_levels_with_lp",
                                     "ncm_planar_within_levels_with_none"};
    for (int choice = 0; choice < 4; ++choice) {
        within->GetTransferWith()->set_value(choice);
        EXPECT_STREQ(within->AskImageForActiveChild(within->GetTransferWith()), usingKeys[choice]);
    }
    EXPECT_STREQ(within->AskImageForActiveChild(within->GetMaxFollowDistance()),
                 "ncm_planar_within_levels_max_follow_dist");
    EXPECT_STREQ(within->AskImageForActiveChild(within->GetHeight()), "ncm_planar_within_levels_height");

    // A change of type shows its picture at once.
    ASSERT_TRUE(userSets(typeOf(Initial), "1"));
    // The loop left the initial type at 5, so the pick of 1 is a real change. Here the key is read
    // from the page, which shows that the event updated the picture without anyone asking the
    // panel for it.
    EXPECT_EQ(picture(TransferPage), "ncm_planar_transfer_initial_type_short_dist");
}

// The planar dialog does not show it: the panel on its own, as its factory makes it.
TEST_F(NcmPlanarTransferTest, BetweenLevelsIsBoundAndNeedsTheDistanceForThePreviousPlaneOnly)
{
    // Set before the factory runs, as the new panel has to show the value the builder already
    // holds: 2, the clearance, which needs no safe distance.
    m_builder->SetProperty("transfer_between_levels_type", 2);
    NcmPlanarTransferBetweenLevels* panel = NcmPlanarTransferBetweenLevelsFactory::Create(m_builder);
    EXPECT_STREQ(panel->GetGroup()->ask_label(), "Between Levels");
    EXPECT_EQ(offered_choices(panel->GetTransferType()),
              (std::vector<std::string>{"Previous Plane", "Direct", "##10Clearance"}));
    EXPECT_EQ(panel->GetTransferType()->ask_value(), 2);
    EXPECT_FALSE(panel->GetSafeDistance()->is_visible());
    EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetTransferType()), "ncm_planar_between_levels_type_clear");
    // There is no session to pass a user's pick on, so the test does both halves itself: it sets
    // the value and then delivers the event. The builder and the visibility of the distance are
    // checked after the delivery.
    panel->GetTransferType()->set_value(0);
    UIFW_events::Deliver(panel->GetTransferType());
    EXPECT_EQ(m_builder->GetTransferBetweenLevelsType(), 0);
    EXPECT_TRUE(panel->GetSafeDistance()->is_visible());
    EXPECT_TRUE(journal_log::journal("CAM.NcmPlanarBuilder").empty());
    EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetTransferType()), "ncm_planar_between_levels_type_plane");
    EXPECT_STREQ(panel->AskImageForActiveChild(panel->GetSafeDistance()), "ncm_planar_between_levels_safe_dist");
    // No dialog owns this panel, so the test deletes it, here before making the second one and
    // again at the end.
    OM_delete_object(panel);
    m_builder->SetProperty("transfer_between_levels_type", 9);
    panel = NcmPlanarTransferBetweenLevelsFactory::Create(m_builder);
    EXPECT_EQ(panel->GetTransferType()->ask_value(), 0) << "a code it does not list shows as the previous plane";
    OM_delete_object(panel);
}

// The panels have to stand being made without the builder they work on. Three get no builder at
// all; the fourth gets a builder of another kind, which has to count as none.
TEST_F(NcmPlanarTransferTest, WithoutAPlanarBuilderTheTransfersMakeNoWidgets)
{
    auto* other = host_create<CamBuilder::NcmSubopBuilder>("Velkor::CamBuilder::NcmSubopBuilder");
    std::vector<NcmComp*> panels = {NcmPlanarTransferBetweenRegionsFactory::Create(nullptr),
                                    NcmPlanarTransferBetweenLevelsFactory::Create(nullptr),
                                    NcmPlanarTransferTypesFactory::Create(nullptr, "Initial", 0, false, false)};
    // Made by class name and initialised by hand, so that a builder of the wrong kind can be
    // handed to init.
    auto* within = create<NcmPlanarTransferWithinLevels>("Velkor::CamUI::NcmPlanarTransferWithinLevels");
    within->init(other);
    panels.push_back(within);
    for (NcmComp* panel : panels) {
        EXPECT_EQ(panel->ask_num_dialog_items(), 0);
        // With zero items there is nothing to write to the array, so a null pointer has to be
        // accepted.
        panel->ask_dialog_items(nullptr);
        EXPECT_EQ(panel->update(), OM::UpdateNotHandled);
        OM_delete_object(panel);
    }
    // Deleted after the panels, because one of them was initialised with it.
    OM_delete_object(other);
}

} // namespace Velkor::CamUI
