// One optional point of a wire-EDM operation: "None" or "Specify", the
// point, and, where the point's builder allows it, the wire axis through the
// point. While the point is specified its name stands beside it in the
// graphics window.
#pragma once

#include "CamUI_WedmPointDefinition_SchemaRegistrant.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class WedmPointDefinition : public CamCiBaseComp {
    CAMUI_CLASS(WedmPointDefinition)
public:
    enum PointOption : int { NoPoint = 0, SpecifyPoint = 1 };
    enum WireAxisOption : int { WireAxisZm = 0, WireAxisVector = 1 };

    // init on the builder (none: the panel stays without widgets), post_init,
    // and the panel in a group of its own titled `label`.
    void InitCreate(const char* label, Velkor::CamBuilder::WedmPointDefinitionBuilder* builder);

    // Shows the point and the wire axis by the options.
    virtual void UpdateVisibility();
    // Puts the label with the name at the point (only when the field holds
    // one), and titles the point field with the name.
    virtual void UpdateLabel();
    virtual void SetName(const char* name);
    virtual const char* GetName() const;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetPointOptionComp() const { return m_pointOption; }
    Velkor::UICOMP_point* GetPointComp() const { return m_point; }
    Velkor::UICOMP_enum* GetWireAxisOptionComp() const { return m_wireAxisOption; }
    Velkor::UICOMP_vector* GetWireAxisComp() const { return m_wireAxis; }
    DisplayLabel* GetLabel() const { return m_label; }
    bool AllowsWireAxis() const { return m_allowWireAxis; }
};

} // namespace Velkor::CamUI
