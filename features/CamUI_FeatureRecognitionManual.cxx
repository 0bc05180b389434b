// The manual features list of "Find Features".
#include "features/CamUI_FeatureRecognition.hxx"
#include "features/CamUI_ManualFeature.hxx"

namespace Velkor::CamUI {

Velkor::UICOMP* FeatureRecognition::CreateManualFeatureRow(Velkor::JAX_BUILDER*, std::vector<std::string>*)
{
    return nullptr;
}

int FeatureRecognition::DeleteManualFeatureRow(Velkor::UICOMP*, int) { return 1; }

void FeatureRecognition::UpdateManualFeatureRow() {}

void FeatureRecognition::MakeManualFeatureRowCurrent() {}

std::vector<Velkor::OM::tag_t> FeatureRecognition::CollectFaceTags(Velkor::OM::Object*) const { return {}; }

void FeatureRecognition::SetUpManualFeaturesList() {}

bool FeatureRecognition::AnyManualRowComplete() const { return false; }

bool FeatureRecognition::AnyManualFeature() const { return false; }

void FeatureRecognition::ReleaseManualFeatures() {}

} // namespace Velkor::CamUI
