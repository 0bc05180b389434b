// The standard turning tool: an ISO insert (shape, nose angle, size, relief
// and thickness codes; a round insert's button diameter and holder control)
// in a holder of a lettered style and hand. The shape decides which holder
// styles can hold it and how many radius IDs its tracking points have; the
// style, hand, nose angle and insert position relate the holder angle to the
// insert's orient angle.
#pragma once

#include "CamUI_TurnTool_SchemaRegistrant.hxx"
#include "machina/TurningTools.hxx"
#include "tools/CamUI_TurningTool.hxx"

namespace Velkor::CamBuilder {
class TurnToolBuilder;
}

namespace Velkor::CamUI {

class TurnTool : public TurningTool {
    CAMUI_CLASS(TurnTool)
public:
    virtual void SetNoseAngleValue();
    virtual void SetSizeLabel();
    virtual void SetReliefAngleValue();
    virtual void SetThicknessValue();
    virtual void SetToolPixmap();
    virtual void SetHolderPixmap();
    virtual int DetermineMaximumRadiusIDNumber();

    void SetVisibilities() override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;

    // The orient angle from the holder angle, and the holder angle from the orient angle.
    void ConvertOrientAngle();
    void ConvertHolderAngle();
    UI_CUTTER_turn_holder_hand_options_t GetHolderHandOptions();

    Velkor::UICOMP_enum* GetInsertShape() const { return m_insertShape; }
    Velkor::UICOMP_enum* GetHolderStyle() const { return m_holderStyle; }
    Velkor::UICOMP_enum* GetHolderHand() const { return m_holderHand; }
    Velkor::UICOMP_enum* GetSizeOption() const { return m_sizeOption; }
    Velkor::UICOMP_enum* GetReliefAngleType() const { return m_reliefAngleType; }
    Velkor::UICOMP_enum* GetThicknessType() const { return m_thicknessType; }
    InheritableDouble* GetNoseAngle() const { return m_noseAngle; }
    InheritableDouble* GetNoseRadius() const { return m_noseRadius; }
    InheritableDouble* GetSize() const { return m_size; }
    InheritableDouble* GetReliefAngle() const { return m_reliefAngle; }
    InheritableDouble* GetThickness() const { return m_thickness; }
    Velkor::UICOMP_label* GetNoseAngleValueLabel() const { return m_noseAngleValueLabel; }
    Velkor::UICOMP_label* GetThicknessValueLabel() const { return m_thicknessValueLabel; }

private:
    Velkor::CamBuilder::TurnToolBuilder* GetTurnToolBuilder() const;
    LayerComponents DialogComponents(int code) override;
    void CreateInsertWidgets(Velkor::CamBuilder::TurnToolBuilder* builder);
    void CreateCodeWidgets(Velkor::CamBuilder::TurnToolBuilder* builder);
    void CreateHolderStyleWidgets(Velkor::CamBuilder::TurnToolBuilder* builder);
    // Offers the styles, hands and measurements the insert and the style
    // allow, and sets a value they no longer allow to the replacement (the
    // binding carries it to the builder); the pictures and labels follow.
    void ApplyOfferedChoices();
    bool OfferStyles();
    void OfferHands();
    void OfferMeasurements();
    void ShowInsertWidgets(int shape);
    void ShowHolderWidgets(int shape, bool holderUse);
    void TakeLockAngle();
    void ChangeShape();
    // Whether the conversions apply now: a holder used, and a user-defined
    // style only while the insert and holder are locked together.
    void ConvertAngle(bool toOrient);
    bool ConvertsAngles(Velkor::CamBuilder::TurnToolBuilder* builder, int style) const;
};

} // namespace Velkor::CamUI
