// One section of a user-defined milling form tool: its line length, the
// start angle of line and arc, the arc radius and the arc sweep.
#pragma once

namespace Velkor::CamBuilder {
class UdtSectionBuilder;
}

#include <array>

#include "CamUI_UdtSection_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class UdtSection : public Velkor::UICOMP {
    CAMUI_CLASS(UdtSection)
public:
    void InitCreate();

    virtual void SetSectionValues(double lineLength, double startAngle, double arcRadius, double arcSweep);
    virtual void GetSectionValues(double* lineLength, double* startAngle, double* arcRadius, double* arcSweep);
    // Shows the builder's selected section.
    virtual void UpdateFromBuilder();

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    void SetSectionBuilder(Velkor::CamBuilder::UdtSectionBuilder* builder);
    Velkor::CamBuilder::UdtSectionBuilder* GetSectionBuilder() const { return m_udtSectionbuilder; }

private:
    using Fields = std::array<Velkor::UICOMP_double*, 4>;
    // In the order of the values: line length, start angle, arc radius, arc sweep.
    Fields SectionFields() const;
    void Configure();
};

} // namespace Velkor::CamUI
