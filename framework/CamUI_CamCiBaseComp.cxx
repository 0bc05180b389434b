#include "framework/CamUI_CamCiBaseComp.hxx"

#include "artisan/Builder.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

// The builder stays with its owner; the panel only refers to it.
void CamCiBaseComp::SetCompBuilder(Velkor::JAX_BASE_BUILDER* builder) { set_m_compBuilder(builder); }

void CamCiBaseComp::SetActiveImage(const char* key) { set_m_activeImage(key); }

bool IsWidgetOrInside(const Velkor::OM::Object* object, const Velkor::UICOMP* widget)
{
    if (!object || !widget || !IsA(object, Velkor::UICOMPClassId))
        return false;
    for (auto* inside = static_cast<const Velkor::UICOMP*>(object); inside; inside = inside->ask_parent_component())
        if (inside == widget)
            return true;
    return false;
}

namespace {

void AttachTop(UIFW_layout& layout, UICOMP* below)
{
    if (below)
        layout.AttachTo(Side::Top, below);
    else
        layout.ClearAttachment(Side::Top);
}

} // namespace

void SetSideBySideAttachments(UICOMP* left, UICOMP* right, UICOMP* below)
{
    if (!left || !right)
        return;
    UIFW_layout& rightLayout = right->ask_dialog_layout();
    rightLayout.ClearAttachment(Side::Right);
    AttachTop(rightLayout, below);
    UIFW_layout& leftLayout = left->ask_dialog_layout();
    leftLayout.ClearAttachment(Side::Left);
    leftLayout.AttachTo(Side::Right, right);
    AttachTop(leftLayout, below);
}

} // namespace Velkor::CamUI
