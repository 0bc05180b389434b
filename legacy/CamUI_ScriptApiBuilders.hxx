// Group builders the older build makes through the host's journaling C
// interface rather than through the group collection.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor::CamUI {

class Cstd;

// A C call of the host that makes a group builder: (setup, group, out builder) -> 0 or a failure.
using ScriptApiBuilderCall = int (*)(Velkor::OM::tag_t, Velkor::OM::tag_t, Velkor::OM::tag_t*);

// The builder `call` makes for the current setup and the dialog's group
// becomes the dialog's; false when the call fails or answers another kind
// than `builderClassId`.
bool CreateBuilderThroughScriptApi(Cstd& dialog, ScriptApiBuilderCall call, int builderClassId);

} // namespace Velkor::CamUI
