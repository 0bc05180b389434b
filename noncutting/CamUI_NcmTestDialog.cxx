/*
 * Builds a three-page dialog of planar engage, retract and clearance panels on the operation's
 * non-cutting builder. implement_init makes the panels, their groups, pictures and empty pages,
 * hands the pages to the tab control and fills the current one. After that, update fills a page
 * once it is current and refreshes the handles, while focus changes go to the picture. These steps
 * share the page list that Pages puts together from the members at each call.
 */
#include "noncutting/CamUI_NcmTestDialog.hxx"

#include "artisan/NcmBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_NcmClearance.hxx"
#include "noncutting/CamUI_NcmPlanarEngRet.hxx"

namespace Velkor::CamUI {

// Without the non-cutting builder of a planar operation the dialog has no pages.
void NcmTestDialog::implement_init(Velkor::OM::MethodicObject*)
{
    // The class has to be tested before the static_cast, which checks nothing itself.
    if (!IsA(GetNcmBuilder(), "Velkor::CamBuilder::NcmPlanarBuilder"))
        return;
    auto* builder = static_cast<Velkor::CamBuilder::NcmPlanarBuilder*>(GetNcmBuilder());

    set_m_engClosedAreaComp(
        NcmPlanarEngRetFactory::Engage(builder->GetEngageClosedAreaBuilder(), "Closed Area", 1, true, false));
    set_m_engOpenAreaComp(
        NcmPlanarEngRetFactory::Engage(builder->GetEngageOpenAreaBuilder(), "Open Area", 0, true, false));
    set_m_engInitialClosedArea(NcmPlanarEngRetFactory::Engage(builder->GetEngageInitialClosedBuilder(),
                                                              "Initial Closed Area", 3, false, true));
    set_m_engInitialOpenArea(
        NcmPlanarEngRetFactory::Engage(builder->GetEngageInitialOpenBuilder(), "Initial Open Area", 2, false, true));
    set_m_engParams(MakeParameterGroup(
        {m_engClosedAreaComp, m_engOpenAreaComp, m_engInitialClosedArea, m_engInitialOpenArea}));
    set_m_engPixmap(MakePagePicture(m_engParams));
    set_m_engagePage(MakeEmptyPage("Engage"));

    set_m_retract(NcmPlanarEngRetFactory::Retract(builder->GetRetractAreaBuilder(), "Retract", 4, true, false));
    set_m_retractFinal(NcmPlanarEngRetFactory::Retract(builder->GetRetractFinalBuilder(), "Final", 5, false, true));
    set_m_retParams(MakeParameterGroup({m_retract, m_retractFinal}));
    set_m_retPixmap(MakePagePicture(m_retParams));
    set_m_retractPage(MakeEmptyPage("Retract"));

    set_m_clearance(NcmClearanceFactory::Create(builder->GetClearanceBuilder(), true));
    set_m_clearanceParams(MakeParameterGroup({m_clearance}));
    set_m_clearancePixmap(MakePagePicture(m_clearanceParams));
    set_m_clearancePage(MakeEmptyPage("Clearance"));

    // SetTabPages goes first because it also restores the remembered state, so CurrentTabPage then
    // names the page to fill; for an answer of -1 FillTabPage takes page 0.
    SetTabPages(Pages());
    BuildTabPage(CurrentTabPage());
}

std::vector<NcmTabPage> NcmTestDialog::Pages() const
{
    // The position in this list is the page index: 0 is Engage, 1 Retract, 2 Clearance.
    return {
        {m_engagePage, m_engParams, m_engPixmap, {m_engClosedAreaComp, m_engOpenAreaComp}},
        {m_retractPage, m_retParams, m_retPixmap, {m_retract, m_retractFinal}},
        {m_clearancePage, m_clearanceParams, m_clearancePixmap, {m_clearance}},
    };
}

bool NcmTestDialog::BuildTabPage(int index) { return FillTabPage(Pages(), index); }

Velkor::OM::UpdateResult NcmTestDialog::update()
{
    if (!GetTabsComponent())
        return Velkor::OM::UpdateNotHandled;
    const std::vector<NcmTabPage> pages = Pages();
    // The argument is evaluated first, so the page has its members before RefreshTabPages starts,
    // and a true result makes it construct the dialog again.
    RefreshTabPages(pages, BuildTabPage(CurrentTabPage()));
    return Velkor::OM::UpdateNotHandled;
}

void NcmTestDialog::implement_keyboard_focus_notify(Velkor::OM::Object* object, bool gained)
{
    ShowPictureOfFocus(Pages(), object, gained);
}

} // namespace Velkor::CamUI
