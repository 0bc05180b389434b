// An animation processor that records every call its block makes, in order,
// and counts how often processors of its kind are destroyed.
#pragma once

#include <string>
#include <vector>

#include "CamUI_Flavour.hxx"
#include "CamUI_TestAnimateProc_SchemaRegistrant.hxx"
#include "simulation/CamUI_ISubopAnimateProc.hxx"

namespace Velkor::CamUI {

class TestAnimateProc : public Velkor::OM::MethodicObject, public ISubopAnimateProc {
    CAMUI_CLASS(TestAnimateProc)
public:
    ~TestAnimateProc() override;

    bool HasModes() override;
    bool HasDisplay() override;
    void SetMode(int mode) override;
    void DoVcrAction(VCR_dialog_items_e code) override;
    void SetSpeed(int speed) override;
#if TESSARO_BUILD32
    void DoReset() override;
    void SetSelectedObjects(RING_list_s* list) override;
#else
    void DoReset(bool flag) override;
    void SetSelectedObjects(Velkor::Cam::SubopList* list) override;
#endif
    void SetTree(Velkor::UICOMP_tree_control* tree) override;
    void SetAnimationUiComp(Animation* block) override;

    void SetHasModes(bool modes) { m_hasModes = modes; }
    const std::vector<std::string>& Calls() const { return m_calls; }
    void ClearCalls() { m_calls.clear(); }
    Animation* Block() const { return m_block; }

    // Processors of this kind destroyed since the count was last cleared.
    static int& Destroyed();

private:
    std::vector<std::string> m_calls;
    Animation* m_block = nullptr;
    bool m_hasModes = false;
};

} // namespace Velkor::CamUI
