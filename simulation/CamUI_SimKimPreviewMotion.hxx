// "Preview Motion": the axes of a machine's kinematic model, each of which
// the user drives with a slider or a value field, and, where the model
// allows, the spindle moved about the part with a manipulator. All motion
// goes through a positional simulation on the model; no builder is edited.
#pragma once

namespace Velkor {
class EASYTL_app;
namespace Sim {
class DegofIterator;
class IPositionalIsv;
} // namespace Sim
} // namespace Velkor

#include "CamUI_SimKimPreviewMotion_SchemaRegistrant.hxx"
#include "frameset/TreeList.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class SimKimPreviewMotion : public Velkor::UICOMP {
    CAMUI_CLASS(SimKimPreviewMotion)
public:
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    const char* ask_help_context() override;

    // The manipulator's frame, in and out.
    void AskManipOrigin(double origin[3]);
    void SetManipOrigin(const double origin[3]);
    void AskManipOrientation(double orientation[9]);
    void SetManipOrientation(const double orientation[9]);


private:
    static void OnNodeSelect(Velkor::EASYTL_app* app, int reason, Velkor::EASYTL_node_t node, void* clientData);
    void NodeSelected(Velkor::EASYTL_node_t node);
    void NodeDeselected();
    // Selects an axis row, telling the dialog when `notify` is set.
    void SelectAxis(Velkor::EASYTL_node_t node, bool notify);
    // A new iterator standing on axis `node` (1, 2, ...); null past the last axis.
    Velkor::Sim::DegofIterator* AxisIterator(Velkor::EASYTL_node_t node);
    void ShowAxisValue(double minimum, double maximum, double value);
    void TakeSpindleFrame();
    void MoveSelectedAxis(Velkor::EASYTL_node_t node, double value);
};

} // namespace Velkor::CamUI
