// The sections of a user-defined milling form tool on the host's section
// builder. The builder keeps the sections in the order they were added; a
// refused addition or deletion leaves the rows as they were and is shown at
// the list's next event.
#pragma once

namespace Velkor::CamBuilder {
class UdtSectionBuilder;
}

#include <string>
#include <vector>

#include "CamUI_UdtSectionList_SchemaRegistrant.hxx"
#include "framework/CamUI_CamDataList.hxx"

namespace Velkor::CamUI {

class UdtSection;

class UdtSectionList : public CamDataList {
    CAMUI_CLASS(UdtSectionList)
public:
    void InitCreate(Velkor::CamBuilder::UdtSectionBuilder* builder);

    void PopulateList() override;
    void SetSelectedItem(Velkor::UICOMP* row, bool selected) override;
    Velkor::UICOMP* CreateItem() override;

    Velkor::OM::UpdateResult update() override;
    void dialog_post_constructor(DLG_cb_data_s* shown) override;
    void set_default_configuration() override;

    void OnInsert(Velkor::UICOMP* list, Velkor::UICOMP* row, int index) override;
    void OnDelete(Velkor::UICOMP* list, int index) override;

    int GetAddOrDelError() const { return m_addOrDelError; }

private:
    Velkor::CamBuilder::UdtSectionBuilder* SectionBuilder() const;
    UdtSection* NewRow(const double values[4]);
    std::vector<std::string> RowTexts(Velkor::UICOMP* row, int index) const;
    void Configure();
    static Velkor::UICOMP* CreateRowCallback(void* list, std::vector<std::string>* texts);
    static int DeleteRowCallback(void* list, Velkor::UICOMP* row, int place);
    Velkor::UICOMP* CreateRow(std::vector<std::string>* texts);
    // Non-zero keeps the row: the builder refused to delete its section.
    int DeleteRow(Velkor::UICOMP* row, int place);
    void ShowHeldSection(UdtSection* row, int index) const;
};

} // namespace Velkor::CamUI
