// The 32-bit build's animation block records what the user did and calls
// nothing; the dialog that owns it holds the processor and passes the VCR and
// reset events on.
#include "HostFixture.hxx"
#include "Probes.hxx"

#include <string>
#include <vector>

#include "frameset/Command.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_TestAnimateProc.hxx"
#include "simulation/CamUI_Vcr.hxx"

namespace Velkor::CamUI {

namespace {

// Drives one animation block the way a user would and checks what it remembers afterwards. Widgets
// are found by attribute name in the host's attribute table, so the tests reach members the block
// does not expose, and events go in through the host's delivery call. The first test checks which
// widgets the flags build, the second that reading an event clears it, and the third that a
// processor is called only once the owner follows the event. Each test keeps its block in the
// fixture, which deletes it before the base class counts live objects.
std::vector<std::string> Animation32Members(Animation* block)
{
    std::vector<std::string> labels;
    // A member with an empty label is listed by its title, so it still shows up in the comparison.
    for (Velkor::UICOMP* widget : attribute_member<Velkor::UICOMP_group*>(block, "m_animationGroup")->ask_members())
        labels.push_back(*widget->ask_label() ? widget->ask_label() : widget->ask_title());
    return labels;
}

} // namespace

class Animation32Test : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The counter is shared by the whole process, so it is zeroed here to make the later
        // expectations of 0 and 1 count this test's processor alone.
        TestAnimateProc::Destroyed() = 0;
    }

    void TearDown() override
    {
        OM_delete_object(m_block);
        HostTest::TearDown();
    }

    void Press(Velkor::OM::Object* object, const char* attribute)
    {
        Velkor::UIFW_events::Deliver(attribute_member<Velkor::UICOMP*>(object, attribute));
    }

    Animation* m_block = nullptr;
};

TEST_F(Animation32Test, TheComponentFlagsChooseTheWidgets)
{
    struct Case {
        int flags;
        std::vector<std::string> members;
    };
    // The flags are bits: 1 adds the mode choice and 2 adds two entries reading "Reset Machine".
    // 15 is 1+2+4+8, and its 4 and 8 add no members.
    const Case cases[] = {
        {0, {"Animation"}},
        {1, {"Animation", "Mode"}},
        {2, {"Animation", "Reset Machine", "Reset Machine"}},
        // The machine-control bits build nothing there.
        {15, {"Animation", "Mode", "Reset Machine", "Reset Machine"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        m_block = AnimationFactory::Create(2, c.flags);
        EXPECT_EQ(Animation32Members(m_block), c.members);
        EXPECT_EQ(m_block->ask_title(), std::string("Animation"));
        EXPECT_EQ(attribute_member<int>(m_block, "m_compFlags"), c.flags);
        if (auto* mode = attribute_member<Velkor::UICOMP_enum*>(m_block, "m_animationMode")) {
            EXPECT_EQ(mode->ask_choices(), (std::vector<std::string>{"Simulate", "Animate"}));
        }
        OM_delete_object(m_block);
        // Cleared so that teardown does not delete the last case's block a second time.
        m_block = nullptr;
    }
}

TEST_F(Animation32Test, RecordsEachEventOnce)
{
    // Flags 3 is 1+2, so both the mode choice and the reset button exist to be pressed.
    m_block = AnimationFactory::Create(2, 3);
    struct Case {
        Velkor::OM::Object* object;
        const char* attribute;
        ANIMATION_dialog_items_e event;
    };
    const Case cases[] = {
        {m_block, "m_animationMode", ANIMATION_MODE_CHANGED},
        {m_block->GetVcr(), "m_play", ANIMATION_VCR_ACTION},
        {m_block, "m_resetMachine", ANIMATION_RESET_MACHINE},
        {m_block->GetVcr(), "m_speedControl", ANIMATION_VCR_ACTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        Press(c.object, c.attribute);
        EXPECT_EQ(m_block->GetLastUserAction(), c.event);
        // The read just above consumed the event, so a second read must find none; swapping in
        // another read before it would break the check.
        EXPECT_EQ(m_block->GetLastUserAction(), ANIMATION_NONE);
    }
    // The owner reads the VCR code itself; reading it also ends the event.
    Press(m_block->GetVcr(), "m_stop");
    EXPECT_EQ(m_block->GetLastVcrUserAction(), VCR_STOP);
    EXPECT_EQ(m_block->GetLastUserAction(), ANIMATION_NONE);
    // The choice the user made is what the owner reads.
    attribute_member<Velkor::UICOMP_enum*>(m_block, "m_animationMode")->set_value(1);
    EXPECT_EQ(m_block->GetModeValue(), 1);
}

TEST_F(Animation32Test, TheOwnerHoldsAndDrivesTheProcessor)
{
    // The processor must outlive the block but not the holder, so the inner braces end the
    // holder's life at a known point, where the count goes from 0 to 1.
    auto* proc = create<TestAnimateProc>("Velkor::CamUI::TestAnimateProc");
    {
        AnimationProcHolder holder;
        m_block = CreateAnimationWithProc(2, 3, VcrReplayMask, proc, holder);
        EXPECT_EQ(AnimationProcessor(m_block, holder), proc);
        EXPECT_EQ(proc->Block(), m_block);
        // Drops whatever was recorded while the block was being set up.
        proc->ClearCalls();
        struct Case {
            Velkor::OM::Object* object;
            const char* attribute;
            std::vector<std::string> calls;
            ANIMATION_dialog_items_e left;
        };
        const Case cases[] = {
            {m_block->GetVcr(), "m_play", {"SetSelectedObjects none", "DoVcrAction 3"}, ANIMATION_NONE},
            {m_block->GetVcr(), "m_stop", {"DoVcrAction 6"}, ANIMATION_NONE},
            {m_block->GetVcr(), "m_speedControl", {"SetSpeed 5"}, ANIMATION_NONE},
            {m_block, "m_resetMachine", {"DoReset"}, ANIMATION_NONE},
            // A mode change is the owner's to read: the processor hears nothing.
            {m_block, "m_animationMode", {}, ANIMATION_MODE_CHANGED},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.attribute);
            proc->ClearCalls();
            Press(c.object, c.attribute);
            EXPECT_TRUE(proc->Calls().empty()) << "the block calls nothing";
            // Pressing play records no calls; this step then produces "SetSelectedObjects none"
            // and "DoVcrAction 3" and uses up the event. A mode change passes through untouched,
            // so it can still be read below.
            FollowAnimationEvent(*m_block, holder);
            EXPECT_EQ(proc->Calls(), c.calls);
            EXPECT_EQ(m_block->GetLastUserAction(), c.left);
        }
        // The block goes first, as with a dialog; the processor stays the owner's.
        OM_delete_object(m_block);
        m_block = nullptr;
        EXPECT_EQ(TestAnimateProc::Destroyed(), 0);
    }
    EXPECT_EQ(TestAnimateProc::Destroyed(), 1);
}

} // namespace Velkor::CamUI
