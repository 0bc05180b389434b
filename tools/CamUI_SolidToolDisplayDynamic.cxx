/*
 * Marks the tool's tracking points in the manipulator's coordinates: a location is taken relative
 * to the manipulator's origin, resolved along its three axes, and the whole set is shown in one
 * call. Without a manipulator the zero origin and identity axes stand, so the marks carry the
 * plain locations.
 */
#include "tools/CamUI_SolidToolDisplayDynamic.hxx"

#include "frameset/Manip.hxx"
#include "machina/Cutter.hxx"

namespace Velkor::CamUI {

void SolidToolDisplayDynamic::UpdateTrackpointData()
{
    double origin[3] = {0.0, 0.0, 0.0};
    double rows[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (Velkor::UICOMP_manip* manipulator = GetManipulator()) {
        manipulator->ask_origin(origin);
        manipulator->ask_orientation(rows);
    }
    std::vector<TrackpointMark> marks;
    for (Velkor::TRACKPOINT* point : ToolTrackpoints()) {
        TrackpointMark mark{TrackpointLabel(point), {0.0, 0.0, 0.0}};
        if (point) {
            double location[3];
            point->AskLocation(location);
            // Three entries of rows make one axis, and an offset is the dot product with it:
            // origin (1,0,0), location (1,2,0) and first axis (0,1,0) give offset[0] = 2.
            const double relative[3] = {location[0] - origin[0], location[1] - origin[1], location[2] - origin[2]};
            for (int axis = 0; axis < 3; ++axis)
                mark.offset[axis] = relative[0] * rows[3 * axis] + relative[1] * rows[3 * axis + 1] +
                                    relative[2] * rows[3 * axis + 2];
        }
        // A null point still gets its mark, with zero offsets, so marks and points stay equal in
        // number and order.
        marks.push_back(mark);
    }
    ShowTrackpointMarks(marks);
}

void SolidToolDisplayDynamic::DisplayTrackpoints(const double origin[3]) { PlaceTrackpointsInFrame(origin); }

} // namespace Velkor::CamUI
