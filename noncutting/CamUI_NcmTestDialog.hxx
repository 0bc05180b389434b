// A "Non Cutting Moves" dialog for trying the non-cutting move panels as an
// operation would show them: an "Engage" page (closed, open, initial closed
// and initial open area), a "Retract" page (retract and final) and a
// "Clearance" page (the common clearance), on the non-cutting builder of a
// planar operation. The host opens it by class name on that builder.
#pragma once

#include <vector>

#include "CamUI_NcmTestDialog_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmSubop.hxx"

namespace Velkor::CamUI {

class NcmTestDialog : public NcmSubop {
    CAMUI_CLASS(NcmTestDialog)
public:
    // Fills the page of `index` the first time; false when it was filled already.
    virtual bool BuildTabPage(int index);

    Velkor::OM::UpdateResult update() override;

    NcmPlanarEngRet* GetEngageClosedArea() const { return m_engClosedAreaComp; }
    NcmPlanarEngRet* GetEngageOpenArea() const { return m_engOpenAreaComp; }
    NcmPlanarEngRet* GetEngageInitialClosedArea() const { return m_engInitialClosedArea; }
    NcmPlanarEngRet* GetEngageInitialOpenArea() const { return m_engInitialOpenArea; }
    NcmPlanarEngRet* GetRetract() const { return m_retract; }
    NcmPlanarEngRet* GetRetractFinal() const { return m_retractFinal; }
    NcmClearance* GetClearance() const { return m_clearance; }
    // The page groups and their pictures, in page order.
    std::vector<NcmTabPage> Pages() const;
};

} // namespace Velkor::CamUI
