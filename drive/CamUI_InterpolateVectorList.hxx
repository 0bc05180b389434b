// What the two vector interpolation lists share: the user picks a data
// point's point on the drive (the interpolation processor corrects it) and
// gives the tool axis there, in a row or by dragging the tool shown at the
// selected data point with its manipulator; each change reaches the builder
// through "CAM.InterpolateVector". The variable list and the advanced list
// (the multi-blade drive methods) differ in their columns and label.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "CamUI_InterpolateVectorList_SchemaRegistrant.hxx"
#include "drive/CamUI_InterpolateList.hxx"

namespace Velkor::CamUI {

class InterpolateVector;
class ToolDisplayDynamic;

class InterpolateVectorList : public InterpolateList {
    CAMUI_CLASS(InterpolateVectorList)
public:
    // The user dragged or turned the manipulator: the selected data point follows.
    virtual void ApplyToolPosition();
    virtual void ShowToolAtSelectedItem();
    virtual ToolDisplayDynamic* GetToolDisplay();
    // Shows the vector beside the point (nothing here).
    virtual void UpdateVectorLabel(const double point[3], const double vector[3]);
    virtual int GetNumColumns();
    // The selected data point takes `vector` as its tool axis.
    virtual void SetSelectedVector(const double vector[3]);

    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;
    void SetCompSensitivity() override;
    void ResetList() override;
    void ResetSelectedItem() override;
    void ShowHandles(bool show) override;
    void OnItemFocus(Velkor::OM::Object* component, bool gained) override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    bool IsAddNewEvent() const { return m_addNewEvent; }
    bool IsToolSetup() const { return m_isToolSetup; }

protected:
    // The column texts of a completed row: number, "sys" or "user", then
    // `extra` (the advanced list's rail and U parameter), then I, J and K in
    // work coordinates.
    std::vector<std::string> VectorRowTexts(int index, const std::vector<std::string>& extra);
    // The vector in work coordinates.
    static void WorkVector(const double vector[3], double work[3]);
    // Shows the tool at the point along the axis, oriented by the selected data point's reference direction.
    void DisplayToolAtDataPoint(const double point[3], const double axis[3]);
    // One row a data point of the builder, its texts from `texts` (data point index).
    using VectorRowTextsOf = std::function<std::vector<std::string>(int index)>;
    void PopulateVectorRows(const VectorRowTextsOf& texts);
    // A completed row's texts rewritten from its data point.
    void RewriteVectorRow(Velkor::UICOMP* row, const VectorRowTextsOf& texts);
    // The list's columns and the row it adds.
    void SetUpColumns(int count, const char* const* titles, const char* applicationId);

private:
    InterpolateFamily Family();
    Velkor::CamBuilder::InterpolateVector* VectorBuilder() const;
    InterpolateVector* SelectedRow() const;
    // The row's event: false when the update ends there (a refused point).
    enum class RowUpdate { Unhandled, Handled, Stop };
    RowUpdate UpdateRow(InterpolateVector* row);
    bool GiveRowVector(InterpolateVector* row, const double vector[3]);
    bool KeepsDriveOrder();
    // A refused add or edit: the row shows the builder's data point again (a new row shows no point).
    void ShowHeldDataPoint(InterpolateVector* row);
    // The tool shown at the selected row, the host tool display readied once.
    void ShowToolAtSelectedRow();
    bool MachineFollowsToolAxis() const;
    void SetUpToolDisplay();
    void CreateVectorLabel();
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
};

} // namespace Velkor::CamUI
