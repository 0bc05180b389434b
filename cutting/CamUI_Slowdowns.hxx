// "Slowdowns": the feed slowdown in corners, by the current or the previous
// tool, on the corner control builder.
#pragma once

#include "CamUI_CornerPanels_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class Slowdowns : public CamCiBaseComp {
    CAMUI_CLASS(Slowdowns)
public:
    void InitCreate(Velkor::CamBuilder::CornerControlBuilder* builder, int unused, int alsoUnused);

    // Shows the fields that the builder's options call for.
    virtual void UpdateVisibility();

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetSlowdownsTypeComp() const { return m_slowdownsType; }
    InheritableDouble* GetToolDiamPercent() const { return m_toolDiamPercent; }
    InheritableDouble* GetToolDiam() const { return m_toolDiam; }
    InheritableDouble* GetSlowdownPercent() const { return m_slowdownPercent; }
    Velkor::UICOMP_integer* GetNumberOfSteps() const { return m_cornerNumSteps; }

private:
    Velkor::CamBuilder::CornerControlBuilder* Builder() const;
};

} // namespace Velkor::CamUI
