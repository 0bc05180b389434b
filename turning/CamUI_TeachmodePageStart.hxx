// How the teach-mode move pages start alike, after the move page base's
// init: their own move builder from "CAM.MoveCollection", the Motion widgets
// loaded, the Motion group hidden where the page has no motion of its own,
// and the page's title.
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "pathedit/CamUI_Move.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"
#include "pathedit/CamUI_MovePageStart.hxx"

namespace Velkor::CamUI {

// The page's own builder of class B, made the page's builder; null when
// the data object carries no move command (the base reported it), when the
// collection refuses, or when the builder it makes is not a B (reported
// here and deleted): the page then stays without builder and its own
// widgets.
template <class B>
B* StartTeachmodePage(Move* page, Velkor::OM::MethodicObject* data, int collectionOperation, const char* title,
                      bool showsMotion, MovePageMotion::Place place)
{
    B* builder = AdoptMovePageBuilder<B>(page, MovePageMotion::MakePageBuilderIfAny(data, collectionOperation), title,
                                         nullptr, place);
    if (builder && !showsMotion)
        page->SetMotionTypeVisibility(false);
    return builder;
}

} // namespace Velkor::CamUI
