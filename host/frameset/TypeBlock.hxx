// The type list at the top of a dialog: the dialog offers entries (a
// component, a title and an icon each); choosing one tells the dialog.
#pragma once

#include <string>

namespace Velkor {

class UICOMP;

// A component whose dialog shows a type list. The host's defaults offer no types.
class UIFW_type_source {
public:
    virtual int ask_num_types() { return 0; }
    // Fills the entries from `first` on; answers the index after the last one filled.
    virtual int ask_types(int first, UICOMP** components, const char** titles, const char** icons)
    {
        (void)components;
        (void)titles;
        (void)icons;
        return first;
    }
    virtual void type_changed(int index) { (void)index; }

protected:
    ~UIFW_type_source() = default;
};

// The type list of the dialog `dialog` heads.
class UIFW_type_block {
public:
    static UIFW_type_block* Of(UICOMP* dialog);
    void set_visibility(bool visible);
    // The title over the type list.
    void set_label(const std::string& label);
    const std::string& ask_label() const { return m_label; }
    // Shows `index` as the chosen type; tells the dialog nothing.
    void select(int index);
#ifdef TESSARO_STANDIN
    bool is_visible() const { return m_visible; }
#endif
    int ask_selected() const { return m_selected; }

private:
    bool m_visible = true;
    int m_selected = 0;
    std::string m_label;
};

} // namespace Velkor

namespace frameset {
#ifdef TESSARO_STANDIN
// Stand-in: the user chooses the type titled `title` in the dialog's type
// list; false when the list is hidden or has no such type.
bool user_chooses_type(Velkor::UICOMP* dialog, const std::string& title);
// Once a dialog with a type list stands, the host tells it the type it shows.
void announce_initial_type(Velkor::UICOMP* dialog);
// The title of the chosen type ("" when the list is hidden or empty).
std::string chosen_type_title(Velkor::UICOMP* dialog);
#endif
} // namespace frameset
