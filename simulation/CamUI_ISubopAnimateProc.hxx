// An animation processor: what makes the tool or the machine move when the
// user presses a button of an animation block. Every operation but the last
// is the implementing class's to answer; asked of a class that does not,
// it raises error 580203.
#pragma once

#include "CamUI_Flavour.hxx"
#include "CamUI_ISubopAnimateProc_SchemaRegistrant.hxx"
#include "simulation/CamUI_VcrCodes.hxx"

struct RING_list_s;

namespace Velkor {
class UICOMP_tree_control;
namespace Cam {
class SubopList;
}
} // namespace Velkor

namespace Velkor::CamUI {

class Animation;
class ISubopNavigation;

class CAMUI_EXPORT ISubopAnimateProc {
public:
    // Whether the processor switches between visualization modes.
    virtual bool HasModes();
    // Whether it shows a display of its own (the machine).
    virtual bool HasDisplay();
    // Mode 0 "Tool Path Simulate", 1 "Machine Code Simulate", 2 "Animate Replay".
    virtual void SetMode(int mode);
    virtual void DoVcrAction(VCR_dialog_items_e code);
    virtual void SetSpeed(int speed);
#if TESSARO_BUILD32
    // The 32-bit processors reset one way and take the selected objects as a
    // host ring list; they report to no navigator.
    virtual void DoReset();
    virtual void SetSelectedObjects(RING_list_s* list);
#else
    virtual void DoReset(bool flag);
    virtual void SetSelectedObjects(Velkor::Cam::SubopList* list);
#endif
    virtual void SetTree(Velkor::UICOMP_tree_control* tree);
    virtual void SetAnimationUiComp(Animation* block);
#if !TESSARO_BUILD32
    virtual ISubopNavigation* GetSubopNavigation();
#endif
    virtual ~ISubopAnimateProc();

protected:
    ISubopAnimateProc() = default;
    ISubopAnimateProc(const ISubopAnimateProc&) = default;
    ISubopAnimateProc& operator=(const ISubopAnimateProc&) = default;
};

// The reset the owners of both builds ask for: `erase` also takes a replayed
// tool off the screen where the processor can tell the two apart.
void ResetAnimateProc(ISubopAnimateProc& proc, bool erase);

} // namespace Velkor::CamUI
