// How the pages that turn the tool without a target point start: their
// builder made for the operation that owns the move command, the Motion
// widgets loaded and the page titled. A data object without a move command
// (the base reported it) or a root container without an operation leaves
// the page without builder.
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "machina/Operation.hxx"
#include "pathedit/CamUI_Move.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"

namespace Velkor::CamUI {

// `make(operation)` makes the builder; null when it makes none.
template <class B, class Page, class Make>
B* StartRotaryMovePage(Page* page, Velkor::OM::MethodicObject* data, Make make, const char* title, const char* cue,
                       MovePageMotion::Place place)
{
    Velkor::OPR* operation = MoveParentOperation(data, place);
    return AdoptMovePageBuilder<B>(page, operation ? make(operation) : nullptr, title, cue, place);
}

// The rotary point pages' own builder from "CAM.MoveCollection" `collectionOperation`.
template <class B, class Page>
B* StartRotaryMovePage(Page* page, Velkor::OM::MethodicObject* data, int collectionOperation, const char* title,
                       MovePageMotion::Place place)
{
    if (!MoveParentOperation(data, place))
        return nullptr;
    return AdoptMovePageBuilder<B>(page, MovePageMotion::MakePageBuilderIfAny(data, collectionOperation), title,
                                   "Specify point", place);
}

} // namespace Velkor::CamUI
