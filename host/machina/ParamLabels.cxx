/*
 * Answers a parameter's label and feed-rate type from its index alone. Both come from one shared
 * Labels object that the setters change and a reset replaces with a new one.
 */
#include "machina/ParamLabels.hxx"

#include <map>
#include <string>

#include "standin/Standin.hxx"

namespace {

struct Labels {
    std::map<int, std::string> labels;
    // As a member initialiser this also refills the two default feeds when a reset assigns
    // Labels{}.
    std::map<int, int> feedrateTypes{{10, PARAM_FEEDRATE_TYPE_NON_CUTTING}, {17, PARAM_FEEDRATE_TYPE_CUTTING}};
};

Labels& labels()
{
    static Labels current;
    return current;
}

const int paramLabelsResetHook = [] {
    standin::on_reset([] { labels() = Labels{}; });
    return 0;
}();

} // namespace

const char* PARAM_ask_label_of_param_index(int index)
{
    auto& known = labels().labels;
    auto found = known.find(index);
    // The default text, "Parameter 42" for index 42, is stored in the map because the function
    // returns a pointer into it. The pointer holds until that label is set again or a reset drops
    // the map.
    if (found == known.end())
        found = known.emplace(index, "Parameter " + std::to_string(index)).first;
    standin::record("PARAM_ask_label_of_param_index", std::to_string(index), standin::arg_text(found->second));
    return found->second.c_str();
}

int PARAM_ask_feedrate_type_of_param_index(int index)
{
    auto& types = labels().feedrateTypes;
    auto found = types.find(index);
    int type = found == types.end() ? PARAM_FEEDRATE_TYPE_NONE : found->second;
    standin::record("PARAM_ask_feedrate_type_of_param_index", std::to_string(index), std::to_string(type));
    return type;
}

namespace machina {

void set_param_label(int index, const char* label) { labels().labels[index] = label ? label : ""; }

void set_feedrate_type(int index, int type) { labels().feedrateTypes[index] = type; }

} // namespace machina
