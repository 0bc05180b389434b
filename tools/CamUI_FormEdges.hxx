// One nose segment of a turning form tool: its nose radius, nose angle and
// the length of the edge that follows it.
#pragma once

namespace Velkor::CamBuilder {
class FormEdgesBuilder;
}

#include <array>
#include <vector>

#include "CamUI_FormEdges_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class FormEdges : public Velkor::UICOMP {
    CAMUI_CLASS(FormEdges)
public:
    void InitCreate();

    virtual void SetEdgeValues(double noseRadius, double noseAngle, double edgeLength);
    virtual void GetEdgeValues(double* noseRadius, double* noseAngle, double* edgeLength);
    // Shows the builder's selected segment.
    virtual void UpdateFromBuilder();

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    void SetFormEdgesBuilder(Velkor::CamBuilder::FormEdgesBuilder* builder);
    Velkor::CamBuilder::FormEdgesBuilder* GetFormEdgesBuilder() const { return m_formEdgesBuilder; }
    // The three values in their order.
    std::vector<double> EdgeValues();
    // Shows segment `index` as `builder` holds it; nothing for an index outside.
    void ShowSegment(Velkor::CamBuilder::FormEdgesBuilder* builder, int index);

private:
    using Fields = std::array<Velkor::UICOMP_double*, 3>;
    // In the order of the values: nose radius, nose angle, edge length.
    Fields EdgeFields() const;
    void Configure();
};

} // namespace Velkor::CamUI
