// The older group functions that generate, replay, verify and list the tool
// paths of every operation of a group, through the group's legacy UI object.
#pragma once

#include <string>
#include <vector>

struct UI_PARAM_s;

void UI_NCOPTIM_generate(UI_PARAM_s* group);
void UI_NCOPTIM_replay(UI_PARAM_s* group);
void UI_NCOPTIM_verify(UI_PARAM_s* group);
void UI_NCOPTIM_list(UI_PARAM_s* group);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the group actions run since the reset ("generate", "replay", "verify", "list").
const std::vector<std::string>& group_actions();
#endif
} // namespace navis
