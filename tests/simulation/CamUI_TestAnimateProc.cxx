/*
 * Stands in for a real animation processor by turning the calls it receives into strings in
 * m_calls, name first and then the argument. A test clears the list, presses a widget and compares
 * the whole sequence, so both order and repetition count.
 */
#include "simulation/CamUI_TestAnimateProc.hxx"

#include "CamUI_Flavour.hxx"

namespace Velkor::CamUI {

TestAnimateProc::~TestAnimateProc() { ++Destroyed(); }

// A function-local static survives the processors it counts; returning a reference lets tests set
// it to zero.
int& TestAnimateProc::Destroyed()
{
    static int destroyed = 0;
    return destroyed;
}

bool TestAnimateProc::HasModes()
{
    m_calls.push_back("HasModes");
    return m_hasModes;
}

// Leaves no entry, so expected sequences don't mention it.
bool TestAnimateProc::HasDisplay() { return false; }

void TestAnimateProc::SetMode(int mode) { m_calls.push_back("SetMode " + std::to_string(mode)); }

void TestAnimateProc::DoVcrAction(VCR_dialog_items_e code) { m_calls.push_back("DoVcrAction " + std::to_string(code)); }

void TestAnimateProc::SetSpeed(int speed) { m_calls.push_back("SetSpeed " + std::to_string(speed)); }

#if TESSARO_BUILD32
void TestAnimateProc::DoReset() { m_calls.push_back("DoReset"); }

void TestAnimateProc::SetSelectedObjects(RING_list_s* list)
#else
void TestAnimateProc::DoReset(bool flag) { m_calls.push_back(flag ? "DoReset true" : "DoReset false"); }

void TestAnimateProc::SetSelectedObjects(Velkor::Cam::SubopList* list)
#endif
{
    // Notes only whether a list was given, not its contents.
    m_calls.push_back(list ? "SetSelectedObjects list" : "SetSelectedObjects none");
}

void TestAnimateProc::SetTree(Velkor::UICOMP_tree_control*) { m_calls.push_back("SetTree"); }

void TestAnimateProc::SetAnimationUiComp(Animation* block)
{
    m_block = block;
    m_calls.push_back("SetAnimationUiComp");
}

} // namespace Velkor::CamUI
