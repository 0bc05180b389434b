// "Hole or Boss Geometry": which kind of feature an operation machines, the
// thread form and pitch of threaded ones, their positions and the order they
// are machined in, on the host's hole/boss geometry builder. Its four blocks
// keep each other current through IHoleBossListener. OK validates the builder.
#pragma once

#include "CamUI_HoleBossGeom_SchemaRegistrant.hxx"
#include "framework/CamUI_CamBaseDialog.hxx"
#include "geometry/CamUI_BasePositionList.hxx"

namespace Velkor::CamUI {

class HoleBossGeom : public CamBaseDialog, public IHoleBossPositionDialog {
    CAMUI_CLASS(HoleBossGeom)
public:
    BasePositionList* GetActivePositionList() override;
    virtual void UpdateBlockStates();
    // The form-and-pitch group is shown for the threaded types only.
    void ShowFormPitchForType();
    // A type chosen in the open dialog shows or hides the form-and-pitch group.
    Velkor::OM::UpdateResult update() override;

    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    const char* ask_help_context() override;
    bool okay() override;

    HoleBossType* GetHoleBossType() const { return m_holeBossType; }
    HoleBossFormPitch* GetFormPitch() const { return m_formPitch; }
    HoleBossPosition* GetHoleBossPosition() const { return m_holeBossPosition; }
    HoleBossSequence* GetSequence() const { return m_sequence; }
};

// Who listens to whom among the blocks that exist (a missing block leaves an
// empty entry): the type block tells the position then the form-and-pitch
// block, the form-and-pitch and the sequence block tell the position block,
// the position block tells the form-and-pitch block.
void WireHoleBossBlocks(HoleBossType* type, HoleBossFormPitch* formPitch, HoleBossPosition* position,
                        HoleBossSequence* sequence);

} // namespace Velkor::CamUI
