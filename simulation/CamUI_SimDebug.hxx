// The "Debug" block of machine simulation, shown only while the host's
// simulation debugging is on: every change goes through the debug builder's
// journalled interface, so that a recorded journal repeats it.
#pragma once

#include "CamUI_SimDebug_SchemaRegistrant.hxx"
#include <vector>

#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class SimDebug : public Velkor::UICOMP {
    CAMUI_CLASS(SimDebug)
    // The panel switches the block's controls while a run goes on.
    friend class IsvControlPanel;
    // The kinematics editors' debug dialog does not offer the ZEP event.
    friend class SimKimDebugOptions;
public:
    void InitCreate(Velkor::CamBuilder::SimDebugBuilder* builder);

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    const char* AskBlockName() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

private:
    // A toggle of the block and the index its flag is journalled with.
    struct Toggle;
    static const std::vector<Toggle>& OptionToggles();
    static const std::vector<Toggle>& TraceToggles();
    // An operation of the debug builder's journalled interface, after the
    // builder's tag; refused or raised, `showHeld` shows what the builder
    // holds again. Answers whether the builder took it.
    template <class ShowHeld, class... Values>
    bool Journal(ShowHeld showHeld, int operation, Values... values);
    // Journals `name` as the output file and shows it.
    void AcceptOutputFile(const char* name);
    void ShowOutputFile();

    // The kinematic model type the builder took last; the builder does not tell it.
    int m_takenKinematicModelType = 0;
};

} // namespace Velkor::CamUI
