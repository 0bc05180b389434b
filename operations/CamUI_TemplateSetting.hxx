// The "Template Setting" block of the properties dialog of CAM objects:
// whether the selected objects can be used as a template and whether they
// are created when their parent is created.
#pragma once

#include "CamUI_TemplateSetting_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class TemplateSettingBuilder;
}

namespace Velkor::CamUI {

class TemplateSetting : public Velkor::UICOMP {
    CAMUI_CLASS(TemplateSetting)
public:
    Velkor::UICOMP_toggle* GetTemplateStatus() const { return m_templateStatus; }
    Velkor::UICOMP_toggle* GetPropagateTemplate() const { return m_propagateTemplate; }

    Velkor::OM::UpdateResult update() override;
    // Hands the settings of every object to the setup in one call; non-zero
    // (the properties dialog stays open) when there was nothing to apply to
    // or the setup refused.
    int on_apply() override;

private:
    Velkor::CamBuilder::TemplateSettingBuilder* SettingBuilder() const;
};

} // namespace Velkor::CamUI
