// The "Machine Axes Move" page: a distance along each of the machine's
// linear (X, Y, Z) and rotary (A, B, C) axes, each output or not. At most two
// rotary axes move at a time: with two of them output, the third cannot be
// switched on.
#pragma once

#include "CamUI_AlongMachineAxisMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_CustomizedMove.hxx"

namespace Velkor::CamBuilder {
class AlongMachineAxisMoveBuilder;
}

namespace Velkor::CamUI {

class AlongMachineAxisMove : public CustomizedMove {
    CAMUI_CLASS(AlongMachineAxisMove)
public:
    // The rotary rule on the A, B and C output toggles; unless `fromWidgets`,
    // a toggle counts as off also where the builder does not output its axis.
    void ResolveAxesAvailable(bool fromWidgets);

    int GetComponentCount(int itemCode) override;
    void GetComponents(int itemCode, int position, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;

private:
    Velkor::CamBuilder::AlongMachineAxisMoveBuilder* AxesBuilder() const;
    Velkor::UICOMP_toggle* OutputToggle(int axis) const;
    Velkor::UICOMP_double* AxisField(int axis) const;
};

} // namespace Velkor::CamUI
