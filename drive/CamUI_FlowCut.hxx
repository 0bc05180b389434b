// What the flow-cut drive panels share: their builders (the flow builder or
// one of its two containments) and the numbers they compare: the flow cut
// patterns in the cut pattern panel's numbering and the flow-cut types.
#pragma once

namespace Velkor::CamBuilder {
class FlowBuilder;
class FlowCutSteepContainment;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class CamCiBaseComp;

enum FlowCutPattern : int {
    FlowNoPattern = 0,
    FlowFollowPeriphery = 2,
    FlowZig = 10,
    FlowZigZag = 11,
    FlowZigZagWithLifts = 14,
    FlowCrosscutZig = 26,
    FlowCrosscutZigZag = 27,
    FlowCrosscutZigZagWithLifts = 28,
    FlowSameAsNonSteep = 29,
};

enum FlowCutType : int { FlowSinglePass = 0, FlowMultiplePasses = 1, FlowReferenceToolOffsets = 2 };

// The panel's flow builder, or null.
Velkor::CamBuilder::FlowBuilder* FlowBuilderOf(const CamCiBaseComp* panel);
// The panel's containment builder, or null.
Velkor::CamBuilder::FlowCutSteepContainment* FlowContainment(const CamCiBaseComp* panel);

} // namespace Velkor::CamUI
