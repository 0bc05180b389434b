// The host interfaces through which the surface-contour dialog writes and
// asks its builders; each operation takes the builder's tag first.
#pragma once

namespace Velkor::CamUI {

// Journalled: 3 (drive method code) sets the drive method, 29 (type) the
// cleanup type, 42 (distance) the automatic auxiliary floor's distance; 30
// and 31 (out tag) hand out the fixed and the variable tool-axis builder.
constexpr const char* SurfaceContourInterface = "CAM.SurfaceContourBuilder";
constexpr int SetDriveMethodOperation = 3;
constexpr int SetCleanupTypeOperation = 29;
constexpr int AskToolAxisFixedOperation = 30;
constexpr int AskToolAxisVariableOperation = 31;
constexpr int SetAutoAuxFloorDistanceOperation = 42;

// Journalled (value): the two cleanup flags that no widget is bound to.
constexpr const char* CleanupSettingsInterface = "CAM.CleanupSettings";
constexpr int SetExtraCrossDriveOperation = 6;
constexpr int SetDirectionalOperation = 10;

// Unjournalled 5 (out type) asks the output type, journalled 6 (type) sets it.
constexpr const char* CleanupOutputInterface = "CAM.CleanupOutput";
constexpr int AskCleanupOutputTypeOperation = 5;
constexpr int SetCleanupOutputTypeOperation = 6;

// Unjournalled (out value): the multi-depth step method and the tool-axis change method.
constexpr const char* MultiDepthCutInterface = "CAM.MultiDepthCut";
constexpr int AskStepMethodOperation = 3;
constexpr const char* ToolAxisChangeInterface = "CAM.ToolAxisChange";
constexpr int AskToolAxisChangeMethodOperation = 5;

// Journalled (method): the stepover method.
constexpr const char* StepoverInterface = "CAM.StepoverBuilder";
constexpr int SetStepoverMethodOperation = 2;

// Journalled (file name): loads the tool path a tool-path drive follows.
constexpr const char* ToolPathDriveInterface = "CAM.DmTpBuilder";
constexpr int LoadToolPathFileOperation = 1;

} // namespace Velkor::CamUI
