// What the host knows of wire-EDM feeds: the method group's class and the
// labels of the feed indexes.
#include <map>
#include <string>

#include "kernos/Registry.hxx"
#include "machina/FeedsTable.hxx"
#include "machina/ParamLabels.hxx"
#include "standin/Standin.hxx"

namespace Velkor {

int WEDM_mthdClassId = 0;

namespace {

const int wedmFeedsClasses = [] {
    WEDM_mthdClassId = OM::registry::add_host_class_of<WEDM_mthd>("Velkor::WEDM_mthd", "Velkor::NCMTHD");
    return 0;
}();

// The map is built on first use, so the static initialiser below and callers in other files cannot
// reach it too early.
std::map<int, std::string>& wedmLabels()
{
    static std::map<int, std::string> labels;
    return labels;
}

const int wedmLabelsReset = [] {
    standin::on_reset([] { wedmLabels().clear(); });
    return 0;
}();

} // namespace

} // namespace Velkor

const char* PARAM_ask_wedm_label_of_feed_index(int feedIndex)
{
    auto& known = Velkor::wedmLabels();
    auto found = known.find(feedIndex);
    // A generated label is stored, not returned as a temporary, so the returned pointer stays
    // valid after the call. It lasts until the label is set again or a reset clears the map. Index
    // 3 without a label gives "Wire Feed 3".
    if (found == known.end())
        found = known.emplace(feedIndex, "Wire Feed " + std::to_string(feedIndex)).first;
    standin::record("PARAM_ask_wedm_label_of_feed_index", std::to_string(feedIndex), standin::arg_text(found->second));
    return found->second.c_str();
}

namespace machina {

void set_wedm_label(int feedIndex, const char* label) { Velkor::wedmLabels()[feedIndex] = label ? label : ""; }

} // namespace machina
