// The name of one holding system (a tool holder assembly) in the machine's
// tool-pocket group, on the host's holding-system builder. An empty name is
// refused: the field shows the last name taken again.
#pragma once

#include "CamUI_HoldingSystem_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Validator.hxx"

namespace Velkor::CamBuilder {
class HoldingSystemBuilder;
}

namespace Velkor::CamUI {

class HoldingSystem : public Velkor::UICOMP, public Velkor::UI::FW::IValidator {
    CAMUI_CLASS(HoldingSystem)
public:
    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    bool Validate(Velkor::UICOMP* component) override;

    Velkor::UICOMP_string* GetNameField() const { return m_holdingSystemName; }

private:
    Velkor::CamBuilder::HoldingSystemBuilder* SystemBuilder() const;
};

} // namespace Velkor::CamUI
