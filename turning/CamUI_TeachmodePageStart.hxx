// How the teach-mode move pages start alike, after the move page base's
// init: their own move builder from "CAM.MoveCollection", the Motion widgets
// loaded, the Motion group hidden where the page has no motion of its own,
// and the page's title.
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "pathedit/CamUI_Move.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"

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
    Velkor::CamBuilder::MoveBuilder* made = MovePageMotion::MakePageBuilderIfAny(data, collectionOperation);
    if (!made)
        return nullptr;
    auto* builder = dynamic_cast<B*>(made);
    if (!builder) {
        MovePageMotion::ReportBadObject(place, "pMoveBuilder != NULL", "a teach-mode page - bad MoveBuilder object!");
        // Made for the page, which does not take it: nobody else would free it.
        OM_delete_object(made);
        return nullptr;
    }
    page->SetBuilder(builder);
    page->InitComponentValues();
    if (!showsMotion)
        page->SetMotionTypeVisibility(false);
    page->set_title(title);
    return builder;
}

} // namespace Velkor::CamUI
