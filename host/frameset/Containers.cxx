/*
 * Registers the tab control and the scrolled window with the class registry, creates them, and
 * keeps what callers set on them. The factories create objects from the class ids that
 * registration returned, then fill them in before recording the call. The setters record first and
 * then store, so even a call that changes nothing leaves a record. Pages and members are plain
 * pointers in the caller's order.
 */
#include "frameset/Containers.hxx"

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

namespace {
// Runs during static initialisation; the id it yields is the one UICOMP_tabsFactory::Create passes
// to the registry.
const int tabsClass = OM::registry::add_host_class_of<UICOMP_tabs>("Velkor::UICOMP_tabs", "Velkor::UICOMP");
const int scrolledClass = OM::registry::add_host_class_of<UI::Comp::ScrolledWindow>(
    "Velkor::UI::Comp::ScrolledWindow", "Velkor::UICOMP_group");
} // namespace

void UICOMP_tabs::set_page_members(int page, int count, UICOMP** members)
{
    standin::record("UICOMP_tabs::set_page_members", standin::args(this, page, count));
    if (page < 0 || page >= static_cast<int>(m_pages.size()))
        return;
    // Only a page that is a group, or derives from one, can hold members; for a page of another
    // class the call ends here.
    if (OM::registry::is_subclass(m_pages[static_cast<std::size_t>(page)]->GetClassId(),
                                  OM_ask_class_id("Velkor::UICOMP_group")))
        static_cast<UICOMP_group*>(m_pages[static_cast<std::size_t>(page)])->set_members(count, members);
}

void UICOMP_tabs::set_pages(int count, UICOMP** pages)
{
    standin::record("UICOMP_tabs::set_pages", standin::args(this, count));
    m_pages.clear();
    // A null array or a count of zero leaves the control without pages, since the old ones are
    // already cleared.
    for (int i = 0; pages && i < count; ++i)
        m_pages.push_back(pages[i]);
}

void UICOMP_tabs::set_active_page(int page)
{
    standin::record("UICOMP_tabs::set_active_page", standin::args(this, page));
    m_activePage = page;
}

void UICOMP_tabs::SetNumTabsPerRows(int count)
{
    standin::record("UICOMP_tabs::SetNumTabsPerRows", standin::args(this, count));
    m_tabsPerRow = count;
}

UICOMP_tabs* UICOMP_tabsFactory::Create(int count, UICOMP** pages)
{
    auto* tabs = static_cast<UICOMP_tabs*>(OM::registry::create(tabsClass, 1, nullptr));
    // Fills the page list directly instead of calling set_pages, so creation leaves one record,
    // that of Create.
    for (int i = 0; pages && i < count; ++i)
        tabs->m_pages.push_back(pages[i]);
    standin::record("UICOMP_tabsFactory::Create", standin::args(count), standin::describe(tabs));
    return tabs;
}

namespace UI::Comp {

void ScrolledWindow::set_height(int rows)
{
    standin::record("ScrolledWindow::set_height", standin::args(this, rows));
    m_height = rows;
}

ScrolledWindow* ScrolledWindowFactory::Create(int style, const char* label)
{
    auto* window = static_cast<ScrolledWindow*>(OM::registry::create(scrolledClass, 1, nullptr));
    window->assign_label(label);
    standin::record("ScrolledWindowFactory::Create", standin::args(style, label), standin::describe(window));
    return window;
}

} // namespace UI::Comp

} // namespace Velkor
