// The position list of the hole/boss geometry for the type Threaded Hole:
// one ThreadedHolePosition row per set of the builder's threaded hole list,
// with the columns "Geometry", "Tap Drill Size", "Length", "Pitch", "Form"
// and "Rotation". m_event is 2 after rows were added, 1 after the active
// row's size, radial engage or standard changed; the hole/boss position
// block reads and resets it.
#pragma once

#include <string>
#include <vector>

#include "CamUI_ThreadedHolePositionList_SchemaRegistrant.hxx"
#include "geometry/CamUI_BasePositionList.hxx"

namespace Velkor::CamUI {

class ThreadedHolePosition;

class ThreadedHolePositionList : public BasePositionList {
    CAMUI_CLASS(ThreadedHolePositionList)
public:
    void InitCreate(Velkor::CamBuilder::HoleBossGeom* builder);

    BasePosition* CreateSeed(Velkor::CamBuilder::HoleBossSet* set) override;
    int GetColumnNumber() override;
    bool IsAllowedGeometry(Velkor::OM::tag_t entity) override;
    bool IsEntityInList(Velkor::OM::tag_t entity) override;
    bool CollectNewEntities(std::vector<Velkor::OM::tag_t>& entities) override;
    bool PassEntityToSelectedRow(Velkor::OM::tag_t entity) override;
    void HarmonizeLocks() override;
    void SetColumnsSortable() override;
    BasePosition* AddNewEmptyRow() override;
    void UpdateSelectedRowSize() override;
    void ApplyFormPitchChanges() override;
    void UpdateSelectedRows() override;
    void ApplyListChanges() override;
    void UpdateRowColumns(BasePosition* row) override;
    void PopulateList() override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;
    void set_default_configuration() override;
    Velkor::OM::UpdateResult update() override;
    void focus_notify(Velkor::OM::Object* child, bool gained) override;

    int GetEvent() const { return m_event; }
    void SetEvent(int event) { set_m_event(event); }

protected:
    std::vector<std::string> ValueColumns(Velkor::CamBuilder::HoleBossSet* set) override;
    bool IsOwnRow(BasePosition* row) const override;

private:
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    Velkor::CamBuilder::HoleBossSet* NewThreadedSet(ThreadedHolePosition* reference);
    static std::string NewSetStandard(ThreadedHolePosition* reference, int source);
    // Columns 1 to 5 of a row: the tap drill and length as its fields show them.
    void RewriteRowColumns(ThreadedHolePosition* row, bool fromFields);
};

} // namespace Velkor::CamUI
