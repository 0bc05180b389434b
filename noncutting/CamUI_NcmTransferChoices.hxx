// The transfer types of the planar transfer panels: each a choice whose
// builder code differs from its place in the list, with its picture and
// whether it needs a safe clearance distance.
#pragma once

#include <span>

namespace Velkor {
class UICOMP_enum;
namespace CamBuilder {
class NcmPlanarBuilder;
}
} // namespace Velkor

namespace Velkor::CamUI {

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
// Writes the code of the current choice of `type` through the planar
// builder's journalled operation `operation`; nothing outside the table.
void WriteTransferType(Velkor::CamBuilder::NcmPlanarBuilder* builder, int operation, const NcmTransferTable& table,
                       const Velkor::UICOMP_enum* type);

} // namespace Velkor::CamUI
