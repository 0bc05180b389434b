/*
 * Joins a VCR control with optional mode and reset widgets in one block and passes what the user
 * does to an animation processor. In the 64-bit build the block owns the processor and update()
 * forwards events to it. In the 32-bit build the block just records the event, an
 * AnimationProcHolder owns the processor, and the owner calls FollowAnimationEvent. The free
 * functions at the end hide this difference from callers. Recorded actions are cleared by reading,
 * so the order in which they are read matters.
 */
#include "simulation/CamUI_Animation.hxx"

#include "CamUI_Flavour.hxx"

#include <string>
#include <vector>

#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "simulation/CamUI_ISubopAnimateProc.hxx"
#include "simulation/CamUI_Vcr.hxx"

namespace Velkor::CamUI {

#if !TESSARO_BUILD32
namespace {

// The machine-control block's title, translated once for every block after.
ProcessWide<std::string> machineControlTitle("");

// The position of "Animate Replay" among the three mode texts in implement_init; the two have to
// change together.
constexpr int ReplayMode = 2;

// The reset buttons of the component flags, in the group's order.
struct ResetButton {
    // The component flag that asks for this button; without it the button is not created and its
    // field stays null.
    int flag;
    const char* label;
    const char* icon;
    // The member is read through this pointer but written through the setter below, so that the
    // table can both create the buttons and collect them later.
    Velkor::UICOMP_button* Animation::*member;
    void (Animation::*set)(Velkor::UICOMP_button*);
};

} // namespace
#endif

#if TESSARO_BUILD32
// The flags must be set before init, since implement_init reads them to choose the widgets. The
// speed presentation has to wait until after init, when the VCR exists. On failure the half-built
// block is deleted and the exception goes on to the caller.
void Animation::InitCreate(Animation* block, int presentation, int compFlags)
{
    try {
        block->set_m_compFlags(compFlags);
        block->init(nullptr);
        if (block->m_vcr)
            block->m_vcr->SetSpeedControlPresentation(presentation);
        block->post_init();
    } catch (...) {
        OM_delete_object(block);
        throw;
    }
}

void Animation::implement_init(Velkor::OM::MethodicObject*)
{
    set_m_vcr(VcrFactory::Create(2));
    m_vcr->set_with_group(false);
    // The order of this list is the order of the group's members: the VCR first, then whatever the
    // flags ask for. The reset button brings a separate label with it here.
    std::vector<Velkor::UICOMP*> members = {m_vcr};
    if (m_compFlags & AnimationModeFlag) {
        const char* const modes[] = {"Simulate", "Animate"};
        set_m_animationMode(Velkor::UICOMP_enumFactory::Create("Mode", 2, modes));
        m_animationMode->set_value(0);
        members.push_back(m_animationMode);
    }
    if (m_compFlags & AnimationResetMachineFlag) {
        set_m_resetMachineLabel(Velkor::UICOMP_labelFactory::Create("Reset Machine", nullptr));
        set_m_resetMachine(Velkor::UICOMP_buttonFactory::ActionIcon("Reset Machine", "reset"));
        members.push_back(m_resetMachineLabel);
        members.push_back(m_resetMachine);
    }
    set_m_lastUserAction(ANIMATION_NONE);
    set_m_animationGroup(
        Velkor::UICOMP_groupFactory::Create("Animation", static_cast<int>(members.size()), members.data()));
    m_animationGroup->set_with_group(false);
    set_title("Animation");
    set_with_group(true);
}
#else
// This and the next three creators differ just in what they leave out: a missing processor becomes
// null and missing VCR flags become VcrStandardMask.
void Animation::InitCreate(Animation* block, int presentation, int compFlags)
{
    CreateBody(block, presentation, compFlags, VcrStandardMask, nullptr);
}

void Animation::InitCreateWithProc(Animation* block, int presentation, int compFlags, Velkor::OM::MethodicObject* proc)
{
    CreateBody(block, presentation, compFlags, VcrStandardMask, proc);
}

void Animation::InitCreateWithVcrFlags(Animation* block, int presentation, int compFlags, int vcrFlags)
{
    CreateBody(block, presentation, compFlags, vcrFlags, nullptr);
}

void Animation::InitCreateWithProcAndVcrFlags(Animation* block, int presentation, int compFlags, int vcrFlags,
                                              Velkor::OM::MethodicObject* proc)
{
    CreateBody(block, presentation, compFlags, vcrFlags, proc);
}

// Builds the block, then ties it to its processor. From the call on, `proc` belongs to this
// function or the block, even when creation fails, so the caller must not delete it. A null
// processor is allowed and gives a block that just records events.
void Animation::CreateBody(Animation* block, int presentation, int compFlags, int vcrFlags,
                           Velkor::OM::MethodicObject* proc)
{
    try {
        block->set_m_compFlags(compFlags);
        block->set_m_vcrFlags(vcrFlags);
        block->init(nullptr);
        if (block->m_vcr)
            block->m_vcr->SetSpeedControlPresentation(presentation);
        // Placed after init and before post_init. A failure in init thus finds the processor not
        // yet held by the block, while a failure in post_init usually finds it held; the catch
        // branch tells the two apart by comparing pointers.
        block->SetAnimationProc(proc);
        block->post_init();
    } catch (...) {
        // The caller gave the processor up: it goes with the block that failed
        // (the block deletes what it holds, and what it does not hold goes here).
        if (block->m_animationProc != proc)
            OM_delete_object(proc);
        OM_delete_object(block);
        throw;
    }
    ISubopAnimateProc* processor = block->Processor();
    if (!processor)
        return;
    // The processor learns its block first, and then takes over the speed and mode the widgets
    // already show, so both sides start from the same values.
    processor->SetAnimationUiComp(block);
    processor->SetSpeed(block->GetSpeedControlValue());
    if (processor->HasModes())
        processor->SetMode(block->GetModeValue());
}

void Animation::implement_init(Velkor::OM::MethodicObject*)
{
    set_m_vcr(VcrFactory::Create(2, m_vcrFlags));
    m_vcr->set_with_group(false);
    // One row per reset button. Two rows carry the label "Reset Machine" but differ in flag, icon
    // and field; update() reports both as ANIMATION_RESET_MACHINE.
    static const ResetButton resets[] = {
        {AnimationResetMachineFlag, "Reset Machine", "reset", &Animation::m_resetMachine,
         &Animation::set_m_resetMachine},
        {AnimationResetPartFlag, "Reset Part", "ipw_reset", &Animation::m_ncResetPart, &Animation::set_m_ncResetPart},
        {AnimationNcResetMachineFlag, "Reset Machine", "machine_reset", &Animation::m_ncResetMachine,
         &Animation::set_m_ncResetMachine},
    };
    for (const ResetButton& reset : resets)
        if (m_compFlags & reset.flag)
            (this->*reset.set)(Velkor::UICOMP_buttonFactory::ActionIcon(reset.label, reset.icon));
    // Nothing to reset before the part has been cut.
    if (m_ncResetPart)
        m_ncResetPart->set_sensitivity(false);
    if (m_compFlags & AnimationModeFlag) {
        const char* const modes[] = {"Tool Path Simulate", "Machine Code Simulate", "Animate Replay"};
        set_m_animationMode(Velkor::UICOMP_enumFactory::Create("Visualization", 3, modes));
        m_animationMode->set_value(0);
    }
    set_m_lastUserAction(ANIMATION_NONE);

    std::vector<Velkor::UICOMP*> members = {m_vcr};
    if (m_animationMode)
        members.push_back(m_animationMode);
    // The fields are read back rather than the flags, so just the buttons that were created join
    // the group, in table order and after the mode choice.
    for (const ResetButton& reset : resets)
        if (Velkor::UICOMP_button* button = this->*reset.member)
            members.push_back(button);
    std::string title = "Animation";
    // The title depends on the VCR, so it is chosen after the VCR has been created. An empty
    // shared string means that the title has not been looked up yet; later blocks reuse the stored
    // text.
    if (m_vcr->IsMachineControlVcr()) {
        if (machineControlTitle->empty())
            *machineControlTitle = nat110("Animation - Machine Control Panel");
        title = *machineControlTitle;
    }
    set_m_animationGroup(
        Velkor::UICOMP_groupFactory::Create(title.c_str(), static_cast<int>(members.size()), members.data()));
    m_animationGroup->set_with_group(false);
    set_title(title.c_str());
    set_with_group(true);
}

void Animation::SetAnimationProc(Velkor::OM::MethodicObject* proc) { set_m_animationProc(proc); }

// Gives null both when there is no processor and when the stored object does not implement the
// interface, so callers need one test for both cases.
ISubopAnimateProc* Animation::Processor() const { return dynamic_cast<ISubopAnimateProc*>(m_animationProc); }

void Animation::SetDefaultAction(VCR_dialog_items_e code)
{
    // Just these four play and stop codes can become the default action; other codes are ignored
    // without notice.
    const bool forwarded = code == VCR_PLAY || code == VCR_STOP || code == VCR_NC_START || code == VCR_NC_STOP;
    if (forwarded && m_vcr)
        m_vcr->SetDefaultAction(code);
}

#endif

void Animation::SetVcrButtonSensitivity(bool sensitive, VCR_dialog_items_e code)
{
    if (m_vcr)
        m_vcr->SetVcrButtonSensitivity(sensitive, code);
}

void Animation::ArraySetVcrButtonSensitivity(bool sensitive, int count, const VCR_dialog_items_e* codes)
{
    if (m_vcr)
        m_vcr->ArraySetVcrButtonSensitivity(sensitive, count, codes);
}

bool Animation::GetVcrButtonSensitivity(VCR_dialog_items_e code)
{
    // Without a VCR the answer is false, the same as for a greyed button.
    return m_vcr && m_vcr->GetVcrButtonSensitivity(code);
}

#if !TESSARO_BUILD32
void Animation::SetButtonSensitivity(bool sensitive, ANIMATION_dialog_items_e item)
{
    // The list may hold null entries, since either reset button can be missing; the loop skips
    // them. An item without a case leaves the list empty and nothing changes.
    std::vector<Velkor::UICOMP*> widgets;
    if (item == ANIMATION_RESET_MACHINE)
        widgets = {m_resetMachine, m_ncResetMachine};
    else if (item == ANIMATION_MODE_CHANGED)
        widgets = {m_animationMode};
    else if (item == ANIMATION_RESET_PART)
        widgets = {m_ncResetPart};
    for (Velkor::UICOMP* widget : widgets)
        if (widget)
            widget->set_sensitivity(sensitive);
}

bool Animation::GetButtonSensitivity(ANIMATION_dialog_items_e item)
{
    Velkor::UICOMP* widget = nullptr;
    // SetButtonSensitivity writes to both machine reset buttons, but one answer has to be given
    // here, so the NC button is asked if it exists and the plain one otherwise.
    if (item == ANIMATION_RESET_MACHINE)
        widget = m_ncResetMachine ? m_ncResetMachine : m_resetMachine;
    else if (item == ANIMATION_MODE_CHANGED)
        widget = m_animationMode;
    else if (item == ANIMATION_RESET_PART)
        widget = m_ncResetPart;
    return widget && widget->ask_sensitivity();
}

#endif

// Reading clears the record: a second call without a new event gives ANIMATION_NONE.
// PeekLastUserAction is there for a look that leaves it in place.
ANIMATION_dialog_items_e Animation::GetLastUserAction()
{
    const auto action = static_cast<ANIMATION_dialog_items_e>(m_lastUserAction);
    set_m_lastUserAction(ANIMATION_NONE);
    return action;
}

VCR_dialog_items_e Animation::GetLastVcrUserAction()
{
    const VCR_dialog_items_e code = m_vcr ? m_vcr->GetLastUserAction() : VCR_NONE;
    // Clears the record just if it is the VCR event being fetched. A recorded mode change or reset
    // stays for GetLastUserAction.
    if (m_lastUserAction == ANIMATION_VCR_ACTION)
        set_m_lastUserAction(ANIMATION_NONE);
    return code;
}

int Animation::GetSpeedControlValue() { return m_vcr ? m_vcr->GetSpeedControlValue() : 0; }

// Without a mode choice the value is 0, which is also the first mode, so a caller can't tell the
// two apart by this number.
int Animation::GetModeValue() { return m_animationMode ? m_animationMode->ask_value() : 0; }

#if !TESSARO_BUILD32
void Animation::ShowSpeed(int speed)
{
    if (m_vcr)
        m_vcr->ShowSpeedControlValue(speed);
}

void Animation::SetModeValue(int value)
{
    if (m_animationMode)
        m_animationMode->set_value(value);
}

void Animation::SetModeVisibility(int choice, bool visible)
{
    if (m_animationMode)
        m_animationMode->set_option_visibility(choice, visible);
}
#endif

#if TESSARO_BUILD32
// The 32-bit block records the event; its owner reads it and acts.
Velkor::OM::UpdateResult Animation::update()
{
    // Widgets that the flags left out are null, so the test covers existence and event together.
    // The first match in the order mode, VCR, reset is recorded, and a later event overwrites one
    // that was not read.
    auto raised = [](Velkor::UICOMP* widget) { return widget && widget->ask_event(); };
    if (raised(m_animationMode))
        set_m_lastUserAction(ANIMATION_MODE_CHANGED);
    else if (raised(m_vcr))
        set_m_lastUserAction(ANIMATION_VCR_ACTION);
    else if (raised(m_resetMachine))
        set_m_lastUserAction(ANIMATION_RESET_MACHINE);
    else
        return Velkor::OM::UpdateNotHandled;
    return Velkor::OM::UpdateHandled;
}
#else
Velkor::OM::UpdateResult Animation::update()
{
    auto raised = [](Velkor::UICOMP* widget) { return widget && widget->ask_event(); };
    ISubopAnimateProc* processor = Processor();
    if (raised(m_animationMode)) {
        // The owner reacts to the new mode; the processor hears of it from there.
        if (m_resetMachine)
            m_resetMachine->set_visibility(GetModeValue() != ReplayMode);
        set_m_lastUserAction(ANIMATION_MODE_CHANGED);
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_vcr)) {
        // Recorded before it is passed on, because PassAnimationEvent fetches the VCR code and
        // clears this record with it. With a processor the owner then finds ANIMATION_NONE;
        // without one the event stays for the owner to read.
        set_m_lastUserAction(ANIMATION_VCR_ACTION);
        if (processor)
            PassAnimationEvent(*this, *processor, ANIMATION_VCR_ACTION);
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_resetMachine) || raised(m_ncResetMachine)) {
        // Passing on a reset does not clear the record, so here the owner can still read the event
        // after the processor has been reset.
        set_m_lastUserAction(ANIMATION_RESET_MACHINE);
        if (processor)
            PassAnimationEvent(*this, *processor, ANIMATION_RESET_MACHINE);
        return Velkor::OM::UpdateHandled;
    }
    // Not passed to the processor: resetting the part is left to the owner, who finds the recorded
    // action.
    if (raised(m_ncResetPart)) {
        set_m_lastUserAction(ANIMATION_RESET_PART);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

#endif

int Animation::ask_num_dialog_items() { return OneDialogItem(); }

void Animation::ask_dialog_items(MT_item_s* items)
{
    FillSingleChildItem(items, m_animationGroup);
    if (m_animationMode) {
        Velkor::UIFW_dialog_layout& mode = m_animationMode->ask_dialog_layout();
        mode.set_top_attachment(nullptr);
        mode.set_left_attachment(nullptr);
        mode.set_right_attachment(nullptr);
    }
    if (!m_vcr)
        return;
    // Places the VCR below the mode choice. If there is none, the attachment is null, which puts
    // the VCR at the top edge, so no separate case is needed.
    m_vcr->ask_dialog_layout().set_top_attachment(m_animationMode);
    m_vcr->ask_dialog_layout().center();
#if TESSARO_BUILD32
    Velkor::UICOMP* const resets[] = {m_resetMachine};
#else
    Velkor::UICOMP* const resets[] = {m_resetMachine, m_ncResetPart};
#endif
    for (Velkor::UICOMP* reset : resets) {
        if (!reset)
            continue;
        reset->ask_dialog_layout().set_top_attachment(m_vcr);
        reset->ask_dialog_layout().set_left_attachment(nullptr);
        reset->ask_dialog_layout().set_right_attachment(nullptr);
    }
}

#if !TESSARO_BUILD32
void Animation::implement_destroy()
{
    // Whoever handed the processor to the factory gave it up to the block.
    Velkor::OM::MethodicObject* proc = m_animationProc;
    if (!proc)
        return;
    // The field is cleared before the processor is deleted. Should the deletion lead back to this
    // block, Processor() already gives null instead of a half-destroyed object.
    set_m_animationProc(nullptr);
    OM_delete_object(proc);
}
#endif

// Translates a block event into calls on the processor. A reset goes straight to ResetAnimateProc;
// a VCR event is fetched from the block, which uses it up. Other events, such as a mode change,
// are ignored.
void PassAnimationEvent(Animation& block, ISubopAnimateProc& proc, ANIMATION_dialog_items_e event)
{
    if (event == ANIMATION_RESET_MACHINE) {
        ResetAnimateProc(proc, true);
        return;
    }
    if (event != ANIMATION_VCR_ACTION)
        return;
    const VCR_dialog_items_e code = block.GetLastVcrUserAction();
    // A speed change just hands over the new value and leaves the selection and the running action
    // alone.
    if (code == VCR_SPEED_CHANGED) {
        proc.SetSpeed(block.GetSpeedControlValue());
    } else if (code != VCR_NONE) {
        // An action other than VCR_STOP first drops the processor's selected objects; a plain stop
        // keeps them.
        if (code != VCR_STOP)
            proc.SetSelectedObjects(nullptr);
        proc.DoVcrAction(code);
    }
}

// Takes ownership of `proc` and deletes the one held before. Passing the same pointer again
// changes nothing, and null empties the holder.
void AnimationProcHolder::Reset(Velkor::OM::MethodicObject* proc)
{
    Velkor::OM::MethodicObject* held = m_proc;
    // The new pointer is in place before the old object is deleted, so the holder does not point
    // at an object that is being destroyed.
    m_proc = proc;
    if (held && held != proc)
        OM_delete_object(held);
}

ISubopAnimateProc* AnimationProcHolder::Processor() const { return dynamic_cast<ISubopAnimateProc*>(m_proc); }

// In both builds the caller gives up `proc`: it goes to the holder in the 32-bit build and to the
// block in the other, never to both. The holder therefore has to live as long as the 32-bit block
// uses the processor.
Animation* CreateAnimationWithProc(int presentation, int compFlags, int vcrFlags, Velkor::OM::MethodicObject* proc,
                                   AnimationProcHolder& holder)
{
#if TESSARO_BUILD32
    // The 32-bit VCR shows its seven buttons whatever the mask.
    (void)vcrFlags;
    // Done before the block is created, so the processor already has an owner if the creation
    // throws.
    holder.Reset(proc);
    Animation* block = AnimationFactory::Create(presentation, compFlags);
    // The block's "Mode" choice is not a processor's mode: the owner maps it.
    if (ISubopAnimateProc* processor = holder.Processor()) {
        processor->SetAnimationUiComp(block);
        processor->SetSpeed(block->GetSpeedControlValue());
    }
    return block;
#else
    (void)holder;
    return AnimationFactory::CreateWithProcAndVcrFlags(presentation, compFlags, vcrFlags, proc);
#endif
}

// Finds the processor with whichever of the two owns it in this build. Null means that there is no
// block, no processor, or an object without the interface.
ISubopAnimateProc* AnimationProcessor(const Animation* block, const AnimationProcHolder& holder)
{
#if TESSARO_BUILD32
    (void)block;
    return holder.Processor();
#else
    (void)holder;
    return block ? dynamic_cast<ISubopAnimateProc*>(block->GetAnimationProc()) : nullptr;
#endif
}

// For the owner to call after a block's update(). It does nothing in the 64-bit build, where
// update() has already passed the event on, so the same calling code works for both.
void FollowAnimationEvent(Animation& block, const AnimationProcHolder& holder)
{
#if TESSARO_BUILD32
    ISubopAnimateProc* processor = holder.Processor();
    // Peeks rather than reads, so a mode change, or an event that finds no processor, stays
    // recorded for the owner.
    const ANIMATION_dialog_items_e event = block.PeekLastUserAction();
    if (!processor || (event != ANIMATION_VCR_ACTION && event != ANIMATION_RESET_MACHINE))
        return;
    // A reset has to be cleared here, because PassAnimationEvent does not do it and the same reset
    // would run again on the next call. A VCR event must not be cleared early; fetching its code
    // does that.
    if (event == ANIMATION_RESET_MACHINE)
        block.GetLastUserAction();
    PassAnimationEvent(block, *processor, event);
#else
    (void)block;
    (void)holder;
#endif
}

} // namespace Velkor::CamUI
