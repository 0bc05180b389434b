// The geometry-group dialog of a hole/boss geometry group: a geometry group
// whose item list may hold the type (4273), form-and-pitch (4274), position
// (4276) and sequence (4291) blocks of "Hole or Boss Geometry", on the
// group's hole/boss builder, wired as that dialog wires them.
#pragma once

#include "CamUI_HoleBossGeometry_SchemaRegistrant.hxx"
#include "geometry/CamUI_BasePositionList.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamUI {

class HoleBossGeometry : public FeatureGeom, public IHoleBossPositionDialog {
    CAMUI_CLASS(HoleBossGeometry)
public:
    static constexpr int TypeItem = 4273;
    static constexpr int FormPitchItem = 4274;
    static constexpr int PositionItem = 4276;
    static constexpr int SequenceItem = 4291;

    virtual void SetAllItemsSensitivity();
    BasePositionList* GetActivePositionList() override;

    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    bool CreateBuilder() override;
    void SetItemSensitivity(int code) override;
    void SetDialogSensitivity() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    const char* ask_help_context() override;

    HoleBossType* GetHoleBossType() const { return m_holeBossType; }
    HoleBossFormPitch* GetFormPitch() const { return m_formPitch; }
    HoleBossPosition* GetHoleBossPosition() const { return m_holeBossPosition; }
    HoleBossSequence* GetSequence() const { return m_sequence; }

private:
    LayerComponents HoleBossComponents(int code) const;
    // The group's hole/boss builder (null: the group has none).
    Velkor::CamBuilder::HoleBossGeom* GroupHoleBossBuilder() const;
};

} // namespace Velkor::CamUI
