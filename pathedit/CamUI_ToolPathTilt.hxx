// "Tilt": parameterises the host's command that tilts the tool away from
// collisions: fan distance before them, maximum tilt at them, the maximum
// tool-axis change per step and the clearances kept. The host opens it by
// class name with a data object whose builder is the command's; the builder
// stays the host's.
#pragma once

#include "CamUI_ToolPathTilt_SchemaRegistrant.hxx"
#include "framework/CamUI_Cstd.hxx"

namespace Velkor::CamUI {

class ToolPathTilt : public Cstd {
    CAMUI_CLASS(ToolPathTilt)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
};

} // namespace Velkor::CamUI
