// The host's boundary selection and edit dialogs as the teach-mode profile
// move uses them for its drive boundary and its start and stop check
// boundaries. Each answers the dialog's result (-2 OK).
#pragma once

struct RING_header_s;
struct UI_GM_item_s;

namespace Velkor {
class PARAM;
class TTMOPR_profile;
} // namespace Velkor

namespace Velkor::CamUI {

// Selects a new drive boundary into `list` and writes it to the profile.
// A list with items asks first whether they may go; they go only when the
// new selection is accepted.
int SelectDriveGeometry(Velkor::TTMOPR_profile* profile, RING_header_s* list);
// The same for the start (`start` true) or the stop check boundary.
int SelectCheckGeometry(Velkor::TTMOPR_profile* profile, RING_header_s* list, bool start);
// Edits the drive boundary in `list`; -4 without a list.
int EditDriveGeometry(Velkor::PARAM* operation, RING_header_s* list);
// Edits the start or stop check boundary in `list`; 0 without a list, which
// opens nothing.
int EditCheckGeometry(Velkor::PARAM* operation, RING_header_s* list, bool start);
// Writes the nine item codes of a boundary selection from `index` on and
// answers the index after them.
int AddGeometrySelectionItems(UI_GM_item_s* items, int index);

} // namespace Velkor::CamUI
