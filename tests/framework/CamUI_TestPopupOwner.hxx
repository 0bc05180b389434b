// Holds one pop-up, shows it as its one dialog item and counts the events
// the pop-up raises, with the selection each one saw.
#pragma once

#include <vector>

#include "CamUI_TestPopupOwner_SchemaRegistrant.hxx"
#include "framework/CamUI_Popup.hxx"

namespace Velkor::CamUI {

class TestPopupOwner : public Velkor::UICOMP {
    CAMUI_CLASS(TestPopupOwner)
public:
    void Hold(Popup* popup) { set_m_popup(popup); }
    Popup* Held() const { return m_popup; }
    const std::vector<int>& Seen() const { return m_seen; }
    void Forget() { m_seen.clear(); }

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    std::vector<int> m_seen;
};

} // namespace Velkor::CamUI
