/*
 * Answers questions about turning feeds from one shared state: entry values by name, an automatic
 * spindle direction and the owner of each item. The setters in machina write that state, the query
 * functions read it and record their calls, and a reset empties it. A caller asks the session for
 * the library, selects an entry from it and then reads the entry's values by name. Selecting is
 * the step that raises errors; the value queries answer 0 for a name they do not know.
 */
#include "machina/TurnFeedsTable.hxx"

#include <map>

#include "kernos/Error.hxx"
#include "machina/FeedsTable.hxx"
#include "standin/Standin.hxx"

struct CAM_feeds_library_s {
    int unused = 0;
};

struct CAM_feeds_entry_s {
    int unused = 0;
};

namespace Velkor {

namespace {

constexpr double TurnFeedsPi = 3.14159265358979323846;
constexpr int NoLibraryResult = 1;
constexpr int NoEntryResult = 5;
constexpr int NoEntryError = 1740011;

struct TurnFeedsState {
    CAM_feeds_library_s library;
    CAM_feeds_entry_s entry;
    std::map<std::string, double> reals;
    std::map<std::string, int> ints;
    int autoDirection = 0;
    std::map<OM::tag_t, OM::tag_t> itemOwners;
};

// Built on first use, so the setters, the queries and the reset hook can reach it whatever the
// order of static initialisation.
TurnFeedsState& turnFeeds()
{
    static TurnFeedsState instance;
    return instance;
}

// The initialiser runs once at program start just to register the reset. The reset assigns a fresh
// value into the same object, so library and entry pointers handed out earlier keep their
// addresses.
const int turnFeedsReset = [] {
    standin::on_reset([] { turnFeeds() = TurnFeedsState{}; });
    return 0;
}();

} // namespace

} // namespace Velkor

CAM_feeds_library_s* CAM_session_ask_feeds_library(CAM_session_s* session)
{
    CAM_feeds_library_s* library =
        session && machina::feeds_table_result() != Velkor::NoLibraryResult ? &Velkor::turnFeeds().library : nullptr;
    standin::record("CAM_session_ask_feeds_library", {}, library ? "library" : "null");
    return library;
}

CAM_feeds_entry_s* CAM_feeds_library_select(CAM_feeds_library_s* library, Velkor::PARAM* param)
{
    // A null library counts as result 1 and so raises code 1 below. Result 5 is turned into error
    // 1740011, any other non-zero result is raised under its own number, and 0 goes on to the
    // entry.
    const int result = library ? machina::feeds_table_result() : Velkor::NoLibraryResult;
    standin::record("CAM_feeds_library_select", standin::args(param), std::to_string(result));
    if (result == Velkor::NoEntryResult)
        throw Velkor::Error::Exception(Velkor::NoEntryError, "No feeds and speeds entry matches");
    if (result != 0)
        throw Velkor::Error::Exception(result, "The feeds and speeds library could not be read");
    return &Velkor::turnFeeds().entry;
}

double CAM_feeds_entry_ask_real(CAM_feeds_entry_s* entry, const char* name)
{
    const std::string key = name ? name : "";
    double value = 0.0;
    // A value set by name wins over the feeds table, which supplies only surface_speed and
    // feed_per_tooth. The entry pointer does not steer the lookup; the record just notes whether
    // it was null.
    if (auto found = Velkor::turnFeeds().reals.find(key); found != Velkor::turnFeeds().reals.end())
        value = found->second;
    else if (key == "surface_speed")
        value = machina::feeds_table().surfaceSpeed;
    else if (key == "feed_per_tooth")
        value = machina::feeds_table().feedPerTooth;
    standin::record("CAM_feeds_entry_ask_real", standin::args(entry ? 1 : 0, key), standin::arg_text(value));
    return value;
}

int CAM_feeds_entry_ask_int(CAM_feeds_entry_s* entry, const char* name)
{
    const std::string key = name ? name : "";
    auto found = Velkor::turnFeeds().ints.find(key);
    const int value = found == Velkor::turnFeeds().ints.end() ? 0 : found->second;
    standin::record("CAM_feeds_entry_ask_int", standin::args(entry ? 1 : 0, key), std::to_string(value));
    return value;
}

double PARAM_compute_spindle_speed(double surfaceSpeed, double diameter)
{
    // The test keeps a zero or negative diameter out of the division. A surface speed of 100 on a
    // diameter of 50 gives 100000 / 157.08, about 636.6.
    const double speed = diameter > 0.0 ? 1000.0 * surfaceSpeed / (Velkor::TurnFeedsPi * diameter) : 0.0;
    standin::record("PARAM_compute_spindle_speed", standin::args(surfaceSpeed, diameter), standin::arg_text(speed));
    return speed;
}

double PARAM_compute_cut_feed_rate(double feedPerTooth, double flutes, double spindleSpeed, int unit)
{
    // With 0.1 per tooth, 4 flutes and speed 500, unit 1 gives 200, unit 2 gives 0.4 and another
    // unit leaves 0.1.
    double feed = feedPerTooth;
    if (unit == 1)
        feed = feedPerTooth * flutes * spindleSpeed;
    else if (unit == 2)
        feed = feedPerTooth * flutes;
    standin::record("PARAM_compute_cut_feed_rate", standin::args(feedPerTooth, flutes, spindleSpeed, unit),
                    standin::arg_text(feed));
    return feed;
}

int TOPR_eval_auto_spindle_direction(Velkor::PARAM* param)
{
    const int direction = Velkor::turnFeeds().autoDirection;
    standin::record("TOPR_eval_auto_spindle_direction", standin::args(param), std::to_string(direction));
    return direction;
}

Velkor::PARAM* TTMOPR_item_ask_owner(Velkor::PARAM* item)
{
    Velkor::PARAM* owner = nullptr;
    // A null item takes the end iterator, so no tag is asked of it and the answer is null, as for
    // an item without a stored owner.
    if (auto found = item ? Velkor::turnFeeds().itemOwners.find(OM_ask_object_tag(item)) : Velkor::turnFeeds().itemOwners.end();
        found != Velkor::turnFeeds().itemOwners.end())
        owner = static_cast<Velkor::PARAM*>(OM_ask_object_of_tag(found->second));
    standin::record("TTMOPR_item_ask_owner", standin::args(item), standin::args(owner));
    return owner;
}

namespace machina {

void set_turn_feeds_real(const std::string& name, double value) { Velkor::turnFeeds().reals[name] = value; }
void set_turn_feeds_int(const std::string& name, int value) { Velkor::turnFeeds().ints[name] = value; }
void set_auto_spindle_direction(int direction) { Velkor::turnFeeds().autoDirection = direction; }
void set_turn_item_owner(Velkor::PARAM* item, Velkor::PARAM* owner)
{
    // Tags are stored instead of pointers, so the owner is looked up again at each query. Setting
    // a second owner for an item replaces the first.
    Velkor::turnFeeds().itemOwners[OM_ask_object_tag(item)] = OM_ask_object_tag(owner);
}

} // namespace machina
