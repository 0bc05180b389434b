// The replay animation block. Only what the operation dialog uses is here so
// far: the block and its processor.
#pragma once

#include "simulation/CamUI_SubopReplayProc.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class Animation : public Velkor::UICOMP {
    CAMUI_CLASS(Animation)
public:
    void InitCreate(int speedType, int compFlags, int vcrFlags, Velkor::OM::MethodicObject* proc);
    Velkor::OM::MethodicObject* GetAnimationProc() const { return m_animationProc; }

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
};

} // namespace Velkor::CamUI
