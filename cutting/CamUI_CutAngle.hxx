// The cut angle panel: how parallel cut patterns are directed ("Automatic",
// "Specify", "Longest Edge", "Vector", "Two Way Vector"), the angle from the
// work coordinate system's X axis and the direction, on the cut-angle
// builder. For an angle or a two-way vector it shows handles in the
// graphics window: a floating angle field, a rotation handle, an arrow and a
// point handle that moves their origin.
#pragma once

#include "CamUI_CutAngle_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor {
struct Point3;
}

namespace Velkor::CamUI {

// The methods: choice index = the builder's method.
enum CutAngleMethod : int { CutAngleAutomatic, CutAngleSpecify, CutAngleLongestEdge, CutAngleVector, CutAngleTwoWayVector };

class CutAngle : public CamCiBaseComp {
    CAMUI_CLASS(CutAngle)
public:
    void InitCreate(Velkor::CamBuilder::CutAngle* builder, const char* label);

    // Which methods are offered; "Two Way Vector" is shown only while the
    // creator says it is available.
    virtual void SetOptionVisibility(bool automatic, bool specify, bool longestEdge, bool vector, bool twoWayVector);
    virtual void SetAngle(double angle, bool write);
    virtual void SetLabel(const char* label);
    virtual void ShowAngle(double angle, int method);
    virtual void SetHandlePoint(int method, const Velkor::Point3* point, bool write);
    virtual void UpdateSensitivity();
    virtual void ReportParallelVector(int method);

    // Degrees from the work coordinate system's X axis of a direction's
    // vector in the XY plane; 0 for no direction or one along Z.
    static double AngleFromXC(Velkor::OM::tag_t direction);

    // The creator's switch of the two-way vector (logged for undo).
    void SetTwoWayVectorAvailable(bool available) { set_m_twoWayVectorAvailable(available); }
    bool IsTwoWayVectorAvailable() const { return m_twoWayVectorAvailable; }
    bool IsHandleAvailable() const { return m_handleAvailable; }

    Velkor::OM::UpdateResult update() override;
    void gesture(int code) override;
    void focus(bool gained) override;
    void focus_notify(Velkor::OM::Object* child, bool gained) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_visibility(bool visible) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetMethodComp() const { return m_cutAngleType; }
    Velkor::UICOMP_double* GetAngleComp() const { return m_cutAngle; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_displayCutDir; }
    Velkor::UICOMP_vector* GetDirectionComp() const { return m_direction; }
    Velkor::UICOMP_vector* GetTwoWayComp() const { return m_twoWayDir; }
    Velkor::UIFW_gwif_dialog* GetAngleField() const { return m_doubleGwif; }
    Velkor::UIFW_angular_handle* GetRotateHandle() const { return m_rotateAngleAxis; }
    Velkor::UIFW_vector_handle* GetArrow() const { return m_angleAxis; }
    Velkor::UIFW_point_handle* GetPointHandle() const { return m_point; }
    Velkor::UIFW_double_observer* GetAngleObserver() const { return m_observer; }
    Velkor::UIFW_double_observer* GetPointObserver() const { return m_pointObserver; }

private:
    Velkor::CamBuilder::CutAngle* Builder() const;
    int Method() const;
    void CreateHandles(double angle, const Velkor::Point3& origin, const Velkor::Point3& preview);
    // Each answers false when the builder refuses: the refusal is reported
    // and the widgets show what the builder holds.
    bool WriteMethod(int method);
    bool WriteDirection(Velkor::OM::tag_t direction);
    void ShowHandles(bool shown);
    void HideHandles();
    void ShowArrow(double angle);
    void TurnTwoWayDirection(double angle, bool write);
    void MoveFocusTo(Velkor::UICOMP* widget);
    void TakeFocus();
    void MethodChanged();
    static void AngleEntered(void* panel);
};

} // namespace Velkor::CamUI
