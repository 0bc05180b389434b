// The 32-bit build's VCR block: always the seven buttons and the speed
// field, codes 0 to 7, and no machine control.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <string>
#include <vector>

#include "frameset/Command.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "simulation/CamUI_Vcr.hxx"

namespace Velkor::CamUI {

namespace {

// Flattens the VCR group into one list that can be compared in a single step: labels in member
// order, with "!" added to a member the user cannot operate. A stop button that is insensitive on
// opening therefore reads "Stop!".
std::vector<std::string> VcrShown(Vcr* vcr)
{
    std::vector<std::string> labels;
    auto* group = attribute_member<Velkor::UICOMP_group*>(vcr, "m_vcrGroup");
    for (Velkor::UICOMP* member : group->ask_members())
        labels.push_back(std::string(member->ask_label()) + (member->is_sensitive() ? "" : "!"));
    return labels;
}

} // namespace

class Vcr32Test : public HostTest {
protected:
    void TearDown() override
    {
        // The fixture owns what Make returned, so these objects go before the base class takes the
        // host down.
        for (Vcr* vcr : m_made)
            OM_delete_object(vcr);
        HostTest::TearDown();
    }

    Vcr* Make()
    {
        m_made.push_back(VcrFactory::Create(2));
        return m_made.back();
    }

    std::vector<Vcr*> m_made;
};

TEST_F(Vcr32Test, ShowsTheSevenButtonsAndTheSpeed)
{
    Vcr* vcr = Make();
    // The comparison covers order, wording and sensitivity together: seven buttons, then the speed
    // field, with Stop alone insensitive while nothing plays.
    EXPECT_EQ(VcrShown(vcr), (std::vector<std::string>{"Rewind to Previous Operation", "Step Backward", "Reverse Play",
                                                       "Play", "Step", "Forward to Next Operation", "Stop!", "Speed"}));
    EXPECT_EQ(vcr->ask_title(), std::string("Animation"));
    EXPECT_EQ(attribute_member<Velkor::UICOMP_integer*>(vcr, "m_speedControl")->ask_value(), 5);
}

TEST_F(Vcr32Test, ReportsCodesZeroToSeven)
{
    Vcr* vcr = Make();
    struct Case {
        const char* attribute;
        VCR_dialog_items_e code;
    };
    const Case cases[] = {{"m_stepPreviousOperation", VCR_REWIND},
                          {"m_stepBack", VCR_STEP_BACKWARD},
                          {"m_playBack", VCR_REVERSE_PLAY},
                          {"m_play", VCR_PLAY},
                          {"m_step", VCR_STEP},
                          {"m_stepNextOperation", VCR_FORWARD},
                          {"m_stop", VCR_STOP},
                          {"m_speedControl", VCR_SPEED_CHANGED}};
    // Each widget's event is delivered and the action is read twice. The first read gives the code
    // and clears it, so the second gives VCR_NONE; for m_play that is VCR_PLAY, then VCR_NONE.
    for (const Case& c : cases) {
        auto* widget = attribute_member<Velkor::UICOMP*>(vcr, c.attribute);
        EXPECT_EQ(Velkor::UIFW_events::Deliver(widget), Velkor::OM::UpdateHandled);
        EXPECT_EQ(vcr->GetLastUserAction(), c.code) << c.attribute;
        EXPECT_EQ(vcr->GetLastUserAction(), VCR_NONE) << "reported once";
    }
}

TEST_F(Vcr32Test, MachineControlCodesAreInvalid)
{
    Vcr* vcr = Make();
    // A code outside this build's block is tried at both checking levels. At 0 the query answers
    // false and records no internal error; at 1 the setter raises the fault and leaves its message
    // in the recorded calls.
    for (int code : {VCR_NC_START, VCR_NC_RESET}) {
        MACH__checking_level = 0;
        EXPECT_FALSE(vcr->GetVcrButtonSensitivity(static_cast<VCR_dialog_items_e>(code)));
        EXPECT_EQ(standin::count("ERROR_internal"), 0u);
        MACH__checking_level = 1;
        EXPECT_THROW(vcr->SetVcrButtonSensitivity(true, static_cast<VCR_dialog_items_e>(code)),
                     Velkor::Error::InternalFault);
        ASSERT_EQ(standin::calls("ERROR_internal").back().result, "Invalid VCR button ID specified");
        MACH__checking_level = 0;
        // Clears the recorded ERROR_internal call. Without this the second code would start with a
        // count of 1 and fail the check for 0 at level 0.
        standin::reset();
    }
    // A valid code still works after a refusal.
    vcr->SetVcrButtonSensitivity(true, VCR_STOP);
    EXPECT_TRUE(vcr->GetVcrButtonSensitivity(VCR_STOP));
}

} // namespace Velkor::CamUI
