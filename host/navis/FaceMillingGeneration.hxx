// The host's generation of the tool path of a face milling operation (and
// of the floor milling operations, which are face milling operations).
#pragma once

namespace Velkor {
class PARAM;
}

// Generates the operation's tool path: 0, or an error code.
[[nodiscard]] int UI_PMFC_generate_tool_path(Velkor::PARAM* operation);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the answer of the next generation (0 by default).
void script_face_milling_generation(int answer);
#endif
} // namespace navis
