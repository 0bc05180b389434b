// What cylinder and thread milling share: the stepovers, cut direction,
// offsets and start-from-center toggle they make, the pictures of those, and
// the buttons that open the hole-machining non-cutting moves and the cutting
// sub-dialog.
#pragma once

#include <initializer_list>

namespace Velkor {
class JAX_BUILDER;
class UICOMP;
class UICOMP_enum;
class UICOMP_toggle;
namespace OM {
class Object;
}
namespace CamBuilder {
class CutParameters;
class StepoverBuilder;
class VerticalPosition;
} // namespace CamBuilder
} // namespace Velkor

namespace Velkor::CamUI {

class CamCiBaseComp;
class GeometryCi;
class Operation;
class Stepover;
class VerticalPosition;

// A stepover offering the methods of `types`, its method list titled `title`
// and bound as a whole to `owner`'s `property`.
Stepover* CreateHoleStepover(Velkor::CamBuilder::StepoverBuilder* builder, int types, const char* title,
                             Velkor::JAX_BUILDER* owner, const char* property);
// "Cut Direction" on the cut parameters' "cut_direction".
Velkor::UICOMP_enum* CreateHoleCutDirection(Velkor::CamBuilder::CutParameters* cut);
// An offset bound to the cut parameters' `property`; `distanceOnly` leaves out the number of teeth.
VerticalPosition* CreateHoleOffset(const char* label, Velkor::CamBuilder::VerticalPosition* builder,
                                   Velkor::CamBuilder::CutParameters* cut, const char* property, bool distanceOnly);
// "Start from Center" on the non-cutting builder, or null without one.
Velkor::UICOMP_toggle* CreateStartFromCenter(Velkor::JAX_BUILDER* operationBuilder);

// The picture of the cut direction and of a panel that shows its own.
const char* CutDirectionImage(const Velkor::UICOMP_enum* direction);
const char* PanelImage(const CamCiBaseComp* panel);
// The picture of a field both dialogs share (cut direction, offsets and
// tolerances, part stock), or null for another child.
const char* HoleMillingImage(const Velkor::OM::Object* child, const Velkor::UICOMP_enum* cutDirection,
                             std::initializer_list<const CamCiBaseComp*> panels, const Velkor::OM::Object* partStock);

// The buttons both dialogs react to before the operation base: the
// non-cutting moves of hole machining, the cutting sub-dialog and the
// geometry group panel.
void ReactToHoleMillingButtons(Operation& dialog, Velkor::UICOMP* nonCutting, Velkor::UICOMP* cutting,
                               Velkor::UICOMP* parentSelect, GeometryCi* geometry);

} // namespace Velkor::CamUI
