// What every move page shares, whichever base it stands on: the widgets of
// its "Motion" group, their values from and writes to the page's move
// builder, and where the tool stands before and after the move. Failures
// of the host are reported with the place of the page unit that asked.
#pragma once

#include <functional>
#include <string>

#include "kernos/OM.hxx"
#include "machina/MotionPath.hxx"

namespace Velkor {
class OPR;
class UICOMP_double;
class UICOMP_enum;
class UICOMP_group;
class UICOMP_toggle;
namespace Cam {
class ISubop;
class ManualMove;
}
namespace CamBuilder {
class MoveBuilder;
class SubopMoveBuilder;
} // namespace CamBuilder
} // namespace Velkor

namespace Velkor::CamUI {

class ISubopProc;

namespace MovePageMotion {

// The place of the page unit that asks the host.
struct Place {
    const char* file;
    int line;
};

struct Widgets {
    Velkor::UICOMP_group* group = nullptr;
    Velkor::UICOMP_enum* motionType = nullptr;
    Velkor::UICOMP_enum* feedType = nullptr;
    Velkor::UICOMP_double* feedRate = nullptr;
    Velkor::UICOMP_enum* feedUnit = nullptr;
    Velkor::UICOMP_toggle* protectedMove = nullptr;
};

// The collapsed "Motion" group with its widgets, Protected Move hidden.
Widgets Make();
// The builder's values, the unit menu bound.
void Load(const Widgets& widgets, Velkor::CamBuilder::MoveBuilder* builder);
// The custom feed rate and its unit show for a custom feed type.
void ShowFeedRate(const Widgets& widgets, int feedType);
// Writes the widget that fired through the journal.
Velkor::OM::UpdateResult Write(const Widgets& widgets, Velkor::CamBuilder::MoveBuilder* builder);

// A page's own move builder, made by "CAM.MoveCollection" `collectionOperation`
// on the operation of the move command the data object carries, for the
// move being edited (none when a move is being made). Null when the
// collection refuses: the page keeps its Motion group alone. A data object
// without a move command is an internal error ("Bad CstdBuilderData
// Object", "Bad SubopMoveBuilder Object").
Velkor::CamBuilder::MoveBuilder* MakePageBuilder(Velkor::OM::MethodicObject* data, int collectionOperation);
// The same for a page that stays without builder on a data object without
// a move command (its base reported that already): null then, as for a
// refusal, and nothing asked of the host.
Velkor::CamBuilder::MoveBuilder* MakePageBuilderIfAny(Velkor::OM::MethodicObject* data, int collectionOperation);
// The move command the data object carries; null for no data object, and
// for another object or builder, which is reported (`asker` names the page
// step) when the host checks its callers.
// Reports an object a page cannot work with, when the host checks its callers.
void ReportBadObject(Place place, const char* expression, const std::string& message);
Velkor::CamBuilder::SubopMoveBuilder* MoveCommandIfAny(Velkor::OM::MethodicObject* data, const char* asker,
                                                       Place place);
// The move command the data object carries; null otherwise, unreported.
Velkor::CamBuilder::SubopMoveBuilder* MoveCommandIn(Velkor::OM::MethodicObject* data);
// The move the command edits (its edit flag), a manual move; none while it
// makes a new move, whose current sub-operation is the move it goes after.
Velkor::Cam::ManualMove* EditedMove(Velkor::CamBuilder::SubopMoveBuilder* moveCommand);
// The operation the move goes into; an internal error ("Bad OPR Object") without one.
Velkor::OPR* OwningOperation(Velkor::OM::MethodicObject* data);
// The same, null without one or without a move command.
Velkor::OPR* OperationIfAny(Velkor::OM::MethodicObject* data);
// Moves of an operation of this type show "Protected Move" and open the "Motion" group.
bool ShowsProtectedMove(Velkor::OPR* operation);

bool InitialPosition(ISubopProc* processor, double position[3], Place place);
bool InitialToolAxis(ISubopProc* processor, double axis[3], Place place);
// The position before the processor's current sub-operation: false when none comes before.
bool PositionBefore(ISubopProc* processor, Velkor::Cam::NCPos& position, Place place);
bool GeneratePath(Velkor::CamBuilder::MoveBuilder* builder, Velkor::Cam::IMotionPath* path,
                  Velkor::Cam::INCPos* positions, Place place);

// The page's own steps that the final position runs.
struct PageSteps {
    std::function<bool(double[3])> initialPosition;
    std::function<bool(double[3])> initialToolAxis;
    std::function<bool(Velkor::Cam::IMotionPath*, Velkor::Cam::INCPos*)> generate;
};
// Generates the move into a scratch path seeded where the tool stands
// before it, and answers where that path ends (either output may be null).
bool FinalPosition(ISubopProc* processor, const PageSteps& steps, double position[3], double axis[3]);

} // namespace MovePageMotion

} // namespace Velkor::CamUI
