// Preview body used by dialogs that preview solid bodies.
#pragma once

#include "CamUI_PreviewBody_SchemaRegistrant.hxx"
#include "frameset/PreviewBody.hxx"

namespace Velkor::CamUI {

class PreviewBody : public Velkor::UIFW_preview_body {
    CAMUI_CLASS(PreviewBody)
public:
    // -1: the body keeps the host's colour.
    int GetUserDefinedColor() const { return m_userDefinedColor; }
    void SetUserDefinedColor(int colour) { set_m_userDefinedColor(colour); }

    void ProcessPreviewBodyTranslucency(Velkor::OM::tag_t entity) override;
};

} // namespace Velkor::CamUI
