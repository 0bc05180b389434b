// Object names as the host stores them, converted for display while the
// converted string is alive.
#pragma once

#include <string>

namespace Velkor {

class TemporaryNameString {
public:
    explicit TemporaryNameString(const char* name);
    // At most `limit` characters of the name (a longer one is cut).
    TemporaryNameString(const char* name, int limit);
    const char* GetText() const { return m_text.c_str(); }

private:
    std::string m_text;
};

// The same name as a host string, for comparing names.
class TemporaryNameUString {
public:
    explicit TemporaryNameUString(const char* name);
    const char* GetText() const { return m_text.c_str(); }
    bool operator==(const TemporaryNameUString& other) const { return m_text == other.m_text; }

private:
    std::string m_text;
};

} // namespace Velkor
