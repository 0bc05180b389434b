// Machine tool positioning: while it is on, the machine's kinematic model
// follows the manipulator that carries the tool, through the host's
// positional simulation; a tool axis the machine cannot hold is reported
// and the tool is coloured until the axis is reachable again.
#pragma once

namespace Velkor::Sim {
class IPositionalIsv;
}

#include "CamUI_MachineToolPositioning_SchemaRegistrant.hxx"
#include "frameset/Manip.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class MachineToolPositioning : public Velkor::UICOMP, public Velkor::UI::FW::IManipListener {
    CAMUI_CLASS(MachineToolPositioning)
public:
    void InitCreate(Velkor::CUTTER* cutter, const char* label, bool initialState);

    // The manipulator the tool is shown at; the object hears its drags.
    void SetManipulator(Velkor::UICOMP_manip* manipulator);
    // Switches positioning on or off, as far as a loaded machine allows.
    void SetPositioningSensitivity(bool on);
    void SetPositioningActive(bool on);
    // Warns when the machine does not hold `axis`, and colours the tool occurrence.
    void PositionToToolAxis(Velkor::OM::tag_t toolOccurrence, const double axis[3]);
    // Moves the machine to the manipulator (its set-up move, or a drag).
    void DragMachine(bool setup);
    // The tool axis the machine holds; (0, 0, 1) while positioning is off.
    void GetMachineToolAxis(double axis[3]);
    bool IsPositioningActive() const { return m_pisv != nullptr; }
    // Set by a drag of the machine; the tool dialogs clear it.
    bool IsDragMachine() const { return m_isDragMachine; }
    void SetDragMachine(bool drag) { set_m_isDragMachine(drag); }
    bool IsMachineLoaded();
    void Deactivate();

    Velkor::OM::UpdateResult update() override;
    void OnManipulatorDrag(int reason) override;

};

} // namespace Velkor::CamUI
