// "Smoothing" of the Z moves: "Z-axis Smoothing" off ("##267None") or on
// ("##25On"), and for on the "Smoothing Radius" and the ramp angle, on the
// cut parameters' Z-axis smoothing builder.
#pragma once

#include "CamUI_ZAxisSmoothing_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ZAxisSmoothing : public CamCiBaseComp {
    CAMUI_CLASS(ZAxisSmoothing)
public:
    // The dialogs create the panel only on a builder; a null one is refused.
    void InitCreate(Velkor::CamBuilder::ZAxisSmoothingBuilder* builder, const char* unusedText, bool unusedFlag);

    // Radius and ramp angle show while the builder's smoothing is on.
    virtual void SetCompSensitivity();
    virtual void SetActiveImageForComp(Velkor::OM::Object* component);

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_group* GetGroup() const { return m_groupZAxisSmoothing; }
    Velkor::UICOMP_enum* GetOptionComp() const { return m_option; }
    InheritableToolDep* GetRadius() const { return m_radius; }
    InheritableDouble* GetRampAngle() const { return m_rampAngle; }

private:
    Velkor::CamBuilder::ZAxisSmoothingBuilder* Builder() const;
};

} // namespace Velkor::CamUI
