// How the customised move pages start alike: their own move builder with
// the Motion widgets loaded, title and cue, and whether the host offers them
// its extended settings.
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "kernos/Error.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"
#include "pathedit/CamUI_MovePageMotion.hxx"

namespace Velkor::CamUI {

// The page's own builder of class B from "CAM.MoveCollection"
// `collectionOperation`, made the page's builder with the Motion widgets
// loaded and the page titled; null when the collection refuses (the page
// then keeps its Motion group alone). Any move page, of either base.
template <class B, class Page>
B* StartMovePage(Page* page, Velkor::OM::MethodicObject* data, int collectionOperation, const char* title,
                 const char* cue)
{
    Velkor::CamBuilder::MoveBuilder* made = MovePageMotion::MakePageBuilder(data, collectionOperation);
    if (!made)
        return nullptr;
    page->SetBuilder(made);
    auto* builder = dynamic_cast<B*>(made);
    if (!builder)
        ERROR_internal(__FILE__, __LINE__, "Bad MoveBuilder Object");
    page->InitComponentValues();
    page->set_title(title);
    page->set_cue(cue);
    return builder;
}

// `made`, when it is a B, becomes the page's builder with the Motion widgets
// loaded and the page titled (`cue` null: none); null for none. A builder of
// another class is reported and deleted: it was made for the page, and
// nobody else would free it. Any move page, of either base.
template <class B, class Page>
B* AdoptMovePageBuilder(Page* page, Velkor::CamBuilder::MoveBuilder* made, const char* title, const char* cue,
                        MovePageMotion::Place place)
{
    if (!made)
        return nullptr;
    auto* builder = dynamic_cast<B*>(made);
    if (!builder) {
        MovePageMotion::ReportBadObject(place, "pMoveBuilder != NULL", "a move page - bad MoveBuilder object!");
        OM_delete_object(made);
        return nullptr;
    }
    page->SetBuilder(builder);
    page->InitComponentValues();
    page->set_title(title);
    if (cue)
        page->set_cue(cue);
    return builder;
}

// The operation that owns the move command's root; null, reported ("Bad
// Parent for the Move Object"), for a root without one; null, unreported,
// for a data object without a move command (the page base reported it).
inline Velkor::OPR* MoveParentOperation(Velkor::OM::MethodicObject* data, MovePageMotion::Place place)
{
    if (!MovePageMotion::MoveCommandIn(data))
        return nullptr;
    Velkor::OPR* operation = MovePageMotion::OperationIfAny(data);
    if (!operation)
        MovePageMotion::ReportBadObject(place, "pParent != NULL", "Bad Parent for the Move Object");
    return operation;
}

// Whether the host offers a page its extended settings (the rounding of the
// move's end point, the extension of a circular move's end): asks the root
// container of the move command the data object carries; no container
// offers nothing.
inline bool OffersExtendedSettings(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = CustomizedMove::GetSubopMoveBuilder(data);
    Velkor::CamBuilder::SubopRootContainer* container = moveCommand ? moveCommand->GetSubopRoot() : nullptr;
    return container && container->AskExtendedSettings();
}

} // namespace Velkor::CamUI
