// The host's sub-operation move types: the picture and default label of
// each code, and the names an operation gives the move types it offers.
#pragma once

#include <string>

namespace Velkor {
class OPR;
}

// The picture key and the default label of a move-type code; false, with
// both empty, for a code the host does not know. The texts stay valid until
// the next call.
bool SUBOP_MOVE_TYPE_get_data_by_type(int type, const char** bitmap, const char** label);
// The operation's own name for a move type; null when it gives none.
const char* OPR_ask_subop_move_type_name(Velkor::OPR* operation, int type);

namespace artisan {
// Stand-in until the next reset: a user-defined move type (1801 to 1998)
// the host knows, with its label.
void declare_user_move_type(int type, const std::string& label);
// Stand-in until the next reset: the operation's own name for a move type.
void name_operation_move_type(Velkor::OPR* operation, int type, const std::string& name);
} // namespace artisan
