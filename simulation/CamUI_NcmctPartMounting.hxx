// "Part Mounting": the user picks the workpiece parts and chooses how the
// machine model is placed on them and where its geometry goes on layers.
// The dialog only fills the host's builder, which it never deletes.
#pragma once

#include "blocks/CoordSystem.hxx"
#include "blocks/Selection.hxx"
#include "frameset/UICOMP.hxx"
#include "frameset/Widgets.hxx"

#include "CamUI_NcmctPartMounting_SchemaRegistrant.hxx"

namespace Velkor::CamBuilder {
class NcmctPartMountingBuilder;
}

namespace Velkor::CamUI {

class NcmctPartMounting : public Velkor::UICOMP {
    CAMUI_CLASS(NcmctPartMounting)
public:
    static constexpr int OrientToMainMcs = 0;
    static constexpr int UseAssemblyPositioning = 1;
    static constexpr int UsePartMountJunction = 2;
    static constexpr int UseOldTransformation = 3;
    static constexpr int LayerAsSpecified = 3;

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    const char* ask_help_context() override;

    Velkor::UICOMP_enum* PositioningField() const { return m_positioning; }
    Velkor::UICOMP_coord_system* JunctionBlock() const { return m_partMountJunction; }
    Velkor::UICOMP_group* LayerSettingsGroup() const { return m_groupLayerSettings; }
    Velkor::UICOMP_enum* LayerOptionField() const { return m_layerOption; }
    Velkor::UICOMP_integer* LayerField() const { return m_layer; }
    Velkor::UICOMP_selection* PartSelection() const { return m_selectionPart; }

private:
    Velkor::CamBuilder::NcmctPartMountingBuilder* Builder() const;
    void ShowForPositioning(int positioning);
    void LayoutOnce();
    void FillPartsFromModel();
    Velkor::OM::UpdateResult PartsPicked();
    int WriteMounting(int operation, int value);

    // The host lays the dialog out again after set-up; set-up's choices stay.
    bool m_laidOut = false;
};

} // namespace Velkor::CamUI
