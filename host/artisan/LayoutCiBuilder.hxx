// The builder of the "Save Layout/Layer" block of a group or operation: the
// layout name and whether layer settings are saved with the layout.
#pragma once

#include <string>

#include "artisan/Builder.hxx"

namespace Velkor::CamBuilder {

// "CAM.LayoutCiBuilder" 2 (builder, flag) stores the save-layer-settings
// flag, 4 (builder, name) the layout name.
class LayoutCiBuilder : public CamBuilder {
public:
    const char* GetLayoutName() const;
    bool GetSaveLayerSettings() const;
#ifdef TESSARO_STANDIN
    void SetLayoutName(const std::string& name) { m_name = name; }
    void SetSaveLayerSettings(bool save) { m_saveLayers = save; }
#endif

protected:
    using CamBuilder::CamBuilder;
    friend struct OM::detail::RegistryAccess;

private:
    std::string m_name;
    bool m_saveLayers = false;
};

} // namespace Velkor::CamBuilder
