// The list editor of the data points of an interpolated tool axis: one row
// panel a data point of the host's interpolation builder, the interpolation
// method, a tilt clearance angle, "Display Interpolated Vectors" and "Reset
// to Default". The vector lists and the angle list build on it; what both
// families do alike with their rows (a new row, deleting, moving, numbering,
// selecting) is here, each list handing in what its family differs in.
//
// The builder answers every journalled add, edit, delete and move with 0 or
// a code; a code is shown to the user and the rows stay as the builder holds
// its data points: a refused move is undone in the rows, a refused edit
// shows the data point again.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "CamUI_InterpolateList_SchemaRegistrant.hxx"
#include "artisan/InterpolateBuilders.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "scribe/Journal.hxx"

namespace Velkor {
class UICOMP_point;
}

namespace Velkor::CamUI {

// What the rows of both families share.
class InterpolateRow {
public:
    // A row the user added is new until its point is picked: it is no data point of the builder yet.
    virtual bool IsNewItem() const = 0;
    virtual void SetNewItem(bool isNew) = 0;
    // The row shows the builder's selected data point.
    virtual void LoadFromBuilder() = 0;
    // The row shows no point (and no vector or angles).
    virtual void ClearDataPoint() = 0;

protected:
    InterpolateRow() = default;
    InterpolateRow(const InterpolateRow&) = default;
    InterpolateRow& operator=(const InterpolateRow&) = default;
    ~InterpolateRow() = default;
};

// What a family's rows differ in for the shared mechanics.
struct InterpolateFamily {
    const char* journal;  // the journalled interface of its data points
    const char* newText;  // column 0 of a new row
    int columns;
    // A row panel on the list builder.
    Velkor::UICOMP* (*makeRow)(Velkor::JAX_BASE_BUILDER* builder);
};

// The squared distance of two points; the lists take two points (or two
// vectors) at most SamePlaceSquared apart as the same.
double InterpolateSquaredDistance(const double a[3], const double b[3]);
constexpr double SamePlaceSquared = 1e-20;

// "Input Validation": the point of a system-defined data point stays where it is.
void ShowSystemPointKept();
// The list a row is in (the parent of the row's parent), or null.
class InterpolateList;
InterpolateList* ListOfRow(const Velkor::UICOMP* row);
// A row whose own data point is system-defined keeps the builder's point:
// the row shows it again and the user is told ("Input Validation"); true then.
bool KeepsSystemPoint(Velkor::UICOMP* row, Velkor::CamBuilder::ToolAxisInterpolate* builder);
// A row tells its parent of the focus one of its own parts gained, as focus on the row itself.
void ForwardRowFocus(Velkor::UICOMP* row, bool keyboard, bool gained, bool ownPart);
// The point block shows data point `index` at `point`: its point object when
// the builder has one, and the builder takes the block's.
void ShowBuilderPoint(Velkor::UICOMP_point* block, Velkor::CamBuilder::ToolAxisInterpolate* builder, int index,
                      const double point[3]);

class InterpolateList : public CamDataList {
    CAMUI_CLASS(InterpolateList)
public:
    // Only a builder that holds its parameter object is kept and listed.
    void InitCreate(Velkor::CamBuilder::ToolAxisInterpolate* builder);

    // Shows the interpolated tool axes along the drive: 0, -1 when the user
    // stopped at the warning, 1 when there is nothing to show.
    virtual int DisplayInterpolatedVectors();
    // Asks the interpolation processor whether a picked point is acceptable;
    // on true `corrected` and `axis` hold the point on the drive and the
    // tool axis there.
    virtual bool ValidateDataPoint(const double picked[3], Velkor::OM::tag_t view, Velkor::OM::tag_t vector,
                                   double lead, double tilt, bool isNew, double corrected[3], double axis[3]);
    virtual void SetCompSensitivity();
    virtual void ResetList();
    virtual void ResetSelectedItem();
    virtual void ShowHandles(bool show);
    // Moves the selected row to the place of the builder's selected data
    // point, after the builder put its data points in another order.
    virtual void FollowBuilderSelection();
    virtual void OnItemFocus(Velkor::OM::Object* component, bool gained);
    virtual void UpdateItemColumns(Velkor::UICOMP* row);

    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    int ask_num_popup_items() override;
    void ask_popup_items(Velkor::UIFW_popup_item_s* items) override;
    // Focus on a row or on the list: the list's handling, then OnItemFocus.
    void focus_notify(Velkor::OM::Object* child, bool gained) override;
    void keyboard_focus_notify(Velkor::OM::Object* child, bool gained) override;
    // A row the user selects gets the focus.
    void OnSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;

    Velkor::CamBuilder::ToolAxisInterpolate* GetInterpolateBuilder() const;
    int GetEventOfComponent() const { return m_eventOfComponent; }
    bool IsListClear() const { return m_isListClear; }
    Velkor::UIFW_gwif_dialog* GetGwif() const { return m_gwif; }
    Velkor::UICOMP_enum* GetInterpolationMethod() const { return m_interpolationMethod; }
    Velkor::UICOMP_double* GetTiltClearanceAngle() const { return m_tiltClearanceAngle; }
    Velkor::UICOMP_button* GetDisplayButton() const { return m_displayInterpolatedVectors; }
    Velkor::UICOMP_button* GetResetButton() const { return m_resetToDefault; }

    // The data point a row stands for: its place among the completed live
    // rows (for a new row, the place it will take); -1 for no row.
    int DataPointIndex(const Velkor::UICOMP* row);
    // The completed row of data point `index`, or null.
    Velkor::UICOMP* DataPointRow(int index);
    // Every completed row's texts written again from its data point.
    void RewriteAllRows();
    // Column 0 of every completed live row: its number from 1.
    void Renumber();
    static InterpolateRow* RowOf(Velkor::OM::Object* object);
    // The drive-method code of the builder's operation (0 without one).
    int DriveMethodType();
    // Whether the builder's operation drives with the blade tool axis, whose
    // data points the builder keeps in the order of the blade.
    bool DriveUsesBladeToolAxis();

protected:
    // The shared mechanics, installed by each concrete list.
    Velkor::UICOMP* CreateNewRow(const InterpolateFamily& family, std::vector<std::string>* texts);
    // Non-zero keeps the row.
    int DeleteRow(const InterpolateFamily& family, Velkor::UICOMP* row, int place);
    void MoveRow(const InterpolateFamily& family, Velkor::UICOMP* row, int from, int to);
    // Makes a completed row's data point the builder's selected one (true);
    // a new row shows no point instead (false).
    bool SelectDataPoint(Velkor::UICOMP* row);
    // Operation `operation` of the family's journalled interface on the builder.
    int JournalDataPoint(const InterpolateFamily& family, int operation,
                         std::initializer_list<Velkor::JAM::Argument> arguments);
    void SetRowTexts(Velkor::UICOMP* row, const std::vector<std::string>& texts);
    // The rows at two places change places; the reorder observer hears nothing of it.
    void SwapRowsQuietly(int first, int second);
    void SetEventOfComponent(int event) { set_m_eventOfComponent(event); }
    // The list's row that reported the event being delivered: the one the
    // user changed (which becomes the selected one), else the selected one.
    Velkor::UICOMP* ReportingRow();

private:
    static void ResetSelectedItemCallback(void* list);
    // "Reset to Default" pressed: false when the user cancelled.
    bool ResetToDefault();
    // The data point that is the `step`-th of a move of the moved row.
    bool JournalMoveSteps(const InterpolateFamily& family, int index, int steps);
};

} // namespace Velkor::CamUI
