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
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetInsertShape() const { return m_insertShape; }
    InheritableDouble* GetNoseRadius() const { return m_noseRadius; }
    InheritableDouble* GetNoseWidth() const { return m_noseWidth; }
    // The widget placed for `code` at `place`, or null (also for a code that is not this layer's).
    Velkor::UICOMP* ComponentOf(int code, int place = 0);

private:
    Velkor::CamBuilder::ThreadToolBuilder* GetThreadToolBuilder() const;
    LayerComponents ThreadComponents(int code);
    bool IsTrapezoidal() const;
};

} // namespace Velkor::CamUI
