/*
 * Neutral defaults for the blocks' listener calls: notifications left alone do nothing and
 * questions answer HoleBossNoAnswer, so a block overrides just what concerns it.
 */
#include "geometry/CamUI_IHoleBossListener.hxx"

namespace Velkor::CamUI {

void IHoleBossListener::RefreshDialog()
{
    // A cross cast to the other base of the whole object; a listener that is no UICOMP is passed
    // over.
    if (auto* component = dynamic_cast<Velkor::UICOMP*>(this))
        component->refresh_dialog();
}

int IHoleBossListener::DisplayWarning() { return HoleBossNoAnswer; }
void IHoleBossListener::SetThreadFormOptions() {}
void IHoleBossListener::SetItemSensitivity() {}
void IHoleBossListener::UpdateThreadSizeRadialOptions() {}
void IHoleBossListener::UpdateThreadParamFromTable() {}
void IHoleBossListener::ResetDialog() {}
int IHoleBossListener::RaiseInformation() { return HoleBossNoAnswer; }
void IHoleBossListener::UpdateAllItemsText() {}
void IHoleBossListener::ClearList() {}
IHoleBossListener::~IHoleBossListener() = default;

IHoleBossListener* AsHoleBossListener(Velkor::UICOMP* entry) { return dynamic_cast<IHoleBossListener*>(entry); }

} // namespace Velkor::CamUI
