// How the rotary move pages start: their own move builder from
// "CAM.MoveCollection", the Motion widgets loaded, title and cue. A data
// object without a move command, or a move command whose root holds no
// operation, is reported and leaves the page without builder, as does a
// collection that refuses.
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "kernos/OM.hxx"
#include "navis/DataObject.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"

namespace Velkor::CamUI {

template <class B>
B* StartRotaryMovePage(CustomizedMove* page, Velkor::OM::MethodicObject* data, int collectionOperation,
                       const char* title, MovePageMotion::Place place)
{
    // The page base reported a data object without a move command already.
    auto* builderData = dynamic_cast<CstdBuilderDataObject*>(data);
    if (!builderData || !dynamic_cast<Velkor::CamBuilder::SubopMoveBuilder*>(builderData->GetBuilder()))
        return nullptr;
    if (!MovePageMotion::OperationIfAny(data)) {
        MovePageMotion::ReportBadObject(place, "pOpr != NULL", "Bad Parent for the Move Object");
        return nullptr;
    }
    Velkor::CamBuilder::MoveBuilder* made = MovePageMotion::MakePageBuilderIfAny(data, collectionOperation);
    if (!made)
        return nullptr;
    auto* builder = dynamic_cast<B*>(made);
    if (!builder) {
        MovePageMotion::ReportBadObject(place, "pMoveBuilder != NULL", "a rotary move page - bad MoveBuilder object!");
        // Made for the page, which does not take it: nobody else would free it.
        OM_delete_object(made);
        return nullptr;
    }
    page->SetBuilder(builder);
    page->InitComponentValues();
    page->set_title(title);
    page->set_cue("Specify point");
    return builder;
}

} // namespace Velkor::CamUI
