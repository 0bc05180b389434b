// The animation block: its widgets by component flags, what each press asks
// of its processor (or records for its owner), and that it owns the
// processor it is given.
#include "HostFixture.hxx"
#include "Probes.hxx"
#include "framework/OperationFixture.hxx"

#include <string>
#include <vector>

#include "forma/DialogItem.hxx"
#include "frameset/Command.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/Error.hxx"
#include "kernos/Registry.hxx"
#include "machina/Param.hxx"
#include "simulation/CamUI_Animation.hxx"
#include "simulation/CamUI_TestAnimateProc.hxx"
#include "simulation/CamUI_Vcr.hxx"
#include "standin/Standin.hxx"

namespace Velkor::CamUI {

namespace {

// Looks a widget up by its attribute name, on the block itself or on its Vcr, so the tests need no
// accessor for each button.
Velkor::UICOMP* member(Velkor::OM::Object* object, const char* attribute)
{
    return attribute_member<Velkor::UICOMP*>(object, attribute);
}

// Gives one string per member of the block's group, in group order. A member with an empty label
// is listed by its title, and an insensitive one gets a trailing "!": a greyed "Reset Part" comes
// out as "Reset Part!".
std::vector<std::string> group_labels(Animation* block)
{
    std::vector<std::string> labels;
    for (Velkor::UICOMP* widget : attribute_member<Velkor::UICOMP_group*>(block, "m_animationGroup")->ask_members())
        labels.push_back(std::string(*widget->ask_label() ? widget->ask_label() : widget->ask_title()) +
                         (widget->is_sensitive() ? "" : "!"));
    return labels;
}

} // namespace

// Holds one block at a time in m_block. A test that deletes the block itself must set m_block back
// to nullptr, or TearDown would delete the same object again.
class AnimationTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        // The count is static and outlives each processor, so it has to be cleared before a test
        // can expect exact numbers.
        TestAnimateProc::Destroyed() = 0;
    }

    void TearDown() override
    {
        OM_delete_object(m_block);
        HostTest::TearDown();
    }

    TestAnimateProc* make_proc() { return create<TestAnimateProc>("Velkor::CamUI::TestAnimateProc"); }

    // Delivers the widget's event directly, so the block's or the Vcr's handler has run by the
    // time the next expectation is checked.
    void press(Velkor::UICOMP* widget) { Velkor::UIFW_events::Deliver(widget); }
    void press_vcr(const char* attribute) { press(member(m_block->GetVcr(), attribute)); }

    Animation* m_block = nullptr;
};

