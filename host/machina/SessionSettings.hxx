// Named settings of the current CAM session ("kr_library": tools and
// holders come from the managed library).
#pragma once

#include <string>

struct CAM_session_s;

// 1 when the session's setting holds, else 0.
int CAM_session_ask_setting(CAM_session_s* session, const char* name);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: the value CAM_session_ask_setting answers for `name` (0 until set).
void set_session_setting(const std::string& name, int value);
#endif
} // namespace machina
