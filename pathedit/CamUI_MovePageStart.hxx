// How the customised move pages start alike: their own move builder with the
// Motion widgets loaded, title and cue, the protected-move rule, whether the host offers them its
// extended settings, and the count of a definition group and an optional
// settings group.
#pragma once

#include "artisan/MoveBuilder.hxx"
#include "artisan/SubopRootContainer.hxx"
#include "kernos/Error.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamUI {

// The page's own builder of class B from "CAM.MoveCollection"
// `collectionOperation`, made the page's builder with the Motion widgets
// loaded and the page titled; null when the collection refuses (the page
// then keeps its Motion group alone).
template <class B>
B* StartMovePage(CustomizedMove* page, Velkor::OM::MethodicObject* data, int collectionOperation, const char* title,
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

// Moves of a protected-move operation show "Protected Move" with "Motion"
// open; the operation must be there ("Bad OPR Object").
inline void ShowProtectedMoveOfOperation(CustomizedMove* page, Velkor::OM::MethodicObject* data)
{
    if (MovePageMotion::ShowsProtectedMove(MovePageMotion::OwningOperation(data))) {
        page->SetProtectedMoveVisibility(true);
        page->SetMotionExpanded(true);
    }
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

// A page of one definition group and a settings group that may not exist:
// how many widgets stand for `itemCode`, or -1 for a code the base answers.
inline int DefinitionAndSettingsCount(int itemCode, const Velkor::UICOMP* settings)
{
    if (itemCode == CustomizedMove::DefinitionGroupItem)
        return 1;
    if (itemCode == CustomizedMove::SettingsGroupItem)
        return settings ? 1 : 0;
    return -1;
}

} // namespace Velkor::CamUI
