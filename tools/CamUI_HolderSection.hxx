// One step of a milling tool holder. The row notes which value the user
// changed last, so that the list recomputes the one that depends on it.
#pragma once

namespace Velkor::CamBuilder {
class HolderSectionBuilder;
}

#include <array>

#include "CamUI_HolderSection_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class HolderSection : public Velkor::UICOMP {
    CAMUI_CLASS(HolderSection)
public:
    // What the user changed last.
    enum SyncReason { NoChange = 0, UpperDiameterChanged = 1, TaperAngleChanged = 2, LengthChanged = 3, LowerDiameterChanged = 4 };

    void InitCreate();

    virtual void SetValues(double lowerDiameter, double upperDiameter, double length, double taperAngle, double cornerRadius);
    virtual void GetValues(double* lowerDiameter, double* upperDiameter, double* length, double* taperAngle,
                           double* cornerRadius);
    // Shows the builder's selected step.
    virtual void RefreshFromBuilder();

    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;

    void SetSectionBuilder(Velkor::CamBuilder::HolderSectionBuilder* builder);
    int GetSyncReason() const { return m_syncReason; }

private:
    // lower diameter, length, upper diameter, taper angle, corner radius
    std::array<Velkor::UICOMP_double*, 5> Fields() const;
    void Configure();
};

} // namespace Velkor::CamUI
