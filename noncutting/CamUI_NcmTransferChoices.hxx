// The transfer types of the planar transfer panels: each a choice whose
// builder code differs from its place in the list, with its picture and
// whether it needs a safe clearance distance.
#pragma once

#include <span>

namespace Velkor {
class UICOMP;
class UICOMP_enum;
namespace CamBuilder {
class NcmPlanarBuilder;
}
namespace OM {
class Object;
}
} // namespace Velkor

namespace Velkor::CamUI {

class NcmComp;

struct NcmTransferChoice {
    const char* label;
    int code;
    const char* key; // null: no picture of its own
    bool needsDistance;
};

// The choices of one panel: `fallback` is the choice of a code the table
// does not list, `cutPlane` the choice offered only with the builder's
// cut-plane flag, `otherKey` the picture of a choice outside the table.
struct NcmTransferTable {
    std::span<const NcmTransferChoice> choices;
    int fallback;
    int cutPlane;
    const char* otherKey;
};

// "Transfer Type" and the like: the table's labels, the cut-plane choice
// hidden without the flag, set to the choice of `code`, with `label` as cue.
Velkor::UICOMP_enum* MakeTransferTypeChoice(const char* label, const NcmTransferTable& table, int code,
                                            const Velkor::CamBuilder::NcmPlanarBuilder* builder);
// The choice of `code`; the table's fallback for a code it does not list.
int TransferChoiceOfCode(const NcmTransferTable& table, int code);
// Whether `choice` needs the safe clearance distance; false outside the table.
bool TransferNeedsDistance(const NcmTransferTable& table, int choice);
// The picture of `choice`: its own, the table's other key outside the
// table, the key of no picture where neither is given.
const char* TransferKey(const NcmTransferTable& table, int choice);
// Shows the safe clearance `distance` while the current type needs it.
void ShowTransferDistance(const NcmTransferTable& table, const Velkor::UICOMP_enum* type, Velkor::UICOMP* distance);
// The picture of `child` when it is the type or the distance (`distanceKey`), else null.
const char* TransferWidgetKey(const NcmTransferTable& table, const Velkor::UICOMP_enum* type,
                              const Velkor::UICOMP* distance, const Velkor::OM::Object* child,
                              const char* distanceKey);
// The operation of a type that is bound and writes itself.
constexpr int BoundTransferType = 0;

// When `type` reports the event being delivered: writes its code through
// the planar builder's journalled `operation` (unless the type is bound),
// refreshes what `panel` shows and its picture; true then. A refused code is
// reported and the type shows the builder's, `held`, again.
using HeldTransferType = int (Velkor::CamBuilder::NcmPlanarBuilder::*)() const;
bool TakeTransferType(NcmComp* panel, const NcmTransferTable& table, Velkor::UICOMP_enum* type, int operation,
                      HeldTransferType held = nullptr);

} // namespace Velkor::CamUI
