// How a tracking-point row of a tool's list is made: by class id, on the
// builder a journalled tool operation makes for the tracking point. A row
// the host makes no builder for is no row: it goes at once, and the user is
// told, so that no list shows it or reads its name.
#pragma once

#include "kernos/OM.hxx"

namespace Velkor {
class TRACKPOINT;
class UICOMP;
} // namespace Velkor

namespace Velkor::CamUI {

// Operation `operation` of `iface` (tool tag, tracking-point tag or 0, out
// builder tag); on a tracking-point builder the row takes it and runs init.
// False when the host refused (reported) or made no such builder.
bool InitCreateTrackingRow(Velkor::UICOMP* row, const char* iface, int operation, Velkor::TRACKPOINT* point,
                           Velkor::OM::tag_t tool);

// The row of class `classId`, made by `initCreate` (row, point, tool), then
// post_init; null when it made none.
template <class Row, class InitCreate>
Row* CreateTrackingRow(int classId, Velkor::TRACKPOINT* point, Velkor::OM::tag_t tool, InitCreate initCreate)
{
    auto* row = static_cast<Row*>(Velkor::OM::ObjectFactory::CreateObject(classId, 1, nullptr));
    if (!row)
        return nullptr;
    try {
        if (!initCreate(*row, point, tool)) {
            OM_delete_object(row);
            return nullptr;
        }
        row->post_init();
    } catch (...) {
        OM_delete_object(row);
        throw;
    }
    return row;
}

} // namespace Velkor::CamUI
