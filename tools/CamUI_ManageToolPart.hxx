// The tool-as-part panel: a tool modelled as a part of its own is exported
// to a file and mounted on the machine. The user switches the export on,
// gives the mounting and tool-tip junctions and selects the bodies that cut.
// The two groups follow the export switch.
#pragma once

#include "CamUI_ManageToolPart_SchemaRegistrant.hxx"
#include "blocks/CoordSystem.hxx"
#include "framework/CamUI_CamCiBaseComp.hxx"

namespace Velkor::CamUI {

class ManageToolPart : public CamCiBaseComp {
    CAMUI_CLASS(ManageToolPart)
public:
    virtual void SetExportToggleVisibility(bool visible);
    virtual void SetJunctionGroupVisibility(bool visible);
    virtual void SetCuttingGroupVisibility(bool visible);
    virtual void RegenerateMountingJunction();
    virtual void RegenerateToolTipJunction();
    // Hands the value to the builder's junction display setting.
    virtual void ForwardToBuilder(int value);
    virtual Velkor::OM::tag_t GetToolTipJunction();
    // What the builder keeps with its tool-tip junction (the turning tool
    // dialog reads it as the junction's tracking-point number).
    virtual int GetBuilderJunctionTag();
    virtual bool ComputeTrackPointOffsetsFromJunctions(double* x, double* y);

    Velkor::OM::UpdateResult update() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_toggle* GetExportToggle() const { return m_exportToolPartToggle; }
    Velkor::UICOMP_coord_system* GetMountingJunction() const { return m_mountingJunction; }
    Velkor::UICOMP_coord_system* GetToolTipJunctionField() const { return m_r1ToolTipJunction; }
    Velkor::UICOMP_selection* GetCuttingGeometries() const { return m_cuttingGeometries; }
    Velkor::UICOMP_group* GetJunctionGroup() const { return m_junctionGroup; }
    Velkor::UICOMP_group* GetCuttingGroup() const { return m_cuttingGroup; }

private:
    Velkor::CamBuilder::ManageToolPartBuilder* PartBuilder() const;
    void CreateJunctions(Velkor::CamBuilder::ManageToolPartBuilder* builder);
    void CreateCuttingGeometries(Velkor::CamBuilder::ManageToolPartBuilder* builder);
    void ShowBuilderCuttingGeometries(Velkor::CamBuilder::ManageToolPartBuilder* builder);
    // Writes the coordinate system the field holds through `operation` and redraws it.
    void WriteJunction(Velkor::UICOMP_coord_system* field, int operation);
    void WriteCuttingGeometries();
};

// The host's transform options for a junction of the tool: no inferred
// coordinate system, one made only dynamically. The tool-as-part panel and
// the solid tool's mounting junction share them.
UI_XFORM_options_s JunctionTransformOptions();

} // namespace Velkor::CamUI
