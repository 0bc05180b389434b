// The move page of a teach-mode turning profile sub-operation: the drive
// boundary the tool follows (the previous sub-operation's check curve, its
// drive curve with custom boundary data, or a new drive boundary), the cut
// direction, cutting parameters, feeds and workpiece clearances, and where
// the profile starts and stops. It edits its own move builder from
// "CAM.MoveCollection" 24; the Motion group stays hidden.
#pragma once

#include "CamUI_TeachmodeProfileMove_SchemaRegistrant.hxx"
#include "pathedit/CamUI_Move.hxx"

namespace Velkor {
class PARAM;
class TTMOPR_profile;
} // namespace Velkor

namespace Velkor::CamBuilder {
class TeachmodeProfileMove;
}

namespace Velkor::CamUI {

class TeachmodeProfileMove : public Move {
    CAMUI_CLASS(TeachmodeProfileMove)
public:
    virtual void UpdateVisibility();
    virtual void UpdateSensitivity();
    // Runs the cutting parameters dialog on the page's builder; -3 without
    // a builder or a profile sub-operation.
    virtual int RunCuttingDialog();

    Velkor::OM::UpdateResult update() override;
    int ask_num_dialog_items() override;
    void ask_dialog_items(MT_item_s* items) override;
    const char* ask_help_context() override;

private:
    Velkor::CamBuilder::TeachmodeProfileMove* ProfileBuilder() const;
    void MakePathSettings(Velkor::CamBuilder::TeachmodeProfileMove* builder);
    void MakeStartStop(Velkor::CamBuilder::TeachmodeProfileMove* builder, Velkor::PARAM* operation);
    // Whether the profile's sub-operations before it hold geometry of the
    // drive type (0 check, 1 drive).
    static bool HasPreviousGeometry(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile, int driveType);
    void EditCustomDriveData(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile);
    void CheckGeometryButton(Velkor::PARAM* operation, Velkor::TTMOPR_profile* profile, bool start);
};

} // namespace Velkor::CamUI
