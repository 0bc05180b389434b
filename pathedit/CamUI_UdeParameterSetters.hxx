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

} // namespace Velkor::CamUI
