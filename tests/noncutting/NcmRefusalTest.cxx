// The planar "Non Cutting Moves" dialog when a builder refuses a choice: the
// user is told once, the choice shows what the builder holds again, and the
// geometry the refused choice would need is not asked for.
#include <functional>
#include <string>
#include <vector>

#include "JournalLog.hxx"
#include "NcmFixture.hxx"
#include "Probes.hxx"
#include "frameset/Uifw.hxx"
#include "noncutting/CamUI_NcmPlanarCutcom.hxx"
#include "noncutting/CamUI_NcmPlanarTransferBetweenRegions.hxx"
#include "noncutting/CamUI_NcmPlanarTransferTypes.hxx"
#include "noncutting/CamUI_NcmPlanarTransferWithinLevels.hxx"
#include "scribe/Journal.hxx"

namespace Velkor::CamUI {

// Each case runs the same steps: note what is shown and held, make the host refuse the setter,
// pick another choice, then check that one call was tried, one error was shown and both noted
// values are back. The cases share one open dialog, so a refusal must also leave the dialog fit
// for the next pick.
TEST_F(NcmDialogTest, ARefusedChoiceShowsWhatTheBuilderHolds)
{
    using Choice = std::function<UICOMP_enum*(NcmPlanar*)>;
    using Held = std::function<int(CamBuilder::NcmPlanarBuilder*)>;
    struct Case {
        const char* name;
        int page;
        const char* interface;
        int operation;
        Choice choice;
        Held held;
        // A position in the list, not a builder code. A negative value leaves the pick to the loop
        // below.
        int chosen;
    };
    const Case cases[] = {
        {"between regions", TransferPage, "CAM.NcmPlanarBuilder", 35,
         [](NcmPlanar* d) { return d->GetTransferBetweenRegions()->GetTransferType(); },
         [](CamBuilder::NcmPlanarBuilder* b) { return b->GetTransferBetweenRegionsType(); }, 3},
        {"within levels", TransferPage, "CAM.NcmPlanarBuilder", 29,
         [](NcmPlanar* d) { return d->GetTransferWithinLevels()->GetTransferType(); },
         [](CamBuilder::NcmPlanarBuilder* b) { return b->GetTransferWithinLevelsType(); }, 3},
        {"initial", TransferPage, "CAM.NcmPlanarBuilder", 38,
         [](NcmPlanar* d) { return d->GetTransferInitial()->GetTransferType(); },
         [](CamBuilder::NcmPlanarBuilder* b) { return b->GetInitialType(); }, 3},
        {"final", TransferPage, "CAM.NcmPlanarBuilder", 41,
         [](NcmPlanar* d) { return d->GetTransferFinal()->GetTransferType(); },
         [](CamBuilder::NcmPlanarBuilder* b) { return b->GetFinalType(); }, 3},
        {"clearance plane", TransferPage, "CAM.NcmClearanceBuilder", 2,
         [](NcmPlanar* d) { return d->GetClearance()->GetClearanceType(); },
         [](CamBuilder::NcmPlanarBuilder* b) { return b->GetClearanceBuilder()->GetClearanceType(); }, 3},
        {"closed area engage plane", EngagePage, "CAM.NcmPlanarEngRetBuilder", 2,
         [](NcmPlanar* d) { return d->GetEngageClosedArea()->GetEngRetType(); },
         [](CamBuilder::NcmPlanarBuilder* b) { return b->GetEngageClosedAreaBuilder()->GetType(); }, -1},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(turnTo(c.page));
        UICOMP_enum* choice = c.choice(dialog());
        // The list position and the builder's code are numbered differently, so both are noted and
        // each is later compared with its own earlier value.
        const int shown = choice->ask_value();
        const int held = c.held(m_builder);
        // -1: the first other type offered.
        int chosen = c.chosen;
        // Stops at the first position that is offered and not already shown. If there is none,
        // chosen stays -1 and the assertion below ends the test.
        for (int candidate = 0; chosen < 0 && candidate < static_cast<int>(choice->ask_choices().size()); ++candidate)
            if (candidate != shown && choice->offers(candidate))
                chosen = candidate;
        ASSERT_GE(chosen, 0);
        // Picking the choice already shown would be no change, and the case would prove nothing.
        ASSERT_NE(shown, chosen);
        standin::reset();
        // Answers 7 to the setter's call instead of carrying it out. The same 7 has to come back
        // as the first value of the error shown.
        scribe::set_handler(c.interface, c.operation, [](std::vector<JAM::Argument>&) { return 7; });
        // Clears the focus first, so that finding it still empty at the end means the pick did not
        // move it to a widget.
        UIFW_ask_uifw()->SetFocus(nullptr);
        // A choice that can't be picked is recorded as a failure and the loop goes on, so the
        // remaining cases still run.
        if (!userSets(choice, std::to_string(chosen))) {
            ADD_FAILURE() << "choice " << chosen << " not offered";
            continue;
        }
        // Exactly one call: the refused one. Putting the old choice back in the list must not
        // write to the builder again.
        EXPECT_EQ(journal_log::journal(std::string(c.interface) + " " + std::to_string(c.operation)).size(), 1u);
        ASSERT_EQ(standin::calls("UIFW::error").size(), 1u);
        EXPECT_EQ(shown_error(standin::calls("UIFW::error").front()), "7, \"\", 0");
        EXPECT_EQ(c.held(m_builder), held);
        EXPECT_EQ(choice->ask_value(), shown);
        EXPECT_EQ(UIFW_ask_uifw()->focused(), nullptr) << "the refused choice's geometry is not asked for";
    }
}

// The same rule for the tracking point on the "More" page: point 1 is held, 2 is picked and
// refused, and both the builder and the list have to be at 1 afterwards.
TEST_F(NcmDialogTest, ARefusedTrackingPointShowsTheBuildersAgain)
{
    // The three types, the held one and the contact point setting are made before opening, so the
    // panel is built with them.
    m_builder->SetTrackingPointTypes({"Tip", "Center", "Edge"});
    m_builder->SetTrackingPointType(1);
    m_builder->SetProperty("cutcom_output_contact_point", true);
    open();
    ASSERT_TRUE(turnTo(MorePage));
    NcmPlanarCutcom* cutcom = dialog()->GetCutcom();
    // Stops the test here, as the next line would use a null panel.
    ASSERT_NE(cutcom, nullptr);
    UICOMP_enum* tracking = cutcom->GetTrackingPointType();
    standin::reset();
    // Operation 61 is the tracking point's setter. The handler is in place before the pick, as the
    // call is made while the pick is delivered.
    scribe::set_handler("CAM.NcmPlanarBuilder", 61, [](std::vector<JAM::Argument>&) { return 7; });
    const bool set = userSets(tracking, "2");
    ASSERT_TRUE(set) << "tracking data not reachable";
    EXPECT_EQ(standin::calls("UIFW::error").size(), 1u);
    EXPECT_EQ(m_builder->GetTrackingPointType(), 1);
    EXPECT_EQ(tracking->ask_value(), 1);
}

} // namespace Velkor::CamUI
