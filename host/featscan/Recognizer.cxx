#include "featscan/Recognizer.hxx"

#include <map>

#include "artisan/ObjectList.hxx"
#include "featscan/Recognition.hxx"
#include "standin/Standin.hxx"

namespace {

struct RecognizerHost {
    std::vector<std::pair<Velkor::OM::tag_t, int>> displayed;
};

RecognizerHost& recognizerHost()
{
    static RecognizerHost state;
    return state;
}

} // namespace

namespace Velkor::Cam {

void FeatureRecognizer::Initialize() {}
void FeatureRecognizer::GetParametricFeatureTypes(std::vector<std::string>&) const {}
void FeatureRecognizer::GetLegacyFeatureTypes(std::vector<std::string>&) const {}
void FeatureRecognizer::GetMappingFeatureTypes(std::vector<std::string>&) const {}
void FeatureRecognizer::GetIdentificationFeatureTypes(bool, std::vector<std::string>&, bool& checkAll) const
{
    checkAll = false;
}
bool FeatureRecognizer::HasFeatureLibrary() const { return false; }
std::vector<const FeatureLibrary*> FeatureRecognizer::GetLibraries() const { return {}; }
std::vector<const FeatureLibrary*> FeatureRecognizer::GetMappingLibraries() const { return {}; }
void FeatureRecognizer::GetRecognizedFeatures(std::vector<OM::tag_t>&) const {}
void FeatureRecognizer::TeachFeature(const std::string&, const std::vector<OM::tag_t>&) {}

} // namespace Velkor::Cam

namespace Velkor::CamBuilder {

Cam::FeatureRecognizer* FeatureRecognitionBuilder::GetRecognizer() const { return nullptr; }
std::vector<OM::tag_t> FeatureRecognitionBuilder::GetGeometryFromWorkpiece() const { return {}; }
std::vector<OM::tag_t> FeatureRecognitionBuilder::GetAllGeometryFromPart() const { return {}; }

UICOMPJA_list* FeatureRecognitionBuilder::GetLstManualFeatures()
{
    if (!m_manualFeatures)
        m_manualFeatures = artisan::make_object_list();
    return m_manualFeatures;
}

void FeatureRecognitionBuilder::cascade_destroy()
{
    if (m_manualFeatures && OM::registry::is_live(m_manualFeatures))
        OM_delete_object(m_manualFeatures);
    m_manualFeatures = nullptr;
    JAX_BUILDER::cascade_destroy();
}

} // namespace Velkor::CamBuilder

void NCFEAT_display(Velkor::OM::tag_t feature, int colour)
{
    standin::record("NCFEAT_display", standin::args(feature, colour));
    recognizerHost().displayed.emplace_back(feature, colour);
}

void NCFEAT_remove_display(Velkor::OM::tag_t feature)
{
    standin::record("NCFEAT_remove_display", standin::args(feature));
}

std::string NCFEAT_ask_name(Velkor::OM::tag_t) { return {}; }

namespace featscan {
const std::vector<std::pair<Velkor::OM::tag_t, int>>& displayed_features() { return recognizerHost().displayed; }
} // namespace featscan
