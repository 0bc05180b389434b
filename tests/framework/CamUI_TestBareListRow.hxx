// A row whose class forgot ClearParentBuilders.
#pragma once

#include <string>

#include "framework/CamUI_TestListRow.hxx"

namespace Velkor::CamUI {

class TestBareListRow : public CamListItem {
    CAMUI_CLASS(TestBareListRow)
public:
    void cascade_destroy() override
    {
        TestListEvents().push_back(std::string("delete ") + ask_label());
        CamListItem::cascade_destroy();
    }
};

} // namespace Velkor::CamUI
