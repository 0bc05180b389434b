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

namespace Velkor::CamUI {

// The operation the page's builder is made for; null, reported, for a root
// container without one; null, unreported, without a move command.
inline Velkor::OPR* RotaryMoveOwner(Velkor::OM::MethodicObject* data, MovePageMotion::Place place)
{
    if (!MovePageMotion::MoveCommandIn(data))
        return nullptr;
    Velkor::OPR* operation = MovePageMotion::OperationIfAny(data);
    if (!operation)
        MovePageMotion::ReportBadObject(place, "pParent != NULL", "Bad Parent for the Move Object");
    return operation;
}

// `make(operation)` makes the builder; null when it makes none.
template <class B, class Make>
B* StartRotaryMovePage(Move* page, Velkor::OM::MethodicObject* data, Make make, const char* title, const char* cue,
                       MovePageMotion::Place place)
{
    Velkor::OPR* operation = RotaryMoveOwner(data, place);
    B* builder = operation ? make(operation) : nullptr;
    if (!builder)
        return nullptr;
    page->SetBuilder(builder);
    page->InitComponentValues();
    page->set_title(title);
    page->set_cue(cue);
    return builder;
}

} // namespace Velkor::CamUI
