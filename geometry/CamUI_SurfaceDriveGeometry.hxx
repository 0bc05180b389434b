// "Drive Geometry": the drive surfaces of a surface-driven operation, one
// surface a row, rows grouped by "Start Next Row", each surface with its
// custom data, the current row's shown in the graphics window.
#pragma once

#include <string>
#include <vector>

#include "CamUI_SurfaceDriveGeometry_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class SurfaceDriveGeometry;
class SurfaceDriveGeometrySet;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

// Shares its name with the builder class above but is a different type: this one is the list row,
// and it reaches the other through GetSetBuilder().
class SurfaceDriveGeometrySet;

class SurfaceDriveGeometry : public Velkor::UICOMP {
    // The m_ members and their set_m_ functions are not declared below; they come in through this
    // macro or the base class.
    CAMUI_CLASS(SurfaceDriveGeometry)
public:
    // A null set is allowed and gives a row without a builder, as used for the list's seed.
    virtual SurfaceDriveGeometrySet* CreateSetRow(Velkor::CamBuilder::SurfaceDriveGeometrySet* set);
    virtual bool CanPickSurface(Velkor::OM::tag_t surface);
    virtual void PlaceCustomDataBlock(SurfaceDriveGeometrySet* row);
    virtual void UpdateNextRowVisibility();
    // Also moves the focus to the selection.
    virtual void SyncSelection();
    virtual void UpdateDeletable();
    virtual void ShowDriveGeometry(bool show);

    Velkor::OM::UpdateResult update() override;
    void keyboard_focus_notify(Velkor::OM::Object* child, bool gained) override;
    int on_apply() override;
    void on_cancel() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    const char* ask_help_context() override;
    void set_default_configuration() override;

    // Null when the dialog has no drive geometry as its builder.
    Velkor::CamBuilder::SurfaceDriveGeometry* GetDriveGeometry() const;
    Velkor::UICOMP_group* GetGeometryGroup() const { return m_geometryGroup; }
    Velkor::UICOMP_selection* GetSelection() const { return m_selection; }
    Velkor::UICOMP_button* GetNextRow() const { return m_nextRow; }
    Velkor::CamUI::GeometryList* GetGeometryList() const { return m_geometryList; }
    // One block shared by all rows, not the data of a particular row.
    Velkor::CamUI::CustomData* GetCustomGwif() const { return m_customGwif; }
    Velkor::UIFW_gwif_dialog* GetGwifDialog() const { return m_gwifDialog; }
    // True from the press of the button until CreateRow has asked for the empty set.
    bool IsStartingNextRow() const { return m_startNextRow; }

    // The list's callbacks.
    Velkor::UICOMP* CreateRow(std::vector<std::string>* texts);
    // Deletes the row object, so the pointer must not be used afterwards.
    void DeleteRow(Velkor::UICOMP* row);

private:
    std::vector<SurfaceDriveGeometrySet*> SetRows();
    std::vector<SurfaceDriveGeometrySet*> SelectedRows();
    SurfaceDriveGeometrySet* SelectedRow();
    // Does nothing for a row that is not in the list.
    void RefreshRow(SurfaceDriveGeometrySet* row);
    void ShowCurrentBlock(SurfaceDriveGeometrySet* row);
    void GiveBlockValidWords();
    // A null row is ignored.
    void AfterRowChange(SurfaceDriveGeometrySet* row);
    void OnListEvent();
    void OnBlockEvent();
    void OnSelectionEvent();
};

} // namespace Velkor::CamUI
