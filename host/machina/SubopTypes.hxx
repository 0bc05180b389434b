// The sub-operation move types an operation offers its navigator: their
// codes, and the names of the user-defined ones (codes 1801 to 1998).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Velkor {
class OPR;
}

// The operation's move-type codes, in order, in an array the caller frees
// with SM_free (null and count 0 when it offers none).
void OPR_ask_subop_types(Velkor::OPR* operation, int* count, int** codes);
// The name of a user-defined move type of the operation; "" when it has none.
const char* OPR_ask_user_subop_name(Velkor::OPR* operation, int code);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: the move types an operation offers, each with its name ("" for a predefined one).
void set_subop_types(Velkor::OPR* operation, const std::vector<std::pair<int, std::string>>& types);
#endif
} // namespace machina
