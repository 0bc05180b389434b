/*
 * Assembles a tabbed dialog from panels that each edit one part of the surface-contour builder.
 * implement_init makes the panels, then a parameter group and a picture for each page, and leaves
 * the pages themselves empty. Pages() describes the result as a list that the tab, picture and
 * focus code share. BuildTabPage fills a page from that list when it becomes current, so only the
 * page in view is filled at the start and update() takes care of the others.
 */
#include "noncutting/CamUI_NcmSc.hxx"

#include "artisan/NcmAvoidancePointBuilder.hxx"
#include "artisan/NcmScBuilder.hxx"
#include "artisan/NcmScParts.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_PictureCi.hxx"
#include "frameset/Containers.hxx"
#include "frameset/Framework.hxx"
#include "frameset/Widgets.hxx"
#include "noncutting/CamUI_NcmAvoidancePoint.hxx"
#include "noncutting/CamUI_NcmClearance.hxx"
#include "noncutting/CamUI_NcmCollisionCheck.hxx"
#include "noncutting/CamUI_NcmMaxToolAxisChange.hxx"
#include "noncutting/CamUI_NcmOutputContactData.hxx"
#include "noncutting/CamUI_NcmScEngRet.hxx"
#include "noncutting/CamUI_NcmScRegionDistance.hxx"
#include "noncutting/CamUI_NcmScSmoothing.hxx"
#include "noncutting/CamUI_NcmTransfer.hxx"