TEST_F(AnimationTest, TheComponentFlagsChooseTheWidgetsAndTheTitle)
{
    struct Case {
        // The flags are bits. Flags 3 = 1 + 2 add the mode choice and "Reset Machine"; flags 12 =
        // 4 + 8 add the machine control buttons "Reset Part" and their own "Reset Machine", and
        // change the title. With 0 only the "Animation" member is left.
        int flags;
        int mask;
        std::vector<std::string> members;
        const char* title;
    };
    const Case cases[] = {
        {0, VcrReplayMask, {"Animation"}, "Animation"},
        {3, VcrStandardMask, {"Animation", "Visualization", "Reset Machine"}, "Animation"},
        {12, VcrMachineControlMask, {"Animation", "Reset Part!", "Reset Machine"}, "Animation - Machine Control Panel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        m_block = AnimationFactory::CreateWithVcrFlags(2, c.flags, c.mask);
        EXPECT_EQ(group_labels(m_block), c.members);
        EXPECT_EQ(m_block->ask_title(), std::string(c.title));
        EXPECT_EQ(m_block->GetVcr()->GetButtonMask(), c.mask);
        EXPECT_EQ(m_block->GetAnimationProc(), nullptr);
        // Deleted inside the loop because the next case overwrites m_block, and TearDown would
        // then reach only the last block.
        OM_delete_object(m_block);
        m_block = nullptr;
    }
}

TEST_F(AnimationTest, TheMachineControlTitleIsTranslatedOnceForEveryBlock)
{
    // Both blocks have to show the title while the log holds a single translation of it.
    // Translating per block would give 2.
    for (int block = 0; block < 2; ++block) {
        m_block = AnimationFactory::CreateWithVcrFlags(2, 12, VcrMachineControlMask);
        EXPECT_EQ(m_block->ask_title(), std::string("Animation - Machine Control Panel"));
        OM_delete_object(m_block);
        m_block = nullptr;
    }
    int translated = 0;
    for (const auto& entry : standin::calls("nat110"))
        translated += entry.args == "\"Animation - Machine Control Panel\"";
    EXPECT_EQ(translated, 1);
}

TEST_F(AnimationTest, WithoutAProcessorTheBlockRecordsWhatTheUserDidForItsOwner)
{
    // 0xF sets all four component bits, so both reset machine buttons and the reset part button
    // exist for the presses below.
    m_block = AnimationFactory::Create(2, 0xF);
    press_vcr("m_play");
    EXPECT_EQ(m_block->GetLastUserAction(), ANIMATION_VCR_ACTION);
    // Reading the action clears it: the first read gives the Vcr action, the second gives none. An
    // owner has to keep the value it reads.
    EXPECT_EQ(m_block->GetLastUserAction(), ANIMATION_NONE);
    press_vcr("m_step");
    // Reading the detailed Vcr code also clears the block's general action. An owner that wants
    // both must ask GetLastUserAction first.
    EXPECT_EQ(m_block->GetLastVcrUserAction(), VCR_STEP);
    EXPECT_EQ(m_block->GetLastUserAction(), ANIMATION_NONE) << "reading the code consumes the VCR event";

    struct Case {
        const char* attribute;
        ANIMATION_dialog_items_e event;
    };
    // "Reset Part" comes up insensitive, so it is enabled before it is pressed.
    m_block->SetButtonSensitivity(true, ANIMATION_RESET_PART);
    // The plain and the machine control "Reset Machine" buttons report the same event, so the
    // owner can't tell which of them was pressed.
    for (const Case& c : {Case{"m_resetMachine", ANIMATION_RESET_MACHINE}, Case{"m_ncResetMachine", ANIMATION_RESET_MACHINE},
                          Case{"m_ncResetPart", ANIMATION_RESET_PART}}) {
        press(member(m_block, c.attribute));
        EXPECT_EQ(m_block->GetLastUserAction(), c.event) << c.attribute;
    }
}

TEST_F(AnimationTest, ReplayHidesResetMachineAndEveryModeChangeIsTheOwnersToHandle)
{
    TestAnimateProc* proc = make_proc();
    // Must come before the block is created, because the block asks HasModes while it is being set
    // up.
    proc->SetHasModes(true);
    m_block = AnimationFactory::CreateWithProcAndVcrFlags(2, 3, VcrReplayMask, proc);
    auto* mode = static_cast<Velkor::UICOMP_enum*>(member(m_block, "m_animationMode"));
    Velkor::UICOMP* reset = member(m_block, "m_resetMachine");
    // Drops the calls made during set-up, so that the empty list expected at the end speaks of the
    // mode presses alone.
    proc->ClearCalls();
    // Choice 2 hides "Reset Machine"; going back to 0 afterwards shows that the button returns and
    // does not stay hidden.
    for (int choice : {2, 0}) {
        mode->set_value(choice);
        press(mode);
        EXPECT_EQ(reset->is_visible(), choice != 2) << choice;
        EXPECT_EQ(m_block->GetLastUserAction(), ANIMATION_MODE_CHANGED);
    }
    EXPECT_TRUE(proc->Calls().empty()) << "the block does not tell the processor of a mode change";
}

TEST_F(AnimationTest, EveryPressBecomesACallOnTheProcessor)
{
    TestAnimateProc* proc = make_proc();
    proc->SetHasModes(true);
    m_block = AnimationFactory::CreateWithProcAndVcrFlags(2, 3, VcrStandardMask, proc);
    // The set-up order is fixed: the processor learns its block first, then the speed, and is
    // given a mode only after it has answered that it has modes.
    EXPECT_EQ(proc->Calls(), (std::vector<std::string>{"SetAnimationUiComp", "SetSpeed 5", "HasModes", "SetMode 0"}));
    EXPECT_EQ(proc->Block(), m_block);

    struct Case {
        const char* attribute;
        bool ofVcr;
        std::vector<std::string> calls;
    };
    // Playing and stepping back first pass a null selection and then the action, while stopping
    // passes the action alone. The numbers are the values of the Vcr codes, for example 3 for play
    // and 6 for stop.
    const Case cases[] = {
        {"m_play", true, {"SetSelectedObjects none", "DoVcrAction 3"}},
        {"m_stop", true, {"DoVcrAction 6"}},
        {"m_stepPreviousOperation", true, {"SetSelectedObjects none", "DoVcrAction 0"}},
        {"m_speedControl", true, {"SetSpeed 5"}},
        {"m_resetMachine", false, {"DoReset true"}},
    };
    for (const Case& c : cases) {
        proc->ClearCalls();
        // The cast gives both branches of the conditional one type; a Vcr pointer and a block
        // pointer have none in common by themselves.
        press(member(c.ofVcr ? static_cast<Velkor::OM::Object*>(m_block->GetVcr()) : m_block, c.attribute));
        EXPECT_EQ(proc->Calls(), c.calls) << c.attribute;
    }
    proc->ClearCalls();
    press(member(m_block, "m_animationMode"));
    EXPECT_TRUE(proc->Calls().empty());
}

TEST_F(AnimationTest, AProcessorWithoutModesIsNeverAskedToSetOne)
{
    TestAnimateProc* proc = make_proc();
    // The processor's mode answer defaults to false, so set-up ends after the HasModes question.
    // This factory method takes no button mask, and the block gets the standard one.
    m_block = AnimationFactory::CreateWithProc(2, 0, proc);
    EXPECT_EQ(proc->Calls(), (std::vector<std::string>{"SetAnimationUiComp", "SetSpeed 5", "HasModes"}));
    EXPECT_EQ(m_block->GetVcr()->GetButtonMask(), VcrStandardMask);
}

TEST_F(AnimationTest, ResetMachineSensitivityIsTheMachineControlButtonsWhenThereIsOne)
{
    // 0xA = 2 + 8 creates both "Reset Machine" buttons but neither a mode choice nor "Reset Part".
    m_block = AnimationFactory::Create(2, 0xA);
    // The two buttons are set to opposite states so that the answer shows which one is read. False
    // means the machine control button decides.
    member(m_block, "m_resetMachine")->set_sensitivity(true);
    member(m_block, "m_ncResetMachine")->set_sensitivity(false);
    EXPECT_FALSE(m_block->GetButtonSensitivity(ANIMATION_RESET_MACHINE));
    m_block->SetButtonSensitivity(true, ANIMATION_RESET_MACHINE);
    EXPECT_TRUE(member(m_block, "m_resetMachine")->is_sensitive());
    EXPECT_TRUE(m_block->GetButtonSensitivity(ANIMATION_RESET_MACHINE));
    // For widgets this block was built without, the getters answer false or 0 instead of failing,
    // and setting a mode has to be harmless too.
    EXPECT_FALSE(m_block->GetButtonSensitivity(ANIMATION_MODE_CHANGED)) << "no mode choice";
    EXPECT_FALSE(m_block->GetButtonSensitivity(ANIMATION_RESET_PART));
    EXPECT_EQ(m_block->GetModeValue(), 0);
    m_block->SetModeValue(2); // nothing to set
}

TEST_F(AnimationTest, TheBlockDeletesItsProcessorOnceAlsoWhenItFailsToComeUp)
{
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        TestAnimateProc::Destroyed() = 0;
        // Counted before the processor is made, so equality at the end covers the processor as
        // well as the block and its parts.
        const std::size_t before = Velkor::OM::registry::live_objects();
        TestAnimateProc* proc = make_proc();
        if (fails) {
            // Makes the creation of the Vcr fail while the block is being built with the processor
            // already passed in. The factory throws, m_block stays null, and the caller has
            // nothing left to delete the processor through.
            standin::script_answer("CreateObject Velkor::CamUI::Vcr", 3775002);
            EXPECT_THROW(AnimationFactory::CreateWithProcAndVcrFlags(2, 0, VcrReplayMask, proc),
                         Velkor::Error::Exception);
        } else {
            m_block = AnimationFactory::CreateWithProcAndVcrFlags(2, 0, VcrReplayMask, proc);
            EXPECT_EQ(TestAnimateProc::Destroyed(), 0);
            OM_delete_object(m_block);
            m_block = nullptr;
        }
        // Exactly one is the rule on both paths: 0 would be a leaked processor, 2 a double
        // deletion.
        EXPECT_EQ(TestAnimateProc::Destroyed(), 1);
        EXPECT_EQ(Velkor::OM::registry::live_objects(), before);
    }
}

