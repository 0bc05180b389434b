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
    bool CreateBuilder() override;
    Velkor::OM::UpdateResult update() override;

    FormEdgesList* GetFormEdges() const { return m_formEdges; }

private:
    Velkor::CamBuilder::FormToolBuilder* GetFormToolBuilder() const;
    LayerComponents DialogComponents(int code) override;
    // The radius IDs the tracking points are offered: one a segment, and R1
    // while there is none, so that a tool without segments keeps its points.
    int OfferedRadiusIds();
};

} // namespace Velkor::CamUI
