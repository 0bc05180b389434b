// The runtime environment: whether a data-management environment manages
// the session's parts and libraries.
#pragma once

bool RTENV_ask_vqmanager_active();

namespace toolbelt {
// Stand-in: what RTENV_ask_vqmanager_active answers (false until set).
void set_vqmanager_active(bool active);
} // namespace toolbelt
