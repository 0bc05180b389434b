/*
 * Registers the preview body class with the object model and records the calls made on a body, of
 * which InitCreate alone changes its state.
 */
#include "frameset/PreviewBody.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {
// Initialized for its side effect, the registration; nothing here reads the value.
const int previewBodyClass [[maybe_unused]] =
    OM::registry::add_host_class_of<UIFW_preview_body>("Velkor::UIFW_preview_body", "Velkor::OM::MethodicObject");
}

void UIFW_preview_body::InitCreate(bool translucent, bool highlighted)
{
    standin::record("UIFW_preview_body::InitCreate", standin::args(this, translucent, highlighted));
    m_translucent = translucent;
    m_highlighted = highlighted;
}

void UIFW_preview_body::ProcessPreviewBodyTranslucency(OM::tag_t entity)
{
    standin::record("UIFW_preview::ProcessPreviewBodyTranslucency", standin::args(this, entity));
}

} // namespace Velkor
