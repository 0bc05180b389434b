// What the flow-cut drive method asks of the host's legacy services: whether
// flow cut computes its reference tool offsets with the true reference tool.
#pragma once

namespace Velkor {
class SCOPR;
}

bool SCOPR_is_fcut_using_true_ref_tool(Velkor::SCOPR* operation);

namespace contora {
#ifdef TESSARO_STANDIN
// Stand-in: the answer of SCOPR_is_fcut_using_true_ref_tool (false by default).
void set_true_reference_tool(bool uses);
#endif
} // namespace contora
