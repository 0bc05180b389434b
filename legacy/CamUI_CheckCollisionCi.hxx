// A single "Collision Check" toggle that a dialog places as one item. It
// writes its state into the collision-check flag of the data object its
// caller hands in, and only into a data object that has that flag: given
// any other object it keeps none and writes nothing. It starts off and does
// not read the flag first: the caller sets what it shows.
#pragma once

namespace Velkor::CamUI {
class CollisionCheckDataObject;
}

#include "CamUI_CheckCollisionCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "framework/CamUI_Export.hxx"

namespace Velkor::CamUI {

class CheckCollisionCi : public Velkor::UICOMP {
    CAMUI_CLASS(CheckCollisionCi)
public:
    void InitCreate(Velkor::OM::Object* data);

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    Velkor::OM::UpdateResult update() override;

    CAMUI_EXPORT CollisionCheckDataObject* GetCompBuilder() const { return m_builder; }
    CAMUI_EXPORT void SetCompBuilder(CollisionCheckDataObject* builder) { set_m_builder(builder); }
    CAMUI_EXPORT Velkor::UICOMP_toggle* GetOnOffCi() const { return m_onOffCi; }
    CAMUI_EXPORT void SetOnOffCi(Velkor::UICOMP_toggle* toggle) { set_m_onOffCi(toggle); }
};

} // namespace Velkor::CamUI
