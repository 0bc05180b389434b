#include "machina/Param.hxx"

#include <cctype>
#include <cstring>
#include <string>

#include "kernos/Registry.hxx"
#include "standin/Standin.hxx"

namespace {
const int paramClass [[maybe_unused]] =
    Velkor::OM::registry::add_host_class_of<Velkor::PARAM>("Velkor::PARAM", "Velkor::OM::TaggedObject");
}

void Velkor::PARAM::Dump() { standin::record("PARAM::Dump", standin::args(this)); }

// Post variables are lower case words joined by underscores, after "zep_".
void PARAM_convert_to_zep_var_name(const char* title, char* out, int size)
{
    std::string name = "zep_";
    for (const char* c = title ? title : ""; *c; ++c) {
        auto ch = static_cast<unsigned char>(*c);
        name += std::isalnum(ch) ? static_cast<char>(std::tolower(ch)) : '_';
    }
    if (out && size > 0) {
        std::size_t length = std::min(name.size(), static_cast<std::size_t>(size - 1));
        std::memcpy(out, name.data(), length);
        out[length] = '\0';
    }
    standin::record("PARAM_convert_to_zep_var_name", standin::args(title), name);
}
