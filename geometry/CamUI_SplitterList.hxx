// The list of splitters of the splitter panel; one `Splitter` a row, bound
// to the builder's journalled list of splitters. Its update type records
// the last change: 2 a row was created, 3 deleted, 4 moved.
#pragma once

#include "geometry/CamUI_MultiBladeSplittersGeometry.hxx"

namespace Velkor::CamUI {

class SplitterList : public CamDataList {
    CAMUI_CLASS(SplitterList)
public:
    static constexpr int MaxSplitters = 5;
    static constexpr int RowCreated = 2;
    static constexpr int RowDeleted = 3;
    static constexpr int RowMoved = 4;

    void InitCreate(Velkor::CamBuilder::MultiBladeSplittersGeometry* builder);
    void PopulateList() override;
    void set_default_configuration() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    Velkor::OM::UpdateResult update() override;
    void focus_notify(Velkor::OM::Object* child, bool gained) override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;

    int GetUpdateType() const { return m_updateType; }
    void SetUpdateType(int type) { set_m_updateType(type); }
    // The Add button's callback: a new splitter, its row and texts.
    Velkor::UICOMP* CreateSplitterRow(std::vector<std::string>* texts);
    // The delete callback: 1 keeps the row.
    int DeleteSplitterRow(Velkor::UICOMP* row);

private:
    Velkor::CamBuilder::MultiBladeSplittersGeometry* SplittersBuilder() const;
    Velkor::UICOMPJA_list* SplitterJaList() const;
    int CountSplitters() const;
    Splitter* NewSplitter();
    void ShowColumns();
    void Renumber();
};

} // namespace Velkor::CamUI
