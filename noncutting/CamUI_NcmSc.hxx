// The "Non Cutting Moves" dialog of the surface-contour operations: five tab
// pages (Engage, Retract, Transfer/Rapid, Avoidance, More) of non-cutting
// move panels on the operation's non-cutting builder, each page with a
// picture that follows the focused widget. The operation dialog opens it by
// class name on that builder.
#pragma once

#include <vector>

#include "CamUI_Ncm_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmSubop.hxx"

namespace Velkor::CamBuilder {
class NcmScBuilder;
}

namespace Velkor::CamUI {

class NcmSc : public NcmSubop {
    CAMUI_CLASS(NcmSc)
public:
    // Fills the page of `index` the first time; false when it was filled already.
    virtual bool BuildTabPage(int index);

    Velkor::OM::UpdateResult update() override;
    const char* ask_help_context() override;
    int step_status() override;

    // The pages in order, with their parameters, pictures and the panels
    // whose handles show only while the page is current; none without a
    // surface-contour non-cutting builder.
    std::vector<NcmTabPage> Pages() const;

    NcmScEngRet* GetEngageOpenArea() const { return m_engageOpenArea; }
    NcmScEngRet* GetEngageAgainstCheck() const { return m_engageAgainstCheck; }
    NcmScEngRet* GetEngageInitial() const { return m_engageInitial; }
    NcmScEngRet* GetRetractOpenArea() const { return m_retractOpenArea; }
    NcmScEngRet* GetRetractAgainstCheck() const { return m_retractAgainstCheck; }
    NcmScEngRet* GetRetractFinal() const { return m_retractFinal; }
    NcmScRegionDistance* GetRegionDistance() const { return m_transferRegionDistance; }
    NcmClearance* GetCommonClearance() const { return m_transferCommonClearance; }
    NcmTransfer* GetTransferBetweenRegions() const { return m_transferBetweenRegions; }
    NcmTransfer* GetTransferWithinRegions() const { return m_transferWithinRegions; }
    NcmTransfer* GetTransferInitialFinal() const { return m_transferInitialFinal; }
    NcmMaxToolAxisChange* GetMaxToolAxisChange() const { return m_maxToolAxisChange; }
    NcmScSmoothing* GetSmoothing() const { return m_smoothing; }
    NcmAvoidancePoint* GetAvoidanceFrom() const { return m_transferAvoidanceFrom; }
    NcmAvoidancePoint* GetAvoidanceGohome() const { return m_transferAvoidanceGohome; }
    NcmCollisionCheck* GetCollisionCheck() const { return m_moreCollisionCheck; }
    NcmOutputContactData* GetOutputContactData() const { return m_moreOutputContactData; }

private:
    void MakeEngRetPages(Velkor::CamBuilder::NcmScBuilder* builder);
    void MakeTransferPage(Velkor::CamBuilder::NcmScBuilder* builder);
    void MakeAvoidancePage(Velkor::CamBuilder::NcmScBuilder* builder);
    void MakeMorePage(Velkor::CamBuilder::NcmScBuilder* builder);
};

} // namespace Velkor::CamUI
