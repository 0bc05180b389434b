// One row of the geometry block: its label, the select-or-edit action icon
// and the "Display" action icon.
#pragma once

#include "CamUI_GeometryCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class GeometryItems : public Velkor::UICOMP {
    CAMUI_CLASS(GeometryItems)
public:
    void InitCreate(const char* label, const char* tooltip, const char* icon);

    // 1 when the current event came from the select-or-edit icon, 2 from "Display", else 0.
    virtual int AskButtonActivated();
    virtual void SetRowVisibility(bool visible);
    // Label at the left, then the select-or-edit icon, then "Display" at the right.
    virtual void SetAttachments();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_label* GetGeomLabel() const { return m_geomLabel; }
    Velkor::UICOMP_button* GetGeomSelectButton() const { return m_geomSelectAction; }
    Velkor::UICOMP_button* GetGeomDisplayButton() const { return m_geomDisplayAction; }
};

} // namespace Velkor::CamUI
