#include "features/CamUI_CutVolumeGeom.hxx"

#include <string>

#include "artisan/GeometryBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void CutVolumeGeom::implement_init(OM::MethodicObject* data)
{
    if (IsA(data, "Velkor::CamBuilder::CutVolumeGeometry"))
        set_m_cutVolume(static_cast<CamBuilder::CutVolumeGeometry*>(data));
    const int volumes = m_cutVolume ? m_cutVolume->GetItemCount() : 0;
    const std::string text = "Cut Volumes: " + std::to_string(volumes);
    set_m_volumeLabel(UICOMP_labelFactory::Create(text.c_str(), nullptr));
}

} // namespace Velkor::CamUI
