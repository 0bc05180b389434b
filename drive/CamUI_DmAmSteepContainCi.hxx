// Steep containment of area milling: the "Method" ("##119None", "Non-steep",
// "Directional Steep") and, for either kind of steep cutting, the "Steep
// Angle". A change of method reaches the cut angle and the other items.
#pragma once

#include "CamUI_DmAmSteepContainCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class DmAmSteepContainCi : public SCDriveMethodCi {
    CAMUI_CLASS(DmAmSteepContainCi)
public:
    static constexpr int CutAngleItem = 102;

    // With a builder: keep it, init on it, post_init; else the panel stays empty.
    void InitCreate(Velkor::CamBuilder::DmAmBuilder* builder);

    void SetCompSensitivity() override;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetSteepOptionComp() const { return m_amSteepOption; }
    InheritableDouble* GetSteepAngle() const { return m_amSteepAngle; }
};

} // namespace Velkor::CamUI
