// The threading tool of turning: a standard insert with a nose radius or a
// trapezoidal one with a nose width, its dimensions and tip offset. The
// shape decides the tool's subtype, its picture and how many radius IDs its
// tracking points have.
#pragma once

#include "CamUI_ThreadTool_SchemaRegistrant.hxx"
#include "tools/CamUI_TurningTool.hxx"

namespace Velkor::CamBuilder {
class ThreadToolBuilder;
}

namespace Velkor::CamUI {

class ThreadTool : public TurningTool {
    CAMUI_CLASS(ThreadTool)
public:
    virtual void SetToolPixmap();
    virtual int DetermineMaximumRadiusIDNumber();

    void SetVisibilities() override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetInsertShape() const { return m_insertShape; }
    InheritableDouble* GetNoseRadius() const { return m_noseRadius; }
    InheritableDouble* GetNoseWidth() const { return m_noseWidth; }

private:
    Velkor::CamBuilder::ThreadToolBuilder* GetThreadToolBuilder() const;
    LayerComponents DialogComponents(int code) override;
    bool IsTrapezoidal() const;
};

} // namespace Velkor::CamUI
