// "Sides to Cut" of blade and blend finishing; "Opposing Side", "Leading
// Edge" and "Trailing Edge" are never offered.
#pragma once

#include "CamUI_CutSides_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class CutSides : public SCDriveMethodCi {
    CAMUI_CLASS(CutSides)
public:
    // With a builder that holds its parameter object: keep it, make "Sides
    // to Cut", init on the parameter object, post_init.
    void InitCreate(Velkor::CamBuilder::CutSides* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetSidesComp() const { return m_sidesToCut; }
};

} // namespace Velkor::CamUI
