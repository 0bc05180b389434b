// "Machine Selection": the machine environments the host offers, one of
// which the session switches to on apply. Opened by the machine tool group.
#pragma once

#include "CamUI_MachineSelection_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class CAMUI_EXPORT MachineSelection : public Velkor::UICOMP {
    CAMUI_CLASS(MachineSelection)
public:
    static constexpr int SwitchEnvironmentOperation = 162;

    int on_apply() override;
    void set_default_configuration() override;

    Velkor::UICOMP_group* GetSettings() const { return m_settings; }
    Velkor::UICOMP_enum* GetModel() const { return m_model; }
};

} // namespace Velkor::CamUI
