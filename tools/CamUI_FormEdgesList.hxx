// The profile of a turning form tool on the host's form-edges builder: the
// initial edge (angle and edge length, bound to the builder) and the nose
// segments, one numbered row a segment. The builder appends each new
// segment last; every edit, addition and deletion goes to it at once, and a
// refusal is reported at once and leaves the list as the builder holds it.
#pragma once

namespace Velkor::CamBuilder {
class FormEdgesBuilder;
}

#include <string>
#include <vector>

#include "CamUI_FormEdgesList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"

namespace Velkor::CamUI {

class FormEdges;

class FormEdgesList : public CamDataList {
    CAMUI_CLASS(FormEdgesList)
public:
    void InitCreate(Velkor::CamBuilder::FormEdgesBuilder* builder);

    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    // A row the user clicks is the builder's selected segment too.
    void OnSelect(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnInsert(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDelete(Velkor::UICOMP* list, int index) override;

    Velkor::CamBuilder::FormEdgesBuilder* EdgesBuilder() const;
    Velkor::UICOMP_double* GetInitialAngle() const { return m_tlInsertAngle; }
    Velkor::UICOMP_double* GetInitialEdgeLength() const { return m_tlCutEdgeLength; }
    Velkor::UICOMP_group* GetInitialEdgeGroup() const { return m_initialEdgeGroup; }

private:
    FormEdges* NewRow(const std::vector<double>& values);
    void Configure();
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
    Velkor::UICOMP* CreateRow(std::vector<std::string>* texts);
    // Non-zero keeps the row: the builder refused to delete its segment.
    int DeleteRow(Velkor::UICOMP* row, int place);
};

} // namespace Velkor::CamUI
