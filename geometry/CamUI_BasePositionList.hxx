// The list editor of hole or boss positions inside the hole/boss geometry
// dialog: a selection of points, arcs, circular edges or cylindrical faces,
// a row list with one row per set of the builder's journalled list of its
// kind, and a manipulator at the active position. New selections become new
// sets (one a selected entity), the rows stay numbered in the builder's
// order, the selected rows' geometry is highlighted, and the selection
// filter keeps to the kind of entity already in use.
//
// The list keeps the builder's journalled list in step with its rows: a new
// set goes in at its row's place, a deleted row's set is taken out and
// deleted, a moved row's set moves with it.
#pragma once

#include <string>
#include <vector>

#include "CamUI_BasePositionList_SchemaRegistrant.hxx"
#include "artisan/HoleBoss.hxx"
#include "artisan/ObjectList.hxx"
#include "blocks/List.hxx"
#include "frameset/UICOMP.hxx"

namespace Velkor::CamUI {

class BasePosition;
class BasePositionList;

// What a dialog that shows position lists answers: the list of its builder's
// current type (null: none). The selection takes an entity only while the
// dialog the list is in answers with a list that takes it.
class IHoleBossPositionDialog {
public:
    virtual BasePositionList* GetActivePositionList() = 0;

protected:
    IHoleBossPositionDialog() = default;
    IHoleBossPositionDialog(const IHoleBossPositionDialog&) = default;
    IHoleBossPositionDialog& operator=(const IHoleBossPositionDialog&) = default;
    ~IHoleBossPositionDialog() = default;
};

class BasePositionList : public Velkor::UICOMP, public Velkor::UI::Comp::IReorderObserver {
    CAMUI_CLASS(BasePositionList)
public:
    virtual int GetRowIndex(int position);
    virtual BasePosition* GetRow(int index);
    virtual BasePosition* AddNewEmptyRow();
    virtual void UpdateSelectedRows();
    virtual void SetDefaultSelectionFilter();
    virtual void SetSelectionFilterForEntity(Velkor::OM::tag_t entity);
    virtual void RefreshHighlight(bool highlight);
    virtual void HighlightRow(BasePosition* row, bool on);
    virtual void UpdateSelectionStepStatus();
    virtual void EnsureSelectedRow();
    virtual std::string GetRotationName(int rotation);
    virtual void ApplyFormPitchChanges();
    virtual int ConfirmPitchFormTypeChange();
    virtual int ConfirmHoleBossTypeChange();
    virtual void UpdateSelectedRowSize();
    virtual bool CollectNewEntities(std::vector<Velkor::OM::tag_t>& entities);
    // False when the row's set refused the entity: the row is gone then.
    virtual bool PassEntityToSelectedRow(Velkor::OM::tag_t entity);
    virtual bool IsAllowedGeometry(Velkor::OM::tag_t entity);
    virtual bool IsEntityInList(Velkor::OM::tag_t entity);
    virtual void UpdateSelectedRowFromTable();
    virtual void ApplyListChanges();
    virtual BasePosition* GetActiveRow();
    virtual void HarmonizeLocks();
    virtual void SetColumnsSortable();
    virtual void UpdateManipulator();
    virtual BasePosition* CreateSeed(Velkor::CamBuilder::HoleBossSet* set);
    virtual int GetColumnNumber();
    virtual void UpdateRowColumns(BasePosition* row);
    virtual int FindRowOfEntity(Velkor::OM::tag_t entity);
    virtual void ColorAllRows(bool on);
    virtual void ColorRow(BasePosition* row, bool on);
    virtual bool RemoveMultiStartThreads(std::vector<Velkor::OM::tag_t>& entities);
    virtual bool IsNewFeature(Velkor::OM::tag_t entity);
    virtual void PopulateList();

    int GetNumIndicesOfFeatures() const { return m_indicesOfFeatures.length; }
    void SetIndexOfFeature(int position, int index) { set_m_indicesOfFeatures(position, index); }

    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    bool filter(Velkor::UICOMP* field, Velkor::OM::tag_t* candidate) override;
    void snap_filter(Velkor::UICOMP* client, int snapType, bool* allowed) override;
    void focus_notify(Velkor::OM::Object* child, bool gained) override;
    void keyboard_focus_notify(Velkor::OM::Object* child, bool gained) override;
    void deactivate() override;
    void reactivate() override;
    void on_hijack() override;

