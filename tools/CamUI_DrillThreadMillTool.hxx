// The tool dialog of a thread mill: the drill's items, its picture, the
// thread form type, written to the thread mill's builder when chosen, and
// the name of a user-defined form, shown only for that form type.
#pragma once

#include "CamUI_DrillThreadMillTool_SchemaRegistrant.hxx"
#include "tools/CamUI_DrillTool.hxx"

namespace Velkor::CamUI {

class DrillThreadMillTool : public DrillTool {
    CAMUI_CLASS(DrillThreadMillTool)
public:
    int GetComponentCount(int code) override;
    void GetComponents(int code, int itemIndex, Velkor::UICOMP*** components, int* count) override;
    Velkor::OM::UpdateResult update() override;

    Velkor::UICOMP_enum* GetFormType() const { return m_tlFormType; }
    Velkor::UICOMP_string* GetFormName() const { return m_formName; }

private:
    std::vector<ItemPlacement> OwnItems() const;
    void FollowFormType();
};

} // namespace Velkor::CamUI
