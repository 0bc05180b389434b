// The host's sub-operation move types: the picture and the default label of
// each code. An operation's own titles of user-defined move types are
// OPR_ask_user_move_type_title's (artisan/UdeMoveBuilders.hxx).
#pragma once

// The picture key and the default label of a move-type code; false, with
// both empty, for a code the host does not know. The texts are the host's
// and stay valid.
bool SUBOP_MOVE_TYPE_get_data_by_type(int type, const char** bitmap, const char** label);
