// "Cut Direction" of a multi-blade drive method: "Climb", "Conventional" and
// "##03Mixed" as the blade's drive method, its cut pattern and the start of
// roughing allow ("##01Forward" and "Reverse" are never offered). A blade
// holding a direction no longer offered takes the first one offered.
#pragma once

#include "CamUI_BladeCutDirectionCi_SchemaRegistrant.hxx"
#include "drive/CamUI_SCDriveMethodCi.hxx"

namespace Velkor::CamUI {

class BladeCutDirectionCi : public SCDriveMethodCi {
    CAMUI_CLASS(BladeCutDirectionCi)
public:
    enum Direction : int { Climb = 0, Conventional = 1, Forward = 2, Reverse = 3, Mixed = 4 };

    // With a blade builder that holds its parameter object: keep it and the
    // drive-method code, init on the parameter object, post_init.
    void InitCreate(Velkor::CamBuilder::Blade* builder, int driveMethod);

    void SetCompSensitivity() override;

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;

    Velkor::UICOMP_enum* GetCutDirectionComp() const { return m_bladeCutDirection; }
    int GetDriveMethod() const { return m_driveMethod; }
};

// Which of "Climb", "Conventional" and "##03Mixed" a blade of drive method
// `driveMethod` offers with cut pattern `pattern` and roughing start `start`.
struct BladeCutDirections {
    bool climb = false;
    bool conventional = false;
    bool mixed = false;
};
BladeCutDirections OfferedBladeCutDirections(int driveMethod, int pattern, int start);

} // namespace Velkor::CamUI
