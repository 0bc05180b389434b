// What the teach-mode engage and retract settings pages share: each shows
// one turning engage or retract panel, titled "Profiling" and expanded, for
// the sub-operations that follow, above the (hidden) Motion group.
#pragma once

#include <functional>

#include "pathedit/CamUI_MovePageMotion.hxx"

struct MT_item_s;

namespace Velkor::CamBuilder {
class MoveBuilder;
class TurnEngageRetractBuilder;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class Move;
class TurnEngageRetract;

namespace TeachmodeSettingsPage {

// The panel of a settings page whose own builder `builder` was made (null:
// none): the journalled `settingsInterface` operation 1 first, then the
// panel on the engage or retract builder `engageRetract` answers.
TurnEngageRetract* MakePanel(Velkor::CamBuilder::MoveBuilder* builder, const char* settingsInterface,
                             const std::function<Velkor::CamBuilder::TurnEngageRetractBuilder*()>& engageRetract);
// The panel first, then the Motion group; the Motion group alone without a panel.
int ItemCount(Move* page, TurnEngageRetract* panel);
void FillItems(Move* page, TurnEngageRetract* panel, MT_item_s* items);

} // namespace TeachmodeSettingsPage

} // namespace Velkor::CamUI
