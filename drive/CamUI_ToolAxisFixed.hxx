// The fixed tool axis: "Axis" with its five ways of fixing the axis, the
// vector of "Specify Vector", and for "Dynamic" the operation's tool shown
// at a manipulator that the user drags and turns, the machine following it
// when the preference says so. The axis code goes through the journal; the
// vector is bound to the builder.
#pragma once

#include "CamUI_ToolAxisFixed_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ToolAxisFixed : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxisFixed)
public:
    enum AxisCode : int { PlusZmAxis = 0, SpecifyVector, NormalToFloorFace, NormalToFirstFace, Dynamic };

    void InitCreate(Velkor::CamBuilder::ToolAxisFixedBuilder* builder);
    // Shows the vector for "Specify Vector", and the manipulator and tool for "Dynamic".
    virtual void SetCompSensitivity();
    virtual void CreateVectorComp();

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void on_hijack() override;

    ToolDisplayDynamic* GetToolDisplay() const { return m_toolDisplay; }
    Velkor::UICOMP_enum* GetAxisChoice() const { return m_toolAxis; }
    Velkor::UICOMP_vector* GetVector() const { return m_vector; }

private:
    Velkor::CamBuilder::ToolAxisFixedBuilder* FixedBuilder() const;
    // The direction "Dynamic" starts from after "+ZM Axis".
    void StartDirection(const double shown[3], double direction[3]) const;
    void ShowVector(const double origin[3], const double direction[3]);
    // The manipulator at the origin and along the direction of "Specify Vector".
    void PlaceManipulatorAtVector();
    void ShowDynamicAxis();
    void FollowManipulator();
};

} // namespace Velkor::CamUI
