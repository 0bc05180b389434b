// The axis type of a tool-axis builder goes through the journal of its class,
// so that it can be replayed and undone. A write the host refuses is shown
// to the user, and the choice goes back to what the builder holds.
#pragma once

namespace Velkor {
class UICOMP;
class UICOMP_enum;
namespace CamBuilder {
class ToolAxisBase;
}
} // namespace Velkor

namespace Velkor::CamUI {

// The journalled interfaces of the tool-axis builders whose axis type the panels write.
constexpr const char* ToolAxisFixedInterface = "CAM.ToolAxisFixed";
constexpr const char* ToolAxisVariableInterface = "CAM.ToolAxisVariable";

// Writes `code` through `interfaceName`'s set-axis-type operation; on a
// refusal reports its code on the dialog of `panel` and sets `choice` (when
// given) back to the builder's axis type. Answers whether the builder took the code.
bool WriteAxisType(const Velkor::UICOMP* panel, const char* interfaceName, Velkor::CamBuilder::ToolAxisBase* builder,
                   int code, Velkor::UICOMP_enum* choice);

} // namespace Velkor::CamUI
