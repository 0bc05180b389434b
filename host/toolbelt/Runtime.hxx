// The runtime environment: whether a data-management environment manages
// the session's parts and libraries; the session's working indicator.
#pragma once

bool RTENV_ask_vqmanager_active();
// Shows or hides the indicator that the session is busy.
void MT_set_working_indicator(bool on);

namespace toolbelt {
#ifdef TESSARO_STANDIN
// Stand-in: what RTENV_ask_vqmanager_active answers (false until set).
void set_vqmanager_active(bool active);
// Whether the working indicator shows now.
bool working_indicator();
#endif
} // namespace toolbelt
