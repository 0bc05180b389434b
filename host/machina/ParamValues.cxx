/*
 * Stores parameter values per object and index, with a separate map for integers, tags and arrays
 * of doubles, and further ones for whether an index applies, was changed, or has a status. The ask
 * functions read these maps and fall back to a default when there is no entry; the set functions
 * overwrite the entry of their own kind. Setting a value does not mark it changed: that is a
 * separate call to PARAM_mark_changed. All maps live in one static object that a reset empties.
 */
#include "machina/ParamValues.hxx"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

using Key = std::pair<const Velkor::PARAM*, int>;

// A key pairs the object's address with the index. The maps are independent, so one index can hold
// an integer, a tag and doubles at the same time.
struct Values {
    std::map<Key, int> integers;
    std::map<Key, Velkor::OM::tag_t> tags;
    std::set<Key> applies;
    std::set<Key> changed;
    std::map<Key, int> statuses;
    std::map<Key, std::vector<double>> doubles;
};

Values& values()
{
    static Values state;
    return state;
}

const int paramValuesResetHook = [] {
    standin::on_reset([] { values() = Values{}; });
    return 0;
}();

// The base names given here follow the C++ inheritance in the header: three classes under PMOP,
// two directly under PARAM. Keep both in step when adding a class.
const int paramClasses = [] {
    using namespace Velkor;
    OM::registry::add_host_class_of<HMOP>("Velkor::HMOP", "Velkor::PARAM");
    OM::registry::add_host_class_of<PMOP_fb>("Velkor::PMOP_fb", "Velkor::PMOP");
    OM::registry::add_host_class_of<PMOP_vazl>("Velkor::PMOP_vazl", "Velkor::PMOP");
    OM::registry::add_host_class_of<PMOP_pm>("Velkor::PMOP_pm", "Velkor::PMOP");
    OM::registry::add_host_class_of<NCOPTIM_trav>("Velkor::NCOPTIM_trav", "Velkor::PARAM");
    return 0;
}();

// Answers a value-initialised result when there is no entry: 0 for an integer or tag, an empty
// vector for doubles. It uses find, so asking never creates an entry, which PARAM_ask_has_value
// would then count as a value.
template <class Map>
auto lookup(const Map& map, const Velkor::PARAM* param, int index) -> typename Map::mapped_type
{
    auto found = map.find({param, index});
    return found == map.end() ? typename Map::mapped_type{} : found->second;
}

} // namespace

bool PARAM_ask_has_value(Velkor::PARAM* param, int index)
{
    // The existence of an entry decides, not its content, so a stored 0 still counts as a value.
    bool has = values().integers.count({param, index}) || values().tags.count({param, index}) ||
               values().doubles.count({param, index});
    standin::record("PARAM_ask_has_value", standin::args(param, index), standin::arg_text(has));
    return has;
}

bool PARAM_ask_applies(Velkor::PARAM* param, int index)
{
    bool applies = values().applies.count({param, index}) != 0;
    standin::record("PARAM_ask_applies", standin::args(param, index), standin::arg_text(applies));
    return applies;
}

int PARAM_ask_int(Velkor::PARAM* param, int index)
{
    int value = lookup(values().integers, param, index);
    standin::record("PARAM_ask_int", standin::args(param, index), std::to_string(value));
    return value;
}

bool PARAM_ask_logical(Velkor::PARAM* param, int index)
{
    // Logicals share the integer map: a stored 5 reads as true, while 0 or no entry reads as
    // false.
    bool value = lookup(values().integers, param, index) != 0;
    standin::record("PARAM_ask_logical", standin::args(param, index), standin::arg_text(value));
    return value;
}

Velkor::OM::tag_t PARAM_ask_tag(Velkor::PARAM* param, int index)
{
    Velkor::OM::tag_t tag = lookup(values().tags, param, index);
    standin::record("PARAM_ask_tag", standin::args(param, index), std::to_string(tag));
    return tag;
}

void PARAM_set_tag(Velkor::PARAM* param, int index, Velkor::OM::tag_t tag)
{
    standin::record("PARAM_set_tag", standin::args(param, index, tag));
    values().tags[{param, index}] = tag;
}

