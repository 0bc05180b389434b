// "Create Axis" / "Edit Axis": one axis of a component of a machine's
// kinematic model, edited on the axis builder the kinematic configurator
// makes. Every change also goes to an axis on a copy of the model, which the
// preview buttons move; the live model and the builder never move.
#pragma once

#include <string>

#include "CamUI_SimKimAxis_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Validator.hxx"
#include "kinema/Kinematics.hxx"

namespace Velkor::CamBuilder {
class SimKimAxisBuilder;
}
namespace Velkor {
struct SV_KIM_junction;
}
namespace Velkor::Sim {
class KinematicsEditorContext;
} // namespace Velkor::Sim

namespace Velkor::CamUI {

class SimKimAxis : public Velkor::UICOMP, public Velkor::UI::FW::IValidator {
    CAMUI_CLASS(SimKimAxis)
public:
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    void default_action() override;
    int on_okay() override;
    bool okay() override { return true; }
    const char* ask_help_context() override;
    bool Validate(Velkor::UICOMP* component) override;

    // The preview's copy of the model and its axis (null before the first preview).
    Velkor::SV_KIM* PreviewModel() const { return static_cast<Velkor::SV_KIM*>(m_kimObjCopy); }
    Velkor::SV_KIM::Axis* PreviewAxis() const;
    Velkor::CamBuilder::SimKimAxisBuilder* Builder() const;

private:
    Velkor::Sim::KinematicsEditorContext* Context() const;
    void GatherJunctions();
    // The first junction of that name in visiting order, and its component.
    const Velkor::SV_KIM_junction* JunctionNamed(const std::string& name) const;
    const Velkor::SV_KIM_junction* ShownJunction() const;
    int TitleIndex(const std::string& name) const;
    bool IsRotary() const;
    void ShowMotion();
    void BuildPreviewModel();
    void MovePreview(double value);
    void Play(bool forward);
    void Step(bool forward);
    void ApplyJunctionByName();
    void ApplyJunctionBySelection();
    void TakeJunction(const Velkor::SV_KIM_junction* junction);
    void DrawAxisHandle();
    Velkor::OM::UpdateResult NameChanged();
};

} // namespace Velkor::CamUI
