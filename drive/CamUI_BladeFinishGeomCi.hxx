// "Geometry to Finish" of blade finishing ("Blade", "Splitter 1" ...) and of
// blend finishing ("Blade Blend", "Splitter 1 Blend" ...): the blade and
// each of its splitters, at most five.
#pragma once

#include "CamUI_BladeFinishGeomCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class BladeFinishGeomCi : public SCDriveMethodCi {
    CAMUI_CLASS(BladeFinishGeomCi)
public:
    static constexpr int MostSplitters = 5;

    // With a builder that holds its parameter object: keep it, the choices
    // of drive method `driveMethod` for the blade and `splitterCount`
    // splitters (more than five are cut to five), init on the parameter
    // object, post_init.
    void InitCreate(Velkor::CamBuilder::BladeFinishGeom* builder, int driveMethod, int splitterCount);

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetGeometryComp() const { return m_geomToFinish; }
};

} // namespace Velkor::CamUI
