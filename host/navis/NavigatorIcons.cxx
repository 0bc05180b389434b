/*
 * Finds the icon of an object: one set for that very object wins, otherwise the class table
 * decides, and an object that matches neither gets an empty text. Icons set for single objects are
 * kept by tag until a reset.
 */
#include "navis/NavigatorIcons.hxx"

#include <map>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {

namespace OM = Velkor::OM;

std::map<OM::tag_t, std::string>& icons()
{
    static std::map<OM::tag_t, std::string> byTag;
    return byTag;
}

const int navigatorIconsResetHook = [] {
    standin::on_reset([] { icons().clear(); });
    return 0;
}();

// The navigator's icons by class, most specific first.
struct IconSetting {
    const char* className;
    const char* icon;
};
// The first match wins, so turret, pocket and head must stand before NCMCT; behind it, an object
// that is also an NCMCT would show as machine_group.
constexpr IconSetting Icons[] = {
    {"Velkor::OPR", "operation"},         {"Velkor::CUTTER", "tool"},
    {"Velkor::NCMCT_turret", "turret"},   {"Velkor::NCMCT_pocket", "pocket"},
    {"Velkor::NCMCT_head", "head"},       {"Velkor::NCMCT", "machine_group"},
    {"Velkor::NCTASK", "program_group"},  {"Velkor::NCGEOM", "geometry_group"},
    {"Velkor::NCMTHD", "method_group"},
};

} // namespace

const char* UI_CAM_session_ask_default_icon(const OM::Object* object)
{
    const char* icon = "";
    auto found = icons().find(OM_ask_object_tag(object));
    if (object && found != icons().end()) {
        // Points into the stored text, so it holds only until that icon is set again or a reset
        // clears the map.
        icon = found->second.c_str();
    } else {
        for (const IconSetting& setting : Icons)
            if (OM::registry::is_a(object, setting.className)) {
                icon = setting.icon;
                break;
            }
    }
    standin::record("UI_CAM_session_ask_default_icon", standin::args(object), icon);
    return icon;
}

namespace navis {
void set_default_icon(const OM::Object* object, const std::string& icon) { icons()[OM_ask_object_tag(object)] = icon; }
} // namespace navis
