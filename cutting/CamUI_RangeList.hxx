// The "Range Definition" block of the Cut Levels dialog: one row a range of
// the cut-level builder, and at most one new row whose range is still being
// defined. The list turns row edits into journalled "CAM.CutLevel"
// operations, keeps the builder's current range equal to the selected row,
// puts the range handle on the selected row and rebuilds its rows from the
// builder whenever its ranges change. It tells the dialog what it did
// through its update type (RangeListUpdate).
#pragma once

#include <string>
#include <vector>

#include "CamUI_RangeList_SchemaRegistrant.hxx"
#include "blocks/List.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamBuilder {
class CutLevel;
class RangeDefinition;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class RangeDefinition;

enum RangeListUpdate : int { ListNoChange, ListRangeEdited, ListRowCreated, ListRangeDeleted };

class RangeList : public Velkor::UICOMP, public Velkor::UI::Comp::IReorderObserver {
    CAMUI_CLASS(RangeList)
public:
    void InitCreate(Velkor::CamBuilder::CutLevel* builder);

    // The list's create callback: a row for an existing range, or for a new
    // one when `range` is null (then null when the new row was put in already).
    virtual Velkor::UICOMP* CreateRangeRow(Velkor::CamBuilder::RangeDefinition* range, int* count,
                                           std::vector<std::string>* texts);
    // The list's delete callback: non-zero keeps the row (the builder kept its range).
    virtual int DeleteRangeRow(Velkor::UICOMP* row, int index);
    virtual void PopulateList(bool selectCurrent);
    virtual void UpdateRangeHandles();
    virtual void UpdateSensitivity();
    // Null selects the first row.
    virtual void SelectRow(RangeDefinition* row);
    virtual void RefreshRows();
    virtual Velkor::UICOMP* AskFocusWidget();
    virtual RangeDefinition* EnsureDefaultRange(RangeDefinition* row);
    virtual void RefreshRow(RangeDefinition* row);
    virtual void ApplyHandleValue(int handleEvent, double value);
    virtual RangeDefinition* AskSelectedRow();
    virtual RangeDefinition* AskCurrentRow();
    virtual void AttachRangeHandle(bool on);
    virtual void ActivateRow(RangeDefinition* row, bool activate, bool* changed);
    virtual void OnRowSelected(Velkor::OM::Object* object, bool gained);
    virtual RangeDefinition* FindRow(Velkor::CamBuilder::RangeDefinition* range);
    virtual void CommitNewRange(RangeDefinition* row);
    virtual RangeDefinition* FindNewRow();

    // The rule of the local depth-per-cut fields: not with cut levels "Only
    // at Range Bottom", and with a single range only while the common depth
    // per cut is a constant length.
    static bool IsLocalDepthPerCutSensitive(Velkor::CamBuilder::CutLevel* builder);

    Velkor::OM::UpdateResult update() override;
    void focus(bool gained) override;
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;

    // The host list tells the list which row the user selects.
    void OnInsert(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDelete(Velkor::UICOMP* list, int index) override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;
    void OnSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDeSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;

    int GetUpdateType() const { return m_updateType; }
    // The dialog's reset of the update type (logged for undo).
    void ResetUpdateType() { set_m_updateType(ListNoChange); }
    Velkor::UICOMP_list* GetListComp() const { return m_rangeList; }
    RangeHandle* GetRangeHandle() const { return m_rangeHandle; }
    // The rows in list order.
    std::vector<RangeDefinition*> Rows() const;

private:
    Velkor::CamBuilder::CutLevel* Builder() const;
    std::vector<std::string> RowTexts(RangeDefinition* row, const char* newText) const;
    void AppendRow(RangeDefinition* row, const char* newText);
    void ShowRowTexts(RangeDefinition* row, const char* newText);
    void DropNewRange(RangeDefinition* row);
    void KeepDeletedRow(RangeDefinition* row);
    bool IsBuilderRange(const Velkor::CamBuilder::RangeDefinition* range) const;
    RangeDefinition* ChangedRow() const;
    Velkor::OM::UpdateResult RowChanged(RangeDefinition* row);
    void DefaultNewRangeValues(double* depth, double* depthPerCut, Velkor::OM::tag_t* object) const;
    int PrecedingIndex(RangeDefinition* row);
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int index);
};

} // namespace Velkor::CamUI
