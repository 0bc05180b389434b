#include "features/CamUI_ManualFeature.hxx"

#include "featscan/ManualFeatureBuilders.hxx"

namespace Velkor::CamUI {

void ManualFeature::implement_init(Velkor::OM::MethodicObject*) {}

void ManualFeature::set_default_configuration() { Velkor::UICOMP::set_default_configuration(); }

Velkor::OM::UpdateResult ManualFeature::update() { return Velkor::UICOMP::update(); }

bool ManualFeature::okay() { return false; }

void ManualFeature::focus(bool on) { Velkor::UICOMP::focus(on); }

const char* ManualFeature::AskBlockName() { return Velkor::UICOMP::AskBlockName(); }

bool ManualFeature::FilterSearchFace(Velkor::UICOMP*, Velkor::OM::tag_t) { return true; }

bool ManualFeature::ask_focus() { return false; }

void ManualFeature::ClearName() {}

void ManualFeature::ClearSelections() {}

Velkor::CamBuilder::ManualFeatureBuilder* ManualFeature::Builder() const { return nullptr; }

void ManualFeature::SetAdded(bool) {}

bool ManualFeature::FilterFaceOfOwner(void*, Velkor::OM::tag_t) { return true; }

} // namespace Velkor::CamUI
