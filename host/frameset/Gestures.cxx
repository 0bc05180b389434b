#include "frameset/Gestures.hxx"

#include <map>
#include <vector>

#include "frameset/UICOMP.hxx"
#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

struct GestureState {
    // Component tag -> gesture bits; tags outlive deleted components safely.
    std::map<Velkor::OM::tag_t, int> bits;
    // Kept apart from the bits, so a component can have a toolbar setting without hearing clicks.
    std::map<Velkor::OM::tag_t, bool> snapToolbar;
    double click[3] = {0.0, 0.0, 0.0};
};

GestureState& gestureState()
{
    static GestureState state;
    return state;
}

const bool gesturesResetHook = [] {
    standin::on_reset([] { gestureState() = GestureState{}; });
    return true;
}();

} // namespace

void GIT_set_snap_toolbar(Velkor::UICOMP* client, bool on)
{
    standin::record("GIT_set_snap_toolbar", standin::args(client, on));
    if (client)
        gestureState().snapToolbar[OM_ask_object_tag(client)] = on;
}

void GIT_add_gesture_bits(Velkor::UICOMP* client, int bits)
{
    standin::record("GIT_add_gesture_bits", standin::args(client, bits));
    // Bits add up over calls and none is removed here: adding 1 and then 4 leaves 5. A tag seen
    // for the first time starts at 0.
    if (client)
        gestureState().bits[OM_ask_object_tag(client)] |= bits;
}

void UIPOS_in_wcs_plane_with_snap(double point[3])
{
    // Gives the stored point as it is, which is (0, 0, 0) until a first click.
    const double* click = gestureState().click;
    for (int i = 0; i < 3; ++i)
        point[i] = click[i];
    standin::record("UIPOS_in_wcs_plane_with_snap", {}, standin::args(click[0], click[1], click[2]));
}

namespace frameset {

int user_clicks_graphics(const double point[3])
{
    GestureState& state = gestureState();
    // Stored before any listener is called, because a listener may ask for the position from
    // within its gesture.
    for (int i = 0; i < 3; ++i)
        state.click[i] = point[i];
    // The list is complete before the first call, so a component that adds its bits during a
    // gesture does not hear this same click. The is_a test is what makes the static_cast below
    // valid.
    std::vector<Velkor::UICOMP*> listeners;
    for (const auto& [tag, bits] : state.bits) {
        Velkor::OM::Object* object = OM_ask_object_of_tag(tag);
        if ((bits & 1) && object && Velkor::OM::registry::is_a(object, "Velkor::UICOMP"))
            listeners.push_back(static_cast<Velkor::UICOMP*>(object));
    }
    // A listener may delete another while it hears the click.
    int heard = 0;
    // Liveness is tested just before each call, not while gathering. If the first of three
    // listeners deletes the second, the answer is 2.
    for (Velkor::UICOMP* listener : listeners)
        if (Velkor::OM::registry::is_live(listener)) {
            listener->gesture(Velkor::UIFW_GESTURE_CLICK);
            ++heard;
        }
    return heard;
}

std::vector<Velkor::OM::tag_t> gesture_listeners(int bit)
{
    std::vector<Velkor::OM::tag_t> tags;
    // One shared bit is enough to match, and the tags come out in ascending order because the map
    // is sorted.
    for (const auto& [tag, bits] : gestureState().bits)
        if (bits & bit)
            tags.push_back(tag);
    return tags;
}

bool snap_toolbar_shown(const Velkor::UICOMP* client)
{
    // A client that was never given a setting counts as not shown, and asking adds no entry for
    // it.
    auto found = gestureState().snapToolbar.find(client ? OM_ask_object_tag(client) : 0);
    return found != gestureState().snapToolbar.end() && found->second;
}

} // namespace frameset
