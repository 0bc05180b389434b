/*
 * Writes the user-defined colour to the entity, unless it is -1, before the host processes its
 * translucency.
 */
#include "framework/CamUI_PreviewBody.hxx"

#include "topica/Entity.hxx"

namespace Velkor::CamUI {

void PreviewBody::ProcessPreviewBodyTranslucency(Velkor::OM::tag_t entity)
{
    if (m_userDefinedColor != -1)
        ES_write_color(entity, m_userDefinedColor);
    UIFW_preview_body::ProcessPreviewBodyTranslucency(entity);
}

} // namespace Velkor::CamUI
