// Numbers of the host's dialog interface that several components share.
#pragma once

namespace Velkor::CamUI {

// What a modal dialog answers when the user leaves it with OK or Cancel.
constexpr int OkResult = -2;
constexpr int Cancelled = -3;

// A dialog opened by class name answers once the user left it; a host that
// could not open it (a class it does not know) answers its error code, which
// is not below 0: nothing ran, so nothing is to be taken or shown again.
constexpr bool DialogShown(int answer) { return answer < 0; }

// UIFW::PrepareNestedDialog: the next dialog nests in this one, made by class name.
constexpr int NestedByClassName = 3;

} // namespace Velkor::CamUI
