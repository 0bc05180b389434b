// The form tool of turning: a cutting profile of an initial edge and nose
// segments (the list of FormEdgesList), a fixed sketch, the thickness and
// the facing-diameter limits. Each nose segment is one radius of the tool,
// so the segments decide how many radius IDs its tracking points have.
#pragma once

#include "CamUI_FormTool_SchemaRegistrant.hxx"
#include "tools/CamUI_TurningTool.hxx"

namespace Velkor::CamBuilder {
class FormToolBuilder;
}

namespace Velkor::CamUI {

class FormEdgesList;

class FormTool : public TurningTool {
    CAMUI_CLASS(FormTool)
public:
    // The number of nose segments (0 for none).
    virtual int DetermineMaximumRadiusIDNumber();

    void SetVisibilities() override;
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;

    FormEdgesList* GetFormEdges() const { return m_formEdges; }
    // The widget placed for `code` at `place`, or null (also for a code that is not this layer's).
    Velkor::UICOMP* ComponentOf(int code, int place = 0);

private:
    Velkor::CamBuilder::FormToolBuilder* GetFormToolBuilder() const;
    LayerComponents FormComponents(int code);
    // The radius IDs the tracking points are offered: one a segment, and R1
    // while there is none, so that a tool without segments keeps its points.
    int OfferedRadiusIds();
};

} // namespace Velkor::CamUI
