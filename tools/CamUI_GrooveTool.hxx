// The grooving tool of turning: a groove insert (standard, full nose radius,
// ring type joint or user defined) with the dimensions its shape has, in a
// holder set at 0, 45 or 90 degrees or at a user-defined angle, left or
// right handed. The style, hand and insert position relate the holder angle
// to the insert's orient angle.
#pragma once

#include "CamUI_GrooveTool_SchemaRegistrant.hxx"
#include "tools/CamUI_TurningTool.hxx"

namespace Velkor::CamBuilder {
class GrooveToolBuilder;
}

namespace Velkor::CamUI {

class GrooveTool : public TurningTool {
    CAMUI_CLASS(GrooveTool)
public:
    virtual void SetToolPixmap();
    virtual void SetHolderPixmap();
    virtual int DetermineMaximumRadiusIDNumber();

    void SetVisibilities() override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;

    // The orient angle from the holder angle, and the holder angle from the orient angle.
    void ConvertOrientAngle();
    void ConvertHolderAngle();

    Velkor::UICOMP_enum* GetInsertShape() const { return m_insertShape; }
    Velkor::UICOMP_enum* GetHolderStyle() const { return m_holderStyle; }
    Velkor::UICOMP_enum* GetHolderHand() const { return m_holderHand; }

private:
    Velkor::CamBuilder::GrooveToolBuilder* GetGrooveToolBuilder() const;
    LayerComponents DialogComponents(int code) override;
    int Shape() const;
    // The holder's angle to the insert: the style's, or the lock angle.
    double StyleAngle(int style) const;
    // Whether the holder angle runs ahead of the orient angle by the style's
    // angle (a left hand on the topside, a right hand on the underside).
    static bool HolderLeads(int hand, int position);
    void ConvertAngle(bool toOrient);
    void TakeLockAngle();
};

} // namespace Velkor::CamUI
