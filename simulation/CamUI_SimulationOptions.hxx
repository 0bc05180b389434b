// The "Simulation Options" dialog: every widget writes its value into the
// simulation options builder, through the builder's journalled interface
// while simulation debugging is on; the builder's options record decides
// what is offered.
#pragma once

#include "CamUI_SimulationOptions_SchemaRegistrant.hxx"

#include "artisan/SimulationOptionsBuilder.hxx"
#include "frameset/Resetter.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class SimulationOptions : public Velkor::UICOMP, public Velkor::UI::FW::IResetter {
    CAMUI_CLASS(SimulationOptions)
public:
    virtual void UpdateVisibility();

    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    const char* ask_help_context() override;
    bool ResetToDefaults() override;

private:
    Velkor::CamBuilder::SimulationOptionsBuilder* Builder() const;
    // Writes a value with the builder's setter, or with the journalled
    // operation while debugging (0: the setter always).
    template <class T>
    void Write(void (Velkor::CamBuilder::SimulationOptionsBuilder::*set)(T), int operation, T value);
    void ShowIpwWidgets(bool shown);
    // The IPW choice and the resolution as the IPW-permission flag allows.
    void OfferIpw();
    void SpecifyCollisionPairs();
};

} // namespace Velkor::CamUI
