// The steps of a milling tool's holder ("Holder Steps") and the tool's
// offset into the holder. A change of a diameter or the length recomputes
// the step's taper angle, a change of the taper angle its upper diameter.
#pragma once

namespace Velkor::CamBuilder {
class HolderSectionBuilder;
}

#include <string>
#include <vector>

#include "CamUI_HolderSectionList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"

namespace Velkor::CamUI {

class HolderSection;

class HolderSectionList : public CamDataList {
    CAMUI_CLASS(HolderSectionList)
public:
    void InitCreate(Velkor::CamBuilder::HolderSectionBuilder* builder);

    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    void OnInsert(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDelete(Velkor::UICOMP* list, int index) override;
    void OnMove(Velkor::UICOMP* list, Velkor::UICOMP* row, int from, int to) override;

    InheritableDouble* GetHolderOffset() const { return m_tlHolderOffset; }
    int GetUpdateType() const { return m_updateType; }

private:
    Velkor::CamBuilder::HolderSectionBuilder* SectionBuilder() const;
    HolderSection* NewRow(const std::vector<double>& values);
    void ShowValues(HolderSection* row, const std::vector<double>& values) const;
    void ShowHeldStep(HolderSection* row, int index) const;
    std::vector<std::string> RowTexts(Velkor::UICOMP* row, int index) const;
    void RenumberRows();
    void Configure();
    Velkor::OM::UpdateResult WriteChangedRow(HolderSection* row);
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
    Velkor::UICOMP* CreateRow(std::vector<std::string>* texts);
    // Non-zero keeps the row: the builder refused to delete its step.
    int DeleteRow(Velkor::UICOMP* row, int place);
};

} // namespace Velkor::CamUI
