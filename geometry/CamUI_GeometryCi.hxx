// The geometry block of operation and geometry-group dialogs: one row per
// geometry type that the dialog item list names between its geometry
// markers ("Specify Part", "Specify Blank" ...), each with a select-or-edit
// and a "Display" action, and the "Automatic Walls" toggle when the
// operation identifies walls itself. The rows act on the parameter object's
// legacy geometry through the action set of its class, and on the geometry
// builders of the holding dialog.
#pragma once

struct CAM_items_list_s;
struct CMEM_pool_s;
struct UI_PARAM_ci_geometry_data_s;

namespace Velkor {
class JAX_BUILDER;
class PARAM;
namespace CamBuilder {
class GeometryCiBuilder;
}
namespace CamUI {
class Cstd;
struct GeometryBlockData;
class PreviewBody;
} // namespace CamUI
} // namespace Velkor

#include "CamUI_GeometryCi_SchemaRegistrant.hxx"
#include "frameset/Preview.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/UString.hxx"

namespace Velkor::CamUI {

class GeometryItems;

class GeometryCi : public Velkor::UICOMP, public Velkor::UIFW_preview_source {
    CAMUI_CLASS(GeometryCi)
public:
    // Nothing without a parameter object; else keeps the builder and item
    // list, then init on the parameter object and post_init.
    void InitCreate(Velkor::PARAM* param, Velkor::CamBuilder::GeometryCiBuilder* builder, CAM_items_list_s* items);

    Velkor::PARAM* GetParamObject() const { return m_paramObject; }
    void SetParamObject(Velkor::PARAM* param) { set_m_paramObject(param); }
    Velkor::CamBuilder::GeometryCiBuilder* GetCompBuilder() const { return m_builder; }
    void SetCompBuilder(Velkor::CamBuilder::GeometryCiBuilder* builder) { set_m_builder(builder); }
    Velkor::JAX_BUILDER* GetParentBuilder() const { return m_parentBuilder; }
    void SetParentBuilder(Velkor::JAX_BUILDER* builder) { set_m_parentBuilder(builder); }
    Velkor::CamUI::Cstd* GetParentComp() const { return m_parentComp; }
    void SetParentComp(Velkor::CamUI::Cstd* component) { set_m_parentComp(component); }
    CAM_items_list_s* GetItemList() const { return m_itemList; }
    GeometryBlockData* GetGeomCiData() const { return m_geomCiData; }
    int GetGeomCiCount() const { return m_geomCiCount; }
    // The row of the `index`th geometry type (null for a type without a row).
    GeometryItems* GetGeomItem(int index) const;
    Velkor::UICOMP_toggle* GetAutoWalls() const { return m_geomWall; }

    virtual void UpdateSensitivity();
    // Shows or hides every row of the type.
    virtual void SetItemVisibility(int type, bool visible);
    virtual bool HasGeometry(int type);
    virtual void EraseTemporaryDisplay();
    virtual void DisplayCylindricalGeometry(Velkor::OM::Object* geometry);
    // Labels every row of the type (UTF-8).
    virtual void SetItemLabel(int type, const Velkor::UString& text);
    virtual CMEM_pool_s* GetMemoryPool();
    virtual void CreateGeomComp();

    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    void deactivate() override;
    // Whether leaving the dialog shows the cut volumes of its features: asked
    // of the environment once per process; forgotten as at unload.
    static bool CutVolumePreviewEnabled();
    static void ForgetCutVolumePreview();
    void preview_body(int* count, int** facets) override;

private:
    UI_PARAM_ci_geometry_data_s* Record() const;
    void CollectTypes(Velkor::PARAM* param);
    void InstallActions(Velkor::PARAM* param);
    void PresetFaceMillingRows();
    void AppendItemObject(Velkor::UICOMP* item);
    void CheckItemCount() const;
    void UpdateRowSensitivity(int row);
    bool GeometryGroupRuleHolds(int type) const;
    Velkor::OM::Object* ParentGeometryOf(int type) const;
    int RowOfType(int type) const;
    bool RowHasGeometry(int type);
    bool MixingRuleWarns(int type);
    void PressSelectOrEdit(int row, int type);
    void PressDisplay(int row, int type);
    void SelectOrEditGeometry(int row, int type);
    int CommitParentAndSelect(int row, int type);
    int RunSelection(int row, int type);
    void EditFloorPlane();
    void EditHoleBossGeometry();
    void EditCutVolume(int row);
    void EditMultiBladeGeometry(int type);
    void SpunOutlineChanged(int type);
    void AutoWallsChanged();
    void NotifyGeometryChanged(int type, int row);

    // The body the host preview shows a derived blank with: the component's
    // preview state, which is the host's, not an attribute of the block; the
    // block deletes it with itself.
    PreviewBody* m_previewBody = nullptr;
};

// Written by hand: the generated factories know only the object model's types.
struct GeometryCiFactory {
    static GeometryCi* Create(Velkor::PARAM* param, Velkor::CamBuilder::GeometryCiBuilder* builder,
                              CAM_items_list_s* items);
};

} // namespace Velkor::CamUI
