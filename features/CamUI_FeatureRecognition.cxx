#include "features/CamUI_FeatureRecognition.hxx"

#include "featscan/Recognition.hxx"
#include "featscan/Recognizer.hxx"

namespace Velkor::CamUI {

void FeatureRecognition::implement_init(Velkor::OM::MethodicObject*) {}

void FeatureRecognition::implement_destroy() {}

void FeatureRecognition::set_default_configuration() { Velkor::UICOMP::set_default_configuration(); }

void FeatureRecognition::set_data_from_customer_default() { Velkor::UICOMP::set_data_from_customer_default(); }

void FeatureRecognition::dialog_post_constructor(DLG_cb_data_s* shown)
{
    Velkor::UICOMP::dialog_post_constructor(shown);
}

Velkor::OM::UpdateResult FeatureRecognition::update() { return Velkor::UICOMP::update(); }

bool FeatureRecognition::okay() { return false; }

int FeatureRecognition::on_okay() { return Velkor::UICOMP::on_okay(); }

void FeatureRecognition::on_cancel() { Velkor::UICOMP::on_cancel(); }

void FeatureRecognition::focus(bool on) { Velkor::UICOMP::focus(on); }

int FeatureRecognition::step_status(Velkor::UICOMP* component) { return Velkor::UICOMP::step_status(component); }

bool FeatureRecognition::OnDelete(Velkor::UICOMP_list_box*, const std::vector<int>&) { return false; }

bool FeatureRecognition::FilterSearchFace(Velkor::UICOMP*, Velkor::OM::tag_t) { return true; }

void FeatureRecognition::ApplyRecognitionType() {}
void FeatureRecognition::ApplySearchMethod() {}
void FeatureRecognition::FindFeatures() {}
void FeatureRecognition::RunTeachFeature() {}
void FeatureRecognition::ShowSelectedFoundFeatures() {}
void FeatureRecognition::RefreshSensitivities() {}
void FeatureRecognition::ReleaseDialogData() {}
int FeatureRecognition::AskRecognitionType() const { return 0; }
int FeatureRecognition::AskSearchMethod() const { return 0; }
Velkor::CamBuilder::FeatureRecognitionBuilder* FeatureRecognition::Builder() const { return nullptr; }
const std::vector<Velkor::OM::tag_t>* FeatureRecognition::FoundFeatures() const { return nullptr; }

Velkor::EASYTL_check_app* FeatureRecognition::TreeApp() const { return nullptr; }
void FeatureRecognition::CreateFeatureTypeTreeApp() {}
void FeatureRecognition::LoadFeatureTypeLists() {}
void FeatureRecognition::FillFeatureTypeTree(int) {}
void FeatureRecognition::SetUpFeatureTypeTree(int, bool) {}
FeatureRecognition::NameList FeatureRecognition::CollectCheckedTypes() const { return {}; }
void FeatureRecognition::ApplyCheckedTypes(const NameList&) {}
void FeatureRecognition::UpdateAncestorCheckStates(Velkor::EASYTL_node_t) {}
void FeatureRecognition::SetSubtreeCheckState(Velkor::EASYTL_node_t, int, NameList&) {}
int FeatureRecognition::OnFeatureTypeCheck(Velkor::EASYTL_app*, Velkor::EASYTL_node_t, int, void*) { return 0; }
void FeatureRecognition::LoadUncheckedTypes() {}
void FeatureRecognition::AddRememberedMappedTypes(NameList&) const {}
void FeatureRecognition::RestoreExpandedNodes() {}
FeatureRecognition::NameList FeatureRecognition::CollectExpandedNodes() const { return {}; }
void FeatureRecognition::SaveDialogState() {}
std::string FeatureRecognition::NodeRecognitionName(Velkor::EASYTL_node_t) const { return {}; }
bool FeatureRecognition::ShowsLibraryTree() const { return false; }

std::map<int, FeatureRecognition::LibraryNode>& FeatureRecognition::LibraryNodes()
{
    static std::map<int, LibraryNode> nodes;
    return nodes;
}

int& FeatureRecognition::LibraryNodeCounter()
{
    static int counter = 0;
    return counter;
}

void FeatureRecognition::AllocateContainers() {}
void FeatureRecognition::FreeContainers() {}
void FeatureRecognition::PresetFromNavigator(Velkor::OM::MethodicObject*) {}
void FeatureRecognition::ShowSelectionBlock(Velkor::UICOMP*, bool) {}
void FeatureRecognition::ShowSearchedGeometry(bool) {}
void FeatureRecognition::RefillFoundFeatures() {}

} // namespace Velkor::CamUI
