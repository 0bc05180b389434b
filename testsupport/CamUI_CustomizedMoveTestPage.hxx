// A customised move page with nothing of its own: the base's Motion group,
// layout by the move builder's item codes, parameter rows and dynamic tool
// display, on a move builder of its own, so that the base can be opened and
// played until the move pages stand.
#pragma once

#include "CamUI_CustomizedMoveTestPage_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

class CustomizedMoveTestPage : public CustomizedMove {
    CAMUI_CLASS(CustomizedMoveTestPage)
public:
    ToolDisplayDynamic* GetDynamicDisplay() const { return m_dynamicDisplay; }
};

} // namespace Velkor::CamUI
