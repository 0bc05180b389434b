// "Cut Order" ("Pass First", "Region First") of a wire-EDM custom boundary,
// written to its cut-order builder.
#pragma once

#include "CamUI_WedmCutOrder_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class WedmCutOrder : public CamCiBaseComp {
    CAMUI_CLASS(WedmCutOrder)
public:
    // Keeps the builder, init and post_init, and shows the panel in a group
    // of its own.
    void InitCreate(Velkor::CamBuilder::WedmCutOrderBuilder* builder);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::CamBuilder::WedmCutOrderBuilder* GetWedmCutOrderBuilder() const { return m_wedmCutOrderBuilder; }
    Velkor::UICOMP_enum* GetCutOrderComp() const { return m_wedmCutOrder; }
};

} // namespace Velkor::CamUI
