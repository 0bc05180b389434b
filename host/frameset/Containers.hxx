// Tab controls and scrolled areas.
#pragma once

#include <vector>

#include "frameset/Widgets.hxx"

namespace Velkor {

class UICOMP_tabs : public UICOMP {
protected:
    UICOMP_tabs(int memoryType, void* owner) : UICOMP(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;
    friend struct UICOMP_tabsFactory;

public:
    const std::vector<UICOMP*>& ask_pages() const { return m_pages; }
    // The set-pages operation: the pages, in order, replace those it had.
    void set_pages(int count, UICOMP** pages);
    // The tab-page member-setting operation.
    void set_page_members(int page, int count, UICOMP** members);
    void set_active_page(int page);
    int ask_active_page() const { return m_activePage; }
    // How many tabs the host places in one row of the control.
    void SetNumTabsPerRows(int count);
#ifdef TESSARO_STANDIN
    int ask_tabs_per_row() const { return m_tabsPerRow; }
#endif

private:
    std::vector<UICOMP*> m_pages;
    int m_activePage = 0;
    int m_tabsPerRow = 0;
};
extern int UICOMP_tabsClassId;

struct UICOMP_tabsFactory {
    static UICOMP_tabs* Create(int count, UICOMP** pages);
};

namespace UI::Comp {

// A group whose members scroll within a fixed number of visible rows.
class ScrolledWindow : public UICOMP_group {
protected:
    ScrolledWindow(int memoryType, void* owner) : UICOMP_group(memoryType, owner) {}
    friend struct OM::detail::RegistryAccess;

public:
    void set_height(int rows);
#ifdef TESSARO_STANDIN
    int ask_height() const { return m_height; }
#endif

private:
    int m_height = 0;
};

struct ScrolledWindowFactory {
    static ScrolledWindow* Create(int style, const char* label);
};

} // namespace UI::Comp

} // namespace Velkor
