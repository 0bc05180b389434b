// The VCR block: which buttons a mask shows and how, what a press reports,
// the carried speed, sensitivity and the default action.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <string>
#include <vector>

#include "forma/DialogItem.hxx"
#include "frameset/Command.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "simulation/CamUI_Vcr.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// What the group shows, one entry a widget: its label, and "!" when it starts insensitive.
std::vector<std::string> shown(Vcr* vcr)
{
    // The labels keep the group's member order, so comparing whole vectors checks the order of the
    // widgets as well as their presence. An insensitive Stop comes out as "Stop!".
    std::vector<std::string> labels;
    auto* group = attribute_member<Velkor::UICOMP_group*>(vcr, "m_vcrGroup");
    for (Velkor::UICOMP* member : group->ask_members())
        labels.push_back(std::string(member->ask_label()) + (member->is_sensitive() ? "" : "!"));
    return labels;
}

// Gives null for a button the mask did not make, which callers using several masks have to test
// for.
Velkor::UICOMP* widget(Vcr* vcr, const char* attribute) { return attribute_member<Velkor::UICOMP*>(vcr, attribute); }

} // namespace

// Blocks made through make() are collected and deleted together at the end, so one test can hold
// several at once and compare what passes between them.
class VcrTest : public HostTest {
protected:
    void TearDown() override
    {
        // The blocks go before the host fixture they were created under is taken down.
        for (Vcr* vcr : m_made)
            OM_delete_object(vcr);
        HostTest::TearDown();
    }

    // The default presentation of 2 sets the speed above the buttons, while 0 sets it at the end
    // of their row. The returned block stays owned by m_made, so a test must not delete it.
    Vcr* make(int mask, int presentation = 2)
    {
        m_made.push_back(VcrFactory::Create(presentation, mask));
        return m_made.back();
    }

    std::vector<Vcr*> m_made;
};

