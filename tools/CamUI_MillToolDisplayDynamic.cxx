/*
 * Turns each tool tracking point into a labelled mark and passes the whole set on for display.
 */
#include "tools/CamUI_MillToolDisplayDynamic.hxx"

#include "machina/Cutter.hxx"

namespace Velkor::CamUI {

void MillToolDisplayDynamic::UpdateTrackpointData()
{
    std::vector<TrackpointMark> marks;
    for (Velkor::TRACKPOINT* point : ToolTrackpoints()) {
        TrackpointMark mark{TrackpointLabel(point), {0.0, 0.0, 0.0}};
        // A null point still gets its mark, at zero offset. Diameter 20 and distance 5 give {10,
        // 0, 5}.
        if (point) {
            mark.offset[0] = point->AskDiameter() / 2.0;
            mark.offset[2] = point->AskDistance();
        }
        marks.push_back(mark);
    }
    ShowTrackpointMarks(marks);
}

void MillToolDisplayDynamic::DisplayTrackpoints(const double origin[3]) { PlaceTrackpointsInFrame(origin); }

} // namespace Velkor::CamUI