    void OnInsert(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDelete(Velkor::UICOMP* list, int index) override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;
    void OnSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDeSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;

    // The subclass factories' creation: the builder, then its journalled list
    // of operation `listOperation` of "CAM.HoleBossGeom"; nothing without a builder.
    void InitCreate(Velkor::CamBuilder::HoleBossGeom* builder, int listOperation);

    Velkor::CamBuilder::HoleBossGeom* GetGeometryBuilder() const;
    Velkor::UICOMP_selection* GetSelector() const { return m_selector; }
    Velkor::UICOMP_manip* GetLocationCsys() const { return m_locationCSYS; }
    Velkor::UICOMP_list* GetListBlock() const { return m_geomList; }
    // The journalled list the rows stand for (null: the list was made without one).
    Velkor::UICOMPJA_list* GetJournalledList() const;
    bool HasOnlyNewRow() const { return m_newEmptyItemStatus; }
    bool IsListChanged() const { return m_isListChanged; }
    int GetNewRowCount() const { return m_newEmptyItemStatus ? 1 : 0; }
    Velkor::OM::tag_t GetActiveEntity() const { return m_activeEntity; }
    // The entity filter of the selection, installed by both filter operations.
    bool AcceptsEntity(Velkor::OM::tag_t entity);

    // The row list's delete callback, with the list as client data: the
    // row's set goes out of the journalled list (deleted), then the row; a
    // refused removal keeps both (non-zero).
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
    // Every row goes with its set, as a user's delete takes them, and the
    // list starts again from its "New" row. A refused removal stops there:
    // the rows left stand for the sets the builder kept (false).
    bool ClearPositions();

protected:
    // The shared set-up of the list block of a concrete list: its columns,
    // application id and callbacks.
    void ConfigureListBlock(const std::vector<const char*>& titles, const char* applicationId,
                            Velkor::UICOMP_list_create_cb create);
    // A row for each set the journalled list holds, numbered in its order.
    void AppendRowsOfJournalledList();
    // The texts of a set's columns after its number.
    virtual std::vector<std::string> ValueColumns(Velkor::CamBuilder::HoleBossSet* set);
    // A new set of the list's kind for the active entity, through the
    // journal, with the values of the reference row (the selected row or the seed).
    virtual Velkor::CamBuilder::HoleBossSet* NewSet(BasePosition* reference);
    // The create callback of the plain lists: a new set for the active
    // entity, put in after the selected row, in the rows and in the journalled list.
    static Velkor::UICOMP* CreatePlainRow(void* list, std::vector<std::string>* texts);
    static std::string ValueText(double value);
    // A new set enters the journalled list at `index`; a refusal is reported (false).
    bool ListNewSet(int index, Velkor::CamBuilder::HoleBossSet* set);
    // The row's set leaves the journalled list and is deleted; a refusal is reported (false).
    bool RemoveSetOfRow(BasePosition* row);

    // What the hole and boss lists share.
    // The list block's event: an emptied list gets its "New" row again, an
    // edited one rewrites the selected rows' columns.
    Velkor::OM::UpdateResult PlainListUpdate();
    // A row moved from place `from` to `to`: it and the row it passed are renumbered.
    void RenumberMovedRows(int from, int to);
    // Columns 1 on of a row of the list's own rows that has a set.
    void RewriteValueColumns(BasePosition* row);
    void PopulatePlainList();
    // A new hole or boss set ("CAM.HoleBossGeom" operation 20) with the
    // reference row's diameter and depth or height (and depth limit for holes).
    Velkor::CamBuilder::HoleBossSet* NewPlainSet(BasePosition* reference, bool hole);
    // The interrogator's boss answer of the entity: a list of holes takes it
    // unless it is a boss, a list of bosses unless it is a hole.
    static bool TakesByBossAnswer(Velkor::OM::tag_t entity, bool bosses);
    // Whether a row is one of the list's own rows (not another list's kind).
    virtual bool IsOwnRow(BasePosition* row) const;
    // Column 0 of the row at `index` and its label show index + 1.
    void Renumber(int index);
    // The builder's type and source.
    int BuilderType() const;
    int BuilderSource() const;

private:
    void SelectorEvent();
    void ManipulatorEvent();
    void SetFilterTriples(const std::vector<int>& kinds);
    void AppendHighlight(Velkor::OM::tag_t entity);
    // The journalled list this list was made on (kept outside the registered table).
    Velkor::OM::tag_t m_journalledList = 0;
};

} // namespace Velkor::CamUI
