/*
 * Holds the tabbed dialog for non-cutting moves and supplies the steps from which its pages are
 * built. Pages can start empty: MakeEmptyPage creates one, SetTabPages hands the set to the tabs,
 * and FillTabPage later gives a page its parameters and picture. RefreshTabPages takes the result
 * of such a fill, rebuilds the dialog if needed and marks the current page's handles active.
 * ShowPictureOfFocus keeps the picture matched to the focused field.
 */
#include "noncutting/CamUI_NcmSubop.hxx"

#include <cstdio>

#include "artisan/NcmBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogItems.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "machina/Param.hxx"
#include "noncutting/CamUI_NcmComp.hxx"

namespace Velkor::CamUI {

namespace {
// The token and its terminator.
constexpr std::size_t NcmTokenSize = 256;
// The gap between a page's parameters and its picture.
constexpr int PagePictureOffset = 6;
} // namespace

void NcmSubop::implement_init(Velkor::OM::MethodicObject* data)
{
    auto* builder = IsA(data, Velkor::CamBuilder::NcmSubopBuilderClassId)
                        ? static_cast<Velkor::CamBuilder::NcmSubopBuilder*>(data)
                        : nullptr;
    set_m_ncmBuilder(builder);
    set_m_tabsComponent(Velkor::UICOMP_tabsFactory::Create(0, nullptr));
    // Without a builder or a parameter object the token stays "NCM". A parameter named MILL gives
    // "MILL - NCM", and snprintf cuts a longer result to 255 characters and the terminator.
    char token[NcmTokenSize] = "NCM";
    if (Velkor::PARAM* param = builder ? builder->GetParamObject() : nullptr)
        std::snprintf(token, sizeof token, "%s - NCM", param->AskName());
    set_m_memoryToken(token);
    set_title("Non Cutting Moves");
}

const char* NcmSubop::ask_memory_token() { return m_memoryToken; }

int NcmSubop::ask_num_dialog_items() { return OneDialogItem(); }

void NcmSubop::ask_dialog_items(MT_item_s* items) { FillSingleChildItem(items, m_tabsComponent); }

// Without a builder there is nothing to validate and the result is 0.
int NcmSubop::on_apply() { return m_ncmBuilder ? m_ncmBuilder->Validate() : 0; }

int NcmSubop::CurrentTabPage() const { return m_tabsComponent ? m_tabsComponent->ask_active_page() : -1; }

// The vector is taken by value so that data() yields a writable array for the factory.
Velkor::UICOMP_group* NcmSubop::MakeParameterGroup(std::vector<Velkor::UICOMP*> panels)
{
    Velkor::UICOMP_group* group =
        Velkor::UICOMP_groupFactory::Create("", static_cast<int>(panels.size()), panels.data());
    group->set_with_group(false);
    return group;
}

PictureCi* NcmSubop::MakePagePicture(Velkor::UICOMP* parameters)
{
    char key[] = "ncm_no_picture";
    PictureCi* picture = PictureCiFactory::Create(key);
    // The layout below needs both components; if either is missing, the picture is returned as it
    // is, possibly null.
    if (!picture || !parameters)
        return picture;
    Velkor::UIFW_dialog_layout& pictureLayout = picture->ask_dialog_layout();
    pictureLayout.set_right_attachment(nullptr);
    pictureLayout.set_top_attachment(nullptr);
    Velkor::UIFW_dialog_layout& parametersLayout = parameters->ask_dialog_layout();
    parametersLayout.set_left_attachment(nullptr);
    // This attachment ties the two together: the parameters end 6 units before the picture, which
    // therefore sits to their right.
    parametersLayout.set_right_attachment_offset(picture, PagePictureOffset);
    parametersLayout.set_top_attachment(nullptr);
    return picture;
}

Velkor::UICOMP_group* NcmSubop::MakeEmptyPage(const char* title)
{
    Velkor::UICOMP_group* page = Velkor::UICOMP_groupFactory::Create(title, 0, nullptr);
    page->set_with_group(false);
    return page;
}

void NcmSubop::SetTabPages(const std::vector<NcmTabPage>& pages)
{
    std::vector<Velkor::UICOMP*> groups;
    for (const NcmTabPage& page : pages)
        groups.push_back(page.page);
    m_tabsComponent->set_pages(static_cast<int>(groups.size()), groups.data());
    // Called after set_pages, so the pages are already in place when properties are taken from
    // memory.
    set_properties_from_memory(true);
}

// Fills a page at most once and returns true only if it did so now, which is the value
// RefreshTabPages expects as filled. A page that already has members is left alone.
bool NcmSubop::FillTabPage(const std::vector<NcmTabPage>& pages, int index)
{
    if (pages.empty())
        return false;
    // An index out of range means the first page, so the -1 of CurrentTabPage selects page 0.
    const NcmTabPage& page = pages[index >= 0 && index < static_cast<int>(pages.size()) ? index : 0];
    if (!page.page || !page.page->ask_members().empty())
        return false;
    Velkor::UICOMP* members[] = {page.parameters, page.picture};
    page.page->set_members(2, members);
    return true;
}

void NcmSubop::RefreshTabPages(const std::vector<NcmTabPage>& pages, bool filled)
{
    // A rebuild is needed only when a page has just gained members, and is skipped if there is no
    // framework.
    if (filled)
        if (Velkor::UIFW_framework* framework = ask_framework())
            framework->ReconstructDialog(this);
    // With no current page this is -1, which equals no index, so no owner is made active.
    const int current = CurrentTabPage();
    for (std::size_t i = 0; i < pages.size(); ++i)
        for (Velkor::UICOMP* owner : pages[i].handleOwners)
            if (owner)
                owner->set_handle_visibility(true, static_cast<int>(i) == current);
}

// The panel that answers for the object is the nearest one holding it: a
// widget inside a field of a panel (an inheritable value, a point list)
// shows the picture of that field.
void NcmSubop::ShowPictureOfFocus(const std::vector<NcmTabPage>& pages, Velkor::OM::Object* object, bool gained)
{
    if (!gained || !object || !m_tabsComponent)
        return;
    const int current = CurrentTabPage();
    if (current < 0 || current >= static_cast<int>(pages.size()) || !pages[static_cast<std::size_t>(current)].picture)
        return;
    // The variable inner trails owner by one step, so the panel is asked about its own direct
    // child. For an object inside the length field of an engage panel, the first owner is the
    // field, the next is the panel, and the panel is asked about the field.
    Velkor::OM::Object* inner = object;
    for (Velkor::OM::Object* owner = object->GetOwner(); owner; inner = owner, owner = owner->GetOwner()) {
        if (!IsA(owner, Velkor::CamUI::NcmCompClassId))
            continue;
        pages[static_cast<std::size_t>(current)].picture->SetImage(
            static_cast<NcmComp*>(owner)->AskImageForActiveChild(inner));
        // Stops at the nearest panel; if the walk ends without finding one, the picture stays
        // unchanged.
        return;
    }
}

} // namespace Velkor::CamUI
