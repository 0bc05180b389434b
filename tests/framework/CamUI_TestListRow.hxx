// A row that notes when it lets go of its builders, applies and is deleted.
#pragma once

#include <string>
#include <vector>

#include "CamUI_TestLists_SchemaRegistrant.hxx"
#include "framework/CamUI_CamListItem.hxx"

namespace Velkor::CamUI {

// What the rows of the tests did, in order.
inline std::vector<std::string>& TestListEvents()
{
    static std::vector<std::string> happened;
    return happened;
}

class TestListRow : public CamListItem {
    CAMUI_CLASS(TestListRow)
public:
    void ClearParentBuilders() override { TestListEvents().push_back(std::string("clear ") + ask_label()); }
    int on_apply() override
    {
        TestListEvents().push_back(std::string("apply ") + ask_label());
        return CamListItem::on_apply();
    }
    void cascade_destroy() override
    {
        TestListEvents().push_back(std::string("delete ") + ask_label());
        CamListItem::cascade_destroy();
    }
};

} // namespace Velkor::CamUI
