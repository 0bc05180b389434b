#include "tools/CamUI_GenericTracking.hxx"

namespace Velkor::CamUI {

bool GenericTracking::InitCreate(Velkor::TRACKPOINT*, Velkor::OM::tag_t) { return false; }

void GenericTracking::implement_init(Velkor::OM::MethodicObject*) {}

void GenericTracking::ClearParentBuilders() { SolidTracking::ClearParentBuilders(); }

int GenericTracking::ask_num_dialog_items() { return 5; }

void GenericTracking::ask_dialog_items(MT_item_s*) {}

GenericTracking* GenericTrackingFactory::Create(Velkor::TRACKPOINT*, Velkor::OM::tag_t) { return nullptr; }

} // namespace Velkor::CamUI
