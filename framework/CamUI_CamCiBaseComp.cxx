/*
 * Stores a panel's builder and picture key, and provides two free helpers: one finds out by
 * walking up the parents whether a component lies within a widget, the other attaches two widgets
 * side by side.
 */
#include "framework/CamUI_CamCiBaseComp.hxx"

#include "artisan/Builder.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

// The builder stays with its owner; the panel only refers to it.
void CamCiBaseComp::SetCompBuilder(Velkor::JAX_BASE_BUILDER* builder) { set_m_compBuilder(builder); }

void CamCiBaseComp::SetActiveImage(const char* key) { set_m_activeImage(key); }

bool IsWidgetOrInside(const Velkor::OM::Object* object, const Velkor::UICOMP* widget)
{
    // The class test must come before the static_cast below.
    if (!object || !widget || !IsA(object, Velkor::UICOMPClassId))
        return false;
    // The walk starts at the object itself, so a widget counts as inside itself.
    for (auto* inside = static_cast<const Velkor::UICOMP*>(object); inside; inside = inside->ask_parent())
        if (inside == widget)
            return true;
    return false;
}

void SetSideBySideAttachments(UICOMP* left, UICOMP* right, UICOMP* below)
{
    // With either widget missing, the other keeps its attachments.
    if (!left || !right)
        return;
    UIFW_dialog_layout& rightLayout = right->ask_dialog_layout();
    rightLayout.set_right_attachment(nullptr);
    rightLayout.set_top_attachment(below);
    UIFW_dialog_layout& leftLayout = left->ask_dialog_layout();
    leftLayout.set_left_attachment(nullptr);
    leftLayout.set_right_attachment(right);
    leftLayout.set_top_attachment(below);
}

} // namespace Velkor::CamUI
