#include "kernos/System.hxx"

#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "kernos/Control.hxx"
#include "standin/Standin.hxx"

namespace {

struct SystemState {
    std::map<std::string, std::optional<std::string>> env;
    std::set<std::string> flags;
};

SystemState& sys()
{
    static SystemState state;
    return state;
}

const int systemResetHook = [] {
    standin::on_reset([] { sys() = SystemState{}; });
    return 0;
}();

} // namespace

namespace kernos {
void set_env(const std::string& name, const std::string& value) { sys().env[name] = value; }
void unset_env(const std::string& name) { sys().env[name] = std::nullopt; }
void set_debug_flag(const std::string& name, bool on)
{
    if (on)
        sys().flags.insert(name);
    else
        sys().flags.erase(name);
}
} // namespace kernos

const char* nat110(const char* text)
{
    standin::record("nat110", standin::args(text));
    return text;
}

const char* ENV_translate_variable(const char* name)
{
    const char* value = nullptr;
    if (name) {
        auto found = sys().env.find(name);
        if (found == sys().env.end())
            value = std::getenv(name);
        else if (found->second)
            value = found->second->c_str();
    }
    standin::record("ENV_translate_variable", standin::args(name), standin::arg_text(value));
    return value;
}

bool RDEBUG_ask_flag(const char* name)
{
    bool on = name && sys().flags.count(name);
    standin::record("RDEBUG_ask_flag", standin::args(name), standin::arg_text(on));
    return on;
}

bool CFI_append_delimiter(char* path, int size)
{
    standin::record("CFI_append_delimiter", standin::args(path));
    if (!path || size <= 0)
        return false;
    std::size_t length = std::strlen(path);
    if (length > 0 && path[length - 1] == '/')
        return true;
    if (length + 2 > static_cast<std::size_t>(size))
        return false;
    path[length] = '/';
    path[length + 1] = '\0';
    return true;
}
