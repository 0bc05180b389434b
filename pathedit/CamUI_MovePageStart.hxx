// How the customised move pages start alike: their own move builder with
// the Motion widgets loaded, title and cue, and whether the host offers them
// its extended settings.
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "kernos/Error.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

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

// Whether the host offers a page its extended settings (the rounding of the
// move's end point, the extension of a circular move's end): asks the root
// container of the move command the data object carries; no container
// offers nothing.
inline bool OffersExtendedSettings(Velkor::OM::MethodicObject* data)
{
    Velkor::CamBuilder::SubopMoveBuilder* moveCommand = CustomizedMove::GetSubopMoveBuilder(data);
    Velkor::CamBuilder::SubopRootContainer* container = moveCommand ? moveCommand->GetRootContainer() : nullptr;
    return container && container->AskExtendedSettings();
}

} // namespace Velkor::CamUI
