/*
 * Assembles a six-page tabbed dialog over one planar non-cutting builder. Initialisation makes the
 * panels, parameter groups, pictures and empty pages, hands the page list to the tabs, and fills
 * the current page alone. Later updates fill a page when it becomes current. Pages() is the shared
 * description that tab setup, filling, refreshing and focus pictures read, so a panel must be
 * stored in its member before that list is asked for.
 */
#include "noncutting/CamUI_NcmPlanar.hxx"

#include "artisan/NcmBuilders.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "kernos/System.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"
#include "noncutting/CamUI_NcmClearance.hxx"
#include "noncutting/CamUI_NcmCollisionCheck.hxx"
#include "noncutting/CamUI_NcmPlanarCutcom.hxx"
#include "noncutting/CamUI_NcmPlanarEngRet.hxx"
#include "noncutting/CamUI_NcmPlanarEngRetContainment.hxx"
#include "noncutting/CamUI_NcmPlanarStartPoints.hxx"
#include "noncutting/CamUI_NcmPlanarTransferBetweenLevels.hxx"
#include "noncutting/CamUI_NcmPlanarTransferBetweenRegions.hxx"
#include "noncutting/CamUI_NcmPlanarTransferTypes.hxx"
#include "noncutting/CamUI_NcmPlanarTransferWithinLevels.hxx"

