/*
 * Draws each plane as a line of text under the current label and parses those lines back when
 * asked which planes are shown. The labels handed out are remembered in one shared state, and
 * temporary_planes searches only those, so a plane drawn under another label is not reported. The
 * same state holds the request to fail a begin and the colour answer, and a reset restores all of
 * it.
 */
#include "frameset/RegionListPreviewPlanes.hxx"

#include <cstdio>
#include <set>
#include <string>
#include <utility>

#include "frameset/GraphicsDisplay.hxx"
#include "standin/Standin.hxx"

namespace {

// Labels start far from the predefined labels other components draw under.
constexpr int FirstNewLabel = 7001;

struct TemporaryPlanesState {
    // Sorted, so temporary_planes reports planes in the order their labels were made.
    std::set<int> labels;
    int nextLabel = FirstNewLabel;
    bool beginFails = false;
    // Negative while no answer is set; 0 already counts as one.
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

// One plane as the temporary display keeps it: its numbers in order.
std::string planeText(const double origin[3], const double normal[3], double size, int colour)
{
    char text[256];
    // 17 significant digits bring a double back unchanged through readPlane, whose format must
    // keep this field order. Seven numbers of at most 24 characters and one int fit well within
    // the buffer.
    std::snprintf(text, sizeof text, "plane %.17g %.17g %.17g %.17g %.17g %.17g %.17g %d", origin[0], origin[1],
                  origin[2], normal[0], normal[1], normal[2], size, colour);
    return text;
}

bool readPlane(const std::string& text, int label, frameset::TemporaryPlane& plane)
{
    plane.label = label;
    // Text of another shape under the same label converts fewer than eight fields and is skipped
    // by the caller; the plane may then be partly filled.
    return std::sscanf(text.c_str(), "plane %lg %lg %lg %lg %lg %lg %lg %d", &plane.origin[0], &plane.origin[1],
                       &plane.origin[2], &plane.normal[0], &plane.normal[1], &plane.normal[2], &plane.size,
                       &plane.colour) == 8;
}

} // namespace

int DSS_TEMP_begin()
{
    // Reads and clears the flag in one step, so one request fails one begin: the first call
    // answers 1, the next 0.
    const int result = std::exchange(temporaryPlanes().beginFails, false) ? 1 : 0;
    standin::record("DSS_TEMP_begin", {}, standin::args(result));
    return result;
}

void DSS_TEMP_end() { standin::record("DSS_TEMP_end"); }

int DSS_TEMP_new_label()
{
    const int label = temporaryPlanes().nextLabel++;
    temporaryPlanes().labels.insert(label);
    standin::record("DSS_TEMP_new_label", {}, standin::args(label));
    // Makes the new label current, so that planes drawn next land under it.
    DSS_TEMP_set_predefined_label(label);
    return label;
}

void DSS_TEMP_display_plane(const DSS_view_spec_s* view, int style, const double origin[3],
                            const double orientation[9], double size, int colour)
{
    standin::record("DSS_TEMP_display_plane",
                    standin::args(view ? view->option : 0, style, origin[0], origin[1], origin[2], orientation[6],
                                  orientation[7], orientation[8], size, colour));
    // The nine numbers are three rows of three, so + 6 points at the third row, which is kept as
    // the normal. The first two rows are not kept.
    frameset::temp_draw(planeText(origin, orientation + 6, size, colour));
}

int COLOR_ask_closest_color_in_displayed_part(int colour)
{
    const int closest = temporaryPlanes().closestColour >= 0 ? temporaryPlanes().closestColour : colour;
    standin::record("COLOR_ask_closest_color_in_displayed_part", standin::args(colour), standin::args(closest));
    return closest;
}

namespace frameset {

std::vector<TemporaryPlane> temporary_planes()
{
    std::vector<TemporaryPlane> planes;
    for (int label : temporaryPlanes().labels)
        for (const std::string& drawn : temp_drawn(label)) {
            TemporaryPlane plane{};
            if (readPlane(drawn, label, plane))
                planes.push_back(plane);
        }
    return planes;
}

void fail_next_temporary_display() { temporaryPlanes().beginFails = true; }

void set_closest_colour(int colour) { temporaryPlanes().closestColour = colour; }

} // namespace frameset
