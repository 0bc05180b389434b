// The "User Defined Events" editor of one event set: the events that may be
// added on the left, the events of the set on the right. Every change goes
// into the set's event list through the journal when the user makes it.
#pragma once

#include <vector>

#include "CamUI_UdeSet_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "frameset/ListBox.hxx"

namespace Velkor::CamBuilder {
class Ude;
}

namespace Velkor::CamUI {

class UdeSet : public CamCiBaseComp,
               public Velkor::IUICOMP_list_box_Base::IDeleteCallback,
               public Velkor::IUICOMP_list_box_Base::IMoveCallback {
    CAMUI_CLASS(UdeSet)
public:
    // init on the set, then post_init; nothing without a set. The text is unused.
    static void InitCreateOnSet(UdeSet* editor, const char* text, Velkor::CamBuilder::UdeSet* set);

    Velkor::OM::UpdateResult update() override;
    // OK, once okay() agreed: remembers the dialog's size and updates the set's object.
    int on_okay() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    bool OnDelete(Velkor::UICOMP_list_box* list, const std::vector<int>& rows) override;
    bool OnMove(Velkor::UICOMP_list_box* list, bool up, const std::vector<int>& rows) override;

    Velkor::CamBuilder::UdeSet* GetUdeSetBuilder() const { return m_udeSetBuilder; }
    Velkor::UICOMP_list_box* GetAvailableList() const { return m_listAvailable; }
    Velkor::UICOMP_list_box* GetUsedList() const { return m_listUsed; }
    Velkor::UICOMP_button* GetAddButton() const { return m_buttonAdd; }
    Velkor::UICOMP_button* GetEditButton() const { return m_buttonEdit; }
    Velkor::UICOMP_button* GetInfoButton() const { return m_buttonInfo; }

    // The size remembered from the last OK of any editor (-1: none yet).
    static int RememberedHeight();
    static int RememberedWidth();

private:
    Velkor::CamBuilder::Ude* EventAt(int row) const;
    void EditEvent(int row);
    void ListEvents();
    void AddEvent(int available);
    void UpdateInfoSensitivity();
};

} // namespace Velkor::CamUI
