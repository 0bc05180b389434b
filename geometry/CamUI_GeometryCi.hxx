// The geometry block of an operation dialog: one row per geometry type of
// its builder. Only what the operation dialog uses is here so far.
#pragma once

struct CAM_items_list_s;

namespace Velkor {
class PARAM;
}

#include "CamUI_GeometryCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class GeometryCi : public Velkor::UICOMP {
    CAMUI_CLASS(GeometryCi)
public:
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::GeometryCiBuilder* builder, CAM_items_list_s* items);
    // Recomputes the sensitivity of the rows.
    virtual void UpdateSensitivity();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    int GetGeomCiCount() const { return m_geomCiCount; }
    void* GetParentBuilder() const { return m_parentBuilder; }
    void* GetParentComp() const { return m_parentComp; }
    // Each write is logged for undo first.
    void SetParentBuilder(void* builder);
    void SetParentComp(void* component);
};

// Written by hand: the generated factories know only the object model's types.
struct GeometryCiFactory {
    static GeometryCi* Create(Velkor::PARAM* param, Velkor::CamBuilder::GeometryCiBuilder* builder,
                              CAM_items_list_s* items);
};

} // namespace Velkor::CamUI
