// One row of the cut-volume dialog: it picks one machining feature, carries
// the feature's floor and wall stock when the cut volume belongs to an
// operation, and defines new features in the nested "Create Feature".
#pragma once

#include "CamUI_CutVolume_SchemaRegistrant.hxx"
#include "geometry/CamUI_GeometrySeed.hxx"

namespace Velkor::CamBuilder {
class CutVolume;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT CutVolume : public GeometrySeed {
    CAMUI_CLASS(CutVolume)
public:
    Velkor::OM::UpdateResult update() override;
    void set_default_configuration() override;
    void GetColumnLabels(std::vector<Velkor::UString>& labels) override;
    Velkor::UString GetColumnValue(int row, int column) override;

    double GetFloorStock() const;
    double GetWallStock() const;

private:
    Velkor::CamBuilder::CutVolume* GetCutVolumeBuilder() const;
    // Runs "Create Feature" on a collection of its own; after OK the new
    // features become the row's selection.
    void CreateFeatures();
};

} // namespace Velkor::CamUI