// The speed field comes with every mask, even 0x0. Bit 0x80 makes the rewind button and bit 0x01
// changes its wording: 0x80 reads "Rewind to the Start", 0x81 "Rewind to Previous Operation".
// Wherever Stop is made it starts insensitive.
TEST_F(VcrTest, TheMaskChoosesTheButtonsAndTheirLabels)
{
    struct Case {
        int mask;
        std::vector<std::string> shown;
        bool machineControl;
    };
    const Case cases[] = {
        {0x0, {"Speed"}, false},
        {0x81, {"Rewind to Previous Operation", "Speed"}, false},
        {0x80, {"Rewind to the Start", "Speed"}, false},
        {VcrReplayMask,
         {"Rewind to the Start", "Step Backward", "Reverse Play", "Play", "##08Step", "Forward to the End", "Stop!", "Speed"},
         false},
        {VcrStandardMask,
         {"Rewind to Previous Operation", "Step Backward", "Reverse Play", "Play", "##08Step",
          "Forward to Next Operation", "Stop!", "Speed"},
         false},
        {VcrMachineControlMask, {"Play", "Stop!", "Reset NC", "Speed"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        Vcr* vcr = make(c.mask);
        EXPECT_EQ(shown(vcr), c.shown);
        EXPECT_EQ(vcr->IsMachineControlVcr(), c.machineControl);
        EXPECT_EQ(vcr->ask_title(), std::string("Animation"));
        // The block draws the frame; its button group draws none of its own.
        EXPECT_TRUE(vcr->ask_with_group());
        EXPECT_FALSE(widget(vcr, "m_vcrGroup")->ask_with_group());
        // The first three masks make no play button, so the pointer is null for them and the icon
        // check is skipped.
        if (auto* play = static_cast<Velkor::UICOMP_button*>(widget(vcr, "m_play"))) {
            EXPECT_EQ(play->ask_icon(), "vcr_play");
        }
    }
}

// Reading the last action also empties it. The second read in each round must give VCR_NONE, which
// also means that no code left from one press can pass for the next.
TEST_F(VcrTest, APressIsReportedOnceAsItsCode)
{
    Vcr* vcr = make(VcrStandardMask);
    struct Case {
        const char* attribute;
        VCR_dialog_items_e code;
    };
    const Case cases[] = {{"m_stepPreviousOperation", VCR_REWIND}, {"m_stepBack", VCR_STEP_BACKWARD},
                          {"m_playBack", VCR_REVERSE_PLAY},        {"m_play", VCR_PLAY},
                          {"m_step", VCR_STEP},                    {"m_stepNextOperation", VCR_FORWARD},
                          {"m_stop", VCR_STOP},                    {"m_speedControl", VCR_SPEED_CHANGED}};
    for (const Case& c : cases) {
        EXPECT_EQ(Velkor::UIFW_events::Deliver(widget(vcr, c.attribute)), Velkor::OM::UpdateHandled);
        EXPECT_EQ(vcr->GetLastUserAction(), c.code) << c.attribute;
        EXPECT_EQ(vcr->GetLastUserAction(), VCR_NONE) << "reported once";
    }
    // An event of the group itself is no press.
    EXPECT_EQ(Velkor::UIFW_events::Notify(widget(vcr, "m_vcrGroup"), 2), Velkor::OM::UpdateNotHandled);
    EXPECT_EQ(vcr->GetLastUserAction(), VCR_NONE);
}

// The starting speed is shared between blocks and changes when a block's speed is read back, not
// when the user types. Traced here: the first block starts at 5 and is set to 8, a second one made
// then still starts at 5, and a third made after the read-back starts at 8.
TEST_F(VcrTest, TheSpeedReadBackIsWhereTheNextBlockStarts)
{
    Vcr* first = make(0);
    auto* speed = static_cast<Velkor::UICOMP_integer*>(widget(first, "m_speedControl"));
    // Holds as long as no earlier read-back has moved the shared value away from 5.
    EXPECT_EQ(speed->ask_value(), 5);
    std::string why;
    EXPECT_FALSE(frameset::user_sets(speed, "11", why)) << "the speed field takes 1 to 10";
    ASSERT_TRUE(frameset::user_sets(speed, "8", why)) << why;
    EXPECT_EQ(static_cast<Velkor::UICOMP_integer*>(widget(make(0), "m_speedControl"))->ask_value(), 5)
        << "not before it is read back";
    // This call is more than a check: it stores the 8 that the block made on the next line picks
    // up.
    EXPECT_EQ(first->GetSpeedControlValue(), 8);
    EXPECT_EQ(static_cast<Velkor::UICOMP_integer*>(widget(make(0), "m_speedControl"))->ask_value(), 8);
}

TEST_F(VcrTest, SensitivityFollowsTheCodesAndAnInvalidCodeIsAFaultOnlyWhenChecking)
{
    Vcr* vcr = make(VcrReplayMask);
    EXPECT_FALSE(vcr->GetVcrButtonSensitivity(VCR_STOP));
    vcr->SetVcrButtonSensitivity(true, VCR_STOP);
    EXPECT_TRUE(vcr->GetVcrButtonSensitivity(VCR_STOP));
    const VCR_dialog_items_e codes[] = {VCR_PLAY, VCR_SPEED_CHANGED};
    // The count must match the length of the array, here 2.
    vcr->ArraySetVcrButtonSensitivity(false, 2, codes);
    EXPECT_FALSE(widget(vcr, "m_play")->is_sensitive());
    EXPECT_FALSE(widget(vcr, "m_speedControl")->is_sensitive());
    // A valid code without a button is no fault: reading it gives false, and setting it on the
    // next line has to do no harm.
    EXPECT_FALSE(vcr->GetVcrButtonSensitivity(VCR_NC_START)) << "a button the mask did not make";
    vcr->SetVcrButtonSensitivity(true, VCR_NC_START);

    // One value below the valid codes and one above them, so both ends of the range check are
    // tried.
    for (int invalid : {-1, 11}) {
        // Set in each round, since the round for -1 leaves checking switched on.
        MACH__checking_level = 0;
        EXPECT_FALSE(vcr->GetVcrButtonSensitivity(static_cast<VCR_dialog_items_e>(invalid)));
        vcr->SetVcrButtonSensitivity(true, static_cast<VCR_dialog_items_e>(invalid));
        EXPECT_EQ(standin::count("ERROR_internal"), 0u);
        MACH__checking_level = 1;
        EXPECT_THROW(vcr->GetVcrButtonSensitivity(static_cast<VCR_dialog_items_e>(invalid)),
                     Velkor::Error::InternalFault);
        ASSERT_EQ(standin::calls("ERROR_internal").back().result, "Invalid VCR button ID specified");
        EXPECT_NE(standin::calls("ERROR_internal").back().args.find("CamUI_Vcr"), std::string::npos);
        // Without this the fault raised for -1 would still be counted when 11 is tried with
        // checking off, where none is expected.
        standin::reset();
    }
}

TEST_F(VcrTest, AScaleOfSpeedsStandsAboveOneCentredRunOfButtons)
{
    // Both masks together, so that the playing buttons and the machine-control ones appear in one
    // block and their runs can be told apart.
    Vcr* vcr = make(VcrStandardMask | VcrMachineControlMask);
    MT_item_s item{};
    // The attachments are read from the widgets after this call, here as well as for the plain
    // block below.
    vcr->ask_dialog_items(&item);
    EXPECT_EQ(item.component, widget(vcr, "m_vcrGroup"));
    Velkor::UICOMP* speed = widget(vcr, "m_speedControl");
    EXPECT_EQ(static_cast<Velkor::UICOMP_integer*>(speed)->ask_width(), 0);
    EXPECT_EQ(speed->ask_dialog_layout().Ask(Velkor::Side::Left).mode, Velkor::Attachment::Cleared);
    EXPECT_EQ(speed->ask_dialog_layout().Ask(Velkor::Side::Top).mode, Velkor::Attachment::Cleared);
    const char* run[] = {"m_stepPreviousOperation", "m_stepBack", "m_playBack", "m_play",
                         "m_step",                  "m_stepNextOperation", "m_stop"};
    // Starts as null because the first button has nothing to its left. Each later one must be
    // attached to the button before it, so m_stepBack has m_stepPreviousOperation as its left
    // target.
    Velkor::UICOMP* previous = nullptr;
    for (const char* attribute : run) {
        const Velkor::UIFW_dialog_layout& layout = widget(vcr, attribute)->ask_dialog_layout();
        EXPECT_EQ(layout.Ask(Velkor::Side::Left).target, previous) << attribute;
        EXPECT_EQ(layout.Ask(Velkor::Side::Top).target, speed) << attribute;
        EXPECT_TRUE(layout.IsCentered()) << attribute;
        previous = widget(vcr, attribute);
    }
    EXPECT_EQ(widget(vcr, "m_ncStart")->ask_dialog_layout().Ask(Velkor::Side::Left).mode, Velkor::Attachment::Cleared)
        << "the machine-control buttons start a run of their own";
    EXPECT_EQ(widget(vcr, "m_ncStop")->ask_dialog_layout().Ask(Velkor::Side::Left).target, widget(vcr, "m_ncStart"));

    // Any other presentation puts the speed at the end of the buttons' row.
    Vcr* plain = make(VcrReplayMask, 0);
    plain->ask_dialog_items(&item);
    speed = widget(plain, "m_speedControl");
    // Stop is the last button of the replay mask, so the speed follows it. With nothing above the
    // buttons, their top target is null.
    EXPECT_EQ(speed->ask_dialog_layout().Ask(Velkor::Side::Left).target, widget(plain, "m_stop"));
    EXPECT_EQ(widget(plain, "m_play")->ask_dialog_layout().Ask(Velkor::Side::Top).target, nullptr);
}

} // namespace Velkor::CamUI
