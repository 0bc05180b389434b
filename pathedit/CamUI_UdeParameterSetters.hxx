// Journalled writes of one event parameter ("CAM.UdeParameter"), shared by
// the move pages and the user-defined event panels. Each answers what the
// interface answers (0: done); callers may ignore it.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class UICOMP;
}

namespace Velkor::CamBuilder {
class UdeParameter;
}

namespace Velkor::CamUI {

// An optional parameter switched on or off.
int UdeParameterSetActive(Velkor::CamBuilder::UdeParameter* parameter, bool active);
int UdeParameterSetIntegerValue(Velkor::CamBuilder::UdeParameter* parameter, int value);
int UdeParameterSetDoubleValue(Velkor::CamBuilder::UdeParameter* parameter, double value);
int UdeParameterSetBooleanValue(Velkor::CamBuilder::UdeParameter* parameter, bool value);
int UdeParameterSetPointValue(Velkor::CamBuilder::UdeParameter* parameter, Velkor::OM::tag_t point);
int UdeParameterSetVectorValue(Velkor::CamBuilder::UdeParameter* parameter, Velkor::OM::tag_t vector);
int UdeParameterSetStringValue(Velkor::CamBuilder::UdeParameter* parameter, const char* text);
// The text of the chosen option.
int UdeParameterSetOptionValue(Velkor::CamBuilder::UdeParameter* parameter, const char* text);
// After a refused value: the widget (toggle, number, integer, text or
// option) shows the value the parameter holds; a point or a vector is left.
void UdeParameterShowHeld(const Velkor::CamBuilder::UdeParameter* parameter, Velkor::UICOMP* widget);
// What `widget` shows goes to `parameter` as a value of `type`, the letter of
// the event's parameter type; answers the interface's answer. `shown` is
// false, and nothing written, when the widget shows no value of that type.
// Raised, the widget shows what the parameter holds and the error goes on.
int UdeParameterSetShown(Velkor::CamBuilder::UdeParameter* parameter, char type, Velkor::UICOMP* widget, bool* shown);

} // namespace Velkor::CamUI
