#include "tools/CamUI_GenericTrackpointList.hxx"

namespace Velkor::CamUI {

void GenericTrackpointList::InitCreate(Velkor::PARAM*) {}

Velkor::CUTTER* GenericTrackpointList::ListTool() { return nullptr; }

void GenericTrackpointList::Fill() {}

void GenericTrackpointList::AppendRow(GenericTracking*) {}

void GenericTrackpointList::ColumnTexts(GenericTracking*, std::string*) {}

void GenericTrackpointList::RefreshColumns(GenericTracking*) {}

void GenericTrackpointList::OfferRowEdits() {}

Velkor::UICOMP* GenericTrackpointList::AddRow(void*, std::vector<std::string>*) { return nullptr; }

void GenericTrackpointList::DeleteRow(void*, Velkor::UICOMP*, int) {}

Velkor::OM::UpdateResult GenericTrackpointList::update() { return CamList::update(); }

void GenericTrackpointList::dialog_post_constructor(DLG_cb_data_s* shown) { CamList::dialog_post_constructor(shown); }

int GenericTrackpointList::ask_num_dialog_items() { return 1; }

void GenericTrackpointList::ask_dialog_items(MT_item_s*) {}

GenericTrackpointList* GenericTrackpointListFactory::Create(Velkor::PARAM*) { return nullptr; }

} // namespace Velkor::CamUI
