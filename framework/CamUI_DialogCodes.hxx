// Numbers of the host's dialog interface that several components share.
#pragma once

namespace Velkor::CamUI {

// What a modal dialog answers when the user leaves it with OK or Cancel.
constexpr int OkResult = -2;
constexpr int Cancelled = -3;

// UIFW::PrepareNestedDialog: the next dialog nests in this one, made by class name.
constexpr int NestedByClassName = 3;

} // namespace Velkor::CamUI
