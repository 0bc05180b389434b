// The variable tool axis of a surface-contour operation: "Axis" with 25 ways
// of orienting the tool, "Edit" that opens the sub-dialog of the chosen way
// by class name, and the values a few ways keep in the block itself (a
// focal point; lead and tilt angles with smoothing; swarf settings). Which
// ways a variable-axis surface contour (operation type 211) offers depends
// on its drive method; a way no longer offered falls back to another one.
#pragma once

#include "CamUI_ToolAxisVariable_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ToolAxisVariable : public CamCiBaseComp {
    CAMUI_CLASS(ToolAxisVariable)
public:
    // The axis codes: the builder's axis types and the choice indexes of "Axis".
    enum AxisCode : int {
        AwayFromPoint = 0,
        TowardPoint = 1,
        NormalToPart = 5,
        InterpolateVector = 10,
        InterpolateAngleToPart = 11,
        InterpolateAngleToDrive = 12,
        SwarfDrive = 15,
        RelativeToDrive = 16,
        Automatic = 22,
        AxisCodeCount = 25,
    };
    // The operation type of a variable-axis surface contour.
    static constexpr int VariableAxisOperationType = 211;

    void InitCreate(Velkor::CamBuilder::ToolAxisVariable* builder);
    // Which choices "Axis" offers, which widgets show, whether Edit can be
    // pressed; falls back to an offered choice.
    virtual void SetCompSensitivity();
    virtual void CreateToolAxisComp();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    // The registered class of the sub-dialog of an axis code (the
    // interpolation dialogs included), or null when the code has none.
    static const char* SubDialogClass(int code);

    Velkor::UICOMP_group* GetGroup() const { return m_toolAxisGroup; }
    Velkor::UICOMP_enum* GetAxisChoice() const { return m_toolAxisEnum; }
    Velkor::UICOMP_button* GetEditButton() const { return m_editButton; }
    Velkor::UICOMP_point* GetFocalPoint() const { return m_focalPoint; }
    Velkor::UICOMP_double* GetLeadAngleField() const { return m_leadAngle; }
    Velkor::UICOMP_double* GetTiltAngleField() const { return m_tiltAngle; }
    Velkor::UICOMP_toggle* GetApplySmoothingField() const { return m_applySmoothing; }
    Velkor::UICOMP_button* GetSwarfDirectionButton() const { return m_swarfDirection; }
    Velkor::UICOMP_enum* GetRulingTypeField() const { return m_rulingType; }
    Velkor::UICOMP_double* GetSwarfTiltAngleField() const { return m_swarfTiltAngle; }

private:
    Velkor::CamBuilder::ToolAxisVariable* VariableBuilder() const;
    void OfferChoices();
    void ShowWidgetsFor(int code);
    // The owning operation builder committed without this builder (and, by
    // the caller's guard, without validation).
    void CommitOwningBuilder();
    void ChangeAxis();
    void EditAxis();
    // Help, smoothing warning and sub-dialog of a code, after a change or Edit.
    void FollowUp(int code, bool fromChange);
};

} // namespace Velkor::CamUI
