#include "operations/CamUI_CuttingPages.hxx"

#include "framework/CamUI_ItemListWriter.hxx"
#include "kernos/System.hxx"

namespace Velkor::CamUI {

namespace {
enum CuttingPageCode : int {
    BeginPage = 1010,
    EndPage = 1011,
    EndPictureGroup = 1015,
    BeginGroup = 1017,
    EndGroup = 1018,
    BeginCollapsedGroup = 1019,
    BeginPictureGroup = 1020,
};
} // namespace

void CuttingPages::OpenPage(const char* title)
{
    m_list.Add(BeginPage, title);
    m_list.Add(BeginPictureGroup);
}

void CuttingPages::ClosePage()
{
    m_list.Add(EndPictureGroup);
    m_list.Add(EndPage);
}

void CuttingPages::OpenGroup(const char* title) { m_list.Add(BeginGroup, nat110(title)); }

void CuttingPages::OpenCollapsedGroup(const char* title) { m_list.Add(BeginCollapsedGroup, nat110(title)); }

void CuttingPages::OpenUntranslatedGroup(const char* title) { m_list.Add(BeginGroup, title); }

void CuttingPages::CloseGroup() { m_list.Add(EndGroup); }

void CuttingPages::Add(int code) { m_list.Add(code); }

void CuttingPages::Add(std::initializer_list<int> codes)
{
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