namespace Velkor::CamUI {

namespace {

using ScNcmBuilder = Velkor::CamBuilder::NcmScBuilder;

// An engage or retract panel of the dialog.
struct ScEngRetPanel {
    // The setter of the member that keeps the panel, called on this dialog. Setter and builder
    // getter sit in one row, so a panel cannot be stored under one name and edit another's data
    // without the row showing it.
    void (NcmSc::*store)(NcmScEngRet*);
    Velkor::CamBuilder::NcmScEngRetBuilder* (ScNcmBuilder::*builder)();
    const char* label;
    // Tells the panel its role: 0 for open area, 1 for against part or check, 2 for initial and 3
    // for final.
    int context;
    bool expanded;
    // False just for the open area panels, the first of each page.
    bool allowSame;
    // True just for the "Against Part/Check" panels.
    bool linearOnly;
};

// Works like the engage and retract rows: a setter, a builder getter and the arguments for the
// factory.
struct ScAvoidancePanel {
    void (NcmSc::*store)(NcmAvoidancePoint*);
    Velkor::CamBuilder::NcmAvoidancePointBuilder* (ScNcmBuilder::*builder)();
    const char* label;
    const char* word;
    bool gohome;
};

} // namespace

// Without the non-cutting builder of a surface-contour operation the dialog has no pages.
void NcmSc::implement_init(Velkor::OM::MethodicObject*)
{
    // The options can be null, so each use is guarded, and the dialog is still built without them.
    Velkor::UIFW_options* options = ask_ui_options();
    if (options)
        options->SetDockPolicy(false);
    set_reset_visibility(false);
    if (options)
        options->SetFavoriteMenuDisabled(true);

    // The class check has to come before the static_cast below, which does no check of its own. On
    // a return here the page members stay unset, and Pages() gives an empty list.
    if (!IsA(GetNcmBuilder(), Velkor::CamBuilder::NcmScBuilderClassId))
        return;
    auto* builder = static_cast<ScNcmBuilder*>(GetNcmBuilder());
    MakeEngRetPages(builder);
    MakeTransferPage(builder);
    MakeAvoidancePage(builder);
    MakeMorePage(builder);
    // Pages() reads the members, so the four calls above must be finished by now.
    SetTabPages(Pages());
    // Fills just the current page, since the Make methods leave the pages empty.
    BuildTabPage(CurrentTabPage());
}

void NcmSc::MakeEngRetPages(Velkor::CamBuilder::NcmScBuilder* builder)
{
    // The third panel differs between the two tables: engage ends with "Initial" in context 2,
    // retract with "Final" in context 3.
    const ScEngRetPanel engages[] = {
        {&NcmSc::set_m_engageOpenArea, &ScNcmBuilder::GetEngageOpenAreaBuilder, "Open Area", 0, true, false, false},
        {&NcmSc::set_m_engageAgainstCheck, &ScNcmBuilder::GetEngageAgainstCheckBuilder, "Against Part/Check", 1, false,
         true, true},
        {&NcmSc::set_m_engageInitial, &ScNcmBuilder::GetEngageInitialBuilder, "Initial", 2, false, true, false},
    };
    const ScEngRetPanel retracts[] = {
        {&NcmSc::set_m_retractOpenArea, &ScNcmBuilder::GetRetractOpenAreaBuilder, "Open Area", 0, true, false, false},
        {&NcmSc::set_m_retractAgainstCheck, &ScNcmBuilder::GetRetractAgainstCheckBuilder, "Against Part/Check", 1,
         false, true, true},
        {&NcmSc::set_m_retractFinal, &ScNcmBuilder::GetRetractFinalBuilder, "Final", 3, false, true, false},
    };
    // Each panel is made and stored through its row. The loop must finish before the parameter
    // group is made, because the group takes the panels from the members.
    for (const ScEngRetPanel& panel : engages)
        (this->*panel.store)(NcmScEngRetFactory::Engage((builder->*panel.builder)(), panel.label, panel.context,
                                                        panel.expanded, panel.allowSame, panel.linearOnly));
    set_m_engageParams(MakeParameterGroup({m_engageOpenArea, m_engageAgainstCheck, m_engageInitial}));
    // Follows the group, which the picture is made from. The other pages keep the same order of
    // panels, group, picture and page.
    set_m_engagePixmap(MakePagePicture(m_engageParams));
    set_m_engagePage(MakeEmptyPage("Engage"));
    for (const ScEngRetPanel& panel : retracts)
        (this->*panel.store)(NcmScEngRetFactory::Retract((builder->*panel.builder)(), panel.label, panel.context,
                                                         panel.expanded, panel.allowSame, panel.linearOnly));
    set_m_retractParams(MakeParameterGroup({m_retractOpenArea, m_retractAgainstCheck, m_retractFinal}));
    set_m_retractPixmap(MakePagePicture(m_retractParams));
    set_m_retractPage(MakeEmptyPage("Retract"));
}

// The between-regions transfer comes before the within-regions one.
void NcmSc::MakeTransferPage(Velkor::CamBuilder::NcmScBuilder* builder)
{
    set_m_transferRegionDistance(NcmScRegionDistanceFactory::Create(builder));
    set_m_transferCommonClearance(NcmClearanceFactory::Create(builder->GetTransferCommonClearanceBuilder(), true));
    // The factory result is tested before use, as it is for the transfers and the tool axis panel
    // below.
    if (m_transferCommonClearance)
        m_transferCommonClearance->set_title("Common Clearance");
    const struct {
        void (NcmSc::*store)(NcmTransfer*);
        Velkor::CamBuilder::NcmTransferBuilder* (ScNcmBuilder::*builder)();
        const char* title;
    } transfers[] = {
        {&NcmSc::set_m_transferBetweenRegions, &ScNcmBuilder::GetTransferBetweenRegionsBuilder, "Between Regions"},
        {&NcmSc::set_m_transferWithinRegions, &ScNcmBuilder::GetTransferWithinRegionsBuilder, "Within Regions"},
        {&NcmSc::set_m_transferInitialFinal, &ScNcmBuilder::GetTransferInitialFinalBuilder, "Initial and Final"},
    };
    for (const auto& transfer : transfers) {
        // A null result is stored too, so the member reflects that there is no panel, and just the
        // title and the folded state are skipped.
        NcmTransfer* panel = NcmTransferFactory::Create((builder->*transfer.builder)());
        (this->*transfer.store)(panel);
        if (panel) {
            panel->set_title(transfer.title);
            panel->set_group_expanded_state(false);
        }
    }
    set_m_maxToolAxisChange(NcmMaxToolAxisChangeFactory::Create(builder));
    if (m_maxToolAxisChange) {
        m_maxToolAxisChange->set_group_expanded_state(false);
        // Read from the builder once, while the page is made; update() does not look at it again.
        m_maxToolAxisChange->set_visibility(builder->AppliesToolAxisChange());
    }
    set_m_smoothing(NcmScSmoothingFactory::Create(builder));
    set_m_transferParams(MakeParameterGroup({m_transferRegionDistance, m_transferCommonClearance,
                                             m_transferBetweenRegions, m_transferWithinRegions, m_transferInitialFinal,
                                             m_maxToolAxisChange, m_smoothing}));
    set_m_transferPixmap(MakePagePicture(m_transferParams));
    set_m_transferPage(MakeEmptyPage("Transfer/Rapid"));
}

void NcmSc::MakeAvoidancePage(Velkor::CamBuilder::NcmScBuilder* builder)
{
    // The go-home row is the only one with the last flag set. The word is handed to the factory
    // beside the label and is not shown text in this table.
    const ScAvoidancePanel points[] = {
        {&NcmSc::set_m_transferAvoidanceFrom, &ScNcmBuilder::GetTransferAvoidanceFromBuilder, "##07From Point", "from",
         false},
        {&NcmSc::set_m_transferAvoidanceStart, &ScNcmBuilder::GetTransferAvoidanceStartBuilder, "Start Point", "start",
         false},
        {&NcmSc::set_m_transferAvoidanceReturn, &ScNcmBuilder::GetTransferAvoidanceReturnBuilder, "Return Point",
         "return", false},
        {&NcmSc::set_m_transferAvoidanceGohome, &ScNcmBuilder::GetTransferAvoidanceGohomeBuilder, "Go Home Point",
         "gohome", true},
    };
    for (const ScAvoidancePanel& point : points)
        (this->*point.store)(
            NcmAvoidancePointFactory::Create((builder->*point.builder)(), point.label, point.word, point.gohome));
    set_m_avoidanceParams(MakeParameterGroup({m_transferAvoidanceFrom, m_transferAvoidanceStart,
                                              m_transferAvoidanceReturn, m_transferAvoidanceGohome}));
    set_m_avoidancePixmap(MakePagePicture(m_avoidanceParams));
    set_m_avoidancePage(MakeEmptyPage("Avoidance"));
}

void NcmSc::MakeMorePage(Velkor::CamBuilder::NcmScBuilder* builder)
{
    set_m_moreCollisionCheck(NcmCollisionCheckFactory::Create(builder));
    set_m_moreOutputContactData(NcmOutputContactDataFactory::Create(builder));
    // The group is also what Pages() lists as this page's panel, in place of the two panels inside
    // it.
    set_m_moreParams(MakeParameterGroup({m_moreCollisionCheck, m_moreOutputContactData}));
    set_m_morePixmap(MakePagePicture(m_moreParams));
    set_m_morePage(MakeEmptyPage("More"));
}

std::vector<NcmTabPage> NcmSc::Pages() const
{
    // The engage page is made before the others in the same run of implement_init, so its absence
    // stands for a dialog without pages.
    if (!m_engagePage)
        return {};
    // The order here is the tab order, and BuildTabPage's index counts along it: 0 is Engage and 4
    // is More. The last list of an entry is not the whole content of the page: Transfer/Rapid
    // leaves out the region distance, the tool axis change and the smoothing, which are still in
    // its parameter group. A new panel has to be added to the group, and here too if its handles
    // should follow the page.
    return {
        {m_engagePage, m_engageParams, m_engagePixmap, {m_engageOpenArea, m_engageAgainstCheck, m_engageInitial}},
        {m_retractPage, m_retractParams, m_retractPixmap, {m_retractOpenArea, m_retractAgainstCheck, m_retractFinal}},
        {m_transferPage,
         m_transferParams,
         m_transferPixmap,
         {m_transferCommonClearance, m_transferWithinRegions, m_transferBetweenRegions, m_transferInitialFinal}},
        {m_avoidancePage,
         m_avoidanceParams,
         m_avoidancePixmap,
         {m_transferAvoidanceFrom, m_transferAvoidanceStart, m_transferAvoidanceReturn, m_transferAvoidanceGohome}},
        {m_morePage, m_moreParams, m_morePixmap, {m_moreParams}},
    };
}

// The list is made anew on each call, so it follows the members as they are now.
bool NcmSc::BuildTabPage(int index) { return FillTabPage(Pages(), index); }

Velkor::OM::UpdateResult NcmSc::update()
{
    // Without tabs there is no current page to fill or refresh.
    if (!GetTabsComponent())
        return Velkor::OM::UpdateNotHandled;
    // BuildTabPage runs as an argument, so a page shown for the first time is filled before the
    // refresh starts. Its result tells the refresh whether that happened in this call: true on the
    // first visit to a tab, false on later ones.
    RefreshTabPages(Pages(), BuildTabPage(CurrentTabPage()));
    return Velkor::OM::UpdateNotHandled;
}

void NcmSc::implement_keyboard_focus_notify(Velkor::OM::Object* object, bool gained)
{
    // The page list lets the shared code find which page's picture belongs to the focused object.
    ShowPictureOfFocus(Pages(), object, gained);
}

const char* NcmSc::ask_help_context() { return "UI_CAM_NON_CUTTING_SC"; }

int NcmSc::step_status() { return 1; }

} // namespace Velkor::CamUI
