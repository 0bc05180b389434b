// The icons the navigator shows for the objects of a setup.
#pragma once

#include <string>

namespace Velkor::OM {
class Object;
}

// The icon the navigator shows for an object by default.
const char* UI_CAM_session_ask_default_icon(const Velkor::OM::Object* object);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: another icon for one object, until the next reset.
void set_default_icon(const Velkor::OM::Object* object, const std::string& icon);
#endif
} // namespace navis
