// Base of the small panels that edit one builder and name the picture of the
// widget that has the focus, and the side-by-side layout many of them share.
#pragma once

#include "CamUI_CamCiBaseComp_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CamCiBaseComp : public Velkor::UICOMP {
    CAMUI_CLASS(CamCiBaseComp)
public:
    void SetCompBuilder(Velkor::JAX_BASE_BUILDER* builder);
    Velkor::JAX_BASE_BUILDER* GetCompBuilder() const { return m_compBuilder; }
    void SetActiveImage(const char* key);
    const char* GetActiveImage() const { return m_activeImage; }
};

// Whether `object` is `widget` or a component inside it (a field of an
// inheritable value tells its owner of its own value widget).
bool IsWidgetOrInside(const Velkor::OM::Object* object, const Velkor::UICOMP* widget);

// Puts `left` directly to the left of `right`, both under `below` (null: top cleared).
void SetSideBySideAttachments(Velkor::UICOMP* left, Velkor::UICOMP* right, Velkor::UICOMP* below);

} // namespace Velkor::CamUI
