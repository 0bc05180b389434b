// A small dialog item that shows the picture of its selected entry and, when
// clicked, a menu of entries (text, picture, value). Choosing an entry
// selects it and tells the owning component.
#pragma once

#include <string>

#include "CamUI_Popup_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

struct DYN_POP_manager_list_s;
struct MT_pulldown_item_s;

namespace Velkor::CamUI {

class Popup : public Velkor::UICOMP {
    CAMUI_CLASS(Popup)
public:
    // Shows entry `index` and, when it is a change, notifies the owner (reason 2).
    virtual void SetSelection(int index);
    virtual int GetSelection();
    virtual void SetIcons(int count, const char* const* icons);
    // A new array of copies of the pictures (free each and the array with
    // SM_free); returns the count, 0 when `out` is missing or there are none.
    virtual int GetIcons(char*** out);
    // A new host list of the entries, or null without choices, pictures and values.
    virtual DYN_POP_manager_list_s* GetPopupMenu();
    virtual int GetNumberOfChoices();
    virtual void SetTextTooltip(int index);
    virtual void SetPixmap(int index);
    virtual bool IsItemDefault(int index);
    virtual bool IsItemEnabled(int index);
    // Empty when the entry has no tooltip.
    virtual std::string GetTextTooltip(int index);

    void SetChoices(int count, const char* const* texts);
    void SetTypes(int count, const int* values);
    void InitCreate(const char* title, int count, const char* const* choices, const char* const* icons,
                    const int* values);

    // The copies the pop-up holds; null or 0 outside the array.
    const char* GetChoice(int index) const;
    const char* GetIcon(int index) const;
    int GetType(int index) const;

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    // What the host calls when the user opens the pop-up and when he chooses an entry.
    static void PulldownCallback(DLG_cb_data_s* callbackData, void* clientData, MT_pulldown_item_s* item);
    static void EntryCallback(int value, void* clientData);
    // While the change notification of the menu's opening is delivered: the
    // selection is the one shown, which the owner may hold already.
    bool IsOpeningMenu() const { return m_openingMenu; }

protected:
    // Inheritance and PositionLock: two entries, the one not selected is the default.
    bool IsOtherOfTwoDefault(int index) const;
    // Inheritance and PositionLock: only their two entries have pictures to show.
    void SetPixmapOfTwo(int index);

private:
    // How many entries each copied array holds; the three may be set apart.
    struct Lengths {
        int choices = 0;
        int icons = 0;
        int types = 0;
    };
    int EntryCount() const;
    Lengths m_lengths;
    bool m_openingMenu = false;
};

} // namespace Velkor::CamUI
