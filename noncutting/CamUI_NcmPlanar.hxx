// The "Non Cutting Moves" dialog of the planar milling operations: six tab
// pages (Engage, Retract, Start/Drill Points, Transfer/Rapid, Avoidance,
// More) of non-cutting move panels on the operation's non-cutting builder,
// each page with a picture that follows the focused widget. The operation
// dialogs open it by class name on that builder.
#pragma once

#include <vector>

#include "CamUI_Ncm_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmSubop.hxx"

namespace Velkor::CamBuilder {
class NcmPlanarBuilder;
}

namespace Velkor::CamUI {

class NcmPlanar : public NcmSubop {
    CAMUI_CLASS(NcmPlanar)
public:
    // Fills the page of `index` the first time; false when it was filled already.
    virtual bool BuildTabPage(int index);

    Velkor::OM::UpdateResult update() override;
    const char* ask_help_context() override;
    int step_status() override;

    // The pages in order, with their parameters, pictures and the panels
    // whose handles show only while the page is current; none without a
    // planar non-cutting builder.
    std::vector<NcmTabPage> Pages() const;

    NcmPlanarEngRet* GetEngageClosedArea() const { return m_engClosedAreaComp; }
    NcmPlanarEngRet* GetEngageOpenArea() const { return m_engOpenAreaComp; }
    NcmPlanarEngRetContainment* GetEngRetContainment() const { return m_engRetContainment; }
    NcmPlanarEngRet* GetEngageInitialClosedArea() const { return m_engInitialClosedArea; }
    NcmPlanarEngRet* GetEngageInitialOpenArea() const { return m_engInitialOpenArea; }
    NcmPlanarEngRet* GetRetract() const { return m_retract; }
    NcmPlanarEngRet* GetRetractFinal() const { return m_retractFinal; }
    NcmPlanarStartPoints* GetStartPoints() const { return m_startPointsParams; }
    NcmClearance* GetClearance() const { return m_transferClearance; }
    NcmPlanarTransferBetweenRegions* GetTransferBetweenRegions() const { return m_transferBetweenRegions; }
    NcmPlanarTransferWithinLevels* GetTransferWithinLevels() const { return m_transferWithinLevels; }
    NcmPlanarTransferBetweenLevels* GetTransferBetweenLevels() const { return m_transferBetweenLevels; }
    Velkor::UICOMP_group* GetTransferInitialFinalGroup() const { return m_transferInitialFinalGroup; }
    NcmPlanarTransferTypes* GetTransferInitial() const { return m_transferInitial; }
    NcmPlanarTransferTypes* GetTransferFinal() const { return m_transferFinal; }
    NcmAvoidancePoint* GetAvoidanceFrom() const { return m_transferAvoidanceFrom; }
    NcmAvoidancePoint* GetAvoidanceStart() const { return m_transferAvoidanceStart; }
    NcmAvoidancePoint* GetAvoidanceReturn() const { return m_transferAvoidanceReturn; }
    NcmAvoidancePoint* GetAvoidanceGohome() const { return m_transferAvoidanceGohome; }
    NcmCollisionCheck* GetCollisionCheck() const { return m_moreCollisionCheck; }
    NcmPlanarCutcom* GetCutcom() const { return m_cutcomParams; }

private:
    void MakeEngagePage(Velkor::CamBuilder::NcmPlanarBuilder* builder);
    void MakeRetractPage(Velkor::CamBuilder::NcmPlanarBuilder* builder);
    void MakeStartPointsPage(Velkor::CamBuilder::NcmPlanarBuilder* builder);
    void MakeTransferPage(Velkor::CamBuilder::NcmPlanarBuilder* builder);
    void MakeAvoidancePage(Velkor::CamBuilder::NcmPlanarBuilder* builder);
    void MakeMorePage(Velkor::CamBuilder::NcmPlanarBuilder* builder);
};

} // namespace Velkor::CamUI
