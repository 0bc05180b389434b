// The "Gouge and Collision Check" dialog: checks the operations and groups
// the user selected for gouges, with or without the tool holder, pausing at
// the first gouge or stopping at a limit, reports them and commits the
// builder.
#pragma once

#include "artisan/GougeCheckBuilder.hxx"
#include "frameset/Resetter.hxx"
#include "frameset/Validator.hxx"

#include "CamUI_GougeCheck_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class GougeCheck : public Velkor::UICOMP, public Velkor::UI::FW::IResetter, public Velkor::UI::FW::IValidator {
    CAMUI_CLASS(GougeCheck)
public:
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int on_apply() override;
    bool okay() override;

    bool ResetToDefaults() override;
    bool Validate(Velkor::UICOMP* component) override;

private:
    Velkor::CamBuilder::GougeCheckBuilder* CheckBuilder() const;
};

} // namespace Velkor::CamUI
