// The "Non Cutting Moves" dialog of the hole-machining operations (cylinder
// and thread milling): six tab pages (Engage, Retract, Overlap,
// Transfer/Rapid, Avoidance, More), all filled when the dialog opens, each
// page with a picture that follows the focused widget.
#pragma once

#include <vector>

#include "CamUI_NcmHoleMachining_SchemaRegistrant.hxx"
#include "noncutting/CamUI_NcmSubop.hxx"

namespace Velkor::CamBuilder {
class NcmHoleMachining;
}

namespace Velkor::CamUI {

class NcmHoleMachining : public NcmSubop {
    CAMUI_CLASS(NcmHoleMachining)
public:
    Velkor::OM::UpdateResult update() override;
    const char* ask_help_context() override;
    int step_status() override;

    // The pages in order; none without a hole-machining non-cutting builder.
    std::vector<NcmTabPage> Pages() const;

    NcmHoleMachiningEngRet* GetEngage() const { return m_engage; }
    NcmHoleMachiningEngRet* GetEngageInitial() const { return m_engageInitial; }
    NcmHoleMachiningEngRet* GetRetract() const { return m_retract; }
    NcmHoleMachiningEngRet* GetRetractFinal() const { return m_retractFinal; }
    NcmHoleMachiningStartPoints* GetStartPoints() const { return m_startPointsParams; }
    NcmClearance* GetClearance() const { return m_transferClearance; }
    NcmHoleMachiningTransferTypes* GetTransferInitial() const { return m_transferInitial; }
    NcmHoleMachiningTransferTypes* GetTransferFinal() const { return m_transferFinal; }
    NcmAvoidancePoint* GetAvoidanceFrom() const { return m_transferAvoidanceFrom; }
    NcmHoleMachiningCutcom* GetCutcom() const { return m_cutcomParams; }

private:
    // A page titled `title` holding its parameters beside its picture.
    static Velkor::UICOMP_group* MakeFilledPage(const char* title, Velkor::UICOMP* parameters, PictureCi* picture);
};

} // namespace Velkor::CamUI
