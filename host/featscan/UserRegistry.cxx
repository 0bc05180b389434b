/*
 * Keeps string values in one map under a pair of key and value name. The REG_ calls and the
 * featscan functions share it, so a value set through one is seen by the other, but only the REG_
 * calls are recorded. A reset hook empties the map.
 */
#include "featscan/UserRegistry.hxx"

#include <cstring>
#include <map>
#include <utility>

#include "kernos/Error.hxx"
#include "kernos/Memory.hxx"
#include "standin/Standin.hxx"

namespace {

std::map<std::pair<std::string, std::string>, std::string>& userRegistry()
{
    static std::map<std::pair<std::string, std::string>, std::string> values;
    return values;
}

const int userRegistryReset = [] {
    standin::on_reset([] { userRegistry().clear(); });
    return 0;
}();

} // namespace

void REG_store_string(const char* key, const char* valueName, const char* text)
{
    standin::record("REG_store_string", standin::args(key, valueName, text));
    // A scripted code: the store fails and raises it.
    if (int code = standin::next_answer("REG_store_string", 0))
        ERROR_raise(__FILE__, __LINE__, code, "cannot store %s", valueName ? valueName : "");
    // Null arguments count as empty strings, so a null text stores an empty value instead of
    // removing one. An existing value is overwritten.
    userRegistry()[{key ? key : "", valueName ? valueName : ""}] = text ? text : "";
}

int REG_ask_string(const char* key, const char* valueName, char** text, const char* defaultText)
{
    auto found = userRegistry().find({key ? key : "", valueName ? valueName : ""});
    int answer = found == userRegistry().end() ? 1 : 0;
    // A stored empty string still counts as found and answers 0; the default serves only a missing
    // entry. The caller gets memory to free in both cases.
    std::string value = answer == 0 ? found->second : std::string(defaultText ? defaultText : "");
    *text = static_cast<char*>(SM_alloc(value.size() + 1));
    std::memcpy(*text, value.c_str(), value.size() + 1);
    standin::record("REG_ask_string", standin::args(key, valueName, defaultText), std::to_string(answer));
    return answer;
}

namespace featscan {

std::optional<std::string> registry_value(const std::string& key, const std::string& valueName)
{
    auto found = userRegistry().find({key, valueName});
    if (found == userRegistry().end())
        return std::nullopt;
    // A stored empty string comes back as a value, distinct from the nullopt of a missing one.
    return found->second;
}

void set_registry_value(const std::string& key, const std::string& valueName, const std::string& text)
{
    userRegistry()[{key, valueName}] = text;
}

} // namespace featscan
