// What several move pages build alike: the collapsed "Settings" group around
// the rounding menu of the move's end point, and the fields of angles that
// the move builder holds in radians but the user reads and types in degrees.
#pragma once

#include "pathedit/CamUI_MovePageMotion.hxx"

namespace Velkor {
class UICOMP;
class UICOMP_double;
class UICOMP_group;
namespace CamBuilder {
class RoundPointBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

class RoundPoint;

namespace MovePageSettings {

struct Settings {
    RoundPoint* rounding = nullptr;
    Velkor::UICOMP_group* group = nullptr;
};

// The "Rounding" menu of `builder` in a collapsed "Settings" group.
Settings Make(Velkor::CamBuilder::RoundPointBuilder* builder);

// A group of `count` members (the null ones left out), open.
Velkor::UICOMP_group* MakeGroup(const char* label, int count, Velkor::UICOMP* const* members);

// Whether `itemCode` is a page's definition (4293) or settings (4294) item;
// `group` is then the page's one group for it (null when the page has none).
bool GroupOfItem(int itemCode, Velkor::UICOMP* definition, Velkor::UICOMP* settings, Velkor::UICOMP** group);

// A page whose move goes into an operation of the protected-move type shows
// "Protected Move" with its Motion group open; an internal error ("Bad OPR
// Object") when the move goes into no operation.
template <class Page>
void ShowProtectedMoveOf(Page* page, Velkor::OM::MethodicObject* data)
{
    if (!MovePageMotion::ShowsProtectedMove(MovePageMotion::OwningOperation(data)))
        return;
    page->SetProtectedMoveVisibility(true);
    page->SetMotionExpanded(true);
}

double ToDegrees(double radians);
double ToRadians(double degrees);

// A field showing, in degrees, an angle the builder holds in radians. It is
// never bound to the builder: the host would move the degrees it shows into
// the radians property. Its owner writes a typed value through the
// builder's setter with ToRadians.
Velkor::UICOMP_double* MakeDegreesField(const char* label, double radians);

} // namespace MovePageSettings

} // namespace Velkor::CamUI
