/*
 * Answers integer session settings from one name-to-value map that ignores the session argument
 * and is emptied on a reset.
 */
#include "machina/SessionSettings.hxx"

#include <map>

#include "standin/Standin.hxx"

namespace {

std::map<std::string, int>& sessionSettings()
{
    static std::map<std::string, int> settings;
    return settings;
}

const bool sessionSettingsResetHook = [] {
    standin::on_reset([] { sessionSettings().clear(); });
    return true;
}();

} // namespace

int CAM_session_ask_setting(CAM_session_s*, const char* name)
{
    // A null name is replaced before the string key is built. Using find keeps a mere question
    // from adding an entry; an unset name answers 0.
    auto found = sessionSettings().find(name ? name : "");
    const int value = found == sessionSettings().end() ? 0 : found->second;
    standin::record("CAM_session_ask_setting", standin::args(name), standin::args(value));
    return value;
}

namespace machina {
void set_session_setting(const std::string& name, int value) { sessionSettings()[name] = value; }
} // namespace machina
