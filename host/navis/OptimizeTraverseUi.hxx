// The legacy calls of an optimisation group's dialog on its legacy UI
// object: generating, replaying, verifying and listing the group's tool
// paths, and the UI object's state queries by operation number.
#pragma once

struct UI_PARAM_s;

// Each logs the call and raises the error code scripted for it ("optimization
// group generate error", "... replay error", "... verify error", "... list
// error"); replay and verify answer their scripted answer (0 by default).
void UI_NCOPTIM__generate(UI_PARAM_s* ui);
int UI_NCOPTIM__replay(UI_PARAM_s* ui);
int UI_NCOPTIM__verify(UI_PARAM_s* ui);
void UI_NCOPTIM__list(UI_PARAM_s* ui);
// State query `operation` of the UI object (60, 126...): false until set.
bool UI_PARAM_ask_state(UI_PARAM_s* ui, int operation);

namespace navis {
#ifdef TESSARO_STANDIN
// Stand-in: the answer of a state query of every UI object until the next reset.
void set_ui_state(int operation, bool answer);
#endif
} // namespace navis
