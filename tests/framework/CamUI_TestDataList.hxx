// A data list with three columns whose new items are labels.
#pragma once

#include <vector>

#include "CamUI_TestLists_SchemaRegistrant.hxx"
#include "blocks/List.hxx"
#include "framework/CamUI_CamDataList.hxx"
#include "frameset/Widgets.hxx"

namespace Velkor::CamUI {

class TestDataList : public CamDataList {
    CAMUI_CLASS(TestDataList)
public:
    // Builds the owned widgets before the base's init, as the host's
    // create_tree does for a real list.
    void init(Velkor::OM::MethodicObject* data) override
    {
        const char* titles[] = {"Name", "Value", "Unit"};
        set_m_camList(Velkor::UICOMP_listFactory::Create(nullptr, nullptr, "Entries", 3, titles, nullptr, nullptr));
        Velkor::UICOMP* members[] = {m_camList};
        set_m_listGroup(Velkor::UICOMP_groupFactory::Create("List", 1, members));
        CamDataList::init(data);
    }
    void SetSelectedItem(Velkor::UICOMP* row, bool) override { selected.push_back(row); }
    Velkor::UICOMP* CreateItem() override
    {
        ++created;
        return createNothing ? nullptr : Velkor::UICOMP_labelFactory::Create("entry", nullptr);
    }

    std::vector<Velkor::UICOMP*> selected;
    int created = 0;
    bool createNothing = false;
};

} // namespace Velkor::CamUI
