// The feature-based machining geometry group dialog: the geometry-group
// dialog with the group's geometry parent rule, its list of feature types
// (parameter 5226 of the group), the NC feature type it serves, the
// classification of its recognised features (a tree, a face pick that keeps
// one classification group, "Reclassify"), accessibility vectors and "Select
// Features". The group's feature geometry and the legacy UI object do most
// of the work; the types are stored when the dialog closes.
#pragma once

#include <string>
#include <vector>

#include "CamUI_FeatureBasedGeom_SchemaRegistrant.hxx"
#include "featscan/CheckTree.hxx"
#include "featscan/FeatureBasedGeometry.hxx"
#include "frameset/ListBox.hxx"
#include "geometry/CamUI_FeatureGeom.hxx"

namespace Velkor::CamBuilder {
class FeatureBasedGeomBuilder;
}

namespace Velkor::CamUI {

class FeatureBasedGeom : public FeatureGeom,
                         public Velkor::IUICOMP_list_box_Base::IAddCallback,
                         public Velkor::IUICOMP_list_box_Base::IDeleteCallback {
    CAMUI_CLASS(FeatureBasedGeom)
public:
    static constexpr int BuilderOperation = 27;
    static constexpr int GeometryParentItem = 4194;
    static constexpr int FeatureTypesItem = 4197;
    static constexpr int NcFeatureTypeItem = 8500;
    static constexpr int ClassificationItem = 8501;
    static constexpr int AccessibilityItem = 8502;
    static constexpr int SelectFeaturesItem = 8503;
    static constexpr int FeatureTypesParameter = 5226;

    virtual void UpdateSensitivity();
    virtual void UpdateClassificationTree(Velkor::EASYTL_check_app* app, UI_FBM_geom_classify_s* record);

    Velkor::OM::UpdateResult update() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    int on_okay() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    bool okay() override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    int GetComponentCount(int code) override;
    bool CreateBuilder() override;
    void OnAdd(Velkor::UICOMP_list_box* list) override;
    bool OnDelete(Velkor::UICOMP_list_box* list, const std::vector<int>& rows) override;

    Velkor::UICOMP_button* GetSelectFeaturesButton() const { return m_selectFeaturesBtn; }
    Velkor::UICOMP_enum* GetFeatureType() const { return m_featureType; }
    Velkor::UICOMP_tree_control* GetClassificationTree() const { return m_featureClassificationTree; }
    Velkor::UICOMP_selection* GetClassificationSelection() const { return m_featureClassificationSelection; }
    Velkor::UICOMP_button* GetReclassifyButton() const { return m_featureClassificationBtn; }
    GeometryItems* GetAccessibility() const { return m_featureAccessibility; }
    Velkor::UICOMP_string* GetGeometryParent() const { return m_geomParent; }
    Velkor::UICOMP_list_box* GetFeatureTypesList() const { return m_featureTypesList; }
    Velkor::UICOMP_string* GetFeatureTypeEntry() const { return m_featureTypesString; }
    Velkor::EASYTL_check_app* GetTreeApp() const { return m_treeApp; }
    UI_FBM_geom_classify_s* GetClassification() const { return m_geomClassify; }
    int GetNcFeatureTypeCount() const { return m_numNcFeatureNames; }

private:
    Velkor::CamBuilder::FeatureBasedGeomBuilder* GetFeatureBasedGeomBuilder() const;
    Velkor::OM::tag_t GeometryTag() const;
    LayerComponents FeatureBasedComponents(int code) const;
    void CreateNcFeatureType();
    void CreateClassificationWidgets();
    void CreateFeatureTypesList();
    void ChangeNcFeatureType();
    void KeepPickedGroup();
    void Reclassify();
    std::string HeldGeometryParent() const;
    void WriteGeometryParent();
    void ShowSelectedTypes();
    void HandFeaturesTheirAttributes();
    void StoreFeatureTypes();
    void RefreshClassification();
    int ClassificationGroupCount() const;
};

} // namespace Velkor::CamUI
