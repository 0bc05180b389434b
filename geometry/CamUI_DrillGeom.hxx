// The drill geometry group dialog: the geometry-group dialog with the
// group's tool axis ("+ZM Axis", a specified vector or normal to the part
// surface) and "Use Arc Axis". It keeps the host's legacy milling and
// point-to-point globals in step with its builder.
#pragma once

#include <functional>

#include "CamUI_DrillGeom_SchemaRegistrant.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamBuilder {
class DrillGeomBuilder;
}

namespace Velkor::CamUI {

class DrillGeom : public FeatureGeom {
    CAMUI_CLASS(DrillGeom)
public:
    static constexpr int BuilderOperation = 28;
    static constexpr int ToolAxisItem = 8000;
    static constexpr int ZmAxis = 0;
    static constexpr int SpecifyVector = 1;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;
    bool CreateBuilder() override;

    Velkor::UICOMP_enum* GetToolAxisOption() const { return m_toolAxisOption; }
    Velkor::UICOMP_vector* GetToolAxisVector() const { return m_toolAxisVector; }
    Velkor::UICOMP_toggle* GetUseArcAxis() const { return m_toolAxisAsArcTog; }

private:
    LayerComponents DrillComponents(int code) const;
    Velkor::CamBuilder::DrillGeomBuilder* GetDrillGeomBuilder() const;
    int AskInteger(int operation) const;
    // Writes through the builder's journal; false, the refusal reported, when
    // it refuses. Refused or raised, `showHeld` puts the widget back.
    bool Store(int operation, int value, const std::function<void()>& showHeld) const;
    void ModeChosen(int mode);
    void DirectionChanged();
    void ShowForMode(int mode);
    void ShowHeldArcAxis();
};

} // namespace Velkor::CamUI
