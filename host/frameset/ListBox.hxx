// The host's list box: one line of text a row, a multiple selection, an
// optional add button whose work the owner does, and optional delete and
// up/down buttons whose work the owner confirms first.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "frameset/UICOMP.hxx"

namespace Velkor {

class UICOMP_list_box;

class IUICOMP_list_box_Base {
public:
    // Asked before the selected rows are removed; true lets the list box remove them.
    class IDeleteCallback {
    public:
        virtual ~IDeleteCallback();
        virtual bool OnDelete(UICOMP_list_box* list, const std::vector<int>& rows) = 0;

    protected:
        IDeleteCallback() = default;
        IDeleteCallback(const IDeleteCallback&) = default;
        IDeleteCallback& operator=(const IDeleteCallback&) = default;
    };
    // Told when the user presses the add button; the owner adds what it will.
    class IAddCallback {
    public:
        virtual ~IAddCallback();
        virtual void OnAdd(UICOMP_list_box* list) = 0;

    protected:
        IAddCallback() = default;
        IAddCallback(const IAddCallback&) = default;
        IAddCallback& operator=(const IAddCallback&) = default;
    };
    // Asked before the selected rows move one place; true lets the list box move them.
    class IMoveCallback {
    public:
        virtual ~IMoveCallback();
        virtual bool OnMove(UICOMP_list_box* list, bool up, const std::vector<int>& rows) = 0;

    protected:
        IMoveCallback() = default;
        IMoveCallback(const IMoveCallback&) = default;
        IMoveCallback& operator=(const IMoveCallback&) = default;
    };
};

class UICOMP_list_box : public UICOMP {
protected:
    UICOMP_list_box(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_list_boxFactory;

public:
    // Event codes while the list box is the source of an event.
    static constexpr int SelectionChanged = 2;
    static constexpr int RowActivated = 5;

    int ask_num_items() const { return static_cast<int>(m_items.size()); }
    const std::vector<std::string>& ask_items() const { return m_items; }
    // The selected rows, ascending.
    const std::vector<int>& ask_selected() const { return m_selected; }
    void set_selected(const std::vector<int>& rows);
    void insert_item(int index, const char* text);
    void replace_item(int index, const char* text);
    // Removes the rows from `index` on, `count` of them (-1: all after it).
    void delete_items(int index, int count);
    // The code of the event being delivered (0 outside one).
    int ask_event_code() const { return m_eventCode; }

    // Shows the add button, whose presses go to `callback`.
    void SetAddCallback(IUICOMP_list_box_Base::IAddCallback* callback);
    void ShowDeleteButton(bool show, IUICOMP_list_box_Base::IDeleteCallback* callback);
    void HideDeleteButton();
    void SetMoveCallback(IUICOMP_list_box_Base::IMoveCallback* callback);
    // The host's list settings; what they change in the look is the host's.
    void set_visible_rows(int rows);
    void set_list_option(int option, bool on);
    // The host's numbered list-box options and their values (0 until set).
    void set_option_value(int option, int value);
#ifdef TESSARO_STANDIN
    int ask_option_value(int option) const;
#endif
    // Tells the host the items changed.
    void mark_changed();
    // How long a row's text may be; longer ones are cut.
    void SetMaxStringLength(int length);

#ifdef TESSARO_STANDIN
    // Stand-in user actions; false when the user could not have done them.
    bool user_select(const std::vector<int>& rows);
    bool user_activate(int row);
    bool user_delete();
    // The add button (false: the list box shows none).
    bool user_add();
    bool user_move(bool up);

    // Stand-in state.
    bool shows_delete_button() const { return m_showDelete; }
    int visible_rows() const { return m_visibleRows; }
    bool list_option(int option) const;
    bool marked_changed() const { return m_changed; }
    int max_string_length() const { return m_maxStringLength; }
    IUICOMP_list_box_Base::IAddCallback* add_callback() const { return m_addCallback; }
    IUICOMP_list_box_Base::IDeleteCallback* delete_callback() const { return m_deleteCallback; }
    IUICOMP_list_box_Base::IMoveCallback* move_callback() const { return m_moveCallback; }
#endif

private:
    void deliver(int code);
    // A row's text as the list box keeps it: no longer than its maximum.
    std::string cut_to_length(const char* text) const;

    std::vector<std::string> m_items;
    std::vector<int> m_selected;
    std::vector<int> m_options;
    int m_eventCode = 0;
    int m_visibleRows = 0;
    bool m_showDelete = false;
    std::map<int, int> m_optionValues;
    bool m_changed = false;
    int m_maxStringLength = 0;
    IUICOMP_list_box_Base::IAddCallback* m_addCallback = nullptr;
    IUICOMP_list_box_Base::IDeleteCallback* m_deleteCallback = nullptr;
    IUICOMP_list_box_Base::IMoveCallback* m_moveCallback = nullptr;
};

struct UICOMP_list_boxFactory {
    static UICOMP_list_box* Create(const char* title, int count, const char* const* items);
};

} // namespace Velkor
