// A leading or trailing edge of a blade: how the tool backs off it ("Blade
// Edge Point", with its "Distance" or "Angle") and how far it extends past
// it ("Tangential Extension", "Radial Extension"). A trailing edge also
// chooses whether it is the "Same as Leading Edge" or its own ("Specify"),
// and then follows the leading edge's settings. "Angle" is offered only with
// angle trimming (VQII_CAM_5AXIS_ENABLE_ANGLE_TRIMMING set and not "0").
#pragma once

#include "CamUI_BladeEdgeCi_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class BladeEdgeCi : public CamCiBaseComp {
    CAMUI_CLASS(BladeEdgeCi)
public:
    enum EdgeKind : int { LeadingEdge = 0, TrailingEdge = 1 };
    enum EdgeDefinition : int { SameAsLeadingEdge = 0, SpecifyEdge = 1 };
    enum EdgePoint : int { AlongBladeDirection = 0, AlongPartAxis = 1 };

    // With an edge builder that holds its parameter object: keep it, init
    // on the builder, post_init.
    void InitCreate(Velkor::CamBuilder::BladeEdge* builder);

    // Shows or hides the choices `options` of "Edge Definition"; a choice
    // hidden while chosen gives way to the first one shown, journalled.
    // Answers the choice as it was before.
    virtual int SetEdgeDefinitionOptions(const int* options, const bool* visible, int count);
    // A trailing edge: the fields as the leading edge's edge point `leadingPoint` asks.
    virtual void UpdateFromLeadingEdge(int leadingPoint);
    // A leading edge: "Distance" or "Angle" as its own edge point asks.
    virtual void UpdateEdgePointFields();
    virtual void SetTangentialExtensionAvailable(bool available);
    virtual void SetRadialExtensionAvailable(bool available);

    // Shows or hides "Blade Edge Point"; a trailing edge then uses its own edge point or not.
    void SetEdgePointVisibility(bool visible);
    void SetEdgeDefinitionVisibility(bool visible);

    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetEdgeDefinitionComp() const { return m_edgeDefinition; }
    Velkor::UICOMP_enum* GetEdgePointComp() const { return m_bladeEdgePoint; }
    InheritableToolDep* GetDistance() const { return m_distance; }
    InheritableDouble* GetAngle() const { return m_angle; }
    InheritableToolDep* GetTangentialExtension() const { return m_tangentialExtension; }
    InheritableToolDep* GetRadialExtension() const { return m_radialExtension; }
    bool IsTangentialExtensionAvailable() const { return m_tangentialExtensionAvailable; }
    bool IsRadialExtensionAvailable() const { return m_radialExtensionAvailable; }

private:
    Velkor::CamBuilder::BladeEdge* EdgeBuilder() const;
    // "Distance" for an edge point along the part axis, else "Angle" when angles are trimmed.
    void ShowBackoffFields(int edgePoint);
    void ShowAvailableExtensions(bool shown);
};

// Whether the host trims five-axis angles (looked up once per process).
bool AngleTrimmingEnabled();

} // namespace Velkor::CamUI
