// "Cut Band" of blend finishing: "Offsets" with the distances on hub and
// blade, or "Stepovers" with their numbers. The dialog takes the distances
// away while the blend finish drives with a reference tool.
#pragma once

#include "CamUI_CutBand_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class CutBand : public SCDriveMethodCi {
    CAMUI_CLASS(CutBand)
public:
    enum BandType : int { Offsets = 0, Stepovers = 1 };

    // With a builder that holds its parameter object: make the five fields
    // on it, init on the parameter object, post_init, show the fields of the
    // band type. The builder is not kept.
    void InitCreate(Velkor::CamBuilder::CutBand* builder);

    void SetCompSensitivity() override;
    // Whether the two distances may be shown; shows or hides them.
    virtual void SetOffsetCompsAvailable(bool available);
    virtual int GetCutBandType();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetCutBandComp() const { return m_cutBand; }
    InheritableDouble* GetBottomDistance() const { return m_regionBandBotDist; }
    InheritableDouble* GetTopDistance() const { return m_regionBandTopDist; }
    Velkor::UICOMP_integer* GetBottomNumber() const { return m_regionBandBotNum; }
    Velkor::UICOMP_integer* GetTopNumber() const { return m_regionBandTopNum; }
    bool IsOffsetCompsAvailable() const { return m_isOffsetCompsAvailable; }
};

} // namespace Velkor::CamUI
