// What the host knows of a parameter by its index alone: its label and,
// for a feed, whether it is a cutting or a non-cutting feed.
#pragma once

constexpr int PARAM_FEEDRATE_TYPE_CUTTING = 0;
constexpr int PARAM_FEEDRATE_TYPE_NON_CUTTING = 1;
constexpr int PARAM_FEEDRATE_TYPE_NONE = -1;

// The label a dialog shows for the parameter; the host keeps the text.
const char* PARAM_ask_label_of_param_index(int index);
// PARAM_FEEDRATE_TYPE_CUTTING, _NON_CUTTING, or _NONE for a parameter that is no feed.
int PARAM_ask_feedrate_type_of_param_index(int index);
// The label a wire-EDM dialog shows for a feed index (negative: a parameter
// without one); the host keeps the text.
const char* PARAM_ask_wedm_label_of_feed_index(int feedIndex);

namespace machina {
#ifdef TESSARO_STANDIN
// Stand-in: labels and feed-rate types by index until the next reset. Without
// a scripted one a label reads "Parameter <index>"; the cut feed (17) is a
// cutting feed, the rapid feed (10) a non-cutting one, any other index no feed.
void set_param_label(int index, const char* label);
void set_feedrate_type(int index, int type);
// Stand-in: a wire-EDM feed label until the next reset. Without a scripted
// one it reads "Wire Feed <feed index>".
void set_wedm_label(int feedIndex, const char* label);
#endif
} // namespace machina
