// What the tool-axis sub-dialogs share: they edit the variable tool axis of
// an operation, build their form only on a builder that holds its
// operation, bind every widget to a property of that builder and frame it
// in an open "Tool Axis" group; their title and help follow the axis code.
#pragma once

#include <initializer_list>

#include "kernos/OM.hxx"

namespace Velkor {
class JAX_BASE_BUILDER;
class UICOMP;
class UICOMP_double;
class UICOMP_group;
class UICOMP_point;
class UICOMP_vector;
} // namespace Velkor

namespace Velkor::CamBuilder {
class ToolAxisBase;
class ToolAxisVariable;
} // namespace Velkor::CamBuilder

namespace Velkor::CamUI {

class CamCiBaseComp;

// The tool-axis builder a sub-dialog was opened on, kept as the dialog's
// component builder; null, and nothing kept, when the data is no builder of
// `classId` or holds no operation (the dialog then opens empty).
Velkor::CamBuilder::ToolAxisBase* KeepToolAxisBuilder(CamCiBaseComp* dialog, Velkor::OM::MethodicObject* data,
                                                      int classId);
Velkor::CamBuilder::ToolAxisVariable* KeepVariableToolAxis(CamCiBaseComp* dialog, Velkor::OM::MethodicObject* data);

// A vector field on the smart direction `direction`, with the tool-axis
// vector settings, bound to `property`.
Velkor::UICOMP_vector* CreateToolAxisVector(const char* label, Velkor::OM::tag_t direction,
                                            Velkor::JAX_BASE_BUILDER* builder, const char* property);
// A point field on the smart point `point`, with the tool-axis point
// settings, bound to `property`.
Velkor::UICOMP_point* CreateToolAxisPoint(const char* label, Velkor::OM::tag_t point, Velkor::JAX_BASE_BUILDER* builder,
                                          const char* property);
// "Specify Vector" of the four-axis dialogs: framed by an open group of its own, "Rotation Axis".
Velkor::UICOMP_vector* CreateRotationAxis(Velkor::OM::tag_t direction, Velkor::JAX_BASE_BUILDER* builder,
                                          const char* property);
// A number without unit, from `value`, bound to `property`.
Velkor::UICOMP_double* CreateToolAxisNumber(const char* label, double value, Velkor::JAX_BASE_BUILDER* builder,
                                            const char* property);
// A group holding `members` in order.
Velkor::UICOMP_group* CreateGroup(const char* title, std::initializer_list<Velkor::UICOMP*> members);
// The outer group, "Tool Axis", open.
Velkor::UICOMP_group* CreateToolAxisGroup(std::initializer_list<Velkor::UICOMP*> members);

// The title and help context of a sub-dialog for one axis code.
struct AxisDialogText {
    int code;
    const char* title;
    const char* help;
};
// Titles the dialog and pushes the help context of the entry of `code`; for
// a code without one, the title `otherTitle` (none when null) and no help.
void SetAxisDialogText(Velkor::UICOMP* dialog, int code, std::initializer_list<AxisDialogText> texts,
                       const char* otherTitle);

} // namespace Velkor::CamUI
