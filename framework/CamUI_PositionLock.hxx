// The User Defined/From Geometry pop-up of a position value.
#pragma once

#include <string>

#include "CamUI_PositionLock_SchemaRegistrant.hxx"
#include "framework/CamUI_Popup.hxx"

namespace Velkor::CamUI {

class PositionLock : public Popup {
    CAMUI_CLASS(PositionLock)
public:
    // Shows entry `index` without notifying the owner.
    virtual void SetUncommittedSelection(int index);
    virtual void InitChoices();

    void SetPixmap(int index) override;
    bool IsItemDefault(int index) override;
    std::string GetTextTooltip(int index) override;
};

} // namespace Velkor::CamUI
