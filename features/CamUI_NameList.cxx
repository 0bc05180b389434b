/*
 * Packs a list of names into one ";"-joined string for a registry value and unpacks it again, so
 * that a whole list travels as a single entry. Storing encodes and then writes; reading takes the
 * host's string, decodes a copy and frees the original.
 */
#include "features/CamUI_NameList.hxx"

#include "featscan/UserRegistry.hxx"
#include "kernos/Memory.hxx"

namespace Velkor::CamUI {

std::string EncodeNameList(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty())
            text += ';';
        text += name;
    }
    return text;
}

std::vector<std::string> DecodeNameList(const std::string& text)
{
    std::vector<std::string> names;
    if (text.empty())
        return names;
    std::size_t start = 0;
    for (std::size_t separator = text.find(';'); separator != std::string::npos; separator = text.find(';', start)) {
        names.push_back(text.substr(start, separator - start));
        start = separator + 1;
    }
    // The rest after the last separator is a name too: "a;;b" gives "a", "" and "b", and "a;"
    // gives "a" and "".
    names.push_back(text.substr(start));
    return names;
}

void StoreNameList(const char* key, const char* valueName, const std::vector<std::string>& names)
{
    REG_store_string(key, valueName, EncodeNameList(names).c_str());
}

std::optional<std::vector<std::string>> ReadNameList(const char* key, const char* valueName)
{
    char* text = nullptr;
    int status = REG_ask_string(key, valueName, &text, "");
    std::optional<std::vector<std::string>> names;
    if (status == 0 && text)
        names = DecodeNameList(text);
    SM_free(text);
    return names;
}

std::vector<std::string> TakeHostNames(char** names, int count)
{
    std::vector<std::string> taken;
    // A null array yields no names; a null entry becomes "" so that later names keep their
    // positions.
    for (int i = 0; names && i < count; ++i) {
        taken.emplace_back(names[i] ? names[i] : "");
        SM_free(names[i]);
    }
    SM_free(names);
    return taken;
}

} // namespace Velkor::CamUI
