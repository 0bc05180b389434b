// The animation block: where a user replays or simulates a tool path. With
// an animation processor it turns every VCR press, speed change and reset
// into a call on the processor, which it owns; without one it records what
// the user did for its owner to read.
#pragma once

#include "CamUI_Flavour.hxx"
#include "CamUI_Animation_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "simulation/CamUI_VcrCodes.hxx"

namespace Velkor::CamUI {

class ISubopAnimateProc;

// What the block reports (GetLastUserAction), and the widgets of
// SetButtonSensitivity and GetButtonSensitivity.
enum ANIMATION_dialog_items_e : int {
    ANIMATION_NONE = -1,
    ANIMATION_VCR_ACTION = 0,
    ANIMATION_RESET_MACHINE = 1,
    ANIMATION_MODE_CHANGED = 2,
    ANIMATION_RESET_PART = 3,
};

// Component flags: the widgets besides the VCR block.
constexpr int AnimationModeFlag = 0x1;
constexpr int AnimationResetMachineFlag = 0x2;
constexpr int AnimationResetPartFlag = 0x4;
constexpr int AnimationNcResetMachineFlag = 0x8;

class CAMUI_EXPORT Animation : public Velkor::UICOMP {
    CAMUI_CLASS(Animation)
public:
    // The factories' creation bodies; a processor handed in belongs to the
    // block from then on, also when the block fails to come up.
    static void InitCreate(Animation* block, int presentation, int compFlags);
#if !TESSARO_BUILD32
    static void InitCreateWithProc(Animation* block, int presentation, int compFlags, Velkor::OM::MethodicObject* proc);
    static void InitCreateWithVcrFlags(Animation* block, int presentation, int compFlags, int vcrFlags);
    static void InitCreateWithProcAndVcrFlags(Animation* block, int presentation, int compFlags, int vcrFlags,
                                              Velkor::OM::MethodicObject* proc);

    virtual void SetDefaultAction(VCR_dialog_items_e code);
#endif
    virtual void SetVcrButtonSensitivity(bool sensitive, VCR_dialog_items_e code);
    virtual void ArraySetVcrButtonSensitivity(bool sensitive, int count, const VCR_dialog_items_e* codes);
    virtual bool GetVcrButtonSensitivity(VCR_dialog_items_e code);
#if !TESSARO_BUILD32
    virtual void SetButtonSensitivity(bool sensitive, ANIMATION_dialog_items_e item);
    virtual bool GetButtonSensitivity(ANIMATION_dialog_items_e item);
    // The last event, once: -1 afterwards.
#endif
    virtual ANIMATION_dialog_items_e GetLastUserAction();
    // The VCR block's last code, once.
    virtual VCR_dialog_items_e GetLastVcrUserAction();
    virtual int GetSpeedControlValue();
    virtual int GetModeValue();
#if !TESSARO_BUILD32
    virtual void SetModeValue(int value);
    virtual void SetModeVisibility(int choice, bool visible);
    // The VCR's speed field shows `speed` (Vcr::ShowSpeedControlValue).
    void ShowSpeed(int speed);

    Velkor::OM::MethodicObject* GetAnimationProc() const { return m_animationProc; }
#endif
    Vcr* GetVcr() const { return m_vcr; }
    // The last event, left in place (GetLastUserAction takes it).
    ANIMATION_dialog_items_e PeekLastUserAction() const
    {
        return static_cast<ANIMATION_dialog_items_e>(m_lastUserAction);
    }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
#if !TESSARO_BUILD32
    static void CreateBody(Animation* block, int presentation, int compFlags, int vcrFlags, Velkor::OM::MethodicObject* proc);
    void SetAnimationProc(Velkor::OM::MethodicObject* proc);
    // The processor when it offers the processor interface.
    ISubopAnimateProc* Processor() const;
#endif
};

// Passes a block's event (a VCR code, a speed change or a reset) on to a
// processor. The 64-bit block does so itself; in the 32-bit build the block
// only records the event and its owner, which holds the processor, passes it on.
void PassAnimationEvent(Animation& block, ISubopAnimateProc& proc, ANIMATION_dialog_items_e event);

// The processor a block's owner holds in the 32-bit build, deleted with it.
class AnimationProcHolder {
public:
    AnimationProcHolder() = default;
    AnimationProcHolder(const AnimationProcHolder&) = delete;
    AnimationProcHolder& operator=(const AnimationProcHolder&) = delete;
    ~AnimationProcHolder() { Reset(nullptr); }
    void Reset(Velkor::OM::MethodicObject* proc);
    Velkor::OM::MethodicObject* Get() const { return m_proc; }
    ISubopAnimateProc* Processor() const;

private:
    Velkor::OM::MethodicObject* m_proc = nullptr;
};

// A block driving a processor, for the dialogs that replay. The processor is
// given up either way: to the block (64-bit) or to the holder (32-bit, where
// the block takes no processor); the holder stays empty in the 64-bit build.
Animation* CreateAnimationWithProc(int presentation, int compFlags, int vcrFlags, Velkor::OM::MethodicObject* proc,
                                   AnimationProcHolder& holder);
ISubopAnimateProc* AnimationProcessor(const Animation* block, const AnimationProcHolder& holder);
// After the block's update: the 32-bit owner passes a VCR or reset event on
// to its processor (a mode change stays for the owner to read).
void FollowAnimationEvent(Animation& block, const AnimationProcHolder& holder);

} // namespace Velkor::CamUI
