// The parameter object's computation of a turning operation's cut regions:
// messages reported in batches through a callback, a result, and errors.
#pragma once

#include <string>
#include <vector>

namespace Velkor {
class PARAM;
}

// The callback a batch of messages goes to: the count of entries including
// the closing null, and the texts.
using PARAM_region_messages_fn = int (*)(int count, const char* const* texts);

// Computes the cut regions, reporting the scripted message batches through
// `collect`; answers the scripted "cut regions" result (0 by default) or
// raises the scripted "cut region error" code.
int PARAM_compute_cut_regions(Velkor::PARAM* param, PARAM_region_messages_fn collect);
// Whether the parameter object takes `code` for one of its region errors
// (scripted "region error accepted", no by default).
bool PARAM_is_region_error(Velkor::PARAM* param, int code);
// The parameter object's follow-up on computed regions.
void PARAM_cut_regions_computed(Velkor::PARAM* param);

#ifdef TESSARO_STANDIN
// Stand-in: the message batches the next computation reports, in order.
void PARAM_script_region_messages(std::vector<std::vector<std::string>> batches);
#endif
