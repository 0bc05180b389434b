/*
 * Puts the inherited sequencing enum on a flow-cut containment, whose pattern and flow cut type
 * decide when it is shown.
 */
#include "drive/CamUI_FlowSequenceCi.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "drive/CamUI_FlowCut.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

void FlowSequenceCi::InitCreate(Velkor::CamBuilder::FlowCutSteepContainment* containment)
{
    if (!containment || !containment->GetParamObject())
        return;
    // The base is handed only the sequencing builder, so the containment is kept here for
    // FlowContainment to find later.
    SetCompBuilder(containment);
    Sequence::InitCreate(containment->GetSequence());
}

void FlowSequenceCi::SetCompSensitivity()
{
    Velkor::CamBuilder::FlowCutSteepContainment* containment = FlowContainment(this);
    if (!containment || !m_sequence)
        return;
    const int pattern = containment->GetCutPattern();
    // FlowZigZag with FlowMultiplePasses shows the enum; the same pattern with FlowSinglePass
    // hides it.
    m_sequence->set_visibility((pattern == FlowZig || pattern == FlowZigZag || pattern == FlowZigZagWithLifts) &&
                               containment->GetFlowCutType() != FlowSinglePass);
}

// The choice reaches the builder by its binding.
Velkor::OM::UpdateResult FlowSequenceCi::update()
{
    return m_sequence && m_sequence->ask_event() ? Velkor::OM::UpdateHandled : Velkor::OM::UpdateNotHandled;
}

} // namespace Velkor::CamUI
