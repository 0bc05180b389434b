// A move page with nothing of its own: the "Motion" group of the move page
// base on a move builder of its own, so that the base can be opened and
// played until the move pages stand.
#pragma once

#include "CamUI_MoveTestPage_SchemaRegistrant.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor::CamUI {

class MoveTestPage : public Move {
    CAMUI_CLASS(MoveTestPage)
};

} // namespace Velkor::CamUI
