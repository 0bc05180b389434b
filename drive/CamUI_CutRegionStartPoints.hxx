// What the cut-region start-point panels of area milling and boundary
// driving share: the row of "Add", "Select"/"Reselect" and "Display", and
// the actions on the drive-method object's custom start points, for either
// drive method (its code, its object class and how the object lists its
// points).
#pragma once

#include <vector>

#include "contora/DriveMethod.hxx"
#include "drive/CamUI_LegacyAction.hxx"
#include "framework/CamUI_ClassChecks.hxx"
#include "framework/CamUI_DialogCodes.hxx"
#include "kernos/Error.hxx"
#include "navis/ScopDialogs.hxx"
#include "toolbelt/Messages.hxx"

namespace Velkor {
class UICOMP_button;
class UICOMP_enum;
} // namespace Velkor

namespace Velkor::CamUI {

// The drive method whose start points a panel edits.
template <class DriveObject>
struct StartPointDrive {
    int code;
    const int* objectClassId;
    const std::vector<Velkor::DPM_point_s>* (*startList)(DriveObject*);
};

// The buttons of the row.
struct StartPointButtons {
    Velkor::UICOMP_button* add;
    Velkor::UICOMP_button* select;
    Velkor::UICOMP_button* display;
};

// Puts the buttons below the choice, each to the left of the next, the last at the dialog edge.
void AttachStartPointButtons(Velkor::UICOMP_enum* choice, const StartPointButtons& buttons);
// While the drive method is active: the select button reads "Reselect" once
// there are points, and with custom start points the row shows, "Add" and
// "Display" only sensitive with points. Otherwise the row is hidden.
void ShowStartPointButtons(const StartPointButtons& buttons, bool active, bool custom, bool points);

template <class DriveObject>
bool HasStartPoints(DriveObject* object, const StartPointDrive<DriveObject>& drive)
{
    const std::vector<Velkor::DPM_point_s>* points = object ? drive.startList(object) : nullptr;
    return points && !points->empty();
}

// The operation's drive-method object when the host reports the drive method
// as the operation's (SCOPR_ask_dpm_type), else null.
template <class DriveObject>
DriveObject* StartPointObject(Velkor::PARAM* param, const StartPointDrive<DriveObject>& drive)
{
    Velkor::SCOPR* operation = SurfaceContourOperation(param);
    if (!operation || SCOPR_ask_dpm_type(operation) != drive.code)
        return nullptr;
    return ObjectAs<DriveObject>(SCOPR_ask_dpm(operation), *drive.objectClassId);
}

// The user picks start points, one prompt after another, for as long as the
// drive method asks for more.
template <class DriveObject>
void PickStartPoints(Velkor::PARAM* param, const StartPointDrive<DriveObject>& drive)
{
    // The answers of the host's point prompt that go on: a point, a clearing
    // of the points, the drive method's own step.
    constexpr int pointPicked = -2, pointsCleared = -3, startPointStep = -4;
    DriveObject* object = StartPointObject(param, drive);
    if (!object)
        return;
    double point[3] = {0.0, 0.0, 0.0};
    for (bool more = true; more;) {
        switch (UI_CAM_get_point(point, "Specify a starting point")) {
        case pointPicked:
            more = object->AddStartPoint(point) != 0;
            break;
        case pointsCleared:
            object->ClearStartPoints();
            more = false;
            break;
        case startPointStep:
            more = object->ResumeStartPoints() != 0;
            break;
        default:
            more = false;
            break;
        }
    }
}

template <class DriveObject>
void DisplayStartPoints(Velkor::PARAM* param, const StartPointDrive<DriveObject>& drive)
{
    if (DriveObject* object = StartPointObject(param, drive))
        object->DisplayStartPoints();
}

// -2 when the user agrees to lose the start points of the active drive
// method's object (or there are none), 0 while the drive method is not active.
template <class DriveObject>
int ConfirmStartPointReplacement(bool active, DriveObject* object, const StartPointDrive<DriveObject>& drive)
{
    if (!active)
        return 0;
    if (!HasStartPoints(object, drive))
        return OkResult;
    const char* line = "You are about to delete existing geometry!";
    const char buttons[2] = {1, 1};
    const int answer = mtWarningDialog("Drive Geometry Selection Warning", &line, 1, 1, buttons);
    if (answer == OkResult && object)
        object->ClearStartPoints();
    return answer;
}

} // namespace Velkor::CamUI
