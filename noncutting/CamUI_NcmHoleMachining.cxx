/*
 * Assembles the tabbed dialog for the non-cutting moves of hole machining. Each page pairs a
 * column of parameter panels with a picture, and is built in a fixed order: panels, column,
 * picture, page, since each step takes the result of the one before. Pages then describes the
 * finished pages in one list, which sets up the tabs, refreshes them on update and finds the
 * picture for the focused widget.
 */
#include "noncutting/CamUI_NcmHoleMachining.hxx"

#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/NcmHoleMachiningBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"
#include "noncutting/CamUI_NcmClearance.hxx"
#include "noncutting/CamUI_NcmHoleMachiningCutcom.hxx"
#include "noncutting/CamUI_NcmHoleMachiningEngRet.hxx"
#include "noncutting/CamUI_NcmHoleMachiningStartPoints.hxx"
#include "noncutting/CamUI_NcmHoleMachiningTransferTypes.hxx"

namespace Velkor::CamUI {

Velkor::UICOMP_group* NcmHoleMachining::MakeFilledPage(const char* title, Velkor::UICOMP* parameters,
                                                       PictureCi* picture)
{
    // The count of 2 passed below must match this array, and the parameters come before the
    // picture.
    Velkor::UICOMP* members[] = {parameters, picture};
    Velkor::UICOMP_group* page = Velkor::UICOMP_groupFactory::Create(title, 2, members);
    page->set_with_group(false);
    return page;
}

// Without the non-cutting builder of a hole-machining operation the dialog has no pages.
void NcmHoleMachining::implement_init(Velkor::OM::MethodicObject*)
{
    // The options object may be missing, in which case the dialog is still built and only the
    // docking and favorites settings are skipped.
    Velkor::UIFW_options* options = ask_ui_options();
    if (options)
        options->SetDockPolicy(false);
    set_reset_visibility(false);
    if (options)
        options->SetFavoriteMenuDisabled(true);
    // Returning here leaves the page members unset, which is the state Pages tests for. The test
    // also guards the static_cast below.
    if (!IsA(GetNcmBuilder(), Velkor::CamBuilder::NcmHoleMachiningClassId))
        return;
    auto* builder = static_cast<Velkor::CamBuilder::NcmHoleMachining*>(GetNcmBuilder());

    // The engage and retract panels carry the numbers 0 to 3, two here and two on the retract
    // page. The first two flags are swapped between the general panel and its initial or final
    // partner.
    set_m_engage(NcmHoleMachiningEngRetFactory::Engage(builder->GetEngage(), "Engage", 0, true, false, false));
    set_m_engageInitial(
        NcmHoleMachiningEngRetFactory::Engage(builder->GetInitialEngage(), "Initial Engage", 1, false, true, false));
    set_m_engageParams(MakeParameterGroup({m_engage, m_engageInitial}));
    set_m_engagePixmap(MakePagePicture(m_engageParams));
    set_m_engagePage(MakeFilledPage("Engage", m_engageParams, m_engagePixmap));

    set_m_retract(NcmHoleMachiningEngRetFactory::Retract(builder->GetRetract(), "Retract", 2, true, false, false));
    set_m_retractFinal(NcmHoleMachiningEngRetFactory::Retract(builder->GetFinalRetract(), "Final", 3, false, true, false));
    set_m_retractParams(MakeParameterGroup({m_retract, m_retractFinal}));
    set_m_retractPixmap(MakePagePicture(m_retractParams));
    set_m_retractPage(MakeFilledPage("Retract", m_retractParams, m_retractPixmap));

    // This panel serves as the whole column itself, without a parameter group around it, so Pages
    // names it both as the column and as the panel inside.
    set_m_startPointsParams(NcmHoleMachiningStartPointsFactory::Create(builder));
    set_m_startPointsPixmap(MakePagePicture(m_startPointsParams));
    set_m_startPointsPage(MakeFilledPage("Overlap", m_startPointsParams, m_startPointsPixmap));

    // The two flags line up with common and usedByThread in NcmClearance::InitCreate. No title is
    // passed to the factory, so it is set afterwards.
    set_m_transferClearance(NcmClearanceFactory::Create(builder->GetTransferClearance(), true, true));
    if (m_transferClearance)
        m_transferClearance->set_title("##08Clearance");
    // Both transfer panels receive the whole operation builder, not a part of it, and differ only
    // in title and in the number 0 or 1.
    set_m_transferInitial(NcmHoleMachiningTransferTypesFactory::Create(builder, nat110("Initial"), 0, false, false));
    set_m_transferFinal(NcmHoleMachiningTransferTypesFactory::Create(builder, nat110("Final"), 1, false, false));
    Velkor::UICOMP* initialAndFinal[] = {m_transferInitial, m_transferFinal};
    // The two panels sit in a nested group that starts collapsed, and the column holds that group
    // instead of the panels.
    set_m_transferInitialFinalGroup(Velkor::UICOMP_groupFactory::Create(nat110("Initial and Final"), 2, initialAndFinal));
    m_transferInitialFinalGroup->set_group_expanded_state(false);
    set_m_transferParams(MakeParameterGroup({m_transferClearance, m_transferInitialFinalGroup}));
    set_m_transferPixmap(MakePagePicture(m_transferParams));
    set_m_transferPage(MakeFilledPage("Transfer/Rapid", m_transferParams, m_transferPixmap));

    // The four avoidance panels are made alike, each on its own builder with its own key word.
    // Only the go-home point passes true as the last flag.
    set_m_transferAvoidanceFrom(
        NcmAvoidancePointFactory::Create(builder->GetTransferAvoidanceFrom(), "##05From Point", "from", false));
    set_m_transferAvoidanceStart(
        NcmAvoidancePointFactory::Create(builder->GetTransferAvoidanceStart(), "Start Point", "start", false));
    set_m_transferAvoidanceReturn(
        NcmAvoidancePointFactory::Create(builder->GetTransferAvoidanceReturn(), "Return Point", "return", false));
    set_m_transferAvoidanceGohome(
        NcmAvoidancePointFactory::Create(builder->GetTransferAvoidanceGohome(), "Go Home Point", "gohome", true));
    set_m_avoidanceParams(MakeParameterGroup({m_transferAvoidanceFrom, m_transferAvoidanceStart,
                                              m_transferAvoidanceReturn, m_transferAvoidanceGohome}));
    set_m_avoidancePixmap(MakePagePicture(m_avoidanceParams));
    set_m_avoidancePage(MakeFilledPage("Avoidance", m_avoidanceParams, m_avoidancePixmap));

    set_m_cutcomParams(NcmHoleMachiningCutcomFactory::Create(builder));
    // The cutter compensation panel gets a group of its own although it is alone, so column and
    // panel are different objects here, unlike on the overlap page.
    set_m_moreParams(MakeParameterGroup({m_cutcomParams}));
    set_m_morePixmap(MakePagePicture(m_moreParams));
    set_m_morePage(MakeFilledPage("More", m_moreParams, m_morePixmap));

    // This has to stay last, because Pages reads the members assigned above.
    SetTabPages(Pages());
}

std::vector<NcmTabPage> NcmHoleMachining::Pages() const
{
    // The engage page is the first one made and stands for all six: init either returns before
    // making it or goes on to make the rest.
    if (!m_engagePage)
        return {};
    // Each row gives the page, its column, its picture and the panels within the column. The
    // transfer row lists the initial and final panels directly, not the group around them, so a
    // new panel has to be added here as well as to its column.
    return {
        {m_engagePage, m_engageParams, m_engagePixmap, {m_engage, m_engageInitial}},
        {m_retractPage, m_retractParams, m_retractPixmap, {m_retract, m_retractFinal}},
        {m_startPointsPage, m_startPointsParams, m_startPointsPixmap, {m_startPointsParams}},
        {m_transferPage, m_transferParams, m_transferPixmap, {m_transferClearance, m_transferInitial, m_transferFinal}},
        {m_avoidancePage,
         m_avoidanceParams,
         m_avoidancePixmap,
         {m_transferAvoidanceFrom, m_transferAvoidanceStart, m_transferAvoidanceReturn, m_transferAvoidanceGohome}},
        {m_morePage, m_moreParams, m_morePixmap, {m_cutcomParams}},
    };
}

Velkor::OM::UpdateResult NcmHoleMachining::update()
{
    // Without a tabs component, as when init returned early, there is nothing to refresh.
    if (GetTabsComponent())
        RefreshTabPages(Pages(), false);
    return Velkor::OM::UpdateNotHandled;
}

void NcmHoleMachining::implement_keyboard_focus_notify(Velkor::OM::Object* object, bool gained)
{
    // The list is rebuilt from the members for each notice, so no second copy has to be kept in
    // step with them.
    ShowPictureOfFocus(Pages(), object, gained);
}

const char* NcmHoleMachining::ask_help_context() { return "UI_CAM_NON_CUTTING_HOLE_MACHINING"; }

int NcmHoleMachining::step_status() { return 1; }

} // namespace Velkor::CamUI
