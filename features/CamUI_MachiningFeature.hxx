// One row of "Create Feature": the faces of a new machining feature, its
// feature type and its orientation, which follows a single picked face.
#pragma once

#include "CamUI_MachiningFeature_SchemaRegistrant.hxx"
#include "geometry/CamUI_GeometrySeed.hxx"

namespace Velkor::Cam {
class FeatureRecognizer;
}

namespace Velkor::CamUI {

class CAMUI_EXPORT MachiningFeature : public GeometrySeed {
    CAMUI_CLASS(MachiningFeature)
public:
    void set_default_configuration() override;
    void GetColumnLabels(std::vector<Velkor::UString>& labels) override;
    Velkor::UString GetColumnValue(int row, int column) override;

    void SetCustomization(Velkor::Cam::FeatureRecognizer* recognizer);
    // The recognizer of the work part's CAM module; null when the part has
    // none or has no CAM module.
    Velkor::Cam::FeatureRecognizer* GetCustomization();

protected:
    void OnSelectionChanged(Velkor::OM::UpdateResult& result) override;

private:
    void ImplementOnSelectionChanged(Velkor::OM::UpdateResult& result);
};

} // namespace Velkor::CamUI
