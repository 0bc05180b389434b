/*
 * Draws topology nodes by asking each one to display itself; list entries of another type are
 * skipped and a null list draws nothing. The mode is only stored, and refreshing or emptying has
 * no effect here.
 */
#include "pathedit/CamUI_TPTopolDisplay.hxx"

#include "artisan/TPTopol.hxx"
#include "machina/ToolPath.hxx"

namespace Velkor::CamUI {

void TPTopolDisplay::InitCreate() { SetMode(1); }

void TPTopolDisplay::SetMode(int mode) { set_m_mode(mode); }

int TPTopolDisplay::AskMode() { return m_mode; }

void TPTopolDisplay::ShowSubops(Velkor::Cam::SubopList* subops)
{
    for (int i = 0; subops && i < subops->Size(); ++i)
        if (auto* node = dynamic_cast<Velkor::CamBuilder::TPTopolNode*>(subops->GetASubop(i)))
            node->Display();
}

// Nothing in this library asks it.
void TPTopolDisplay::Reserved() {}
void TPTopolDisplay::Refresh() {}
void TPTopolDisplay::Empty() {}

} // namespace Velkor::CamUI
