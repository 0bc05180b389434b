#include "frameset/RegionListPreviewPlanes.hxx"

#include <algorithm>
#include <utility>

#include "standin/Standin.hxx"

struct DSS_TEMP_view_spec_s {
    int option;
};

namespace {

struct TemporaryPlanesState {
    std::vector<frameset::TemporaryPlane> planes;
    DSS_TEMP_view_spec_s view{-3};
    int nextLabel = 1;
    int openLabel = 0;
    bool beginFails = false;
    int closestColour = -1;
};

TemporaryPlanesState& temporaryPlanes()
{
    static TemporaryPlanesState state;
    return state;
}

const int RegionListPreviewPlanesResetHook = [] {
    standin::on_reset([] { temporaryPlanes() = TemporaryPlanesState{}; });
    return 0;
}();

} // namespace

int DSS_TEMP_begin()
{
    const int result = std::exchange(temporaryPlanes().beginFails, false) ? 1 : 0;
    standin::record("DSS_TEMP_begin", {}, standin::args(result));
    return result;
}

void DSS_TEMP_end() { standin::record("DSS_TEMP_end"); }

int DSS_TEMP_new_label()
{
    const int label = temporaryPlanes().nextLabel++;
    temporaryPlanes().openLabel = label;
    standin::record("DSS_TEMP_new_label", {}, standin::args(label));
    return label;
}

void DSS_TEMP_end_label()
{
    standin::record("DSS_TEMP_end_label");
    temporaryPlanes().openLabel = 0;
}

DSS_TEMP_view_spec_s* DSS_TEMP_get_view_spec_from_opt(int option)
{
    standin::record("DSS_TEMP_get_view_spec_from_opt", standin::args(option));
    temporaryPlanes().view.option = option;
    return &temporaryPlanes().view;
}

void DSS_TEMP_display_plane(DSS_TEMP_view_spec_s* view, int style, const double origin[3],
                            const double orientation[9], double size, int colour)
{
    standin::record("DSS_TEMP_display_plane",
                    standin::args(view ? view->option : 0, style, origin[0], origin[1], origin[2], size, colour));
    frameset::TemporaryPlane plane{temporaryPlanes().openLabel, {origin[0], origin[1], origin[2]},
                                   {orientation[6], orientation[7], orientation[8]}, size, colour};
    temporaryPlanes().planes.push_back(plane);
}

void DSS_TEMP_delete_by_label(DSS_TEMP_view_spec_s* view, int label, int option)
{
    standin::record("DSS_TEMP_delete_by_label", standin::args(view ? view->option : 0, label, option));
    auto& planes = temporaryPlanes().planes;
    planes.erase(std::remove_if(planes.begin(), planes.end(),
                                [label](const frameset::TemporaryPlane& plane) { return plane.label == label; }),
                 planes.end());
}

int COLOR_ask_closest_color_in_displayed_part(int colour)
{
    const int closest = temporaryPlanes().closestColour >= 0 ? temporaryPlanes().closestColour : colour;
    standin::record("COLOR_ask_closest_color_in_displayed_part", standin::args(colour), standin::args(closest));
    return closest;
}

namespace frameset {

std::vector<TemporaryPlane> temporary_planes() { return temporaryPlanes().planes; }

void fail_next_temporary_display() { temporaryPlanes().beginFails = true; }

void set_closest_colour(int colour) { temporaryPlanes().closestColour = colour; }

} // namespace frameset
