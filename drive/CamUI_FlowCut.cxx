/*
 * Fetches a panel's component builder and narrows it to the flow builder or to a containment,
 * giving null for a missing panel.
 */
#include "drive/CamUI_FlowCut.hxx"

#include "artisan/BoundaryFlowBuilders.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"
#include "framework/CamUI_ClassChecks.hxx"

namespace Velkor::CamUI {

Velkor::CamBuilder::FlowBuilder* FlowBuilderOf(const CamCiBaseComp* panel)
{
    Velkor::JAX_BASE_BUILDER* builder = panel ? panel->GetCompBuilder() : nullptr;
    // The class is checked because the panel hands out its builder only as the base type, so one
    // panel may fail here and pass in FlowContainment.
    return ObjectAs<Velkor::CamBuilder::FlowBuilder>(builder, Velkor::CamBuilder::FlowBuilderClassId);
}

Velkor::CamBuilder::FlowCutSteepContainment* FlowContainment(const CamCiBaseComp* panel)
{
    Velkor::JAX_BASE_BUILDER* builder = panel ? panel->GetCompBuilder() : nullptr;
    return ObjectAs<Velkor::CamBuilder::FlowCutSteepContainment>(builder,
                                                                 Velkor::CamBuilder::FlowCutSteepContainmentClassId);
}

} // namespace Velkor::CamUI