namespace Velkor::CamUI {

namespace {

using PlanarNcmBuilder = Velkor::CamBuilder::NcmPlanarBuilder;
using EngRetGetter = Velkor::CamBuilder::NcmPlanarEngRetBuilder* (PlanarNcmBuilder::*)();
using AvoidanceGetter = Velkor::CamBuilder::NcmAvoidancePointBuilder* (PlanarNcmBuilder::*)();

// An engage or retract panel of the dialog.
struct PlanarEngRetPanel {
    // The setter that keeps the finished panel in its own member; the grouping code and Pages()
    // read the members, not this table.
    void (NcmPlanar::*store)(NcmPlanarEngRet*);
    EngRetGetter builder;
    const char* label;
    // Indexes the context words and label variants inside NcmPlanarEngRet, so the number must
    // agree with its tables: 1 for "Closed Area" yields "closed_area" in the picture keys.
    int context;
    bool expanded;
    // Lets the panel offer its first "Same as" choice. The initial engages and the final retract
    // set it; the main areas, which they refer to, do not.
    bool allowSame;
};

// An avoidance point panel of the dialog.
struct PlanarAvoidancePanel {
    void (NcmPlanar::*store)(NcmAvoidancePoint*);
    AvoidanceGetter builder;
    const char* label;
    const char* word;
    bool gohome;
};

} // namespace

// Without the non-cutting builder of a planar operation the dialog has no pages.
void NcmPlanar::implement_init(Velkor::OM::MethodicObject*)
{
    // These settings are made before the builder is checked, so a dialog left without pages has
    // them too. The options object may be null, and its two settings are then skipped.
    Velkor::UIFW_options* options = ask_ui_options();
    if (options)
        options->SetDockPolicy(false);
    set_reset_visibility(false);
    if (options)
        options->SetFavoriteMenuDisabled(true);

    if (!IsA(GetNcmBuilder(), Velkor::CamBuilder::NcmPlanarBuilderClassId))
        return;
    // The cast itself checks nothing and relies on the class test above.
    auto* builder = static_cast<PlanarNcmBuilder*>(GetNcmBuilder());
    // All pages are made before SetTabPages, because Pages() describes the six together and takes
    // the engage page as the sign that they exist.
    MakeEngagePage(builder);
    MakeRetractPage(builder);
    MakeStartPointsPage(builder);
    MakeTransferPage(builder);
    MakeAvoidancePage(builder);
    MakeMorePage(builder);
    SetTabPages(Pages());
    // Only the current page is filled now; update() fills another one once the user has turned to
    // it.
    BuildTabPage(CurrentTabPage());
}

void NcmPlanar::MakeEngagePage(Velkor::CamBuilder::NcmPlanarBuilder* builder)
{
    const PlanarEngRetPanel engages[] = {
        {&NcmPlanar::set_m_engClosedAreaComp, &PlanarNcmBuilder::GetEngageClosedAreaBuilder, "Closed Area", 1, true,
         false},
        {&NcmPlanar::set_m_engOpenAreaComp, &PlanarNcmBuilder::GetEngageOpenAreaBuilder, "Open Area", 0, true, false},
        {&NcmPlanar::set_m_engInitialClosedArea, &PlanarNcmBuilder::GetEngageInitialClosedBuilder,
         "Initial Closed Area", 3, false, true},
        {&NcmPlanar::set_m_engInitialOpenArea, &PlanarNcmBuilder::GetEngageInitialOpenBuilder, "Initial Open Area", 2,
         false, true},
    };
    // The builder getter and the panel setter are both member pointers, so one loop covers the
    // four panels. The members used for grouping below are set only after it has run.
    for (const PlanarEngRetPanel& panel : engages)
        (this->*panel.store)(NcmPlanarEngRetFactory::Engage((builder->*panel.builder)(), panel.label, panel.context,
                                                            panel.expanded, panel.allowSame));
    // The operation may offer containment; the dialog makes it but never shows it.
    if (builder->OffersContainment()) {
        set_m_engRetContainment(NcmPlanarEngRetContainmentFactory::Create(builder));
        m_engRetContainment->set_visibility(false);
    }
    // The order here is the order in the parameter group: closed and open area, containment if it
    // was made, then the two initial panels. A null containment is left out rather than passed on.
    std::vector<Velkor::UICOMP*> panels = {m_engClosedAreaComp, m_engOpenAreaComp};
    if (m_engRetContainment)
        panels.push_back(m_engRetContainment);
    panels.insert(panels.end(), {m_engInitialClosedArea, m_engInitialOpenArea});
    set_m_engParams(MakeParameterGroup(panels));
    // The picture is made from the parameter group, so the group has to exist first. The other
    // pages follow the same sequence.
    set_m_engPixmap(MakePagePicture(m_engParams));
    set_m_engagePage(MakeEmptyPage("Engage"));
}

void NcmPlanar::MakeRetractPage(Velkor::CamBuilder::NcmPlanarBuilder* builder)
{
    // Contexts 4 and 5 continue the numbering of the engage panels and select the words "area" and
    // "final".
    const PlanarEngRetPanel retracts[] = {
        {&NcmPlanar::set_m_retract, &PlanarNcmBuilder::GetRetractAreaBuilder, "Retract", 4, true, false},
        {&NcmPlanar::set_m_retractFinal, &PlanarNcmBuilder::GetRetractFinalBuilder, "Final", 5, false, true},
    };
    for (const PlanarEngRetPanel& panel : retracts)
        (this->*panel.store)(NcmPlanarEngRetFactory::Retract((builder->*panel.builder)(), panel.label, panel.context,
                                                             panel.expanded, panel.allowSame));
    set_m_retParams(MakeParameterGroup({m_retract, m_retractFinal}));
    set_m_retPixmap(MakePagePicture(m_retParams));
    set_m_retractPage(MakeEmptyPage("Retract"));
}

// The panel is the page's parameters itself.
void NcmPlanar::MakeStartPointsPage(Velkor::CamBuilder::NcmPlanarBuilder* builder)
{
    set_m_startPointsParams(NcmPlanarStartPointsFactory::Create(builder));
    set_m_startPointsPixmap(MakePagePicture(m_startPointsParams));
    set_m_startPointsPage(MakeEmptyPage("Start/Drill Points"));
}

// The transfer between levels is not shown here.
void NcmPlanar::MakeTransferPage(Velkor::CamBuilder::NcmPlanarBuilder* builder)
{
    set_m_transferClearance(NcmClearanceFactory::Create(builder->GetClearanceBuilder(), true));
    set_m_transferBetweenRegions(NcmPlanarTransferBetweenRegionsFactory::Create(builder));
    set_m_transferWithinLevels(NcmPlanarTransferWithinLevelsFactory::Create(builder));
    set_m_transferInitial(NcmPlanarTransferTypesFactory::Create(builder, nat110("Initial"), 0, false, false));
    set_m_transferFinal(NcmPlanarTransferTypesFactory::Create(builder, nat110("Final"), 1, false, false));
    Velkor::UICOMP* initialAndFinal[] = {m_transferInitial, m_transferFinal};
    // The count must equal the length of the array above. Nesting the two panels in a group lets
    // both be collapsed together, which the next line does at the start.
    set_m_transferInitialFinalGroup(Velkor::UICOMP_groupFactory::Create(nat110("Initial and Final"), 2, initialAndFinal));
    m_transferInitialFinalGroup->set_group_expanded_state(false);
    set_m_transferParams(MakeParameterGroup(
        {m_transferClearance, m_transferBetweenRegions, m_transferWithinLevels, m_transferInitialFinalGroup}));
    set_m_transferPixmap(MakePagePicture(m_transferParams));
    set_m_transferPage(MakeEmptyPage("Transfer/Rapid"));
}

void NcmPlanar::MakeAvoidancePage(Velkor::CamBuilder::NcmPlanarBuilder* builder)
{
    // Each row pairs a setter with the builder getter of the same point. The go-home row alone
    // passes true as its last value.
    const PlanarAvoidancePanel points[] = {
        {&NcmPlanar::set_m_transferAvoidanceFrom, &PlanarNcmBuilder::GetTransferAvoidanceFromBuilder,
         "##06From Point", "from", false},
        {&NcmPlanar::set_m_transferAvoidanceStart, &PlanarNcmBuilder::GetTransferAvoidanceStartBuilder, "Start Point",
         "start", false},
        {&NcmPlanar::set_m_transferAvoidanceReturn, &PlanarNcmBuilder::GetTransferAvoidanceReturnBuilder,
         "Return Point", "return", false},
        {&NcmPlanar::set_m_transferAvoidanceGohome, &PlanarNcmBuilder::GetTransferAvoidanceGohomeBuilder,
         "Go Home Point", "gohome", true},
    };
    for (const PlanarAvoidancePanel& point : points)
        (this->*point.store)(
            NcmAvoidancePointFactory::Create((builder->*point.builder)(), point.label, point.word, point.gohome));
    // The panels are listed again by member because the loop leaves its results there and returns
    // nothing.
    set_m_avoidanceParams(MakeParameterGroup({m_transferAvoidanceFrom, m_transferAvoidanceStart,
                                              m_transferAvoidanceReturn, m_transferAvoidanceGohome}));
    set_m_avoidancePixmap(MakePagePicture(m_avoidanceParams));
    set_m_avoidancePage(MakeEmptyPage("Avoidance"));
}

void NcmPlanar::MakeMorePage(Velkor::CamBuilder::NcmPlanarBuilder* builder)
{
    set_m_moreCollisionCheck(NcmCollisionCheckFactory::Create(builder));
    set_m_cutcomParams(NcmPlanarCutcomFactory::Create(builder));
    // The group takes both panels, so they must have been created by the two lines above.
    set_m_moreParams(MakeParameterGroup({m_moreCollisionCheck, m_cutcomParams}));
    set_m_morePixmap(MakePagePicture(m_moreParams));
    set_m_morePage(MakeEmptyPage("More"));
}

std::vector<NcmTabPage> NcmPlanar::Pages() const
{
    // The engage page is made first and only with a planar builder, so its absence means that no
    // page exists; callers then get an empty list rather than rows of null pointers.
    if (!m_engagePage)
        return {};
    // A fresh list is built on each call from the current members. The last column need not repeat
    // the parameter group: the transfer row names the initial and final panels themselves, not the
    // collapsed group around them, while the retract row names its whole group.
    return {
        {m_engagePage, m_engParams, m_engPixmap, {m_engClosedAreaComp, m_engOpenAreaComp}},
        {m_retractPage, m_retParams, m_retPixmap, {m_retParams}},
        {m_startPointsPage, m_startPointsParams, m_startPointsPixmap, {m_startPointsParams}},
        {m_transferPage,
         m_transferParams,
         m_transferPixmap,
         {m_transferClearance, m_transferBetweenRegions, m_transferWithinLevels, m_transferInitial, m_transferFinal}},
        {m_avoidancePage,
         m_avoidanceParams,
         m_avoidancePixmap,
         {m_transferAvoidanceFrom, m_transferAvoidanceStart, m_transferAvoidanceReturn, m_transferAvoidanceGohome}},
        {m_morePage, m_moreParams, m_morePixmap, {m_moreParams}},
    };
}

// The index is a position in Pages(), so the order of that list and the order of the tabs have to
// stay the same.
bool NcmPlanar::BuildTabPage(int index) { return FillTabPage(Pages(), index); }

Velkor::OM::UpdateResult NcmPlanar::update()
{
    // Without tabs there is no current page to fill or refresh.
    if (!GetTabsComponent())
        return Velkor::OM::UpdateNotHandled;
    // The current page is filled while the arguments are evaluated, before the refresh starts, and
    // the result tells the refresh whether this call filled it.
    RefreshTabPages(Pages(), BuildTabPage(CurrentTabPage()));
    return Velkor::OM::UpdateNotHandled;
}

void NcmPlanar::implement_keyboard_focus_notify(Velkor::OM::Object* object, bool gained)
{
    // The whole page list is passed, since the focused object may belong to a panel on any of the
    // pages.
    ShowPictureOfFocus(Pages(), object, gained);
}

const char* NcmPlanar::ask_help_context() { return "UI_CAM_NON_CUTTING_PLANAR"; }

int NcmPlanar::step_status() { return 1; }

} // namespace Velkor::CamUI
