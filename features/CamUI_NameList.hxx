// Lists of names kept in one registry value, joined with ";": the check-box
// trees of the feature-based machining dialogs remember their checked and
// expanded nodes this way.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Velkor::CamUI {

// Names are joined as they stand, not escaped: values written by earlier
// releases must read the same, so a name holding ";" reads back as two.
std::string EncodeNameList(const std::vector<std::string>& names);
// Every piece between separators is a name, empty pieces included; "" is no name.
std::vector<std::string> DecodeNameList(const std::string& text);

void StoreNameList(const char* key, const char* valueName, const std::vector<std::string>& names);
// None when the value cannot be read; the value is read whole, at any length.
std::optional<std::vector<std::string>> ReadNameList(const char* key, const char* valueName);

// The names of a host array (host memory, SM_free), copied out and freed at
// once, so that no later host call can leave them unfreed.
std::vector<std::string> TakeHostNames(char** names, int count);

} // namespace Velkor::CamUI
