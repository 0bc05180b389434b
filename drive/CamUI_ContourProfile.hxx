// What the contour-profile drive panels share: their builder, the operation
// and its drive-method object while contour profile is the drive method, the
// journalled writes of the builder, and the start and end panels, which are
// twins: one of them edits where the cut starts, the other where it ends.
#pragma once

#include <functional>

#include "kernos/OM.hxx"

namespace Velkor {
class DPMCM;
class SCOPR;
class UICOMP;
class UICOMP_button;
class UICOMP_enum;
class UICOMP_vector;
namespace CamBuilder {
class DmCmBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class CamCiBaseComp;
class InheritableDouble;
class SCDriveMethodCi;

constexpr int ContourProfileDriveMethod = 120;

// The operations of "CAM.DmCmBuilder" (builder tag, value): the extension
// option of the start and of the end, and the follow-wall-bottom flag.
constexpr int SetStartExtensionOperation = 1;
constexpr int SetEndExtensionOperation = 2;
constexpr int SetFollowWallBottomOperation = 3;

// The panel's contour-profile builder, or null.
Velkor::CamBuilder::DmCmBuilder* ContourProfileBuilder(const CamCiBaseComp* panel);
// The operation while contour profile is its drive method, else null.
Velkor::SCOPR* ActiveContourProfile(Velkor::CamBuilder::DmCmBuilder* builder);
// The operation's drive-method object while contour profile is active, else null.
Velkor::DPMCM* ContourProfileProcessor(Velkor::CamBuilder::DmCmBuilder* builder);

// Writes a value through the journalled "CAM.DmCmBuilder". A refused write
// changes nothing: the framework reports the host's code on the dialog of
// `panel`, `showHeld` shows the builder's value again and the answer is
// false; a raised one shows it again too and the error goes on.
bool WriteContourProfile(const Velkor::UICOMP* panel, Velkor::CamBuilder::DmCmBuilder* builder, int operation,
                         int value, const std::function<void()>& showHeld);
bool WriteContourProfile(const Velkor::UICOMP* panel, Velkor::CamBuilder::DmCmBuilder* builder, int operation,
                         bool flag, const std::function<void()>& showHeld);

enum class CutEnd { Start, End };

// The six widgets of a start or end panel, in dialog-item order.
struct CutEndWidgets {
    Velkor::UICOMP_enum* pointOption = nullptr;
    Velkor::UICOMP_button* select = nullptr;
    Velkor::UICOMP_enum* extend = nullptr;
    InheritableDouble* value = nullptr;
    Velkor::UICOMP_enum* toolAxis = nullptr;
    Velkor::UICOMP_vector* vector = nullptr;
};

// The widgets of the end's panel before its vector, made from the builder.
CutEndWidgets CreateCutEndWidgets(CutEnd end, Velkor::CamBuilder::DmCmBuilder* builder);
// The "Specify Vector" of the end: the guide direction the drive method keeps for it.
Velkor::UICOMP_vector* CreateGuideVector(CutEnd end, Velkor::CamBuilder::DmCmBuilder* builder);
// Shows the end's widgets from the builder. A refresh moves no focus.
void ShowCutEnd(CutEnd end, Velkor::CamBuilder::DmCmBuilder* builder, const CutEndWidgets& widgets);
// The panel's reaction to its widgets' events.
Velkor::OM::UpdateResult UpdateCutEnd(CutEnd end, SCDriveMethodCi* panel, const CutEndWidgets& widgets);

} // namespace Velkor::CamUI
