// Showing or hiding widgets that a dialog may not have made: a widget exists
// only where its item is in the list or its builder offers it.
#pragma once

#include <initializer_list>

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamUI {

void ShowIfPresent(Velkor::UICOMP* widget, bool shown);
void ShowIfPresent(std::initializer_list<Velkor::UICOMP*> widgets, bool shown);

} // namespace Velkor::CamUI