TEST_F(AnimationTest, AProcessorOfAnotherKindIsKeptAndDeletedButNeverCalled)
{
    // A PARAM is an object the block can own but not an animation processor, so the two presses
    // below must get by without calling it.
    auto* other = host_create<Velkor::PARAM>("Velkor::PARAM");
    m_block = AnimationFactory::CreateWithProcAndVcrFlags(2, 2, VcrReplayMask, other);
    press_vcr("m_play");
    press(member(m_block, "m_resetMachine"));
    EXPECT_EQ(m_block->GetAnimationProc(), other);
    OM_delete_object(m_block);
    m_block = nullptr;
    // Asked of the registry by address, since the pointer may not be dereferenced once the block
    // has deleted its processor.
    EXPECT_FALSE(Velkor::OM::registry::is_live(other));
}

// Takes the block from an open operation dialog instead of the factory, so that a default action
// can be set and looked up in the frameset.
class AnimationInDialogTest : public OperationTest {};

TEST_F(AnimationInDialogTest, OnlyPlayStopAndTheMachineControlButtonsBecomeTheDefaultAction)
{
    ItemList list{{2034, ""}};
    Velkor::CamUI::Operation* op = open(list);
    auto* block = attribute_member<Animation*>(op, "m_toolPathAnimation");
    ASSERT_NE(block, nullptr);
    block->SetDefaultAction(VCR_STEP);
    EXPECT_EQ(frameset::default_action(), nullptr);
    // Has to be checked before the Vcr is called directly below, because that call locks the
    // command even for a code that sets no default.
    EXPECT_EQ(standin::count("UIFW_command::SetDefaultLocked"), 0u) << "the block passes only 3, 6, 8 and 9 on";
    block->GetVcr()->SetDefaultAction(VCR_STEP);
    EXPECT_EQ(frameset::default_action(), nullptr);
    EXPECT_TRUE(block->ask_command()->default_locked()) << "the Vcr locks the command for every code";
    block->SetDefaultAction(VCR_PLAY);
    EXPECT_EQ(frameset::default_action(), member(block->GetVcr(), "m_play"));
}

} // namespace Velkor::CamUI
