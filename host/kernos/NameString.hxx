// Object names as the host stores them, converted for display while the
// converted string is alive.
#pragma once

#include <string>

namespace Velkor {

class TemporaryNameString {
public:
    explicit TemporaryNameString(const char* name);
    const char* GetText() const { return m_text.c_str(); }

private:
    std::string m_text;
};

} // namespace Velkor
