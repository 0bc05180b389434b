// The "Group Edit" panel: one parent group of an operation (method, geometry,
// tool, reference tool or program) as a row of the groups it may have, a
// button that creates a new group of that kind and one that edits the current.
#pragma once

#include "CamUI_ParentEditCi_SchemaRegistrant.hxx"
#include "frameset/UICOMP.hxx"
#include "kernos/OM.hxx"

struct UI_OPER_ci_group_edit_data_s;

namespace Velkor::CamUI {

// The parent kinds, as the panel's type and the host's group-edit record number them.
enum ParentEditType : int {
    ParentEditMethod = 0,
    ParentEditGeometry = 1,
    ParentEditTool = 2,
    ParentEditReferenceTool = 3,
    ParentEditProgram = 4,
};

class ParentEditCi : public Velkor::UICOMP {
    CAMUI_CLASS(ParentEditCi)
public:
    void InitCreate(Velkor::PARAM* operation, int parentType);
    void InitCreate(Velkor::PARAM* operation, int parentType, Velkor::CamBuilder::MillOperationBuilder* builder);

    virtual void CreateComponents();
    virtual void SetAttachments();
    virtual void UpdateMenu();
    virtual void SetParentType(int type);

    Velkor::OM::UpdateResult update() override;
    void on_hijack() override;
    void ask_dialog_items(MT_item_s* items) override;
    int ask_num_dialog_items() override;
    const char* AskBlockName() override;

    Velkor::PARAM* GetParamObject() const { return m_paramObject; }
    Velkor::PARAM* GetParentObject() const { return m_parentObject; }
    int GetParentType() const { return m_parentType; }
    bool IsToolQueryPresent() const { return m_toolQueryPresent; }
    Velkor::UICOMP_enum* GetParentList() const { return m_parent; }
    Velkor::UICOMP_button* GetNewButton() const { return m_newButton; }
    Velkor::UICOMP_button* GetEditButton() const { return m_editButton; }
    Velkor::UICOMP_group* GetGroup() const { return m_group; }
    // The names of the possible parents, in the order of the list's entries.
    int GetParentNameCount() const { return m_parentNames.size(); }
    const char* GetParentName(int index) const;

    // Fills the host's group-edit record from the panel's state.
    void InitGroupEditData(UI_OPER_ci_group_edit_data_s* record);

    // Re-reads the operation's feeds from the feeds-and-speeds table.
    static void UpdateFeedsFromTable(Velkor::OM::tag_t feedsBuilder);
};

} // namespace Velkor::CamUI
