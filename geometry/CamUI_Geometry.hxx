// The editor of a new-style geometry: its ordered sets in a list, the
// options of the current set below it, "Preselect" and "Topology" beside
// it, and the current set's custom data in the graphics window. Picks of
// several assembly components become one set per component.
#pragma once

#include <vector>

#include "CamUI_Geometry_SchemaRegistrant.hxx"
#include "blocks/List.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class Geometry;
}

namespace Velkor::CamUI {

class GeometrySet;

// The help context a geometry's options give, or null when they give none.
const char* GeometryHelpContext(Velkor::CamBuilder::Geometry* geometry);

class Geometry : public Velkor::UICOMP, public Velkor::UI::Comp::IReorderObserver {
    CAMUI_CLASS(Geometry)
public:
    void InitCreate(Velkor::CamBuilder::Geometry* geometry);

    virtual void ExpandSelectedSets();
    virtual void GetTypeName(const char** name, const char** picture);
    virtual void PlaceCustomDataBlock(GeometrySet* row);
    virtual void RebuildSetList();
    virtual GeometrySet* GetCurrentSet();
    virtual bool IsCustomDataBlockStale();
    virtual void UpdateSetHighlights();
    // The rows of the sets made, or empty when none was.
    virtual std::vector<GeometrySet*> CreateSetsFromPendingEntities(GeometrySet* row);

    Velkor::OM::UpdateResult update() override;
    int ask_num_popup_items() override;
    void ask_popup_items(Velkor::UIFW_popup_item_s* items) override;
    void focus(bool on) override;
    Velkor::UICOMP* ask_default_focus() override;
    void keyboard_focus_notify(Velkor::OM::Object* child, bool gained) override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_visibility(bool visible) override;
    const char* ask_help_context() override;
    void set_default_configuration() override;
    void OnInsert(Velkor::UICOMP*, Velkor::UICOMP*, int) override {}
    void OnDelete(Velkor::UICOMP*, int) override {}
    void OnMove(Velkor::UICOMP*, Velkor::UICOMP*, int, int) override {}
    void OnSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDeSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;

    Velkor::CamBuilder::Geometry* GetGeometry() const;
    Velkor::UICOMP_group* GetGeometryGroup() const { return m_geometryGroup; }
    Velkor::CamUI::GeometryList* GetGeometryList() const { return m_geometryList; }
    Velkor::CamUI::CustomData* GetCustomGwif() const { return m_customGwif; }
    Velkor::UIFW_gwif_dialog* GetGwifDialog() const { return m_gwifDialog; }
    Velkor::UICOMP_button* GetPreselect() const { return m_preselect; }
    Velkor::UICOMP_button* GetTopology() const { return m_topology; }

    // The list's callbacks.
    Velkor::UICOMP* CreateRow(std::vector<std::string>* texts);
    void DeleteRow(Velkor::UICOMP* row);

private:
    std::vector<GeometrySet*> SetRows();
    std::vector<GeometrySet*> SelectedRows();
    void RefreshRow(GeometrySet* row);
    void RenumberRows();
    void UpdateAddButton();
    void UpdateTopologyVisibility();
    void UpdateMaterialSides();
    void AssociateCustomDataBlock(GeometrySet* row);
    void OnSetListEvent();
    void OnCustomDataBlockEvent();
};

} // namespace Velkor::CamUI
