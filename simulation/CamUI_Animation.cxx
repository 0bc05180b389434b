#include "simulation/CamUI_Animation.hxx"

#include <string>
#include <vector>

#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_ProcessWide.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "simulation/CamUI_ISubopAnimateProc.hxx"
#include "simulation/CamUI_Vcr.hxx"

namespace Velkor::CamUI {

namespace {

// The machine-control block's title, translated once for every block after.
ProcessWide<std::string> machineControlTitle("");

constexpr int ReplayMode = 2;

// The reset buttons of the component flags, in the group's order.
struct ResetButton {
    int flag;
    const char* label;
    const char* icon;
    Velkor::UICOMP_button* Animation::*member;
    void (Animation::*set)(Velkor::UICOMP_button*);
};

} // namespace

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

void Animation::CreateBody(Animation* block, int presentation, int compFlags, int vcrFlags,
                           Velkor::OM::MethodicObject* proc)
{
    try {
        block->set_m_compFlags(compFlags);
        block->set_m_vcrFlags(vcrFlags);
        block->init(nullptr);
        if (block->m_vcr)
            block->m_vcr->SetSpeedControlPresentation(presentation);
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
    processor->SetAnimationUiComp(block);
    processor->SetSpeed(block->GetSpeedControlValue());
    if (processor->HasModes())
        processor->SetMode(block->GetModeValue());
}

void Animation::implement_init(Velkor::OM::MethodicObject*)
{
#if TESSARO_BUILD32
    set_m_vcr(VcrFactory::Create(2));
#else
    set_m_vcr(VcrFactory::Create(2, m_vcrFlags));
#endif
    m_vcr->SetLogicalProperty("WithGroup", false);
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
    for (const ResetButton& reset : resets)
        if (Velkor::UICOMP_button* button = this->*reset.member)
            members.push_back(button);
    std::string title = "Animation";
#if !TESSARO_BUILD32
    if (m_vcr->IsMachineControlVcr()) {
        if (machineControlTitle->empty())
            *machineControlTitle = nat110("Animation - Machine Control Panel");
        title = *machineControlTitle;
    }
#endif
    set_m_animationGroup(
        Velkor::UICOMP_groupFactory::Create(title.c_str(), static_cast<int>(members.size()), members.data()));
    m_animationGroup->set_with_group(false);
    set_title(title.c_str());
    SetLogicalProperty("WithGroup", true);
}

void Animation::SetAnimationProc(Velkor::OM::MethodicObject* proc) { set_m_animationProc(proc); }

ISubopAnimateProc* Animation::Processor() const { return dynamic_cast<ISubopAnimateProc*>(m_animationProc); }

void Animation::SetDefaultAction(VCR_dialog_items_e code)
{
    const bool forwarded = code == VCR_PLAY || code == VCR_STOP || code == VCR_NC_START || code == VCR_NC_STOP;
#if TESSARO_BUILD32
    // The 32-bit build's VCR has no default action.
    (void)forwarded;
#else
    if (forwarded && m_vcr)
        m_vcr->SetDefaultAction(code);
#endif
}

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
    return m_vcr && m_vcr->GetVcrButtonSensitivity(code);
}

void Animation::SetButtonSensitivity(bool sensitive, ANIMATION_dialog_items_e item)
{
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
    if (item == ANIMATION_RESET_MACHINE)
        widget = m_ncResetMachine ? m_ncResetMachine : m_resetMachine;
    else if (item == ANIMATION_MODE_CHANGED)
        widget = m_animationMode;
    else if (item == ANIMATION_RESET_PART)
        widget = m_ncResetPart;
    return widget && widget->ask_sensitivity();
}

ANIMATION_dialog_items_e Animation::GetLastUserAction()
{
    const auto action = static_cast<ANIMATION_dialog_items_e>(m_lastUserAction);
    set_m_lastUserAction(ANIMATION_NONE);
    return action;
}

VCR_dialog_items_e Animation::GetLastVcrUserAction()
{
    const VCR_dialog_items_e code = m_vcr ? m_vcr->GetLastUserAction() : VCR_NONE;
    if (m_lastUserAction == ANIMATION_VCR_ACTION)
        set_m_lastUserAction(ANIMATION_NONE);
    return code;
}

int Animation::GetSpeedControlValue() { return m_vcr ? m_vcr->GetSpeedControlValue() : 0; }

int Animation::GetModeValue() { return m_animationMode ? m_animationMode->ask_value() : 0; }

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
        set_m_lastUserAction(ANIMATION_VCR_ACTION);
        if (!processor)
            return Velkor::OM::UpdateHandled;
        const VCR_dialog_items_e code = GetLastVcrUserAction();
        if (code == VCR_SPEED_CHANGED) {
            processor->SetSpeed(GetSpeedControlValue());
        } else if (code != VCR_NONE) {
            if (code != VCR_STOP)
                processor->SetSelectedObjects(nullptr);
            processor->DoVcrAction(code);
        }
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_resetMachine) || raised(m_ncResetMachine)) {
        set_m_lastUserAction(ANIMATION_RESET_MACHINE);
        if (processor)
            processor->DoReset(true);
        return Velkor::OM::UpdateHandled;
    }
    if (raised(m_ncResetPart)) {
        set_m_lastUserAction(ANIMATION_RESET_PART);
        return Velkor::OM::UpdateHandled;
    }
    return Velkor::OM::UpdateNotHandled;
}

int Animation::ask_num_dialog_items() { return OneDialogItem(); }

void Animation::ask_dialog_items(MT_item_s* items)
{
    FillSingleChildItem(items, m_animationGroup);
    if (m_animationMode) {
        Velkor::UIFW_layout& mode = m_animationMode->ask_dialog_layout();
        mode.ClearAttachment(Velkor::Side::Top);
        mode.ClearAttachment(Velkor::Side::Left);
        mode.ClearAttachment(Velkor::Side::Right);
    }
    if (!m_vcr)
        return;
    m_vcr->ask_dialog_layout().AttachTo(Velkor::Side::Top, m_animationMode);
    m_vcr->ask_dialog_layout().SetCentered();
    for (Velkor::UICOMP* reset : {static_cast<Velkor::UICOMP*>(m_resetMachine), static_cast<Velkor::UICOMP*>(m_ncResetPart)}) {
        if (!reset)
            continue;
        reset->ask_dialog_layout().AttachTo(Velkor::Side::Top, m_vcr);
        reset->ask_dialog_layout().ClearAttachment(Velkor::Side::Left);
        reset->ask_dialog_layout().ClearAttachment(Velkor::Side::Right);
    }
}

void Animation::implement_destroy()
{
    // Whoever handed the processor to the factory gave it up to the block.
    Velkor::OM::MethodicObject* proc = m_animationProc;
    if (!proc)
        return;
    set_m_animationProc(nullptr);
    OM_delete_object(proc);
}

} // namespace Velkor::CamUI
