/*
 * Turns page and group calls into a flat run of codes in the item list. An opening call appends a
 * begin code and a closing call its end code, so items belong to whatever is open when they are
 * added. The caller has to close what it opens, groups before their page.
 */
#include "operations/CamUI_CuttingPages.hxx"

#include "framework/CamUI_ItemListWriter.hxx"
#include "kernos/System.hxx"
#include "operations/CamUI_PlanarOperation.hxx"

namespace Velkor::CamUI {

using CuttingPageCode = PlanarOperation::ListCode;

void CuttingPages::OpenPage(const char* title)
{
    m_list.Add(CuttingPageCode::BeginPageCode, title);
    m_list.Add(CuttingPageCode::BeginPictureGroupCode);
}

void CuttingPages::ClosePage()
{
    // Closed in the reverse order of OpenPage, so the picture group stays nested inside its page.
    m_list.Add(CuttingPageCode::EndPictureGroupCode);
    m_list.Add(CuttingPageCode::EndPageCode);
}

void CuttingPages::OpenGroup(const char* title) { m_list.Add(CuttingPageCode::BeginGroupCode, nat110(title)); }

void CuttingPages::OpenCollapsedGroup(const char* title) { m_list.Add(CuttingPageCode::BeginCollapsedGroupCode, nat110(title)); }

void CuttingPages::OpenUntranslatedGroup(const char* title) { m_list.Add(CuttingPageCode::BeginGroupCode, title); }

void CuttingPages::CloseGroup() { m_list.Add(CuttingPageCode::EndGroupCode); }

void CuttingPages::Add(int code) { m_list.Add(code); }

void CuttingPages::Add(std::initializer_list<int> codes)
{
    // The codes keep the order of the braces.
    for (int code : codes)
        m_list.Add(code);
}

void CuttingPages::Group(const char* title, std::initializer_list<int> codes)
{
    OpenGroup(title);
    Add(codes);
    CloseGroup();
}

} // namespace Velkor::CamUI