void PARAM_mark_changed(Velkor::PARAM* param, int index)
{
    standin::record("PARAM_mark_changed", standin::args(param, index));
    values().changed.insert({param, index});
}

int PARAM_ask_status(Velkor::PARAM* param, int index)
{
    auto found = values().statuses.find({param, index});
    // Does its own search instead of calling lookup, because a missing status has to answer 1 and
    // not 0.
    const int status = found == values().statuses.end() ? 1 : found->second;
    standin::record("PARAM_ask_status", standin::args(param, index), std::to_string(status));
    return status;
}

bool PARAM_ask_is_set(Velkor::PARAM* param, int index)
{
    bool set = values().integers.count({param, index}) || values().tags.count({param, index}) ||
               values().doubles.count({param, index});
    standin::record("PARAM_ask_is_set", standin::args(param, index), standin::arg_text(set));
    return set;
}

double PARAM_ask_double(Velkor::PARAM* param, int index)
{
    const std::vector<double> stored = lookup(values().doubles, param, index);
    // A single double is the first element of the stored array, so after setting {1.5, 2.5} this
    // answers 1.5.
    const double value = stored.empty() ? 0.0 : stored.front();
    standin::record("PARAM_ask_double", standin::args(param, index), standin::arg_text(value));
    return value;
}

void PARAM_ask_doubles(Velkor::PARAM* param, int index, int count, double* out)
{
    const std::vector<double> stored = lookup(values().doubles, param, index);
    // `out` needs room for `count` values. With {1.5, 2.5} stored and a count of 3 it receives
    // 1.5, 2.5, 0.0; a count of 0 or less writes nothing.
    for (int i = 0; i < count; ++i)
        out[i] = static_cast<std::size_t>(i) < stored.size() ? stored[static_cast<std::size_t>(i)] : 0.0;
    standin::record("PARAM_ask_doubles", standin::args(param, index, count));
}

void PARAM_set_int(Velkor::PARAM* param, int index, int value)
{
    standin::record("PARAM_set_int", standin::args(param, index, value));
    values().integers[{param, index}] = value;
}

void PARAM_set_double(Velkor::PARAM* param, int index, double value)
{
    standin::record("PARAM_set_double", standin::args(param, index, value));
    // Replaces the whole array with one element, so further values stored earlier under the index
    // are gone.
    values().doubles[{param, index}] = {value};
}

void PARAM_set_doubles(Velkor::PARAM* param, int index, int count, const double* given)
{
    // A negative count is taken as 0. That stores an empty array, which still counts as a value in
    // PARAM_ask_has_value but reads as 0.0.
    std::vector<double> stored(given, given + std::max(count, 0));
    std::string text;
    for (double value : stored)
        text += (text.empty() ? "" : " ") + standin::arg_text(value);
    standin::record("PARAM_set_doubles", standin::args(param, index, count) + ", [" + text + "]");
    // The move comes last because the recorded text is built from `stored` above.
    values().doubles[{param, index}] = std::move(stored);
}

void PARAM_remove_value(Velkor::PARAM* param, int index)
{
    standin::record("PARAM_remove_value", standin::args(param, index));
    // Only the three value maps are cleared; the index keeps its status, its changed mark and
    // whether it applies.
    values().integers.erase({param, index});
    values().tags.erase({param, index});
    values().doubles.erase({param, index});
}

namespace machina {
void set_param_status(Velkor::PARAM* param, int index, int status) { values().statuses[{param, index}] = status; }
void set_param_doubles(Velkor::PARAM* param, int index, std::vector<double> given)
{
    values().doubles[{param, index}] = std::move(given);
}
std::vector<double> param_doubles(Velkor::PARAM* param, int index) { return lookup(values().doubles, param, index); }
void set_param_int(Velkor::PARAM* param, int index, int value) { values().integers[{param, index}] = value; }
void set_param_applies(Velkor::PARAM* param, int index, bool applies)
{
    if (applies)
        values().applies.insert({param, index});
    else
        values().applies.erase({param, index});
}
// A mark stays until the next reset, even when the value is removed.
bool param_changed(Velkor::PARAM* param, int index) { return values().changed.count({param, index}) != 0; }
} // namespace machina
