// Whether the host offers a move page its extended settings: the rounding
// of the move's end point and the extension of a circular move's end.
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

// Asks the root container of the move command the data object carries; no
// container offers nothing.
inline bool OffersExtendedSettings(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = CustomizedMove::GetSubopMoveBuilder(data);
    Velkor::CamBuilder::SubopRootContainer* container = moveCommand ? moveCommand->GetRootContainer() : nullptr;
    return container && container->AskExtendedSettings();
}

} // namespace Velkor::CamUI
